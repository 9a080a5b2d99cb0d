// The value slider of the preferences editor: one panel that edits a
// screen size, a sound value or a colour component, with a knob, two step
// buttons and editors for the limits of the screen and sound values.

#include "FormVision.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace zev {
namespace {

// At design size the track runs from 600 to 6300 twips (600 + 5700). DisponeDeslizador scales
// these figures, and MuestraDeslizador later reads the scaled geometry back from the widgets, not
// from here.
constexpr double kPistaIzquierdaTw = 600;
constexpr double kPistaAnchoTw = 5700;
constexpr double kBotonAnchoTw = 240;

}  // namespace

// Builds the controls without placing them: DisponeDeslizador gives them their geometry, which
// MuestraDeslizador needs for its scale.
void FormVision::CreaDeslizador() {
  m_p.frmDesliza = CreaMarco(this, QStringLiteral("FrmDesliza"));
  m_p.label14 = CreaEtiqueta(m_p.frmDesliza, QStringLiteral("Label14"));
  m_p.linTrab = new QFrame(m_p.frmDesliza);
  m_p.linTrab->setObjectName(QStringLiteral("LinTrab"));
  m_p.linTrab->setFrameShape(QFrame::HLine);
  m_p.deslizador = CreaEtiqueta(m_p.frmDesliza, QStringLiteral("Deslizador"));
  m_p.deslizador->setFrameShape(QFrame::Box);
  m_p.deslizador->setAutoFillBackground(true);
  AlEvento(m_p.deslizador, [this](QEvent* e) {
    // Only mouse events are taken as mouse events: the filter sees every
    // event of the slider, paints and resizes too.
    const auto x = [e] { return ATwips(static_cast<QMouseEvent*>(e)->position().x()); };
    // The position is relative to the knob, not to the panel, so it tells where on the knob the
    // mouse is. The filter returns false and the event goes on to the label.
    if (e->type() == QEvent::MouseButtonPress) Deslizador_MouseDown(x());
    if (e->type() == QEvent::MouseMove) Deslizador_MouseMove(x());
    if (e->type() == QEvent::MouseButtonRelease) Deslizador_MouseUp();
    return false;
  });
  m_p.datMenos = CreaImagen(m_p.frmDesliza, QStringLiteral("DatMenos"));
  m_p.datMas = CreaImagen(m_p.frmDesliza, QStringLiteral("DatMas"));
  m_p.datMenos->setText(QString::fromUtf8("−"));
  m_p.datMas->setText(QStringLiteral("+"));
  connect(m_p.datMenos, &EtiquetaClic::Click, this, &FormVision::DatMenos_Click);
  connect(m_p.datMas, &EtiquetaClic::Click, this, &FormVision::DatMas_Click);
  // Index 0 is the caption and index 1 the figure; a click on either opens the same limit editor.
  for (int i = 0; i < 2; ++i) {
    m_p.texMin[i] = CreaImagen(m_p.frmDesliza, QStringLiteral("TexMin(%1)").arg(i));
    m_p.texMax[i] = CreaImagen(m_p.frmDesliza, QStringLiteral("TexMax(%1)").arg(i));
    connect(m_p.texMin[i], &EtiquetaClic::Click, this, [this, i] { TexMin_Click(i); });
    connect(m_p.texMax[i], &EtiquetaClic::Click, this, [this, i] { TexMax_Click(i); });
  }
  m_p.texMin[0]->setText(QStringLiteral("min"));
  m_p.texMax[0]->setText(QStringLiteral("max"));
  // Builds one limit editor, i = 0 for the minimum and 1 for the maximum. The inner handlers copy
  // the member pointers and the index, because they run long after this lambda and its arguments
  // are gone.
  const auto editor = [this](const char* nombre, const char* caja, int i, bool (FormVision::*tecla)(int),
                             void (FormVision::*pierde)(), void (FormVision::*pulsa)()) {
    QWidget* marco = CreaMarco(m_p.frmDesliza, QString::fromLatin1(nombre));
    AlEvento(marco, [this, pulsa](QEvent* e) {
      if (e->type() == QEvent::MouseButtonRelease) (this->*pulsa)();
      return false;
    });
    m_p.labelM[i] = CreaImagen(marco, QStringLiteral("LabelM(%1)").arg(i));
    m_p.labelM[i]->setText(i == 0 ? QStringLiteral("min") : QStringLiteral("max"));
    connect(m_p.labelM[i], &EtiquetaClic::Click, this, [this, i] { LabelM_Click(i); });
    auto* texto = new QLineEdit(marco);
    texto->setObjectName(QString::fromLatin1(caja));
    EnlazaCaja(texto, [this, tecla](int k) { return (this->*tecla)(k); }, [this, pierde] { (this->*pierde)(); }, {});
    return std::pair{marco, texto};
  };
  std::tie(m_p.valorMinimo, m_p.minValor) = editor("ValorMinimo", "minValor", 0, &FormVision::minValor_KeyPress,
                                                   &FormVision::minValor_LostFocus, &FormVision::ValorMinimo_Click);
  std::tie(m_p.valorMaximo, m_p.maxValor) = editor("ValorMaximo", "maxValor", 1, &FormVision::maxValor_KeyPress,
                                                   &FormVision::maxValor_LostFocus, &FormVision::ValorMaximo_Click);
}

// The knob and the track share a centre line: 530 + 400 / 2 and 700 + 60 / 2 both give 730. Change
// one and the other must follow.
void FormVision::DisponeDeslizador() {
  // Design twips in the editor's proportion (1 up to 1920 x 1080).
  ColocaTw(m_p.frmDesliza, EnProporcion({0, 0, 6900, 1500}));
  ColocaTw(m_p.label14, EnProporcion({600, 100, 5700, 330}));
  ColocaTw(m_p.linTrab, EnProporcion({kPistaIzquierdaTw, 700, kPistaAnchoTw, 60}));
  ColocaTw(m_p.deslizador, EnProporcion({kPistaIzquierdaTw, 530, kBotonAnchoTw, 400}));
  ColocaTw(m_p.datMenos, EnProporcion({120, 560, 360, 360}));
  ColocaTw(m_p.datMas, EnProporcion({6420, 560, 360, 360}));
  // "min" and "max" need a little more than 420 twips in the panel's font.
  ColocaTw(m_p.texMin[0], EnProporcion({600, 1050, 540, 330}));
  ColocaTw(m_p.texMin[1], EnProporcion({1140, 1050, 780, 330}));
  ColocaTw(m_p.texMax[0], EnProporcion({4860, 1050, 540, 330}));
  ColocaTw(m_p.texMax[1], EnProporcion({5400, 1050, 900, 330}));
  for (int i = 0; i < 2; ++i) {
    QWidget* marco = i == 0 ? m_p.valorMinimo : m_p.valorMaximo;
    // The minimum editor spans 60 to 1560 and the maximum one 4800 to 6300, where the track ends.
    // Both lie over part of the title label, so AbreLimite raises them.
    ColocaTw(marco, EnProporcion({i == 0 ? 60.0 : 6300.0 - 1500, 120, 1500, 420}));
    ColocaTw(m_p.labelM[i], EnProporcion({60, 45, 420, 330}));
    ColocaTw(i == 0 ? m_p.minValor : m_p.maxValor, EnProporcion({480, 45, 960, 330}));
  }
}

// Reads the value in force from m_prefe, so the knob follows the stored preference. The order of
// the sound array is the order of the sound boxes and, shifted by one, of their limits in
// ParLimites.
double FormVision::ValorDeslizado() const {
  switch (m_p.objeto) {
    case ObjetoDeslizador::Sonido: {
      const std::array<double, 5> v{double(m_prefe.ritmo), double(m_prefe.paso), m_prefe.duracion,
                                    double(m_prefe.agudo), double(m_prefe.grave)};
      return v[m_p.indice];
    }
    case ObjetoDeslizador::Pantalla: return m_p.indice == 0 ? m_prefe.ancho : m_prefe.alto;
    // A joint slider stands for several boxes but can show just one value, that of the box
    // CajaMostradaJunto picks.
    case ObjetoDeslizador::Junto: return m_prefe.cajas[CajaMostradaJunto(m_p.indice) - 4];
    case ObjetoDeslizador::Componente: break;
  }
  // Colour boxes are numbered from 4 and cajas from 0: box 4 reads cajas[0] and box 39 reads
  // cajas[35].
  return m_prefe.cajas[m_p.indice - 4];
}

// Width and height share limits[0], so a new limit for one holds for the other too. Sound i uses
// entry i + 1, for example sound 4 uses entry 5. Colours return null: their range is fixed at 0 to
// 255 and has no editor.
std::pair<int16_t, int16_t>* FormVision::ParLimites() {
  if (m_p.objeto == ObjetoDeslizador::Pantalla) return &m_prefe.limites[0];
  if (m_p.objeto == ObjetoDeslizador::Sonido) return &m_prefe.limites[m_p.indice + 1];
  return nullptr;
}

// Object and index must be set before the panel is shown, because the limits, the title and the
// value are all looked up through them.
void FormVision::EligeDeslizador(ObjetoDeslizador objeto, int indice) {
  m_p.objeto = objeto;
  m_p.indice = indice;
  MuestraDeslizador();
}

void FormVision::Label1_Click(int index) { EligeDeslizador(ObjetoDeslizador::Pantalla, index); }

void FormVision::Prefe_Click(int index) {
  // Boxes 2 and 3 are hidden and have no slider.
  if (index == 0 || index == 1) EligeDeslizador(ObjetoDeslizador::Pantalla, index);
  if (index > 3) EligeDeslizador(ObjetoDeslizador::Componente, index);
}

void FormVision::LblP_Click(int index) {
  if (index >= 4 && index < 40) EligeDeslizador(ObjetoDeslizador::Componente, index);
}

void FormVision::LblJuntos_Click(int index) {
  if (index >= 0 && index < 6) EligeDeslizador(ObjetoDeslizador::Junto, index);
}

void FormVision::Soni_Click(int index) {
  if (index >= 0 && index < 5) EligeDeslizador(ObjetoDeslizador::Sonido, index);
}

void FormVision::Label4_Click(int index) {
  // The palette's instruction label shares the captions' handler; it has no
  // sound box.
  if (index >= 0 && index < 5) Soni_Click(index);
}

// Opens the panel for the chosen object, and runs again after a limit changes. It closes the limit
// editors, places and titles the panel, then builds the scale and sets the knob; the knob comes
// last because its place depends on the scale.
void FormVision::MuestraDeslizador() {
  m_p.valorMinimo->hide();
  m_p.valorMaximo->hide();
  double minimo = 0;
  double maximo = 255;
  const RectTw marco = GeometriaTw(m_p.frmDesliza);
  if (m_p.objeto == ObjetoDeslizador::Sonido) {
    const RectTw s = GeometriaTw(m_p.frmSonidos);
    MueveTw(m_p.frmDesliza, s.izquierda + Centrado(s.ancho, marco.ancho), s.Abajo());
    m_p.label14->setText(m_p.label4[m_p.indice]->text());
  } else {
    const RectTw prefe = GeometriaTw(m_frmPrefe);
    MueveTw(m_p.frmDesliza, prefe.izquierda + Centrado(prefe.ancho, marco.ancho), EnY(7820));
    DimensionaTw(m_frmPrefe, prefe.ancho, EnY(9400));
    m_p.frmColorNormal->hide();
    m_p.frmSyntonic->hide();
    if (m_p.objeto == ObjetoDeslizador::Junto) {
      // Indices 0 to 2 belong to the first mode and 3 to 5 to the second: index 4 gives a = 1 and
      // the joint name 4 - 3 = 1.
      const int a = m_p.indice >= 3 ? 1 : 0;
      m_p.label14->setText(m_p.nombresModo[a] + QStringLiteral(" - ") + m_p.nombresJunto[m_p.indice - 3 * a]);
    } else if (m_p.objeto == ObjetoDeslizador::Componente) {
      m_p.label14->setText(m_p.nombresComponente[m_p.indice]);
    } else {
      m_p.label14->setText(m_p.label1[m_p.indice]->text());
    }
  }
  // Screen and sound values replace the 0 to 255 set above with their stored limits; colours keep
  // it.
  if (const auto* par = ParLimites()) {
    minimo = par->first;
    maximo = par->second;
  }
  m_p.texMin[1]->setText(QString::number(minimo));
  m_p.texMax[1]->setText(QString::number(maximo));
  // The scale is read from the track and the knob as they are laid out, so
  // that a value stands where the track is drawn on every screen.
  const RectTw pista = GeometriaTw(m_p.linTrab);
  m_p.escala =
      CalculaEscala(minimo, maximo, pista.izquierda, pista.ancho, RedondeaPar(GeometriaTw(m_p.deslizador).ancho) / 2);
  // A drag begun under the previous object or limits must not go on with the new scale.
  m_p.arrastre.MouseUp();
  if (!m_p.escala) {
    // Limits stored by an older or damaged file; the slider stays closed
    // until they are corrected in the limit editors.
    AvisaPrefe(2);
    // The panel is shown even without a scale, because its min and max labels are the way to the
    // limit editors. Until the limits are mended, drags and steps return at once.
    m_p.frmDesliza->show();
    m_p.frmDesliza->raise();
    return;
  }
  ColocaBoton(ValorDeslizado());
  m_p.frmDesliza->show();
  m_p.frmDesliza->raise();
}

// izquierdaBoton keeps the computed place in twips, and the next drag step starts from it instead
// of from the widget's geometry, which is held in whole pixels.
void FormVision::ColocaBoton(double valor) {
  if (!m_p.escala) return;
  m_p.izquierdaBoton = m_p.escala->IzquierdaMando(valor);
  MueveTw(m_p.deslizador, m_p.izquierdaBoton, GeometriaTw(m_p.deslizador).arriba);
}

// Ending the drag here keeps a hidden slider from being reopened with the drag still on.
void FormVision::OcultaDeslizador() {
  m_p.frmDesliza->hide();
  m_p.arrastre.MouseUp();
}

void FormVision::Deslizador_MouseDown(double xTwips) { m_p.arrastre.MouseDown(xTwips); }

void FormVision::Deslizador_MouseUp() { m_p.arrastre.MouseUp(); }

// The mouse position is measured on a knob that itself moves, so izquierdaBoton must be renewed
// after each step. FijaValorDeslizado does so through ColocaBoton.
void FormVision::Deslizador_MouseMove(double xTwips) {
  if (!m_p.arrastre.Arrastrando() || !m_p.escala) return;
  const double valor = m_p.escala->ValorEn(m_p.arrastre.NuevaIzquierda(m_p.izquierdaBoton, xTwips));
  FijaValorDeslizado(valor);
}

// Stores a value for the chosen object and redraws what depends on it. The scale must exist: it is
// used here unchecked, and both callers test it first.
void FormVision::FijaValorDeslizado(double valor) {
  const double limitado = m_p.escala->Limita(valor);
  switch (m_p.objeto) {
    case ObjetoDeslizador::Sonido:
      // A sound value goes through its text box: the box must hold the new text before TomaSonido
      // and LeeSonidos run.
      m_p.soni[m_p.indice]->setText(TextoLocal(limitado));
      TomaSonido(m_p.indice);
      LeeSonidos();
      break;
    case ObjetoDeslizador::Componente:
      // The cast drops a fraction: 127.8 would be stored as 127.
      m_prefe.cajas[m_p.indice - 4] = static_cast<int16_t>(limitado);
      break;
    case ObjetoDeslizador::Junto: ArrastraJunto(m_prefe.cajas, m_p.indice, static_cast<int>(limitado)); break;
    case ObjetoDeslizador::Pantalla:
      (m_p.indice == 0 ? m_prefe.ancho : m_prefe.alto) = static_cast<float>(limitado);
      break;
  }
  if (m_p.objeto != ObjetoDeslizador::Sonido) {
    MuestraCajas();
    PintaMuestras();
    DibujaMuestraColores();
  }
  ColocaBoton(limitado);
}

void FormVision::PasoDeslizador(int paso) {
  if (!m_p.escala) return;
  const double valor = ValorDeslizado();
  if (m_p.objeto == ObjetoDeslizador::Junto) {
    // PasoJunto changes the boxes of the group itself, so the knob is set from the value read
    // again afterwards, not from the one read above.
    PasoJunto(m_prefe.cajas, m_p.indice, paso);
    MuestraCajas();
    PintaMuestras();
    DibujaMuestraColores();
    return ColocaBoton(ValorDeslizado());
  }
  // A value already beyond a limit is left alone by a step further out; a step back goes through
  // Limita in FijaValorDeslizado.
  if ((paso > 0 && valor >= m_p.escala->maximo) || (paso < 0 && valor <= m_p.escala->minimo)) return;
  // A screen size steps from its decimals, kept to three.
  const double nuevo = m_p.objeto == ObjetoDeslizador::Pantalla ? RedondeaDecimales(valor + paso, 3) : valor + paso;
  FijaValorDeslizado(nuevo);
}

void FormVision::DatMas_Click() { PasoDeslizador(1); }

void FormVision::DatMenos_Click() { PasoDeslizador(-1); }

// Colours have no stored limits, so for them a click on min or max does nothing.
void FormVision::AbreLimite(bool maximo) {
  if (!ParLimites()) return;
  const auto* par = ParLimites();
  QWidget* marco = maximo ? m_p.valorMaximo : m_p.valorMinimo;
  QLineEdit* caja = maximo ? m_p.maxValor : m_p.minValor;
  // The box is filled from the stored pair at each opening, so text abandoned earlier does not
  // come back.
  caja->setText(QString::number(maximo ? par->second : par->first));
  marco->show();
  marco->raise();
  caja->setFocus();
}

void FormVision::TexMin_Click(int) { AbreLimite(false); }

void FormVision::TexMax_Click(int) { AbreLimite(true); }

// Takes the typed limit, on Enter or when the box loses focus. Text that is not a number, or one
// that AEntero16 cannot give as 16 bits, closes the editor and leaves the limits as they were.
void FormVision::TomaLimite(bool maximo) {
  QWidget* marco = maximo ? m_p.valorMaximo : m_p.valorMinimo;
  QLineEdit* caja = maximo ? m_p.maxValor : m_p.minValor;
  // Hiding the frame takes the focus from its box, which calls this method again. The frame is
  // hidden before anything else is done, so that second call ends here and the limit is taken
  // once.
  if (!marco->isVisible()) return;
  marco->hide();
  auto* par = ParLimites();
  if (!par) return;
  const std::optional<double> n = Rdecimal(caja->text().trimmed(), kDecimalMenu).numero;
  const auto entero = n ? AEntero16(*n) : std::nullopt;
  if (!entero) return;
  // The minimum stays below the maximum: the slider's scale divides by
  // their difference.
  const int16_t minimo = maximo ? par->first : *entero;
  const int16_t maximoNuevo = maximo ? *entero : par->second;
  // Equal limits are refused too: with 10 and 50 stored, a minimum of 50 brings the notice and
  // changes nothing, while 49 is taken.
  if (minimo >= maximoNuevo) return AvisaPrefe(2);
  *par = {minimo, maximoNuevo};
  // The figures, the scale and the knob all depend on the pair, so the panel is rebuilt. The
  // edited value itself is not changed, even if it now lies outside the limits.
  MuestraDeslizador();
}

// Key 13 is Enter; other keys are reported as not handled.
bool FormVision::minValor_KeyPress(int keyAscii) {
  if (keyAscii != 13) return false;
  TomaLimite(false);
  return true;
}

bool FormVision::maxValor_KeyPress(int keyAscii) {
  if (keyAscii != 13) return false;
  TomaLimite(true);
  return true;
}

void FormVision::minValor_LostFocus() { TomaLimite(false); }

void FormVision::maxValor_LostFocus() { TomaLimite(true); }

// A click on the caption gives up the edit: with the frames hidden, the loss of focus that follows
// finds nothing to take in TomaLimite.
void FormVision::LabelM_Click(int) {
  m_p.valorMinimo->hide();
  m_p.valorMaximo->hide();
}

// A click on the frame around the box cancels in the same way, for this editor alone.
void FormVision::ValorMinimo_Click() { m_p.valorMinimo->hide(); }

void FormVision::ValorMaximo_Click() { m_p.valorMaximo->hide(); }

}  // namespace zev
