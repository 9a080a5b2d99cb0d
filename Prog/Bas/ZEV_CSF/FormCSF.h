#pragma once

// The contrast sensitivity test: a round patch of a sine grating at true
// size on a grey background, its frequency in cycles per degree at the
// working distance and its contrast in % of the background; the
// calibration panel sizes and checks the patch, the norm editor holds the
// band of normal sensitivity per test frequency. The measuring arithmetic
// is in plain parts (FiguraCSF, TablasCSF, PrefeCSF); this form wires them
// to the controls.

#include "BiseccionCSF.h"
#include "FiguraCSF.h"
#include "FicherosCSF.h"
#include "GraficoCSF.h"
#include "PrefeCSF.h"
#include "TablasCSF.h"

#include "FormEjercicio.h"

#include "Azar.h"
#include "Disposicion.h"

#include <QString>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;
class PanelPulsable;
class PaginaGraficoCSF;
namespace csf {
class AvisoCSF;
}

// The toolbar's geometry: frames of 2u (u = 4.5 % of the screen height)
// centred on the screen at 1.6u from the top, buttons of 1.6u.
MedidasBarra MedidasBarraCSF(double anchoTwips, double altoTwips, int puestos);

class FormCSF final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormCSF(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormCSF() override;

  // ---- the patch (FormCSF_Figura.cpp) ----
  void DibujaFigura();
  void DibujaIzquierda();
  void DibujaVertical();
  void DibujaDerecha();
  // The preview orientation again, with the frequency and contrast of the
  // data fields.
  void RedibujaFigura();
  void ActualizaFigura();
  void PreparaFigura();
  void CentraFigura();
  // Sizes and centres the patch, lays out the grey scale and the 12
  // cycles-per-degree strip, redraws.
  void DimensionaFigura();
  void ColocaFigura(double anchoTw, double altoTw);
  RectTw LugarFigura(double anchoTw, double altoTw) const;
  void CmdAjustes_Click() override;
  void CmdIzda_Click();
  void CmdCentro_Click();
  void CmdDcha_Click();
  void CmdNada_Click();
  void CmdGrafico_Click();

  // ---- the tables (FormCSF_Tablas.cpp) ----
  void AplicaValoresDefecto();
  void LeeTablasDefecto();
  void AlternaTablas();
  void MuestraTablas();
  void FrmEditor2_Click();
  void FrEd_Click(int i);
  // True when the key is swallowed.
  bool FrEd_KeyPress(int i, int keyAscii);
  bool Norma_KeyPress(csf::FilaNorma fila, int i, int keyAscii);
  void Norma_LostFocus(csf::FilaNorma fila, int i);
  void OptSoC_Click(int k);
  void CmdCambiaSoC_Click();
  void LlenaTablaValores();
  void EdCurva_Click(int k);
  bool EdCurva_KeyPress(int k, int keyAscii);

  // ---- toggles ----
  void CmdLeyendas_Click();
  void CmdPuntero_Click();

  // ---- the run (FormCSF_Prueba.cpp) ----
  void CmdInicio_Click() override;
  void MuestraAviso();
  void Aviso_Click();
  void IniciaPrueba();
  void OcultaControles();
  void PresentaSiguiente();
  void ContestaVertical();
  void ContestaIzquierda();
  void ContestaDerecha();
  void ContestaNoVisto();
  void AnotaVisto();
  void AnotaNoVisto();
  void SiguienteOjo();
  void TerminaOjo();
  void CmdSigue_Click();
  void CmdRepite_Click();
  void CmdTermina_Click();
  void MuestraResultados();
  void SubeContraste();
  void BajaContraste();
  void SubeFrecuencia();
  void BajaFrecuencia();
  void ChkOjo_Click(int k);
  void CmdComprueba_Click();
  void IniciaMedida(int k);
  void BorraResultados() override;
  void CmdBorra_Click() override;

  // ---- the graph (FormCSF_Grafico.cpp) ----
  void DibujaGraficoCSF();
  void AlternaGrafico();
  void OptGojo_Click(int k);
  void ChkGrafico_Click(int k);
  void CmdClipboard_Click();
  void ImprimeGrafico();
  void Grafico_Click();
  csf::DatosGraficoCSF DatosGrafico(bool pagina) const;

  // ---- results (FormCSF_Ficheros.cpp) ----
  bool GrabaResultados() override;
  bool LeeResultados() override;
  // The run on show as a results file.
  csf::DatosCSF DatosCorrida() const;
  QStringList ComponeInforme(const std::vector<csf::FilaResultado>& filas) const;
  // The end of a standard session; true when the program ends, false when a
  // file could not be written and the run stays on show, unsaved.
  bool GrabaStandard();

  // ---- for tests ----
  const csf::PrefeCSF& prefeCSF() const { return m_prefe; }
  const csf::TablasCSF& tablas() const { return m_prefe.tablas; }
  LienzoEjercicio* Figura() const { return m_figura; }
  QWidget* FrmCalibra() const;
  LienzoEjercicio* FrmCuadro() const { return m_frmCuadro; }
  PanelPulsable* FrmEditor2() const { return m_frmEditor2; }
  void CierraEditor();
  EtiquetaClic* CmdVerTablas() const { return m_cmdVerTablas; }
  PanelPulsable* FrmValores() const { return m_frmValores; }
  QLabel* Pixeles() const { return m_pixeles; }
  QLabel* Leyenda() const { return m_leyenda; }
  QLabel* FyC() const { return m_fyc; }
  LienzoEjercicio* Tira() const { return m_tira; }
  QLineEdit* CajaNorma(csf::FilaNorma fila, int i) const { return m_normas[static_cast<int>(fila)][i]; }
  QLineEdit* FrEd(int i) const { return m_frEd[i]; }
  QLineEdit* EdCurva(int k) const { return m_edCurva[k]; }
  QLabel* CaCurva(int k) const { return m_caCurva[k]; }
  QRadioButton* OptSoC(int k) const { return m_optSoC[k]; }
  QCheckBox* ChkOjo(int k) const { return m_chkOjo[k]; }
  csf::Orientacion orientacion() const { return m_orientacion; }
  csf::Orientacion vistaPrevia() const { return m_vistaPrevia; }
  float frecuenciaEnPantalla() const { return m_F; }
  float contrasteEnPantalla() const { return m_C; }
  double mmPorTwip() const { return m_mmPorTwip; }
  double mmPorPixel() const;
  double ajusteX() const { return m_ajusteX; }
  bool modoContraste() const { return m_prefe.modo == 1; }
  bool editorAbierto() const { return m_editorAbierto; }
  int celdaElegida() const { return m_celdaElegida; }
  // The sensitivity of each result row (1..5) by eye (0 O.D., 1 O.I., 2 A.O.).
  float sensibilidad(int fila, int ojo) const { return m_biseccion.fila(fila).sensibilidad[ojo]; }
  float frecuenciaFila(int fila) const { return m_biseccion.fila(fila).frecuencia; }
  int filasResultado() const { return m_biseccion.filas(); }
  const csf::BiseccionCSF& biseccion() const { return m_biseccion; }
  csf::AvisoCSF* Aviso() const { return m_aviso; }
  PanelPulsable* Detencion() const { return m_detencion; }
  QLabel* Label8() const { return m_label8; }
  EtiquetaClic* CmdSigue() const { return m_cmdSigue; }
  EtiquetaClic* CmdRepite() const { return m_cmdRepite; }
  EtiquetaClic* CmdTermina() const { return m_cmdTermina; }
  EtiquetaClic* LblComprueba() const { return m_lblComprueba; }
  QLabel* EtiquetaOjo() const { return m_etiquetaOjo; }
  QWidget* FondoPrueba() const { return m_fondoPrueba; }
  LienzoEjercicio* Grafico() const { return m_grafico; }
  PanelPulsable* FrmOpciones() const { return m_frmOpciones; }
  PaginaGraficoCSF* FormDibujo() const { return m_formDibujo; }
  QRadioButton* OptGojo(int k) const { return m_optGojo[k]; }
  QCheckBox* ChkGrafico(int k) const { return m_chkGrafico[k]; }
  bool teclasActivas() const { return m_teclasActivas; }
  bool sonidoCorrida() const { return m_sonido; }
  bool punteroMostrado() const { return m_punteroMostrado; }
  QString fechaResultados() const { return m_fechaResultados; }
  int puntero() const;
  int leyendas() const;

 private:
  // PrefeCSF as the shell reads and writes it.
  class Prefe;

  // Hooks and replaced shell procedures (FormCSF.cpp).
  bool LeeComunes() override;
  void RelojInicio_Timer() override;
  void LeeEnlace() override;
  void MuestraOjo() override;
  bool CargaIdioma() override;
  void CreaResultados() override;
  void OcultaPaneles() override;
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void ActualizaBotones() override;
  void IniciaBiseccion();
  void ContinuaOjo();
  void FinCorrida();
  void TrasTecla();
  void Contesta(int orientacion);
  void FijaFondoVentana(const QColor& color);
  void FijaPunteroCorrida();
  int SiguienteOjoElegido(int desde) const;
  QString EtiquetaDeOjo(int ojo) const;
  void MuestraEtiquetaOjo();
  void AplicaDatos(const csf::DatosCSF& d);
  void CreaPrueba();
  void CreaGrafico();
  void ColocaGrafico();
  // The norm editor's design width; a screen without room for it beside
  // the calibration panel gets a narrower one.
  static constexpr double kAnchoEditor2Twips = 7720;
  // Below this the mode options would no longer hold their captions.
  static constexpr double kAnchoEditor2MinimoTwips = 6900;
  // The narrowest graph drawn beside the open norm editor.
  static constexpr double kAnchoGraficoMinimoTwips = 6000;
  RectTw LugarEditor2() const;
  void ColocaEditor2();
  void DisponeEditor2();
  void AplicaPrefe(const csf::PrefeCSF& p);
  csf::PrefeCSF PrefeActual() const;
  void CalculaEscala();
  void ConectaDatos();
  void DatoCambiado(int k);
  void PrimeraFigura();
  // FormCSF_Textos.cpp
  void FijaTextosCSF();
  QString Idioma(int linea) const;
  // FormCSF_Tema.cpp
  void AplicaTema() override;
  void ColocaPanelesCSF();
  void ColoreaCSF();
  // FormCSF_Paneles.cpp
  void CreaPaneles();
  void CreaFigura();
  void CreaCalibra();
  void CreaEditor();
  void CreaValores();
  void PintaEscalaGrises();
  void PintaTira();
  void BorraTira();

  csf::PrefeCSF m_prefe;
  // Scale and stimulus state.
  double m_mmPorTwip = 0.050125;
  double m_ajusteX = 1;
  double m_relacionXY = 1;
  double m_lado = 100;
  double m_P = 0;  // mm per degree at the working distance
  float m_F = 6;
  float m_C = 16;
  csf::Orientacion m_orientacion = csf::Orientacion::Vertical;
  csf::Orientacion m_vistaPrevia = csf::Orientacion::Ninguna;
  bool m_etiquetaCorrida = false;
  bool m_editorAbierto = false;
  // The open editor leaves the graph no room beside it on this screen.
  bool m_graficoSinSitio = false;
  int m_celdaElegida = -1;
  // The results, the score table and the state of a run.
  csf::BiseccionCSF m_biseccion;
  // Every start draws the same random sequence (the first patch, the order
  // of the presentations): the test's own generator, never seeded from the
  // clock as the shell's is.
  Azar m_azar;
  std::array<bool, 3> m_ojosPrueba{};
  int m_ojoPrueba = 0;
  int m_ojoMedido = 0;
  bool m_teclasActivas = false;
  // A key taken by the key-down handler does not reach the character one.
  bool m_teclaTomada = false;
  bool m_sonido = true;
  bool m_punteroMostrado = false;
  QString m_fechaResultados;
  int m_ojosGrafico = csf::kTodosLosOjos;
  // The values in force of the fields that refuse 0 or less.
  std::array<QString, csf::kCamposCSF> m_datoEnVigor;

  // Controls.
  LienzoEjercicio* m_figura = nullptr;
  LienzoEjercicio* m_tira = nullptr;
  QLabel* m_fyc = nullptr;
  QLabel* m_espera = nullptr;
  QLabel* m_nuevaF = nullptr;
  QLabel* m_leyenda = nullptr;
  QLabel* m_labelD9 = nullptr;
  QLabel* m_pixeles = nullptr;
  QWidget* m_frame2 = nullptr;
  QLabel* m_frame2Titulo = nullptr;
  std::array<QCheckBox*, 3> m_chkOjo{};
  std::array<EtiquetaClic*, 4> m_vista{};  // CmdIzda, CmdCentro, CmdDcha, CmdNada
  EtiquetaClic* m_cmdVerTablas = nullptr;
  EtiquetaClic* m_cmdDefecto = nullptr;
  LienzoEjercicio* m_frmCuadro = nullptr;
  LienzoEjercicio* m_fondue = nullptr;
  std::array<QLabel*, 3> m_lblCon{};
  PanelPulsable* m_frmEditor2 = nullptr;
  QLabel* m_lblEditor2 = nullptr;
  EtiquetaClic* m_lblSoC = nullptr;
  std::array<QRadioButton*, 2> m_optSoC{};
  std::array<QLabel*, 4> m_label7{};
  std::array<QLabel*, 2> m_label10{};
  std::array<QLineEdit*, 5> m_frEd{};
  std::array<std::array<QLineEdit*, 5>, 4> m_normas{};
  PanelPulsable* m_frmValores = nullptr;
  QLabel* m_lblValores = nullptr;
  std::array<QLabel*, 9> m_caCurva{};
  std::array<QLineEdit*, 15> m_edCurva{};
  EtiquetaClic* m_lblComprueba = nullptr;
  QLabel* m_mGrafico = nullptr;
  EtiquetaClic* m_cmdGrafico = nullptr;
  csf::AvisoCSF* m_aviso = nullptr;
  PanelPulsable* m_detencion = nullptr;
  QLabel* m_label8 = nullptr;
  EtiquetaClic* m_cmdSigue = nullptr;
  EtiquetaClic* m_cmdRepite = nullptr;
  EtiquetaClic* m_cmdTermina = nullptr;
  QLabel* m_etiquetaOjo = nullptr;
  QWidget* m_fondoPrueba = nullptr;
  LienzoEjercicio* m_grafico = nullptr;
  PanelPulsable* m_frmOpciones = nullptr;
  QLabel* m_lblOpciones = nullptr;
  std::array<QRadioButton*, 4> m_optGojo{};
  // ChkNumeros, ChkColor, ChkID, ChkLogo.
  std::array<QCheckBox*, 4> m_chkGrafico{};
  EtiquetaClic* m_lblClipboard = nullptr;
  EtiquetaClic* m_lblImprimeGrafico = nullptr;
  PaginaGraficoCSF* m_formDibujo = nullptr;
};

}  // namespace zev
