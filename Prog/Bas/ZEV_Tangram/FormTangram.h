#pragma once

// The tangram: the patient covers a silhouette with the seven tangram
// pieces. Built on the exercise shell in the puzzles' frame: its
// preferences file PrefeTangram, six data fields (the fifth row holding the
// circle or the central zone by the centre mode, the sixth the centre mode
// itself), three colour modes of five roles, the sound, centre, board-game
// and lines toggles, the figure library of sixteen groups and its texts.

#include "BibliotecaTangram.h"
#include "FiguraTangram.h"
#include "PiezasTangram.h"
#include "PrefeTangram.h"

#include "FormEjercicio.h"

#include <QElapsedTimer>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QLabel;
class QTimer;

namespace zev {

class EtiquetaClic;
class PaginaInforme;
class TableroPixel;
namespace tangram {
struct MesaTangram;
struct ColoresTablero;
class PanelEsquema;
class PanelFiguras;
class MarcasFiguras;
struct EntradaInforme;
}

class FormTangram final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Centro, Mesa, Lineas };
  // The TexCmd lines of the program's own toolbar buttons.
  static constexpr int kTipFiguras = 5;
  static constexpr int kTipEsquema = 9;
  static constexpr int kTipInforme = 1;

  explicit FormTangram(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormTangram() override;

  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // LeeDatos: the six fields into the working settings; the figure field
  // bounded by its group's count.
  void LeeDatos();
  // The centre mode toggled from the toolbar or the data panel's last row.
  void CmdCentro_Click();
  // The preview's figure read again from the fields, then drawn.
  void RenuevaMuestra();
  void CmdMesa_Click();

  // ---- the working period ----
  void CmdInicio_Click() override;
  void DibujaMuestra() override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void NuevoModelo_Timer();
  void RelojTerminado_Timer();
  void CompruebaSolucion();
  void LbCorrecto_Click();
  void CmdSolucion_Click();
  void LbNuevo_Click();
  void CmdTermina_Click();
  void LbTermina_Click();
  void SalDeJuego();
  void MuestraSolucion();
  void CmdGiroD_Click();
  void CmdGiroI_Click();
  void CmdFlipV_Click();
  void CmdFlipH_Click();
  void LeeFigura();
  void CalculaMedidasPiezas();
  void PreparaColoresPiezas();
  void RedibujaTablero();

  // One finished figure: its group, number and time (positive solved or
  // confirmed, minus the time until its solution was shown).
  struct EntradaFigura {
    int grupo = 0;
    int figura = 0;
    double tiempo = 0;
    bool operator==(const EntradaFigura&) const = default;
  };
  struct Registro {
    int presentadas = 0;
    int resueltas = 0;
    double suma = 0;
    double total = 0;
    std::vector<EntradaFigura> lista;
    // The latest time of each (group, figure) in this run.
    std::map<std::pair<int, int>, double> tiempos;
  };
  const Registro& registro() const { return m_registro; }
  // The time of a figure as shown: "m:ss".
  static QString TextoTiempo(double segundos);

  // ---- for tests ----
  TableroPixel* Tablero() const { return m_tablero; }
  const tangram::MesaTangram& controlesJuego() const { return *m_mesa; }
  const tangram::FiguraTangram& figura() const { return m_figura; }
  tangram::Piezas& piezas() { return m_piezas; }
  const tangram::MedidasPiezas& medidas() const { return m_medidas; }
  tangram::ColoresTablero coloresTablero() const;
  int piezaActual() const { return m_actual; }
  bool congelado() const { return m_congelado; }
  bool enMuestra() const { return m_enMuestra; }
  bool terminando() const { return m_terminando; }
  int piezaMuestra() const { return m_piezaMuestra; }
  QTimer* NuevoModelo() const { return m_nuevoModelo; }
  QTimer* RelojTerminado() const { return m_relojTerminado; }
  // The clock in seconds (monotonic by default) and the random draw 1..n.
  void FijaReloj(std::function<double()> reloj) { m_ahora = std::move(reloj); }
  void FijaAzar(std::function<int(int)> azar) { m_azar = std::move(azar); }

  // ---- read access, for tests ----
  const tangram::PrefeTangram& prefe() const;
  struct Ajustes {
    double minutos = 0;
    double tamano = 0;
    int grupo = 0;
    int figura = 0;
    double circulo = 0;
    double zona = 0;
    bool operator==(const Ajustes&) const = default;
  };
  const Ajustes& ajustes() const { return m_ajustes; }
  int centro() const;
  int mesa() const;
  int lineas() const;
  // The figures of each group, as counted at start-up.
  const std::array<int, 16>& figurasPorGrupo() const { return m_figuras; }
  const QStringList& nombresGrupos() const { return m_nombresGrupos; }
  // The border colour of each mode (the fifth role).
  QColor colorBorde(int modo) const;
  EtiquetaClic* CmdFiguras() const { return m_botones[0]; }
  EtiquetaClic* CmdEsquema() const { return m_botones[1]; }
  EtiquetaClic* CmdInforme() const { return m_botones[2]; }
  // The figure-times panel, laid out at start-up for the library's figures.
  // Laid out when first asked for (the start-up does it once the first
  // screen is painted).
  tangram::PanelEsquema* Informe() {
    HazEsquema();
    return m_esquema;
  }
  // The start-up's step, told by "Error <step>" when a step fails.
  int pasoArranque() const { return m_pasoArranque; }

  // ---- the figure chooser, the figure-times panel and their marks
  // (FormTangram_Figuras.cpp, FormTangram_Esquema.cpp) ----
  void CmdFiguras_Click();
  void MuestraFiguras();
  // Thumbnail of figure n of the current group at row 1..5, column 1..7.
  void DibujaMiniaturas(int n, int fila, int columna, const QColor& relleno);
  // boton: 1 left, 2 right; x, y in twips on the chooser.
  void Figuras_MouseDown(int boton, double x, double y);
  void Gmas_Click();
  void Gmenos_Click();
  void IconoSalida2_Click();
  void CmdEsquema_Click();
  void MuestraEsquema();
  void HazEsquema();
  void LFig_Click(int i);
  void LSi_Click(int i) { LFig_Click(i); }
  void IconoSalida_Click();
  void Informe_Click();
  // Every mark cleared, the panel's cells white, selection mode off (the
  // erase of the results).
  void BorraMarcas();
  const tangram::MarcasFiguras& marcas() const { return *m_marcas; }
  bool modoSeleccion() const;
  tangram::PanelFiguras* Figuras() const { return m_panelFiguras; }
  // The report list MuestraEsquema and the report gather, each reading the
  // folder afresh: one entry per figure line of every results file of the
  // patient.
  const std::vector<tangram::EntradaInforme>& listaInforme() const { return *m_listaInforme; }
  // A right click waits for a second one to swap two figure files.
  bool cambioPendiente() const { return m_cambio.pendiente; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void CreaBotones();
  void FijaTextosTangram();
  void FijaCaptionsDatos();
  QString Texto(int linea) const;
  void CreaJuego();
  void FijaTextosJuego();
  void Tablero_MouseDown(int boton, double x, double y);
  void Tablero_MouseMove(double x, double y);
  void Tablero_MouseUp();
  void MantieneEnTablero();
  void Encaja();
  void Gira(int k, int paso);
  void ActualizaMarcador();
  void AnotaResuelta();
  void DibujaLlano();
  void FinPeriodo(int mensaje);
  void Suena(const char* onda) const;
  void CaptionFamilia();
  double Ahora() const;
  bool SiguienteFigura();
  void MuestraResultados();

  TableroPixel* m_tablero = nullptr;
  std::unique_ptr<tangram::MesaTangram> m_mesa;
  QTimer* m_nuevoModelo = nullptr;
  QTimer* m_relojTerminado = nullptr;
  tangram::FiguraTangram m_figura;
  tangram::Piezas m_piezas{};
  tangram::MedidasPiezas m_medidas;
  Registro m_registro;
  int m_actual = 0;
  bool m_arrastrando = false;
  QPoint m_agarre;
  bool m_congelado = false;
  bool m_enMuestra = true;
  bool m_terminando = false;
  bool m_sonido = false;
  bool m_okActivo = true;
  // The period's time is added to the total once, whichever way it ends.
  bool m_periodoAbierto = false;
  // The figure in progress has been recorded (solved, confirmed, shown).
  bool m_figuraAnotada = false;
  int m_piezaMuestra = 3;
  QPoint m_esquina;
  double m_inicioPeriodo = 0;
  double m_relojFigura = 0;
  QElapsedTimer m_monotono;
  std::function<double()> m_ahora;
  std::function<int(int)> m_azar;

  Ajustes m_ajustes;
  std::array<int, 16> m_figuras{};
  QStringList m_nombresGrupos;
  // Per colour mode the border's R, G, B, kept beside the shell's table.
  std::array<std::array<int, 3>, 3> m_bordes{};
  std::array<QLabel*, 3> m_marcos{};
  tangram::PanelEsquema* m_esquema = nullptr;
  int m_pasoArranque = 0;
  std::array<EtiquetaClic*, 3> m_botones{};

  // ---- the figure chooser, the figure-times panel and their marks ----
  void CreaSeleccion();
  void FijaTextosSeleccion();
  // In selection mode the first marked figure becomes the current one (the
  // data fields follow); false when none is marked.
  bool TomaPrimeraMarcada();
  // The group and figure fields set to a figure, the figure field's bound
  // first made the group's count, so the figure is not cut to the bound of
  // the group shown before.
  void EscribeFiguraEnDatos(int g, int f);
  // The chooser or the panel closed: the figure reread and the preview drawn.
  void VuelveDeSeleccion();
  QColor ColorMiniatura(int n) const;
  std::unique_ptr<tangram::MarcasFiguras> m_marcas;
  std::unique_ptr<std::vector<tangram::EntradaInforme>> m_listaInforme;
  tangram::PanelFiguras* m_panelFiguras = nullptr;
  struct Cambio {
    bool pendiente = false;
    int grupo = 0;
    int figura = 0;
  } m_cambio;
  // ---- results and report (FormTangram_Resultados.cpp, FormTangram_Informe.cpp) ----
 public:
  // The results file read into the run and the settings; a file that does
  // not read whole is named and changes nothing.
  bool LeeResultados() override;
  void BorraResultados() override;
  // The results panel from the run (MuestraResultados).
  void CalculaResultados() override;
  void ListaFichBusca_Click(int fila) override;
  void CmdVuelve_Click() override;
  // The report board: opened by the report button, and by a click on the
  // figure-times panel.
  void CmdInforme_Click();
  void CmdPagina_Click();
  void CmdPrintReport_Click();
  void Pizarra_Click();
  // The patient's figure lines as report lines on the board; false (and
  // the message that there are none) for a patient without any.
  bool CompilaInforme();
  void DibujaPaginaInforme();
  // The page on show on the printer.
  Resultado ImprimeInforme();
  PaginaInforme* Pizarra() const { return m_pizarra; }
  // The time of the run's last figure, as its results file keeps it.
  double ultimaFigura() const { return m_ultimaFigura; }

 private:
  class Resultados;
  friend class Resultados;
  void ConectaResultados();
  void CreaPizarra();
  PaginaInforme* m_pizarra = nullptr;
  double m_ultimaFigura = 0;
  // The reserved real of a results file's line 4, written back as read.
  Valor m_reservado = Valor::Numero(1);
};

}  // namespace zev
