// The data panel: six numeric fields with their captions, the alphabet
// order row and the font row; the slider of the selected field with its
// step buttons and limit editors; the font chooser.

#include "FormEjercicio.h"

#include "ControlesDatos.h"
#include "EscalaDeslizador.h"
#include "MedidasTema.h"
#include "PanelPulsable.h"
#include "SelectorLetra.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <optional>

namespace zev {
namespace {

// Panel size in twips. The height is cut into nine equal bands of about 604: band 0 is the title,
// bands 1-6 the numeric fields, band 7 the alphabet order and band 8 the font. Row k therefore
// sits in band k + 1, here and in FrmDatos_MouseDown.
constexpr double kAltoPanelDatos = 5435;
constexpr double kAnchoPanelDatos = 6320;

// Gives the key codes that the KeyPress handlers test. 0 stands for every other key, and the event
// filters then let the line edit handle it as usual.
int CodigoTecla(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return 27;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Space) return 32;
  return 0;
}

}  // namespace

QString FormEjercicio::TextoReal(double x) const { return TextoLocal(x); }

QString FormEjercicio::TextoDato(int k) const { return m_datos->dato[k]->text(); }
void FormEjercicio::FijaTextoDato(int k, const QString& texto) { m_datos->dato[k]->setText(texto); }

// The test is written as a negated "less than" so that equal limits and NaN are refused too. On
// refusal the old limits stay.
bool FormEjercicio::FijaLimites(int k, const Limites& l) {
  if (k < 0 || k >= kNumeroDatos || !(l.minimo < l.maximo)) return false;
  m_limites[k] = l;
  return true;
}

// Builds the controls and wires their events. The rows are children of the panel, while the
// slider, its buttons and the limit editors are children of the form, because
// ColocaDeslizadorPanel puts them below the panel. m_datos has to exist first, since the event
// filters and handlers reach the controls through it.
void FormEjercicio::CreaPanelDatos() {
  m_datos = std::make_unique<ControlesDatos>();
  ControlesDatos& d = *m_datos;
  m_frmDatos = new PanelPulsable(QStringLiteral("FrmDatos"), this);
  DimensionaTw(m_frmDatos, kAnchoPanelDatos, kAltoPanelDatos);
  connect(m_frmDatos, &PanelPulsable::MouseDown, this, [this](double, double y) { FrmDatos_MouseDown(y); });
  connect(m_frmDatos, &PanelPulsable::MouseMove, this, &FormEjercicio::Form_MouseMove);
  const double banda = kAltoPanelDatos / 9;
  for (int i = 0; i < 9; ++i) {
    d.shD[i] = new QWidget(m_frmDatos);
    d.shD[i]->setObjectName(QStringLiteral("ShD%1").arg(i));
    d.shD[i]->setAttribute(Qt::WA_StyledBackground);
    // Clicks pass through the stripes to the panel, which works out the row from the height of the
    // click.
    d.shD[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    ColocaTw(d.shD[i], i == 8 ? RectTw{0, 0, kAnchoPanelDatos, banda} : RectTw{0, banda * (i + 1), kAnchoPanelDatos, banda});
  }
  d.lblDatos = CreaBotonTexto(m_frmDatos, QStringLiteral("LblDatos"));
  connect(d.lblDatos, &EtiquetaClic::Click, this, &FormEjercicio::LblDatos_Click);
  // One filter serves all the fields and finds the row by comparing pointers. Only a key press can
  // be swallowed; focus and mouse events return false so that the line edit still places its
  // cursor and updates itself.
  auto* filtroDato = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    for (int k = 0; k < kNumeroDatos; ++k) {
      if (o != m_datos->dato[k]) continue;
      if (e->type() == QEvent::KeyPress) {
        const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
        return codigo != 0 && Dato_KeyPress(k, codigo);
      }
      if (e->type() == QEvent::FocusOut) Dato_LostFocus(k);
      if (e->type() == QEvent::MouseButtonPress) Dato_Click(k);
    }
    return false;
  });
  for (int k = 0; k < 8; ++k) {
    d.labelD[k] = CreaBotonTexto(m_frmDatos, QStringLiteral("LabelD%1").arg(k));
    d.labelD[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Row 6 has no edit box beside it, so its caption takes the full width less the margins.
    ColocaTw(d.labelD[k], {120, banda * (k + 1) + 60, k == 6 ? kAnchoPanelDatos - 240 : 4200, banda - 120});
    connect(d.labelD[k], &EtiquetaClic::Click, this, [this, k] { LabelD_Click(k); });
  }
  for (int k = 0; k < kNumeroDatos; ++k) {
    d.dato[k] = new QLineEdit(m_frmDatos);
    d.dato[k]->setObjectName(QStringLiteral("Dato%1").arg(k));
    d.dato[k]->setAlignment(Qt::AlignCenter);
    d.dato[k]->setFrame(false);
    ColocaTw(d.dato[k], {4440, banda * (k + 1) + 90, 1680, banda - 180});
    d.dato[k]->installEventFilter(filtroDato);
    RegistraControl(d.dato[k]);
  }
  m_tipoLetra = CreaEtiqueta(m_frmDatos, QStringLiteral("TipoLetra"));
  m_tipoLetra->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) TipoLetra_MouseDown();
    return false;
  }));

  d.linDes = new QWidget(this);
  d.linDes->setObjectName(QStringLiteral("LinDes"));
  d.linDes->setAttribute(Qt::WA_StyledBackground);
  d.linDes->setStyleSheet(QStringLiteral("background:rgb(200,200,200);"));
  d.deslizador = new QWidget(this);
  d.deslizador->setObjectName(QStringLiteral("Deslizador"));
  d.deslizador->setAttribute(Qt::WA_StyledBackground);
  d.deslizador->setStyleSheet(QStringLiteral("background:rgb(233,237,244);border:1px solid rgb(20,20,70);"));
  d.deslizador->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
    // The position is relative to the knob, not to the form. It is a lambda so that the cast to
    // QMouseEvent is made only once the type is known to be a mouse event.
    const auto x = [e] { return ATwips(qRound(static_cast<QMouseEvent*>(e)->position().x())); };
    if (e->type() == QEvent::MouseButtonPress) Deslizador_MouseDown(x());
    else if (e->type() == QEvent::MouseMove) Deslizador_MouseMove(x());
    else if (e->type() == QEvent::MouseButtonRelease) Deslizador_MouseUp();
    return false;
  }));
  d.datMas = CreaBotonTexto(this, QStringLiteral("DatMas"));
  d.datMas->setText(QStringLiteral("+"));
  connect(d.datMas, &EtiquetaClic::Click, this, &FormEjercicio::DatMas_Click);
  d.datMenos = CreaBotonTexto(this, QStringLiteral("DatMenos"));
  d.datMenos->setText(QStringLiteral("\u2212"));
  connect(d.datMenos, &EtiquetaClic::Click, this, &FormEjercicio::DatMenos_Click);
  d.lblMin = CreaBotonTexto(this, QStringLiteral("LblMin"));
  connect(d.lblMin, &EtiquetaClic::Click, this, &FormEjercicio::LblMin_Click);
  d.lblMax = CreaBotonTexto(this, QStringLiteral("LblMax"));
  connect(d.lblMax, &EtiquetaClic::Click, this, &FormEjercicio::LblMax_Click);
  auto* filtroLimite = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    const bool esMin = o == m_datos->minValor;
    if (e->type() == QEvent::KeyPress) {
      const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
      return codigo != 0 && (esMin ? MinValor_KeyPress(codigo) : MaxValor_KeyPress(codigo));
    }
    if (e->type() == QEvent::FocusOut) esMin ? MinValor_LostFocus() : MaxValor_LostFocus();
    return false;
  });
  for (int i = 0; i < 2; ++i) {
    // References to the pointers, so that the assignments below fill the members of
    // ControlesDatos.
    QWidget*& caja = i == 0 ? d.valorMin : d.valorMax;
    QLineEdit*& valor = i == 0 ? d.minValor : d.maxValor;
    caja = new QWidget(this);
    caja->setObjectName(i == 0 ? QStringLiteral("ValorMin") : QStringLiteral("ValorMax"));
    caja->setAttribute(Qt::WA_StyledBackground);
    DimensionaTw(caja, 2175, 1215);
    d.labelM[i] = CreaEtiqueta(caja, QStringLiteral("LabelM%1").arg(i));
    ColocaTw(d.labelM[i], {60, 60, 2055, 450});
    valor = new QLineEdit(caja);
    valor->setObjectName(i == 0 ? QStringLiteral("MinValor") : QStringLiteral("MaxValor"));
    valor->setAlignment(Qt::AlignCenter);
    ColocaTw(valor, {240, 600, 1695, 480});
    valor->installEventFilter(filtroLimite);
    RegistraControl(valor);
  }
  // Has to come last: it recolours the rows and hides widgets created above.
  OcultaDeslizador();
}

// Lays out the slider under the panel in units of the theme measure b. With b = 300 the track
// starts 600 twips in from each side, and the buttons, 450 wide, fit in those margins with 150 to
// spare. The track is placed before its geometry is read back, as the rest hangs from it.
void FormEjercicio::ColocaDeslizadorPanel() {
  ControlesDatos& d = *m_datos;
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  const RectTw panel = GeometriaTw(m_frmDatos);
  const double b = m.b;
  ColocaTw(d.linDes, {panel.izquierda + 2 * b, panel.Abajo() + b, panel.ancho - 4 * b, 240});
  const RectTw pista = GeometriaTw(d.linDes);
  const double altoMando = RedondeaPar(1.2 * b);
  const double anchoMando = RedondeaPar(0.4 * altoMando);
  // Centres the knob on the track: 360 high over a track of 240, it starts 60 above it.
  const double arribaMando = RedondeaPar(pista.arriba + (pista.alto - altoMando) / 2);
  // The left edge is provisional. ColocaMando moves the knob to its value later and keeps the top
  // set here.
  ColocaTw(d.deslizador, {panel.izquierda, arribaMando, anchoMando, altoMando});
  const double lado = RedondeaPar(1.5 * b);
  ColocaTw(d.datMenos, {panel.izquierda, arribaMando - RedondeaPar(0.15 * b), lado, lado});
  ColocaTw(d.datMas, {panel.Derecha() - lado, arribaMando - RedondeaPar(0.15 * b), lado, lado});
  ColocaTw(d.lblMin, {panel.izquierda, pista.arriba + b, 2400, 400});
  ColocaTw(d.lblMax, {panel.Derecha() - 2400, pista.arriba + b, 2400, 400});
  d.lblMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  d.lblMin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const double arribaEditor = pista.arriba + 2 * GeometriaTw(d.lblMin).alto;
  MueveTw(d.valorMin, panel.izquierda, arribaEditor);
  MueveTw(d.valorMax, panel.Derecha() - GeometriaTw(d.valorMax).ancho, arribaEditor);
}

// Repaints every row, so the previous highlight goes without being remembered. -1 matches no row
// and leaves them all plain.
void FormEjercicio::ColoreaFilas(int resaltada) {
  const QColor texto = m_temaOscuro ? QColor(233, 237, 244) : QColor(20, 20, 70);
  const QColor resalte = m_temaOscuro ? QColor(255, 255, 0) : QColor(255, 0, 0);
  for (int k = 0; k < 8; ++k) {
    const QColor c = k == resaltada ? resalte : texto;
    m_datos->labelD[k]->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(c.name()));
    if (k < kNumeroDatos)
      m_datos->dato[k]->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(c.name()));
  }
}

void FormEjercicio::FrmDatos_MouseDown(double yTwips) {
  // Band number less one. With a height of 5435, y = 1000 gives Int(1.66) - 1 = 0, the first
  // field; y = 300 gives -1, the title, which puts the slider away; y = 5000 gives 7, the font
  // row.
  const int fila = static_cast<int>(Int(9 * yTwips / GeometriaTw(m_frmDatos).alto)) - 1;
  if (fila < 0) OcultaDeslizador();
  else if (fila == 7) AbreSelectorLetra();
  else if (fila == 6) LabelD_Click(6);
  else if (fila < kNumeroDatos) Dato_Click(fila);
}

void FormEjercicio::AbreSelectorLetra() {
  if (!m_selector) return;
  // Kept for CmdCancelL_Click, because LetraLoca_Click changes m_indiceLetra at once.
  m_indiceLetraAntes = m_indiceLetra;
  // Toggles: a second click on the font row closes the chooser.
  m_selector->FrmLetra()->setVisible(m_selector->FrmLetra()->isHidden());
  if (m_selector->FrmLetra()->isVisible()) m_selector->FrmLetra()->raise();
  m_selector->MueveMarca(m_indiceLetra);
}

void FormEjercicio::LabelD_Click(int k) {
  if (k == 7) {
    AbreSelectorLetra();
    OcultaDeslizador();
  } else if (k == 6) {
    // Flips the order between 0 and 1.
    m_orden = 1 - m_orden;
    ActualizaBotones();
  } else if (k >= 0 && k < kNumeroDatos) {
    Dato_Click(k);
  }
}

void FormEjercicio::Dato_Click(int k) {
  // Set before the call, which takes the limits and the value of the chosen field from this index.
  m_datoElegido = k;
  MuestraDeslizador();
}

void FormEjercicio::LblDatos_Click() {
  OcultaDeslizador();
  if (m_selector) m_selector->FrmLetra()->hide();
}

void FormEjercicio::MuestraDeslizador() {
  ControlesDatos& d = *m_datos;
  if (m_selector) m_selector->FrmLetra()->hide();
  const Limites& l = m_limites[m_datoElegido];
  // Working copies for the slider. They must be set before ColocaDeslizador, which derives the
  // scale from them.
  m_minimoDeslizador = l.minimo;
  m_maximoDeslizador = l.maximo;
  d.lblMin->setText(QStringLiteral("min ") + TextoReal(l.minimo));
  d.lblMax->setText(QStringLiteral("max ") + TextoReal(l.maximo));
  ColocaDeslizador();
  d.valorMin->hide();
  d.valorMax->hide();
  ColoreaFilas(m_datoElegido);
  for (QWidget* w : {d.deslizador, d.linDes, static_cast<QWidget*>(d.lblMin), static_cast<QWidget*>(d.lblMax),
                     static_cast<QWidget*>(d.datMenos), static_cast<QWidget*>(d.datMas)}) {
    w->show();
    w->raise();
  }
}

void FormEjercicio::ColocaDeslizador() {
  ColocaMando();
  m_datos->valorMin->hide();
  m_datos->valorMax->hide();
}

// Moves the knob to the value in the chosen field and stores the scale for the handlers that
// follow. The track and the knob must already have their sizes, as both enter the calculation.
void FormEjercicio::ColocaMando() {
  ControlesDatos& d = *m_datos;
  const RectTw pista = GeometriaTw(d.linDes);
  const RectTw mando = GeometriaTw(d.deslizador);
  // The panel refuses limits whose minimum is not below the maximum.
  const auto e = CalculaEscala(m_minimoDeslizador, m_maximoDeslizador, pista.izquierda, pista.ancho, mando.ancho / 2);
  // Without a valid scale the knob and the previous scale stay as they are.
  if (!e) return;
  // Left edge = value * m_escala + m_desplazamiento, and dragging uses the inverse. With a scale
  // of 50 and an offset of 1000, value 20 puts the knob at 2000, and (2000 - 1000) / 50 gives 20
  // back.
  m_escala = e->escala;
  m_desplazamiento = e->desplazamiento;
  const double valor = Rdecimal(d.dato[m_datoElegido]->text());
  MueveTw(d.deslizador, e->IzquierdaMando(valor), mando.arriba);
  m_arrastrando = false;
}

void FormEjercicio::OcultaDeslizador() {
  ControlesDatos& d = *m_datos;
  m_arrastrando = false;
  ColoreaFilas(-1);
  for (QWidget* w : {d.valorMin, d.valorMax, d.deslizador, d.linDes, static_cast<QWidget*>(d.lblMin),
                     static_cast<QWidget*>(d.lblMax), static_cast<QWidget*>(d.datMenos),
                     static_cast<QWidget*>(d.datMas)})
    w->hide();
}

// True means the key is used up. Space arrives here as 32 and is passed on to the field like an
// ordinary key.
bool FormEjercicio::Dato_KeyPress(int k, int keyAscii) {
  if (keyAscii == 27) {
    m_datos->dato[k]->clear();
    return true;
  }
  if (keyAscii == 13) {
    LimitaDato(k);
    return true;
  }
  return false;
}

void FormEjercicio::Dato_LostFocus(int k) { LimitaDato(k); }

// Brings the typed value inside the limits of its own row and writes it back: with limits 10 and
// 100, 250 becomes 100. Reached both by Enter and by leaving the field.
void FormEjercicio::LimitaDato(int k) {
  QLineEdit* dato = m_datos->dato[k];
  double valor = Rdecimal(dato->text());
  // std::clamp requires the minimum not to exceed the maximum; FijaLimites and LimiteValido keep
  // it so.
  valor = std::clamp(valor, static_cast<double>(m_limites[k].minimo), static_cast<double>(m_limites[k].maximo));
  dato->setText(TextoReal(valor));
  // During a run the text is corrected, but neither the knob nor the sample is touched.
  if (m_corriendo) return;
  // m_escala belongs to the chosen field, so the value of another row would put the knob in the
  // wrong place.
  if (k == m_datoElegido && !m_datos->deslizador->isHidden())
    MueveTw(m_datos->deslizador, RedondeaPar(valor * m_escala + m_desplazamiento),
            GeometriaTw(m_datos->deslizador).arriba);
  DibujaMuestra();
}

void FormEjercicio::Deslizador_MouseDown(double xTwips) {
  m_arrastrando = true;
  // The point where the knob was gripped, measured from its own left edge.
  m_pulsadoX = RedondeaPar(xTwips);
}

void FormEjercicio::Deslizador_MouseMove(double xTwips) {
  if (!m_arrastrando) return;
  const RectTw mando = GeometriaTw(m_datos->deslizador);
  // The knob moves by the distance between pointer and grip. Held at 40 and now at 140, a knob at
  // 2000 goes to 2100. Since the positions are relative to the knob, the next event is measured
  // from its new place.
  double izquierda = mando.izquierda + (xTwips - m_pulsadoX);
  // The value is rounded to the decimals of the field, while the knob follows the pointer
  // unrounded. With scale 50 and offset 1000, 2100 gives 22.
  const double valor = RedondeaDecimales((izquierda - m_desplazamiento) / m_escala, DecimalesDato(m_datoElegido));
  double texto = valor;
  // Past a limit both text and knob are set from the limit itself, so they agree at the ends of
  // the track.
  if (valor < m_minimoDeslizador) {
    texto = m_minimoDeslizador;
    izquierda = m_minimoDeslizador * m_escala + m_desplazamiento;
  } else if (valor > m_maximoDeslizador) {
    texto = m_maximoDeslizador;
    izquierda = m_maximoDeslizador * m_escala + m_desplazamiento;
  }
  m_datos->dato[m_datoElegido]->setText(TextoReal(texto));
  MueveTw(m_datos->deslizador, RedondeaPar(izquierda), mando.arriba);
  AplicaDatoDeslizado(m_datoElegido);
}

// Runs on each move of a drag, after the text is set, and redraws the sample only while the
// preview is on.
void FormEjercicio::AplicaDatoDeslizado(int) {
  if (m_vistaPrevia) DibujaMuestra();
}

void FormEjercicio::Deslizador_MouseUp() {
  m_arrastrando = false;
  // Field 0 is the source of the distance, and it is read again whichever row was dragged.
  m_distancia = Rdecimal(m_datos->dato[0]->text());
}

// The step buttons keep the field within its limits: a step larger than the
// distance to a limit stops at the limit.
void FormEjercicio::DatMenos_Click() {
  const int k = m_datoElegido;
  const double valor = Rdecimal(m_datos->dato[k]->text());
  // With a minimum of 10 and a step of 5, 12 goes to 10 and not to 7. A value at or under the
  // minimum is left alone.
  if (valor > m_limites[k].minimo)
    m_datos->dato[k]->setText(TextoReal(std::max<double>(valor - m_pasos[k], m_limites[k].minimo)));
  DibujaMuestra();
  ColocaDeslizador();
  // Reloads the limits from m_limites, so a limit taken by LimiteDejado reaches the scale and the
  // captions here.
  MuestraDeslizador();
}

void FormEjercicio::DatMas_Click() {
  const int k = m_datoElegido;
  const double valor = Rdecimal(m_datos->dato[k]->text());
  // With a maximum of 100 and a step of 5, 98 goes to 100. A value at or over the maximum is left
  // alone.
  if (valor < m_limites[k].maximo)
    m_datos->dato[k]->setText(TextoReal(std::min<double>(valor + m_pasos[k], m_limites[k].maximo)));
  DibujaMuestra();
  ColocaDeslizador();
  MuestraDeslizador();
}

void FormEjercicio::LblMin_Click() {
  m_datos->valorMin->show();
  m_datos->valorMin->raise();
  // Filled from the stored limit each time, so refused text from an earlier visit does not come
  // back.
  m_datos->minValor->setText(TextoReal(m_limites[m_datoElegido].minimo));
  m_datos->minValor->setFocus();
}

void FormEjercicio::LblMax_Click() {
  m_datos->valorMax->show();
  m_datos->valorMax->raise();
  m_datos->maxValor->setText(TextoReal(m_limites[m_datoElegido].maximo));
  // If the minimum editor had the focus, it loses it here and its text goes through LimiteDejado.
  m_datos->maxValor->setFocus();
}

namespace {

// The value typed as a new limit, when it is a number that keeps the
// minimum below the maximum (the slider divides by their difference).
std::optional<double> LimiteValido(const QString& tecleado, bool minimo, const Limites& l) {
  const QString texto = CambiaSigno(tecleado, SignosActuales());
  // Tested before Rdecimal, so that text which is no number is refused instead of becoming some
  // value.
  if (!EsNumerico(texto, SignosActuales().local)) return std::nullopt;
  const double v = Rdecimal(texto);
  // Equality is refused as well: with limits 10 and 100, a minimum of 100 is turned down and 99 is
  // taken.
  if (minimo ? v >= l.maximo : v <= l.minimo) return std::nullopt;
  return v;
}

}  // namespace

bool FormEjercicio::MinValor_KeyPress(int keyAscii) { return LimiteTecla(true, keyAscii); }
bool FormEjercicio::MaxValor_KeyPress(int keyAscii) { return LimiteTecla(false, keyAscii); }

// Esc or Space empties the editor; Enter takes the limit and rescales the
// slider, or puts the old limit back.
bool FormEjercicio::LimiteTecla(bool minimo, int keyAscii) {
  QLineEdit* caja = minimo ? m_datos->minValor : m_datos->maxValor;
  Limites& l = m_limites[m_datoElegido];
  if (keyAscii == 27 || keyAscii == 32) {
    caja->clear();
    // Esc is swallowed, while Space still goes on to the line edit after the box is emptied.
    return keyAscii == 27;
  }
  if (keyAscii != 13) return false;
  // A reference into m_limites: the assignment below changes the stored limit, which has to happen
  // before MuestraDeslizador reads it.
  auto& limite = minimo ? l.minimo : l.maximo;
  if (const auto v = LimiteValido(caja->text(), minimo, l)) {
    limite = *v;
    MuestraDeslizador();
  } else {
    caja->setText(TextoReal(limite));
  }
  return true;
}

void FormEjercicio::MinValor_LostFocus() { LimiteDejado(true); }
void FormEjercicio::MaxValor_LostFocus() { LimiteDejado(false); }

// Leaving an editor takes a number as the limit, with the same refusal of
// inverted limits; the slider is rescaled at the next Enter or row choice.
void FormEjercicio::LimiteDejado(bool minimo) {
  QLineEdit* caja = minimo ? m_datos->minValor : m_datos->maxValor;
  Limites& l = m_limites[m_datoElegido];
  const auto v = LimiteValido(caja->text(), minimo, l);
  // Refused text stays in the box and the stored limit is unchanged.
  if (!v) return;
  auto& limite = minimo ? l.minimo : l.maximo;
  // The limit goes to m_limites and to the slider's copy, so a drag already stops at the new value
  // although m_escala is still the old one.
  limite = *v;
  (minimo ? m_minimoDeslizador : m_maximoDeslizador) = limite;
  caja->setText(TextoReal(limite));
}

void FormEjercicio::TipoLetra_MouseDown() { AbreSelectorLetra(); }

void FormEjercicio::LetraLoca_Click(int k) {
  // Selections made while settings are being restored are ignored, so they can't override the
  // restored font.
  if (m_cargando || !m_selector) return;
  m_indiceLetra = k;
  ColocaTipoLetra();
  m_selector->MueveMarca(k);
}

void FormEjercicio::CmdOKL_Click() {
  if (m_selector) m_selector->FrmLetra()->hide();
  // From here on, dragging the slider redraws the sample too.
  m_vistaPrevia = true;
  ActualizaBotones();
  DibujaMuestra();
}

void FormEjercicio::CmdCancelL_Click() {
  // Back to the font noted when the chooser was toggled. The mark is not moved here;
  // AbreSelectorLetra sets it at the next opening.
  m_indiceLetra = m_indiceLetraAntes;
  ColocaTipoLetra();
  ActualizaBotones();
  if (m_selector) m_selector->FrmLetra()->hide();
}

void FormEjercicio::MuestraTipoLetra() {
  // An index outside 0-15 is replaced by 0 in the member itself, so 16 shows and keeps the first
  // font.
  if (m_indiceLetra < 0 || m_indiceLetra > 15) m_indiceLetra = 0;
  QFont letra(fuenteLetra());
  letra.setPointSizeF(16);
  letra.setBold(negrita());
  letra.setItalic(italica());
  m_tipoLetra->setText(fuenteLetra());
  m_tipoLetra->setFont(letra);
}

// Puts the font name to the right of its caption. The text and font are set first and both labels
// fitted to them, because the geometry read afterwards depends on those sizes.
void FormEjercicio::ColocaTipoLetra() {
  MuestraTipoLetra();
  AjustaATexto(m_tipoLetra);
  AjustaATexto(m_datos->labelD[7]);
  const RectTw caption = GeometriaTw(m_datos->labelD[7]);
  const RectTw letra = GeometriaTw(m_tipoLetra);
  // Centres the name on the caption even when it is taller: a caption 400 high at 5000 and a name
  // 600 high give 5000 - 100 = 4900.
  MueveTw(m_tipoLetra, caption.Derecha() + 120,
          caption.arriba + static_cast<int>(RedondeaPar(caption.alto - letra.alto)) / 2);
}

}  // namespace zev
