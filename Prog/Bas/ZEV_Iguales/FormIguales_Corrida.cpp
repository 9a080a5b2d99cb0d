// A run of the equal and different groups exercises: its start, the click
// on a group with its score and beep, the hints, the pause, the step to
// the next screen and the result sets per character type. The waits of a
// screen and of the hints hold the program on the exposure layer: what was
// painted is on the screen first, and a click or key made meanwhile is
// handled after the wait, once.

#include "FormIguales.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelDatos.h"
#include "TeclasFuncion.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QLabel>

namespace zev {
namespace {

using namespace iguales;

const QColor kAmarillo(255, 255, 0);

}  // namespace

double FormGrupos::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

void FormGrupos::CmdInicio_Click() {
  OcultaDeslizador();
  OcultaPaneles();
  OcultaDiapositivas();
  m_presentaciones = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kPresentaciones))), 0, 32767);
  m_vistaPrevia = false;
  m_sonido = conmutador(Conmutador::Sonido) == 1;
  m_numero = 1;
  const int largo = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kCaracteres))), 0, 32767);
  const int grupos = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kGrupos))), 0, 32767);
  // A refused start leaves no run going, so a later click is never scored
  // against an old screen.
  if (grupos < 2 || largo <= 0 || m_presentaciones <= 0) return;
  m_corriendo = true;
  CalculaDisposicion();
  if (!DisponePantalla()) {
    m_corriendo = false;
    Campo()->hide();
    MuestraMensaje(Mensaje(13), {}, Mensaje(14));
    return;
  }
  GeneraGrupos();
  PresentaGrupos();
}

void FormGrupos::RodeaGrupo() {
  if (!m_corriendo || m_pantalla.respuesta <= 0) return;
  DibujaMarco(m_pantalla.respuesta, kAmarillo);
  Entra()->setFocus();
}

void FormGrupos::Campo_MouseDown(int boton, double x, double y) {
  if (!m_corriendo) {
    Campo()->hide();
    CalculaResultados();
    return;
  }
  const double W = TwipsAncho(), H = TwipsAlto();
  if (boton == Qt::RightButton) {
    // Text and frame colours change places until the next screen; the
    // screen is drawn again and its clock starts again.
    m_colorCambiado = !m_colorCambiado;
    for (QLabel* l : {m_lbm, m_lblCon}) {
      QPalette p = l->palette();
      p.setColor(QPalette::WindowText, ColorTexto());
      l->setPalette(p);
    }
    const Fase antes = fase();
    PresentaGrupos();
    m_fases.Entra(antes);
    return;
  }
  if (x < W / 10 && y < H / 15) {
    Campo()->hide();
    CalculaResultados();
    return;
  }
  if (x > W - W / 10 && y < H / 15) {
    ++m_ajustes[kAyudas];
    RodeaGrupo();
    return;
  }
  if (fase() == Fase::Pausa) {
    AvanzaPantalla();
    return;
  }
  if (fase() != Fase::Responde) return;
  const double clic = Segundos();
  const int i = GrupoEn(m_marcos, m_medioAncho, m_medioAlto, x, y);
  if (i <= 0 || i >= static_cast<int>(m_pantalla.grupos.size())) return;
  Serie& s = m_series[std::clamp(m_ajustes[kTipo], 0, 2)];
  s.tiempoTotal += clic - m_inicioPantalla;
  ++s.pantallas;
  const bool bien = i == m_pantalla.respuesta && !m_pistaVista;
  (bien ? m_lbc : m_lbi)->show();
  if (bien) ++s.aciertos;
  else ++s.fallos;
  m_pistaVista = false;
  if (conmutador(Conmutador::Pausa) == 1) {
    m_lblCon->show();
    // The right group marked over itself.
    const QColor marca = ColorTexto() == QColor(250, 250, 0) ? QColor(250, 250, 250) : QColor(250, 250, 0);
    m_fases.Presenta([&] { DibujaGrupo(m_pantalla.respuesta, marca); });
    m_fases.Entra(Fase::Pausa);
    if (m_sonido) Exposicion::Pita(bien ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
    if (Entra()->isVisible()) Entra()->setFocus();
    return;
  }
  m_fases.Entra(Fase::Parado);
  m_fases.Presenta([] {});
  if (m_sonido) Exposicion::Pita(bien ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
  Exposicion::Espera(1.0);
  AvanzaPantalla();
}

void FormGrupos::AvanzaPantalla() {
  ++m_numero;
  if (m_presentaciones != 0 && m_presentaciones < m_numero) {
    m_lblCon->show();
    Campo()->hide();
    CalculaResultados();
    return;
  }
  if (conmutador(Conmutador::Leyendas) != 1) m_lbm->hide();
  if (!DisponePantalla()) {
    Campo()->hide();
    CalculaResultados();
    return;
  }
  GeneraGrupos();
  PresentaGrupos();
}

// The end of a run (and of the sample screen): the three result sets in
// their columns, the hints used, and the preview again.
void FormGrupos::CalculaResultados() {
  metronomo()->Para();
  Funciones()->hide();
  const bool habiaCorrida = m_corriendo;
  m_corriendo = false;
  m_fases.Para();
  const QChar signo = SignosActuales().local;
  bool hay = false;
  for (int k = 0; k < 3; ++k) {
    Serie& s = m_series[k];
    s.pantallas = s.aciertos + s.fallos;
    if (s.pantallas > 0) s.tiempoMedio = s.tiempoTotal / s.pantallas;
    const auto t = TextosSerie(s, signo);
    for (int j = 0; j < 3; ++j) Resul(3 * k + j)->setText(t[j]);
    Resul(9 + k)->setText(t[3]);
    hay = hay || s.pantallas > 0;
  }
  if (m_ajustes[kAyudas] != 0) {
    m_pulsar->setText(QString::number(m_ajustes[kAyudas]) + Mensaje(25));
    m_pulsar->show();
  } else {
    m_pulsar->hide();
  }
  if (panelColores()) panelColores()->OcultaPaletas();
  if (habiaCorrida && hay) FijaSinGrabar(true);
  Entra()->hide();
  DibujaMuestra();
}

void FormGrupos::Destella(double encendido, double apagado, int veces) {
  const int i = m_pantalla.respuesta;
  const QColor resto = m_ajustes[kMarcos] == 1 ? ColorMarco() : ColorFondo();
  for (int k = 0; k < veces; ++k) {
    m_fases.Presenta([&] { DibujaMarco(i, kAmarillo); });
    Exposicion::Espera(encendido);
    m_fases.Presenta([&] { DibujaMarco(i, resto); });
    Exposicion::Espera(apagado);
  }
}

void FormGrupos::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (tragada) *tragada = true;
  if (!m_corriendo) return;
  if (keyAscii == 27) {
    Campo()->hide();
    CalculaResultados();
    return;
  }
  if (keyAscii == 32 && fase() == Fase::Responde) {
    ++m_ajustes[kAyudas];
    Destella(0.1, 0.2, 3);
    m_pistaVista = true;
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

// The shell's function keys, and F2: the right group boxed in yellow for a
// second, not counted as a hint.
void FormGrupos::Entra_KeyDown(int keyCode) {
  if (keyCode == Qt::Key_F2 && m_corriendo && fase() == Fase::Responde) {
    Destella(1.0, 0, 1);
    if (Entra()->isVisible()) Entra()->setFocus();
    return;
  }
  FormEjercicio::Entra_KeyDown(keyCode);
}

}  // namespace zev
