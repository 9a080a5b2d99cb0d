// The preferences editor: the screen boxes and their unit, the colour
// boxes, opening and closing the panel, its tips, the defaults and the save
// of every preference file. Edits live in memory until they are saved;
// closing the panel writes nothing.

#include "FormVision.h"

#include "DisposicionMenu.h"
#include "FiltroEventos.h"
#include "PizarraInforme.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Fuentes.h"
#include "Numeros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace zev {
namespace {

// Builds, places and runs the preferences panel. CreaPreferencias makes the widgets and connects
// their events, so it has to run before the methods that place, paint or fill them. Text typed in
// a box reaches m_prefe through TomaCaja, on Enter, on loss of focus or on saving; MuestraCajas
// carries the values back from m_prefe to the boxes. AplicaPantalla repaints the samples and
// palettes from memory. CmdGuardaPrefe_Click takes the boxes again before it writes, while
// CmdDefecto_Click replaces the values in memory.
constexpr double kAltoPanelTw = 11055;
constexpr double kAltoCajaTw = 330;

// The key of a text box as the handlers take it: 13 Enter, 27 Esc, else the
// character.
int TeclaAscii(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Escape) return 27;
  // Keys that carry no text, such as Shift or the arrows, give 0, which the box handlers let
  // through.
  return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

}  // namespace

// The caller passes 0 to 3. The index serves both the language table and the built-in array, so
// the two must keep the same order.
QString FormVision::AvisoPrefe(int i) const {
  // Built-in Spanish texts stand in while the language tables are missing.
  static const std::array<const char*, 4> kTextos = {
      "Escriba un número mayor que 0", "El ritmo del metrónomo debe ser mayor que 0",
      "El mínimo debe ser menor que el máximo", "Escriba un número de 0 a 255"};
  const QString texto = Texto(QStringLiteral("AvisoPrefe"), i);
  return texto.isEmpty() ? QString::fromUtf8(kTextos[i]) : texto;
}

void FormVision::AvisaPrefe(int i) { MuestraMensaje(AvisoPrefe(i), QString(), QString()); }

// Joins one text box to its handlers. The result of tecla goes back as the answer to the key
// event, so true marks a key as dealt with; focus loss and clicks are only watched and answer
// false.
void FormVision::EnlazaCaja(QLineEdit* caja, std::function<bool(int)> tecla, std::function<void()> pierde,
                            std::function<void()> pulsa) {
  AlEvento(caja, [=](QEvent* e) {
    if (e->type() == QEvent::KeyPress) return tecla(TeclaAscii(static_cast<QKeyEvent*>(e)));
    if (e->type() == QEvent::FocusOut) pierde();
    // pulsa may be left empty, and calling an empty std::function would throw.
    if (e->type() == QEvent::MouseButtonRelease && pulsa) pulsa();
    return false;
  });
}

void FormVision::CreaPreferencias() {
  auto* frame4 = CreaMarco(m_frmPrefe, QStringLiteral("Frame4"));
  m_p.frame4 = frame4;
  m_p.frame5 = CreaMarco(m_frmPrefe, QStringLiteral("Frame5"));
  for (QWidget* w : {m_p.frame4, m_p.frame5}) w->show();
  AlEvento(m_p.frame5, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) Frame5_DblClick();
    return false;
  });
  for (int i = 0; i < 40; ++i) {
    // Boxes 0 to 3 belong to Frame5; the colour boxes, 4 to 39, start as children of the panel
    // itself.
    QWidget* padre = i < 4 ? m_p.frame5 : m_frmPrefe;
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(QStringLiteral("Prefe(%1)").arg(i));
    caja->setFrame(false);
    m_p.prefe[i] = caja;
    EnlazaCaja(caja, [this, i](int k) { return Prefe_KeyPress(i, k); }, [this, i] { Prefe_LostFocus(i); },
               [this, i] { Prefe_Click(i); });
  }
  // Boxes 2 and 3 stay hidden and take no input: TomaCaja accepts them without reading their text.
  m_p.prefe[2]->hide();
  m_p.prefe[3]->hide();
  m_p.prefe[3]->setText(QStringLiteral("14"));
  for (int i = 0; i < 2; ++i) {
    m_p.label1[i] = CreaImagen(m_p.frame5, QStringLiteral("Label1(%1)").arg(i));
    connect(m_p.label1[i], &EtiquetaClic::Click, this, [this, i] { Label1_Click(i); });
  }
  m_p.lbInches = CreaImagen(m_p.frame5, QStringLiteral("LbInches"));
  m_p.lbInches->setText(QStringLiteral("cm"));
  connect(m_p.lbInches, &EtiquetaClic::Click, this, &FormVision::LbInches_Click);
  m_p.cmdGuardaPrefe = CreaImagen(m_p.frame5, QStringLiteral("CmdGuardaPrefe"));
  connect(m_p.cmdGuardaPrefe, &EtiquetaClic::Click, this, &FormVision::CmdGuardaPrefe_Click);
  m_p.cmdDefecto = CreaImagen(m_p.frame5, QStringLiteral("CmdDefecto"));
  connect(m_p.cmdDefecto, &EtiquetaClic::Click, this, &FormVision::CmdDefecto_Click);
  for (EtiquetaClic* c : {m_p.cmdGuardaPrefe, m_p.cmdDefecto}) {
    c->setFrameShape(QFrame::Box);
    c->setAlignment(Qt::AlignCenter);
  }
  connect(m_labelPrefe, &EtiquetaClic::Click, this, &FormVision::LabelPrefe_MouseDown);
  CreaColores();
  CreaFuentesPrefe();
  CreaSonidos();
  CreaDeslizador();
  for (QWidget* w : {m_frmPrefe, static_cast<QWidget*>(m_p.campo), static_cast<QWidget*>(m_p.frmSonidos)}) {
    // Without mouse tracking Qt sends MouseMove only while a button is held, and the tips would
    // stay up when the pointer moves off a command.
    w->setMouseTracking(true);
    AlEvento(w, [this](QEvent* e) {
      if (e->type() == QEvent::MouseMove) OcultaRotulos();
      return false;
    });
  }
}

void FormVision::DisponePreferencias() {
  // Design twips in the editor's proportion (1 up to 1920 x 1080).
  ColocaTw(m_p.frame4, EnProporcion({3240, 120, 3000, 2000}));
  // Frame5 hangs from the real bottom of Frame4, so Frame4 must be placed first. At proportion 1
  // its top is 120 + 2000 + 120 = 2240.
  const double arriba5 = GeometriaTw(m_p.frame4).Abajo() + EnY(120);
  ColocaTw(m_p.frame5, {EnX(120), arriba5, EnX(6120), EnY(2200)});
  for (int i = 0; i < 2; ++i) {
    ColocaTw(m_p.label1[i], EnProporcion({120, 120.0 + i * 480, 2600, kAltoCajaTw}));
    ColocaTw(m_p.prefe[i], EnProporcion({2760, 120.0 + i * 480, 900, kAltoCajaTw}));
  }
  ColocaTw(m_p.lbInches, EnProporcion({3780, 360, 1200, kAltoCajaTw}));
  ColocaTw(m_p.lbl4, EnProporcion({120, 1100, 2000, kAltoCajaTw}));
  ColocaTw(m_p.tipoLetra, EnProporcion({2160, 1100, 3800, 420}));
  ColocaTw(m_p.cmdGuardaPrefe, EnProporcion({120, 1640, 2900, 420}));
  ColocaTw(m_p.cmdDefecto, EnProporcion({3120, 1640, 2900, 420}));
  DisponeColores();
  DisponeFuentesPrefe();
  DisponeSonidos();
  DisponeDeslizador();
}

// Opens the panel from memory, without reading a file. Sizes and positions are settled before the
// widgets are shown and raised, and the colour sample is drawn once the panel is in place.
void FormVision::MuestraPreferencias() {
  ComponeNombresColores();
  m_gestion->show();
  m_labelGestion->hide();
  m_labelPrefe->show();
  m_p.elegidoSyntonic.reset();
  m_p.shS->hide();
  OcultaDeslizador();
  MueveTw(m_tdoctor1, EnX(480), GeometriaTw(m_frmID).arriba + EnY(760));
  DimensionaTw(m_frmPrefe, GeometriaTw(m_frmPrefe).ancho, EnY(kAltoPanelTw));
  MuestraModoColor();
  AplicaPantalla();
  OcultaRotulos();
  m_botones1->hide();
  if (m_g.botones3) m_g.botones3->hide();
  MuestraControlesGestion(false);
  const RectTw id = GeometriaTw(m_frmID);
  ColocaTw(m_p.botones2, {Centrado(id.ancho, EnX(3855)), EnY(240), EnX(3855), EnY(600)});
  m_p.botones2->show();
  // The captions are measured from the button bar, so the bar must already have its position.
  ColocaRotulosPrefe();
  m_frmID->show();
  m_frmPrefe->show();
  m_p.campo->show();
  m_tdoctor1->show();
  // Raising follows the list from back to front; m_tdoctor1 is raised afterwards to end above
  // them.
  for (QWidget* w : {m_gestion, m_frmID, m_frmPrefe, static_cast<QWidget*>(m_p.campo)}) w->raise();
  m_tdoctor1->raise();
  m_p.ocupado = false;
  DibujaMuestraColores();
  MueveTw(m_p.frmSonidos, GeometriaTw(m_p.campo).izquierda, GeometriaTw(m_p.campo).arriba);
  repaint();
}

// Centres the captions and the binaural list under their commands. The commands' positions are
// relative to the bar, so the bar's left edge is added to reach the coordinates the captions use.
void FormVision::ColocaRotulosPrefe() {
  const RectTw barra = GeometriaTw(m_p.botones2);
  const std::array<std::pair<int, EtiquetaClic*>, 4> rotulos{
      {{3, m_p.cmdAyudaP}, {4, m_p.cmdValeP}, {10, m_p.cmdMetro}, {13, m_p.cmdBinaural}}};
  for (const auto& [i, comando] : rotulos) {
    // The caption takes the width of its text first, because the centring below depends on that
    // width.
    AjustaATexto(m_lbM[i]);
    const RectTw c = GeometriaTw(comando);
    MueveTw(m_lbM[i], barra.izquierda + c.izquierda + Centrado(c.ancho, GeometriaTw(m_lbM[i]).ancho), barra.Abajo());
  }
  const RectTw b = GeometriaTw(m_p.cmdBinaural);
  MueveTw(m_p.binaurales, barra.izquierda + b.izquierda + Centrado(b.ancho, GeometriaTw(m_p.binaurales).ancho),
          barra.Abajo());
}

void FormVision::MuestraRotuloPrefe(int i) {
  OcultaRotulos();
  // The binaural list hangs at the same height as the captions, just below the bar, so it gives
  // way to caption 4.
  if (i == 4) m_p.binaurales->hide();
  m_lbM[i]->show();
  m_lbM[i]->raise();
}

// Closes the preferences and patient manager panels together, stops the metronome and returns to
// the main page. Values already taken into m_prefe stay in memory.
void FormVision::OcultaPaneles() {
  m_nuevoPaciente->hide();
  m_p.binaurales->hide();
  OcultaDeslizador();
  OcultaRotulos();
  Form_Click();
  m_fotoOculta->hide();
  for (QWidget* w : {static_cast<QWidget*>(m_p.frmSonidos), static_cast<QWidget*>(m_p.frmSyntonic), m_frmGestion,
                     m_frmPrefe, static_cast<QWidget*>(m_p.listaFonts), static_cast<QWidget*>(m_p.frmLetra),
                     static_cast<QWidget*>(m_p.campo), m_frmID, m_gestion, static_cast<QWidget*>(m_tdoctor1)})
    w->hide();
  // The report board and its command are made by CreaListas, and the pointers are tested so that
  // closing also works before then.
  if (m_g.pizarra) m_g.pizarra->hide();
  m_p.metro->stop();
  if (m_g.cmdInforme) m_g.cmdInforme->setEnabled(false);
  MuestraPagina(kPrincipal);
}

void FormVision::CmdValeP_Click() { OcultaPaneles(); }

void FormVision::LabelPrefe_MouseDown() {
  if (m_frmPrefe->isVisible()) OcultaPaneles();
}

void FormVision::MuestraCajas() {
  m_p.prefe[0]->setText(TextoLocal(m_prefe.ancho));
  m_p.prefe[1]->setText(TextoLocal(m_prefe.alto));
  m_p.prefe[2]->setText(TextoLocal(m_prefe.reservado));
  // Box k shows cajas[k - 4]: box 4 holds the first colour component and box 39 the last. Box 3 is
  // not refreshed here.
  for (int k = 4; k < 40; ++k) m_p.prefe[k]->setText(QString::number(m_prefe.cajas[k - 4]));
  m_p.lbInches->setText(m_prefe.pulgadas ? Texto(QStringLiteral("Men"), 8) : QStringLiteral("cm"));
  AjustaATexto(m_p.lbInches);
}

// Takes one box into m_prefe and returns whether its text could be read. On failure the stored
// value stays, the box shows it again and a notice appears, so a bad entry never reaches m_prefe.
bool FormVision::TomaCaja(int index) {
  QLineEdit* caja = m_p.prefe[index];
  if (index == 0 || index == 1) {
    float& medida = index == 0 ? m_prefe.ancho : m_prefe.alto;
    const auto leida = MedidaPantalla(caja->text());
    if (leida) medida = *leida;
    // The box is rewritten before the notice, so if focus is lost afterwards the text read is the
    // stored value and not the rejected one.
    caja->setText(TextoLocal(medida));
    if (!leida) AvisaPrefe(0);
    return leida.has_value();
  }
  if (index < 4) return true;
  const std::optional<double> n = Rdecimal(caja->text().trimmed(), kDecimalMenu).numero;
  int16_t& valor = m_prefe.cajas[index - 4];
  // A number outside the range is brought to the nearest limit without a notice: 300 becomes 255
  // and -5 becomes 0. Only text that gives no number is refused.
  if (n) valor = static_cast<int16_t>(std::clamp(RedondeaPar(*n), 0.0, 255.0));
  caja->setText(QString::number(valor));
  if (!n) AvisaPrefe(3);
  return n.has_value();
}

// Returns true for the two keys it handles, Esc and Enter, and false for the rest, which go on to
// the box as normal typing.
bool FormVision::Prefe_KeyPress(int index, int keyAscii) {
  if (keyAscii == 27) {
    // Esc empties only the text; the value in m_prefe is untouched until the box is next taken.
    m_p.prefe[index]->clear();
    return true;
  }
  if (keyAscii != 13) return false;
  TomaCaja(index);
  AplicaPantalla();
  CalculaMedidas();
  DibujaMuestraColores();
  return true;
}

void FormVision::Prefe_LostFocus(int index) {
  // A box can lose focus because the panel is closing. With the panel hidden, the unfinished text
  // is neither taken nor answered with a notice.
  if (!m_frmPrefe->isVisible()) return;
  TomaCaja(index);
  AplicaPantalla();
  DibujaMuestraColores();
}

// Repaints the samples and palettes from memory. ocupado is true during the work and false on
// return, whatever it was before, so a caller that had raised it finds it lowered.
void FormVision::AplicaPantalla() {
  m_p.ocupado = true;
  PintaMuestras();
  PintaPaletas();
  m_prefe.fuente = 0;
  m_p.ocupado = false;
}

// The 36 colour boxes form four blocks of nine: 4 to 12 for pf, 13 to 21 for pfa, 22 to 30 for pfn
// and 31 to 39 for pfs. Each block holds three colours of red, green and blue, and the labels use
// indexes 1 to 3. For i = 1, pfa[2] takes boxes 16, 17 and 18, that is cajas[12] to cajas[14].
void FormVision::PintaMuestras() {
  const auto pinta = [this](QLabel* muestra, int primera) {
    const CajasColor& c = m_prefe.cajas;
    PintaFondo(muestra, QColor(c[primera - 4], c[primera - 3], c[primera - 2]));
  };
  for (int i = 0; i < 3; ++i) {
    pinta(m_p.pf[i + 1], 4 + 3 * i);
    pinta(m_p.pfa[i + 1], 13 + 3 * i);
    pinta(m_p.pfn[i + 1], 22 + 3 * i);
    pinta(m_p.pfs[i + 1], 31 + 3 * i);
  }
}

void FormVision::CalculaMedidas() {
  // Sizes on the glass come from the screen size the user gave, never from
  // the DPI the system reports.
  const double f = m_prefe.pulgadas ? 25.4 : 10;
  // A size of zero or less would spoil the divisions, so the previous scale is kept.
  if (m_prefe.ancho <= 0 || m_prefe.alto <= 0) return;
  // f is the millimetres in one unit. A window 1920 pixels wide on a 50 cm screen gives 1920 / (50
  // * 10) = 3.84 pixels per mm.
  m_p.pixelesPorMmX = width() / (m_prefe.ancho * f);
  m_p.pixelesPorMmY = height() / (m_prefe.alto * f);
  // One seventh of letra, taken in mm and turned into pixels: at 3.84 pixels per mm, a letra of 14
  // gives 7.68.
  m_p.espaciadoPixeles = m_p.pixelesPorMmX * m_prefe.letra / 7;
}

// Changes the unit and converts both sizes, so the physical screen stays the same: 50.8 cm becomes
// 20 inches, and both are 508 mm. The pixel scale therefore needs no new calculation.
void FormVision::LbInches_Click() {
  m_prefe.pulgadas = !m_prefe.pulgadas;
  // The flag has already been flipped, so it names the unit being converted to.
  const auto cambia = m_prefe.pulgadas ? CentimetrosAPulgadas : PulgadasACentimetros;
  m_prefe.ancho = static_cast<float>(cambia(m_prefe.ancho));
  m_prefe.alto = static_cast<float>(cambia(m_prefe.alto));
  MuestraCajas();
}

void FormVision::CmdGuardaPrefe_Click() {
  // Nothing is written while a box holds what cannot be stored.
  if (!TomaCaja(0) || !TomaCaja(1) || !LeeSonidos()) return;
  // Boxes 2 and 3 are skipped because they hold no input. The first box refused ends the save,
  // with its own notice on the screen.
  for (int k = 4; k < 40; ++k)
    if (!TomaCaja(k)) return;
  MuestraMensaje(QString(), Texto(QStringLiteral("Men"), 29), QString());
  m_lineas[0]->hide();
  m_lineas[2]->hide();
  // Paints the message at once, since the writing below holds up the event loop.
  repaint();
  const QString pref = m_carpetas.pref;
  if (!GrabaPreferencias()) return m_mensaje->hide();
  PintaPaletas();
  // From here a failure does not stop the other files: it only clears bien, which withholds the
  // final message.
  bool bien = GrabaComunes();
  // Both colour files are written while the list is being built, before the loop looks at a
  // result, so a failure in the first does not prevent the second.
  for (const Resultado& r : {zev::GrabaColorSyntonic(pref + QStringLiteral("ColorSyntonic"), m_paletaSyntonic, m_fechaHoy),
                             zev::GrabaColorNormal(pref + QStringLiteral("ColorNormal"), m_paletaNormal, m_fechaHoy)}) {
    if (r) continue;
    m_entorno.avisaError(this, Texto(QStringLiteral("Men"), 14) + u'\n' + TextoFallo(r, m_idioma));
    bien = false;
  }
  if (!bien) return m_mensaje->hide();
  MuestraMensaje(QString(), Texto(QStringLiteral("Men"), 3), QString());
  m_lineas[0]->hide();
  m_lineas[2]->hide();
}

// The palettes are replaced first because AplicaPantalla paints from them. AplicaPantalla also
// lowers the ocupado flag that PreferenciasDefecto leaves raised.
void FormVision::CmdDefecto_Click() {
  m_paletaSyntonic = PaletaSyntonicPorDefecto();
  m_paletaNormal = PaletaNormalPorDefecto();
  PreferenciasDefecto();
  AplicaPantalla();
  m_p.ocupado = false;
  DibujaMuestraColores();
  OcultaDeslizador();
}

void FormVision::PreferenciasDefecto() {
  m_p.ocupado = true;
  // The defaults are those of a freshly built PreferenciasVision, copied field by field. Fields
  // not listed, such as reservado, keep their present value.
  const PreferenciasVision d;
  m_prefe.ancho = d.ancho;
  m_prefe.alto = d.alto;
  m_prefe.fuente = 0;
  m_prefe.divisor = d.divisor;
  m_prefe.duracion = d.duracion;
  m_prefe.ritmo = d.ritmo;
  m_prefe.paso = d.paso;
  m_prefe.agudo = d.agudo;
  m_prefe.grave = d.grave;
  m_prefe.letra = d.letra;
  m_prefe.letra2 = d.letra2;
  m_prefe.cajas = d.cajas;
  // The default sizes are put back together with the centimetre flag, since the numbers mean
  // nothing without their unit.
  m_prefe.pulgadas = false;
  m_prefe.cabecera = d.cabecera;
  MuestraSonidos();
  m_p.pruebaPitido = true;
  // The language is the exception to saving later: when it changes, it is loaded and recorded here
  // and does not wait for the save command.
  if (m_idioma != 0) {
    m_idioma = 0;
    m_prefe.idioma = 0;
    CargaIdioma();
    GrabaIdiomaComun();
  }
  // The defaults are checked against the system's fonts but written only
  // with the other preferences.
  m_fuentes = FuentesIniciales();
  CompruebaFuentes(GrabaCambiadas::No);
  MuestraCajas();
  MuestraLetraActual();
}

// Puts the panel in its starting state from m_prefe and the sound folder, once the widgets exist.
void FormVision::PreparaPreferencias() {
  m_p.metro1 = m_carpetas.Sonidos() + QStringLiteral("Metro1.wav");
  m_p.metro2 = m_carpetas.Sonidos() + QStringLiteral("Metro2.wav");
  m_p.binaurales->clear();
  for (const auto& [ruta, nombre] : m_binaurales) m_p.binaurales->addItem(nombre);
  MuestraCajas();
  MuestraSonidos();
  m_p.optAna[1]->setChecked(true);
  m_p.optColor[0]->setChecked(true);
  // The mode flags are set after the option buttons, so these values stand whatever a handler of
  // setChecked may have done.
  m_p.anaglifo = false;
  m_p.modoSyntonic = false;
  m_p.aditivo = false;
  m_p.compacto = false;
  AplicaPantalla();
  m_p.elegidoNormal.reset();
  m_p.elegidoSyntonic.reset();
}

void FormVision::PintaFondo(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  // A button draws its face in the button colour; on a light face the
  // theme's light text cannot be read, and its caption is black.
  if (qobject_cast<QPushButton*>(w)) {
    p.setColor(QPalette::Button, color);
    if (color.lightnessF() > 0.6) p.setColor(QPalette::ButtonText, Qt::black);
  }
  w->setPalette(p);
  // Qt paints a plain widget's Window colour only when automatic filling is on.
  w->setAutoFillBackground(true);
}

// Colours the panel from the theme: entry 1 is text, 2 the panels, 3 the boxes and lists, and 4
// the lblJuntos labels. The widgets must exist, since most pointers are used without a test.
void FormVision::AplicaTemaPrefe() {
  const QColor& texto = m_paletaTema[1];
  const QColor& panel = m_paletaTema[2];
  const QColor& caja = m_paletaTema[3];
  const auto pinta = [](QWidget* w, const QColor& fondo, const QColor& letra) {
    QPalette p = w->palette();
    // Frames draw with Window and text boxes and lists with Base, so setting both lets one
    // function serve them all.
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::WindowText, letra);
    p.setColor(QPalette::Text, letra);
    p.setColor(QPalette::ButtonText, letra);
    w->setPalette(p);
    w->setAutoFillBackground(true);
  };
  for (QWidget* w : std::initializer_list<QWidget*>{
           m_p.frame4, m_p.frame5, m_p.frmAnaglifo, m_p.frmAnaSuma, m_p.frmNormal, m_p.frmSynto, m_p.frmColorNormal,
           m_p.frmSyntonic, m_p.frmSonidos, m_p.frmDesliza, m_p.tipoLetra, m_p.lbl4, m_p.label1[0], m_p.label1[1]})
    pinta(w, panel, texto);
  for (QGroupBox* g : m_p.frame6) pinta(g, panel, texto);
  for (int i = 0; i < 4; ++i) {
    // These arrays may have empty places, unlike the lists above.
    if (m_p.frmColNor[i]) pinta(m_p.frmColNor[i], panel, texto);
    if (m_p.frmSyn[i]) pinta(m_p.frmSyn[i], panel, texto);
  }
  // An option fills its background in the window colour, not in the
  // button colour the style would take.
  const auto opcion = [&](QRadioButton* o) {
    o->setBackgroundRole(QPalette::Window);
    pinta(o, panel, texto);
  };
  for (QRadioButton* o : m_p.optColor) opcion(o);
  for (QRadioButton* o : m_p.optAna) opcion(o);
  for (QLineEdit* c : m_p.prefe) pinta(c, caja, texto);
  for (QLineEdit* c : m_p.soni) pinta(c, caja, texto);
  for (QWidget* w : std::initializer_list<QWidget*>{m_p.botones2, m_p.binaurales, m_p.listaFonts})
    pinta(w, caja, texto);
  for (EtiquetaClic* l : m_p.lblJuntos) pinta(l, m_paletaTema[4], texto);
  for (EtiquetaClic* l : m_p.label4) pinta(l, panel, texto);
  // Only the text colour changes for these two; their background is left as it was.
  for (QWidget* w : std::initializer_list<QWidget*>{m_p.lbInches, m_p.label4Paleta}) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, texto);
    w->setPalette(p);
  }
  // These buttons keep fixed light faces under any theme, and PintaFondo gives them a black
  // caption.
  for (QPushButton* b : {m_p.cmdVerNor, m_p.cmdVerSyn}) PintaFondo(b, QColor(233, 239, 244));
  for (QPushButton* b : {m_p.cmdOKNorm, m_p.cmdOKSyn}) PintaFondo(b, QColor(192, 192, 255));
}

}  // namespace zev
