/*
 * Runs two colour palettes, a normal and a syntonic one, from which the user picks a swatch and
 * then a role to give it to. The pick lives in m_normal and m_syntonic, indexes into the loaded
 * palettes with -1 for none; AsignaColor sends it to the colour table or to the exercise and then
 * forgets it. The panels are built on first use by Construye, so settings given earlier are stored
 * and applied there. Control rectangles are kept at design size in m_diseno, and each change of
 * scale starts from them. A separate full-window screen shows one colour alone until it is
 * clicked.
 */
#include "PanelColores.h"

#include "ModosColor.h"
#include "PaletaTema.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Procedimientos.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <map>

namespace zev {
namespace {

// The normal swatches fill three rows of 16 and the syntonic ones rows of 11. Palettes may be
// shorter, and the swatches left over are then hidden.
constexpr int kSwatchesNormal = 48;
constexpr int kSwatchesSyntonic = 32;
constexpr int kEtiquetasSyntonic = 23;

// Palette values are held to 0..255, because QColor rejects a component outside that range: 300
// becomes 255 and -5 becomes 0.
QColor ColorDe(const ColorPaleta& c) {
  return QColor(qBound(0, int(c.rojo), 255), qBound(0, int(c.verde), 255), qBound(0, int(c.azul), 255));
}

void PintaSwatch(QWidget* w, const QColor& c) {
  w->setStyleSheet(QStringLiteral("background:%1;border:1px solid rgb(0,0,0);").arg(c.name()));
}

// The white frame that marks the chosen swatch. It lies over the swatch, so it lets the mouse
// through and the swatch below still gets its clicks. It starts hidden, as nothing is chosen.
QWidget* Marca(QWidget* padre, const char* nombre) {
  auto* m = new QWidget(padre);
  m->setObjectName(QString::fromLatin1(nombre));
  m->setAttribute(Qt::WA_TransparentForMouseEvents);
  m->setStyleSheet(QStringLiteral("border:3px solid rgb(255,255,255);background:transparent;"));
  m->hide();
  return m;
}

}  // namespace

PantallaSyntonic::PantallaSyntonic(QWidget* form) : QWidget(form) {
  setObjectName(QStringLiteral("Syntonic"));
  hide();
}

// The size is taken from the parent at each showing, so the screen covers the window even if that
// was resized while it was hidden. The parent must exist.
void PantallaSyntonic::MuestraColor(const QColor& color) {
  m_gris = false;
  m_color = color;
  setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
  show();
  raise();
  update();
}

void PantallaSyntonic::MuestraCampoGris() {
  MuestraColor(QColor(50, 50, 50));
  // Set after MuestraColor, which clears the flag. The disc still appears, because the paint asked
  // for there runs later, from the event loop.
  m_gris = true;
}

void PantallaSyntonic::Limpia() {
  m_gris = false;
  hide();
}

void PantallaSyntonic::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), m_color);
  if (!m_gris) return;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(100, 100, 100));
  p.setBrush(QColor(100, 100, 100));
  const int r = radioPixeles();
  p.drawEllipse(rect().center(), r, r);
}

void PantallaSyntonic::mouseReleaseEvent(QMouseEvent* evento) {
  // The screen does not hide itself on a click; the receiver of the signal decides.
  if (evento->button() == Qt::LeftButton) emit Syntonic_Click();
}

// Both modos and syntonic may be null: without the first, the mode comes from the m_modoSyntonic
// function, and without the second the view buttons do nothing.
PanelColores::PanelColores(QWidget* form, ModosColor* modos, PantallaSyntonic* syntonic)
    : QObject(form), m_modos(modos), m_pantalla(syntonic), m_form(form) {
  if (m_modos) {
    connect(m_modos, &ModosColor::ModoCambiado, this, [this] {
      // The old pick is dropped before the palette appears, so that it does not open with a swatch
      // still marked from the mode just left.
      if (m_modos->descripcion().modoOlvidaEleccion) OlvidaEleccion();
      if (m_modos->descripcion().alternaPaleta) AlternaPaletaModo();
      else MuestraPaletaModo();
    });
    connect(m_modos, &ModosColor::LblCol_Click, this, &PanelColores::LblCol_Click);
    connect(m_modos, &ModosColor::ColFig_Click, this, &PanelColores::ColFig_Click);
    connect(m_modos, &ModosColor::BandaPulsada, this, &PanelColores::FrmColor_Banda);
  }
}

// About a hundred controls with a style sheet each: made when the panels are
// first wanted, so that the window shows without them.
void PanelColores::FijaPistaCierra(bool cierra) { m_pistaCierra = cierra; }

void PanelColores::Label4_Click() {
  if (m_frmNormal) m_frmNormal->hide();
}

bool PanelColores::eventFilter(QObject* objeto, QEvent* evento) {
  // Press and release are both swallowed, so neither reaches the label or goes on to the panel.
  // Only the release of the left button closes the palette; other buttons are taken without
  // effect.
  if (objeto == m_label4 && m_pistaCierra &&
      (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonRelease)) {
    if (evento->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton)
      Label4_Click();
    return true;
  }
  return QObject::eventFilter(objeto, evento);
}

// Does nothing on a second call, so any method that needs the controls may call it first. The
// order counts: controls are made at design size, then come fonts, texts, colours and place, then
// the scale, and the style sheets last, since those keep the fonts they find.
void PanelColores::Construye() {
  if (construido()) return;
  QWidget* form = m_form;
  const auto panel = [form](const char* nombre, double alto) {
    auto* w = new QWidget(form);
    w->setObjectName(QString::fromLatin1(nombre));
    w->setAttribute(Qt::WA_StyledBackground);
    DimensionaTw(w, kAnchoTw, alto);
    w->hide();
    return w;
  };
  const auto boton = [this](QWidget* padre, const char* nombre, RectTw r, void (PanelColores::*manejador)()) {
    auto* b = new EtiquetaClic(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAlignment(Qt::AlignCenter);
    b->setCursor(Qt::PointingHandCursor);
    ColocaDiseno(b, r);
    connect(b, &EtiquetaClic::Click, this, manejador);
    return b;
  };
  m_frmNormal = panel("FrmNormal", kAltoNormalTw);
  m_lblNormal = new QLabel(m_frmNormal);
  m_lblNormal->setObjectName(QStringLiteral("LblNormal"));
  ColocaDiseno(m_lblNormal, {120, 60, 3000, 360});
  m_label4 = new QLabel(m_frmNormal);
  m_label4->setObjectName(QStringLiteral("Label4"));
  // The hint may take two lines beside the buttons rather than be cut.
  m_label4->setWordWrap(true);
  ColocaDiseno(m_label4, {120, 2560, 5400, 560});
  m_label4->installEventFilter(this);
  for (int k = 0; k < kSwatchesNormal; ++k) {
    auto* c = new EtiquetaClic(m_frmNormal);
    c->setObjectName(QStringLiteral("ColNor%1").arg(k));
    // Swatch 17 falls in column 1 of row 1, at 120 + 495 = 615 and 480 + 700 = 1180 twips.
    ColocaDiseno(c, {120.0 + 495 * (k % 16), 480.0 + 700 * (k / 16), 420, 600});
    connect(c, &EtiquetaClic::Click, this, [this, k] { ColNor_Click(k); });
    c->hide();
    m_colNor.push_back(c);
  }
  m_shN = Marca(m_frmNormal, "ShN");
  m_cmdOKNorm = boton(m_frmNormal, "CmdOKNorm", {6600, 2580, 1400, 460}, &PanelColores::CmdOKNorm_Click);
  m_cmdVerNor = boton(m_frmNormal, "CmdVerNor", {5600, 2580, 900, 460}, &PanelColores::CmdVerNor_Click);

  m_frmSyntonic = panel("FrmSyntonic", kAltoSyntonicTw);
  m_lblSyntonic = new EtiquetaClic(m_frmSyntonic);
  m_lblSyntonic->setObjectName(QStringLiteral("LblSyntonic"));
  ColocaDiseno(m_lblSyntonic, {120, 0, 3000, 330});
  connect(m_lblSyntonic, &EtiquetaClic::Click, this, &PanelColores::LblSyntonic_MouseDown);
  for (int k = 0; k < kSwatchesSyntonic; ++k) {
    auto* c = new EtiquetaClic(m_frmSyntonic);
    c->setObjectName(QStringLiteral("ColSyn%1").arg(k));
    // Swatch 12 falls in column 1 of row 1, at 840 and 1320 twips.
    ColocaDiseno(c, {120.0 + 720 * (k % 11), 600.0 + 720 * (k / 11), 600, 400});
    connect(c, &EtiquetaClic::Click, this, [this, k] { ColSyn_Click(k); });
    c->hide();
    m_colSyn.push_back(c);
  }
  // The filter labels stand over the swatches, column by column of each
  // labelled row. The one label of no row is never moved: it stands in the
  // third row's line as the codes put it, in the last column, where there is
  // no swatch, clear of the buttons.
  std::map<int, int> columna;
  constexpr double kArribaSinFila = 1800;
  for (int i = 0; i < kEtiquetasSyntonic; ++i) {
    auto* l = new QLabel(m_frmSyntonic);
    l->setObjectName(QStringLiteral("LbSyn%1").arg(i));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    const int arriba = ArribaEtiquetaSyntonic(i, VistaSyntonic::Codigos);
    // The map counts the labels already placed at each height. A height met for the first time
    // starts at 0, so the labels of a row take columns 0, 1, 2 in the order of their index. A
    // negative height means the label belongs to no row.
    const int col = arriba < 0 ? 10 : columna[arriba]++;
    ColocaDiseno(l, {120.0 + 720 * col, arriba < 0 ? kArribaSinFila : arriba - 120.0, 600, 300});
    l->setAlignment(Qt::AlignCenter);
    m_lbSyn.push_back(l);
  }
  m_shS = Marca(m_frmSyntonic, "ShS");
  m_cmdOKSyn = boton(m_frmSyntonic, "CmdOKSyn", {6600, 2700, 1400, 460}, &PanelColores::CmdOKSyn_Click);
  m_cmdVerSyn = boton(m_frmSyntonic, "CmdVerSyn", {5600, 2700, 900, 460}, &PanelColores::CmdVerSyn_Click);
  // The letters given before, in the order the window gives them: its
  // letter setting, then the buttons' face.
  for (const auto& alHacer : m_alConstruir)
    for (QWidget* panel : {m_frmNormal, m_frmSyntonic}) alHacer(panel);
  m_alConstruir.clear();
  AplicaLetraBotones();
  DesactivaVer();
  AplicaTextos();
  PintaSwatches();
  if (m_lugar) {
    m_frmNormal->move(*m_lugar);
    m_frmSyntonic->move(*m_lugar);
  }
  // The controls have just been placed at design size, whatever scale was stored before. Setting
  // m_escala back to 1.0 tells AplicaEscala so; otherwise it would find the wanted scale already
  // in force and return without resizing anything.
  const double escala = m_escala;
  m_escala = 1.0;
  AplicaEscala(escala);
  if (m_cargadas || m_lugar) {
    MuestraCodigos(m_lbSyn);
    EscalaEtiquetasSyntonic();
  }
  AplicaEstilos();
}

// Work given before the panels exist waits in the list and runs once on each panel inside
// Construye; given later, it runs at once. The function is therefore called twice, and what it
// captures must live until then.
void PanelColores::AlConstruir(std::function<void(QWidget*)> alHacer) {
  if (!construido()) {
    m_alConstruir.push_back(std::move(alHacer));
    return;
  }
  for (QWidget* panel : {m_frmNormal, m_frmSyntonic}) alHacer(panel);
}

void PanelColores::FijaLetraBotones(const QString& familia, double puntos) {
  m_letraBotones = std::pair(familia, puntos);
  if (construido()) AplicaLetraBotones();
}

// Without a stored face the buttons keep the font they have. A size of 0 or less changes the
// family alone.
void PanelColores::AplicaLetraBotones() {
  if (!m_letraBotones) return;
  const auto& [familia, puntos] = *m_letraBotones;
  for (QWidget* w : {static_cast<QWidget*>(m_cmdVerSyn), static_cast<QWidget*>(m_cmdOKSyn),
                     static_cast<QWidget*>(m_cmdVerNor), static_cast<QWidget*>(m_cmdOKNorm)}) {
    QFont f = w->font();
    f.setFamily(familia);
    if (puntos > 0) f.setPointSizeF(puntos);
    w->setFont(f);
  }
}

// The rectangle is stored unscaled. Controls placed without this method are not resized by
// AplicaEscala.
void PanelColores::ColocaDiseno(QWidget* w, const RectTw& r) {
  m_diseno.emplace_back(w, r);
  ColocaTw(w, r);
}

// Before the panels exist the scale is only remembered, and Construye applies it. Afterwards an
// unchanged scale costs nothing.
void PanelColores::AplicaEscala(double escala) {
  if (!construido() || escala == m_escala) {
    m_escala = escala;
    return;
  }
  m_escala = escala;
  DimensionaTw(m_frmNormal, kAnchoTw * escala, kAltoNormalTw * escala);
  DimensionaTw(m_frmSyntonic, kAnchoTw * escala, kAltoSyntonicTw * escala);
  QFont letra = m_form->font();
  // A font set in points reports a pixel size of -1, so the scaling is done in whichever unit the
  // form's font uses. Pixels are rounded and held at 1 or more, as Qt does not accept a pixel size
  // of 0.
  if (letra.pixelSize() > 0) letra.setPixelSize(std::max(1, qRound(letra.pixelSize() * escala)));
  else letra.setPointSizeF(letra.pointSizeF() * escala);
  // At scale 1 an empty font makes the panel inherit its letters again.
  for (QWidget* panel : {m_frmNormal, m_frmSyntonic}) panel->setFont(escala == 1.0 ? QFont() : letra);
  // Stays true once any other scale has been used. The filter labels then have a font of their
  // own, which has to be set again even on the way back to scale 1.
  m_letraEscalada = m_letraEscalada || escala != 1.0;
  // Working from the design rectangles keeps rounding from piling up over several changes. At 0.5,
  // a swatch at (615, 1180) of 420 by 600 goes to (307.5, 590) and measures 210 by 300.
  for (const auto& [w, r] : m_diseno)
    ColocaTw(w, {r.izquierda * escala, r.arriba * escala, r.ancho * escala, r.alto * escala});
  // The two-line hint is laid out in its design's last few twips; smaller
  // letters round up in height, so it takes the panel's foot as well.
  if (escala != 1.0) {
    ColocaTw(m_label4, {120 * escala, 2500 * escala, 5400 * escala, 0});
    m_label4->resize(m_label4->width(), m_frmNormal->height() - m_label4->y());
  }
  EscalaEtiquetasSyntonic();
  // The marks are not in m_diseno; they copy the geometry of their swatch once that has moved.
  if (m_normal >= 0) m_shN->setGeometry(m_colNor[m_normal]->geometry());
  if (m_syntonic >= 0) m_shS->setGeometry(m_colSyn[m_syntonic]->geometry());
}

// The filter labels take their top from the view they show (codes or Greek
// letters) and their font from it: both set again at the palette's scale.
void PanelColores::EscalaEtiquetasSyntonic() {
  const VistaSyntonic vista = VistaActual(m_lbSyn);
  const QFont panel = m_frmSyntonic->font();
  for (int i = 0; i < static_cast<int>(m_lbSyn.size()); ++i) {
    QLabel* l = m_lbSyn[i];
    const auto d = std::find_if(m_diseno.begin(), m_diseno.end(), [l](const auto& par) { return par.first == l; });
    if (d == m_diseno.end()) continue;
    RectTw r = d->second;
    // Index 22, the last label, has no row in either view and keeps the top of its design
    // rectangle. A negative answer for another label does the same.
    const int arriba = i < 22 ? ArribaEtiquetaSyntonic(i, vista) : -1;
    if (arriba >= 0) r.arriba = arriba;
    ColocaTw(l, {r.izquierda * m_escala, r.arriba * m_escala, r.ancho * m_escala, r.alto * m_escala});
    // While no scale has ever been applied, the labels keep the font their view gave them.
    if (m_escala == 1.0 && !m_letraEscalada) continue;
    QFont f = l->font();
    if (panel.pixelSize() > 0) f.setPixelSize(panel.pixelSize());
    else f.setPointSizeF(panel.pointSizeF());
    l->setFont(f);
  }
}

// The scale comes before the move. The place is also stored, but unlike Coloca this neither hides
// the palettes nor changes the view of the labels.
void PanelColores::MuestraEn(const LugarPaleta& lugar) {
  AplicaEscala(lugar.escala);
  m_lugar = lugar.pixeles;
  m_frmNormal->move(lugar.pixeles);
  m_frmSyntonic->move(lugar.pixeles);
}

// Returns the names of the files that could not be read, joined by commas, and an empty text when
// all three were. Each missing file is replaced by its default colours or by an empty palette, as
// the caller asks, so one failure does not stop the others from loading.
QString PanelColores::CargaPaletas(const QString& carpetaPref, SinFichero sinFichero) {
  const bool defecto = sinFichero == SinFichero::PorDefecto;
  QStringList faltan;
  auto syntonic = LeeColorSyntonic(carpetaPref + QStringLiteral("ColorSyntonic"));
  if (!syntonic) faltan << QStringLiteral("ColorSyntonic");
  m_paletaSyntonic = syntonic ? *syntonic : defecto ? PaletaSyntonicPorDefecto() : std::vector<ColorPaleta>{};
  auto normal = LeeColorNormal(carpetaPref + QStringLiteral("ColorNormal"));
  if (!normal) faltan << QStringLiteral("ColorNormal");
  m_paletaNormal = normal ? *normal : defecto ? PaletaNormalPorDefecto() : std::vector<ColorPaleta>{};
  auto anaglifo = LeeColor0(carpetaPref + QStringLiteral("Color0"), 3);
  if (!anaglifo) {
    faltan << QStringLiteral("Color0");
    anaglifo = defecto ? std::vector<ColorPaleta>{{{}, 255, 255, 255}, {{}, 255, 0, 0}, {{}, 0, 255, 255}}
                       : std::vector<ColorPaleta>{};
  }
  // The anaglyph colours are added at the end of the normal palette and picked like any other
  // entry. After 45 normal colours, three more take indexes 45 to 47.
  m_paletaNormal.insert(m_paletaNormal.end(), anaglifo->begin(), anaglifo->end());
  m_cargadas = true;
  // Before the panels exist the palettes are only stored, and Construye paints the swatches from
  // them.
  if (construido()) {
    PintaSwatches();
    MuestraCodigos(m_lbSyn);
    EscalaEtiquetasSyntonic();
  }
  return faltan.join(QStringLiteral(", "));
}

// Each swatch shown with its palette colour, those beyond the palette hidden.
void PanelColores::PintaSwatches() {
  for (int k = 0; k < kSwatchesNormal; ++k) {
    m_colNor[k]->setVisible(k < numeroNormal());
    if (k < numeroNormal()) PintaSwatch(m_colNor[k], ColorDe(m_paletaNormal[k]));
  }
  for (int k = 0; k < kSwatchesSyntonic; ++k) {
    const bool hay = k < static_cast<int>(m_paletaSyntonic.size());
    m_colSyn[k]->setVisible(hay);
    if (hay) PintaSwatch(m_colSyn[k], ColorDe(m_paletaSyntonic[k]));
  }
}

void PanelColores::FijaTextos(const QString& normal, const QString& syntonic, const QString& pista,
                              const QString& cerrar, const QString& ver) {
  m_textos = {normal, syntonic, pista, cerrar, ver};
  if (construido()) AplicaTextos();
}

void PanelColores::AplicaTextos() {
  // The list is empty until FijaTextos has been called, and the captions then stay as they are.
  if (m_textos.size() != 5) return;
  m_lblNormal->setText(m_textos[0]);
  m_lblSyntonic->setText(m_textos[1]);
  m_label4->setText(m_textos[2]);
  m_cmdOKNorm->setText(m_textos[3]);
  m_cmdOKSyn->setText(m_textos[3]);
  m_cmdVerNor->setText(m_textos[4]);
  m_cmdVerSyn->setText(m_textos[4]);
}

// Moving the palettes also closes them and puts the filter labels back to codes. The labels are
// scaled last, because their height depends on the view they show.
void PanelColores::Coloca(const QPoint& lugarPixeles) {
  m_lugar = lugarPixeles;
  if (!construido()) return;
  m_frmNormal->move(lugarPixeles);
  m_frmSyntonic->move(lugarPixeles);
  OcultaPaletas();
  MuestraCodigos(m_lbSyn);
  EscalaEtiquetasSyntonic();
}

void PanelColores::Coloca(const LugarPaleta& lugar) {
  if (construido()) AplicaEscala(lugar.escala);
  Coloca(lugar.pixeles);
}

void PanelColores::AplicaTema(const QColor& fondo, const QColor& texto, const QColor& boton) {
  m_tema = std::array<QColor, 3>{fondo, texto, boton};
  if (construido()) AplicaEstilos();
}

void PanelColores::AplicaEstilos() {
  if (!m_tema) return;
  const auto& [fondo, texto, boton] = *m_tema;
  // The style sheets keep every control's font (a re-polish would take it).
  for (QWidget* w : {m_frmNormal, m_frmSyntonic})
    FijaHojaConLetras(w, QStringLiteral("#%1{background:%2;} QLabel{color:%3;background:transparent;}")
                             .arg(w->objectName(), fondo.name(), texto.name()));
  // The buttons' captions take a dark or a light colour against the
  // button's own, whatever the panel's text colour is.
  const QColor letraBoton = boton.lightness() > 128 ? QColor(20, 20, 70) : QColor(233, 237, 244);
  for (auto* b : {m_cmdOKNorm, m_cmdVerNor, m_cmdOKSyn, m_cmdVerSyn}) {
    const QFont letra = b->font();
    b->setStyleSheet(QStringLiteral("background:%1;color:%2;").arg(boton.name(), letraBoton.name()));
    if (b->font() != letra) b->setFont(letra);
  }
  for (int k = 0; k < numeroNormal() && k < kSwatchesNormal; ++k) PintaSwatch(m_colNor[k], ColorDe(m_paletaNormal[k]));
  for (int k = 0; k < static_cast<int>(m_paletaSyntonic.size()) && k < kSwatchesSyntonic; ++k)
    PintaSwatch(m_colSyn[k], ColorDe(m_paletaSyntonic[k]));
}

void PanelColores::OcultaPaletas() {
  if (!construido()) return;
  m_frmNormal->hide();
  m_frmSyntonic->hide();
}

void PanelColores::MuestraPaletaModo() {
  Construye();
  // A new place is asked for only while both palettes are hidden; one already open stays where it
  // is when the mode changes.
  if (m_pideLugar && !paletaVisible()) MuestraEn(m_pideLugar());
  const bool syntonic = EnSyntonic();
  QWidget* muestra = syntonic ? m_frmSyntonic : m_frmNormal;
  (syntonic ? m_frmNormal : m_frmSyntonic)->hide();
  muestra->show();
  muestra->raise();
}

// Only the palette of the mode in force is looked at. If it is hidden while the other one is open,
// the call switches to it instead of closing both.
void PanelColores::AlternaPaletaModo() {
  Construye();
  const bool syntonic = EnSyntonic();
  if ((syntonic ? m_frmSyntonic : m_frmNormal)->isVisible()) OcultaPaletas();
  else MuestraPaletaModo();
}

void PanelColores::DesactivaVer() {
  if (!construido()) return;
  m_cmdVerNor->setEnabled(false);
  m_cmdVerSyn->setEnabled(false);
}

// The indexes are cleared even when the panels have not been built, since a pick does not depend
// on them; only marks and buttons need the controls.
void PanelColores::OlvidaEleccion() {
  m_normal = -1;
  m_syntonic = -1;
  if (!construido()) return;
  m_shN->hide();
  m_shS->hide();
  DesactivaVer();
}

// A normal colour wins over a syntonic one when both are chosen. Row k
// writes the entries of its role (row 2 colour A, row 3 colour B in the
// shell's roles) whatever the swap, unless the roles say the colour
// follows the swatch.
void PanelColores::AsignaColor(int k) {
  // Bands count from 1 and roles from 0, so band 1 is role 0. Band 0, the title, and numbers past
  // the last role change no colour, though the signal below still goes out.
  if (m_modos && m_modos->rolPropio(k - 1)) {
    // The exercise keeps this colour: a syntonic pick and a normal one each
    // go to it, the normal one last.
    if (m_syntonic >= 0) m_modos->AsignaPropio(k - 1, ColorDe(m_paletaSyntonic[m_syntonic]), true);
    if (m_normal >= 0) m_modos->AsignaPropio(k - 1, ColorDe(m_paletaNormal[m_normal]), false);
    m_modos->AplicaColores();
  } else if (m_modos && k >= 1 && k <= m_modos->roles()) {
    const DescripcionModosColor& d = m_modos->descripcion();
    const int columna = m_modos->ColumnaAsignada(k - 1);
    const auto copia = [&](const ColorPaleta& c, int modo) {
      // The three components go to columna, columna + 1 and columna + 2, so a start of 9 already
      // reaches entry 11. A column outside 0..9 is ignored.
      if (columna < 0 || columna > 9) return;
      auto& fila = m_modos->tabla()[qBound(0, modo, 2)];
      fila[columna] = c.rojo;
      fila[columna + 1] = c.verde;
      fila[columna + 2] = c.azul;
    };
    const int enUso = m_modos->modo();
    // With eleccionEnSuModo each pick goes to the row of its own palette, the syntonic one to
    // modoSyntonic and the normal one to 0, whatever mode is in force. Without it both go to the
    // mode in force: in mode 1 both write row 1, and the normal colour, written second, is the one
    // that stays.
    if (m_syntonic >= 0) copia(m_paletaSyntonic[m_syntonic], d.eleccionEnSuModo ? d.modoSyntonic : enUso);
    if (m_normal >= 0) copia(m_paletaNormal[m_normal], d.eleccionEnSuModo ? 0 : enUso);
    m_modos->AplicaColores();
  }
  // The signal goes out before the pick is forgotten, so a directly connected slot can still read
  // it through ColorElegido.
  emit ColorCambiado();
  OlvidaEleccion();
}

// With a ModosColor its mode decides. Without one the function given by the exercise is asked, and
// if there is none the answer is normal.
bool PanelColores::EnSyntonic() const {
  if (m_modos) return m_modos->modo() == m_modos->descripcion().modoSyntonic;
  return m_modoSyntonic && m_modoSyntonic();
}

// Looks at one palette only, so a pick in the other does not count; ColorElegido looks at both and
// prefers the normal one.
std::optional<QColor> PanelColores::ColorElegidoEn(bool syntonic) const {
  if (syntonic && m_syntonic >= 0) return ColorDe(m_paletaSyntonic[m_syntonic]);
  if (!syntonic && m_normal >= 0) return ColorDe(m_paletaNormal[m_normal]);
  return std::nullopt;
}

std::optional<QColor> PanelColores::ColorElegido() const {
  if (m_normal >= 0) return ColorDe(m_paletaNormal[m_normal]);
  if (m_syntonic >= 0) return ColorDe(m_paletaSyntonic[m_syntonic]);
  return std::nullopt;
}

bool PanelColores::paletaVisible() const {
  return construido() && (m_frmNormal->isVisible() || m_frmSyntonic->isVisible());
}

// An index outside the loaded palette is ignored, which keeps m_normal either -1 or a valid entry
// at the moment of the pick. A pick here leaves one in the syntonic palette standing.
void PanelColores::ColNor_Click(int k) {
  if (k < 0 || k >= numeroNormal()) return;
  m_normal = k;
  Construye();
  // Mark and swatch share the same parent, so the geometry can be copied as it is.
  m_shN->setGeometry(m_colNor[k]->geometry());
  m_shN->show();
  m_shN->raise();
  m_cmdVerNor->setEnabled(true);
}

void PanelColores::ColSyn_Click(int k) {
  if (k < 0 || k >= static_cast<int>(m_paletaSyntonic.size())) return;
  m_syntonic = k;
  Construye();
  m_shS->setGeometry(m_colSyn[k]->geometry());
  m_shS->show();
  m_shS->raise();
  m_cmdVerSyn->setEnabled(true);
}

void PanelColores::LblCol_Click(int k) {
  // With a colour picked, the click on a caption gives it to that role. With none, it is a request
  // for the palette, which opens or, under alternaPaleta, opens and closes in turn.
  if (m_normal >= 0 || m_syntonic >= 0) {
    AsignaColor(k);
    if (m_modos && m_modos->descripcion().asignaYMuestraPaleta) MuestraPaletaModo();
    return;
  }
  const bool syntonic = EnSyntonic();
  if (m_modos && m_modos->descripcion().alternaPaleta) {
    AlternaPaletaModo();
    OlvidaEleccion();
    return;
  }
  MuestraPaletas();
  (syntonic ? m_cmdVerSyn : m_cmdVerNor)->setEnabled(false);
  (syntonic ? m_shS : m_shN)->hide();
}

void PanelColores::MuestraPaletas() {
  Construye();
  if (m_pideLugar && !paletaVisible()) MuestraEn(m_pideLugar());
  const bool syntonic = EnSyntonic();
  (syntonic ? m_frmNormal : m_frmSyntonic)->hide();
  QWidget* muestra = syntonic ? m_frmSyntonic : m_frmNormal;
  muestra->show();
  muestra->raise();
}

void PanelColores::ColFig_Click(int k) {
  // With no palette open, a pick left from before is dropped and the palette opens, so the
  // swatch's first click does not recolour the role by surprise. With one open, it acts like a
  // click on the caption.
  if (!construido() || (!m_frmNormal->isVisible() && !m_frmSyntonic->isVisible())) {
    OlvidaEleccion();
    MuestraPaletas();
    return;
  }
  LblCol_Click(k);
}

void PanelColores::FrmColor_Banda(int k) {
  // Called without looking for a pick: with none, no colour is written but ColorCambiado is still
  // emitted, and the palette is shown in either case.
  AsignaColor(k);
  MuestraPaletas();
}

void PanelColores::CmdOKNorm_Click() {
  // When the palettes are not used together, the button hides both and leaves the pick standing,
  // so it can still be given to a role. Used together, each button closes its own panel and drops
  // only that panel's pick.
  if (!juntas()) return OcultaPaletas();
  m_frmNormal->hide();
  m_normal = -1;
  m_shN->hide();
  m_cmdVerNor->setEnabled(false);
}

void PanelColores::CmdOKSyn_Click() {
  if (!juntas()) return OcultaPaletas();
  m_frmSyntonic->hide();
  m_syntonic = -1;
  m_shS->hide();
  m_cmdVerSyn->setEnabled(false);
}

// The given point is where the panels meet: the normal one ends there and the syntonic one begins
// there. With the point at x = 600 and a width of 540 pixels, the normal panel starts at 60. The
// scale is applied first because the width depends on it. Panels already open are not moved.
void PanelColores::MuestraJuntas() {
  Construye();
  if (!paletaVisible() && m_juntura) {
    const LugarPaleta l = m_juntura();
    AplicaEscala(l.escala);
    m_lugar = l.pixeles;
    m_frmNormal->move(l.pixeles.x() - m_frmNormal->width(), l.pixeles.y());
    m_frmSyntonic->move(l.pixeles);
  }
  for (QWidget* w : {m_frmNormal, m_frmSyntonic}) {
    w->show();
    w->raise();
  }
}

void PanelColores::AlternaJuntas() {
  Construye();
  // Both states are read before anything changes. Both hidden opens the pair, both open closes it,
  // and with only one open the two change places: the open one hides and the other shows.
  const bool normal = m_frmNormal->isVisible(), syntonic = m_frmSyntonic->isVisible();
  if (!normal && !syntonic) {
    MuestraJuntas();
  } else {
    m_frmNormal->setVisible(!normal);
    m_frmSyntonic->setVisible(!syntonic);
    for (QWidget* w : {m_frmNormal, m_frmSyntonic})
      if (w->isVisible()) w->raise();
  }
  OlvidaEleccion();
}

void PanelColores::CmdVerNor_Click() {
  // Needs both a pick and a screen to show it on; the pick stays, so the colour can be assigned
  // after it has been seen.
  if (m_normal >= 0 && m_pantalla) m_pantalla->MuestraColor(ColorDe(m_paletaNormal[m_normal]));
}

void PanelColores::CmdVerSyn_Click() {
  if (m_syntonic >= 0 && m_pantalla) m_pantalla->MuestraColor(ColorDe(m_paletaSyntonic[m_syntonic]));
}

void PanelColores::LblSyntonic_MouseDown() {
  // When m_letrasConControl is set, a plain click does nothing and the Control key must be held
  // down.
  if (m_letrasConControl && !(QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) return;
  Construye();
  if (VistaActual(m_lbSyn) == VistaSyntonic::Codigos) MuestraLetrasGriegas(m_lbSyn);
  else MuestraCodigos(m_lbSyn);
  // The two views put the labels at different heights and may change their font, so place and size
  // are worked out again after each switch.
  EscalaEtiquetasSyntonic();
}

}  // namespace zev
