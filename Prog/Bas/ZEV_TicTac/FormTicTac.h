#pragma once

// The tic-tac exercise: symbols flashed on a 3 x 3 board, the name of an
// operation, and the patient marks the cells where the symbols would lie
// after it. Built on the exercise shell: its preferences file PrefeTicTac
// (or the session's preset StaTic<code>), the pattern file DatosTicTac read
// in its load step, the rotation panel, the flashed presentation on the
// exposure layer, the marks by clicks and keypad, and the scores with the
// session summary.

#include "EvaluacionTicTac.h"
#include "FicheroTicTac.h"
#include "PatronesTicTac.h"
#include "PrefeTicTac.h"
#include "PresentacionTicTac.h"
#include "ResultadosTicTac.h"
#include "TableroTicTac.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QTimer>

#include <array>
#include <utility>
#include <vector>

class QLabel;

namespace zev {

class Aviso;
class LienzoEjercicio;
class PanelGiro;
class PanelInformeTicTac;
class EtiquetaClic;

class FormTicTac final : public FormEjercicio {
  Q_OBJECT
 public:
  // A trial: its presentation (no input handled), the answer phase, scored.
  enum class Fase { Parada, Respuesta, Evaluada };
  // The ready sign and the blank board before the symbols, in seconds.
  static constexpr double kSegundosListo = 0.4;
  static constexpr double kSegundosBlanco = 0.24;
  static constexpr int kPausaMs = 2000;
  // The preview board's gap under the colour panel, in twips.
  static constexpr double kHuecoTablero = 240;
  // The tip line of the report button.
  static constexpr int kTipInforme = 9;

  explicit FormTicTac(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormTicTac() override;

  // ---- start-up, preferences, texts, options (FormTicTac.cpp) ----
  void RelojCarga_Timer() override;
  void RelojInicio_Timer() override;
  void LeeEnlace() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void CreaResultados() override;
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;
  void ActualizaBotones() override;
  void OptGiro_Click(int k);
  void Label2_Click(int index);
  void CmdAzar_Click();
  void CmdCentro_Click();
  void CmdHelp_Click();
  void CmdForma_Click();
  void CmdPuntero_Click();
  void CmdSonidos_Click();
  void CmdPausa_Click();
  void LeeDatosTicTac();

  // ---- the board and the instructions (FormTicTac_Tablero.cpp) ----
  void DibujaMuestra() override;
  void DibujaTablero();
  void RehaceTablero();
  void OcultaRotulos(bool construye);
  void NuevaMuestra();
  void CmdAjustes_Click() override;
  void CmdInicio_Click() override;
  void MuestraInstrucciones();

  // ---- the run (FormTicTac_Prueba.cpp) ----
  void IniciaPrueba();
  void NuevaPresentacion();
  void PresentaSimbolos(bool construye);
  void Campo_MouseDown(int boton, double xTw, double yTw);
  void Entra_KeyDown(int keyCode) override;
  void Pausa_Timer();
  void SiguientePresentacion();
  void EvaluaRespuesta();
  void TerminaPrueba();
  void CalculaResultados() override;
  void BorraResultados() override;
  void GrabaStandard();

  // ---- the results files (FormTicTac_Ficheros.cpp) ----
  bool LeeResultados() override;
  tictac::FicheroTicTac ComponeCorrida() const;

  // ---- the report (FormTicTac_Informe.cpp) ----
  void CmdInforme_Click();
  void Informe_MouseDown();
  void MuestraInforme();
  void CmdPrintInfo_Click();
  PanelInformeTicTac* Informe() const { return m_informe; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }

  // ---- read access, for tests ----
  const tictac::ResultadosTicTac& resultados() const { return m_resultados; }
  const tictac::Patrones& patrones() const { return m_patrones; }
  const tictac::CursorPatrones& cursor() const { return m_cursor; }
  const tictac::Presentacion& presentacion() const { return m_presentacion; }
  const tictac::Celdas& marcas() const { return m_marcas; }
  const tictac::OpcionesTicTac& opciones() const { return m_opciones; }
  const tictac::GeometriaTablero& geometria() const { return m_geo; }
  const tictac::Evaluacion& evaluacion() const { return m_evaluacion; }
  const tictac::Celdas& visibles() const { return m_visibles; }
  int contador() const { return m_contador; }
  int pruebaEnCorrida() const { return m_enCorrida; }
  int totalCorrida() const { return m_totalCorrida; }
  bool enCorrida() const { return m_enPrueba; }
  bool soloMuestra() const { return m_soloMuestra; }
  bool pantallaCompleta() const { return m_pantallaCompleta; }
  bool respuestaEsperada() const { return m_respuestaEsperada; }
  bool clicsAceptados() const { return m_clicsAceptados; }
  bool centro() const { return m_centro; }
  bool rolesCambiados() const { return m_rolesCambiados; }
  bool permisoEstandar() const;
  int modoEjercicio() const { return m_opciones.modo; }
  const FasesCorrida<Fase>& fases() const { return m_fases; }
  const QTimer& pausa() const { return m_pausa; }
  QColor colorFondo() const;
  QColor colorSimbolo() const;
  QColor colorLineas() const;
  LienzoEjercicio* Campo() const { return m_campo; }
  PanelGiro* FrmGiro() const { return m_giro; }
  Aviso* aviso() const { return m_aviso; }
  QLabel* LabelListo() const { return m_listo; }
  QLabel* LabelCorrecto() const { return m_correcto; }
  QLabel* LabelIncorrecto() const { return m_incorrecto; }
  QLabel* LabelTipoTic() const { return m_tipoTic; }
  QLabel* LabelPulse() const { return m_pulse; }
  QLabel* LblNum() const { return m_lblNum; }
  QLabel* LblFig(int k) const { return m_lblFig.at(k); }

 private:
  class Prefe;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void MuestraGiro();
  void AplicaPrefe(const tictac::PrefeTicTac& p);
  tictac::PrefeTicTac Recoge() const;
  void FijaTextosTicTac();
  void MuestraFilaGiro();
  void MuestraCentro();
  QString Texto(int linea) const;
  QString CaptionOperacion(int codigo) const;
  double ValorDato(int k) const;
  double Segundos() const;
  // The board painted from its state: the grid, the symbols on show in
  // their colours, the operation's drawing.
  void PintaCampo();
  void MarcaCelda(int celda, double tiempo);
  void OcultaEtiquetas();
  // The trial labels' letters, given before the first run (see the
  // constructor); once.
  void DaLetrasEtiquetas();
  void ColocaEtiqueta(QLabel* l, double izquierda, double arriba);
  void ReemplazaPrueba();
  void Pita(bool acierto) const;
  void CreaInforme();
  // The colour panel's captions of the symbol and board roles, in the
  // order the roles stand.
  void MuestraRoles();
  void FijaTextosInforme();
  void MuestraBotonInforme();
  QString FechaInforme() const;

  tictac::PrefeTicTac m_prefe = tictac::PrefeDefecto(u',');
  tictac::OpcionesTicTac m_opciones;
  tictac::Patrones m_patrones = tictac::PatronesIncorporados();
  tictac::CursorPatrones m_cursor;
  tictac::Presentacion m_presentacion;
  tictac::ResultadosTicTac m_resultados;
  tictac::Evaluacion m_evaluacion;
  tictac::GeometriaTablero m_geo;
  tictac::Celdas m_marcas{};
  tictac::Celdas m_visibles{};
  // A symbol's colour per cell: the symbol colour, black for a wrong mark,
  // yellow for a missing one.
  std::array<QColor, tictac::kCeldas> m_colorCelda{};
  int m_numMarcas = 0;
  int m_contador = 1;
  int m_enCorrida = 0;
  int m_totalCorrida = 0;
  int m_repeticionesPrueba = 0;
  bool m_enPrueba = false;
  bool m_soloMuestra = true;
  bool m_pantallaCompleta = false;
  bool m_respuestaEsperada = false;
  bool m_clicsAceptados = false;
  bool m_centro = true;
  bool m_rolesCambiados = false;
  bool m_anaglifoTecla = false;
  bool m_dibujoVisible = false;
  int m_modoRecordado = 0;
  double m_inicioRespuesta = 0;
  double m_finRespuesta = 0;
  QString m_palabraGiro = QStringLiteral("Giro");
  QTimer m_pausa;
  FasesCorrida<Fase> m_fases;

  LienzoEjercicio* m_campo = nullptr;
  PanelGiro* m_giro = nullptr;
  Aviso* m_aviso = nullptr;
  QLabel* m_listo = nullptr;
  QLabel* m_correcto = nullptr;
  QLabel* m_incorrecto = nullptr;
  QLabel* m_tipoTic = nullptr;
  QLabel* m_pulse = nullptr;
  QLabel* m_lblNum = nullptr;
  // Each trial label with the size in points of its bold Arial, until given.
  std::vector<std::pair<QLabel*, double>> m_letrasPendientes;
  std::array<QLabel*, 6> m_lblFig{};
  std::array<QLabel*, 6> m_imgAviso{};
  PanelInformeTicTac* m_informe = nullptr;
  QLabel* m_mInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
};

}  // namespace zev
