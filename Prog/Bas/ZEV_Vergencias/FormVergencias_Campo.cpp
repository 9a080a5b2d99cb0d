// The field of the vergence test: the preview under the results panel, the
// instruction panel, a run's targets on the whole screen, their motion by
// the time elapsed on the clock, the keyboard's steps, the mouse drag, the
// keys of a run and the flash.

#include "FormVergencias.h"

#include "PanelResultadosVergencias.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PaletaTema.h"
#include "Parpadeo.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPalette>

#include <cmath>

namespace zev {

using namespace vergencias;

namespace {

int64_t Ahora() { return Reloj::Actual().MonotonicoNs(); }

// The instruction panel's words.
const QColor kTextoAviso(233, 237, 244);

}  // namespace

void FormVergencias::CmdInicio_Click() { MuestraAviso(); }

void FormVergencias::CmdAjustes_Click() {
  OcultaPaneles();
  Campo()->show();
  m_recentra = true;
  DibujaMuestra();
}

void FormVergencias::CmdBorra_Click() {
  OcultaPaneles();
  BorraOrientacion();
  DibujaMuestra();
}

// The motion's settings from the data boxes: the dioptres of a twip, the
// speed and the half-step in twips, the flash rhythm; false, and a message,
// when the speed or the step gives none.
bool FormVergencias::PreparaMovimiento() {
  m_dioptriasTwip = DioptriasTwip(anchoPantalla(), enPulgadas(), ATwips(width()), ValorDato(0));
  m_s = MedioTamano(ValorDato(1), ATwips(width()));
  m_parpadeo->Para();
  m_parpadeo->FijaRitmo(ValorDato(3), ValorDato(4));
  const double k = m_dioptriasTwip.value_or(0);
  const double velocidad = k > 0 ? ValorDato(5) / k : 0;
  m_medioPaso = k > 0 ? ValorDato(6) / k * 0.5 : 0;
  m_mov.FijaVelocidad(velocidad);
  if (velocidad == 0 || m_medioPaso == 0) {
    AvisaError(Mensaje(9));
    return false;
  }
  return true;
}

// The instruction panel of the mode, the run's state and the targets on
// the whole screen.
void FormVergencias::MuestraAviso() {
  OcultaPaneles();
  const bool automatico = opcion(Automatico) == 1;
  const int desde = automatico ? 6 : 0;
  std::array<QString, 6> l;
  for (int k = 0; k < 6; ++k) l[k] = m_instrucciones[desde + k];
  const QString valor = TextoDato(automatico ? 5 : 6);
  l[1] += u' ' + valor + Mensaje(20);
  l[4] += u' ' + valor + Mensaje(20);
  for (int k = 1; k < 6; ++k) l[k] = QStringLiteral(" - ") + l[k];
  // Without blur measurement the blur line goes and the others move up.
  if (!mideBorroso()) {
    l[2] = l[3];
    l[3] = l[4];
    l[4] = l[5];
    l[5].clear();
  }
  m_auto = {};
  m_manual = {};
  m_orientacion = opcion(Vertical);
  if (m_orientacion == 0) m_hayH = true;
  else m_hayV = true;
  m_condicion = Condicion(m_orientacion, m_base);
  m_aviso->FijaTexto(0, tituloPrograma() + QStringLiteral(" - ") +
                            m_panel->Label8(m_base + 6 * m_orientacion + 6)->text());
  for (int k = 0; k < 6; ++k) m_aviso->FijaTexto(k + 1, l[k]);
  m_mueve.stop();
  m_cambia.stop();
  m_pasa.stop();
  m_parpadeo->Para();
  IniciaPrueba();
  const double W = ATwips(width()), H = ATwips(height());
  m_aviso->FijaTamano(0.7 * W, 0.7 * H);
  m_aviso->Muestra(ColorDeFila(m_color1, 0), kTextoAviso);
}

void FormVergencias::IniciaPrueba() {
  m_corriendo = true;
  const double W = ATwips(width()), H = ATwips(height());
  ColocaTw(Campo(), {0, 0, W, H});
  Campo()->show();
  Campo()->raise();
  // The base words: with the red filter before the right eye the
  // selected base's word labels the values above 0.
  const QString elegida = u' ' + PalabraBase(m_orientacion, m_base);
  const QString opuesta = u' ' + PalabraBase(m_orientacion, 1 - m_base);
  m_palabras = opcion(Filtro) == 1 ? PalabrasBase{elegida, opuesta} : PalabrasBase{opuesta, elegida};
  m_mov.FijaDesplazamiento(0);
  m_centro = CentroBlancos(W, H, MedioTamano(ValorDato(1), W));
  if (!PreparaMovimiento()) {
    m_corriendo = false;
    return;
  }
  m_automatico = opcion(Automatico) == 1;
  m_verdeOn = m_rojoOn = true;
  m_sentidoBase = m_base == 1 ? 1 : -1;
  m_mov.FijaSentido(m_sentidoBase);
  m_leyendaPaso.clear();
  PintaCampo();
  PintaFondo(Entra(), ColorDeFila(m_color1, 0));
  MueveTw(Entra(), W, H);
  Entra()->show();
  DevuelveFoco();
  ColocaLeyendas(W, H);
  for (QLabel* l : m_lbl) {
    l->clear();
    l->setVisible(opcion(Leyendas) == 1);
  }
  if (opcion(Flash) != 0) m_parpadeo->Arranca();
}

void FormVergencias::ColocaLeyendas(double W, double H) {
  const QColor texto = ColorDeFila(m_color1, 3);
  for (int k = 0; k < 3; ++k) {
    m_lbl[k]->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(texto.name()));
    MueveTw(m_lbl[k], 0.05 * W, (0.8 + 0.05 * k) * H);
  }
}

// The preview: the targets at their test size under the results panel,
// moving the other way from the test's for the same key or drag.
void FormVergencias::DibujaMuestra() {
  if (m_ocupado || cargando() || !arrancado()) return;
  m_corriendo = false;
  const RectTw r = GeometriaTw(FrmResultados());
  const double W = ATwips(width()), H = ATwips(height());
  const double arriba = r.arriba + r.alto + 120;
  ColocaTw(Campo(), {r.izquierda, arriba, std::max(0.0, W - r.izquierda - 240), std::max(0.0, H - arriba - 240)});
  m_sentidoBase = m_base == 1 ? -1 : 1;
  const RectTw c = GeometriaTw(Campo());
  m_centro = CentroBlancos(c.ancho, c.alto, MedioTamano(ValorDato(1), W));
  if (m_recentra) {
    m_mov.FijaDesplazamiento(0);
    m_recentra = false;
  }
  m_mueve.stop();
  m_cambia.stop();
  m_mov.CancelaCambio();
  if (!PreparaMovimiento()) return;
  m_automatico = opcion(Automatico) == 1;
  m_verdeOn = m_rojoOn = true;
  PintaCampo();
  // The key box in the field's corner, in the field's colours: it takes
  // the keys and is not seen.
  PintaColores(Entra(), ColorDeFila(m_color1, 0), ColorDeFila(m_color1, 0));
  const RectTw entra = GeometriaTw(Entra());
  MueveTw(Entra(), c.izquierda + c.ancho - entra.ancho, c.arriba + c.alto - entra.alto);
  Entra()->show();
  for (QLabel* l : m_lbl) l->hide();
  if (opcion(Flash) != 0) m_parpadeo->Arranca();
  DevuelveFoco();
}

void FormVergencias::DibujaFiguras() {
  PintaCampo();
  DevuelveFoco();
}

// The field in its colours with both targets as the flash leaves them; the
// frame is flushed through the exposure layer and not held, so the targets
// keep moving and marks are read while it flashes.
void FormVergencias::PintaCampo() {
  LienzoEjercicio* campo = Campo();
  const RectTw c = GeometriaTw(campo);
  m_centro = CentroBlancos(c.ancho, c.alto, m_s);
  VistaBlancos v;
  v.fondo = ColorDeFila(m_color1, 0);
  v.rojo = ColorDeFila(m_color1, 3);
  v.verde = ColorDeFila(m_color1, 6);
  v.verdeEncendido = m_verdeOn;
  v.rojoEncendido = m_rojoOn;
  v.tipo = static_cast<TipoBlanco>(std::clamp(opcion(Blanco), 0, 4));
  v.s = m_s;
  v.grosor = v.tipo >= TipoBlanco::LetraA ? std::max(1, static_cast<int>(RedondeaPar(ValorDato(2)))) : 1;
  const PosicionesBlancos p = ColocaBlancos(m_centro, m_mov.Separacion(), m_orientacion);
  Exposicion(campo).Presenta([&] {
    if (campo->Imagen().isNull()) return;
    DibujaBlancos(campo->Imagen(), ATwips(1), p, v);
    campo->update();
  });
}

// The key box takes the keys, also while the instruction panel shows: an
// Enter then starts the run as it does once the panel is closed.
void FormVergencias::DevuelveFoco() {
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormVergencias::ArrancaMueve() {
  m_mov.Arranca(Ahora());
  m_mueve.start();
}

void FormVergencias::ParaMueve() {
  if (m_mueve.isActive()) m_mov.Avanza(Ahora());
  m_mueve.stop();
}

void FormVergencias::Mueve_Timer() {
  m_mov.Avanza(Ahora());
  DibujaFiguras();
}

// The reversal one second after the break: the targets now approach.
// While the motion runs it has taken the reversal at its moment already.
void FormVergencias::Cambia_Timer() {
  m_cambia.stop();
  if (m_mueve.isActive()) {
    m_mov.Avanza(Ahora());
    return;
  }
  m_mov.CancelaCambio();
  m_mov.FijaSentido(-m_sentidoBase);
  ArrancaMueve();
}

void FormVergencias::IniciaPaso(int k) {
  if (m_medioPaso <= 0) return;
  m_pasoK = k >= 0 ? 1 : -1;
  m_mov.IniciaPaso(Ahora(), DestinoPaso(m_mov.desplazamiento(), m_medioPaso, m_pasoK), m_pasoK);
  m_pasa.start();
}

void FormVergencias::Pasa_Timer() {
  const bool llegado = m_mov.AvanzaPaso(Ahora());
  PintaCampo();
  if (llegado) {
    m_pasa.stop();
    if (opcion(Leyendas) == 1) {
      const double valor = LeyendaPaso(m_mov.desplazamiento(), m_medioPaso, m_sentidoBase, ValorDato(6));
      m_leyendaPaso = Formatea(std::abs(valor), QStringLiteral("##0.00"), SignosActuales().local) + u' ' +
                      m_palabras.De(valor).trimmed();
      // Printed on the field; it stays until the next redraw.
      QImage& imagen = Campo()->Imagen();
      if (!imagen.isNull()) {
        QPainter p(&imagen);
        p.setPen(QApplication::palette().color(QPalette::Button));
        const RectTw c = GeometriaTw(Campo());
        p.drawText(QPointF(0.9 * c.ancho / ATwips(1), 0.9 * c.alto / ATwips(1)), m_leyendaPaso);
        p.end();
        Campo()->update();
      }
    }
  }
  DevuelveFoco();
}

void FormVergencias::Campo_MouseMove(int botones, double xTwips) {
  if (!(botones & 1) || (m_corriendo && m_automatico)) return;
  m_mov.FijaDesplazamiento(m_mov.Separacion() + TwipsEnteros(m_sentidoBase * (xTwips - m_pulsacionX) / 10));
  DibujaFiguras();
}

// Characters typed into the key box stay out of it.
void FormVergencias::Entra_KeyPress(int, bool* tragada) { *tragada = true; }

void FormVergencias::Entra_KeyDown(int keyCode) {
  const int codigo = Entra()->CodigoTecla();
  if (codigo == 112) {  // F1: the instruction panel
    if (m_aviso->isVisible()) m_aviso->hide();
    else if (m_corriendo) m_aviso->Muestra(ColorDeFila(m_color1, 0), kTextoAviso);
    DevuelveFoco();
  }
  if (opcion(Automatico) == 0) {
    switch (codigo) {
      case 37: case 38: case 52: case 53:
        IniciaPaso(static_cast<int>(-m_sentidoBase));
        return;
      case 39: case 40: case 54: case 55:
        IniciaPaso(static_cast<int>(m_sentidoBase));
        return;
      default:
        DibujaFiguras();
        break;
    }
  }
  if (!m_corriendo) {
    if (codigo != 112) FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  TeclaFlash(codigo);
  if (codigo == 27) {
    m_parpadeo->Para();
    m_mueve.stop();
    m_pasa.stop();
    m_cambia.stop();
    m_aviso->hide();
    TerminaPrueba();
    return;
  }
  if (codigo != 13) return;
  if (!m_automatico) {
    Ejecuta(AnotaManual(m_manual, LeeCampo(), mideBorroso()));
    return;
  }
  if (m_mueve.isActive()) m_mov.Avanza(Ahora());
  Ejecuta(PulsaEnter(m_auto, LeeCampo(), mideBorroso()));
}

// R switches the red flash, V and C the green one; every key of a run then
// sets the flash mode from the two switches and lights both targets.
void FormVergencias::TeclaFlash(int codigo) {
  if (codigo == 82) m_flashRojo = !m_flashRojo;
  if (codigo == 86 || codigo == 67) m_flashVerde = !m_flashVerde;
  const int flash = m_flashRojo && m_flashVerde ? 3 : m_flashVerde ? 2 : m_flashRojo ? 1 : 0;
  conmutadores()->FijaValorOpcion(Flash, flash);
  m_verdeOn = m_rojoOn = true;
  PintaCampo();
  if (flash == 0) m_parpadeo->Para();
  else m_parpadeo->Arranca();
}

Lectura FormVergencias::LeeCampo() const {
  Lectura l;
  l.separacion = m_mov.Separacion();
  l.dioptriasTwip = m_dioptriasTwip.value_or(0);
  l.sentido = m_mov.sentido();
  l.sentidoBase = m_sentidoBase;
  l.cambioPendiente = m_mov.cambioPendiente();
  return l;
}

void FormVergencias::Campo_MouseDown(int boton, double xTwips, double) {
  if (m_mueve.isActive()) {
    m_mov.Avanza(Ahora());
    m_mueve.stop();
  }
  m_pulsacionX = xTwips;
  if (!m_corriendo) {
    DevuelveFoco();
    return;
  }
  if (m_aviso->isVisible()) {
    m_aviso->hide();
    DevuelveFoco();
    return;
  }
  if (!m_automatico) {
    if (boton == 2) Ejecuta(AnotaManual(m_manual, LeeCampo(), mideBorroso()));
    DevuelveFoco();
    return;
  }
  m_marcaRaton = true;
  Ejecuta(PulsaCampo(m_auto, LeeCampo(), mideBorroso()));
  m_marcaRaton = false;
}

void FormVergencias::Pita(const Pitido& p) {
  if (opcion(SonidoOpcion) == 1) Exposicion::Pita(p.frecuenciaHz, p.duracionMs);
}

}  // namespace zev
