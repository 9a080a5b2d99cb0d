// The data panel's editing of values: the slider under it with its step
// buttons, the limit editors, typed values held to their limits.

#include "PanelDatos.h"

#include "MedidasTema.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EscalaDeslizador.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace zev {
namespace {

QString TextoReal(double x) { return TextoLocal(x); }

}  // namespace

void PanelDatos::CreaDeslizador() {
  m_linDes = new QWidget(m_ventana);
  m_linDes->setObjectName(QStringLiteral("LinDes"));
  m_linDes->setAttribute(Qt::WA_StyledBackground);
  m_linDes->setStyleSheet(QStringLiteral("background:rgb(200,200,200);"));
  m_deslizador = new QWidget(m_ventana);
  m_deslizador->setObjectName(QStringLiteral("Deslizador"));
  m_deslizador->setAttribute(Qt::WA_StyledBackground);
  m_deslizador->setStyleSheet(QStringLiteral("background:rgb(233,237,244);border:1px solid rgb(20,20,70);"));
  m_deslizador->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
    const auto x = [e] { return ATwips(qRound(static_cast<QMouseEvent*>(e)->position().x())); };
    if (e->type() == QEvent::MouseButtonPress) Deslizador_MouseDown(x());
    else if (e->type() == QEvent::MouseMove) Deslizador_MouseMove(x());
    else if (e->type() == QEvent::MouseButtonRelease) Deslizador_MouseUp();
    return false;
  }));
  m_datMas = CreaBotonTexto(m_ventana, QStringLiteral("DatMas"));
  m_datMas->setText(QStringLiteral("+"));
  connect(m_datMas, &EtiquetaClic::Click, this, &PanelDatos::DatMas_Click);
  m_datMenos = CreaBotonTexto(m_ventana, QStringLiteral("DatMenos"));
  m_datMenos->setText(QStringLiteral("\u2212"));
  connect(m_datMenos, &EtiquetaClic::Click, this, &PanelDatos::DatMenos_Click);
  m_lblMin = CreaBotonTexto(m_ventana, QStringLiteral("LblMin"));
  connect(m_lblMin, &EtiquetaClic::Click, this, &PanelDatos::LblMin_Click);
  m_lblMax = CreaBotonTexto(m_ventana, QStringLiteral("LblMax"));
  connect(m_lblMax, &EtiquetaClic::Click, this, &PanelDatos::LblMax_Click);
  auto* filtroLimite = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    const bool esMin = o == m_minValor;
    if (e->type() == QEvent::KeyPress) {
      const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
      return codigo != 0 && (esMin ? MinValor_KeyPress(codigo) : MaxValor_KeyPress(codigo));
    }
    if (e->type() == QEvent::FocusOut) esMin ? MinValor_LostFocus() : MaxValor_LostFocus();
    return false;
  });
  for (int i = 0; i < 2; ++i) {
    QWidget*& caja = i == 0 ? m_valorMin : m_valorMax;
    QLineEdit*& valor = i == 0 ? m_minValor : m_maxValor;
    caja = new QWidget(m_ventana);
    caja->setObjectName(i == 0 ? QStringLiteral("ValorMin") : QStringLiteral("ValorMax"));
    caja->setAttribute(Qt::WA_StyledBackground);
    DimensionaTw(caja, 2175, 1215);
    m_labelM[i] = CreaEtiqueta(caja, QStringLiteral("LabelM%1").arg(i));
    ColocaTw(m_labelM[i], {60, 60, 2055, 450});
    valor = new QLineEdit(caja);
    valor->setObjectName(i == 0 ? QStringLiteral("MinValor") : QStringLiteral("MaxValor"));
    valor->setAlignment(Qt::AlignCenter);
    ColocaTw(valor, {240, 600, 1695, 480});
    valor->installEventFilter(filtroLimite);
    m_controles.push_back(valor);
  }
  for (QWidget* w : {m_linDes, m_deslizador, static_cast<QWidget*>(m_datMas), static_cast<QWidget*>(m_datMenos),
                     static_cast<QWidget*>(m_lblMin), static_cast<QWidget*>(m_lblMax), m_valorMin, m_valorMax})
    m_propios.emplace_back(w);
}

void PanelDatos::ColocaDeslizadorShell() {
  const RectTw datos = GeometriaTw(m_frmDatos);
  const double sobre = m_altoSobreDeslizador ? std::max(0.0, m_altoSobreDeslizador()) : 0.0;
  if (sobre <= 0) return ColocaDeslizadorBajo(datos);
  // Under what stands under the panel; where the screen's foot would push
  // the slider up over it, right under the panel as without it (the
  // exercise moves what it covers out of the way).
  RectTw bajo = datos;
  bajo.alto += sobre;
  ColocaDeslizadorBajo(bajo);
  const double arriba = std::min(GeometriaTw(m_datMenos).arriba, GeometriaTw(m_deslizador).arriba);
  if (arriba < bajo.Abajo()) ColocaDeslizadorBajo(datos);
}

void PanelDatos::ColocaDeslizadorBajo(const RectTw& panel) {
  // The slider's unit follows the screen up to the 1080-pixel height of the
  // design and no further: the panel above it keeps its design width, so a
  // larger unit would leave the track no length (none at all on 3840 x 2160).
  constexpr int kAltoDisenoTw = 1080 * 15;
  const double unidad = m_descripcion.unidadDeslizadorTw;
  const double b = unidad > 0 ? unidad
                              : std::min(CalculaMedidasTema(AltoPantallaTwips()).b, CalculaMedidasTema(kAltoDisenoTw).b);
  const double altoMando =
      m_descripcion.altoMandoTw ? m_descripcion.altoMandoTw(AltoPantallaTwips()) : RedondeaPar(1.2 * b);
  // A track, knob, step buttons and limits under a panel that reaches the
  // screen's foot (the calibration panel on a short screen) rise to end
  // inside the screen, over the panel's lower margin.
  const double bajoPista = std::max({b + 400.0, (240 + altoMando) / 2 - RedondeaPar(0.15 * b) + RedondeaPar(1.5 * b),
                                     (240 + altoMando) / 2});
  // A knob taller than the unit (a program's own, growing with the screen)
  // keeps it and the step buttons clear of the panel above.
  const double arribaPista =
      std::min(std::max(panel.Abajo() + b, panel.Abajo() + 60 + (altoMando - 240) / 2 + RedondeaPar(0.15 * b)),
               AltoPantallaTwips() - 120 - bajoPista);
  ColocaTw(m_linDes, {panel.izquierda + 2 * b, arribaPista, panel.ancho - 4 * b, 240});
  const RectTw pista = GeometriaTw(m_linDes);
  const bool cuadrado = m_descripcion.mandoCuadrado;
  const double anchoMando = cuadrado ? altoMando : RedondeaPar(0.4 * altoMando);
  const double arribaMando = RedondeaPar(pista.arriba + (pista.alto - altoMando) / 2);
  ColocaTw(m_deslizador, {panel.izquierda, arribaMando, anchoMando, altoMando});
  const double lado = RedondeaPar(1.5 * b);
  const double arribaPasos = cuadrado ? arribaMando : arribaMando - RedondeaPar(0.15 * b);
  ColocaTw(m_datMenos, {panel.izquierda, arribaPasos, lado, lado});
  ColocaTw(m_datMas, {panel.Derecha() - lado, arribaPasos, lado, lado});
  ColocaTw(m_lblMin, {panel.izquierda, pista.arriba + b, 2400, 400});
  ColocaTw(m_lblMax, {panel.Derecha() - 2400, pista.arriba + b, 2400, 400});
  m_lblMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_lblMin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The limit editors under the limits, kept on the screen (over the
  // limits, where the panel stands low on a short screen).
  const double arribaEditor = pista.arriba + 2 * GeometriaTw(m_lblMin).alto;
  const auto editor = [arribaEditor](QWidget* w, double izquierda) {
    RectTw r = GeometriaTw(w);
    r.izquierda = izquierda;
    r.arriba = arribaEditor;
    ColocaTw(w, DentroDePantalla(r, AnchoPantallaTwips(), AltoPantallaTwips()));
  };
  editor(m_valorMin, panel.izquierda);
  editor(m_valorMax, panel.Derecha() - GeometriaTw(m_valorMax).ancho);
}

void PanelDatos::MuestraDeslizador() {
  const Limites& l = m_limites[m_elegido];
  m_minimoDeslizador = l.minimo;
  m_maximoDeslizador = l.maximo;
  m_lblMin->setText(QStringLiteral("min ") + TextoReal(l.minimo));
  m_lblMax->setText(QStringLiteral("max ") + TextoReal(l.maximo));
  ColocaDeslizador();
  m_valorMin->hide();
  m_valorMax->hide();
  Colorea(m_elegido);
  // The track first, so the knob is drawn over it.
  for (QWidget* w : {m_linDes, m_deslizador, static_cast<QWidget*>(m_lblMin), static_cast<QWidget*>(m_lblMax),
                     static_cast<QWidget*>(m_datMenos), static_cast<QWidget*>(m_datMas)}) {
    w->show();
    w->raise();
  }
  emit datoElegido(m_elegido);
}

void PanelDatos::ColocaDeslizador() {
  const RectTw pista = GeometriaTw(m_linDes);
  const RectTw mando = GeometriaTw(m_deslizador);
  m_arrastrando = false;
  // Equal limits give no scale: the knob stands at the track's start, where
  // the one value the field can take is, and a drag moves nothing.
  if (m_minimoDeslizador == m_maximoDeslizador) {
    m_escala = 0;
    m_desplazamiento = RedondeaPar(pista.izquierda) - RedondeaPar(mando.ancho) / 2;
    MueveTw(m_deslizador, RedondeaPar(m_desplazamiento), mando.arriba);
    return;
  }
  const auto e = CalculaEscala(m_minimoDeslizador, m_maximoDeslizador, pista.izquierda, pista.ancho, mando.ancho / 2);
  if (!e) return;
  m_escala = e->escala;
  m_desplazamiento = e->desplazamiento;
  MueveTw(m_deslizador, e->IzquierdaMando(Valor(m_elegido)), mando.arriba);
}

void PanelDatos::OcultaDeslizador() {
  m_arrastrando = false;
  Colorea(-1);
  for (QWidget* w : {m_valorMin, m_valorMax, m_deslizador, m_linDes, static_cast<QWidget*>(m_lblMin),
                     static_cast<QWidget*>(m_lblMax), static_cast<QWidget*>(m_datMenos),
                     static_cast<QWidget*>(m_datMas)})
    w->hide();
  emit deslizadorOculto();
}

bool PanelDatos::Dato_KeyPress(int k, int keyAscii) {
  if (keyAscii == 27) {
    m_dato[k]->clear();
    return true;
  }
  if (keyAscii == 13) {
    LimitaDato(k);
    return true;
  }
  return false;
}

void PanelDatos::Dato_LostFocus(int k) { LimitaDato(k); }

// A number in either decimal sign, or nothing.
bool PanelDatos::EsNumeroDato(const QString& texto) {
  return texto.trimmed().isEmpty() || EsNumerico(CambiaSigno(texto, SignosActuales()), SignosActuales().local);
}

void PanelDatos::LimitaDato(int k) {
  // A typed text that is not a number ("300abc") is refused, never read as
  // its leading digits; an emptied field still goes to the minimum.
  const QString texto = m_dato[k]->text();
  if (!EsNumeroDato(texto)) {
    m_dato[k]->setText(m_vigente[k]);
    emit datoRechazado(k);
    return;
  }
  m_vigente[k] = texto;
  if (m_descripcion.escritura == DescripcionPanelDatos::Escritura::Libre) {
    m_dato[k]->setText(TextoReal(std::max(Valor(k), m_descripcion.campos[k].sueloEscrito)));
    emit datoEscrito(k);
    return;
  }
  const Limites& l = m_limites[k];
  double valor = std::clamp(Valor(k), l.minimo, l.maximo);
  if (m_ajusteFila) valor = m_ajusteFila(k, valor, Origen::Escrito);
  m_dato[k]->setText(TextoReal(valor));
  if (k == m_elegido && deslizadorVisible())
    MueveTw(m_deslizador, RedondeaPar(valor * m_escala + m_desplazamiento), GeometriaTw(m_deslizador).arriba);
  emit datoEscrito(k);
}

void PanelDatos::LimitaDatos() {
  for (int k = 0; k < campos(); ++k) {
    const Limites& l = m_limites[k];
    const double valor = std::clamp(Valor(k), l.minimo, l.maximo);
    if (valor != Valor(k) || !EsNumeroDato(m_dato[k]->text())) FijaTexto(k, TextoReal(valor));
  }
  if (deslizadorVisible()) ColocaDeslizador();
}

void PanelDatos::Deslizador_MouseDown(double xTwips) {
  m_arrastrando = true;
  m_pulsadoX = RedondeaPar(xTwips);
}

void PanelDatos::Deslizador_MouseMove(double xTwips) {
  if (!m_arrastrando || m_escala == 0) return;
  const RectTw mando = GeometriaTw(m_deslizador);
  double izquierda = mando.izquierda + (xTwips - m_pulsadoX);
  const double valor =
      RedondeaDecimales((izquierda - m_desplazamiento) / m_escala, m_descripcion.campos[m_elegido].decimales);
  double texto = valor;
  if (valor < m_minimoDeslizador) {
    texto = m_minimoDeslizador;
    izquierda = m_minimoDeslizador * m_escala + m_desplazamiento;
  } else if (valor > m_maximoDeslizador) {
    texto = m_maximoDeslizador;
    izquierda = m_maximoDeslizador * m_escala + m_desplazamiento;
  }
  if (m_ajusteFila) texto = m_ajusteFila(m_elegido, texto, Origen::Deslizado);
  m_dato[m_elegido]->setText(TextoReal(texto));
  MueveTw(m_deslizador, RedondeaPar(izquierda), mando.arriba);
  emit datoDeslizado(m_elegido);
}

void PanelDatos::Deslizador_MouseUp() {
  m_arrastrando = false;
  if (m_descripcion.sueltaEnExtremos && m_elegido >= 0 && m_elegido < campos()) SueltaEnExtremo();
  emit deslizadorSoltado(m_elegido);
}

void PanelDatos::SueltaEnExtremo() {
  const RectTw pista = GeometriaTw(m_linDes);
  const RectTw mando = GeometriaTw(m_deslizador);
  const double izquierda = RedondeaPar(pista.izquierda - mando.ancho / 2);
  const double derecha = RedondeaPar(izquierda + pista.ancho);
  double limite = 0;
  double lugar = 0;
  if (mando.izquierda > derecha) {
    limite = m_maximoDeslizador;
    lugar = derecha;
  } else if (mando.izquierda < izquierda) {
    limite = m_minimoDeslizador;
    lugar = izquierda;
  } else {
    return;
  }
  MueveTw(m_deslizador, lugar, mando.arriba);
  const QString texto = TextoReal(limite);
  if (m_dato[m_elegido]->text() == texto) return;
  m_dato[m_elegido]->setText(texto);
  emit datoDeslizado(m_elegido);
}

void PanelDatos::DatMenos_Click() { Paso(-1); }
void PanelDatos::DatMas_Click() { Paso(+1); }

namespace {

// v - (rnd(v) mod rnd(step)) for a field that steps to multiples.
double AMultiplo(const CampoDato& c, double v) {
  const auto paso = static_cast<long long>(RedondeaPar(c.paso));
  if (!c.pasoAMultiplo || paso <= 0) return v;
  return v - static_cast<double>(static_cast<long long>(RedondeaPar(v)) % paso);
}

}  // namespace

// A field that stops at its limits takes a step larger than the distance to
// the limit only up to the limit, and none past it.
void PanelDatos::Paso(int sentido) {
  const int k = m_elegido;
  const CampoDato& c = m_descripcion.campos[k];
  const Limites& l = m_limites[k];
  const double valor = Valor(k);
  if (c.pasoPropio) emit pasoPedido(k, sentido);
  else if (!c.limitaPaso) FijaTexto(k, TextoReal(valor + sentido * c.paso));
  else if (sentido < 0 && valor > l.minimo) FijaTexto(k, TextoReal(std::max(AMultiplo(c, valor - c.paso), l.minimo)));
  else if (sentido > 0 && valor < l.maximo) FijaTexto(k, TextoReal(std::min(AMultiplo(c, valor + c.paso), l.maximo)));
  emit datoPasado(k);
  MuestraDeslizador();
}

void PanelDatos::LblMin_Click() {
  if (m_descripcion.limitesAlternan && m_valorMin->isVisible()) {
    m_valorMin->hide();
    return;
  }
  m_valorMin->show();
  m_valorMin->raise();
  m_minValor->setText(TextoReal(m_limites[m_elegido].minimo));
  m_minValor->setFocus();
}

void PanelDatos::LblMax_Click() {
  if (m_descripcion.limitesAlternan && m_valorMax->isVisible()) {
    m_valorMax->hide();
    return;
  }
  m_valorMax->show();
  m_valorMax->raise();
  m_maxValor->setText(TextoReal(m_limites[m_elegido].maximo));
  m_maxValor->setFocus();
}

// The value typed as a new limit, when it is a number in either decimal
// sign that keeps the minimum below the maximum.
std::optional<double> PanelDatos::LimiteValido(const QString& tecleado, bool minimo) const {
  const Limites& l = m_limites[m_elegido];
  const QString texto = CambiaSigno(tecleado, SignosActuales());
  if (!EsNumerico(texto, SignosActuales().local)) return std::nullopt;
  const double v = Rdecimal(texto);
  if (minimo ? v >= l.maximo : v <= l.minimo) return std::nullopt;
  if (minimo && v <= 0 && m_descripcion.campos[m_elegido].minimoPositivo) return std::nullopt;
  return v;
}

bool PanelDatos::MinValor_KeyPress(int keyAscii) { return LimiteTecla(true, keyAscii); }
bool PanelDatos::MaxValor_KeyPress(int keyAscii) { return LimiteTecla(false, keyAscii); }

// Esc or Space empties the editor; Enter takes the limit and rescales the
// slider, or puts the old limit back.
bool PanelDatos::LimiteTecla(bool minimo, int keyAscii) {
  QLineEdit* caja = minimo ? m_minValor : m_maxValor;
  if (keyAscii == 27 || keyAscii == 32) {
    caja->clear();
    return keyAscii == 27;
  }
  if (keyAscii != 13) return false;
  Limites& l = m_limites[m_elegido];
  double& limite = minimo ? l.minimo : l.maximo;
  if (const auto v = LimiteValido(caja->text(), minimo)) {
    limite = *v;
    MuestraDeslizador();
  } else {
    caja->setText(TextoReal(limite));
  }
  return true;
}

void PanelDatos::MinValor_LostFocus() { LimiteDejado(true); }
void PanelDatos::MaxValor_LostFocus() { LimiteDejado(false); }

// Leaving an editor takes a number as the limit, with the same refusal of
// inverted limits; the slider is rescaled at the next Enter or row choice.
void PanelDatos::LimiteDejado(bool minimo) {
  const auto v = LimiteValido((minimo ? m_minValor : m_maxValor)->text(), minimo);
  if (!v) return;
  Limites& l = m_limites[m_elegido];
  double& limite = minimo ? l.minimo : l.maximo;
  limite = *v;
  (minimo ? m_minimoDeslizador : m_maximoDeslizador) = limite;
  (minimo ? m_minValor : m_maxValor)->setText(TextoReal(limite));
}

}  // namespace zev
