// The field of the Hess test: the preview at the targets' true places,
// the start of an eye with its notice, the cross moved by the mouse and
// the keys, the recording of the points, the flicker and the end of an eye.

#include "FormHess.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "BuscaResultados.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "Parpadeo.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QLabel>

#include <cmath>

namespace zev {
// Replaces the stored geometry on each call and returns false when it comes back empty.
// ColocaCampo dereferences m_geo unchecked, so a true result here must come first.
bool FormHess::CalculaGeometria() {
  m_geo = hess::CalculaGeometria(ATwips(width()), ATwips(height()), anchoPantalla(), altoPantalla(), enPulgadas(),
                                 AjustesActuales());
  return m_geo.has_value();
}

// The field over the whole window, or from the save cell's left edge to
// the window's right edge over its full height.
void FormHess::ColocaCampo(bool pantallaCompleta) {
  const double W = ATwips(width()), H = ATwips(height());
  double izquierda = 0;
  // Without a save cell in the bar the left edge stays 0 and the preview takes the whole window
  // too.
  if (!pantallaCompleta)
    if (QLabel* celda = CeldaBarra(Boton::Graba)) izquierda = ATwips(celda->mapTo(this, QPoint(0, 0)).x());
  ColocaTw(Campo(), {izquierda, 0, W - izquierda, H});
  const RectTw c = GeometriaTw(Campo());
  // The targets are placed from the size read back from the field, not from the size asked for, so
  // they match the surface they are drawn on.
  m_dianas = hess::ColocaDianas(*m_geo, c.ancho, c.alto, W);
  // The box lies just outside the visible field, at its bottom right corner.
  MueveTw(Entra(), c.izquierda + c.ancho, c.alto);
  // The box is out of sight but must be shown and enabled, as it holds the focus and receives the
  // keys of the measurement.
  Entra()->show();
  Entra()->setEnabled(true);
}

void FormHess::PreparaCampo() {
  // Edits of the data fields and switch changes both lead here. During a run or under the notice,
  // going on would shrink the full-window field and move its targets.
  if (m_sinDibujo || cargando() || m_midiendo || m_aviso->isVisible()) return;
  m_dianasEnA = hess::DianasEnColorA(m_ojo, opcion(Filtro));
  m_parpadean = hess::ReglaParpadeo(opcion(Flash), m_dianasEnA);
  if (!CalculaGeometria()) return;
  ColocaCampo(false);
  FijaVisibles(9, true);
  // The preview leaves out targets 1, 4 and 7, which share a column, and rests the cross midway
  // between columns 2 and 3 and between the first two rows.
  for (int k : {1, 4, 7}) m_superior[k] = m_inferior[k] = false;
  m_x = (m_dianas.x[2] + m_dianas.x[3]) / 2.0;
  m_y = (m_dianas.y[2] + m_dianas.y[5]) / 2.0;
  m_cruzVisible = true;
  DevuelveFoco();
  DibujaCampo();
  m_parpadeo->Para();
  m_parpadeo->FijaRitmo(Rdecimal(TextoDato(5)), Rdecimal(TextoDato(6)));
  if (opcion(Flash) != 0 && Campo()->isVisible()) m_parpadeo->Arranca();
}

// Sets both halves of targets 1 to 9 and leaves the unused index 0 alone. With (3, true) targets 1
// to 3 show and 4 to 9 go dark; with false all nine go dark.
void FormHess::FijaVisibles(int hasta, bool visibles) {
  for (int k = 1; k <= 9; ++k) m_superior[k] = m_inferior[k] = visibles && k <= hasta;
}

void FormHess::DibujaCampo() {
  if (!m_geo) return;
  hess::VistaCampo v;
  v.superior = m_superior;
  v.inferior = m_inferior;
  v.cruz = m_cruzVisible;
  v.x = m_x;
  v.y = m_y;
  // The row of nine values holds three colours, starting at 0, 3 and 6: background, A and B. The
  // cross takes whichever of A and B the targets do not.
  v.fondo = ColorDeFila(m_color, 0);
  const QColor a = ColorDeFila(m_color, 3), b = ColorDeFila(m_color, 6);
  v.dianas = m_dianasEnA ? a : b;
  v.cruzColor = m_dianasEnA ? b : a;
  hess::DibujaCampo(Campo()->Imagen(), *m_geo, m_dianas, v, ATwips(1));
  Campo()->update();
}

void FormHess::MueveCruz() { DibujaCampo(); }

void FormHess::DevuelveFoco() {
  if (Campo()->isVisible()) Entra()->setFocus();
}

void FormHess::CmdInicio_Click() {
  OcultaPaneles();
  m_parpadeo->Para();
  FrmBusca()->hide();
  for (EtiquetaClic* f : m_figura) f->hide();
  // In sequential mode the count is the index of the next point to record, so a run has to begin
  // at 0.
  m_contador = 0;
  m_ampliado = false;
  IniciaOjo();
}

void FormHess::IniciaOjo() {
  m_midiendo = false;
  FijaVisibles(9, false);
  m_dianasEnA = hess::DianasEnColorA(m_ojo, opcion(Filtro));
  m_parpadean = hess::ReglaParpadeo(opcion(Flash), m_dianasEnA);
  m_flashRojo = opcion(Flash) == 1 || opcion(Flash) == 3;
  m_flashVerde = opcion(Flash) == 2 || opcion(Flash) == 3;
  if (!CalculaGeometria()) {
    AvisaError(TextoPantallaNoValida(lengua()));
    return;
  }
  ColocaCampo(true);
  Campo()->show();
  Campo()->raise();
  // Sequential mode shows the upper halves of all nine targets while the notice is up;
  // ComienzaMedida clears them again.
  if (m_fijacion == 0)
    for (int k = 1; k <= 9; ++k) m_superior[k] = true;
  m_pendiente.fill(true);
  m_pendiente[0] = false;
  m_parpadeo->FijaRitmo(Rdecimal(TextoDato(5)), Rdecimal(TextoDato(6)));
  m_cruzVisible = false;
  DibujaCampo();
  m_aviso->FijaTexto(0, m_textosAviso[m_ojo]);
  m_aviso->FijaTexto(1, m_pulse);
  m_aviso->Muestra(ColorDeFila(m_color, 0), QColor(255, 255, 192));
  Campo()->setCursor(Qt::ArrowCursor);
  DevuelveFoco();
}

void FormHess::ComienzaMedida() {
  m_aviso->hide();
  FijaVisibles(9, m_fijacion == 1);
  Campo()->setCursor(m_puntero);
  m_cruzVisible = true;
  if (opcion(Flash) != 0) m_parpadeo->Arranca();
  // Closed here so that the first mark of a run makes no sound; AnotaPunto opens it for the
  // following ones.
  m_pitaAbierto = false;
  m_midiendo = true;
  const RectTw c = GeometriaTw(Campo());
  // Both operands are whole, so the quarter is cut to whole twips: a width of 4803 puts the cross
  // at 1200.
  m_x = static_cast<int>(RedondeaPar(c.ancho)) / 4;
  m_y = static_cast<int>(RedondeaPar(c.alto)) / 4;
  DibujaCampo();
  DevuelveFoco();
}

// The cross follows the pointer within the field.
void FormHess::Campo_MouseMove(double xTwips, double yTwips) {
  if (!m_midiendo) return;
  const RectTw c = GeometriaTw(Campo());
  m_x = std::clamp(xTwips, 0.0, c.ancho);
  m_y = std::clamp(yTwips, 0.0, c.alto);
  MueveCruz();
  DevuelveFoco();
}

// A press means one of three things: it starts the run while the notice is up, closes the preview
// when nothing is being measured, or marks a point during a run.
void FormHess::Campo_MouseDown(int, double xTwips, double yTwips) {
  if (m_aviso->isVisible()) {
    ComienzaMedida();
    return;
  }
  if (!m_midiendo) {
    m_parpadeo->Para();
    Campo()->hide();
    return;
  }
  m_x = xTwips;
  m_y = yTwips;
  AnotaPunto();
  DevuelveFoco();
}

// The arrows and the digits 4, 6, 8, 2 move the cross by one prism
// dioptre on their axis.
void FormHess::Entra_KeyDown(int keyCode) {
  if (!m_geo) return;
  double dx = 0, dy = 0;
  switch (keyCode) {
    case Qt::Key_Left: case Qt::Key_4: dx = -1; break;
    case Qt::Key_Right: case Qt::Key_6: dx = 1; break;
    case Qt::Key_Up: case Qt::Key_8: dy = -1; break;
    case Qt::Key_Down: case Qt::Key_2: dy = 1; break;
    default: FormEjercicio::Entra_KeyDown(keyCode); return;
  }
  // Tested after the switch, so that other keys reach the shell even when no run is on.
  if (!m_midiendo) return;
  const RectTw c = GeometriaTw(Campo());
  // The geometry gives dioptres per twip, so one dioptre is its inverse: at 0.01 per twip the
  // cross moves 100 twips. Each axis has its own factor.
  m_x = std::clamp(m_x + dx / m_geo->dpPorTwipH, 0.0, c.ancho);
  m_y = std::clamp(m_y + dy / m_geo->dpPorTwipV, 0.0, c.alto);
  MueveCruz();
}

void FormHess::Entra_KeyPress(int keyAscii, bool* tragada) {
  *tragada = true;
  if (!m_midiendo) return;
  if (keyAscii == 'R' || keyAscii == 'r') m_flashRojo = !m_flashRojo;
  if (keyAscii == 'V' || keyAscii == 'v') m_flashVerde = !m_flashVerde;
  if (!m_flashRojo && !m_flashVerde) m_parpadeo->Para();
  else m_parpadeo->Arranca();
  Enciende();
  m_parpadean = hess::ReglaParpadeo(opcion(Flash), m_dianasEnA);
  if (keyAscii == 27) {
    m_parpadeo->Para();
    m_aviso->hide();
    TerminaOjo();
  } else if (keyAscii == 13 || keyAscii == 32) {
    AnotaPunto();
  }
}

// Switched on: the cross and the targets on show so far; in the
// all-at-once mode every target not yet marked.
void FormHess::Enciende() {
  m_cruzVisible = true;
  for (int k = 1; k <= 9; ++k) {
    // Visibility is worked out afresh, since Apaga keeps no record of what it hid. The preview
    // sets the count to 9, which lights all nine targets.
    const bool visible = m_fijacion == 1 && m_midiendo ? m_pendiente[k] : k <= m_contador;
    m_superior[k] = m_inferior[k] = visible;
  }
  DibujaCampo();
}

void FormHess::Apaga() {
  if (m_parpadean.dianas) FijaVisibles(9, false);
  if (m_parpadean.cruz) m_cruzVisible = false;
  DibujaCampo();
}

void FormHess::AnotaPunto() {
  if (opcion(SonidoOpcion) == 1 && m_pitaAbierto) Sonido::Actual().Pita(frecuenciaAcierto(), duracionPitidoMs());
  m_pitaAbierto = true;
  hess::PuntosOjo& puntos = m_puntos[m_ojo];
  if (m_fijacion == 1) {
    // The nearest target not yet marked; among equal distances the lowest number.
    int mejor = static_cast<int>(RedondeaPar(2 * GeometriaTw(Campo()).ancho)), elegido = 0, quedan = 0;
    for (int j = 1; j <= 9; ++j) {
      if (!m_pendiente[j]) continue;
      ++quedan;
      // The distance is the sum of both axes, not the straight line: 300 twips across and 400 down
      // count as 700.
      const int distancia = static_cast<int>(RedondeaPar(std::abs(m_x - m_dianas.x[j]) + std::abs(m_y - m_dianas.y[j])));
      if (distancia < mejor) {
        mejor = distancia;
        elegido = j;
      }
    }
    if (elegido == 0) {
      TerminaOjo();
      return;
    }
    puntos[elegido].dx = m_x - m_dianas.x[elegido];
    puntos[elegido].dy = m_y - m_dianas.y[elegido];
    m_pendiente[elegido] = false;
    m_superior[elegido] = m_inferior[elegido] = false;
    // The count was taken before this mark, so 1 means that the target just marked was the last.
    if (quedan == 1) TerminaOjo();
    else DibujaCampo();
    return;
  }
  // The first press of a sequential run is stored at index 0, before any target shows, and brings
  // up target 1. The press at index 9 makes the count 10 and ends the run, so nine targets take
  // ten presses.
  const int n = m_contador;
  puntos[n].dx = m_x - m_dianas.x[n];
  puntos[n].dy = m_y - m_dianas.y[n];
  ++m_contador;
  if (m_contador == 10) {
    TerminaOjo();
    return;
  }
  m_superior[m_contador] = m_inferior[m_contador] = true;
  AlejaCruz(m_contador);
  DibujaCampo();
}

// The cross starts the next target away from it.
void FormHess::AlejaCruz(int n) {
  const hess::Dianas& d = m_dianas;
  // The cross goes midway between two columns and two rows, never onto a target. For target 5 that
  // is between columns 2 and 3 and between the rows of 4 and 7.
  m_x = (n == 1 || n == 4 || n == 7) ? (d.x[1] + d.x[2]) / 2.0 : (d.x[2] + d.x[3]) / 2.0;
  m_y = n <= 3 ? (d.y[1] + d.y[4]) / 2.0 : (d.y[4] + d.y[7]) / 2.0;
}

void FormHess::TerminaOjo() {
  m_parpadeo->Para();
  m_midiendo = false;
  if (m_geo) {
    // A full sequential run ends with the count at 10, hence the cap at 9.
    const int n = m_fijacion == 1 ? 9 : std::min(m_contador, 9);
    // The conversion comes before the results and charts below, which show the converted points.
    hess::ConvierteDioptrias(m_puntos[m_ojo], n, *m_geo, SignosActuales().local);
  }
  MuestraResultados();
  FijaSinGrabar(hess::OjoCompleto(m_puntos[0]) || hess::OjoCompleto(m_puntos[1]));
  Campo()->hide();
  // Points of the other eye from an earlier run are still held, so both charts may be drawn.
  for (int e = 0; e < 2; ++e)
    if (hess::OjoCompleto(m_puntos[e])) DibujaGraficoHess(e, true);
  update();
}

void FormHess::CmdAjustes_Click() {
  OcultaPaneles();
  for (EtiquetaClic* f : m_figura) f->hide();
  Campo()->setVisible(!Campo()->isVisible());
  m_contador = 9;
  CalculaGeometria();
  MuestraResultados();
  // Must be cleared before PreparaCampo, which returns at once while a run is on.
  m_midiendo = false;
  if (!Campo()->isVisible()) {
    m_parpadeo->Para();
    return;
  }
  Campo()->raise();
  Campo()->setCursor(m_puntero);
  PreparaCampo();
  m_parpadeo->ParaEncendido();
}

}  // namespace zev
