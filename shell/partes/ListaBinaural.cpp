/*
 * Manages a pop-up list of sound files and the state of its playback. Paths, colours and place are
 * stored as they arrive and applied when Lista creates the widget, so they may be set before it
 * exists. A row click only emits filaPulsada; playback starts when Fila_Click is called with that
 * row, whose number indexes m_rutas. Cierra sends its close order only while m_sonando is set.
 */
#include "ListaBinaural.h"

#include "MedidasTema.h"
#include "PaletaTema.h"

#include "Binaural.h"
#include "SistemaFicheros.h"
#include "Sonido.h"

#include <QFileInfo>
#include <QListWidget>

namespace zev {

ListaBinaural::ListaBinaural(AjustesBinaural ajustes, QWidget* ventana)
    : QObject(ventana), m_ajustes(ajustes), m_ventana(ventana) {}

void ListaBinaural::CargaSonidos(const QString& carpeta) {
  m_rutas.clear();
  for (const QString& nombre : ListaFicheros(carpeta)) m_rutas.push_back(carpeta + u'/' + nombre);
  Llena();
  m_sonando = false;
}

QListWidget* ListaBinaural::Lista() {
  if (m_lista) return m_lista;
  m_lista = new QListWidget(m_ventana);
  m_lista->setObjectName(QStringLiteral("Binaurales"));
  DimensionaTw(m_lista, 2535, 1440);
  m_lista->hide();
  connect(m_lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { emit filaPulsada(m_lista->row(i)); });
  Llena();
  if (m_lugar) Coloca(*m_lugar, m_lugar->arriba);
  if (m_colores) PintaLista(m_lista, m_colores->first, m_colores->second);
  return m_lista;
}

void ListaBinaural::Colorea(const QColor& texto, const QColor& fondo) {
  m_colores = std::pair{texto, fondo};
  if (m_lista) PintaLista(m_lista, texto, fondo);
}

bool ListaBinaural::visible() const { return m_lista && m_lista->isVisible(); }

void ListaBinaural::Llena() {
  if (!m_lista) return;
  m_lista->clear();
  // Rows keep the order of m_rutas, and the name is cut at its first dot: "a.b.wav" shows as "a".
  for (const QString& ruta : m_rutas) m_lista->addItem(QFileInfo(ruta).fileName().section(u'.', 0, 0));
}

void ListaBinaural::Coloca(const RectTw& celda, double arribaTw) {
  // Lista passes m_lugar itself as celda; the new rectangle is built in full before it is
  // assigned, so its values survive.
  m_lugar = RectTw{celda.izquierda, arribaTw, celda.ancho, celda.alto};
  if (!m_lista) return;
  MueveEnPantalla(m_lista, celda.izquierda + celda.ancho / 2 - GeometriaTw(m_lista).ancho / 2, arribaTw);
}

void ListaBinaural::Oculta() {
  if (m_lista) m_lista->hide();
}

void ListaBinaural::Boton_Click(bool mostrada) {
  if (m_ajustes.alternaLista) {
    Cierra();
    if (!mostrada) Muestra();
    return;
  }
  if (m_sonando) {
    Cierra();
    Oculta();
    return;
  }
  // The flag goes up as the list opens, before a sound is chosen, so the next press takes the
  // branch above and puts the list away.
  m_sonando = true;
  Muestra();
}

void ListaBinaural::Cierra() {
  if (!m_sonando) return;
  m_sonando = false;
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
}

void ListaBinaural::AlSalir() {
  if (m_ajustes.cierraAlSalir) Cierra();
}

// Without sound files (or without the Binaural folder) the list says so
// instead of opening empty.
void ListaBinaural::Muestra() {
  Lista();
  if (m_rutas.empty()) {
    // Emptied first, or each opening would add another copy of the line.
    m_lista->clear();
    // Not a sound to choose, but a line to read: enabled (a disabled line is
    // drawn in grey, too faint on the list), never selectable, and a click
    // on it plays nothing.
    auto* ninguno = new QListWidgetItem(m_ninguno, m_lista);
    ninguno->setFlags(Qt::ItemIsEnabled);
  }
  m_lista->show();
  m_lista->raise();
}

void ListaBinaural::Fila_Click(int fila) {
  // The line shown when there are no sounds is row 0 while m_rutas is empty, so a click on it ends
  // here.
  if (fila < 0 || fila >= static_cast<int>(m_rutas.size())) return;
  ReproduceBinaural(m_rutas[fila], TerminacionOrden::BlancoFinal, m_ajustes.respaldo,
                    m_canal ? *m_canal : CanalSonido::DelPrograma());
  m_sonando = true;
  Oculta();
}

}  // namespace zev
