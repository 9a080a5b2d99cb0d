// The game on the field Tabla: the start, the steps and the frames, the pad
// by pointer and keys, pause, grey and white screens, the end and the four
// figures.

#include "FormPingPong.h"

#include "DibujoPingPong.h"
#include "DisenosPingPong.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "PaletaTema.h"
#include "Twips.h"

#include <QLabel>

#include <algorithm>

namespace zev {

using pingpong::Suceso;

void FormPingPong::CmdInicio_Click() {
  OcultaPaneles();
  const auto v = panelDatos()->LeeValores();
  pingpong::AjustesJuego a;
  a.velocidad = static_cast<int>(v[2]);
  a.maxBolas = static_cast<int>(v[3]);
  a.tamanoBola = v[4];
  a.tamanoPala = v[5];
  a.minutos = v[1];
  FijaSinGrabar(true);
  m_partida = AjustesDeLosDatos();
  m_coloresCambiados = false;
  m_blanca = false;
  m_pausaF1 = false;
  if (ModosColor* modos = modosColor()) modos->AplicaColores();
  m_tabla->setGeometry(rect());
  m_tabla->raise();
  usaCampoPuntero(m_tabla, pingpong::CursorCampo());
  FijaPunteroVisible(punteroVisible());
  m_juego = std::make_unique<pingpong::JuegoPingPong>(ATwips(m_tabla->width()), ATwips(m_tabla->height()), a,
                                                      [] { return Azar::Actual().Siguiente(); });
  // The key box takes the keys unseen, just outside the visible field.
  CajaEntrada* entra = Entra();
  entra->setParent(m_tabla);
  const QColor fondo = modosColor() ? modosColor()->ColorRol(0) : QColor(Qt::black);
  PintaColores(entra, fondo, fondo);
  entra->setStyleSheet(QStringLiteral("border: none;"));
  entra->move(m_tabla->width(), m_tabla->height());
  entra->show();
  m_enJuego = true;
  m_tabla->show();
  // The metronome's rate, in the field's bottom right corner over it, in
  // the balls' colour on the background.
  QLabel* hercios = Hercios();
  PintaColores(hercios, colorBola(), fondo);
  ColocaHerciosEnEsquina();
  hercios->raise();
  entra->setFocus();
  m_pintadas = 0;
  m_dibujo.Olvida();
  m_animacion.Arranca(pingpong::PeriodoPasoMs(a.velocidad));
  PintaTabla(0);
}

void FormPingPong::PasoJuego() {
  if (!m_juego) return;
  for (Suceso s : m_juego->Paso()) {
    if (s == Suceso::Fin) {
      TerminaEjercicio();
      return;
    }
    if (conmutadores()->valorOpcion(Sonido) == 1) Suena(s == Suceso::Golpe);
  }
}

// One frame: the frame, each ball where it is at this frame's time, the
// pad and the score.
void FormPingPong::PintaTabla(double desdePasoMs) {
  if (!m_juego || !m_enJuego) return;
  ++m_pintadas;
  const ModosColor* modos = modosColor();
  const QColor fondo = modos ? modos->ColorRol(0) : QColor(Qt::black);
  const QColor marco = modos ? modos->ColorRol(3) : QColor(Qt::white);
  // The image is only made anew when the field's size changed.
  if (!m_tabla->ImagenAlDia()) {
    m_tabla->Limpia(fondo);
    m_dibujo.Olvida();
  }
  m_tabla->update(m_dibujo.Dibuja(m_tabla->Imagen(), *m_juego, {fondo, marco, colorPala(), colorBola()},
                                  desdePasoMs / 1000));
}

void FormPingPong::Tabla_MouseMove(double xTwips) {
  if (!m_juego || !m_enJuego || enPausa()) return;
  m_juego->MuevePala(xTwips);
}

// The right button exchanges the pad's and the balls' colours in use; the
// colour table stays.
void FormPingPong::Tabla_MouseDown(int boton) {
  if (boton == 2 && m_enJuego) m_coloresCambiados = !m_coloresCambiados;
}

void FormPingPong::Pausa(bool pausa) {
  if (!m_enJuego) return;
  if (pausa) m_animacion.Pausa();
  else m_animacion.Reanuda();
}

void FormPingPong::Entra_KeyDown(int keyCode) {
  if (!m_enJuego) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  switch (keyCode) {
    case Qt::Key_F1:
      FormEjercicio::Entra_KeyDown(keyCode);
      m_pausaF1 = Funciones() && Funciones()->isVisible();
      Pausa(m_pausaF1 || Syntonic()->campoGris());
      return;
    case Qt::Key_F5:
      FormEjercicio::Entra_KeyDown(keyCode);
      Pausa(m_pausaF1 || Syntonic()->campoGris());
      return;
    case Qt::Key_F3:
      FormEjercicio::Entra_KeyDown(keyCode);
      return;
    case Qt::Key_F10:
    case Qt::Key_F11:
    case Qt::Key_F12:
      // The rate shown takes its corner at the size of its new text.
      FormEjercicio::Entra_KeyDown(keyCode);
      ColocaHerciosEnEsquina();
      return;
    case Qt::Key_Left:
    case Qt::Key_4:
      if (!enPausa()) m_juego->MuevePalaPor(-100);
      break;
    case Qt::Key_Right:
    case Qt::Key_6:
      if (!enPausa()) m_juego->MuevePalaPor(100);
      break;
    default:
      break;
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

// Esc ends the game; with the grey screen on it stops the balls and shows
// the white screen, and the next click on it ends the game.
void FormPingPong::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (keyAscii != 27 || !m_enJuego) return;
  if (tragada) *tragada = true;
  if (!Syntonic()->campoGris()) {
    TerminaEjercicio();
    metronomo()->Para();
    return;
  }
  m_animacion.Pausa();
  if (m_juego) m_juego->Termina();
  m_blanca = true;
  Syntonic()->MuestraColor(Qt::white);
}

// After the shell hid the grey or white screen: that click ends the game.
void FormPingPong::Syntonic_Click_Juego() {
  if (!m_enJuego) return;
  TerminaEjercicio();
}

void FormPingPong::TerminaEjercicio() {
  if (!m_enJuego) return;
  const double segundos = m_animacion.SegundosEnMovimiento();
  m_animacion.Para();
  m_enJuego = false;
  m_blanca = false;
  const int64_t puntos = m_juego ? m_juego->puntos() : 0;
  const int perdidas = m_juego ? m_juego->perdidas() : 0;
  if (m_juego) m_juego->Termina();
  CajaEntrada* entra = Entra();
  entra->setParent(this);
  entra->setStyleSheet(QString());
  entra->hide();
  m_tabla->hide();
  m_tabla->unsetCursor();
  usaCampoPuntero(nullptr);
  m_figuras = pingpong::CalculaFiguras(puntos, segundos, perdidas);
  CalculaResultados();
  AplicaTema();
}

pingpong::PalabrasResumen FormPingPong::PalabrasDelResumen(int modoColor) const {
  pingpong::PalabrasResumen p;
  p.titulo = tituloPrograma();
  p.modo = Texto(std::array<int, 3>{165, 60, 166}[std::clamp(modoColor, 0, 2)]);
  p.tiempo = Texto(121);
  // The unit's line already holds its brackets in the installed tables.
  QString unidad = Texto(184);
  if (unidad.startsWith(u'(') && unidad.endsWith(u')')) unidad = unidad.mid(1, unidad.size() - 2);
  p.unidadTiempo = unidad;
  p.puntos = Texto(151);
  p.porMinuto = Texto(569);
  return p;
}

void FormPingPong::CalculaResultados() {
  const pingpong::Figuras& f = m_figuras;
  m_resumen = pingpong::LineasResumen(f, PalabrasDelResumen(modoColor()));
  FijaResumen({m_resumen[0], m_resumen[1]});
  Resul(0)->setText(QString::number(f.puntos));
  Resul(1)->setText(f.tiempo);
  Resul(2)->setText(QString::number(f.perdidas));
  Resul(3)->setText(QString::number(f.porMinuto));
}

void FormPingPong::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_figuras = pingpong::CalculaFiguras(0, 0, 0);
  m_partida.reset();
  CalculaResultados();
}

}  // namespace zev
