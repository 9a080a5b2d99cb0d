#pragma once

// The parquetry: the patient copies a model of squares, rhombi and
// triangles, possibly turned or mirrored, in a work field beside it. Built
// on the exercise shell in the puzzles' frame: its preferences file
// PrefeParquetry, six data fields and two caption rows (the group step, the
// board-game toggle), seven colours with the shades that tell the pieces
// apart, the sound, silhouette and board-game toggles, the rotation panel,
// the small plan of the play screen, the preview, and the play screen with
// its layout commands.

#include "ConstruccionParquetry.h"
#include "DisposicionParquetry.h"
#include "ModeloParquetry.h"
#include "PintaParquetry.h"
#include "PrefeParquetry.h"
#include "RespuestaParquetry.h"
#include "ResultadosParquetry.h"
#include "SiluetaParquetry.h"
#include "TextosParquetry.h"
#include "TonosPiezas.h"

#include "FormEjercicio.h"

#include <QTimer>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;
class PaginaInforme;
class PanelGiro;
class TableroPixel;

namespace parquetry {
class PanelColorParquetry;
}

class FormParquetry final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Silueta, Mesa };
  // The option rows of the data panel.
  enum FilaOpcion { FilaGrupo, FilaJuego };
  // The TexCmd line of the report button, the program's own.
  static constexpr int kTipInforme = 5;
  // The commands of the play screen's strip.
  // The turn (CmdG), nudge (CmdM) and piece buttons are arrays of their
  // own (BotonG, BotonM, BotonPieza).
  enum Comando {
    CmdSolucion, CmdNuevo, CmdAnterior, CmdCambiaGiro, CmdColor, CmdTermina, CmdLado,
    CmdHorizontal, CmdVertical, CmdHecho, CmdQuita, CmdSi, CmdNo, CmdGrabaModelo,
    CmdPerfil, kComandos
  };

  explicit FormParquetry(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormParquetry() override;

  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  void DibujaMuestra() override;
  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void Entra_KeyDown(int keyCode) override;
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  // The working settings from the data fields; the figure field bounded by
  // its group's count.
  void LeeDatos();
  // The colours into their swatches, and the shades made again.
  void AplicaColores();
  void TomaColores();
  // Swatch 0..6 takes the colour picked in the normal palette.
  void AsignaColor(int muestra);
  void FrmColor_MouseDown(double yTwips);
  void LblJ_Click(int i);
  // The data panel's group row: the next group, its first figure.
  void FilaGrupo_Click();
  void FilaJuego_Click();

  // The plan of the play screen and its clicks.
  void DibujaEsquema();
  void Panta_MouseDown(int boton, double xTwips, double yTwips);
  void LbMod_Click();
  // The play screen under the layout flags, and its layout commands.
  void DisponeJuego();
  void CmdLado_Click();
  void CmdVertical_Click();
  void CmdHorizontal_Click();
  void Muestra_Click();
  // The board put away and the preview drawn again (Esc, "Menu").
  void TerminaJuego();

  // ---- the model ----
  // The current figure read into the model and centred; a damaged file
  // gives an empty model and a message naming it.
  void LeeFigura();
  void ColoreaPiezas();
  // The model picture: the model at its stored places, in its colours or as
  // a silhouette.
  void DibujaModelo();
  void EligeTransformacion();
  // The transformation shown in the model picture: reflections in 40
  // frames, turns in 25 or 50, 5 ms a frame and piece.
  void AnimaTransformacion();
  void Dibujo_Click();

  // ---- the work field ----
  void CmdPieza_Click(parquetry::TipoPieza tipo, int index);
  void EntraPieza(int n);
  void Campo_MouseDown(int boton, int teclas, double x, double y);
  void Campo_MouseMove(int botones, int teclas, double x, double y);
  void Campo_MouseUp(int boton, int teclas, double x, double y);
  void CmdG_Click(int index);
  void CmdM_Click(int index);
  void CmdQuita_Click();
  void CentraConstruccion();
  void DibujaCampo();

  // ---- the model editor ----
  void CargaFiguraEditor();
  void DisponeEditor();
  void CmdNuevo_Click();
  void CmdAnterior_Click();
  void Estamos_Click();
  void CmdGrabaModelo_Click();
  void RotulaFigura();

  // ---- the play cycle and the answer check ----
  void NuevoModelo_Timer();
  void Oculta_Timer();
  void Apaga_Timer();
  void CmdCambiaGiro_Click();
  void CmdColor_Click();
  void CmdPerfil_Click();
  void CmdHecho_Click();
  void CmdSolucion_Click();
  void CmdSi_Click();
  void CmdNo_Click();
  // "Menu": in the editor the preview; in a play the end of the period.
  void CmdTermina_Click();
  // The end of the working period, once a period: the figure on screen
  // recorded if worked on, the working time added, the preview shown.
  void TerminaTrabajo();
  // The results panel: total time, figures, judged, mean time.
  void MuestraResultados();
  bool LeeResultados() override;
  void BorraResultados() override;
  // A file read whole into the settings and the run.
  void AplicaResultado(const parquetry::ResultadoParquetry& r);
  // The run on show as its results file.
  parquetry::ResultadoParquetry ComponeCorrida() const;
  // The four summary lines of the results file.
  QStringList Resumen() const;
  // The report of the run on show, page by page on the report board, and
  // the page on show printed.
  void CmdInforme_Click();
  void CompilaInforme();
  void CmdPrintReport_Click();
  void Informe_Click();
  PaginaInforme* Informe() const { return m_pizarra; }
  // The silhouette verdict: the construction's outline followed along the
  // transformed model outline.
  bool CompruebaSilueta();
  // The model outline traced from the picture the model was drawn on, and
  // drawn over it; none past the tracer's limits.
  void TrazaContorno(TableroPixel& t);
  void DibujaContorno(TableroPixel& t, const parquetry::Contorno& c);

  // ---- read access, for tests ----
  const std::vector<parquetry::RegistroFigura>& registros() const { return m_registros; }
  int numeroRegistros() const { return static_cast<int>(m_registros.size()); }
  int juzgadas() const { return m_juzgadas; }
  double tiempoTotal() const { return m_tiempoTotal; }
  bool enJuego() const { return m_enJuego; }
  bool resultadoCorrecto() const { return m_correctoResultado; }
  bool respuestaDada() const { return m_respuestaDada; }
  bool modeloEnVista() const { return m_modeloEnVista; }
  const std::optional<parquetry::Contorno>& contorno() const { return m_contorno; }
  const parquetry::Contorno& contornoTransformado() const { return m_contornoTransformado; }
  const QTimer& relojOculta() const { return m_oculta; }
  QLabel* Correcto() const { return m_correcto; }
  QLabel* TiempoSalida() const { return m_tiempoSalida; }
  QWidget* Terminado() const { return m_terminado; }
  QWidget* EsCorre() const { return m_esCorre; }
  const parquetry::PrefeParquetry& prefe() const;
  struct Ajustes {
    double tiempoTrabajo = 0;
    double tiempoPresentacion = 0;
    double tamanoPiezas = 0;
    int numeroColores = 0;
    int grupo = 0;
    int figura = 0;
    bool operator==(const Ajustes&) const = default;
  };
  const Ajustes& ajustes() const { return m_ajustes; }
  const parquetry::Distribucion& distribucion() const { return m_distribucion; }
  const parquetry::ColoresParquetry& coloresPiezas() const { return m_colores; }
  const parquetry::TablaTonos& tonosPiezas() const { return m_tonos; }
  const parquetry::GruposParquetry& grupos() const { return m_grupos; }
  const std::vector<int>& figurasPorGrupo() const { return m_figuras; }
  int sonido() const;
  int modoSilueta() const;
  int juegoMesa() const;
  int opcionGiro() const;
  PanelGiro* FrmGiro() const { return m_giro; }
  parquetry::PanelColorParquetry* FrmColor() const { return m_frmColor; }
  LienzoEjercicio* Panta() const { return m_panta; }
  EtiquetaClic* LbMod() const { return m_lbMod; }
  TableroPixel* Muestra() const { return m_muestra; }
  QWidget* Tablero() const { return m_tablero; }
  QWidget* Comandos() const { return m_comandos; }
  TableroPixel* Dibujo() const { return m_dibujo; }
  TableroPixel* CampoJuego() const { return m_campoJuego; }
  QPushButton* Boton(Comando c) const { return m_cmd[c]; }
  QPushButton* BotonPieza(parquetry::TipoPieza t, int index) const { return m_cmdPieza[static_cast<int>(t)][index]; }
  QPushButton* BotonG(int index) const { return m_cmdG[index]; }
  QPushButton* BotonM(int index) const { return m_cmdM[index]; }
  QLabel* Estamos() const { return m_estamos; }
  QLabel* Aviso() const { return m_aviso; }
  QLabel* Figurita() const { return m_figurita; }
  const parquetry::Modelo& modelo() const { return m_modelo; }
  const parquetry::Construccion& construccion() const { return m_construccion; }
  const parquetry::MedidasPiezas& medidas() const { return m_medidas; }
  const parquetry::TablaTransformaciones& tablaTransformaciones() const { return m_tablaGiros; }
  int codigoTransformacion() const { return m_codigo; }
  bool editorActivo() const { return m_editor; }
  bool transformacionMostrada() const { return m_transformacionMostrada; }
  bool figuraTrabajada() const { return m_trabajada; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }
  // The middle of the work field, in twips of the field.
  QPointF centroCampo() const { return m_centro; }
  // The starts of the play and of the figure on the monotonic clock, ms.
  int64_t inicioJuegoMs() const { return m_inicioJuego; }
  int64_t inicioFiguraMs() const { return m_inicioFigura; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void CreaPaneles();
  void CreaTablero();
  void CreaBotonInforme();
  void FijaTextosParquetry();
  void FijaCaptionsDatos();
  void ColocaPantaYMuestra();
  QString Texto(int linea) const;
  QColor ColorRGB(int rgb) const;
  parquetry::ColoresDibujo ColoresPintura() const;
  QString RutaFigura(int grupo, int figura) const;
  int FigurasDelGrupo(int grupo) const;
  void ColocaComandos(double anchoTw, double altoTw, bool editor);
  void Suena(const char* onda) const;
  bool SiluetaEnVigor() const;
  void PintaBotonesPiezas();
  void CreaPartida();
  // The figure commands in a play; false when the working time had ended.
  bool PasaFigura(bool giro);
  void RegistraFigura();
  parquetry::RegistroFigura& Ranura();
  void NuevaRanura();
  void ArrancaOculta();
  void FijaFiguraDatos(int grupo, int figura);
  void ColoreaPerfil();
  void ModeloAGuardado();
  double SegundosFigura() const;
  void MuestraVeredicto(bool correcto);
  void TerminaJuicio();

  Ajustes m_ajustes;
  parquetry::Distribucion m_distribucion;
  parquetry::ColoresParquetry m_colores;
  parquetry::TablaTonos m_tonos{};
  parquetry::GruposParquetry m_grupos;
  std::vector<int> m_figuras;
  parquetry::TextosOpciones m_textosOpciones;

  PanelGiro* m_giro = nullptr;
  parquetry::PanelColorParquetry* m_frmColor = nullptr;
  LienzoEjercicio* m_panta = nullptr;
  EtiquetaClic* m_lbMod = nullptr;
  TableroPixel* m_muestra = nullptr;
  QWidget* m_tablero = nullptr;
  QWidget* m_comandos = nullptr;
  TableroPixel* m_dibujo = nullptr;
  TableroPixel* m_campoJuego = nullptr;
  QWidget* m_soporte = nullptr;
  QLabel* m_cartel = nullptr;
  QLabel* m_figurita = nullptr;
  QLabel* m_correcto = nullptr;
  std::array<QPushButton*, kComandos> m_cmd{};
  std::array<std::array<QPushButton*, 4>, parquetry::kTiposPieza> m_cmdPieza{};
  std::array<QPushButton*, 2> m_cmdG{};
  std::array<QPushButton*, 4> m_cmdM{};
  QLabel* m_estamos = nullptr;
  QLabel* m_aviso = nullptr;

  parquetry::MedidasPiezas m_medidas = parquetry::CalculaMedidasPiezas(100);
  parquetry::Modelo m_modelo;
  parquetry::Construccion m_construccion;
  parquetry::TablaTransformaciones m_tablaGiros = parquetry::CreaTablaTransformaciones();
  // The figure the model was last read from (group, figure, piece size).
  std::array<double, 3> m_figuraLeida{-1, -1, -1};
  int m_codigo = 0;
  bool m_editor = false;
  bool m_transformacionMostrada = false;
  bool m_respuestaDada = false;
  bool m_trabajada = false;
  QLabel* m_marcoInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
  QPointF m_centro;
  int64_t m_inicioJuego = 0;
  int64_t m_inicioFigura = 0;
  bool m_enJuego = false;
  bool m_siluetaJuego = false;
  bool m_modeloEnVista = false;
  bool m_correctoResultado = false;
  bool m_construccionSilueta = false;
  double m_limiteTrabajo = 0;
  std::vector<parquetry::RegistroFigura> m_registros;
  int m_juzgadas = 0;
  double m_tiempoTotal = 0;
  std::optional<parquetry::Contorno> m_contorno;
  parquetry::Contorno m_contornoTransformado;
  QTimer m_nuevoModelo;
  QTimer m_oculta;
  QTimer m_apaga;
  QLabel* m_tiempoSalida = nullptr;
  QWidget* m_terminado = nullptr;
  QLabel* m_letrero = nullptr;
  QWidget* m_esCorre = nullptr;
  QLabel* m_esCorrecto = nullptr;
  PaginaInforme* m_pizarra = nullptr;
};

}  // namespace zev
