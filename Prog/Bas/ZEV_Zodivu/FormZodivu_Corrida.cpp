// A run of the group tachistoscope: the start, the ready text and the
// blank as phases of the run stepper, each timed from the frame that shows
// it, the group held its whole frames on the shell's exposure layer, the keys and clicks of the answer by phase, the
// check with its beep and the reveal of a wrong group, and the step to
// the next group.

#include "FormZodivu.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelColores.h"
#include "PanelTeclado.h"
#include "TeclasFuncion.h"

#include "EtiquetaClic.h"

#include "Azar.h"
#include "Decimales.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

namespace zev {
namespace {

using zodivu::TipoCaracteres;

const QColor kColorError(255, 50, 50);
// From an accepted key to the answer step; each half of the feedback.
constexpr int kEntraMs = 20;
constexpr int kMedioVeredictoMs = 1000;

void ColoreaTexto(QLabel* caja, const QColor& texto) {
  QPalette p = caja->palette();
  p.setColor(QPalette::WindowText, texto);
  caja->setPalette(p);
}

}  // namespace

// The phase stays; none is due.
void FormZodivu::ParaRelojes() { m_fases.Entra(fase()); }

int FormZodivu::MsListo() const { return static_cast<int>(std::lround(m_tiempoListo * 1000)); }
int FormZodivu::MsBlanco() const { return static_cast<int>(std::lround(0.6 * m_tiempoListo * 1000)); }

void FormZodivu::PasoFase(Fase fase) {
  switch (fase) {
    case Fase::Listo: return RelojListo_Timer();
    case Fase::Blanco: return RelojPresenta_Timer();
    case Fase::Respuesta: return RelojEntra_Timer();
    case Fase::Corrigiendo: return RelojEspera_Timer();
    case Fase::Nuevo: return RelojNuevo_Timer();
    case Fase::Parado:
    case Fase::Esperando:
      return;
  }
}

void FormZodivu::CmdInicio_Click() {
  OcultaPaneles();
  m_vistaGrande = false;
  m_grupos.usadas.clear();
  if (!(Rdecimal(TextoDato(2)) > 0)) {
    AvisaError(TextoIdioma(346));
    return;
  }
  const auto tipo = static_cast<TipoCaracteres>(std::clamp(m_ajustes.tipo, 0, tipoMaximo()));
  m_corrida.tipo = tipo;
  m_corrida.tipoGrupo = zodivu::TipoGrupoDe(tipo, m_nivel, m_corrida.tipoGrupo);
  m_corrida.flechas = tipo == TipoCaracteres::Flechas;
  m_corrida.nivelFlecha = m_nivel;
  m_corrida.capitales = conmutador(Conmutador::Capital) == 1;
  m_corrida.cero5 = m_cero5 == 1;
  for (int k : {1, 3, 7, 9}) m_flechado->Tecla(k)->setVisible(m_nivel != 0);
  if (tipo == TipoCaracteres::Palabras && !Rdecimal(TextoDato(3), kDecimalVacio).numero)
    FijaTextoDato(3, QStringLiteral("0"));
  m_corrida.largoCampo = std::clamp(static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)))), 0, zodivu::kCajas);
  // The clinician is told, with the settings to change, when the groups
  // would leave the screen or cover its labels; nothing is shown then.
  const EncajeCampo encaje = EncajeCorrida();
  if (!encaje.Cabe()) {
    QStringList datos = {TextoIdioma(468)};
    if (encaje.horizontal) datos << TextoIdioma(483);
    AvisaError(AvisoNoCabe(textos(), datos));
    return;
  }
  m_k = 1;
  m_total = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(1))), 0, 32767);
  m_grupos.n = zodivu::LargoInicial(m_corrida);
  m_grupos.grupo.clear();
  m_corrida.azar = m_ajustes.seleccion == 1;
  if (m_corrida.azar) {
    // One seed a run, from the program's generator that start-up seeded
    // from the clock.
    m_azar.Siembra(static_cast<uint32_t>(Azar::Actual().Siguiente() * 4294967296.0));
  } else {
    m_azar.Reinicia();
    m_azar.Siembra(static_cast<uint32_t>(m_ajustes.secuencia));
  }
  m_fila.Cierra();
  m_pausa = conmutador(Conmutador::Pausa) == 1;
  m_c.repeticiones = 0;
  m_corriendo = true;
  DisponePantalla();
  PreparaRuvev(true);
}

void FormZodivu::PreparaRuvev(bool nuevo) {
  for (QWidget* w : {static_cast<QWidget*>(m_espera), static_cast<QWidget*>(m_correcto),
                     static_cast<QWidget*>(m_incorrecto)})
    w->hide();
  ParaRelojes();
  m_fila.Cierra();
  m_cuenta->setText(QStringLiteral("%1/%2").arg(m_k).arg(m_total));
  m_cuenta->adjustSize();
  m_cuenta->move(APixeles(0.98 * TwipsAncho() - ATwips(m_cuenta->width())), m_cuenta->y());
  Entra()->clear();
  Entra()->hide();
  if (nuevo) {
    zodivu::AvanzaSecuencia(m_grupos, m_corrida, m_secuencias);
    if (zodivu::GeneraGrupo(m_corrida, m_secuencias, m_palabras, m_azar, m_grupos)) {
      DisponePantalla();
    } else {
      AvisaError(QStringLiteral("Error"));
      // Without any group to show, the run cannot go on.
      if (m_grupos.grupo.isEmpty()) return CalculaResultados();
    }
  }
  const QColor texto = ColorZ(1);
  for (int i = 0; i < zodivu::kCajas; ++i) {
    m_te[i]->clear();
    m_te[i]->hide();
    m_ts[i]->clear();
    m_ts[i]->hide();
    ColoreaTexto(m_te[i], texto);
  }
  m_listo->show();
  m_listo->raise();
  m_tiempoListo = 1.2;
  AparcaEntra();
  // The ready text is timed from the frame that shows it.
  m_fases.ProgramaDesde(Fase::Listo, m_fases.Presenta([] {}), MsListo());
}

// Out of sight at the right edge, with the focus, so that the keys of the
// ready phase reach the handlers.
void FormZodivu::AparcaEntra() {
  CajaEntrada* e = Entra();
  e->move(width() + APixeles(10), e->y());
  e->setEnabled(true);
  e->show();
  e->raise();
  e->setFocus();
}

void FormZodivu::ColocaEntra(int posicion) {
  CajaEntrada* e = Entra();
  const QLabel* caja = m_te[std::clamp(posicion, 1, zodivu::kCajas) - 1];
  e->setGeometry(caja->geometry().translated(Campo()->pos()));
  e->clear();
  e->show();
  e->raise();
  e->setFocus();
}

// The blank is timed from the frame without the ready text.
void FormZodivu::RelojListo_Timer() {
  m_fases.ProgramaDesde(Fase::Blanco, m_fases.Presenta([this] { m_listo->hide(); }), MsBlanco());
  Entra()->setFocus();
}

void FormZodivu::RelojPresenta_Timer() {
  ParaRelojes();
  PresentaRuvev();
}

// The group is painted and held its whole frames; keys pressed meanwhile
// stay queued and are answers once the row opens below.
void FormZodivu::PresentaRuvev() {
  const int n = m_grupos.n;
  m_mostrado.clear();
  for (int i = 0; i < n && i < m_grupos.grupo.size(); ++i) {
    const QChar g = m_grupos.grupo[i];
    const QChar c = m_corrida.flechas ? zodivu::CaracterFlecha(m_corrida.nivelFlecha, g.unicode() - u'0') : g;
    m_mostrado += c;
    MuestraCaracter(m_te[i], c);
    MuestraCaracter(m_ts[i], c);
  }
  const MedidaExposicion m = m_fases.Expone(
      [this] {
        for (int i = 0; i < m_mostrado.size(); ++i) MuestraEncima(m_te[i]);
      },
      Rdecimal(TextoDato(2)),
      [this] {
        for (int i = 0; i < m_mostrado.size(); ++i) {
          m_te[i]->clear();
          m_te[i]->hide();
        }
      });
  m_ultimaExposicionNs = m.EncendidaNs();
  m_ultimosFotogramas = m.fotogramas;
  for (QWidget* w : {static_cast<QWidget*>(m_correcto), static_cast<QWidget*>(m_incorrecto),
                     static_cast<QWidget*>(m_listo)})
    w->hide();
  m_fila.Abre(static_cast<int>(m_mostrado.size()));
  m_fases.Entra(Fase::Respuesta);
  ColocaEntra(1);
  m_inicioRespuesta = Segundos();
  m_fases.Programa(Fase::Respuesta, kEntraMs);
}

void FormZodivu::RelojEntra_Timer() {
  ParaRelojes();
  m_finRespuesta = Segundos();
  if (fase() != Fase::Respuesta) return;
  if (m_fila.completa()) {
    Entra()->hide();
    CompruebaGrupo();
    return;
  }
  ColocaEntra(m_fila.posicion());
}

void FormZodivu::CompruebaGrupo() {
  m_fases.Entra(Fase::Corrigiendo);
  const zodivu::Comprobacion r =
      zodivu::CompruebaGrupo(m_c, m_mostrado, m_fila.escrito(), m_finRespuesta - m_inicioRespuesta);
  m_fila.Cierra();
  const QColor texto = ColorZ(1);
  for (int i = 0; i < m_mostrado.size(); ++i) {
    ColoreaTexto(m_te[i], r.bien[i] ? texto : kColorError);
    m_te[i]->show();
  }
  QLabel* veredicto = r.grupoBien ? static_cast<QLabel*>(m_correcto) : static_cast<QLabel*>(m_incorrecto);
  const Exposicion& exposicion = m_fases.exposicion();
  // The verdict is on the screen before the beep holds the program.
  exposicion.Presenta([veredicto] { MuestraEncima(veredicto); });
  if (m_sonido) Exposicion::Pita(r.grupoBien ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
  if (!r.grupoBien) {
    if (m_pausa) {
      for (int i = 0; i < m_mostrado.size(); ++i)
        exposicion.Muestra([this, i] { MuestraEncima(m_ts[i]); }, 0.3 * m_tiempoListo);
      exposicion.Presenta([] {});
    } else {
      exposicion.Presenta([this] {
        for (int i = 0; i < m_mostrado.size(); ++i) MuestraEncima(m_ts[i]);
      });
    }
  }
  AparcaEntra();
  if (m_pausa) {
    m_espera->show();
    m_espera->raise();
    m_fases.Entra(Fase::Esperando);
  } else {
    m_fases.Programa(Fase::Corrigiendo, kMedioVeredictoMs);
  }
}

// The second second of the feedback follows the first without a gap.
void FormZodivu::RelojEspera_Timer() { m_fases.Sigue(Fase::Nuevo, kMedioVeredictoMs); }

void FormZodivu::RelojNuevo_Timer() {
  ParaRelojes();
  AvanzaPantalla();
}

void FormZodivu::AvanzaPantalla() {
  if (!corriendo()) return;
  ++m_k;
  if (m_k > m_total) return CalculaResultados();
  PreparaRuvev(true);
}

void FormZodivu::EntraCaracter(QChar c) {
  if (fase() != Fase::Respuesta || !m_fila.Entra(c)) return;
  QLabel* caja = m_te[m_fila.posicion() - 2];
  MuestraCaracter(caja, c);
  caja->show();
  m_fases.Programa(Fase::Respuesta, kEntraMs);
}

void FormZodivu::Atras() {
  if (fase() != Fase::Respuesta) return;
  const int p = m_fila.posicion();
  if (m_fila.Atras()) {
    for (int i : {p, p - 1})
      if (i >= 1 && i <= zodivu::kCajas) {
        m_te[i - 1]->clear();
        m_te[i - 1]->hide();
      }
  }
  ColocaEntra(m_fila.posicion());
}

// A repeat shows the same group again after a whole ready phase; what was
// typed is dropped.
void FormZodivu::Repite() {
  if (fase() != Fase::Listo && fase() != Fase::Blanco && fase() != Fase::Respuesta) return;
  ++m_c.repeticiones;
  PreparaRuvev(false);
}

void FormZodivu::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (!corriendo()) return;
  *tragada = true;
  if (keyAscii == 27) {
    if (Funciones()) Funciones()->hide();
    return CalculaResultados();
  }
  if (fase() == Fase::Esperando) {
    if (keyAscii == 13) AvanzaPantalla();
    return;
  }
  if (keyAscii == 8) {
    Atras();
  } else if (keyAscii == 32) {
    Repite();
  } else if (const auto c = zodivu::CaracterDeTecla(QChar(char16_t(keyAscii)), m_corrida)) {
    EntraCaracter(*c);
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormZodivu::Entra_KeyDown(int keyCode) {
  switch (fase()) {
    case Fase::Parado:
      return FormEjercicio::Entra_KeyDown(keyCode);
    case Fase::Listo:
    case Fase::Blanco:
      if (!EsTeclaFuncion(keyCode)) return;
      FormEjercicio::Entra_KeyDown(keyCode);
      // A function key before the exposure starts the ready phase again.
      AparcaEntra();
      m_fases.ProgramaDesde(Fase::Listo, m_fases.Presenta([this] { m_listo->show(); }), MsListo());
      return;
    case Fase::Respuesta:
      if (EsTeclaFuncion(keyCode)) {
        FormEjercicio::Entra_KeyDown(keyCode);
        ColocaEntra(m_fila.posicion());
      } else if (const auto c = zodivu::FlechaDeCursor(keyCode, m_corrida)) {
        EntraCaracter(*c);
      }
      return;
    case Fase::Corrigiendo:
    case Fase::Nuevo:
    case Fase::Esperando:
      return;
  }
}

void FormZodivu::Tecla_Click(int k) {
  if (k >= 0 && k <= 9) {
    EntraCaracter(QChar(u'0' + k));
    if (m_fila.completa()) m_teclado->hide();
  } else if (k == 10) {
    if (m_fila.posicion() > 1 && m_fila.AdmiteTeclas()) Atras();
  } else if (k == 11) {
    Repite();
  }
}

void FormZodivu::Flecha_Click(int k) {
  if (k >= 1 && k <= 9 && k != 5) {
    if (m_corrida.nivelFlecha == 0 && k % 2 == 1) return;
    EntraCaracter(zodivu::CaracterFlecha(m_corrida.nivelFlecha, k));
    if (m_fila.completa()) m_flechado->hide();
  } else if (k == 5) {
    Atras();
  } else if (k == 0) {
    Repite();
  }
}

void FormZodivu::Campo_MouseDown(int boton, double xTwips, double yTwips) {
  if (fase() == Fase::Esperando) return AvanzaPantalla();
  if (boton == 2) {
    FijaCambioColores(!cambioColores());
    AplicaColores();
    if (!m_disposicionCorrida) DibujaMuestra();
  }
  if (m_vistaGrande) {
    m_vistaGrande = false;
    DibujaMuestra();
    return;
  }
  const double W = TwipsAncho(), H = TwipsAlto();
  if (corriendo() && xTwips > 0.85 * W) {
    if (m_corrida.tipo == TipoCaracteres::Numeros) m_teclado->show();
    if (m_corrida.flechas) m_flechado->show();
  }
  if (corriendo() && xTwips < RedondeaPar(W / 15) && yTwips < RedondeaPar(H / 15)) return CalculaResultados();
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormZodivu::Campo_MouseMove(double xTwips) {
  if (!corriendo()) return;
  if (xTwips > 0.85 * TwipsAncho()) {
    if (m_corrida.tipo == TipoCaracteres::Numeros) {
      m_teclado->show();
      m_teclado->raise();
    }
    if (m_corrida.flechas) {
      m_flechado->show();
      m_flechado->raise();
    }
  } else {
    m_teclado->hide();
    m_flechado->hide();
  }
}

}  // namespace zev
