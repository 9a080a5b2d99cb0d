#pragma once

// The visual acuity test: true-size LogMAR charts shown to the patient on
// the exercise field, with special targets for refraction checks; the
// operator marks what was read and the program records a decimal acuity
// per eye under the current contrast or lens power. The chart sizes come
// from the screen size in Comunes and the working distance only.

#include "AutoTestAV.h"
#include "DibujoAV.h"
#include "GeometriaAV.h"
#include "MedidasAV.h"
#include "PrefeAV.h"

#include "FormEjercicio.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QFrame;

namespace zev {

class EtiquetaClic;
namespace av {
class AvisoAutoTestAV;
class BuscaAV;
class PanelProgresoAV;
class PanelCurvaAV;
}

enum class VistaAV { Pagina, Linea, Columna };

// The toolbar's geometry: frames of 2 L (L = 4 % of the screen height)
// centred on the screen, buttons of 1.6 L, all halves rounded as the
// integer division.
MedidasBarra MedidasBarraAV(double anchoTwips, double altoTwips, int puestos);

class FormAVP final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormAVP(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormAVP() override;

  // Chart start, keys and mouse.
  void CmdInicio_Click() override;
  void IniciaPrueba();
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Entra_KeyDown(int keyCode) override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(double xTwips, double yTwips);
  void AnotaMedida();
  void MuestraResultados();
  void CmdOD_Click();
  void CmdF_Click();
  void Command1_Click();
  // Optotype and target switches of the button panel.
  void CambiaOptotipo(av::Optotipo o);
  void CmdHOVT_Click();
  void CmdBV_Click();
  void CmdR_Click();
  void CmdReloj_Click();
  void CmdCruz_Click();
  void Cmd1L_Click();
  void CmdH_Click();
  void CmdV_Click();
  void CmdMasCon_Click();
  void CmdMenosCon_Click();
  void CmdMasPot_Click();
  void CmdMenosPot_Click();
  void CmdMayor_Click();
  void CmdMenor_Click();
  void LabelOjo_Click();
  void CambiaOjo();
  // LOjo_Click: the eye caption of the header.
  void Ojo_Click() override;
  // Help slides and theme (FormAVP_Ayuda.cpp, FormAVP_Tema.cpp).
  void CmdAyuda_Click() override;
  void Form_Click() override;
  void Form_MouseDown(Qt::MouseButton boton, double xTwips, double yTwips);
  void LblID_Click() override;
  // Adjustment screen.
  void CmdAjustes_Click() override;
  void LblTipo_Click();
  // The measurement type and the acuity curve (FormAVP_Curva.cpp).
  void LblPotencia_Click();
  void MuestraTipoMedida();
  void CmdCurva_Click();
  // DibujaCurvaContraste: the curve boxes of the current view drawn.
  void DibujaCurvaContraste();
  // The curve back to its small view, redrawn when it shows.
  void CierraVistaGrande();
  // The date of the results on show, from the name of the file read.
  void FijaFechaDeFichero(const QString& nombre);
  QPushButton* CmdCurva() const { return m_cmdCurva; }
  av::PanelCurvaAV* PanelCurva() const { return m_panelCurva; }
  void SeleccionaFilaAltura(int indice);
  void AjustaValorDato(int k);
  // End of a standard session with the self-test's A.V. per eye; ends
  // the program (FormAVP_Ficheros.cpp).
  void GrabaStandard(const std::array<double, 3>& av);
  // The self-test of a session (FormAVP_AutoTest.cpp).
  void IniciaOjo();
  void CmdSalta_Click();
  const av::AutoTestAV& autoTest() const { return m_autoTest; }
  av::AvisoAutoTestAV* Maviso() const { return m_maviso; }
  QLabel* LabelOjo() const { return m_labelOjo; }
  // True when the marked row's marker stands on the page on show.
  bool FilaMarcadaEnPantalla() const;
  // The progress chart of the patient's sessions (FormAVP_Ficheros.cpp):
  // the shell's steps on this program's part and files.
  void LeeProgreso(int n) override;
  av::PanelProgresoAV* FrmProgresoAV() const { return m_frmProgresoAV; }
  // Erase, panels, print and toolbar of this program (FormAVP_Busca.cpp):
  // each is the shell's with this program's data. The results search is
  // the part av::BuscaAV.
  void CmdBorra_Click() override;
  void OcultaPaneles() override;
  void ActualizaBotones() override;
  void Conmutador_Click(Conmutador c) override;
  void CmdSonido_Click();
  void CmdImprime_Click() override;
  void CmdPrint_Click() override;
  void CmdCurva_MouseMove();
  void CmdSonido_MouseMove();
  void CmdClose_MouseMove();
  void CmdPrintProg_MouseMove();
  void FrmProgreso_MouseMove();
  bool sonido() const { return m_prefe.sonido; }

  // For tests.
  const av::GeometriaPantalla& geometria() const { return m_geo; }
  const av::TablaAV& tablaAV() const { return m_tabla; }
  const av::TablaAltura& tablaAltura() const { return m_altura; }
  const av::TablaMedidas& medidas() const { return m_medidas; }
  const av::Dibujo& dibujo() const { return m_dibujo; }
  const av::Muestra& muestra() const { return m_muestra; }
  av::TipoSerie tipoSerie() const { return m_prefe.seriePotencia ? av::TipoSerie::Potencia : av::TipoSerie::Contraste; }
  const av::EstadoCarta& estado() const { return m_estado; }
  VistaAV vista() const { return m_vista; }
  int pagina() const { return m_pagina; }
  int filaMarcada() const { return m_filaMarcada; }
  int ojo() const { return m_prefe.ojo; }
  bool cartaActiva() const { return m_cartaActiva; }
  bool relojVisible() const { return m_reloj; }
  bool cruzVisible() const { return m_cruz; }
  QString ultimoAV() const { return m_ultimoAV; }
  // The date of the results on show: today's at start and after an erase,
  // the date in the name of a file read from the search list.
  QString fechaResultados() const { return m_fechaResultados; }
  QWidget* AvisoTam() const { return m_avisoTam; }
  QWidget* FrmResulAV() const { return m_frmResulAV; }
  QWidget* FrmAltura() const { return m_frmAltura; }
  LienzoEjercicio* Formulario() const { return m_formulario; }
  QLabel* Salida(int i) const { return m_salida[i]; }
  QLabel* AVOjo(int ojo, int i) const { return m_avOjo[ojo][i]; }
  QImage& ImagenCampo();

 private:
  // The search steps and the snapshot work on the acuity table.
  // PrefeAV as the shell reads and writes it.
  class Prefe;

  // Hooks and replaced shell procedures.
  void DibujaMuestra() override;
  void CreaResultados() override;
  void LeeEnlace() override;
  void MuestraOjo() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  double AltoCabezaTwips() const override;
  void mousePressEvent(QMouseEvent* evento) override;
  // FormAVP_Busca.cpp
  void ConectaBarraAV();
  QLabel* MuestraTip(int tip, int hastaOculto);
  // FormAVP_Datos.cpp: the data panel's reports; the step buttons of the
  // three data fields.
  void ConectaPanelDatosAV();
  void PasoDato(int k, int sentido);
  void PasoDistancia(int sentido);
  void PasoFilaAjuste(int sentido);
  void PasoContrasteInicial(int sentido);
  // FormAVP_Curva.cpp
  void CreaCurva();
  void PreparaCurva();
  bool HayCurva() const;
  void RelojInicio_Timer() override;
  // FormAVP_Ficheros.cpp
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void ActualizaInforme() override;
  void ConectaProgresoAV();
  // FormAVP_AutoTest.cpp
  void IniciaAutoTest();
  void MuestraAvisoOjo();
  void AutoTest_KeyDown(int keyCode);
  void AplicaPasoAutoTest(av::PasoAutoTest paso);
  void DibujaFilaAutoTest();
  void DibujaFlechaAutoTest(int posicion, bool dibuja);
  bool eventFilter(QObject* objeto, QEvent* evento) override;

  // FormAVP_Paneles.cpp
  void CreaPaneles();
  void CreaBotones();
  void ColoreaPaneles();
  // The share of its full width a panel left of the data panel keeps on a
  // screen too narrow for it, 0.6 to 1.
  double EstrechamientoIzquierda(double anchoPlenoTw) const;
  void DimensionaResultadosAV();
  void MuestraTablaAltura(bool pixeles);
  void CargaOptotipos();
  void AplicaTipoAjuste();
  void ColoreaFilasAltura(int resaltada);

  // FormAVP_Carta.cpp
  void CalculaGeometria();
  void CreaTablaAV();
  void RedibujaVista();
  void DibujaPagina(int pagina);
  void MuestraMarcaFila();
  void MuestraMedidaOjo();
  void EscribeAV(double av, double xDesde);
  void Pita(bool acierto);
  void TerminaCarta();
  void ConmutaVista(VistaAV v, bool teclado);
  void CambiaLimiteLinea(int paso);
  // FormAVP_Pasos.cpp
  void MuestraBotonesSerie();
  void ResaltaOptotipo();
  // FormAVP_Textos.cpp: the language steps; each false when it fails.
  int CargaTextosAV();
  void FijaLetrasPaneles();
  bool FijaMensajesAV();
  bool FijaAvisosAV();
  bool FijaBotonesAV();
  bool FijaTipsAV();
  bool FijaCaptionsAV();
  void EscribePreguntasAV();
  // FormAVP_Tema.cpp
  void ColoreaTemaAV();
  void ColocaBarraAV();
  void ColocaDatosAV();
  void ColocaPanelesAV();
  // The left edge of the results panel and the letter-height table: 240
  // twips in, a gap that grows with a screen larger than the design's.
  double IzquierdaPanelesAV() const;
  void MuestraCampo();
  double TwipsPorPixel() const;

  av::PrefeAV m_prefe;
  QString m_fechaResultados;
  // Grupos<N>: the self-test notice's texts.
  QStringList m_grupos;
  std::array<QString, 3> m_ojos;

  // Geometry and tables.
  av::GeometriaPantalla m_geo;
  av::TablaAV m_tabla;
  av::TablaAltura m_altura;
  bool m_alturaPixeles = false;
  int m_tipoAjuste = 0;  // 0 letters, 1 Snellen, 2 Landolt
  double m_logMarMuestra = 0;
  av::Muestra m_muestra;
  // The 36 chart pictures, decoded on a worker thread from the start-up
  // on; the first chart drawn takes them, waiting if they are not ready.
  const av::ImagenesOptotipo* Optotipos();
  QFuture<av::ImagenesOptotipo> m_optotiposFuturos;
  av::ImagenesOptotipo m_imagenes;

  // The chart.
  av::EstadoCarta m_estado;
  av::Vision m_vision = av::Vision::Normal;
  av::Dibujo m_dibujo;
  av::TablaMedidas m_medidas;
  VistaAV m_vista = VistaAV::Pagina;
  int m_pagina = 1;
  int m_paginaRecordada = 1;
  int m_filaMarcada = 1;
  int m_indiceVista = 4;
  bool m_cartaActiva = false;
  bool m_marcaFila = true;
  bool m_reloj = false;
  bool m_cruz = false;
  bool m_unico = false;
  bool m_unicoEraLinea = false;
  bool m_unicoHabiaVista = false;
  double m_contrasteAparte = 1;
  QString m_ultimoAV;
  av::AutoTestAV m_autoTest;
  av::AvisoAutoTestAV* m_maviso = nullptr;
  av::PanelProgresoAV* m_frmProgresoAV = nullptr;

  // Controls.
  QWidget* m_frmAltura = nullptr;
  QLabel* m_lblAltura = nullptr;
  QLabel* m_label2 = nullptr;
  std::array<std::array<EtiquetaClic*, 23>, 4> m_celdas{};  // LMT, AVT, CtT, PXL
  QWidget* m_frmResulAV = nullptr;
  QLabel* m_lblResultados = nullptr;
  QLabel* m_lblAV = nullptr;
  QLabel* m_lblConIni = nullptr;
  std::array<QLabel*, 31> m_salida{};
  std::array<std::array<QLabel*, 31>, 3> m_avOjo{};
  QWidget* m_avisoTam = nullptr;
  std::array<QLabel*, 2> m_lineaAviso{};
  LienzoEjercicio* m_formulario = nullptr;
  QWidget* m_botones = nullptr;
  std::vector<QPushButton*> m_botonesCarta;
  QLabel* m_labelOjo = nullptr;
  QFrame* m_line1 = nullptr;
  EtiquetaClic* m_lblTipo = nullptr;
  EtiquetaClic* m_lblPotencia = nullptr;
  QPushButton* m_cmdCurva = nullptr;
  av::PanelCurvaAV* m_panelCurva = nullptr;
  QLabel* m_mCurva = nullptr;

  // Search and snapshot (FormAVP_Busca.cpp).
  bool m_barraConectada = false;
};

}  // namespace zev
