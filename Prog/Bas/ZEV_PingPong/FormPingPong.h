#pragma once

// The ping-pong game: a frame open at the bottom fills the screen, one to
// seven balls fly in it, and the patient keeps them in play with a pad that
// follows the pointer or the arrow keys. Built on the exercise shell: its
// preferences file PrefePingPong (converted once from PingPong and
// Color11), the six data fields with their value types, the four colour
// roles with the pad/ball swap, three toggles, the game on the shell's
// stepped animation, and the four figures of a game.

#include "DibujoPingPong.h"
#include "JuegoPingPong.h"
#include "PrefePingPong.h"
#include "InformesPingPong.h"
#include "PuntuacionPingPong.h"
#include "ResultadosPingPong.h"

#include "AnimacionPasos.h"
#include "FormEjercicio.h"

#include <QColor>

class QListWidget;

#include <memory>
#include <optional>

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;
class PaginaInforme;

class FormPingPong final : public FormEjercicio {
  Q_OBJECT
 public:
  // The tip line of the report button (a line the toolbar leaves free).
  static constexpr int kTipInforme = 9;
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Tipo, Pala };

  explicit FormPingPong(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormPingPong() override;

  // ---- start-up, preferences, preview (FormPingPong.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void CreaResultados() override;
  void DibujaMuestra() override;
  void ActualizaBotones() override;
  void CmdPala_Click();
  void Campo_MouseDown(int boton);

  // ---- the game (FormPingPong_Juego.cpp) ----
  void CmdInicio_Click() override;
  void Tabla_MouseMove(double xTwips);
  void Tabla_MouseDown(int boton);
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Syntonic_Click_Juego();
  void TerminaEjercicio();
  void CalculaResultados() override;
  void BorraResultados() override;

  // ---- results files (FormPingPong_Ficheros.cpp) ----
  bool LeeResultados() override;
  void CmdVuelve_Click() override;
  // The game on show as a file in the current layout.
  pingpong::ResultadoPingPong ComponeCorrida() const;
  // A file's summary lines from its own values, in the language in force.
  QStringList ComponeResumen(const pingpong::ResultadoPingPong& r) const;

  // ---- top ten and game report (FormPingPong_Informes.cpp) ----
  void CmdPrograma_Click();
  void ListaPruebas_Click();
  void CmdInforme_Click();
  void PreparaInforme();
  void CmdPrintReport_Click();
  void Pizarra_Click();
  // The ten best games of every patient, read on values of their own.
  pingpong::DiezMejores LeeDiezMejores() const;
  QWidget* Programa() const { return m_programa; }
  QListWidget* ListaPruebas() const { return m_listaPruebas; }
  PaginaInforme* Pizarra() const { return m_pizarra; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }

  // ---- read access, for tests ----
  const pingpong::JuegoPingPong* juego() const { return m_juego.get(); }
  const pingpong::Figuras& figuras() const { return m_figuras; }
  const pingpong::PrefePingPong& prefe() const;
  const std::array<QString, 2>& lineasResumen() const { return m_resumen; }
  const AnimacionPasos& animacion() const { return m_animacion; }
  AnimacionPasos& animacion() { return m_animacion; }
  LienzoEjercicio* Tabla() const { return m_tabla; }
  bool enJuego() const { return m_enJuego; }
  bool enPausa() const { return m_animacion.enPausa(); }
  bool pantallaBlanca() const { return m_blanca; }
  QColor colorBola() const;
  QColor colorPala() const;
  int pintadas() const { return m_pintadas; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void CreaInformes();
  void ColocaPrograma();
  QWidget* m_programa = nullptr;
  QListWidget* m_listaPruebas = nullptr;
  PaginaInforme* m_pizarra = nullptr;
  QLabel* m_mInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
  void PasoJuego();
  void PintaTabla(double desdePasoMs);
  void Pausa(bool pausa);
  void Suena(bool golpe) const;
  QString Texto(int linea) const;
  pingpong::PalabrasResumen PalabrasDelResumen(int modoColor) const;
  void FijaTextosPingPong();

  // The settings of the game on show, taken when it starts or from the
  // file read: what a save records, whatever the fields say since.
  struct AjustesPartida {
    double minutos = 5;
    int velocidad = 25;
    int maxBolas = 5;
    double distancia = 0;
    bool operator==(const AjustesPartida&) const = default;
  };
  AjustesPartida AjustesDeLosDatos() const;
  std::optional<AjustesPartida> m_partida;
  pingpong::ColoresPingPong ColoresEnUso() const;

  std::unique_ptr<pingpong::JuegoPingPong> m_juego;
  pingpong::DibujoCampo m_dibujo;
  AnimacionPasos m_animacion;
  pingpong::Figuras m_figuras = pingpong::CalculaFiguras(0, 0, 0);
  std::array<QString, 2> m_resumen;
  LienzoEjercicio* m_tabla = nullptr;
  bool m_enJuego = false;
  bool m_blanca = false;
  bool m_pausaF1 = false;
  // The right button exchanges the pad's and the balls' colours in use.
  bool m_coloresCambiados = false;
  int m_pintadas = 0;
};

}  // namespace zev
