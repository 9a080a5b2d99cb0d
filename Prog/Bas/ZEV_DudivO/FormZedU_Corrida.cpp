// A run of the tachistoscope: the field laid out at true size, the groups
// of each screen, the presentation on the shell's exposure layer (ready
// sign, pause, exposure, each in whole frames), the keys and clicks of the
// answer, the check of a screen and the step to the next one.

#include "FormZedU.h"

#include "Aviso.h"
#include "CorridaDestello.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelDatos.h"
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

const QColor kColorError(255, 50, 50);
const QString kDigitos = QStringLiteral("0123456789");
const QString kMinusculas = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
const QString kMayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

void ColoreaEtiqueta(QLabel* l, const QColor& fondo, const QColor& texto) {
  QPalette p = l->palette();
  p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::WindowText, texto);
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

void ColoreaCaja(QLineEdit* caja, const QColor& fondo, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  caja->setPalette(p);
}

}  // namespace

void FormZedU::CreaCampo() {
  m_corrida = new CorridaDestello(this, {QStringLiteral("TP"), zedu::kCajas, CorridaDestello::Clics::EnSenales, 100, 20});
  for (int b = 0; b < zedu::kCajas; ++b) m_tp[b] = m_corrida->Caja(b);
  for (EtiquetaClic* e : {Correcto(), Incorrecto(), Espera()})
    connect(e, &EtiquetaClic::Click, this, [this] {
      if (m_contestado) AvanzaPantalla();
    });
  connect(m_corrida, &CorridaDestello::Empieza, this, &FormZedU::IniciaPrueba);
  connect(m_corrida, &CorridaDestello::EntraVence, this, &FormZedU::RelojEntra_Timer);
  connect(m_corrida, &CorridaDestello::ListoVence, this, &FormZedU::RelojListo_Timer);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormZedU::Campo_MouseDown);
}

// Background, text and frame of the mode in force, the swap applied.
QColor FormZedU::ColorZ(int papel) const { return modosColor()->ColorRol(papel); }

double FormZedU::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

void FormZedU::ParaRelojes() { m_corrida->ParaRelojes(); }
bool FormZedU::esperando() const { return m_corrida->esperando(); }
int64_t FormZedU::ultimaExposicionNs() const { return m_corrida->ultimaExposicionNs(); }
int FormZedU::ultimosFotogramas() const { return m_corrida->ultimosFotogramas(); }

// Twips per millimetre from the window and the screen size of Comunes,
// the font size of the letter height, the spacing from the font size.
void FormZedU::CalculaMedidas() {
  m_escala = EscalaPantalla(RedondeaPar(ATwips(width())), RedondeaPar(ATwips(height())), anchoPantalla(),
                            altoPantalla(), enPulgadas());
  if (!m_escala) return;
  m_puntos = PuntosLetra(Rdecimal(TextoDato(4)), *m_escala);
  m_espacio = Rdecimal(TextoDato(5)) * 7 * m_puntos / 100;
}

// The clinician is told before the run, with the settings to change, when
// the groups would cover one another or leave the screen; nothing is shown
// to the patient then.
void FormZedU::MuestraAviso() {
  const EncajeCampo encaje = EncajeCorrida();
  if (!encaje.Cabe()) {
    QStringList datos = {TextoIdioma(468)};
    if (encaje.horizontal) datos << TextoIdioma(460) << TextoIdioma(419) << TextoIdioma(461);
    if (encaje.vertical) datos << TextoIdioma(462);
    AvisaError(AvisoNoCabe(textos(), datos));
    return;
  }
  OcultaPaneles();
  m_corrida->MuestraAviso(ColorZ(0), ColorZ(1));
}

void FormZedU::IniciaPrueba() {
  OcultaPaneles();
  if (Rdecimal(TextoDato(2)) == 0) {
    AvisaError(TextoIdioma(346));
    return;
  }
  CalculaMedidas();
  if (!m_escala) {
    AvisaError(textos().Propio("Falta el tamaño de la pantalla en las preferencias comunes",
                               "The screen size is missing from the common preferences"));
    return;
  }
  m_k = 1;
  m_total = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(1))));
  DisponePantalla();
  m_corriendo = true;
  PresentaRuvev(true);
}

void FormZedU::PintaFondo() {
  PintaMarcos(std::vector<int>(m_lista.posiciones.begin(), m_lista.posiciones.begin() + m_lista.cuenta));
}

// The field in the background colour, with the frames of these positions
// when frames are on.
void FormZedU::PintaMarcos(const std::vector<int>& posiciones) {
  Campo()->Limpia(ColorZ(0));
  if (!marcos()) return;
  QPainter p(&Campo()->Imagen());
  p.setPen(QPen(ColorZ(2), 1));
  for (int pos : posiciones) {
    const QRectF& m = m_disposicion.marcos[pos];
    p.drawRect(QRect(APixeles(m.left()), APixeles(m.top()), APixeles(m.width()), APixeles(m.height())));
  }
}

void FormZedU::DisponePantalla() {
  m_vistaPrevia = false;
  AplicaColores();
  m_pausaZ = conmutador(Conmutador::Pausa) == 1;
  const QColor fondo = ColorZ(0), texto = ColorZ(1), marco = ColorZ(2);
  Campo()->setGeometry(rect());
  Campo()->show();
  Campo()->raise();
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  for (QLabel* l : {Listo(), static_cast<QLabel*>(Correcto()), static_cast<QLabel*>(Espera()), Cuenta()}) {
    l->hide();
    ColoreaEtiqueta(l, fondo, texto);
  }
  Incorrecto()->hide();
  ColoreaEtiqueta(Incorrecto(), fondo, kColorError);
  m_negritaZ = conmutador(Conmutador::Negrita) == 1;
  if (auto l = zedu::PosicionesDe(m_conjunto)) m_lista = *l;
  CalculaMedidas();
  const QFont letra = LetraCampo(m_negritaZ);
  Campo()->setFont(letra);
  m_capital = conmutador(Conmutador::Capital);
  m_n = CaracteresGrupo();
  m_disposicion = DisposicionCon(letra, m_n, m_lista);
  for (int b = 0; b < zedu::kCajas; ++b) {
    QLineEdit* caja = m_tp[b];
    caja->hide();
    caja->clear();
    caja->setFont(letra);
    ColoreaCaja(caja, fondo, texto);
    if (b < static_cast<int>(m_disposicion.cajas.size())) {
      const QRectF& r = m_disposicion.cajas[b];
      caja->setGeometry(APixeles(r.left()), APixeles(r.top()), APixeles(r.width()), APixeles(r.height()));
    }
  }
  PintaFondo();
  Q_UNUSED(marco);
  for (QLabel* l : {Listo(), static_cast<QLabel*>(Correcto()), static_cast<QLabel*>(Incorrecto())}) {
    l->resize(APixeles(3000), l->sizeHint().height());
    l->move(APixeles(m_disposicion.listo.x()), APixeles(m_disposicion.listo.y()));
  }
  Espera()->adjustSize();
  Espera()->move(APixeles(W / 2 - ATwips(Espera()->width()) / 2), APixeles(0.8 * H));
  ColoreaEtiqueta(Cuenta(), fondo, marco);
  Cuenta()->setText(QStringLiteral("00/00"));
  Cuenta()->adjustSize();
  Cuenta()->move(APixeles(0.98 * W - ATwips(Cuenta()->width())), APixeles(0.02 * H));
  Cuenta()->show();
  m_mostrados.assign(zedu::kCajas + 1, QString());
}

int FormZedU::CaracteresGrupo() const {
  return std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)))), 1, zedu::kMaxCaracteres);
}

QFont FormZedU::LetraCampo(bool negrita) const {
  QFont letra(m_letra);
  letra.setBold(negrita);
  FijaPuntosReales(letra, m_puntos);
  return letra;
}

// The field covers the whole window; the cell is measured in the field font.
zedu::DisposicionCampo FormZedU::DisposicionCon(const QFont& letra, int n, const zedu::ListaPosiciones& lista) const {
  const QFontMetricsF metrica(letra, Campo());
  const double tpp = ATwips(1);
  const zedu::CeldaCaracter celda{2 * m_espacio + metrica.horizontalAdvance(u'W') * tpp, metrica.height() * tpp};
  return zedu::DisponeCampo(RedondeaPar(ATwips(width())), RedondeaPar(ATwips(height())), n, celda,
                            Rdecimal(TextoDato(6)), Rdecimal(TextoDato(7)), lista);
}

EncajeCampo FormZedU::EncajeCorrida() {
  CalculaMedidas();
  if (!m_escala) return {};
  zedu::ListaPosiciones lista = m_lista;
  if (auto l = zedu::PosicionesDe(m_conjunto)) lista = *l;
  const zedu::DisposicionCampo d = DisposicionCon(LetraCampo(conmutador(Conmutador::Negrita) == 1), CaracteresGrupo(), lista);
  return EncajaCajas(d.cajas, RedondeaPar(ATwips(width())), RedondeaPar(ATwips(height())));
}

void FormZedU::GeneraGrupos() {
  const QString& alfabeto = m_capital == 1 ? kMayusculas : kMinusculas;
  Azar& generador = Azar::Actual();
  const int contenido = tipoContenido();
  const bool alAzar = azar();
  for (int i = 0; i < m_lista.cuenta; ++i) {
    QString c;
    if (alAzar) {
      for (int j = 0; j < zedu::kMaxCaracteres; ++j) {
        const bool letra =
            contenido == 1 || (contenido == 2 && static_cast<int>(generador.Siguiente() * 3) + 1 == 1);
        c += letra ? alfabeto[static_cast<int>(generador.Siguiente() * 24)]
                   : kDigitos[static_cast<int>(generador.Siguiente() * 10)];
      }
    } else {
      c = m_secuencias.Secuencia(m_indiceSecuencia, contenido);
      if (m_capital != 1) c = c.toLower();
      if (++m_indiceSecuencia > m_secuencias.Cuenta()) m_indiceSecuencia = 1;
    }
    for (int j = 0; j < m_n; ++j) m_tp[i * m_n + j]->setText(j < c.size() ? QString(c[j]) : QString());
  }
  for (int b = 0; b <= UltimaCaja(); ++b) m_mostrados[b] = m_tp[b]->text();
}

// The ready sign, the pause and the groups, each held its whole frames on
// the exposure layer; keys and clicks made meanwhile wait and are handled
// after it, as answers from the first box on.
void FormZedU::PresentaRuvev(bool nueva) {
  ParaRelojes();
  m_corrida->OcultaSenales();
  m_enRespuesta = false;
  m_contestado = false;
  Cuenta()->setText(QStringLiteral("%1/%2").arg(m_k).arg(m_total));
  Cuenta()->adjustSize();
  for (QLineEdit* caja : m_tp) {
    caja->hide();
    ColoreaCaja(caja, ColorZ(0), ColorZ(1));
  }
  if (nueva) GeneraGrupos();
  else
    for (int b = 0; b <= UltimaCaja(); ++b) m_tp[b]->setText(m_mostrados[b]);
  m_corrida->Destella(
      {}, {},
      [this] {
        for (int b = 0; b <= UltimaCaja(); ++b) MuestraEncima(m_tp[b]);
      },
      Rdecimal(TextoDato(2)),
      [this] {
        for (int b = 0; b <= UltimaCaja(); ++b) m_tp[b]->hide();
      });
  for (int b = 0; b <= UltimaCaja(); ++b) {
    m_tp[b]->clear();
    MuestraEncima(m_tp[b]);
  }
  m_actual = 0;
  // The first box takes the focus before the queued keys are handled.
  if (UltimaCaja() >= 0) m_tp[0]->setFocus();
  m_inicioRespuesta = Segundos();
  m_enRespuesta = true;
  m_corrida->ProgramaEntra();
}

void FormZedU::RelojEntra_Timer() {
  m_finRespuesta = Segundos();
  if (m_contestado) {
    CompruebaGrupos();
    return;
  }
  if (m_actual <= UltimaCaja()) {
    m_tp[m_actual]->show();
    m_tp[m_actual]->setFocus();
  }
}

void FormZedU::RelojListo_Timer() {
  AvanzaPantalla();
}

bool FormZedU::eventFilter(QObject* objeto, QEvent* evento) {
  const auto it = std::find(m_tp.begin(), m_tp.end(), objeto);
  if (it == m_tp.end()) return FormEjercicio::eventFilter(objeto, evento);
  const int indice = static_cast<int>(it - m_tp.begin());
  if (evento->type() == QEvent::KeyPress) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (!EsTeclaFuncion(tecla->key())) return TP_KeyPress(indice, tecla->key(), tecla->text());
    TP_KeyDown(tecla->key());
    return true;
  }
  if (evento->type() == QEvent::MouseButtonPress) TP_Click(indice);
  return false;
}

void FormZedU::TP_KeyDown(int tecla) { Entra_KeyDown(tecla); }

// Keys go to the answer box in use, whichever box the focus is on when a
// queued key arrives, so keys typed during the flash fill the boxes in
// order. During the feedback no key checks or repeats the screen again.
bool FormZedU::TP_KeyPress(int indice, int tecla, const QString& texto) {
  Q_UNUSED(indice);
  const bool respuesta = m_enRespuesta && m_actual <= UltimaCaja() + 1;
  switch (tecla) {
    case Qt::Key_Escape:
      if (!m_corriendo) return true;
      if (Funciones()) Funciones()->hide();
      FinCorrida();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_corrida->esperando()) m_corrida->Continua();
      return true;
    case Qt::Key_Space:
      if (!respuesta || m_contestado) return true;
      ++m_c.repeticiones;
      PresentaRuvev(false);
      return true;
    case Qt::Key_Backspace:
      if (!respuesta) return true;
      if (m_actual <= UltimaCaja()) m_tp[m_actual]->clear();
      m_actual = std::max(0, m_actual - 1);
      m_tp[m_actual]->clear();
      m_tp[m_actual]->setFocus();
      m_contestado = false;
      m_corrida->ProgramaEntra();
      return true;
    default:
      break;
  }
  if (texto.isEmpty() || !texto[0].isPrint() || !respuesta || m_contestado) return true;
  QString c = texto.left(1);
  if (m_capital == 1 && c[0] >= u'a' && c[0] <= u'z') c = c.toUpper();
  m_tp[m_actual]->setText(c);
  ++m_actual;
  m_contestado = m_actual > UltimaCaja();
  if (!m_contestado) m_tp[m_actual]->setFocus();
  m_corrida->ProgramaEntra();
  return true;
}

void FormZedU::TP_Click(int indice) {
  if (!m_enRespuesta) return;
  if (m_contestado && !m_corrida->entraPendiente()) {
    AvanzaPantalla();
    return;
  }
  if (!m_contestado && indice <= UltimaCaja()) m_actual = indice;
}

// A press on the field: the next screen after a paused verdict; the right
// button swaps the text and frame colours (the preview shows it at once);
// the left one closes the preview, or in the exit corner ends the run.
void FormZedU::Campo_MouseDown(int boton, double xTwips, double yTwips) {
  if (m_corriendo && m_pausaZ && m_corrida->esperando()) {
    AvanzaPantalla();
    return;
  }
  const auto enfoca = [this] {
    if (m_corriendo && m_actual <= UltimaCaja() && m_tp[m_actual]->isVisible()) m_tp[m_actual]->setFocus();
  };
  if (boton == 2) {
    FijaCambioColores(!cambioColores());
    if (m_vistaPrevia) DibujaMuestra();
    else enfoca();
    return;
  }
  if (m_vistaPrevia) {
    Campo()->hide();
    m_vistaPrevia = false;
    return;
  }
  if (!m_corriendo) return;
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  if (xTwips < W / 15 && yTwips < H / 15) {
    FinCorrida();
    return;
  }
  enfoca();
}

void FormZedU::CompruebaGrupos() {
  ParaRelojes();
  std::vector<QString> escritos;
  for (int b = 0; b <= UltimaCaja(); ++b) escritos.push_back(m_tp[b]->text());
  const zedu::Comprobacion r =
      zedu::CompruebaGrupos(m_c, m_lista, m_n, escritos, m_mostrados, m_finRespuesta - m_inicioRespuesta);
  m_enRespuesta = false;
  for (int b = 0; b <= UltimaCaja(); ++b) {
    ColoreaCaja(m_tp[b], ColorZ(0), r.cajaBien[b] ? ColorZ(1) : kColorError);
    m_tp[b]->setText(m_mostrados[b]);
  }
  Listo()->hide();
  m_contestado = true;
  m_corrida->MuestraVeredicto(r.pantallaBien, m_pausaZ);
}

void FormZedU::AvanzaPantalla() {
  ParaRelojes();
  ++m_k;
  if (Funciones()) Funciones()->hide();
  if (m_total > 0 && m_k > m_total) {
    FinCorrida();
    return;
  }
  m_contestado = false;
  PresentaRuvev(true);
}

void FormZedU::FinCorrida() {
  ParaRelojes();
  Campo()->hide();
  OcultaOpciones();
  m_corriendo = false;
  m_enRespuesta = false;
  m_contestado = false;
  m_corrida->OcultaSenales();
  CalculaResultados();
  FijaSinGrabar(true);
  if (sesionEstandar()) GrabaStandard();
  else MuestraResultados();
}

}  // namespace zev
