#pragma once

// The identification exercise: the whole screen becomes a field of
// invisible cells in 2x2 or 3x3 divisions; the patient clicks the target
// figure as fast as possible among distractors that jump from cell to
// cell, and the response times are compared per division on a table and a
// polar chart. Built on the exercise shell: its preferences file
// PrefeIdent (or the standard preset StaIde<code>), the options panel of
// the target, shape and divisions, the run on precise timers, and the
// result sets per grid, type and division.

#include "CuadriculaIdentif.h"
#include "FicheroIdentif.h"
#include "FigurasIdentif.h"
#include "InformeIdentif.h"
#include "OpcionesIdentif.h"
#include "PrefeIdent.h"
#include "ResultadosIdentif.h"

#include "FormEjercicio.h"

#include <QTimer>

#include <array>
#include <vector>

class QCheckBox;
class QFont;
class QLabel;

namespace zev {

class Aviso;
class BotonVista;
class EtiquetaClic;
class LienzoEjercicio;
class PanelPregunta;
class ResumenDatos;

namespace identif {
class CajasProgresoIdentif;
class PanelOpcionesIdentif;
class PanelResultadosIdentif;
}

class FormIdentif final : public FormEjercicio {
  Q_OBJECT
 public:
  // Distractor i jumps every i x 500 + 130 ms.
  static constexpr int IntervaloDistractorMs(int i) { return i * 500 + 130; }

  explicit FormIdentif(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormIdentif() override;

  // ---- start-up, settings and options (FormIdentif.cpp) ----
  void RelojInicio_Timer() override;
  void LeeEnlace() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void CreaResultados() override;
  void ActualizaBotones() override;
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;
  void OptTipo_Click(int index);
  void OptForma_Click(int index);
  void LbR_Click(int index);
  void LblForma_Click(int index);
  void CmdTipo_Click();
  void CmdForma_Click();
  void Cmd2o3_Click();
  void Divi_Click(int index);
  void CmdMas_Click();
  void CmdMenos_Click();
  void CmdSonidos_Click();
  void CmdPuntero_Click();
  void AplicaCuadricula(int opcion);
  void DibujaMuestra() override;

  // ---- the run (FormIdentif_Corrida.cpp) ----
  void CmdInicio_Click() override;
  void IniciaPrueba();
  void CmdSiB_Click();
  void CmdNoB_Click();
  void CmdCancelB_Click();
  void ArrancaPrueba();
  void ColocaFiguras(int n);
  void RelojIP_Timer(int i);
  void RelojPunto_Timer();
  void Fpunto_MouseDown(int boton, double xTw, double yTw);
  void LPun_Click(int index);
  void Entra_KeyDown(int keyCode) override;

  // ---- results, chart and views (FormIdentif_Resultados.cpp) ----
  void CalculaResultados() override;
  void BorraResultados() override;
  void CmdBorra_Click() override;
  void MarcaTipos();
  void DibujaGrafico();
  void Grafico_MouseDown(Qt::MouseButton boton);
  // A press on the window's background at (xTw, yTw) twips.
  void Form_MouseDown(Qt::MouseButton boton, double xTw, double yTw);
  // The quadrant frame's title (8) switches the grid.
  void Label2_Click(int index);
  void ChkFallos_Click();
  void LblResultados_Click();
  // The settings summary's captions: the type's (6) steps the type on.
  void LabelS_Click(int index);
  // A press on the summary at yTw twips from its top.
  void SDatos_MouseDown(double yTw);
  void Lbl3o2_Click();
  void CambiaVista();
  void Previsualiza_Click();
  // The view button: the settings or the results view.
  void CmdAjustes_Click() override { Previsualiza_Click(); }

  // ---- results file, search and standard summary (FormIdentif_Fichero.cpp) ----
  QStringList ComponeInforme() const;
  bool LeeResultados() override;
  void GrabaStandard();
  void CmdLee_Click() override;
  void CmdOKLee_Click() override;
  void CmdCancelaBusca_Click() override;

  // ---- progress chart (FormIdentif_Progreso.cpp) ----
  void CmdProgreso_Click() override;
  void LeeProgreso(int n) override;
  void MuestraProgreso();
  void Casilla_Click(int index);
  void NumD_Click(int index);
  void OptValor_Click(int index);
  void OptFallos_Click(int index);
  identif::CajasProgresoIdentif* FrmPresen() const { return m_cajas; }
  int rejillaProgreso() const { return m_rejillaProgreso; }
  int tipoProgreso() const { return m_tipoProgreso; }

  // ---- read access, for tests ----
  const identif::Conjuntos& conjuntos() const { return m_conjuntos; }
  const identif::Divisiones& divisiones() const { return m_divisiones; }
  const identif::Cuadricula& cuadricula() const { return m_cuadricula; }
  const std::vector<identif::Objetivo>& plan() const { return m_plan; }
  const identif::CampoFiguras& figuras() const { return m_figuras; }
  const identif::Estimulo& estimulo() const { return m_estimulo; }
  const identif::Blanco& blanco() const { return m_blanco; }
  identif::TipoEstimulo tipo() const { return m_opciones.tipo; }
  identif::FormaFigura forma() const { return m_opciones.forma; }
  int rejilla() const { return m_rejilla; }
  bool divisionMarcada(int k) const { return m_mascara.at(k); }
  QString escala() const { return m_escala; }
  int objetivo() const { return m_k; }
  bool enCorrida() const { return m_corriendo; }
  bool enPausa() const { return m_pausa; }
  int vista() const { return m_vista; }
  int anchoPluma() const { return m_pluma; }
  int distractores() const { return m_figuras.distractores(); }
  bool figuraVisible(int i) const { return m_visible.at(i); }
  // The box of figure i's character on the field, in twips: a click inside
  // is a click on that character.
  QRectF CajaLabel(int i) const;
  QRectF CajaFigura(int i) const;
  const QTimer& RelojIP(int i) const { return m_relojIP.at(i); }
  const QTimer& RelojPunto() const { return m_relojPunto; }
  LienzoEjercicio* Fpunto() const { return m_fpunto; }
  Aviso* BaseRotulo() const { return m_rotulo; }
  PanelPregunta* AvisoPrevio() const { return m_aviso; }
  QLabel* Grafico() const { return m_grafico; }
  EtiquetaClic* Lbl3o2() const { return m_lbl3o2; }
  // The grid frame of the results view, on the toolbar's row.
  QLabel* M3o2() const { return m_m3o2; }
  // The view button at the right end of the toolbar's row, and its tip.
  EtiquetaClic* Previsualiza() const;
  QLabel* TipVista() const;
  ResumenDatos* SDatos() const { return m_sDatos; }
  identif::PanelOpcionesIdentif* opciones() const { return m_panel; }
  identif::PanelResultadosIdentif* tabla() const { return m_tabla; }
  QString TextoTipo(int tipo) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;

 private:
  class Prefe;
  void AplicaPrefe(const identif::PrefeIdent& p);
  identif::PrefeIdent Recoge() const;
  void FijaTextosIdentif();
  void SeleccionaTipo(identif::TipoEstimulo tipo);
  void MuestraOpciones();
  void MuestraPanelOpciones();
  double AnchoDatos(const QFont& medida, double ancho);
  void ReparteOpciones();
  bool BlancoVisible() const;
  RectTw LugarTablaResultados() const;
  void LlenaResumenDatos();
  bool ResumenCabe() const;
  void MuestraOpcionesBarra(bool visibles);
  void ColocaM3o2();
  void MuestraTipRejilla();
  bool ColocaMuestra();
  void PreparaPrueba();
  void PreparaCorrida();
  void PintaCampo();
  void PintaFigura(QPainter& p, int i, const QRectF& caja) const;
  void Responde(bool acierto, double segundos);
  void ParaDistractores();
  void ArrancaDistractores();
  void TerminaCorrida();
  void AlternaPausa();
  void ReiniciaPlan();
  void FinSesionAutomatica();
  identif::ResultadoIdentif ComponeCorrida() const;
  QStringList InformeDe(const identif::ResultadoIdentif& r) const;
  identif::TextosInforme TextosDeInforme(bool estandar) const;
  void ConservaEstado();
  void ConfiguraProgreso();
  void LlenaSesionesCaja();
  void MuestraCajas();
  void AplicaFichero(const identif::ResultadoIdentif& r);
  int DivisionObjetivo() const;
  double Segundos() const;
  double ValorDato(int k) const;
  QString Texto(int linea) const;
  QColor ColorFondo() const;
  QColor ColorTexto() const;
  QColor ColorFigura() const;
  double FactorLabel() const;

  identif::PrefeIdent m_prefe = identif::PrefeDefecto();
  identif::Opciones m_opciones;
  int m_rejilla = 1;
  identif::Mascara m_mascara{};
  identif::Blanco m_blanco;
  QString m_escala = QStringLiteral("auto");
  bool m_sonido = true;
  bool m_puntero = true;

  identif::Divisiones m_divisiones;
  identif::Cuadricula m_cuadricula;
  std::vector<identif::Objetivo> m_plan;
  identif::Estimulo m_estimulo;
  identif::CampoFiguras m_figuras;
  std::array<bool, identif::kFiguras> m_visible{};
  int m_k = 0;
  double m_mostrado = 0;
  bool m_espera = false;
  bool m_pausa = false;
  bool m_sonidoRun = true;
  int m_vista = 0;
  int m_pluma = 2;
  // The side of the chart's box as last drawn, in twips (0 before).
  double m_ladoGraficoTw = 0;
  identif::Conjuntos m_conjuntos;

  std::array<QTimer, identif::kFiguras> m_relojIP;  // 1..5 used
  QTimer m_relojPunto;
  LienzoEjercicio* m_fpunto = nullptr;
  Aviso* m_rotulo = nullptr;
  PanelPregunta* m_aviso = nullptr;
  QLabel* m_grafico = nullptr;
  EtiquetaClic* m_lbl3o2 = nullptr;
  QLabel* m_m3o2 = nullptr;
  BotonVista* m_botonVista = nullptr;
  ResumenDatos* m_sDatos = nullptr;
  identif::CajasProgresoIdentif* m_cajas = nullptr;
  // The results format the form handed the shell; the chart sets its box.
  identif::FormatoIdentif* m_formatoIdentif = nullptr;
  int m_ficherosProgreso = 0;
  int m_rejillaProgreso = 1;
  int m_tipoProgreso = 0;
  bool m_tiempoSinFallos = false;
  identif::PanelOpcionesIdentif* m_panel = nullptr;
  identif::PanelResultadosIdentif* m_tabla = nullptr;
};

}  // namespace zev
