// The corner tests, the five steps, the key box and the training's
// results.

#include "FormMetronomo.h"

#include "AyudaEjercicio.h"
#include "CajaEntrada.h"
#include "EtiquetaClic.h"
#include "Metronomo.h"

#include "Azar.h"
#include "Decimales.h"
#include "Numeros.h"
#include "Reloj.h"

#include <cmath>

namespace zev {

using namespace metronomo;

namespace {

const QColor kIntacta(255, 255, 192);
const QColor kTocada(255, 255, 128);

}  // namespace

// The squares of the corners: side Dato(3) % of the width, the border
// Dato(2) % of the width and of the height.
void FormMetronomo::ColocaEsquinas() {
  const double w = width(), h = height();
  const int s = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3)) * w / 100));
  const int x0 = static_cast<int>(RedondeaPar(w * Rdecimal(TextoDato(2)) / 100));
  const int y0 = static_cast<int>(RedondeaPar(h * Rdecimal(TextoDato(2)) / 100));
  const int W = width(), H = height();
  const QPoint lugares[4] = {{x0, y0}, {W - x0 - s, y0}, {W - x0 - s, H - y0 - s}, {x0, H - y0 - s}};
  for (int i = 0; i < 4; ++i) {
    m_campo->esquinas[i].rect = QRect(lugares[i], QSize(s, s));
    m_campo->esquinas[i].plano = false;
    m_campo->esquinas[i].visible = false;
  }
  m_campo->centro = QRect(W / 4, H / 4, W / 2, H / 2);
  m_campo->centroVisible = false;
  m_campo->etiquetas.clear();
  m_campo->fondo = m_colFig[0];
  m_campo->setGeometry(0, 0, W, H);
  const int anchoMensaje = W / 2, altoMensaje = H / 6;
  m_campo->mensaje = QRect((W - anchoMensaje) / 2, (H - altoMensaje) / 2, anchoMensaje, altoMensaje);
}

void FormMetronomo::CmdInicio_Click() {
  m_rincon->hide();
  OcultaPaneles();
  OcultaDeslizador();
  m_mostrando = false;
  m_trabajoS = Rdecimal(TextoDato(1)) * 60;
  m_inicio = m_aparicion = Ahora();
  m_pasos.clear();
  m_esquinas = {};
  FijaPunteroVisible(true);
  ColocaEsquinas();
  switch (m_opciones.prueba) {
    case 0: PreparaCincoPasos(); break;
    case 1: PreparaCuatroEsquinas(); break;
    case 2: {
      m_modo = Modo::Entrenamiento;
      if (m_opciones.puntero == 0) FijaPunteroVisible(false);
      for (int i = 0; i < 4; ++i) m_campo->esquinas[i].color = m_colFig[i + 1];
      m_ultima = m_anterior = 4;
      m_abiertas = false;
      m_campo->lineas = {Linea(18), Linea(19), Linea(20)};
      m_campo->mensajeVisible = true;
      m_espera.Cancela();
      break;
    }
    default: PreparaSecuencia(); return;
  }
  m_campo->show();
  m_campo->raise();
  EnfocaEntra();
  m_campo->update();
}

// The key box takes the keys of every test, under the field.
void FormMetronomo::EnfocaEntra() {
  if (Entra()) Entra()->setFocus();
}

void FormMetronomo::PreparaCuatroEsquinas() {
  m_modo = Modo::CuatroEsquinas;
  metronomo()->Para();
  metronomo()->ReiniciaAlternancia();
  m_toques = 0;
  for (int i = 0; i < 4; ++i) {
    m_campo->esquinas[i].color = kIntacta;
    m_campo->esquinas[i].visible = true;
    m_intacta[i] = true;
  }
  m_campo->lineas = {Linea(21), Linea(22), Linea(23)};
  m_campo->mensajeVisible = true;
}

void FormMetronomo::PreparaCincoPasos() {
  m_modo = Modo::CincoPasos;
  metronomo()->Para();
  metronomo()->ReiniciaAlternancia();
  m_pasos.clear();
  m_campo->lineas = {Linea(24), Linea(25), QString()};
  m_campo->mensajeVisible = true;
}

void FormMetronomo::TocaTic() { metronomo()->Metro_Timer(); }

void FormMetronomo::OcultaCampo() {
  m_campo->hide();
  FijaPunteroVisible(true);
  m_modo = Modo::Ninguno;
}

// A touch of the four-corner test: an untouched square counts once; the
// fourth gives the rate, which becomes the program's.
void FormMetronomo::Corner_Click(int i) {
  if (m_modo == Modo::Entrenamiento) {
    Responde(i);
    return;
  }
  if (m_modo != Modo::CuatroEsquinas || !m_intacta[i]) return;
  m_toque[i] = Ahora();
  m_intacta[i] = false;
  m_campo->esquinas[i].color = kTocada;
  m_orden[m_toques++] = i;
  TocaTic();
  m_campo->update();
  if (m_toques < 4) return;
  // A sum of 0 or less gives no rate: the box stays empty, the metronome
  // as it was.
  if (const auto r = RitmoCuatroEsquinas(m_toque, m_orden)) {
    m_ritmoEsquinas = *r;
    m_resultados->MuestraRitmoEsquinas(*r);
    metronomo()->FijaRitmo(*r);
  }
  MarcaHecha(1);
  metronomo()->ReiniciaAlternancia();
  OcultaCampo();
}

void FormMetronomo::MarcaPaso() {
  m_pasos.push_back(Ahora());
  TocaTic();
  if (m_pasos.size() < 5) return;
  if (const auto r = RitmoDeMomentos(m_pasos)) {
    m_ritmoPasos = *r;
    m_resultados->MuestraRitmoPasos(*r);
  }
  MarcaHecha(0);
  OcultaCampo();
  metronomo()->ReiniciaAlternancia();
}

// The instruction panel: a step, or, in the training, the start. The key
// box takes the focus back from the click.
void FormMetronomo::Mensaje2_Click() {
  if (m_modo == Modo::CincoPasos) {
    MarcaPaso();
    EnfocaEntra();
    return;
  }
  m_campo->mensajeVisible = false;
  if (m_modo == Modo::Entrenamiento) {
    m_campo->centroVisible = true;
    m_espera.Programa(IntervaloMetronomoMs(ritmo()));
  } else if (m_modo == Modo::CuatroEsquinas) {
    m_campo->centroVisible = true;
  }
  m_campo->update();
  EnfocaEntra();
}

// A line of the message panel over the field: while the steps are
// counted, a click there is a step as anywhere else.
void FormMetronomo::Linea_Click(int k) {
  if (k < 0 || k > 2) return;
  if (m_modo == Modo::CincoPasos) MarcaPaso();
  EnfocaEntra();
}

// A press on the last slide closes the help, also when F1 showed it out of
// the button's steps; any other press is the shell's.
void FormMetronomo::Ayuda_MouseDown(Qt::MouseButton boton) {
  const int ultima = ayuda()->numeroPaginas() - 1;
  if (ultima >= 0 && ayuda()->Pagina(ultima)->isVisible()) {
    ayuda()->Avanza(true);
    return;
  }
  FormEjercicio::Ayuda_MouseDown(boton);
}

void FormMetronomo::RelojEspera_Timer() {
  const int a = SorteaEsquina(m_ultima, m_anterior, [] { return Azar::Actual().Siguiente(); });
  m_anterior = m_ultima;
  m_ultima = a;
  m_campo->esquinas[a].visible = true;
  m_campo->repaint();
  m_aparicion = Ahora();
  m_mostrando = true;
}

// An answer for corner i, by a click or by its key, whichever is showing.
void FormMetronomo::Responde(int i) {
  if (!m_mostrando) return;
  m_campo->esquinas[i].visible = false;
  m_campo->update();
  const double ahora = Ahora();
  m_esquinas.Anota(i, ahora - m_aparicion);
  m_mostrando = false;
  if (ahora - m_inicio > m_trabajoS) {
    m_termina.Programa(50);
    return;
  }
  m_espera.Programa(EsperaSiguienteMs(Azar::Actual().Siguiente()));
  EnfocaEntra();
}

void FormMetronomo::Centro_Click() { TerminaEntrenamiento(); }

void FormMetronomo::TerminaEntrenamiento() {
  m_espera.Cancela();
  m_termina.Cancela();
  CalculaResultados();
}

// The end of a test on the field; the shell's call when nothing is on it
// (putting back the snapshot) leaves the results as they stand.
void FormMetronomo::CalculaResultados() {
  if (m_modo == Modo::Ninguno) return;
  metronomo()->Para();
  m_resumen = Resume(m_esquinas);
  m_resultados->MuestraEntrenamiento(m_resumen);
  MarcaHecha(2);
  for (Cuadro& c : m_campo->esquinas) c.visible = false;
  m_mostrando = false;
  OcultaCampo();
}

// F1 shows or hides the fourth help slide, which the help button's three
// never reach; without a fourth slide it does nothing.
void FormMetronomo::ConmutaCuartaDiapositiva() {
  constexpr int kCuarta = 3;
  if (numeroDiapositivas() <= kCuarta) return;
  if (!ayuda()->cargada()) ayuda()->Carga();
  EtiquetaClic* pagina = ayuda()->Pagina(kCuarta);
  if (!pagina) return;
  if (pagina->isVisible()) {
    pagina->hide();
    return;
  }
  OcultaDiapositivas();
  pagina->show();
  pagina->raise();
}

void FormMetronomo::Pulsado(QPoint punto, Qt::MouseButton boton) {
  if (m_modo == Modo::Secuencia) {
    if (boton == Qt::RightButton) {
      Simon_MouseDown();
      return;
    }
    int i = -1;
    QString etiqueta;
    const Pieza pieza = m_campo->PiezaEn(punto, &i, &etiqueta);
    if (pieza == Pieza::Esquina) Esquina_Click(i + 1);
    else if (pieza == Pieza::Etiqueta) {
      if (etiqueta == QLatin1String("LblStart")) LblStart_Click();
      else if (etiqueta == QLatin1String("LblContinue")) LblContinue_Click();
      else if (etiqueta == QLatin1String("LblMal")) LblMal_Click();
      else if (etiqueta == QLatin1String("LblFin")) LblFin_Click();
    }
    return;
  }
  if (boton != Qt::LeftButton) return;
  if (m_modo == Modo::CincoPasos) {
    MarcaPaso();
    return;
  }
  int i = -1;
  switch (m_campo->PiezaEn(punto, &i, nullptr)) {
    case Pieza::Mensaje: Mensaje2_Click(); break;
    case Pieza::Esquina: Corner_Click(i); break;
    case Pieza::Centro: Centro_Click(); break;
    default: break;
  }
}

void FormMetronomo::Entra_KeyDown(int keyCode) {
  // F1 is the fourth slide's in every state, not the function-key picture.
  if (keyCode == Qt::Key_F1) {
    ConmutaCuartaDiapositiva();
    return;
  }
  if (m_modo == Modo::Ninguno || m_modo == Modo::Secuencia) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  const bool esperando = m_espera.pendiente();
  const int64_t venceNs = m_espera.venceNs();
  m_espera.Cancela();
  int esquina = -1;
  switch (keyCode) {
    case Qt::Key_Escape: TerminaEntrenamiento(); return;
    case Qt::Key_7: case Qt::Key_Home: esquina = 0; break;
    case Qt::Key_9: case Qt::Key_PageUp: esquina = 1; break;
    case Qt::Key_3: case Qt::Key_PageDown: esquina = 2; break;
    case Qt::Key_1: case Qt::Key_End: esquina = 3; break;
    case Qt::Key_5: case Qt::Key_Clear:
      if (m_mostrando) {
        TerminaEntrenamiento();
        return;
      }
      break;
    case Qt::Key_F3: case Qt::Key_F5: case Qt::Key_F10: case Qt::Key_F11: case Qt::Key_F12:
      FormEjercicio::Entra_KeyDown(keyCode);
      break;
    default: break;
  }
  if (esquina >= 0 && m_mostrando && m_modo == Modo::Entrenamiento) {
    Responde(esquina);
    return;
  }
  if (esperando) m_espera.ProgramaEnNs(venceNs);
}

}  // namespace zev
