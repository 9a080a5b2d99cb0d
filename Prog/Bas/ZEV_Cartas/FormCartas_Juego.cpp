// The game on the table panel Mesa: the start, the board's clicks, the
// answer bar, the timers of NO and of the end panel, Esc and the end.

#include "FormCartas.h"

#include "MesaCartas.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelDatos.h"

#include "Azar.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QLabel>
#include <QMessageBox>

namespace zev {

using cartas::MesaCartas;

// What the game asks of the screen: the board redrawn and shown at once,
// the sounds, the short blocking waits and the message boxes.
class FormCartas::Vista final : public cartas::VistaCartas {
 public:
  explicit Vista(FormCartas& form) : m_form(form) {}
  void DibujaTablero() override { m_form.DibujaTablero(); }
  void Suena(cartas::Sonido s) override { m_form.Suena(s); }
  void Espera(int ms) override { Exposicion::Espera(ms / 1000.0); }
  void Avisa(const QString& texto) override { m_form.AvisaError(texto); }

 private:
  FormCartas& m_form;
};

FormCartas::~FormCartas() = default;

void FormCartas::ConstruyeJuego() {
  m_vista = std::make_unique<Vista>(*this);
  m_juego = std::make_unique<cartas::JuegoCartas>(*m_vista, Azar::Actual(), cartas::NombresAtributos{});
  connect(m_mesa->Tablero(), &LienzoEjercicio::MouseDown, this, &FormCartas::Tablero_MouseDown);
  const std::array<void (FormCartas::*)(), 4> manejadores = {&FormCartas::CmdTermina_Click, &FormCartas::CmdNoHay_Click,
                                                             &FormCartas::CmdTrio_Click, &FormCartas::CmdSolucion_Click};
  for (int k = 0; k < 4; ++k) {
    const auto caja = static_cast<MesaCartas::Caja>(k);
    connect(m_mesa->Cmd(caja), &EtiquetaClic::Click, this, manejadores[k]);
    connect(m_mesa->Lb(caja), &EtiquetaClic::Click, this, manejadores[k]);
  }
}

void FormCartas::Suena(cartas::Sonido s) const {
  if (!sonidoActivo() || sonandoBinaural()) return;
  static const std::array<const char*, 5> ondas = {"Claj.wav", "Plop.wav", "Pop.wav", "Crujido.wav", "Nang.wav"};
  // Found whatever the case of the name: the ping-pong's "PoP.wav" is the
  // same file on a Windows installation.
  const QString carpeta = carpetas().Sonidos();
  const QString nombre = QLatin1String(ondas[static_cast<int>(s)]);
  const auto hallado = BuscaNombre(carpeta, nombre);
  zev::Sonido::Actual().ReproduceOnda(carpeta + hallado.value_or(nombre), ModoOnda::Asincrono);
}

void FormCartas::DibujaTablero() {
  LienzoEjercicio* tablero = m_mesa->Tablero();
  QImage& imagen = tablero->Imagen();
  if (imagen.size() != tablero->size()) tablero->Limpia(coloresTablero().fondo);
  cartas::DibujaTablero(tablero->Imagen(), m_juego->geometria(), coloresTablero());
  tablero->repaint();
  if (Entra() && Entra()->isVisible()) Entra()->setFocus();
}

void FormCartas::CmdInicio_Click() {
  OcultaPaneles();
  const auto v = panelDatos()->LeeValores();
  cartas::AjustesJuego a;
  a.minutos = v[1];
  a.movimiento = static_cast<int>(RedondeaPar(v[2]));
  a.tamano = static_cast<int>(Int(v[3]));
  a.nivel = nivel();
  FijaSinGrabar(true);
  // The data boxes losing the focus to the key box leave the board as it is.
  m_corriendo = true;
  AplicaColores();
  m_mesa->setGeometry(rect());
  m_mesa->show();
  m_mesa->raise();
  // The board inside its margin of the window.
  const double margen = (100 - v[3]) / 100;
  const int izquierda = static_cast<int>(RedondeaPar(width() * margen));
  const int arriba = static_cast<int>(RedondeaPar(height() * margen));
  const QRect tablero(izquierda, arriba, width() - 2 * izquierda, height() - 2 * arriba);
  m_mesa->Coloca(tablero);
  m_mesa->Tablero()->Limpia(coloresTablero().fondo);
  m_mesa->Terminado()->hide();
  m_mesa->NO()->hide();
  m_mesa->NoMatch()->hide();
  m_mesa->Buscador()->clear();
  m_mesa->Comandos()->show();
  m_mesa->Salida()->show();
  // The key box takes the keys unseen, just outside the visible window.
  CajaEntrada* entra = Entra();
  entra->setParent(m_mesa);
  entra->move(m_mesa->width(), m_mesa->height());
  entra->show();
  entra->setFocus();
  const int altoMuestra = static_cast<int>(RedondeaPar(1.5 * ATwips(height()) / 17));
  m_juego->FijaNombres(Nombres());
  if (!m_juego->Inicia(a, static_cast<int>(ATwips(tablero.width())), static_cast<int>(ATwips(tablero.height())),
                       altoMuestra)) {
    TerminaEjercicio();
    return;
  }
  MuestraLetreros();
}

// The labels as the game left them; the timers it asked for are started.
void FormCartas::MuestraLetreros() {
  cartas::Letreros& l = m_juego->letreros();
  m_mesa->Terminado()->setVisible(l.terminado);
  if (l.lineaTerminado > 0) m_mesa->LblTerminado()->setText(Texto(l.lineaTerminado));
  m_mesa->NO()->setVisible(l.no);
  m_mesa->NoMatch()->setVisible(l.noMatch);
  m_mesa->Salida()->setVisible(l.salida);
  m_mesa->Buscador()->setText(l.buscador);
  m_mesa->Buscador()->setVisible(l.buscadorVisible);
  m_mesa->MarcaTrio(l.trioListo);
  if (l.pideRelojNO) m_relojNO.Programa(kNOMs);
  if (l.pideRelojTerminado) m_relojTerminado.Programa(kTerminadoMs);
  l.pideRelojNO = l.pideRelojTerminado = false;
  ActualizaMarcador();
  if (l.no) m_mesa->NO()->raise();
  if (l.terminado) m_mesa->Terminado()->raise();
}

void FormCartas::ActualizaMarcador() {
  const cartas::JuegoCartas& j = *m_juego;
  m_mesa->Label5(0)->setText(Texto(160) + QStringLiteral(": ") + QString::number(std::max(j.numeroJugada(), 1)));
  m_mesa->Label5(1)->setText(Texto(151) + QStringLiteral(": ") + QString::number(j.puntos()));
  m_mesa->Label5(2)->setText(Texto(158) + QStringLiteral(": ") + QString::number(j.errores()));
  m_mesa->Label5(3)->setText(Texto(159) + QStringLiteral(": ") + QString::number(cartas::kCartas - j.dadas()));
  m_mesa->Label5(4)->setText(j.letreros().tiempo.isEmpty() ? Texto(121) : j.letreros().tiempo);
}

void FormCartas::Tablero_MouseDown(int boton, double xTwips, double yTwips) {
  if (boton != 1 && boton != 2) return;
  if (!m_juego->enJuego()) {
    Tablero_Click();
    return;
  }
  m_juego->Selecciona(static_cast<int>(RedondeaPar(xTwips)), static_cast<int>(RedondeaPar(yTwips)));
  MuestraLetreros();
  Tablero_Click();
}

void FormCartas::CmdTrio_Click() {
  if (!m_juego->enJuego()) return;
  m_juego->Trio();
  MuestraLetreros();
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormCartas::CmdNoHay_Click() {
  if (!m_juego->enJuego()) return;
  m_juego->NoHay();
  MuestraLetreros();
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormCartas::CmdSolucion_Click() {
  if (!m_juego->enJuego()) return;
  m_juego->MuestraSolucion();
  MuestraLetreros();
  Suena(cartas::Sonido::Nang);
}

void FormCartas::CmdTermina_Click() {
  TerminaEjercicio();
  if (Entra()->isVisible()) Entra()->setFocus();
}

// The "Fin" box, its caption and Esc: the game stops at once and the
// preview comes back under the results.
void FormCartas::TerminaEjercicio() {
  m_corriendo = false;
  m_relojTerminado.Cancela();
  m_relojNO.Cancela();
  m_juego->TerminaEjercicio();
  CajaEntrada* entra = Entra();
  entra->hide();
  entra->setParent(this);
  CalculaResultados();
  DibujaMuestra();
  // The report of the game is ready for the toolbar.
  PreparaInforme();
}

void FormCartas::RelojNO_Timer() {
  m_relojNO.Cancela();
  m_mesa->NO()->hide();
  m_juego->letreros().no = false;
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormCartas::RelojTerminado_Timer() {
  m_relojTerminado.Cancela();
  m_mesa->Terminado()->hide();
  m_juego->FinTerminado();
  m_corriendo = false;
  CalculaResultados();
  CajaEntrada* entra = Entra();
  entra->hide();
  entra->setParent(this);
  DibujaMuestra();
}

void FormCartas::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (tragada) *tragada = true;
  if (keyAscii == 27 && m_juego->enJuego()) TerminaEjercicio();
}

}  // namespace zev
