// The plan of the play screen, the preview, and the play screen with its
// layout commands and keys.

#include "FormParquetry.h"

#include "DibujosParquetry.h"
#include "PanelColorParquetry.h"
#include "PintaParquetry.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PaletaTema.h"
#include "PanelColores.h"
#include "PanelGiro.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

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
    "CmdSolucion", "CmdNuevo",      "CmdAnterior", "CmdCambiaGiro", "CmdColor", "CmdTermina",    "CmdLado",
    "CmdHorizontal", "CmdVertical", "CmdHecho",    "CmdQuita",      "CmdSi",    "CmdNo",         "CmdGrabaModelo",
    "CmdPerfil"};
constexpr const char* kNombresPiezas[parquetry::kTiposPieza] = {"CmdCuadrado", "CmdRombo", "CmdTriangulo"};

QPushButton* NuevoBoton(QWidget* padre, const QString& nombre) {
  auto* b = new QPushButton(padre);
  b->setObjectName(nombre);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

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

  m_muestra = new TableroPixel(this);
  m_muestra->setObjectName(QStringLiteral("Muestra"));
  m_muestra->hide();
  connect(m_muestra, &TableroPixel::Pulsa, this, [this](int, int, double, double) { Muestra_Click(); });

  m_tablero = new QWidget(this);
  m_tablero->setObjectName(QStringLiteral("Tablero"));
  m_tablero->setAutoFillBackground(true);
  m_tablero->hide();
  m_dibujo = new TableroPixel(m_tablero);
  m_dibujo->setObjectName(QStringLiteral("Dibujo"));
  connect(m_dibujo, &TableroPixel::Pulsa, this, [this](int, int, double, double) { Dibujo_Click(); });
  m_campoJuego = new TableroPixel(m_tablero);
  m_campoJuego->setObjectName(QStringLiteral("Campo"));
  connect(m_campoJuego, &TableroPixel::Pulsa, this, &FormParquetry::Campo_MouseDown);
  connect(m_campoJuego, &TableroPixel::Mueve, this, &FormParquetry::Campo_MouseMove);
  connect(m_campoJuego, &TableroPixel::Suelta, this, &FormParquetry::Campo_MouseUp);
  m_soporte = new QWidget(m_dibujo);
  m_soporte->setObjectName(QStringLiteral("Soporte"));
  m_cartel = new QLabel(m_soporte);
  m_cartel->setObjectName(QStringLiteral("Cartel"));
  m_cartel->setAlignment(Qt::AlignCenter);
  m_figurita = new QLabel(m_soporte);
  m_figurita->setObjectName(QStringLiteral("Figurita"));
  m_correcto = new QLabel(m_campoJuego);
  m_correcto->setObjectName(QStringLiteral("Correcto"));
  m_correcto->setAlignment(Qt::AlignCenter);
  m_correcto->hide();
  m_aviso = new QLabel(m_campoJuego);
  m_aviso->setObjectName(QStringLiteral("Aviso"));
  m_aviso->setAlignment(Qt::AlignCenter);
  m_aviso->setAutoFillBackground(true);
  m_aviso->hide();
  m_comandos = new QWidget(m_tablero);
  m_comandos->setObjectName(QStringLiteral("Comandos"));
  m_comandos->setAutoFillBackground(true);
  for (int c = 0; c < kComandos; ++c) m_cmd[c] = NuevoBoton(m_comandos, QString::fromLatin1(kNombresComandos[c]));
  m_cmd[CmdGrabaModelo]->hide();
  m_estamos = new EtiquetaClic(m_comandos);
  m_estamos->setObjectName(QStringLiteral("Estamos"));
  m_estamos->setAlignment(Qt::AlignCenter);
  m_estamos->setAutoFillBackground(true);
  connect(static_cast<EtiquetaClic*>(m_estamos), &EtiquetaClic::Click, this, &FormParquetry::Estamos_Click);
  for (int t = 0; t < parquetry::kTiposPieza; ++t)
    for (int k = 0; k < 4; ++k) {
      QPushButton* b = NuevoBoton(m_comandos, QString::fromLatin1(kNombresPiezas[t]) + QString::number(k));
      m_cmdPieza[t][k] = b;
      connect(b, &QPushButton::clicked, this, [this, t, k] { CmdPieza_Click(static_cast<parquetry::TipoPieza>(t), k); });
    }
  for (int k = 0; k < 2; ++k) {
    m_cmdG[k] = NuevoBoton(m_comandos, QStringLiteral("CmdG") + QString::number(k));
    connect(m_cmdG[k], &QPushButton::clicked, this, [this, k] { CmdG_Click(k); });
  }
  // The nudge arrows: left, right, up, down.
  const std::array<QString, 4> flechas = {QString(QChar(0x2190)), QString(QChar(0x2192)), QString(QChar(0x2191)),
                                          QString(QChar(0x2193))};
  for (int k = 0; k < 4; ++k) {
    m_cmdM[k] = NuevoBoton(m_comandos, QStringLiteral("CmdM") + QString::number(k));
    m_cmdM[k]->setProperty("signo", flechas[k]);
    connect(m_cmdM[k], &QPushButton::clicked, this, [this, k] { CmdM_Click(k); });
  }
  m_cmdG[0]->setProperty("signo", QString(QChar(0x21BA)));
  m_cmdG[1]->setProperty("signo", QString(QChar(0x21BB)));
  m_cmd[CmdVertical]->setText(QStringLiteral("V"));
  m_cmd[CmdHorizontal]->setText(QStringLiteral("H"));
  m_cmd[CmdQuita]->setText(QStringLiteral("X"));
  m_cmd[CmdNuevo]->setText(QStringLiteral("Fig +"));
  m_cmd[CmdAnterior]->setText(QStringLiteral("Fig -"));
  connect(m_cmd[CmdLado], &QPushButton::clicked, this, &FormParquetry::CmdLado_Click);
  connect(m_cmd[CmdVertical], &QPushButton::clicked, this, &FormParquetry::CmdVertical_Click);
  connect(m_cmd[CmdHorizontal], &QPushButton::clicked, this, &FormParquetry::CmdHorizontal_Click);
  connect(m_cmd[CmdQuita], &QPushButton::clicked, this, &FormParquetry::CmdQuita_Click);
  connect(m_cmd[CmdNuevo], &QPushButton::clicked, this, &FormParquetry::CmdNuevo_Click);
  connect(m_cmd[CmdAnterior], &QPushButton::clicked, this, &FormParquetry::CmdAnterior_Click);
  connect(m_cmd[CmdGrabaModelo], &QPushButton::clicked, this, &FormParquetry::CmdGrabaModelo_Click);
  connect(m_cmd[CmdTermina], &QPushButton::clicked, this, &FormParquetry::CmdTermina_Click);
  CreaPartida();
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

// The preview of the current figure beside the panels: the model at its
// stored places, in its colours or as a silhouette.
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
  LeeFigura();
  parquetry::PintaModelo(*m_muestra, m_modelo, m_medidas, ColoresPintura(), SiluetaEnVigor());
  if (SiluetaEnVigor()) TrazaContorno(*m_muestra);
  m_muestra->Refresca();
}

void FormParquetry::Muestra_Click() {
  ColoreaPiezas();
  DibujaMuestra();
}

// What the model and the editor share: the board over the whole form in
// the background colour, the strip's buttons light yellow.
void FormParquetry::ColocaComandos(double anchoTw, double altoTw, bool editor) {
  const QColor fondo = ColorRGB(m_colores.fondo);
  for (QWidget* w : {m_tablero, m_comandos, static_cast<QWidget*>(m_estamos)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    w->setPalette(p);
  }
  const QString estilo = QStringLiteral("background:%1;").arg(kColorBotones.name());
  for (QPushButton* b : m_cmd) b->setStyleSheet(estilo);
  for (const auto& fila : m_cmdPieza)
    for (QPushButton* b : fila) b->setStyleSheet(estilo);
  for (QPushButton* b : m_cmdG) b->setStyleSheet(estilo);
  for (QPushButton* b : m_cmdM) b->setStyleSheet(estilo);
  // The commands stacked down the strip, then the piece buttons four to a
  // row, the turn and nudge rows and "Quita"; "Menu" one and a half of its
  // heights above the strip's foot.
  const double margen = 60, alto = 450, ancho = anchoTw - 2 * margen;
  double arriba = margen;
  ColocaTw(m_estamos, {margen, arriba, ancho, alto});
  arriba += alto + margen;
  for (Comando c : {CmdNuevo, CmdAnterior, CmdCambiaGiro, CmdColor, CmdPerfil, CmdSolucion, CmdHecho, CmdGrabaModelo,
                    CmdLado, CmdHorizontal, CmdVertical, CmdSi, CmdNo}) {
    const double a = c == CmdLado && editor ? std::min(1935.0, ancho) : ancho;
    ColocaTw(m_cmd[c], {margen, arriba, a, alto});
    if (m_cmd[c]->isVisibleTo(m_comandos)) arriba += alto + margen;
  }
  const auto fila = [&](const auto& botones) {
    const int n = static_cast<int>(botones.size());
    const double celda = (ancho - (n - 1) * 30) / n;
    for (int k = 0; k < n; ++k) ColocaTw(botones[k], {margen + k * (celda + 30), arriba, celda, alto});
    arriba += alto + margen;
  };
  for (const auto& piezas : m_cmdPieza) fila(piezas);
  fila(m_cmdG);
  fila(m_cmdM);
  ColocaTw(m_cmd[CmdQuita], {margen, arriba, ancho, alto});
  ColocaTw(m_cmd[CmdTermina], {margen, altoTw - 2.5 * alto, ancho, alto});
  ColocaTw(m_tiempoSalida, {margen, altoTw - 4 * alto, ancho, alto});
  PintaBotonesPiezas();
}

// The play screen: the board over the whole form, the model picture and
// the work field of one size, the command strip; the preview put away.
void FormParquetry::DisponeJuego() {
  m_correcto->hide();
  m_aviso->hide();
  m_editor = false;
  FijaSinGrabar(true);
  AplicaColores();
  const double W = ATwips(width()), H = ATwips(height());
  m_tablero->setGeometry(rect());
  m_cmd[CmdSi]->hide();
  m_cmd[CmdNo]->hide();
  m_cmd[CmdGrabaModelo]->hide();
  for (Comando c : {CmdCambiaGiro, CmdColor, CmdHecho, CmdSolucion, CmdPerfil}) m_cmd[c]->show();
  m_esCorre->hide();
  const parquetry::PantallaJuego j = parquetry::DisponeJuego(W, H, m_distribucion);
  ColocaTw(m_dibujo, j.dibujo);
  ColocaTw(m_campoJuego, j.campo);
  ColocaTw(m_comandos, j.comandos);
  m_dibujo->show();
  m_dibujo->Borra(ColorRGB(m_colores.fondo));
  m_cmd[CmdVertical]->setVisible(j.verV);
  m_cmd[CmdHorizontal]->setVisible(!j.verV);
  ColocaComandos(j.comandos.ancho, j.comandos.alto, false);
  // The caption over the model in the outline's colour, on the background.
  QPalette pc = m_cartel->palette();
  pc.setColor(QPalette::WindowText, ColorRGB(m_colores.perfil));
  m_cartel->setPalette(pc);
  m_tablero->show();
  m_tablero->raise();
  // The caption at the top of the model, the verdict at the top of the
  // field, each centred across it.
  const double anchoSoporte = std::min(j.dibujo.ancho, 4800.0);
  ColocaTw(m_soporte, {(j.dibujo.ancho - anchoSoporte) / 2, 0, anchoSoporte, 600});
  // The transformation's icon at the left, its caption beside it.
  ColocaTw(m_figurita, {0, 0, 600, 600});
  ColocaTw(m_cartel, {600, 0, anchoSoporte - 1200, 600});
  const double anchoCorrecto = std::min(j.campo.ancho, 4800.0);
  ColocaTw(m_correcto, {(j.campo.ancho - anchoCorrecto) / 2, 0, anchoCorrecto, 600});
  ColocaTw(m_aviso, {(j.campo.ancho - anchoCorrecto) / 2, 600, anchoCorrecto, 600});
  ColocaTw(m_esCorre, {(j.campo.ancho - anchoCorrecto) / 2, 600, anchoCorrecto, 600});
  m_esCorrecto->setGeometry(m_esCorre->rect());
  m_esCorrecto->setText(Texto(551));
  for (QLabel* l : {m_correcto, m_tiempoSalida, m_esCorrecto}) {
    QPalette pl = l->palette();
    pl.setColor(QPalette::WindowText, ColorRGB(m_colores.perfil));
    pl.setColor(QPalette::Window, ColorRGB(m_colores.fondo));
    l->setPalette(pl);
  }
  // The plan and the preview wait under the board.
  m_muestra->hide();
  m_panta->hide();
  m_centro = QPointF(j.campo.ancho / 2, j.campo.alto / 2);
  m_construccion.FijaCampo(j.campo.ancho, j.campo.alto);
  CajaEntrada* entra = Entra();
  entra->setParent(m_tablero);
  ColocaTw(entra, {j.campo.ancho + 10, j.campo.alto + 10, 15, 15});
  entra->show();
  entra->raise();
  entra->setFocus();
}

// A layout command in play lays the screen out again and draws the model
// and the construction in their new places; in the editor the strip and
// the field trade sides.
void FormParquetry::CmdLado_Click() {
  m_distribucion.ladoComandos = !m_distribucion.ladoComandos;
  DibujaEsquema();
  if (m_editor) {
    DisponeEditor();
    DibujaCampo();
    return;
  }
  DisponeJuego();
  DibujaModelo();
  DibujaCampo();
}

void FormParquetry::CmdVertical_Click() {
  m_distribucion.divisionHorizontal = false;
  DibujaEsquema();
  DisponeJuego();
  DibujaModelo();
  CentraConstruccion();
  DibujaCampo();
}

void FormParquetry::CmdHorizontal_Click() {
  m_distribucion.divisionHorizontal = true;
  DibujaEsquema();
  DisponeJuego();
  DibujaModelo();
  CentraConstruccion();
  DibujaCampo();
}

// "Menu" and Esc: the board put away (in the editor nothing is recorded)
// and the preview drawn again.
void FormParquetry::TerminaJuego() {
  m_editor = false;
  m_tablero->hide();
  m_panta->show();
  CajaEntrada* entra = Entra();
  if (entra->parentWidget() != this) {
    entra->setParent(this);
    entra->hide();
  }
  // The editor may have stepped to a figure not yet saved: the settings
  // are those the data panel shows.
  LeeDatos();
  DibujaMuestra();
}

// Esc ends the play or the editor; the arrows nudge the selected piece of
// the work field (nothing without one); F11 raises the metronome's rate
// and F12 lowers it, the other way round from the shell's keys, with no
// rate label.
void FormParquetry::Entra_KeyDown(int keyCode) {
  switch (keyCode) {
    case Qt::Key_Escape:
      // The period ends once; the figure is read again with new colours.
      m_apaga.stop();
      if (!m_tablero->isVisible() && !m_enJuego) return;
      if (m_editor) {
        TerminaJuego();
        return;
      }
      TerminaTrabajo();
      ColoreaPiezas();
      DibujaMuestra();
      return;
    case Qt::Key_Left:
      CmdM_Click(0);
      break;
    case Qt::Key_Right:
      CmdM_Click(1);
      break;
    case Qt::Key_Up:
      CmdM_Click(2);
      break;
    case Qt::Key_Down:
      CmdM_Click(3);
      break;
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
