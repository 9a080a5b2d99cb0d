// The splash with its progress bar, the icons and photo sets, the option
// buttons that choose them, the photo-set list and the preview's photo.

#include "FormVisPeri.h"

#include "FiguraVisPeri.h"

#include "LienzoEjercicio.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Aplicacion.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPainter>

namespace zev {
namespace {

const QColor kColorPortada(4, 25, 44);
constexpr double kAnchoTituloTw = 4010;
constexpr double kAltoTituloTw = 255;

}  // namespace

void FormVisPeri::CreaPortada() {
  m_portada = new QWidget(this);
  m_portada->setObjectName(QStringLiteral("Portada"));
  m_portada->setAutoFillBackground(true);
  PintaFondo(m_portada, kColorPortada);
  m_portada->hide();
  // Its paint event comes before its captions'.
  m_portada->installEventFilter(this);
  const auto etiqueta = [this](const char* nombre, double puntos) {
    auto* l = new QLabel(m_portada);
    l->setObjectName(QLatin1String(nombre));
    QFont letra(QStringLiteral("Arial"));
    letra.setBold(true);
    letra.setPointSizeF(puntos);
    l->setFont(letra);
    PintaColores(l, Qt::white, kColorPortada);
    // Sized when the splash is first painted, not as it shows.
    l->resize(l->size());
    return l;
  };
  m_label17 = etiqueta("Label17", 36);
  m_label17->hide();
  m_espere = etiqueta("Espere", 14);
  m_espere->setText(QStringLiteral("Espere..."));
  m_titulo = new QWidget(m_portada);
  m_titulo->setObjectName(QStringLiteral("Titulo"));
  m_titulo->setStyleSheet(QStringLiteral("#Titulo { border: 1px solid rgb(0, 255, 0); }"));
  // Segment i of the bar lies 120 twips right of segment i - 1; its light
  // strip 60 twips below its top.
  for (int i = 0; i < kSegmentos; ++i) {
    auto* s = new QWidget(m_titulo);
    s->setObjectName(QStringLiteral("Shape2"));
    s->setAutoFillBackground(true);
    PintaFondo(s, QColor(0, 255, 0));
    ColocaTw(s, {i * 120.0, 0, 135, kAltoTituloTw});
    auto* luz = new QWidget(s);
    luz->setObjectName(QStringLiteral("Shape5"));
    luz->setAutoFillBackground(true);
    PintaFondo(luz, QColor(128, 255, 128));
    ColocaTw(luz, {0, 60, 135, 80});
    s->hide();
    m_segmentos[i] = s;
  }
}

// The splash's captions are sized and placed when it is first painted:
// with the pictures checked at once the window is hidden under it only
// while the start-up runs, before it is ever exposed, and their letters
// are then never loaded. A message told over the splash (a picture that
// cannot be read) paints it with its captions in place.
void FormVisPeri::MuestraPortada() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  m_label17->setText(tituloPrograma());
  m_portada->setGeometry(rect());
  ColocaTw(m_titulo, {(W - kAnchoTituloTw) / 2, (H - kAltoTituloTw) / 2, kAnchoTituloTw, kAltoTituloTw});
  m_letrerosPortada = false;
  for (QWidget* w : {static_cast<QWidget*>(m_label17), static_cast<QWidget*>(m_espere), m_titulo}) w->show();
  for (QWidget* s : m_segmentos) s->hide();
  m_portada->show();
  m_portada->raise();
  m_portada->repaint();
}

// The wait notice two of its lines over the bar, the program's name an
// eighth of the way down, both centred across.
void FormVisPeri::ColocaLetrerosPortada() {
  m_letrerosPortada = true;
  const double W = ATwips(width());
  const double H = ATwips(height());
  m_espere->adjustSize();
  const double altoEspere = ATwips(m_espere->height());
  MueveTw(m_espere, (W - ATwips(m_espere->width())) / 2, (H - kAltoTituloTw) / 2 - 2 * altoEspere);
  m_label17->adjustSize();
  MueveTw(m_label17, (W - ATwips(m_label17->width())) / 2, H / 8);
}

// The icons and photos checked behind the splash; a folder or a picture
// that cannot be read is told by name and ends the program.
bool FormVisPeri::CargaFotos() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  visperi::ListadoFotos listado = visperi::ListaFotos(carpetas().base + QStringLiteral("/Fotos"));
  const QString fallo = listado.fallo;
  const bool bien = fallo.isEmpty() && m_fotos.Carga(std::move(listado));
  // Every second photo lights the next segment.
  const int lucen = std::min(kSegmentos, m_fotos.numeroFotos() / 2);
  for (int i = 0; i < lucen; ++i) m_segmentos[i]->show();
  m_portada->repaint();
  QApplication::restoreOverrideCursor();
  if (bien) {
    // The first screen shows no photo. The photo a run shows first (the
    // one after photo 0) is decoded once that screen is painted, so that
    // the run starts at once and the decoding does not compete with the
    // first screen for a processor; the rest of the set from the run's
    // start on, long before the first change of photo.
    TrasPrimeraPintura(this, [this] { m_fotos.AnticipaFoto(m_opciones.grupoFotos, 1); });
    return true;
  }
  AvisaError(QStringLiteral("Error de lectura\n\n") + (fallo.isEmpty() ? m_fotos.fallo() : fallo));
  Termina();
  return false;
}

// The next photo of the set over the whole field; a set that lacks it
// shows the background colour.
void FormVisPeri::AvanzaFoto() {
  if (m_opciones.grupoFotos <= 0) return;
  m_fotoActual = m_fotoActual >= 9 ? 0 : m_fotoActual + 1;
  PintaFondoCampo();
}

void FormVisPeri::PintaFondoCampo() {
  const QColor fondo = ColorRol(RolFondo);
  const QPixmap foto = m_opciones.grupoFotos > 0 ? m_fotos.Foto(m_opciones.grupoFotos, m_fotoActual) : QPixmap();
  if (foto.isNull()) {
    m_campoPeri->Limpia(fondo);
  } else {
    QImage& imagen = m_campoPeri->Imagen();
    QPainter p(&imagen);
    p.drawPixmap(QRectF(QPointF(0, 0), QSizeF(m_campoPeri->size())), foto, QRectF(foto.rect()));
  }
  m_campoPeri->update();
}

void FormVisPeri::FijaIconoConmutador() {
  const QImage& icono = m_fotos.Icono(m_opciones.icono);
  if (icono.isNull()) return;
  // The icon fills its button, which stands 40 twips further in than the
  // other toggles' buttons; drawn at the screen's pixel ratio.
  QWidget* boton = conmutadores()->BotonOpcion(Icono);
  const int lado =
      std::max(16, static_cast<int>(std::min(boton->width(), boton->height()) * boton->devicePixelRatioF()));
  conmutadores()->FijaImagenOpcion(Icono, 0,
                                   QPixmap::fromImage(icono.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void FormVisPeri::CmdIcono_Click() {
  m_opciones.icono = m_opciones.icono + 1 >= m_fotos.numeroIconos() ? 0 : m_opciones.icono + 1;
  OcultaDeslizador();
  ActualizaBotones();
}

void FormVisPeri::CmdLetras_Click() {
  m_opciones.letras = 1 - m_opciones.letras;
  OcultaDeslizador();
  ActualizaBotones();
}

void FormVisPeri::CmdFotos_Click() {
  m_opciones.grupoFotos = m_opciones.grupoFotos >= visperi::kGruposFotos ? 0 : m_opciones.grupoFotos + 1;
  if (m_opciones.grupoFotos == 0) {
    Campo()->show();
    m_listFondo->hide();
  }
  m_fotos.AnticipaGrupo(m_opciones.grupoFotos);
  OcultaDeslizador();
  ActualizaBotones();
}

// A set from the list, not beyond the photos found: with no photo only
// the plain background can be chosen.
void FormVisPeri::ListFondo_Click(int fila) {
  m_opciones.grupoFotos = std::clamp(fila, 0, std::min(visperi::kGruposFotos, m_fotos.numeroFotos()));
  m_fotoActual = 0;
  m_vistaFoto = m_opciones.grupoFotos > 0;
  if (m_vistaFoto) m_fotos.AnticipaGrupo(m_opciones.grupoFotos);
  Campo()->show();
  m_listFondo->hide();
  ActualizaBotones();
}

// The set steps 0, 1, .., 10, 0 and the list of sets comes up with it
// chosen; the preview starts again from the set's photo 0.
void FormVisPeri::FilaFondo_Click() {
  m_opciones.grupoFotos = m_opciones.grupoFotos >= visperi::kGruposFotos ? 0 : m_opciones.grupoFotos + 1;
  if (panelColores()) panelColores()->OcultaPaletas();
  m_fotoActual = 0;
  m_fotos.AnticipaGrupo(m_opciones.grupoFotos);
  ActualizaBotones();
  if (!m_listFondo->isVisible()) DespliegaFondos();
  m_listFondo->setCurrentRow(m_opciones.grupoFotos);
  OcultaDeslizador();
}

// The set steps 0, 1, .., 10, 0; the list stays as it is.
void FormVisPeri::BandaFondo_MouseDown() {
  m_opciones.grupoFotos = m_opciones.grupoFotos >= visperi::kGruposFotos ? 0 : m_opciones.grupoFotos + 1;
  m_fotos.AnticipaGrupo(m_opciones.grupoFotos);
  ActualizaBotones();
}

void FormVisPeri::DespliegaFondos() {
  const double H = ATwips(height());
  const QRect datos = FrmDatos()->geometry();
  m_metaLista = static_cast<int>(ATwips(datos.y() + datos.height()));
  m_pasoLista = (H - m_metaLista) / 12;
  ColocaTw(m_listFondo, {ATwips(datos.x()), H, ATwips(datos.width()), 360.0 * (visperi::kGruposFotos + 1)});
  m_listFondo->show();
  m_listFondo->raise();
  m_relojLista.start();
}

void FormVisPeri::RelojLista_Timer() {
  const double arriba = ATwips(m_listFondo->y()) - m_pasoLista;
  MueveTw(m_listFondo, ATwips(m_listFondo->x()), arriba);
  if (arriba < m_metaLista) m_relojLista.stop();
}

void FormVisPeri::SFotico_Click() {
  m_fotoActual = m_fotoActual >= 9 ? 0 : m_fotoActual + 1;
  DibujaMuestra();
}

}  // namespace zev
