// The plan of the play screen, the preview, and the play screen with its
// layout commands and keys.

#include "FormParquetry.h"

#include "PanelColorParquetry.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PaletaTema.h"
#include "PanelColores.h"
#include "PanelGiro.h"
#include "PanelResultadosEjercicio.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace zev {
namespace {

using parquetry::Distribucion;

const QColor kColorBotones(255, 255, 192);
const QColor kAmarillo(255, 255, 0);

// The strip's commands with their captions where part one gives them.
constexpr const char* kNombresComandos[FormParquetry::kComandos] = {
    "CmdSolucion", "CmdNuevo",  "CmdAnterior", "CmdCambiaGiro", "CmdColor", "CmdG",
    "CmdM",        "CmdTermina", "CmdLado",    "CmdHorizontal", "CmdVertical", "CmdHecho",
    "CmdQuita",    "CmdSi",      "CmdNo",      "CmdCuadrado",   "CmdRombo", "CmdTriangulo"};

}  // namespace

void FormParquetry::CreaTablero() {
  m_panta = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_panta->setObjectName(QStringLiteral("Panta"));
  DimensionaTw(m_panta, 2880, 1800);
  connect(m_panta, &LienzoEjercicio::MouseDown, this, &FormParquetry::Panta_MouseDown);
  m_lbMod = new EtiquetaClic(m_panta);
  m_lbMod->setObjectName(QStringLiteral("LbMod"));
  m_lbMod->setText(QStringLiteral("M"));
  m_lbMod->setAttribute(Qt::WA_NoMousePropagation);
  DimensionaTw(m_lbMod, 300, 300);
  connect(m_lbMod, &EtiquetaClic::Click, this, &FormParquetry::LbMod_Click);

  m_muestra = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_muestra->setObjectName(QStringLiteral("Muestra"));
  m_muestra->hide();
  connect(m_muestra, &LienzoEjercicio::MouseDown, this, [this](int, double, double) { Muestra_Click(); });

  m_tablero = new QWidget(this);
  m_tablero->setObjectName(QStringLiteral("Tablero"));
  m_tablero->setAutoFillBackground(true);
  m_tablero->hide();
  m_dibujo = new LienzoEjercicio(m_tablero, LienzoEjercicio::Resolucion::Logica);
  m_dibujo->setObjectName(QStringLiteral("Dibujo"));
  m_campoJuego = new LienzoEjercicio(m_tablero, LienzoEjercicio::Resolucion::Logica);
  m_campoJuego->setObjectName(QStringLiteral("Campo"));
  m_soporte = new QWidget(m_dibujo);
  m_soporte->setObjectName(QStringLiteral("Soporte"));
  m_cartel = new QLabel(m_soporte);
  m_cartel->setObjectName(QStringLiteral("Cartel"));
  m_cartel->setAlignment(Qt::AlignCenter);
  m_correcto = new QLabel(m_campoJuego);
  m_correcto->setObjectName(QStringLiteral("Correcto"));
  m_correcto->setAlignment(Qt::AlignCenter);
  m_correcto->hide();
  m_comandos = new QWidget(m_tablero);
  m_comandos->setObjectName(QStringLiteral("Comandos"));
  m_comandos->setAutoFillBackground(true);
  for (int c = 0; c < kComandos; ++c) {
    auto* b = new QPushButton(m_comandos);
    b->setObjectName(QString::fromLatin1(kNombresComandos[c]));
    b->setFocusPolicy(Qt::NoFocus);
    m_cmd[c] = b;
  }
  m_cmd[CmdVertical]->setText(QStringLiteral("V"));
  m_cmd[CmdHorizontal]->setText(QStringLiteral("H"));
  connect(m_cmd[CmdLado], &QPushButton::clicked, this, &FormParquetry::CmdLado_Click);
  connect(m_cmd[CmdVertical], &QPushButton::clicked, this, &FormParquetry::CmdVertical_Click);
  connect(m_cmd[CmdHorizontal], &QPushButton::clicked, this, &FormParquetry::CmdHorizontal_Click);
  connect(m_cmd[CmdTermina], &QPushButton::clicked, this, &FormParquetry::TerminaJuego);
}

// The plan at its size in twips: the plain area in the form's colour, the
// strip's fifth in yellow, the strip's border and the split in the form's
// text colour, the label "M" where the model goes.
void FormParquetry::DibujaEsquema() {
  if (!m_panta) return;
  const int W = static_cast<int>(RedondeaPar(ATwips(m_panta->width())));
  const int H = static_cast<int>(RedondeaPar(ATwips(m_panta->height())));
  const parquetry::Esquema e = parquetry::CalculaEsquema(W, H, m_distribucion);
  const QColor fondo = palette().color(QPalette::Window);
  const QColor trazo = palette().color(QPalette::WindowText);
  m_panta->Limpia(fondo);
  QImage& imagen = m_panta->Imagen();
  const double k = 1.0 / ATwips(1);
  QPainter p(&imagen);
  p.fillRect(QRectF(e.caja.izquierda * k, e.caja.arriba * k, e.caja.ancho * k, e.caja.alto * k), kAmarillo);
  p.setPen(QPen(trazo, 1));
  p.drawLine(QPointF(e.xBorde * k, 0), QPointF(e.xBorde * k, H * k));
  p.drawLine(QPointF(e.x1 * k, e.y1 * k), QPointF(e.x2 * k, e.y2 * k));
  p.end();
  m_lbMod->move(APixeles(e.izquierdaM), APixeles(e.arribaM));
  m_panta->update();
}

// A press on the plain area turns the split; one on the strip's box or a
// line moves the strip to the other side.
void FormParquetry::Panta_MouseDown(int, double x, double y) {
  const int W = static_cast<int>(RedondeaPar(ATwips(m_panta->width())));
  const int H = static_cast<int>(RedondeaPar(ATwips(m_panta->height())));
  const QColor llano = m_panta->ColorEn(parquetry::XReferenciaEsquema(W), parquetry::YReferenciaEsquema(H));
  if (m_panta->ColorEn(x, y) == llano) m_distribucion.divisionHorizontal = !m_distribucion.divisionHorizontal;
  else m_distribucion.ladoComandos = !m_distribucion.ladoComandos;
  DibujaEsquema();
}

void FormParquetry::LbMod_Click() {
  m_distribucion.modeloPrimero = !m_distribucion.modeloPrimero;
  DibujaEsquema();
}

// The plan under the colour panel; the rotation panel's captions follow
// the theme.
void FormParquetry::ColocaPantaYMuestra() {
  ColocaTw(m_panta, parquetry::ColocaPanta(GeometriaTw(m_frmColor)));
  m_panta->show();
  DibujaEsquema();
}

void FormParquetry::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_frmColor->Colorea(t.t1, t.t2, t.t3, t.t6);
  ColocaPantaYMuestra();
  AplicaColores();
  DibujaMuestra();
}

// The preview of the current figure beside the panels (its pieces are
// drawn by the figure library).
void FormParquetry::DibujaMuestra() {
  if (!m_muestra || cargando() || (m_tablero && m_tablero->isVisible())) return;
  AplicaColores();
  const RectTw r = parquetry::ColocaMuestra(GeometriaTw(m_frmColor), GeometriaTw(FrmResultados()), GeometriaTw(m_giro),
                                            ATwips(width()), ATwips(height()), ATwips(width()), ATwips(height()));
  if (r.ancho <= 0 || r.alto <= 0) {
    m_muestra->hide();
    return;
  }
  ColocaTw(m_muestra, r);
  m_muestra->show();
  m_centro = QPointF(r.ancho / 2, r.alto / 2);
  m_muestra->Limpia(ColorRGB(m_colores.fondo));
  m_muestra->repaint();
}

void FormParquetry::Muestra_Click() { DibujaMuestra(); }

// The play screen: the board over the whole form, the model picture and
// the work field of one size, the command strip; the preview put away.
void FormParquetry::DisponeJuego() {
  m_correcto->hide();
  FijaSinGrabar(true);
  AplicaColores();
  const double W = ATwips(width()), H = ATwips(height());
  m_tablero->setGeometry(rect());
  const QColor fondo = ColorRGB(m_colores.fondo);
  for (QWidget* w : {m_tablero, m_comandos}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    w->setPalette(p);
  }
  for (QPushButton* b : m_cmd) b->setStyleSheet(QStringLiteral("background:%1;").arg(kColorBotones.name()));
  m_cmd[CmdSi]->hide();
  m_cmd[CmdNo]->hide();
  const parquetry::PantallaJuego j = parquetry::DisponeJuego(W, H, m_distribucion);
  ColocaTw(m_dibujo, j.dibujo);
  ColocaTw(m_campoJuego, j.campo);
  ColocaTw(m_comandos, j.comandos);
  m_dibujo->Limpia(fondo);
  m_campoJuego->Limpia(fondo);
  m_cmd[CmdVertical]->setVisible(j.verV);
  m_cmd[CmdHorizontal]->setVisible(!j.verV);
  // The commands stacked down the strip, "Menu" one and a half of its
  // heights above the strip's foot.
  const double margen = 60, alto = 450, ancho = j.comandos.ancho - 2 * margen;
  double arriba = margen;
  for (int c = 0; c < kComandos; ++c) {
    if (c == CmdTermina) continue;
    ColocaTw(m_cmd[c], {margen, arriba, ancho, alto});
    if (m_cmd[c]->isVisibleTo(m_comandos)) arriba += alto + margen;
  }
  ColocaTw(m_cmd[CmdTermina], {margen, j.comandos.alto - 2.5 * alto, ancho, alto});
  m_tablero->show();
  m_tablero->raise();
  // The caption at the top of the model, the verdict at the top of the
  // field, each centred across it.
  const double anchoSoporte = std::min(j.dibujo.ancho, 4800.0);
  ColocaTw(m_soporte, {(j.dibujo.ancho - anchoSoporte) / 2, 0, anchoSoporte, 600});
  ColocaTw(m_cartel, {0, 0, anchoSoporte, 600});
  const double anchoCorrecto = std::min(j.campo.ancho, 4800.0);
  ColocaTw(m_correcto, {(j.campo.ancho - anchoCorrecto) / 2, 0, anchoCorrecto, 600});
  // The plan and the preview wait under the board.
  m_muestra->hide();
  m_panta->hide();
  m_centro = QPointF(j.campo.ancho / 2, j.campo.alto / 2);
  CajaEntrada* entra = Entra();
  entra->setParent(m_tablero);
  ColocaTw(entra, {j.campo.ancho + 10, j.campo.alto + 10, 15, 15});
  entra->show();
  entra->raise();
  entra->setFocus();
}

// A play starts its clocks; the layout commands keep them.
void FormParquetry::CmdInicio_Click() {
  OcultaPaneles();
  m_relojJuego.start();
  m_relojFigura.start();
  DisponeJuego();
}

// The figure editor comes with the figure library.
void FormParquetry::CmdAjustes_Click() {}

void FormParquetry::CmdLado_Click() {
  m_distribucion.ladoComandos = !m_distribucion.ladoComandos;
  DibujaEsquema();
  DisponeJuego();
}

void FormParquetry::CmdVertical_Click() {
  m_distribucion.divisionHorizontal = false;
  DibujaEsquema();
  DisponeJuego();
}

void FormParquetry::CmdHorizontal_Click() {
  m_distribucion.divisionHorizontal = true;
  DibujaEsquema();
  DisponeJuego();
}

void FormParquetry::TerminaJuego() {
  m_tablero->hide();
  m_panta->show();
  CajaEntrada* entra = Entra();
  if (entra->parentWidget() != this) {
    entra->setParent(this);
    entra->hide();
  }
  DibujaMuestra();
}

// Esc ends the play; the arrows nudge the selected piece of the work field
// (there is none before the pieces come); F11 raises the metronome's rate
// and F12 lowers it, the other way round from the shell's keys, with no
// rate label.
void FormParquetry::Entra_KeyDown(int keyCode) {
  switch (keyCode) {
    case Qt::Key_Escape:
      if (m_tablero->isVisible()) TerminaJuego();
      return;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
      return;
    case Qt::Key_F11:
      metronomo()->MasRapido();
      break;
    case Qt::Key_F12:
      metronomo()->MasLento();
      break;
    default:
      FormEjercicio::Entra_KeyDown(keyCode);
      return;
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

}  // namespace zev
