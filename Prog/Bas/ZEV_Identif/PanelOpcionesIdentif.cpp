/*
 * Builds the options panel and the separate target chooser, lays them out and turns clicks into
 * signals that carry an index. The constructor makes the widgets once; later calls only move,
 * recolour or relabel them. Frame widths are measured from the current texts, so Reparte has to
 * run again after a text, a font or the arrangement changes. Frames are computed in pixels, while
 * the callers' widths and heights are in twips. A click on a mark, picture or division changes
 * nothing here until the matching setter is called.
 */
#include "PanelOpcionesIdentif.h"

#include "EtiquetaClic.h"
#include "Glifos.h"
#include "Twips.h"
#include "Disposicion.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

namespace zev::identif {
namespace {

constexpr int kFila = 26;
// A frame's height: its title and four rows.
constexpr int kAltoMarco = 4 + 5 * kFila + 4;
// Divisible by both 3 and 2, so the two grids fill the same square with cells of 32 or 48 pixels.
constexpr int kLadoCuadrantes = 96;
const QColor kActiva(192, 192, 255);
const QColor kInactiva(255, 255, 255);

// The width of 188 is provisional: Reparte resizes the titles of the three frames, and
// DimensionaBlanco places the chooser's title.
QLabel* CreaTitulo(QWidget* padre, const char* nombre, int y) {
  auto* t = new QLabel(padre);
  t->setObjectName(QLatin1String(nombre));
  t->setGeometry(6, y, 188, kFila);
  QFont f(QStringLiteral("Arial"));
  f.setBold(true);
  f.setPointSize(10);
  t->setFont(f);
  return t;
}

}  // namespace

QPixmap DibujoForma(int forma, int lado, const QColor& color) {
  QPixmap pix(lado, lado);
  // A new pixmap has undefined content, so it is cleared before the shape is drawn; the corners
  // stay see-through.
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(color);
  // The inset keeps the smoothed outline inside the pixmap: with `lado` 20 the box runs from 1.5
  // to 18.5, and the rounded corners have radius 4.
  const QRectF caja(1.5, 1.5, lado - 3, lado - 3);
  if (forma == 0) p.drawEllipse(caja);
  else if (forma == 1) p.drawRect(caja);
  else p.drawRoundedRect(caja, lado / 5.0, lado / 5.0);
  return pix;
}

PanelOpcionesIdentif::PanelOpcionesIdentif(QWidget* padre, QWidget* ventana) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmOpciones"));
  setAutoFillBackground(true);
  for (int k = 0; k < 3; ++k) {
    static constexpr std::array<const char*, 3> kNombres = {"FrmForma", "FrmTipo", "FrmCuadrantes"};
    auto* marco = new QFrame(this);
    marco->setObjectName(QLatin1String(kNombres[k]));
    marco->setAutoFillBackground(true);
    // Outlined in the text colour, so that the three stand apart on the
    // panel's background.
    marco->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_marcos[k] = marco;
  }
  QWidget* marcoForma = m_marcos[0];
  QWidget* marcoTipo = m_marcos[1];
  QWidget* marcoCuadrantes = m_marcos[2];
  // Button ids equal the option index, so idClicked can feed the signals directly. It fires on a
  // user's click, not on setChecked, so the form can set an option without getting a signal back.
  auto* tipos = new QButtonGroup(this);
  auto* formas = new QButtonGroup(this);
  // Titles are numbered differently from frames: title 0 belongs to the type frame 1, title 1 to
  // the shape frame 0. AnchosMarcos and Reparte swap the two indices for this reason.
  m_titulos[0] = CreaTitulo(marcoTipo, "Label2_6", 4);
  for (int k = 0; k < 4; ++k) {
    auto* o = new QRadioButton(marcoTipo);
    o->setObjectName(QStringLiteral("OptTipo%1").arg(k));
    o->setGeometry(30, 4 + kFila * (k + 1), 164, kFila);
    tipos->addButton(o, k);
    m_optTipo[k] = o;
    auto* m = new EtiquetaClic(marcoTipo);
    m->setObjectName(QStringLiteral("LbR%1").arg(k));
    m->setGeometry(6, 4 + kFila * (k + 1), 22, kFila);
    m->setFont(QFont(FuenteSustituta(QStringLiteral("Wingdings")), 12));
    m_lbR[k] = m;
    // Needs m_lbR[k] already stored, since it writes the mark into that label.
    FijaMarca(k, false);
    connect(m, &EtiquetaClic::Click, this, [this, k] { emit tipoPulsado(k); });
  }
  m_titulos[1] = CreaTitulo(marcoForma, "Label2_5", 4);
  for (int k = 0; k < 4; ++k) {
    auto* o = new QRadioButton(marcoForma);
    o->setObjectName(QStringLiteral("OptForma%1").arg(k));
    o->setGeometry(30, 4 + kFila * (k + 1), 164, kFila);
    formas->addButton(o, k);
    m_optForma[k] = o;
    // The fourth option, k = 3, has no picture, and m_lblForma holds just three entries.
    if (k < 3) {
      auto* l = new EtiquetaClic(marcoForma);
      l->setObjectName(QStringLiteral("LblForma%1").arg(k));
      // The extra 3 pixels centre the 20 pixel picture in the 26 pixel row.
      l->setGeometry(6, 4 + kFila * (k + 1) + 3, 20, 20);
      l->FijaImagen(DibujoForma(k, 20, QColor(0, 0, 192)));
      m_lblForma[k] = l;
      connect(l, &EtiquetaClic::Click, this, [this, k] { emit formaPulsada(k); });
    }
  }
  connect(tipos, &QButtonGroup::idClicked, this, &PanelOpcionesIdentif::tipoPulsado);
  connect(formas, &QButtonGroup::idClicked, this, &PanelOpcionesIdentif::formaPulsada);
  m_titulos[2] = CreaTitulo(marcoCuadrantes, "Label2_8", 4);
  m_c3x3 = new QWidget(marcoCuadrantes);
  m_c3x3->setObjectName(QStringLiteral("C3X3"));
  m_c2x2 = new QWidget(marcoCuadrantes);
  m_c2x2->setObjectName(QStringLiteral("C2X2"));
  // Both grids occupy the same rectangle; MuestraCuadricula chooses which one is seen.
  for (QWidget* c : {m_c3x3, m_c2x2}) c->setGeometry(30, 4 + kFila, kLadoCuadrantes, kLadoCuadrantes);
  for (int k = 1; k <= 13; ++k) {
    const bool tres = k <= 9;
    auto* d = new EtiquetaClic(tres ? m_c3x3 : m_c2x2);
    d->setObjectName(QStringLiteral("Divi%1").arg(k));
    // Divisions 1 to 9 fill the 3x3 grid by rows and 10 to 13 the 2x2 grid. For example k = 12
    // gives i = 2, n = 2 and so column 0, row 1, at (0, 48). Cells are 2 pixels smaller than their
    // pitch, which leaves the gap between them.
    const int lado = tres ? 32 : 48, i = tres ? k - 1 : k - 10, n = tres ? 3 : 2;
    d->setGeometry((i % n) * lado, (i / n) * lado, lado - 2, lado - 2);
    d->setAutoFillBackground(true);
    m_divi[k] = d;
    FijaDivision(k, true);
    connect(d, &EtiquetaClic::Click, this, [this, k] { emit divisionPulsada(k); });
  }
  // The chooser is a child of `ventana`, so Qt deletes it with that window and not with this
  // panel. It also takes neither position nor palette from the panel.
  m_frmBlanco = new QWidget(ventana);
  m_frmBlanco->setObjectName(QStringLiteral("FrmBlanco"));
  m_frmBlanco->setAutoFillBackground(true);
  m_titulos[3] = CreaTitulo(m_frmBlanco, "Label2_7", 4);
  m_titulos[3]->setAlignment(Qt::AlignCenter);
  m_menos = new EtiquetaClic(m_frmBlanco);
  m_menos->setObjectName(QStringLiteral("CmdMenos"));
  m_menos->setText(QStringLiteral("<"));
  m_mas = new EtiquetaClic(m_frmBlanco);
  m_mas->setObjectName(QStringLiteral("CmdMas"));
  m_mas->setText(QStringLiteral(">"));
  for (EtiquetaClic* b : {m_menos, m_mas}) {
    b->setAlignment(Qt::AlignCenter);
    b->setAutoFillBackground(true);
    b->setFont(QFont(QStringLiteral("Arial"), 14, QFont::Bold));
  }
  // The target window between the step buttons: the symbol's character in
  // its frame, the digit and the letter fields over the same place.
  m_sht = new QFrame(m_frmBlanco);
  m_sht->setObjectName(QStringLiteral("SHT"));
  m_sht->setFrameShape(QFrame::Box);
  m_ventana = new QLabel(m_frmBlanco);
  m_ventana->setObjectName(QStringLiteral("Ventana"));
  m_ventana->setAlignment(Qt::AlignCenter);
  m_ventana->setFont(QFont(FuenteSustituta(QStringLiteral("Wingdings")), 14));
  m_dato5 = new QLineEdit(m_frmBlanco);
  m_dato5->setObjectName(QStringLiteral("Dato5"));
  m_dato6 = new QLineEdit(m_frmBlanco);
  m_dato6->setObjectName(QStringLiteral("Dato6"));
  for (QLineEdit* e : {m_dato5, m_dato6}) {
    e->setReadOnly(true);
    e->setFont(QFont(QStringLiteral("Arial"), 12));
  }
  // Hidden explicitly, so that showing the chooser later does not bring these children up with it.
  OcultaBlanco();
  // Comes after all the chooser's widgets exist, because it places each of them.
  DimensionaBlanco(3100);
  m_frmBlanco->hide();
  connect(m_mas, &EtiquetaClic::Click, this, &PanelOpcionesIdentif::masPulsado);
  connect(m_menos, &EtiquetaClic::Click, this, &PanelOpcionesIdentif::menosPulsado);
  // Width 0 gives the narrowest layout, with the frames close together.
  Reparte(0);
}

// Results are in frame order: shape, type, quadrants. An option hint of 100 pixels gives 30 + 100
// + 8 = 138, where 30 is the room for the mark or picture on the left. A longer title widens the
// frame further.
std::array<int, 3> PanelOpcionesIdentif::AnchosMarcos() const {
  // Each frame as wide as its title and its options need, with a margin.
  const auto texto = [](const QWidget* w, const QString& t) { return w->fontMetrics().horizontalAdvance(t); };
  std::array<int, 3> anchos{};
  for (int k = 0; k < 4; ++k) {
    anchos[0] = std::max(anchos[0], 30 + m_optForma[k]->sizeHint().width() + 8);
    anchos[1] = std::max(anchos[1], 30 + m_optTipo[k]->sizeHint().width() + 8);
  }
  anchos[2] = 30 + kLadoCuadrantes + 30;
  for (int k = 0; k < 3; ++k) {
    const QLabel* t = m_titulos[k == 0 ? 1 : k == 1 ? 0 : 2];
    anchos[k] = std::max(anchos[k], 6 + texto(t, t->text()) + 12);
  }
  return anchos;
}

double PanelOpcionesIdentif::AnchoJunto(Disposicion d) const {
  const std::array<int, 3> a = AnchosMarcos();
  // In columns, type and shape share one column as wide as the wider of them. Widths of 120, 150
  // and 156 need 426 pixels in a row but 306 in columns.
  const int pixeles = d == Disposicion::EnFila ? a[0] + a[1] + a[2] : std::max(a[0], a[1]) + a[2];
  return ATwips(pixeles);
}

double PanelOpcionesIdentif::AltoTw() const {
  return ATwips(m_disposicion == Disposicion::EnFila ? kAltoMarco : 2 * kAltoMarco);
}

// Only stores the choice. AltoTw follows it at once, but the frames move at the next Reparte.
// AnchoJunto takes the arrangement as an argument, so both can be compared before choosing.
void PanelOpcionesIdentif::FijaDisposicion(Disposicion d) { m_disposicion = d; }

void PanelOpcionesIdentif::Reparte(double anchoTw) {
  std::array<int, 3> a = AnchosMarcos();
  const int junto = APixeles(AnchoJunto(m_disposicion));
  // A requested width below the minimum is raised to it, so the gaps below are not negative.
  const int ancho = std::max(junto, APixeles(anchoTw));
  const int alto = kAltoMarco;
  for (int k = 0; k < 2; ++k)
    for (QRadioButton* o : k == 0 ? m_optForma : m_optTipo) o->resize(a[k] - 30 - 4, kFila);
  for (int k = 0; k < 3; ++k) m_titulos[k == 0 ? 1 : k == 1 ? 0 : 2]->resize(a[k] - 12, kFila);
  if (m_disposicion == Disposicion::EnFila) {
    // Whole division: widths of 120, 150 and 156 in 500 pixels give g = 18 and frames at 18, 156
    // and 324. The remainder, here 2 pixels, adds to the gap on the right.
    const int g = (ancho - a[0] - a[1] - a[2]) / 4;
    int x = g;
    for (int k = 0; k < 3; ++k) {
      m_marcos[k]->setGeometry(x, 0, a[k], alto);
      x += a[k] + g;
    }
    setFixedSize(ancho, alto);
  } else {
    // Both stacked frames take the wider width, so their edges line up.
    const int columna = std::max(a[0], a[1]);
    m_marcos[1]->setGeometry(0, 0, columna, alto);
    m_marcos[0]->setGeometry(0, alto, columna, alto);
    m_marcos[2]->setGeometry(ancho - a[2], 0, a[2], alto);
    setFixedSize(ancho, 2 * alto);
  }
}

void PanelOpcionesIdentif::FijaMarca(int tipo, bool conRespuestas) {
  // The state is kept apart from the glyph so that marca() can answer from it. at() throws for a
  // type outside 0 to 3, before the unchecked access below.
  m_marcas.at(tipo) = conRespuestas;
  const QString w = QStringLiteral("Wingdings");
  m_lbR[tipo]->setText(QString(GlifoUnicode(w, QChar(conRespuestas ? 254 : 168))));
}

void PanelOpcionesIdentif::DimensionaBlanco(double anchoTw) {
  constexpr double kFilaTw = 615, kBotonTw = 922.5;
  const double alto = kAltoBlancoTw;
  // Position is read back and kept; only the size changes, so the form may place the chooser
  // before or after this call.
  ColocaTw(m_frmBlanco, {GeometriaTw(m_frmBlanco).izquierda, GeometriaTw(m_frmBlanco).arriba, anchoTw, alto});
  ColocaTw(m_titulos[3], {0, 0, anchoTw, kFilaTw});
  const double arriba = 2 * alto / 5;
  // At 3100 twips the left button stands at 442 and the right one at 1771; both start 738 down and
  // end at 1660.5 of 1845. Whole division drops the fractions.
  ColocaTw(m_menos, {static_cast<double>(static_cast<int>(anchoTw) / 7), arriba, kBotonTw, kBotonTw});
  ColocaTw(m_mas, {static_cast<double>(4 * static_cast<int>(anchoTw) / 7), arriba, kBotonTw, kBotonTw});
  // The target window between them, where the editors stand hidden.
  const double izquierda = static_cast<int>(anchoTw) / 7 + kBotonTw;
  // The window fills what lies between the buttons: 1771 - 1364.5 = 406.5 at 3100 twips. Below
  // about 2153 twips nothing is left for it.
  const RectTw ventana{izquierda, arriba, 4 * static_cast<int>(anchoTw) / 7 - izquierda, kBotonTw};
  for (QWidget* w : std::initializer_list<QWidget*>{m_sht, m_ventana, m_dato5, m_dato6}) ColocaTw(w, ventana);
}

void PanelOpcionesIdentif::MuestraBlanco(const Blanco& b) {
  m_dato5->setText(b.digito);
  m_dato6->setText(b.letra);
  // The clamp keeps the index inside the symbol table, whose entries are used from 1: symbol 0
  // shows as 1, symbol 30 as 24. These calls set texts only and do not unhide the editors.
  const int k = std::clamp(b.simbolo, 1, 24);
  m_ventana->setText(QString(GlifoUnicode(QStringLiteral("Wingdings"), QChar(CodigosSimbolos()[k]))));
}

void PanelOpcionesIdentif::OcultaBlanco() {
  for (QWidget* w : std::initializer_list<QWidget*>{m_dato5, m_dato6, m_ventana, m_sht}) w->hide();
}

void PanelOpcionesIdentif::FijaDivision(int k, bool activa) {
  // k runs from 1 to 13, since entry 0 of m_divi stays null. Only the colour is set; no on or off
  // flag is kept here, so the caller has to hold it.
  QPalette p = m_divi.at(k)->palette();
  p.setColor(QPalette::Window, activa ? kActiva : kInactiva);
  m_divi[k]->setPalette(p);
}

void PanelOpcionesIdentif::MuestraCuadricula(int opcion) {
  // Any option other than 1 shows the 2x2 grid. The division colours are left as they are.
  m_c3x3->setVisible(opcion == 1);
  m_c2x2->setVisible(opcion != 1);
}

void PanelOpcionesIdentif::Colorea(const QColor& panel, const QColor& boton, const QColor& texto) {
  QPalette p = palette();
  p.setColor(QPalette::Window, panel);
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::ButtonText, texto);
  setPalette(p);
  // The chooser hangs from another parent and does not inherit the panel's palette, so it gets the
  // colours itself. The division boxes keep the background FijaDivision set on them.
  QPalette pf = m_frmBlanco->palette();
  pf.setColor(QPalette::Window, panel);
  pf.setColor(QPalette::WindowText, texto);
  m_frmBlanco->setPalette(pf);
  m_titulos[3]->setPalette(pf);
  for (EtiquetaClic* b : {m_mas, m_menos}) {
    QPalette pb = b->palette();
    // The step buttons are labels that fill their own background, so the Window role serves as the
    // button colour.
    pb.setColor(QPalette::Window, boton);
    pb.setColor(QPalette::WindowText, texto);
    b->setPalette(pb);
  }
}

}  // namespace zev::identif
