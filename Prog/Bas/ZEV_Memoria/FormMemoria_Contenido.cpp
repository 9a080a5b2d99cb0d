// The visual memory exercise's content list: opened from the content row
// of the data panel, it offers the eight contents whatever the test.

#include "FormMemoria.h"

#include "VistaContenido.h"

#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "EtiquetaClic.h"

#include <QListWidget>

#include <algorithm>

namespace zev {

using namespace memoria;

void FormMemoria::CreaListaTipos() {
  m_listaTipos = new QListWidget(this);
  m_listaTipos->setObjectName(QStringLiteral("ListaTipos"));
  m_listaTipos->hide();
  connect(m_listaTipos, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListaTipos_Click(m_listaTipos->row(item)); });
}

// The content row steps through every content, Escala included, and opens
// the list beside the row with the content in force chosen. A picture or
// symbol content brings the preview back as it was when the content last
// fell back to numbers.
void FormMemoria::LabelDContenido_Click() {
  if (m_corriendo) return;
  const int siguiente = (m_contenido + 1) % kContenidos;
  if (siguiente == kNumeros) RecuerdaFigura();
  conmutadores()->FijaValorOpcion(kOpcionContenido, siguiente);
  if (siguiente > kLetras) Figura()->setVisible(m_figuraRecordada);
  ActualizaBotones();
  MuestraListaTipos();
}

void FormMemoria::MuestraListaTipos() {
  m_listaTipos->clear();
  for (int c = 0; c < kContenidos; ++c) m_listaTipos->addItem(NombreContenido(c));
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  PintaLista(m_listaTipos, t.t3, t.t1);
  // Directly under the data panel at its left edge, where nothing else
  // stands: the results and colour panels are beside the data panel.
  QWidget* fila = panelDatos()->LabelD(panelDatos()->filaOpcion(1));
  QWidget* panel = panelDatos()->FrmDatos();
  const int alto = m_listaTipos->sizeHintForRow(0) * kContenidos + 2 * m_listaTipos->frameWidth();
  const int ancho = std::max(m_listaTipos->sizeHintForColumn(0) + 2 * m_listaTipos->frameWidth() + 8, fila->height() * 4);
  const QPoint abajo = panel->mapTo(this, QPoint(0, panel->height()));
  m_listaTipos->setGeometry(abajo.x(), std::min(abajo.y(), height() - alto), ancho, alto);
  m_listaTipos->setCurrentRow(m_contenido);
  m_listaTipos->show();
  m_listaTipos->raise();
}

// A line beyond the eight (none is) would give numbers.
void FormMemoria::ListaTipos_Click(int indice) {
  if (m_corriendo) return;
  const bool valido = indice >= 0 && indice < kContenidos;
  if (!valido) RecuerdaFigura();
  conmutadores()->FijaValorOpcion(kOpcionContenido, valido ? indice : kNumeros);
  ActualizaBotones();
}

void FormMemoria::OcultaPaneles() {
  if (m_listaTipos) m_listaTipos->hide();
  if (m_figura) m_figura->hide();
  FormEjercicio::OcultaPaneles();
}

}  // namespace zev
