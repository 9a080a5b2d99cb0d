#pragma once

// The logic cards game: twelve cards around the board, a condition naming
// one or two attributes, and the patient finds three cards equal in them
// ("Trío") or declares there are none ("No hay"). Built on the exercise
// shell: its preferences file PrefeCartas, four data fields, the sound and
// level toggles, the board drawn with the shell's flood fill, the game of
// JuegoCartas and the results panel of the record score.

#include "DibujoCartas.h"
#include "JuegoCartas.h"
#include "PrefeCartas.h"
#include "PuntuacionCartas.h"

#include "FormEjercicio.h"
#include "RelojFases.h"

#include <QTimer>

#include <memory>

namespace zev::cartas {
struct ResultadoCartas;
class MesaCartas;
class PanelColorCartas;
class InformeCartas;
class PanelResultadosCartas;
}

namespace zev {

class FormCartas final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles of the side column.
  enum Opcion { Nivel };
  // The report button's tip: the toolbar place the shell keeps for a
  // preview button this program has not.
  static constexpr int kTipInforme = 1;

  explicit FormCartas(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormCartas() override;

  // ---- start-up, preferences, preview, results (FormCartas.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void CreaResultados() override;
  void DibujaMuestra() override;
  void CalculaResultados() override;
  void BorraResultados() override;
  void AplicaColores();
  void ActualizaBotones() override;
  // The data panel's level row: the next level, from 3 back to 0.
  void LabelD4_Click();
  void Label3_Click(int k);
  void Tablero_Click();

  // ---- the colour panel (FormCartas_Colores.cpp) ----
  void FrmColor_MouseDown(double yTwips);
  void LblColor_Click();
  void LblJ_Click(int k);
  void ColFig_Click(int k);
  void AsignaColor(int k);
  void CmdOKNorm_Click();
  void CmdOKSyn_Click();
  cartas::PanelColorCartas* FrmColor() const { return m_frmColor; }
  const cartas::ColoresCartas& coloresCartas() const { return m_colores; }

  // ---- the report (FormCartas_Informe.cpp) ----
  void PreparaInforme();
  void CmdInforme_Click();
  void CmdExit_Click();
  void Informe_Click();
  void CmdPrintInfo_Click();
  void Entra_KeyDown(int keyCode) override;
  cartas::InformeCartas* Informe() const { return m_informe; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }

  // ---- the results file (FormCartas_Resultados.cpp) ----
  bool LeeResultados() override;
  cartas::ResultadoCartas ComponeCorrida() const;
  // The four summary lines of a game's records, in the language in force.
  QStringList ComponeResumen(const cartas::RegistroPartida& r) const;

  // ---- the game (FormCartas_Juego.cpp) ----
  void CmdInicio_Click() override;
  void Tablero_MouseDown(int boton, double xTwips, double yTwips);
  void CmdTrio_Click();
  void CmdNoHay_Click();
  void CmdSolucion_Click();
  void CmdTermina_Click();
  void TerminaEjercicio();
  void RelojNO_Timer();
  void RelojTerminado_Timer();
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void DibujaTablero();

  // ---- read access, for tests ----
  const cartas::JuegoCartas& juego() const { return *m_juego; }
  cartas::MesaCartas* Mesa() const { return m_mesa; }
  cartas::PanelResultadosCartas* panelCartas() const { return m_panel; }
  const cartas::PrefeCartas& prefe() const;
  // The board's colours in the colour mode in force.
  cartas::ColoresTablero coloresTablero() const;
  int modo() const { return m_modo; }
  int nivel() const;
  bool sonidoActivo() const;
  const cartas::Puntuacion& puntuacion() const { return m_puntuacion; }
  int cartaMuestra() const { return m_cartaMuestra; }
  RelojFases& RelojNO() { return m_relojNO; }
  RelojFases& RelojTerminado() { return m_relojTerminado; }
  // NO stays on show 2 s after a wrong answer; the end panel 1 s.
  static constexpr int kNOMs = 2000;
  static constexpr int kTerminadoMs = 1000;

 private:
  class Prefe;
  class Vista;
  friend class Vista;
  void ConstruyeJuego();
  void AplicaPrefe(const cartas::PrefeCartas& p);
  cartas::PrefeCartas Recoge() const;
  void MuestraLetreros();
  void ActualizaMarcador();
  void Suena(cartas::Sonido s) const;
  QString Texto(int linea) const;
  cartas::NombresAtributos Nombres() const;
  void FijaTextosCartas();
  void ConectaResultados();
  void ConectaColores();
  void ConectaPaletas();
  void FijaTextosColor();
  void ColoreaPanelColor();
  void CambiaModo();
  void ConectaInforme();
  void AlternaInformeEnJuego();
  void CierraInforme();
  void AplicaResultado(const cartas::ResultadoCartas& r);

  Prefe* m_formato = nullptr;
  std::unique_ptr<cartas::VistaCartas> m_vista;
  std::unique_ptr<cartas::JuegoCartas> m_juego;
  cartas::MesaCartas* m_mesa = nullptr;
  cartas::PanelResultadosCartas* m_panel = nullptr;
  cartas::PanelColorCartas* m_frmColor = nullptr;
  cartas::InformeCartas* m_informe = nullptr;
  QLabel* m_mInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
  // The report opened by Space during a game, since when (monotonic s).
  bool m_informeEnJuego = false;
  double m_inicioPausa = 0;
  cartas::ColoresCartas m_colores = cartas::ColoresDefecto();
  // The settings the last snapshot kept, put back as it is given back.
  cartas::PrefeCartas m_repuesto = cartas::PrefeDefecto();
  cartas::Puntuacion m_puntuacion;
  RelojFases m_relojNO{this, [this] { RelojNO_Timer(); }};
  RelojFases m_relojTerminado{this, [this] { RelojTerminado_Timer(); }};
  int m_cartaMuestra = 0;
  int m_modo = 1;
};

}  // namespace zev
