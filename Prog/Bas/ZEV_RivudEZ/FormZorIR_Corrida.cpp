// A run of the central tachistoscope: the field laid out at true size, the
// characters of each screen, the presentation on the shell's exposure
// layer (ready sign, pause, exposure, each in whole frames), the keys,
// keypad and clicks of the answer, the check of a screen and the step to
// the next one; and the preview of the settings screen.

#include "FormZorIR.h"

#include "ModosColor.h"

#include "Aviso.h"
#include "CorridaDestello.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "TamanoReal.h"
#include "PanelTeclado.h"
#include "TeclasFuncion.h"

#include "Azar.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace zev {
namespace {

using namespace zorir;

const QColor kColorError(255, 50, 50);

QColor ColorDe(int32_t rgb) { return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF); }

void Colorea(QWidget* w, const QColor& fondo, const QColor& texto) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Text, texto);
  w->setPalette(p);
}

void Coloca(QWidget* w, const QRectF& r) {
  w->setGeometry(APixeles(r.left()), APixeles(r.top()), APixeles(r.width()), APixeles(r.height()));
}

}  // namespace

void FormZorIR::CreaCampo() {
  LienzoEjercicio* campo = Campo();
  campo->setMouseTracking(true);
  m_corrida = new CorridaDestello(this, {QStringLiteral("TxC"), kCajas, CorridaDestello::Clics::AlCampo, 40, 16});
  for (int b = 0; b < kCajas; ++b) m_txc[b] = m_corrida->Caja(b);
  m_teclado = new PanelTeclado(campo, PanelTeclado::Forma::ConRepite);
  connect(m_teclado, &PanelTeclado::Tecla_Click, this, &FormZorIR::Tecla_Click);
  connect(m_corrida, &CorridaDestello::Empieza, this, &FormZorIR::IniciaPrueba);
  connect(m_corrida, &CorridaDestello::EntraVence, this, &FormZorIR::RelojEntra_Timer);
  connect(m_corrida, &CorridaDestello::ListoVence, this, &FormZorIR::RelojListo_Timer);
  connect(campo, &LienzoEjercicio::MouseDown, this, &FormZorIR::Campo_MouseDown);
  connect(campo, &LienzoEjercicio::MouseArrastra, this,
          [this](int, double xTwips, double) { Campo_MouseMove(xTwips); });
}

double FormZorIR::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }
double FormZorIR::AnchoTw() const { return RedondeaPar(ATwips(Campo()->width())); }
double FormZorIR::AltoTw() const { return RedondeaPar(ATwips(Campo()->height())); }

void FormZorIR::ParaRelojes() { m_corrida->ParaRelojes(); }
bool FormZorIR::relojesParados() const { return m_corrida->relojesParados(); }
bool FormZorIR::esperaContinuar() const { return m_corrida->esperando(); }
int64_t FormZorIR::ultimaExposicionNs() const { return m_corrida->ultimaExposicionNs(); }
int FormZorIR::ultimosFotogramas() const { return m_corrida->ultimosFotogramas(); }

// ---- the field ----

void FormZorIR::TomaColoresEnUso() {
  const auto& c = m_prefe.colores[std::clamp(Opcion(kModoColor), 0, 2)];
  m_fondo = QColor(c[0], c[1], c[2]);
  const QColor texto(c[3], c[4], c[5]);
  const QColor marco(c[6], c[7], c[8]);
  m_texto = m_intercambio ? texto : marco;
  m_marco = m_intercambio ? marco : texto;
  PintaColorPeri();
}

// Colour mode 1 gives each corner its own colour; modes 0 and 2 one
// colour for the four.
QColor FormZorIR::ColorEsquina(int caja) const {
  const int modo = std::clamp(Opcion(kModoColor), 0, 2);
  const int entrada = modo == 1 ? caja - kCentrales : (modo == 0 ? 4 : 5);
  return ColorDe(Opcion(kColoresPeriferia + std::clamp(entrada, 0, 5)));
}

// Twips per millimetre from the window and the screen size of Comunes,
// the central font size from the letter height, the spacing from it.
void FormZorIR::CalculaMedidas() {
  m_escala = EscalaPantalla(RedondeaPar(ATwips(width())), RedondeaPar(ATwips(height())), anchoPantalla(),
                            altoPantalla(), enPulgadas());
  if (!m_escala) return;
  m_puntos = PuntosLetra(Rdecimal(TextoDato(4)), *m_escala);
  m_espacio = Rdecimal(TextoDato(6)) * 7 * m_puntos / 100;
}

zorir::Contenidos FormZorIR::ContenidosEnUso() const {
  // The sequence file has letters for the centre and digits for the corners.
  if (Opcion(kAzar) != 1) return {1, 0};
  return {std::clamp(Opcion(kContenidoCentro), 0, 2), std::clamp(Opcion(kContenidoPeriferia), 0, 2)};
}

zorir::ParametrosCampo FormZorIR::Parametros() const {
  ParametrosCampo p;
  p.n = std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)))), 1, kCentrales);
  const Contenidos c = ContenidosEnUso();
  p.centroNumeros = c.centro == 0;
  p.periferiaNumeros = c.periferia == 0;
  p.espacioTwips = m_espacio;
  p.distanciaH = Rdecimal(TextoDato(7));
  p.distanciaV = Rdecimal(TextoDato(8));
  return p;
}

QFont FormZorIR::LetraCampo(double puntos) const {
  QFont letra(m_letra);
  letra.setBold(conmutador(Conmutador::Negrita) == 1);
  FijaPuntosReales(letra, puntos);
  return letra;
}

zorir::MetricaLetras FormZorIR::Metrica(const QFont& central, const QFont& esquina) const {
  const double tw = ATwips(1);
  const QFontMetricsF c(central, Campo());
  const QFontMetricsF e(esquina, Campo());
  MetricaLetras m;
  m.ancho5 = c.horizontalAdvance(u'5') * tw;
  m.anchoW = c.horizontalAdvance(u'W') * tw;
  m.anchoM = c.horizontalAdvance(u'M') * tw;
  m.alto5 = c.height() * tw;
  m.altoJ = c.height() * tw;
  m.anchoMEsquina = e.horizontalAdvance(u'M') * tw;
  m.altoJEsquina = e.height() * tw;
  return m;
}

void FormZorIR::ColocaCajas(const zorir::DisposicionZorIR& d) {
  m_disposicion = d;
  const QFont central = LetraCampo(m_puntos);
  const QFont esquina = LetraCampo(Rdecimal(TextoDato(5)) * m_puntos);
  for (int b = 0; b < kCajas; ++b) {
    m_txc[b]->setFont(b < kCentrales ? central : esquina);
    Coloca(m_txc[b], d.cajas[b]);
  }
  ColoreaCajas();
}

void FormZorIR::ColoreaCajas() {
  for (int b = 0; b < kCajas; ++b) Colorea(m_txc[b], m_fondo, b < kCentrales ? m_texto : ColorEsquina(b));
}

void FormZorIR::MuestraCajas(bool visibles) {
  for (int b = 0; b < kCajas; ++b) {
    if (visibles && m_disposicion.visible[b]) MuestraEncima(m_txc[b]);
    else m_txc[b]->hide();
  }
}

// The field in its background, with the frame round the central row.
void FormZorIR::PintaCampo(bool conMarco) {
  Campo()->Limpia(m_fondo);
  if (conMarco) {
    QPainter p(&Campo()->Imagen());
    p.setPen(QPen(m_marco, 1));
    const QRectF& m = m_disposicion.marco;
    p.drawRect(QRect(APixeles(m.left()), APixeles(m.top()), APixeles(m.width()), APixeles(m.height())));
  }
  Campo()->update();
}

void FormZorIR::DisponePantalla() {
  m_vistaPrevia = false;
  m_pausaZ = conmutador(Conmutador::Pausa) == 1;
  AplicaColores();
  LimitaDatos();
  CalculaMedidas();
  Campo()->setGeometry(rect());
  Campo()->show();
  Campo()->raise();
  Colorea(Campo(), m_fondo, m_texto);
  const double W = AnchoTw();
  const double H = AltoTw();
  const ParametrosCampo p = Parametros();
  m_n = p.n;
  ColocaCajas(DisponeCampo(W, H, p, Metrica(LetraCampo(m_puntos), LetraCampo(Rdecimal(TextoDato(5)) * m_puntos))));
  MuestraCajas(false);
  for (QLineEdit* caja : m_txc) caja->clear();
  m_teclado->hide();
  m_teclado->Colorea(m_fondo, m_texto);
  m_teclado->move(Campo()->width() - m_teclado->width(), (Campo()->height() - m_teclado->height()) / 2);
  for (QLabel* l : {Listo(), Correcto(), Incorrecto()}) {
    Colorea(l, m_fondo, l == Incorrecto() ? kColorError : m_texto);
    l->adjustSize();
    l->move(APixeles(m_disposicion.listo.x()), APixeles(m_disposicion.listo.y()));
    l->hide();
  }
  Colorea(Espera(), m_fondo, m_texto);
  Espera()->adjustSize();
  Espera()->move(APixeles(W / 2) - Espera()->width() / 2, APixeles(m_disposicion.esperaArriba));
  Espera()->hide();
  Colorea(Cuenta(), m_fondo, m_marco);
  Cuenta()->show();
  PintaCampo(false);
}

void FormZorIR::DibujaMuestra() {
  if (!cargando()) TomaColoresDelPanel();
  PintaColorPeri();
  if (!m_vistaPrevia || cargando()) return;
  AplicaColores();
  LimitaDatos();
  CalculaMedidas();
  if (!m_escala) return;
  m_teclado->hide();
  const int izquierda = width() / 2;
  Campo()->setGeometry(izquierda, 0, width() - izquierda, height());
  Campo()->show();
  Campo()->raise();
  Colorea(Campo(), m_fondo, m_texto);
  for (QLabel* l : {Cuenta(), Listo(), Espera(), Correcto(), Incorrecto()}) l->hide();
  const double W = AnchoTw();
  const double H = AltoTw();
  const ParametrosCampo p = Parametros();
  const double puntosEsquina = Rdecimal(TextoDato(5)) * m_puntos;
  ColocaCajas(DisponeMuestra(W, H, RedondeaPar(ATwips(width())), p,
                             Metrica(LetraCampo(m_puntos), LetraCampo(puntosEsquina))));
  const QString letras = LetrasAzar(conmutador(Conmutador::Capital) == 1);
  for (int j = 0; j < kCentrales; ++j) m_txc[j]->setText(p.centroNumeros ? QString::number(j + 1) : QString(letras[j]));
  m_txc[7]->setText(p.periferiaNumeros ? QStringLiteral("7") : QString(letras[6]));
  m_txc[8]->setText(p.periferiaNumeros ? QStringLiteral("8") : QString(letras[7]));
  // The two right-hand corners show the top-right and bottom-right colours.
  Colorea(m_txc[7], m_fondo, ColorEsquina(6));
  Colorea(m_txc[8], m_fondo, ColorEsquina(7));
  MuestraCajas(true);
  PintaCampo(QString(m_prefe.p[kMarcos].texto()).startsWith(u'1'));
}

void FormZorIR::CmdAjustes_Click() {
  OcultaPaneles();
  m_vistaPrevia = !m_vistaPrevia;
  if (m_vistaPrevia) DibujaMuestra();
  else Campo()->hide();
}

// ---- the run ----

// The clinician is told before the run, with the settings to change, when
// the characters would cover one another or leave the screen; nothing is
// shown to the patient then.
void FormZorIR::MuestraAviso() {
  const EncajeCampo encaje = EncajeCorrida();
  if (!encaje.Cabe()) {
    QStringList datos = {textos().Idioma(458), textos().Idioma(459)};
    if (encaje.horizontal) datos << textos().Idioma(460) << textos().Idioma(457) << textos().Idioma(461);
    if (encaje.vertical) datos << textos().Idioma(462);
    AvisaError(AvisoNoCabe(textos(), datos));
    return;
  }
  OcultaPaneles();
  AplicaColores();
  LimitaDatos();
  m_corrida->MuestraAviso(m_fondo, m_texto);
}

void FormZorIR::IniciaPrueba() {
  OcultaPaneles();
  if (Rdecimal(TextoDato(2)) == 0) {
    AvisaError(textos().Idioma(346));
    return;
  }
  CalculaMedidas();
  if (!m_escala) {
    AvisaError(textos().Propio("Falta el tamaño de la pantalla en las preferencias comunes",
                               "The screen size is missing from the common preferences"));
    return;
  }
  m_vistaPrevia = false;
  m_pantalla = 1;
  m_numPresentaciones = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(1))));
  m_corriendo = true;
  DisponePantalla();
  PresentaRuvev(true);
}

// The boxes shown in a run, as the settings in force lay them out on the
// whole window; without the screen's size, nothing to tell.
EncajeCampo FormZorIR::EncajeCorrida() {
  CalculaMedidas();
  if (!m_escala) return {};
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  const zorir::DisposicionZorIR d =
      DisponeCampo(W, H, Parametros(), Metrica(LetraCampo(m_puntos), LetraCampo(Rdecimal(TextoDato(5)) * m_puntos)));
  std::vector<QRectF> cajas;
  for (int b = 0; b < kCajas; ++b)
    if (d.visible[b]) cajas.push_back(d.cajas[b]);
  return EncajaCajas(cajas, W, H);
}

void FormZorIR::GeneraGrupos() {
  const bool capitales = conmutador(Conmutador::Capital) == 1;
  const Contenidos c = ContenidosEnUso();
  if (Opcion(kAzar) == 1) {
    m_mostrados = GrupoAlAzar(Azar::Actual(), c, capitales);
  } else {
    Textos antes;
    for (int b = 0; b < kCajas; ++b) antes[b] = m_txc[b]->text();
    m_mostrados = GrupoDeSecuencia(m_secuencias, m_indiceSecuencia, m_n, c.centro, capitales, antes);
  }
  for (int b = 0; b < kCajas; ++b) m_txc[b]->setText(m_mostrados[b]);
}

// The ready sign, the pause and the characters, each held its whole frames
// on the exposure layer; keys and clicks made meanwhile wait and are
// handled after it, as answers from the first box on.
void FormZorIR::PresentaRuvev(bool nueva) {
  ParaRelojes();
  m_enRespuesta = false;
  m_corrida->OcultaSenales();
  for (QLineEdit* caja : m_txc) caja->setReadOnly(true);
  ColoreaCajas();
  MuestraCajas(false);
  Cuenta()->setText(QStringLiteral("%1/%2").arg(m_pantalla).arg(m_numPresentaciones));
  Cuenta()->adjustSize();
  Cuenta()->move((Campo()->width() - Cuenta()->width()) / 2, Campo()->height() - Cuenta()->height() * 3 / 2);
  const bool marcos = m_prefe.p[kMarcos].texto().startsWith(u'1');
  m_corrida->Destella([&] { PintaCampo(marcos); },
                      [&] {
                        if (nueva) GeneraGrupos();
                        else
                          for (int b = 0; b < kCajas; ++b) m_txc[b]->setText(m_mostrados[b]);
                      },
                      [&] { MuestraCajas(true); }, Rdecimal(TextoDato(2)), [&] { MuestraCajas(false); });
  // The empty boxes take the answers, the frame round the centre whatever
  // the frames option.
  Exposicion(Campo()).Presenta([&] {
    for (QLineEdit* caja : m_txc) caja->clear();
    MuestraCajas(true);
    PintaCampo(true);
  });
  m_respuesta.Inicia(m_n, ContenidosEnUso(), conmutador(Conmutador::Capital) == 1);
  for (QLineEdit* caja : m_txc) caja->setReadOnly(false);
  m_inicioRespuesta = Segundos();
  m_enRespuesta = true;
  // The first box takes the focus before the queued keys are handled.
  EnfocaActual();
}

void FormZorIR::AvanzaPantalla() {
  ++m_pantalla;
  if (m_pantalla > m_numPresentaciones) {
    FinCorrida();
    return;
  }
  PresentaRuvev(true);
}

void FormZorIR::FinCorrida() {
  ParaRelojes();
  m_corriendo = false;
  m_enRespuesta = false;
  m_corrida->OcultaSenales();
  m_teclado->hide();
  Campo()->hide();
  CalculaResultados();
  // The run is kept until it is saved or the user leaves without saving.
  FijaSinGrabar(true);
  if (sesionEstandar()) GrabaStandard();
  else MuestraResultados();
}

void FormZorIR::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_c = {};
  m_indiceSecuencia = 0;
  CalculaResultados();
  FijaSinGrabar(false);
}

// ---- answers ----

void FormZorIR::EnfocaActual() {
  const int b = m_respuesta.actual();
  if (b < kCajas && m_txc[b]->isVisible()) m_txc[b]->setFocus();
}

bool FormZorIR::eventFilter(QObject* objeto, QEvent* evento) {
  const auto it = std::find(m_txc.begin(), m_txc.end(), objeto);
  if (it == m_txc.end() || evento->type() != QEvent::KeyPress) return FormEjercicio::eventFilter(objeto, evento);
  auto* tecla = static_cast<QKeyEvent*>(evento);
  if (EsTeclaFuncion(tecla->key())) TxC_KeyDown(tecla->key());
  else TxC_KeyPress(tecla->key(), tecla->text());
  // The box never takes a key itself: the handler writes what it accepts.
  return true;
}

void FormZorIR::TxC_KeyDown(int tecla) {
  if (m_vistaPrevia) return;
  Entra_KeyDown(tecla);
}

// Keys go to the answer box in use, whichever box holds the focus when a
// queued key arrives, so keys typed during the flash fill the boxes in
// order. Once the last box is typed, the screen takes no more keys.
void FormZorIR::TxC_KeyPress(int tecla, const QString& texto) {
  if (m_vistaPrevia || !m_corriendo) return;
  switch (tecla) {
    case Qt::Key_Escape:
      TerminaAntes();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_corrida->esperando()) m_corrida->Continua();
      return;
    case Qt::Key_Space:
      if (!m_enRespuesta || m_respuesta.completa()) return;
      ++m_c.repeticiones;
      PresentaRuvev(false);
      return;
    case Qt::Key_Backspace: {
      if (!m_enRespuesta) return;
      const int antes = m_respuesta.actual();
      if (!m_respuesta.Borra()) return;
      m_txc[antes]->clear();
      m_txc[m_respuesta.actual()]->clear();
      EnfocaActual();
      return;
    }
    default:
      break;
  }
  if (!m_enRespuesta || texto.isEmpty() || !texto[0].isPrint()) return;
  const int b = m_respuesta.actual();
  switch (m_respuesta.Escribe(texto[0])) {
    case RespuestaZorIR::Tecla::Tomada:
      m_txc[b]->setText(m_respuesta.tecleados()[b]);
      m_corrida->ProgramaEntra();
      break;
    case RespuestaZorIR::Tecla::SoloDigitos:
      AvisaSoloDigitos();
      EnfocaActual();
      break;
    case RespuestaZorIR::Tecla::Ignorada:
      break;
  }
}

// 10 ms after an accepted key: the focus follows, or the screen is checked.
void FormZorIR::RelojEntra_Timer() {
  if (!m_enRespuesta) return;
  if (m_respuesta.completa()) {
    CompruebaGrupos();
    m_teclado->hide();
    return;
  }
  EnfocaActual();
}

void FormZorIR::RelojListo_Timer() {
  Espera()->hide();
  AvanzaPantalla();
}

void FormZorIR::Tecla_Click(int indice) {
  if (!m_corriendo || !m_enRespuesta) return;
  if (indice >= 0 && indice <= 9) {
    TxC_KeyPress(Qt::Key_0 + indice, QString::number(indice));
  } else if (indice == PanelTeclado::kTeclaBorra) {
    TxC_KeyPress(Qt::Key_Backspace, QString());
  } else if (indice == PanelTeclado::kTeclaRepite && !m_respuesta.completa()) {
    ++m_c.repeticiones;
    m_teclado->hide();
    PresentaRuvev(false);
  }
}

void FormZorIR::Campo_MouseDown(int boton, double xTwips, double yTwips) {
  if (boton == 2) {
    m_intercambio = !m_intercambio;
    AplicaColores();
    LimitaDatos();
    if (m_vistaPrevia) DibujaMuestra();
    return;
  }
  const double W = AnchoTw();
  const double H = AltoTw();
  if (m_vistaPrevia) {
    if (conmutador(Conmutador::Sonido) == 1) {
      if (yTwips < H / 3) {
        Exposicion::Pita(frecuenciaAcierto(), duracionPitidoMs());
        return;
      }
      if (yTwips > static_cast<int>(RedondeaPar(2 * H)) / 3) {
        Exposicion::Pita(frecuenciaFallo(), duracionPitidoMs());
        return;
      }
    }
    Campo()->hide();
    m_vistaPrevia = false;
    return;
  }
  if (!m_corriendo) return;
  const Contenidos c = ContenidosEnUso();
  if (xTwips > 0.85 * W && c.centro == 0 && c.periferia == 0) m_teclado->show();
  if (xTwips < m_disposicion.salidaX && yTwips < m_disposicion.salidaY) {
    TerminaAntes();
    return;
  }
  if (m_pausaZ && m_corrida->esperando()) {
    m_corrida->Continua();
    return;
  }
  EnfocaActual();
}

void FormZorIR::Campo_MouseMove(double xTwips) {
  if (!m_corriendo || m_vistaPrevia) return;
  const Contenidos c = ContenidosEnUso();
  if (xTwips <= 0.85 * AnchoTw()) m_teclado->hide();
  else if (c.centro == 0 && c.periferia == 0) m_teclado->show();
}

void FormZorIR::CompruebaGrupos() {
  ParaRelojes();
  m_enRespuesta = false;
  for (QLineEdit* caja : m_txc) caja->setReadOnly(true);
  const ComprobacionZorIR r =
      zorir::CompruebaGrupos(m_c, m_n, m_mostrados, m_respuesta.tecleados(), Segundos() - m_inicioRespuesta);
  for (int b = 0; b < kCajas; ++b) {
    if (!m_disposicion.visible[b]) continue;
    m_txc[b]->setText(m_mostrados[b]);
    Colorea(m_txc[b], m_fondo, r.cajaBien[b] ? (b < kCentrales ? m_texto : ColorEsquina(b)) : kColorError);
  }
  m_corrida->MuestraVeredicto(r.pantallaBien, m_pausaZ);
}

void FormZorIR::TerminaAntes() {
  ParaRelojes();
  if (Funciones()) Funciones()->hide();
  FinCorrida();
}

void FormZorIR::AvisaSoloDigitos() {
  const QString segunda = textos().Idioma(467);
  AvisaError(textos().Idioma(466) + (segunda.isEmpty() ? QString() : u'\n' + segunda));
}

// The shell's colour panel edits a copy of this program's colour table:
// the copy is given the table whenever a file or the snapshot sets it,
// and what the panel changed is taken back before the field is drawn.
void FormZorIR::EnviaColoresAlPanel() {
  ModosColor* m = modosColor();
  if (!m) return;
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) m->tabla()[modo][i] = m_prefe.colores[modo][i];
  m->FijaModo(std::clamp(Opcion(kModoColor), 0, 2));
}

void FormZorIR::TomaColoresDelPanel() {
  const ModosColor* m = modosColor();
  if (!m) return;
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) m_prefe.colores[modo][i] = std::clamp(m->tabla()[modo][i], 0, 255);
  m_prefe.p[kModoColor] = Valor::Numero(std::clamp(modoColor(), 0, 2));
}

}  // namespace zev
