// The viewing screen: the pair composed over the whole window, the control
// panel at one edge, the size slider, the key commands and the mode list.

#include "Form3D.h"

#include "CajaEntrada.h"
#include "CodigosTecla.h"
#include "ListaBinaural.h"
#include "ListaModos3D.h"
#include "PanelDatos.h"
#include "PanelTeclado3D.h"

#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

namespace zev {
namespace {

using namespace vision3d;

// The size step runs linearly along the slider's track: -768 at its left end, 1024 at its right, a
// run of 1792. Step 0 therefore lies 768/1792, or 3/7, of the way along.
constexpr int kPasoMinimoDeslizador = -768;
constexpr int kPasoMaximoDeslizador = 1024;
constexpr int kRecorridoDeslizador = kPasoMaximoDeslizador - kPasoMinimoDeslizador;

}  // namespace

void Form3D::CreaVista() {
  m_lienzo = new EtiquetaClic(this);
  m_lienzo->setObjectName(QStringLiteral("Vista3D"));
  m_lienzo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_lienzo->hide();
  connect(m_lienzo, &EtiquetaClic::Click, this, [this] { Form_Click(); });
  m_teclado = new PanelTeclado3D(this);
  m_teclado->hide();
  connect(m_teclado, &PanelTeclado3D::Pulsado, this, &Form3D::Teclado_Click);
  connect(m_teclado, &PanelTeclado3D::Deslizador_MouseDown, this, &Form3D::Deslizador_MouseDown);
  connect(m_teclado, &PanelTeclado3D::Deslizador_MouseMove, this, &Form3D::Deslizador_MouseMove);
  connect(m_teclado, &PanelTeclado3D::Deslizador_MouseUp, this, &Form3D::Deslizador_MouseUp);
  connect(m_teclado, &PanelTeclado3D::MouseMove, this, [this](int tip) {
    if (tip == PanelTeclado3D::kOcultaSalirYGrabar) {
      m_teclado->Tip(13)->hide();
      m_teclado->Tip(14)->hide();
      return;
    }
    // Shows the one tip asked for and hides the other two; -1, which the bare panel sends, matches
    // none and hides all three.
    for (int k = 13; k <= 15; ++k) m_teclado->Tip(k)->setVisible(k == tip);
  });
  m_lineaDisparidad = new QLabel(this);
  m_lineaDisparidad->setObjectName(QStringLiteral("Disparidad"));
  m_lineaDisparidad->setStyleSheet(QStringLiteral("color:white;background:black;font:bold 12pt 'Arial';"));
  m_lineaDisparidad->hide();
  m_seleccion = new ListaModos3D(this);
  connect(m_seleccion, &ListaModos3D::MouseDown, this, &Form3D::FrmSeleccion_MouseDown);
  connect(m_seleccion, &ListaModos3D::Selecc_Click, this, &Form3D::Selecc_Click);
}

// ---- the two screens ----

void Form3D::CmdInicio_Click() {
  if (m_sinPareja) return;
  OcultaPaneles();
  // Set before CambiaPantalla, which branches on it, as do ColocaPanel and MuestraDisparidad when
  // they run from there.
  m_enVista = true;
  m_marcada = false;
  FijaSinGrabar(false);
  OcultaDeslizador();
  ColocaTamano();
  CambiaPantalla();
}

void Form3D::CambiaPantalla() {
  if (m_enVista) {
    m_lienzo->setGeometry(rect());
    m_lienzo->show();
    m_lienzo->raise();
    // Composes once with the previous size step; the composition that stays is the one below,
    // after AjustaTamano and AplicaFiltros have run.
    ColocaPanel();
    m_teclado->show();
    m_teclado->raise();
    m_verDisparidad = true;
    AjustaTamano();
    AplicaFiltros();
    ComponeAnaglifo();
    m_lienzo->setFocusPolicy(Qt::StrongFocus);
    // With the focus here and not in a box, keys the canvas does not take pass up to the form's
    // keyPressEvent.
    m_lienzo->setFocus();
    return;
  }
  m_teclado->hide();
  m_lineaDisparidad->hide();
  m_lienzo->hide();
  if (m_marcada) AnotaMedida();
  ActualizaBotones();
}

// Puts the panel 8 pixels from the chosen edge and, on the viewing screen, composes again;
// resizeEvent counts on that to redraw at the new size.
void Form3D::ColocaPanel() {
  const int izquierda = m_panelIzquierda ? 8 : width() - m_teclado->width() - 8;
  m_teclado->move(izquierda, 8);
  if (m_enVista) ComponeAnaglifo();
}

void Form3D::CmdLado_Click() {
  m_panelIzquierda = !m_panelIzquierda;
  ColocaPanel();
}

// With the fit flag the pictures fill the window in steps of 16 pixels;
// without it they show at their own size. Never below the lower bound of
// the size step.
void Form3D::AjustaTamano() {
  if (m_ajuste && !m_imagenI.isNull()) {
    // The smaller free room decides, so both directions fit, and it is negative for pictures
    // larger than the window. A window of 1920 x 1080 with pictures of 1000 x 800 leaves 920 and
    // 280, so the step is 17 * 16 = 272.
    const int resto = std::min(height() - m_imagenI.height(), width() - m_imagenI.width());
    m_paso = static_cast<int>(DivEntera(resto, 16).value_or(0)) * 16;
  } else {
    m_paso = 0;
  }
  if (!m_imagenI.isNull()) m_paso = std::max(m_paso, PasoMinimoPara(m_imagenI.width()));
  ColocaTamano();
}

// Sets the scale and offset that turn a step into the button's left edge, then puts the button
// there. Deslizador_MouseMove uses the same two values the other way round.
void Form3D::ColocaTamano() {
  QWidget* pista = m_teclado->LinDes();
  QWidget* boton = m_teclado->Deslizador();
  m_escala = static_cast<double>(pista->width()) / kRecorridoDeslizador;
  // The place of step 0 less half the button, so that the button's centre marks the step. A track
  // at x = 16, 224 wide, with a button of 16 gives a scale of 0.125 and an offset of 16 + 96 - 8 =
  // 104; step 256 then puts the left edge at 136.
  m_offset = RedondeaPar((static_cast<double>(pista->x()) * kRecorridoDeslizador + pista->width() * 768.0) /
                         kRecorridoDeslizador) -
             static_cast<int>(DivEntera(boton->width(), 2).value_or(0));
  boton->move(static_cast<int>(RedondeaPar(m_paso * m_escala + m_offset)), boton->y());
  m_arrastra = false;
}

void Form3D::Deslizador_MouseDown(int x) {
  m_arrastra = true;
  m_x0 = x;
}

void Form3D::Deslizador_MouseMove(int x) {
  if (!m_arrastra || m_escala <= 0) return;
  QWidget* boton = m_teclado->Deslizador();
  // x is measured inside the button, so this keeps the grabbed point under the pointer. With the
  // button at 104, grabbed at 5 and now at 13, the edge goes to 112; a scale of 0.125 and an
  // offset of 104 make that step 64.
  double a = boton->x() + (x - m_x0);
  double v = (a - m_offset) / m_escala;
  const double minimo = std::max<double>(kPasoMinimoDeslizador, m_imagenI.isNull() ? kPasoMinimoDeslizador : PasoMinimoPara(m_imagenI.width()));
  if (v > kPasoMaximoDeslizador || v < minimo) {
    v = std::clamp<double>(v, minimo, kPasoMaximoDeslizador);
    // The edge is worked out again from the limited step, so the button stops at the limit instead
    // of following the pointer.
    a = v * m_escala + m_offset;
  }
  m_paso = static_cast<int>(RedondeaPar(v));
  boton->move(static_cast<int>(RedondeaPar(a)), boton->y());
  AplicaFiltros();
  ComponeAnaglifo();
}

void Form3D::Deslizador_MouseUp() {
  m_arrastra = false;
  OcultaDeslizador();
}

void Form3D::CmdExit_Click() {
  m_enVista = false;
  // The view noted is shown with its disparities and size.
  m_resultadosVistos = true;
  // Noted before the pair is loaded again, since CargaPareja replaces the pictures and may lower
  // the figure.
  AnotaMedida();
  CargaPareja();
  AplicaFiltros();
  CambiaPantalla();
  Funciones()->hide();
}

// The level and figure steps of the panel and the keys load the pair again.
void Form3D::RecargaYCompone() {
  // Loading a pair empties m_filtradas, so the filters run before the composition. If the pair
  // cannot be read, both later calls return at once and the canvas keeps its last picture.
  CargaPareja();
  AplicaFiltros();
  ComponeAnaglifo();
}

void Form3D::Teclado_Click(int boton) {
  using B = PanelTeclado3D;
  const int figuraMaxima = m_conteo.figuras[std::clamp(m_nivel, 0, kNivelMaximo)];
  switch (boton) {
    case B::CmdExit: CmdExit_Click(); return;
    case B::CmdBina:
      // The binaural list opens on the panel, over the pictures.
      CmdBinaural_Click();
      if (QListWidget* lista = Binaurales(); lista && lista->isVisible()) {
        lista->move(m_teclado->pos() + QPoint(APixeles(240), APixeles(960)));
        lista->raise();
      }
      return;
    case B::CmdSaveF: CmdSaveF_Click(); return;
    case B::CmdLado: CmdLado_Click(); return;
    case B::CmdIzq: m_x -= 4; break;
    case B::CmdDer: m_x += 4; break;
    case B::CmdUp: m_y -= 4; break;
    case B::CmdDown: m_y += 4; break;
    case B::CmdCentro: m_x = 0; break;
    case B::Command1: m_y = 0; break;
    case B::CmdCien:
      m_paso = m_imagenI.isNull() ? 0 : std::max(0, PasoMinimoPara(m_imagenI.width()));
      ColocaTamano();
      AplicaFiltros();
      break;
    case B::CmdFit:
      m_ajuste = !m_ajuste;
      AjustaTamano();
      AplicaFiltros();
      break;
    case B::CmdGrises:
      m_equilibrio = !m_equilibrio;
      AplicaFiltros();
      break;
    case B::CmdSwap:
      m_paralelo = !m_paralelo;
      AplicaFiltros();
      break;
    // The panel starts a new level at figure 1; key codes 55 and 36 keep the figure's number where
    // the new level has it.
    case B::NivelMas:
      if (m_nivel < m_conteo.nivelMaximo) {
        ++m_nivel;
        m_figura = 1;
        RecargaYCompone();
      }
      return;
    case B::NivelMenos:
      if (m_nivel >= 2) {
        --m_nivel;
        m_figura = 1;
        RecargaYCompone();
      }
      return;
    case B::FiguraMas:
      if (m_figura < figuraMaxima) {
        ++m_figura;
        RecargaYCompone();
      }
      return;
    case B::FiguraMenos:
      if (m_figura >= 2) {
        --m_figura;
        RecargaYCompone();
      }
      return;
    default:
      return;
  }
  ComponeAnaglifo();
}

void Form3D::Form_Click() {
  if (!m_enVista) return;
  m_teclado->setVisible(!m_teclado->isVisible());
  if (m_teclado->isVisible()) m_teclado->raise();
  if (m_modo < Paralelos) ComponeAnaglifo();
  else ComponeLadoALado();
}

// ---- the composition ----

void Form3D::ComponeAnaglifo() {
  if (m_sinPareja || m_imagenI.isNull()) return;
  if (m_modo >= Paralelos) {
    ComponeLadoALado();
    return;
  }
  // CargaPareja leaves m_filtradas without pictures, so a pair just loaded is filtered here if the
  // caller has not done it.
  if (m_filtradas.izquierda.isNull()) AplicaFiltros();
  m_ventana = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  // The vision3d prefix is needed: inside the class the plain name finds the member, not the free
  // function.
  const GeometriaAnaglifo g = vision3d::ComponeAnaglifo(m_ventana, m_filtradas, m_modo, m_paso, m_x, m_y);
  m_porcentaje = g.porcentaje;
  m_teclado->Colorea(QColor::fromRgb(ColorFondo(m_filtradas, m_modo)));
  m_disparidad = CalculaDisparidad(m_disparidad, 2 * m_x, 2 * m_y, {anchoPantalla(), altoPantalla(), enPulgadas()},
                                   m_ventana.width(), m_ventana.height(), m_distancia);
  m_lienzo->setPixmap(QPixmap::fromImage(m_ventana));
  MuestraDisparidad();
}

// Composes from the unfiltered pictures, with the gains only while the balance is on. The size
// step is not passed on, so the slider and the size keys leave these modes unchanged.
void Form3D::ComponeLadoALado() {
  if (m_sinPareja || m_imagenI.isNull()) return;
  m_ventana = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  const Ganancias g = m_equilibrio ? m_filtradas.ganancias : Ganancias{};
  vision3d::ComponeLadoALado(m_ventana, m_imagenI, m_imagenD, g, m_paralelo, m_x, m_y);
  m_teclado->Colorea(QColor::fromRgb(m_ventana.pixel(0, 0)));
  m_lienzo->setPixmap(QPixmap::fromImage(m_ventana));
  m_lineaDisparidad->hide();
}

void Form3D::MuestraDisparidad() {
  if (m_verDisparidad && m_enVista) {
    m_lineaDisparidad->setText(TextoDisparidad(textos().Idioma(80), m_disparidad));
    // Comes before the move because the centring uses the new width: a line of 300 in a window of
    // 1280 gives x = 490.
    m_lineaDisparidad->adjustSize();
    m_lineaDisparidad->move(static_cast<int>(DivEntera(width() - m_lineaDisparidad->width(), 2).value_or(0)),
                            height() - 40);
    m_lineaDisparidad->show();
    m_lineaDisparidad->raise();
  } else {
    m_lineaDisparidad->hide();
  }
}

void Form3D::resizeEvent(QResizeEvent* evento) {
  FormEjercicio::resizeEvent(evento);
  if (m_lienzo && m_enVista) {
    m_lienzo->setGeometry(rect());
    ColocaPanel();
  }
}

// ---- the keys ----

bool Form3D::ProcesaTecla(int codigo) {
  // True tells the caller to run the filters again before it composes. The offset keys leave it
  // false, as offsets enter only at the composition.
  bool cambio = false;
  const int figuraMaxima = m_conteo.figuras[std::clamp(m_nivel, 0, kNivelMaximo)];
  // Without a picture there is no bound. For the minus key, a bound of -600 and a step of -592
  // give max(-608, -600) = -600; a step already below the bound, say -640, gives max(-656, -640)
  // and stays where it is instead of jumping up.
  const int pasoMinimo = m_imagenI.isNull() ? std::numeric_limits<int>::min() : PasoMinimoPara(m_imagenI.width());
  switch (codigo) {
    case 112: Funciones_Click(); break;
    case 113: m_verDisparidad = !m_verDisparidad; break;
    case 114: FijaPunteroVisible(!punteroVisible()); break;
    case 27:
      m_teclado->setVisible(!m_teclado->isVisible() && m_enVista);
      if (m_modo > Optimizado) ComponeLadoALado();
      break;
    case 37: case 60: m_x -= 4; break;
    case 39: case 62: m_x += 4; break;
    case 38: case 43: m_y -= 4; break;
    case 40: case 45: m_y += 4; break;
    case 67: m_modo = RojoCian; cambio = true; break;
    case 72: m_modo = Anaglifo; cambio = true; break;
    case 79: m_modo = Optimizado; cambio = true; break;
    case 71: m_equilibrio = !m_equilibrio; cambio = true; break;
    case 86: m_modo = RojoVerde; cambio = true; break;
    case 65: case 66: m_modo = RojoAzul; cambio = true; break;
    case 80: m_modo = Paralelos; m_paralelo = true; cambio = true; break;
    case 90: m_modo = Cruzados; m_paralelo = false; cambio = true; break;
    case 88: case 56: m_paralelo = !m_paralelo; cambio = true; break;
    case 187: case 107: m_paso += 16; cambio = true; break;
    // The minus key stops at the size step's lower bound.
    case 189: case 109: m_paso = std::max(m_paso - 16, std::min(m_paso, pasoMinimo)); cambio = true; break;
    case 82: m_x = 0; m_y = 0; cambio = true; break;
    case 32:
      // Walks through the whole set: after a level's last figure comes figure 1 of the next level,
      // and after the last level comes level 1. From figure 5 of 5 at level 2 it goes to level 3,
      // figure 1.
      if (++m_figura > figuraMaxima) {
        m_figura = 1;
        if (++m_nivel > m_conteo.nivelMaximo) m_nivel = 1;
      }
      CargaPareja();
      AplicaFiltros();
      ComponeAnaglifo();
      cambio = true;
      break;
    case 68:
      m_verDisparidad = !m_verDisparidad;
      ComponeAnaglifo();
      break;
    case 77:
      TomaMedida();
      m_marcada = true;
      FijaSinGrabar(true);
      break;
    case 70:
      m_ajuste = !m_ajuste;
      AjustaTamano();
      cambio = true;
      break;
    case 55: case 36:
      if (m_nivel < m_conteo.nivelMaximo) {
        ++m_nivel;
        // figuraMaxima still belongs to the level just left, so the new level's count is read
        // here: figure 7 becomes 4 where the new level has 4.
        m_figura = std::min(m_figura, m_conteo.figuras[std::clamp(m_nivel, 0, kNivelMaximo)]);
      }
      CargaPareja();
      cambio = true;
      break;
    case 49: case 35:
      if (m_nivel > 1) --m_nivel;
      CargaPareja();
      cambio = true;
      break;
    case 57: case 33:
      if (m_figura < figuraMaxima) ++m_figura;
      CargaPareja();
      cambio = true;
      break;
    case 51: case 34:
      m_figura = std::max(m_figura - 1, 1);
      CargaPareja();
      cambio = true;
      break;
    default:
      break;
  }
  MarcaModo();
  return cambio;
}

void Form3D::Entra_KeyDown(int) {
  if (!arrancado() || m_sinPareja) return;
  const int codigo = Entra()->CodigoTecla();
  if (codigo == 0) return;
  if (ProcesaTecla(codigo)) AplicaFiltros();
  if (m_modo >= Cruzados) ComponeLadoALado();
  else ComponeAnaglifo();
  if (Entra()->isVisible()) Entra()->setFocus();
}

// Characters stay out of the key box.
void Form3D::Entra_KeyPress(int, bool* tragada) { *tragada = true; }

void Form3D::Form_KeyDown(int codigo) {
  if (!arrancado() || m_sinPareja || codigo == 0) return;
  if (ProcesaTecla(codigo)) AplicaFiltros();
  ComponeAnaglifo();
}

// Keys that reach the window itself (no box holds the focus), as on the
// viewing screen.
void Form3D::keyPressEvent(QKeyEvent* evento) {
  const int codigo = CodigoTecla(evento->key(), evento->modifiers().testFlag(Qt::KeypadModifier));
  if (codigo == 0 || !arrancado()) {
    FormEjercicio::keyPressEvent(evento);
    return;
  }
  Form_KeyDown(codigo);
  evento->accept();
}

// ---- the mode list ----

void Form3D::FrmSeleccion_MouseDown(double y, double alto) {
  if (alto <= 0) return;
  // Nine equal stripes, of which stripe 0 is the title and chooses nothing. A press at y = 50 in a
  // height of 198 gives 9 * 50 / 198 = 2.27, so stripe 2 and mode 1.
  const int franja = static_cast<int>(Int(9 * y / alto));
  if (franja >= 1 && franja <= 8) EligeModo(franja - 1);
}

void Form3D::Selecc_Click(int modo) { EligeModo(modo); }

void Form3D::EligeModo(int modo) {
  if (modo >= RojoCian && modo <= Optimizado) {
    if (modo != Anaglifo) OcultaPaneles();
    m_modo = modo;
    MarcaModo();
    // On the viewing screen MuestraVista returns before its own filtering, so the new mode's
    // filters have to run here.
    AplicaFiltros();
    MuestraVista();
    return;
  }
  OcultaPaneles();
  if (modo == Paralelos || modo == Cruzados) {
    m_teclado->hide();
    m_modo = modo;
    m_paralelo = modo == Paralelos;
    MarcaModo();
    MuestraVista();
    OcultaDeslizador();
    return;
  }
  // Whatever value is neither an anaglyph nor a side-by-side mode ends as Original.
  m_modo = Original;
  MarcaModo();
  MuestraVista();
}

void Form3D::MarcaModo() { m_seleccion->Marca(m_modo); }

}  // namespace zev
