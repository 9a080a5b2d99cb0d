/*
 * Creates and lays out the prism chooser and the curve screen, and turns clicks on their pictures,
 * captions and options into signals. The constructors leave both screens hidden and their captions
 * without text. The owner fills the captions through the accessors and then calls Coloca, which
 * fits widgets to their text and so has to follow any change of wording. Layout is reckoned in
 * twips. In FrmCurva the vertical title depends on the graph's place, so FijaTituloVertical comes
 * after Coloca, and the canvas reads the title back from the form at each repaint.
 */
#include "PantallasCurva.h"

#include "IconosBarra.h"
#include "ImprimeVertical.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

#include <algorithm>

namespace zev {
namespace {

// Shared by the curve screen, its canvas and the heading's frame, so that the three look like one
// surface.
const QColor kFondoCurva(233, 237, 244);

// Setting the palette is not enough: a child widget leaves its background unpainted unless
// autoFillBackground is on.
void Fondo(QWidget* w, const QColor& c) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
}

// A caption on the chooser, transparent; its letter (bold 18 points) is
// given when the chooser is first laid out (PonLetras).
template <class T>
T* Rotulo(QWidget* padre, const char* nombre) {
  auto* l = new T(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setAttribute(Qt::WA_TranslucentBackground);
  return l;
}

// A square command picture: a plus or minus sign, drawn when its screen is
// first shown (PonSignos).
EtiquetaClic* Signo(QWidget* padre, const char* nombre) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  DimensionaTw(e, 600, 600);
  // The picture is stretched to the 600 twip square, whatever size it was drawn at.
  e->setScaledContents(true);
  return e;
}

// A frame round a caption that takes the caption's clicks.
EtiquetaClic* Marco(QWidget* padre, const char* nombre) {
  auto* e = new EtiquetaClic(padre);
  e->setObjectName(QString::fromLatin1(nombre));
  e->setStyleSheet(QStringLiteral("border: 3px solid rgb(128, 128, 128); border-radius: 8px;"));
  return e;
}

// Places the frame round a caption that already has its final size and place. The margin counts
// whole at each side but half above and below: with 240 the frame stands out 240 left and right
// and 120 at top and bottom.
void CentraSobre(QWidget* marco, const QWidget* rotulo, double margenTw) {
  const RectTw r = GeometriaTw(rotulo);
  ColocaTw(marco, {r.izquierda - margenTw, r.arriba - margenTw / 2, r.ancho + 2 * margenTw, r.alto + margenTw});
}

// Puts the picture at the given left edge, its middle level with the caption's. The picture is
// passed as the outer size, so a sign 600 high beside a caption 400 high starts 100 above the
// caption.
void CentraEnAlto(QWidget* imagen, const QWidget* rotulo, double izquierdaTw) {
  const RectTw r = GeometriaTw(rotulo);
  const RectTw i = GeometriaTw(imagen);
  MueveTw(imagen, izquierdaTw, r.arriba - Centrado(i.alto, r.alto));
}

}  // namespace

EligePrismas::EligePrismas(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("EligePrismas"));
  m_titulo = Rotulo<QLabel>(this, "LabelC0");
  m_mpon = Marco(this, "Mpon");
  m_lblPon = Rotulo<EtiquetaClic>(this, "LblPon");
  m_lblPrisma = Rotulo<EtiquetaClic>(this, "LblPrisma");
  m_pmas = Signo(this, "Pmas");
  m_pmenos = Signo(this, "Pmenos");
  m_lblVaria = Rotulo<QLabel>(this, "LblVaria");
  m_vmas = Signo(this, "Vmas");
  m_vmenos = Signo(this, "Vmenos");
  m_mfin = Marco(this, "Mfin");
  m_lblFin = Rotulo<EtiquetaClic>(this, "LblFin");
  // Caption and frame emit the same signal, so a click on the margin round the words counts like
  // one on the words.
  for (EtiquetaClic* e : {m_lblPon, m_mpon}) connect(e, &EtiquetaClic::Click, this, &EligePrismas::Medida);
  for (EtiquetaClic* e : {m_lblFin, m_mfin}) connect(e, &EtiquetaClic::Click, this, &EligePrismas::Fin);
  connect(m_lblPrisma, &EtiquetaClic::Click, this, &EligePrismas::MideOtraVez);
  // The signs report a direction, +1 or -1. The chooser keeps neither the prism nor its step, so
  // the receiver has to work out the new value and rewrite the captions.
  connect(m_pmas, &EtiquetaClic::Click, this, [this] { emit CambiaPrisma(1); });
  connect(m_pmenos, &EtiquetaClic::Click, this, [this] { emit CambiaPrisma(-1); });
  connect(m_vmas, &EtiquetaClic::Click, this, [this] { emit CambiaPaso(1); });
  connect(m_vmenos, &EtiquetaClic::Click, this, [this] { emit CambiaPaso(-1); });
  // An explicit hide keeps the chooser out of sight when its parent is shown, until someone shows
  // it by name.
  hide();
}

// The signs' pictures are drawn once, for the first showing of the screen:
// the start of the program does not show it.
void EligePrismas::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // Before the test of the signs' flag, since letters and pictures have separate flags: Coloca may
  // have given the letters already.
  PonLetras();
  if (m_signosPuestos) return;
  m_signosPuestos = true;
  const QPixmap mas = IconoTexto(QStringLiteral("+"));
  const QPixmap menos = IconoTexto(QStringLiteral("−"));
  for (EtiquetaClic* e : {m_pmas, m_vmas}) e->FijaImagen(mas);
  for (EtiquetaClic* e : {m_pmenos, m_vmenos}) e->FijaImagen(menos);
}

void EligePrismas::FijaColores(const QColor& fondo, const QColor& texto) {
  Fondo(this, fondo);
  // The casts give the braced list a single element type, which the range-for needs to deduce it.
  // Frames and signs keep their own colours.
  for (QLabel* l : {m_titulo, static_cast<QLabel*>(m_lblPon), static_cast<QLabel*>(m_lblPrisma), m_lblVaria,
                    static_cast<QLabel*>(m_lblFin)}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, texto);
    l->setPalette(p);
  }
}

// The captions' letter, once: the start of the program does not show the
// chooser, so it prepares no letter of this size.
void EligePrismas::PonLetras() {
  if (m_letrasPuestas) return;
  m_letrasPuestas = true;
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(18);
  f.setBold(true);
  for (QLabel* l : {m_titulo, static_cast<QLabel*>(m_lblPon), static_cast<QLabel*>(m_lblPrisma), m_lblVaria,
                    static_cast<QLabel*>(m_lblFin)})
    l->setFont(f);
}

void EligePrismas::Coloca(double W, double H) {
  // The font has to be in place before AjustaATexto measures the captions, as Coloca may run
  // before the first showing.
  PonLetras();
  ColocaTw(this, {0, 0, W, H});
  for (QLabel* l : {m_titulo, static_cast<QLabel*>(m_lblPon), static_cast<QLabel*>(m_lblPrisma), m_lblVaria,
                    static_cast<QLabel*>(m_lblFin)})
    AjustaATexto(l);
  // Reads the widget's width when called, so it is used after the captions have been fitted to
  // their text.
  const auto centraX = [W](QWidget* w, double arriba) { MueveTw(w, Centrado(W, GeometriaTw(w).ancho), arriba); };
  centraX(m_titulo, 0.1 * H);
  centraX(m_lblPon, 0.25 * H);
  // The frame takes its geometry from the caption, so the caption is moved first; the same holds
  // for the signs below.
  CentraSobre(m_mpon, m_lblPon, 240);
  MueveTw(m_lblPrisma, 0.5 * W, 0.5 * H);
  MueveTw(m_lblVaria, 0.5 * W, 0.6 * H);
  centraX(m_lblFin, 0.9 * H);
  CentraSobre(m_mfin, m_lblFin, 240);
  CentraEnAlto(m_pmas, m_lblPrisma, 0.4 * W);
  CentraEnAlto(m_pmenos, m_lblPrisma, 0.45 * W);
  CentraEnAlto(m_vmas, m_lblVaria, 0.4 * W);
  CentraEnAlto(m_vmenos, m_lblVaria, 0.45 * W);
  // Sent to the back so that the captions lie over their frames and receive their own clicks.
  m_mpon->lower();
  m_mfin->lower();
}

// The picture box that holds the graph: it writes the rotated title.
class FrmCurva::Lienzo final : public QWidget {
 public:
  explicit Lienzo(FrmCurva* curva) : QWidget(curva), m_curva(curva) {}

 protected:
  // Draws beneath the canvas's child widgets, so the title shows where neither the graph nor the
  // heading covers it. The stored place is in twips and is converted here.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), kFondoCurva);
    p.setPen(Qt::black);
    const QPointF en = m_curva->posicionTitulo();
    // The 14 goes with the 14 point letter that FijaTituloVertical measures; change them together
    // or the title will no longer be centred on the graph.
    ImprimeVertical(p, m_curva->tituloVertical(), QPointF(APixeles(en.x()), APixeles(en.y())), 14, 90);
  }

 private:
  // Also the parent of the canvas, which owns it; this pointer is just for reading the title.
  FrmCurva* m_curva;
};

FrmCurva::FrmCurva(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmCurva"));
  Fondo(this, kFondoCurva);
  // Black writing on the light screen, whatever the window's theme.
  setStyleSheet(QStringLiteral("QLabel, QRadioButton { color: black; }"));
  // Without tracking, Qt sends moves only while a button is held down, and the tips could not
  // follow a hovering mouse. The two buttons and the canvas need it for the same reason.
  setMouseTracking(true);
  const auto boton = [this](const char* nombre, Boton b, double izquierda) {
    auto* e = new EtiquetaClic(this);
    e->setObjectName(QString::fromLatin1(nombre));
    ColocaTw(e, {izquierda, 300, 855, 855});
    e->FijaImagen(IconoBoton(b));
    e->setMouseTracking(true);
    return e;
  };
  m_cierra = boton("CmdCloseG", Boton::Vuelve, 320);
  m_imprime = boton("CmdPrintG", Boton::Imprime, 1350);
  // The loop goes over the addresses of the members because it creates the labels they point to.
  for (QLabel** tip : {&m_tipCierra, &m_tipImprime}) {
    *tip = new QLabel(this);
    (*tip)->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225); color: black; border: 1px solid black;"));
    (*tip)->hide();
  }
  m_tipCierra->setObjectName(QStringLiteral("TipCierra"));
  m_tipImprime->setObjectName(QStringLiteral("TipImprime"));
  connect(m_cierra, &EtiquetaClic::Click, this, &FrmCurva::Cierra);
  connect(m_imprime, &EtiquetaClic::Click, this, &FrmCurva::Imprime);
  // Each button shows its own tip and hides the other's, so passing straight from one button to
  // the next never leaves both in view.
  connect(m_cierra, &EtiquetaClic::MouseMove, this, [this] {
    m_tipCierra->show();
    m_tipImprime->hide();
  });
  connect(m_imprime, &EtiquetaClic::MouseMove, this, [this] {
    m_tipImprime->show();
    m_tipCierra->hide();
  });

  // This box has a fixed place, and Coloca derives the table and the canvas from it: moving or
  // resizing it shifts both.
  m_picture1 = new QWidget(this);
  m_picture1->setObjectName(QStringLiteral("Picture1"));
  Fondo(m_picture1, Qt::white);
  ColocaTw(m_picture1, {2640, 240, 5415, 2055});
  m_label6 = new QLabel(m_picture1);
  m_label6->setObjectName(QStringLiteral("Label6"));
  ColocaTw(m_label6, {240, 240, 4935, 360});
  m_label7 = new QLabel(m_picture1);
  m_label7->setObjectName(QStringLiteral("Label7"));
  ColocaTw(m_label7, {240, 720, 4935, 360});
  // Radio buttons with the same parent exclude one another. The units live in this box and the
  // axis options in the heading's frame, so the two pairs stay independent.
  for (int k = 0; k < 2; ++k) {
    m_optMinutos[k] = new QRadioButton(m_picture1);
    m_optMinutos[k]->setObjectName(QStringLiteral("OptMinutos%1").arg(k));
    ColocaTw(m_optMinutos[k], {240, 1200.0 + 400 * k, 4935, 360});
    // The clicked signal comes from the user's action and not from setChecked, so the owner can
    // preset an option without getting Unidades back.
    connect(m_optMinutos[k], &QRadioButton::clicked, this, [this, k] { emit Unidades(k); });
  }
  QFont negrita(QStringLiteral("Arial"));
  negrita.setPointSize(12);
  negrita.setBold(true);
  for (int k = 0; k < 2; ++k) {
    m_label3[k] = new QLabel(this);
    m_label3[k]->setObjectName(QStringLiteral("Label3%1").arg(k));
    m_label3[k]->setFont(negrita);
  }
  // The cells start hidden, but Coloca places all of them, so a row can be shown later without a
  // new layout.
  for (int i = 0; i < kFilas; ++i) {
    m_gPrism[i] = new QLabel(this);
    m_gPrism[i]->setObjectName(QStringLiteral("GPrism%1").arg(i));
    m_gDispar[i] = new QLabel(this);
    m_gDispar[i]->setObjectName(QStringLiteral("GDispar%1").arg(i));
    for (QLabel* l : {m_gPrism[i], m_gDispar[i]}) {
      l->setStyleSheet(QStringLiteral("background: white; color: black; border: 1px solid rgb(160, 160, 160);"));
      l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      l->hide();
    }
  }

  m_curva = new Lienzo(this);
  m_curva->setObjectName(QStringLiteral("Curva"));
  // The canvas does not handle moves, so Qt passes them on to FrmCurva, whose mouseMoveEvent hides
  // the tips.
  m_curva->setMouseTracking(true);
  // A child of the canvas that holds the title and the axis options, so Coloca places those
  // relative to this frame.
  m_marco = new QWidget(m_curva);
  m_marco->setObjectName(QStringLiteral("MarcoCabecera"));
  Fondo(m_marco, kFondoCurva);
  m_label4 = new QLabel(m_marco);
  m_label4->setObjectName(QStringLiteral("Label4"));
  for (int k = 0; k < 2; ++k) {
    m_optCurva[k] = new QRadioButton(m_marco);
    m_optCurva[k]->setObjectName(QStringLiteral("OptCurva%1").arg(k));
    m_optCurva[k]->hide();
    connect(m_optCurva[k], &QRadioButton::clicked, this, [this, k] { emit Eje(k); });
  }
  m_grafico = new QLabel(m_curva);
  m_grafico->setObjectName(QStringLiteral("Grafico"));
  m_label5 = new QLabel(m_curva);
  m_label5->setObjectName(QStringLiteral("Label5"));
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(12);
  letra.setBold(true);
  // The fonts are set here, ahead of Coloca, because the heading's width is computed from the
  // fitted sizes.
  for (QWidget* w : {static_cast<QWidget*>(m_label4), static_cast<QWidget*>(m_label5),
                     static_cast<QWidget*>(m_optCurva[0]), static_cast<QWidget*>(m_optCurva[1])})
    w->setFont(letra);
  hide();
}

// Works from left to right: results box, table, canvas, then what lies inside the canvas. Each
// part reads the geometry of the one before, so the order matters.
void FrmCurva::Coloca(double W, double H) {
  ColocaTw(this, {0, 0, W, H});
  const RectTw p1 = GeometriaTw(m_picture1);
  // The table: the prism column ends at the middle of the results box,
  // the disparity column follows; row 0 (hidden) holds the headings' place.
  const double anchoColumna = 1800;
  const double arriba = p1.Abajo() + 360;
  // The rows share the height left under the box, within 180 to 300 twips. With H = 11000 and the
  // box ending at 2295, the table starts at 2655 and a row gets (11000 - 2655 - 120) / 31, about
  // 265.
  const double alto = std::clamp((H - arriba - 120) / kFilas, 180.0, 300.0);
  const double izquierdaP = p1.izquierda + p1.ancho / 2 - anchoColumna;
  for (int i = 0; i < kFilas; ++i) {
    ColocaTw(m_gPrism[i], {izquierdaP, arriba + alto * i, anchoColumna, alto});
    ColocaTw(m_gDispar[i], {izquierdaP + anchoColumna, arriba + alto * i, anchoColumna, alto});
  }
  for (int k = 0; k < 2; ++k) {
    AjustaATexto(m_label3[k]);
    // The headings take the place of row 0. They were created before the cells and lie under them,
    // so showing row 0 would cover them.
    const RectTw c = GeometriaTw(k == 0 ? m_gPrism[0] : m_gDispar[0]);
    MueveTw(m_label3[k], c.izquierda + Centrado(c.ancho, GeometriaTw(m_label3[k]).ancho), c.arriba);
  }
  // Leaves a gap of a fifth of the box's width: 2640 + 1.2 * 5415 = 9138 twips.
  const double izquierdaCurva = p1.izquierda + 1.2 * p1.ancho;
  ColocaTw(m_curva, {izquierdaCurva, 0, W - izquierdaCurva, H});
  const double anchoCurva = W - izquierdaCurva;
  // The graph is square and its side depends on the canvas's width alone, not on H.
  const double lado = 0.6 * anchoCurva;
  ColocaTw(m_grafico, {0.1 * anchoCurva, 0.15 * H, lado, lado});
  // The heading: the title over the two axis options, centred over the graph.
  AjustaATexto(m_label4);
  for (QRadioButton* o : m_optCurva) o->adjustSize();
  // Wide enough for the title or for both options with 240 between and around them, whichever is
  // more, plus 240. A title of 3000 over options of 1200 and 1500 gives max(3000, 2940) + 240 =
  // 3240. Options count even while hidden.
  const double anchoMarco = std::max(GeometriaTw(m_label4).ancho,
                                     GeometriaTw(m_optCurva[0]).ancho + GeometriaTw(m_optCurva[1]).ancho + 240) + 240;
  const double altoTitulo = GeometriaTw(m_label4).alto;
  // The extra 120 in the height leaves 60 above the options and 60 below.
  ColocaTw(m_marco, {0.1 * anchoCurva + Centrado(lado, anchoMarco), 0.03 * H, anchoMarco,
                     altoTitulo + GeometriaTw(m_optCurva[0]).alto + 120});
  MueveTw(m_label4, Centrado(anchoMarco, GeometriaTw(m_label4).ancho), 0);
  MueveTw(m_optCurva[0], 120, altoTitulo + 60);
  MueveTw(m_optCurva[1], 240 + GeometriaTw(m_optCurva[0]).ancho, altoTitulo + 60);
  AjustaATexto(m_label5);
  const RectTw g = GeometriaTw(m_grafico);
  MueveTw(m_label5, g.izquierda + g.ancho / 2 - GeometriaTw(m_label5).ancho / 2, g.Abajo() + 240);
  for (QLabel* tip : {m_tipCierra, m_tipImprime}) AjustaATexto(tip);
  // Centred under its button, whose left edge and width (320 and 855, or 1350 and 855) repeat the
  // constructor's numbers. The buttons end at 1155, so 1200 leaves 45 between.
  MueveTw(m_tipCierra, 320 + 855 / 2.0 - GeometriaTw(m_tipCierra).ancho / 2, 1200);
  MueveTw(m_tipImprime, 1350 + 855 / 2.0 - GeometriaTw(m_tipImprime).ancho / 2, 1200);
  // The tips were created before the results box and the canvas, and would be hidden behind them
  // where they overlap.
  m_tipCierra->raise();
  m_tipImprime->raise();
}

// Has to be called again after a new Coloca, which moves the graph but leaves the stored title
// place as it was.
void FrmCurva::FijaTituloVertical(const QString& titulo) {
  m_titulo = titulo;
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(14);
  letra.setBold(true);
  const double ancho = ATwips(QFontMetrics(letra).horizontalAdvance(titulo));
  const RectTw g = GeometriaTw(m_grafico);
  // The text runs upwards from its start, so the start lies half its length below the graph's
  // middle. For a graph at 1500, 6000 high, and a text of 2400, it is 1500 + 3000 + 1200 = 5700,
  // and the text ends at 3300.
  m_posTitulo = QPointF(g.izquierda - 600, g.arriba + g.alto / 2 + ancho / 2);
  m_curva->update();
}

// Reached when the mouse is on the bare screen or over a child that ignores moves, which means it
// has left the buttons.
void FrmCurva::mouseMoveEvent(QMouseEvent* evento) {
  m_tipCierra->hide();
  m_tipImprime->hide();
  QWidget::mouseMoveEvent(evento);
}

}  // namespace zev
