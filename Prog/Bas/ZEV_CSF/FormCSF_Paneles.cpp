// The controls of the contrast test beside the shell's: the patch and its
// labels, the eye boxes and preview buttons of the data panel, the
// calibration panel's own rows, the grey scale, the norm editor and the
// values grid.

#include "FormCSF.h"

#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadioButton>

#include <algorithm>

namespace zev {
namespace {

// Builds the window's controls and places them in twips on a shared row pitch, 5435 / 9 or about
// 603.9, so that "7 * kFila" is the top of row 7 in a panel. CreaPaneles calls the builders in a
// fixed order, and the pointers they store are what the run code later shows, hides and fills.
// Buttons and panels report through signals, while the plain edit boxes go through event filters
// that turn presses and keys into handler calls carrying the cell's index.
constexpr double kFila = 5435.0 / 9;

// Gives the ASCII control codes that the key handlers expect. Zero marks every other key: the
// filters then skip the handler and let the event through, so digits still reach the edit box.
int CodigoTecla(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return 27;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Space) return 32;
  return 0;
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  return l;
}

// WA_NoMousePropagation stops a press on the button from travelling on to the panel beneath.
// Inside the editor it would otherwise be able to set off FrmEditor2_Click as well.
EtiquetaClic* CreaBoton(QWidget* padre, const QString& nombre) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(nombre);
  b->setAlignment(Qt::AlignCenter);
  b->setCursor(Qt::PointingHandCursor);
  b->setAttribute(Qt::WA_NoMousePropagation);
  return b;
}

QLineEdit* Caja(QWidget* padre, const QString& nombre) {
  auto* c = new QLineEdit(padre);
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignCenter);
  c->setFrame(false);
  return c;
}

// The graph button: a sensitivity curve over the band of normal values,
// on log axes with their ticks, in the frame of the toolbar's buttons.
QPixmap IconoGraficoCSF() {
  // Only the canvas and the frame follow this size; the curve, band and ticks use coordinates
  // drawn for 96, so changing it means rescaling them too.
  constexpr int kLado = 96;
  QPixmap p(kLado, kLado);
  p.fill(Qt::transparent);
  QPainter pintor(&p);
  pintor.setRenderHint(QPainter::Antialiasing);
  QPainterPath marco;
  marco.addRoundedRect(QRectF(3, 3, kLado - 6, kLado - 6), 14, 14);
  pintor.fillPath(marco, QColor(71, 78, 112));
  pintor.setPen(QPen(QColor(233, 237, 244), 3));
  pintor.drawPath(marco);
  // The outline runs left to right along the upper edge, drops to the lower edge and comes back
  // right to left, which makes one closed shape to fill.
  QPainterPath banda(QPointF(22, 64));
  banda.cubicTo(QPointF(36, 24), QPointF(54, 20), QPointF(78, 50));
  banda.lineTo(QPointF(78, 66));
  banda.cubicTo(QPointF(56, 40), QPointF(38, 44), QPointF(22, 76));
  banda.closeSubpath();
  pintor.fillPath(banda, QColor(120, 170, 120));
  pintor.setPen(QPen(QColor(233, 237, 244), 3));
  pintor.drawLine(18, 16, 18, 80);
  pintor.drawLine(18, 80, 82, 80);
  // One loop serves both axes: x ticks stand at 32, 48 and 64, and y ticks at 16, 32 and 48.
  for (int k : {32, 48, 64}) {
    pintor.drawLine(k, 80, k, 75);
    pintor.drawLine(18, k - 16, 23, k - 16);
  }
  QPainterPath curva(QPointF(22, 70));
  curva.cubicTo(QPointF(38, 28), QPointF(56, 26), QPointF(78, 60));
  pintor.setPen(QPen(QColor(255, 90, 90), 4));
  pintor.drawPath(curva);
  return p;
}

}  // namespace

// CreaFigura has to come before CreaCalibra, which moves a label made there. CreaPrueba connects
// the eye boxes built here, so it must run after this method.
void FormCSF::CreaPaneles() {
  CreaFigura();
  CreaCalibra();
  CreaEditor();
  CreaValores();
  m_mGrafico = Etiqueta(this, QStringLiteral("Mgrafico"));
  m_mGrafico->setScaledContents(true);
  m_mGrafico->setPixmap(IconoCelda());
  // Created after the cell, the button is stacked above it, as Qt puts later siblings on top.
  m_cmdGrafico = CreaBoton(this, QStringLiteral("CmdGrafico"));
  m_cmdGrafico->FijaImagen(IconoGraficoCSF());
  connect(m_cmdGrafico, &EtiquetaClic::Click, this, &FormCSF::CmdGrafico_Click);
}

void FormCSF::CreaFigura() {
  m_figura = new LienzoEjercicio(this);
  m_figura->setObjectName(QStringLiteral("Figura"));
  m_tira = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_tira->setObjectName(QStringLiteral("Tira"));
  m_tira->hide();
  m_fyc = Etiqueta(this, QStringLiteral("FyC"));
  m_espera = Etiqueta(this, QStringLiteral("Espera"));
  m_nuevaF = Etiqueta(this, QStringLiteral("NuevaF"));
  // An explicit hide keeps these labels out of sight when the window itself is shown; without it
  // they would appear along with it.
  for (QLabel* l : {m_fyc, m_espera, m_nuevaF}) l->hide();
  m_leyenda = Etiqueta(this, QStringLiteral("Leyenda"));
  m_leyenda->setAlignment(Qt::AlignCenter);
  m_labelD9 = Etiqueta(this, QStringLiteral("LabelD9"));
  // The eyes to measure and the preview buttons, in the data panel's
  // bands under its three fields.
  QWidget* datos = FrmDatos();
  m_frame2 = new QWidget(datos);
  m_frame2->setObjectName(QStringLiteral("Frame2"));
  m_frame2->setAttribute(Qt::WA_StyledBackground);
  // Fills rows 4 and 5 less a margin of 30 at each end: top about 2446, bottom about 3593, with
  // row 6 starting at about 3623.
  ColocaTw(m_frame2, {120, 4 * kFila + 30, 6080, 2 * kFila - 60});
  m_frame2Titulo = Etiqueta(m_frame2, QStringLiteral("Frame2Titulo"));
  ColocaTw(m_frame2Titulo, {120, 30, 5800, 400});
  for (int k = 0; k < 3; ++k) {
    m_chkOjo[k] = new QCheckBox(m_frame2);
    m_chkOjo[k]->setObjectName(QStringLiteral("ChkOjo%1").arg(k));
    // Left edges fall at 240, 2140 and 4040, so the last box ends at 5840, inside the frame's
    // 6080.
    ColocaTw(m_chkOjo[k], {240 + 1900.0 * k, 480, 1800, 500});
  }
  // Position k ties together the name, the strokes and the click handler connected below, so all
  // three have to be reordered together.
  const std::array<QString, 4> nombres = {QStringLiteral("CmdIzda"), QStringLiteral("CmdCentro"), QStringLiteral("CmdDcha"),
                                          QStringLiteral("CmdNada")};
  // Two strokes in the direction of the bars.
  const std::array<QString, 4> trazos = {QStringLiteral("\\ \\"), QStringLiteral("| |"), QStringLiteral("/ /"), QStringLiteral("\u2013")};
  for (int k = 0; k < 4; ++k) {
    m_vista[k] = CreaBoton(datos, nombres[k]);
    m_vista[k]->setText(trazos[k]);
    ColocaTw(m_vista[k], {360 + 1440.0 * k, 6 * kFila + 120, 1200, 2 * kFila - 240});
  }
  connect(m_vista[0], &EtiquetaClic::Click, this, &FormCSF::CmdIzda_Click);
  connect(m_vista[1], &EtiquetaClic::Click, this, &FormCSF::CmdCentro_Click);
  connect(m_vista[2], &EtiquetaClic::Click, this, &FormCSF::CmdDcha_Click);
  connect(m_vista[3], &EtiquetaClic::Click, this, &FormCSF::CmdNada_Click);
}

void FormCSF::CreaCalibra() {
  QWidget* calibra = FrmCalibra();
  // The label starts out as a child of the window; from here on it shows, hides and moves with the
  // calibration panel.
  m_labelD9->setParent(calibra);
  ColocaTw(m_labelD9, {120, 7 * kFila + 60, 4200, kFila - 120});
  m_pixeles = Etiqueta(calibra, QStringLiteral("Pixeles"));
  m_pixeles->setAlignment(Qt::AlignCenter);
  ColocaTw(m_pixeles, {4440, 7 * kFila + 90, 1680, kFila - 180});
  m_cmdVerTablas = CreaBoton(calibra, QStringLiteral("LblVerTablas"));
  ColocaTw(m_cmdVerTablas, {600, 9 * kFila, 5120, kFila});
  connect(m_cmdVerTablas, &EtiquetaClic::Click, this, &FormCSF::AlternaTablas);
  m_cmdDefecto = CreaBoton(calibra, QStringLiteral("LblDefecto"));
  ColocaTw(m_cmdDefecto, {600, 11 * kFila, 5120, kFila});
  connect(m_cmdDefecto, &EtiquetaClic::Click, this, &FormCSF::LeeTablasDefecto);
  // Qt sends no mouse events to a disabled widget, so LeeTablasDefecto cannot be started from here
  // until the button is enabled.
  m_cmdDefecto->setEnabled(false);
  // The grey scale beside the patch: 256 bands, white at the top, an
  // arrow at the background level.
  m_frmCuadro = new LienzoEjercicio(this, LienzoEjercicio::Resolucion::Logica);
  m_frmCuadro->setObjectName(QStringLiteral("FrmCuadro"));
  m_frmCuadro->hide();
  // As children of m_frmCuadro, the scale and its three labels disappear with it when a run hides
  // that one widget.
  m_fondue = new LienzoEjercicio(m_frmCuadro, LienzoEjercicio::Resolucion::Logica);
  m_fondue->setObjectName(QStringLiteral("Fondue"));
  for (int k = 0; k < 3; ++k) {
    m_lblCon[k] = Etiqueta(m_frmCuadro, QStringLiteral("LblCon%1").arg(k));
    ColocaTw(m_lblCon[k], {3500, 120 + 450.0 * k, 2600, 400});
  }
}

void FormCSF::CreaEditor() {
  m_frmEditor2 = new PanelPulsable(QStringLiteral("FrmEditor2"), this);
  m_frmEditor2->hide();
  DimensionaTw(m_frmEditor2, kAnchoEditor2Twips, 9 * kFila);
  connect(m_frmEditor2, &PanelPulsable::MouseDown, this, [this] { FrmEditor2_Click(); });
  m_lblEditor2 = Etiqueta(m_frmEditor2, QStringLiteral("LblEditor2"));
  m_lblSoC = CreaBoton(m_frmEditor2, QStringLiteral("LblSoC"));
  connect(m_lblSoC, &EtiquetaClic::Click, this, &FormCSF::CmdCambiaSoC_Click);
  for (int k = 0; k < 2; ++k) {
    m_optSoC[k] = new QRadioButton(m_frmEditor2);
    m_optSoC[k]->setObjectName(QStringLiteral("OptSoC%1").arg(k));
    // Uses clicked rather than toggled, so the setChecked below picks the first option without
    // running OptSoC_Click.
    connect(m_optSoC[k], &QRadioButton::clicked, this, [this, k] { OptSoC_Click(k); });
  }
  m_optSoC[0]->setChecked(true);
  m_label10[0] = Etiqueta(m_frmEditor2, QStringLiteral("Label10_0"));
  m_label10[1] = Etiqueta(m_frmEditor2, QStringLiteral("Label10_1"));
  // One filter serves all the editor's boxes. It compares pointers when an event arrives, so it
  // can be built before the boxes exist. Returning true swallows a key; presses and focus changes
  // return false, so the line edit still handles them itself.
  auto* filtro = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    for (int i = 0; i < 5; ++i) {
      if (o == m_frEd[i]) {
        if (e->type() == QEvent::MouseButtonPress) FrEd_Click(i);
        if (e->type() == QEvent::KeyPress) {
          const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
          return codigo != 0 && FrEd_KeyPress(i, codigo);
        }
        return false;
      }
      for (int f = 0; f < csf::kFilasNorma; ++f) {
        if (o != m_normas[f][i]) continue;
        const auto fila = static_cast<csf::FilaNorma>(f);
        // Leaving a box by any route, mouse or Tab included, runs Norma_LostFocus, not just the
        // keys handled below.
        if (e->type() == QEvent::FocusOut) Norma_LostFocus(fila, i);
        if (e->type() == QEvent::KeyPress) {
          const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
          return codigo != 0 && Norma_KeyPress(fila, i, codigo);
        }
        return false;
      }
    }
    return false;
  });
  // The index into this list is also the row number that the filter casts to csf::FilaNorma, so
  // the order matters, and csf::kFilasNorma may not exceed these four entries.
  const std::array<QString, 4> nombres = {QStringLiteral("Maximo"), QStringLiteral("Superior"), QStringLiteral("Inferior"),
                                          QStringLiteral("Minimo")};
  for (int i = 0; i < 5; ++i) {
    m_frEd[i] = Caja(m_frmEditor2, QStringLiteral("FrEd%1").arg(i));
    m_frEd[i]->installEventFilter(filtro);
    for (int f = 0; f < csf::kFilasNorma; ++f) {
      m_normas[f][i] = Caja(m_frmEditor2, nombres[f] + QString::number(i));
      m_normas[f][i]->installEventFilter(filtro);
    }
  }
  for (int f = 0; f < 4; ++f) m_label7[f] = Etiqueta(m_frmEditor2, QStringLiteral("Label7_%1").arg(f));
  // Comes last because it reads the panel's width and places every control created above.
  DisponeEditor2();
}

// The editor's controls from its width. At its design width of 7720
// twips the five value columns stand 900 apart; on a narrower editor the
// captions keep their column and their size, the two mode options stay
// at the right end and the value columns close up, so every text keeps
// its room.
void FormCSF::DisponeEditor2() {
  const double ancho = GeometriaTw(m_frmEditor2).ancho;
  ColocaTw(m_lblEditor2, {120, 60, ancho - 240, kFila - 120});
  ColocaTw(m_lblSoC, {120, kFila + 60, 3000, kFila - 120});
  // At 7720 the room would allow 2140 each, so the cap of 1900 holds and the options start at 3600
  // and 5600. At 7000 each gets 1780 and the first starts at 3120, just where LblSoC ends.
  const double opcion = std::min(1900.0, (ancho - 220 - 3120 - 100) / 2);
  for (int k = 0; k < 2; ++k)
    ColocaTw(m_optSoC[k], {ancho - 220 - (opcion + 100) * (1 - k) - opcion, kFila + 60, opcion, kFila - 120});
  ColocaTw(m_label10[0], {120, 2 * kFila + 60, 2900, kFila - 120});
  ColocaTw(m_label10[1], {120, 3 * kFila + 60, 2900, kFila - 120});
  // The added 60 gives back the gap that the last column does not need. At 7720 this is 4500 / 5 =
  // 900, with boxes 840 wide and the last one ending at 7540, 180 short of the edge.
  const double paso = (ancho - 180 - 3100 + 60) / csf::kPruebas;
  for (int i = 0; i < csf::kPruebas; ++i) {
    ColocaTw(m_frEd[i], {3100 + paso * i, 2 * kFila + 90, paso - 60, kFila - 180});
    for (int f = 0; f < csf::kFilasNorma; ++f)
      ColocaTw(m_normas[f][i], {3100 + paso * i, (4 + f) * kFila + 90, paso - 60, kFila - 180});
  }
  // Uses the same 4 + f as the norm boxes, which keeps each caption level with its row.
  for (int f = 0; f < 4; ++f) ColocaTw(m_label7[f], {120, (4 + f) * kFila + 60, 2900, kFila - 120});
}


void FormCSF::CreaValores() {
  m_frmValores = new PanelPulsable(QStringLiteral("FrmValores"), this);
  m_frmValores->hide();
  DimensionaTw(m_frmValores, 6420, 6 * kFila);
  m_lblValores = Etiqueta(m_frmValores, QStringLiteral("LblValores"));
  ColocaTw(m_lblValores, {120, 60, 6180, kFila - 120});
  // Column headers 0..5 over the header row, row headers 6..8 before the eyes.
  for (int k = 0; k < 9; ++k) {
    m_caCurva[k] = Etiqueta(m_frmValores, QStringLiteral("CaCurva%1").arg(k));
    m_caCurva[k]->setAlignment(Qt::AlignCenter);
    // Headers 6, 7 and 8 go to rows 2, 3 and 4, beside the three lines of cells.
    if (k <= 5) ColocaTw(m_caCurva[k], {120 + 1020.0 * k, kFila + 60, 960, kFila - 120});
    else ColocaTw(m_caCurva[k], {120, (k - 4) * kFila + 60, 960, kFila - 120});
  }
  // The index k found here is the cell number that IniciaMedida also takes, 0 to 14.
  auto* filtro = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    for (int k = 0; k < 15; ++k) {
      if (o != m_edCurva[k]) continue;
      if (e->type() == QEvent::MouseButtonPress) EdCurva_Click(k);
      if (e->type() == QEvent::KeyPress) {
        const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
        return codigo != 0 && EdCurva_KeyPress(k, codigo);
      }
    }
    return false;
  });
  for (int k = 0; k < 15; ++k) {
    m_edCurva[k] = Caja(m_frmValores, QStringLiteral("EdCurva%1").arg(k));
    // Cells run five to a line: cell 7 has 7 % 5 + 1 = 2 and 7 / 5 = 1, so it stands under header
    // 2 at x 2160, in row 3.
    ColocaTw(m_edCurva[k], {120 + 1020.0 * (k % 5 + 1), (2 + k / 5) * kFila + 90, 960, kFila - 180});
    m_edCurva[k]->installEventFilter(filtro);
  }
  m_lblComprueba = CreaBoton(m_frmValores, QStringLiteral("LblComprueba"));
  ColocaTw(m_lblComprueba, {1140, 5 * kFila + 60, 4140, kFila - 120});
  // Starts disabled, and IniciaMedida disables it again whenever a cell is re-measured.
  m_lblComprueba->setEnabled(false);
}

}  // namespace zev
