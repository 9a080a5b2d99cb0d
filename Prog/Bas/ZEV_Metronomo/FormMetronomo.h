#pragma once

// The metronome program: the patient's pace measured on five steps (the
// examiner clicks at each step) and on the four corners of the screen (the
// rate becomes the metronome's), the corner training (one square at a time
// in a random corner, timed per corner) and the sequence game (four panels
// light at the metronome's pace; the patient repeats them). Built on the
// exercise shell with its own preferences file PrefeMetro; every measured
// time is read on the monotonic clock of Reloj and every timer that shows
// or times something runs on RelojFases.

#include "CalculosMetronomo.h"
#include "CampoMetronomo.h"
#include "FicherosMetronomo.h"
#include "PanelResultadosMetronomo.h"
#include "PrefeMetro.h"

#include "FormEjercicio.h"
#include "RelojFases.h"

#include <QColor>
#include <QTimer>

class QLabel;
class QScrollBar;

#include <array>
#include <optional>
#include <vector>

namespace zev {

class EtiquetaClic;
struct LugarPaleta;
namespace metronomo {
class PanelColorMetronomo;
class PizarraMetronomo;
}

class FormMetronomo final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormMetronomo(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormMetronomo() override;

  // ---- start-up, preferences, options (FormMetronomo.cpp) ----
  void RelojInicio_Timer() override;
  void BorraResultados() override;
  void ActualizaBotones() override;
  bool CargaIdioma() override;
  void CmdPrueba_Click();
  void CmdSonido_Click();
  void CmdMetronomo_Click();
  void FijaVolumen();
  // The preview square where the bottom-right square of a test would be.
  void ColocaRincon();

  // ---- corners and five steps (FormMetronomo_Esquinas.cpp) ----
  void CmdInicio_Click() override;
  void PreparaCuatroEsquinas();
  void PreparaCincoPasos();
  void Corner_Click(int i);
  void RelojEspera_Timer();
  void Centro_Click();
  void MarcaPaso();
  void Mensaje2_Click();
  void Linea_Click(int k);
  void Ayuda_MouseDown(Qt::MouseButton boton) override;
  void Entra_KeyDown(int keyCode) override;
  void ConmutaCuartaDiapositiva();
  void CalculaResultados() override;

  // ---- the sequence game (FormMetronomo_Secuencia.cpp) ----
  void PreparaSecuencia();
  void NuevaSecuencia();
  void LblStart_Click();
  void LblContinue_Click();
  void LblMal_Click();
  void LblFin_Click();
  void Esquina_Click(int panel);
  void HSC_Change(int frecuencia);
  void Simon_MouseDown();

  // ---- the colour panel (FormMetronomo_Colores.cpp) ----
  void AplicaTema() override;
  void LblCol_Click(int k);
  void FrmColor_Click();
  void ColFig_Click(int i);
  // Where the two palettes meet, and their scale.
  LugarPaleta LugarPaletas() const;
  metronomo::PanelColorMetronomo* FrmColor() const { return m_frmColor; }
  const std::array<QColor, 5>& colFig() const { return m_colFig; }

  // ---- results files and the report (FormMetronomo_Ficheros.cpp) ----
  bool LeeResultados() override;
  void CmdInforme_Click();
  void PreparaInforme();
  void CmdPrintReport_Click();
  metronomo::PantallaMetronomo PantallaActual() const;

  // ---- read access, for tests ----
  metronomo::PizarraMetronomo* Pizarra() const { return m_pizarra; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }
  EtiquetaClic* CmdMetronomo() const { return m_cmdMetronomo; }

  metronomo::CampoMetronomo* campo() const { return m_campo; }
  metronomo::PanelResultadosMetronomo* resultados() const { return m_resultados; }
  const metronomo::PrefeMetro& prefeMetro() const;
  const metronomo::OpcionesMetro& opciones() const { return m_opciones; }
  double ritmo() const;
  std::optional<int> ritmoCuatroEsquinas() const { return m_ritmoEsquinas; }
  std::optional<int> ritmoCincoPasos() const { return m_ritmoPasos; }
  const metronomo::ResumenEsquinas& resumenEsquinas() const { return m_resumen; }
  const std::array<bool, 4>& hechas() const { return m_hechas; }
  int mejorLongitud() const { return m_mejor; }
  int longitud() const { return m_longitud; }
  const metronomo::Secuencia& secuencia() const { return m_secuencia; }
  bool respuestasAbiertas() const { return m_abiertas; }
  bool esquinaMostrada() const { return m_mostrando; }
  int ultimaEsquina() const { return m_ultima; }
  // The precise timers, which a test with a clock of its own runs by hand.
  RelojFases& relojEspera() { return m_espera; }
  RelojFases& relojTermina() { return m_termina; }
  RelojFases& relojSecuencia() { return m_relojSecuencia; }
  RelojFases& relojEnciende() { return m_enciende; }
  RelojFases& relojApaga() { return m_apaga; }
  int frecuenciaPanel(int p) const { return m_notas[p]; }
  QWidget* Rincon() const { return m_rincon; }
  QWidget* Marcador() const { return m_marcador; }
  QScrollBar* HSC() const { return m_hsc; }
  // The lit and dark moments of the panels in the last presentation.
  const std::vector<int64_t>& encendidos() const { return m_encendidos; }
  const std::vector<int64_t>& apagados() const { return m_apagados; }
  double volumen() const { return m_opciones.volumen; }
  // What the field is in: nothing, a corner test, the steps, the game.
  enum class Modo { Ninguno, CuatroEsquinas, Entrenamiento, CincoPasos, Secuencia };
  Modo modo() const { return m_modo; }

 private:
  class Prefe;
  void AplicaPrefe(const metronomo::PrefeMetro& p);
  metronomo::PrefeMetro Recoge() const;
  double Ahora() const;
  void ColocaEsquinas();
  void OcultaCampo();
  void CreaMarcador();
  void MuestraOpciones();
  void EnfocaEntra();
  void Responde(int i);
  void TerminaEntrenamiento();
  void TocaTic();
  void SuenaPanel(int panel, int duracionMs);
  void Enciende_Timer();
  void Apaga_Timer();
  void RelojSecuencia_Timer();
  void Pulsado(QPoint punto, Qt::MouseButton boton);
  QString Linea(int entrada) const;
  void MarcaHecha(int prueba);
  metronomo::TextosResumen TextosDelResumen() const;
  metronomo::ResultadoMetronomo ComponeCorrida() const;
  void AplicaPantalla(const metronomo::PantallaMetronomo& p);
  QString MensajeLectura() const;
  void ConservaCorrida();
  void ColocaPizarra();
  void CreaPanelColor();
  // The swatches, and the preview square, in the colours in force.
  void MuestraColores();
  QString TituloInforme() const;
  QString CabeceraInforme() const;

  Prefe* m_formatoPrefe = nullptr;
  metronomo::PizarraMetronomo* m_pizarra = nullptr;
  metronomo::PanelColorMetronomo* m_frmColor = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
  QLabel* m_mInforme = nullptr;
  EtiquetaClic* m_cmdMetronomo = nullptr;
  QLabel* m_mMetronomo = nullptr;
  metronomo::PanelResultadosMetronomo* m_resultados = nullptr;
  metronomo::OpcionesMetro m_opciones;
  std::array<QColor, 5> m_colFig;
  metronomo::CampoMetronomo* m_campo = nullptr;
  QWidget* m_rincon = nullptr;
  // The tuning panel of the game: the first panel's beep frequency.
  QWidget* m_marcador = nullptr;
  QScrollBar* m_hsc = nullptr;
  QLabel* m_label3 = nullptr;
  Modo m_modo = Modo::Ninguno;

  // Results.
  std::array<bool, 4> m_hechas{};  // five steps, four corners, training, sequence
  std::optional<int> m_ritmoEsquinas;
  std::optional<int> m_ritmoPasos;
  metronomo::ResumenEsquinas m_resumen;
  int m_mejor = 0;

  // Four corners and five steps.
  std::array<bool, 4> m_intacta{};
  std::array<double, 4> m_toque{};
  std::array<int, 4> m_orden{};
  int m_toques = 0;
  std::vector<double> m_pasos;

  // Training.
  metronomo::Esquinas m_esquinas;
  double m_inicio = 0;
  double m_aparicion = 0;
  double m_trabajoS = 0;
  int m_ultima = 4;
  int m_anterior = 4;
  bool m_mostrando = false;
  RelojFases m_espera;
  RelojFases m_termina;

  // The sequence game.
  metronomo::Secuencia m_secuencia{};
  std::vector<int> m_respuestas;
  int m_longitud = 0;
  int m_posicion = 0;
  int m_panel = 1;
  bool m_abiertas = false;
  std::array<int, 5> m_notas{294, 494, 440, 330, 262};
  RelojFases m_relojSecuencia;
  RelojFases m_enciende;
  RelojFases m_apaga;
  int m_tercioMs = 333;
  std::vector<int64_t> m_encendidos;
  std::vector<int64_t> m_apagados;
};

}  // namespace zev
