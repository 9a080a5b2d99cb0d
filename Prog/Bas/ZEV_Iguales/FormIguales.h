#pragma once

// The equal and different groups exercises: screens of groups of letters,
// digits or symbols at true size; in ZEV_Iguales the patient clicks the
// group equal to the model, in ZEV_Distintos the one group that differs
// from the rest. One form, FormGrupos, on the exercise shell; the two
// programs are two final forms over it that differ only in what
// ModoGrupos says (search mode, names, older files, texts and layout).

#include "GruposIguales.h"
#include "PrefeIguales.h"

#include "FicheroIgualdad.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"
#include "TamanoReal.h"

#include <QColor>
#include <QFont>

#include <array>
#include <vector>

class QFontMetricsF;
class QLabel;
class QPainter;

namespace zev {

class EtiquetaClic;
namespace iguales {
struct TextosResumen;
}

// What tells the two programs apart.
struct ModoGrupos {
  bool igual = true;          // find the group equal to the model
  QString codigo;             // "Iguales": Pref/PrefeIguales and the results folder Iguales
  QString ayuda;              // the help slides' sub-folder
  int lineaTitulo = 133;      // General line of the program caption
  bool convierteAntiguos = false;  // PrefeIgualCar, PrefeCaracter and Color8
  // The defaults are written at once at start-up (with the ID "0"), and
  // again when their message goes; false: only then.
  bool grabaDefectoAlArrancar = false;
  RellenoPregunta relleno{18, 2};  // the preferences and print questions
  int maximoSesiones = 101;        // the progress chart's newest files
  // The colour panel and its three role rows all in the theme's T1 (else
  // the panel in T2, the rows T1, T2, T1); the hints label's colour
  // (invalid: the theme's text colour).
  bool panelColorUniforme = false;
  QColor colorPulsar;
};

ModoGrupos ModoIguales();
ModoGrupos ModoDistintos();

// The chart's sessions of one character type (percentage right and mean
// time), from sessions that hold the values of every type.
std::vector<SesionProgreso> SesionesDeTipo(const std::vector<SesionProgreso>& todas, int tipo);

// The option toggles of the side column, in this order.
enum OpcionGrupos { kOpcionMarcos, kOpcionNivel };

class FormGrupos : public FormEjercicio {
  Q_OBJECT
 public:
  // A screen waits for the click on a group; with the pause on, after an
  // answer, for the click that goes on.
  enum class Fase { Parado, Responde, Pausa };

  FormGrupos(ModoGrupos modo, Entorno entorno, QWidget* padre = nullptr);
  ~FormGrupos() override;

  // ---- start-up, preferences, texts (FormIguales.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void CreaResultados() override;
  void BorraResultados() override;
  void ActualizaBotones() override;
  void OcultaPaneles() override;
  void AplicaTema() override;
  void CmdNivel_Click();
  void CmdMarcos_Click();
  // Row 7 of the data panel: the next character type.
  void LabelTipo_Click();

  // ---- the results file (FormIguales_Ficheros.cpp) ----
  bool GrabaResultados() override;
  bool LeeResultados() override;
  // The run on show as its results file.
  FicheroIgualdad FicheroCorrida() const;
  iguales::TextosResumen TextosInforme() const;

  // ---- the progress chart (FormIguales_Progreso.cpp) ----
  void LeeProgreso(int n) override;
  void CmdProgreso_Click() override;
  void OptCual_Click(int tipo);
  // The chosen type's sessions on the chart, or, with fewer than two, the
  // type shown before back with the message.
  void CambiaTipoProgreso();
  int tipoProgreso() const { return m_tipoProgreso; }

  // ---- the field (FormIguales_Campo.cpp) ----
  void CalculaMedidas() override;
  void CalculaDisposicion();
  bool DisponePantalla();
  void GeneraGrupos();
  void PresentaGrupos();
  // The screen's groups and frames painted, without the waits.
  void PintaPantalla();
  void DibujaMuestra() override;
  void CmdAjustes_Click() override;

  // ---- the run (FormIguales_Corrida.cpp) ----
  void CmdInicio_Click() override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void RodeaGrupo();
  void AvanzaPantalla();
  void CalculaResultados() override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Entra_KeyDown(int keyCode) override;

  // ---- read access, for tests ----
  const ModoGrupos& modo() const { return m_modo; }
  Fase fase() const { return m_fases.fase(); }
  bool corriendo() const { return m_corriendo; }
  const iguales::PrefeGrupos& prefeGrupos() const;
  int ajuste(iguales::Ajuste a) const { return m_ajustes[a]; }
  const iguales::Pantalla& pantalla() const { return m_pantalla; }
  const iguales::Disposicion& disposicion() const { return m_disposicion; }
  const std::vector<iguales::Marco>& marcos() const { return m_marcos; }
  const iguales::Series& series() const { return m_series; }
  int pantallaActual() const { return m_numero; }
  bool pistaVista() const { return m_pistaVista; }
  double puntosLetra() const { return m_medidas.puntos; }
  double medioAncho() const { return m_medioAncho; }
  double medioAlto() const { return m_medioAlto; }
  QFont LetraGrupos() const;
  QColor ColorFondo() const;
  QColor ColorTexto() const;
  QColor ColorMarco() const;
  QLabel* LBM() const { return m_lbm; }
  QLabel* LblCon() const { return m_lblCon; }
  QLabel* LBC() const { return m_lbc; }
  QLabel* LBI() const { return m_lbi; }
  EtiquetaClic* Cuenta() const { return m_cuenta; }
  QLabel* Pulsar() const { return m_pulsar; }
  // The column heads of the results table: letters, numbers, symbols.
  QLabel* LabelT(int k) const { return Resul(12 + k); }
  // The text the character type row shows, and the groups row's stem.
  QString TextoTipo(int tipo) const;
  int TwipsAncho() const;
  int TwipsAlto() const;

 protected:
  class Prefe;

 private:
  // The settings in force from the state held, and gathered back.
  void AplicaPrefe(const iguales::PrefeGrupos& p);
  iguales::PrefeGrupos Recoge() const;
  void SincronizaConmutadores();
  void PoneCabecerasResultados();
  void ConvierteAntiguos();
  void UsaFicheroResultados();
  void CreaCampo();
  void ColocaEtiquetas();
  void DibujaGrupo(int i, const QColor& color);
  void DibujaMarco(int i, const QColor& color);
  void PintaGrupo(QPainter& p, int i, const QColor& color, const QFont& letra, const QFontMetricsF& metrica) const;
  void PintaMarco(QPainter& p, int i, const QColor& color) const;
  void PintaCampo(const std::function<void(QPainter&)>& pinta);
  void TerminaCorrida();
  void Destella(double encendido, double apagado, int veces);
  double Segundos() const;

  ModoGrupos m_modo;
  FasesCorrida<Fase> m_fases{this, Fase::Parado, [](Fase) {}};
  Prefe* m_formatoPrefe = nullptr;

  // Settings in force that the shell's controls do not hold.
  std::array<int, iguales::kAjustes> m_ajustes{};
  bool m_antiguoConvertido = false;

  // Measures and the screen.
  MedidasLetra m_medidas;
  iguales::Disposicion m_disposicion;
  iguales::Colocacion m_colocacion;
  iguales::Pantalla m_pantalla;
  std::vector<iguales::Ranura> m_ranuras;  // 0 the model, then the groups
  std::vector<iguales::Marco> m_marcos;
  QString m_juego;
  double m_celda = 0;
  double m_altoLinea = 0;
  double m_anchoGrupo = 0;
  double m_pasoCaracter = 0;
  double m_medioAncho = 0;
  double m_medioAlto = 0;
  bool m_cabe = false;
  bool m_colorCambiado = false;

  // The chart's sessions of every type, oldest first, and the type shown.
  std::vector<SesionProgreso> m_sesionesProgreso;
  int m_tipoProgreso = 0;
  int m_tipoProgresoAntes = 0;

  // The run.
  iguales::Series m_series{};
  int m_presentaciones = 0;
  int m_numero = 0;
  bool m_sonido = false;
  bool m_pistaVista = false;
  double m_inicioPantalla = 0;

  QLabel* m_lbm = nullptr;
  QLabel* m_lblCon = nullptr;
  QLabel* m_lbc = nullptr;
  QLabel* m_lbi = nullptr;
  EtiquetaClic* m_cuenta = nullptr;
  QLabel* m_pulsar = nullptr;
};

class FormIguales final : public FormGrupos {
  Q_OBJECT
 public:
  explicit FormIguales(Entorno entorno = {}, QWidget* padre = nullptr);
};

class FormDistintos final : public FormGrupos {
  Q_OBJECT
 public:
  explicit FormDistintos(Entorno entorno = {}, QWidget* padre = nullptr);
};

}  // namespace zev
