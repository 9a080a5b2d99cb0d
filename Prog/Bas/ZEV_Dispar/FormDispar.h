#pragma once

// The fixation disparity test: through red/cyan glasses one eye sees a
// cross and the other an arrow; the patient moves the arrow until it looks
// aligned with an arm of the cross and confirms, and the offset is a
// reading in prism dioptres (or minutes of arc), horizontal and vertical.
// The stimulus stands at its true size from the screen size of Comunes and
// the working distance; cross and arrow can flash.

#include "FicherosDispar.h"
#include "GeometriaDispar.h"
#include "PrefeDispar.h"

#include "FormEjercicio.h"
#include "PruebasAnaglifo.h"

#include <QString>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class Aviso;
class EligePrismas;
class EtiquetaClic;
class FrmCurva;
class LienzoEjercicio;
class Parpadeo;

class FormDispar final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles of the side column, top down.
  enum Opcion { SonidoOpcion, Leyendas, Periferia, Orientacion, Filtro, Flecha, Flash, Curva };

  explicit FormDispar(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormDispar() override;

  // The run (FormDispar_Campo.cpp).
  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void MuestraAviso();
  void IniciaSerie();
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(double xTwips, double yTwips);
  void AnotaMedida();
  void Espera_Timer();
  void TerminaSerie();
  void MuestraResultados();
  void LblResultados_Click();
  void GrabaStandard();

  // The forced-vergence curve (FormDispar_Curva.cpp).
  void Pmas_Click() { CambiaPrisma(1); }
  void Pmenos_Click() { CambiaPrisma(-1); }
  void Vmas_Click() { CambiaPaso(1); }
  void Vmenos_Click() { CambiaPaso(-1); }
  void IniciaMedidaPrisma();
  void LblPrisma_Click();
  void Fin_Click();
  void Visualiza_Click();
  void DibujaCurva();
  void CmdCloseG_Click();
  void CmdPrintG_Click();
  EligePrismas* eligePrismas() const { return m_elige; }
  FrmCurva* frmCurva() { return PantallaCurva(); }
  EtiquetaClic* Visualiza() const { return m_visualiza; }
  double prisma() const { return m_prisma; }
  double pasoPrisma() const { return m_pasoPrisma; }
  bool serieCurva() const { return m_serieCurva; }
  bool midiendoPrisma() const { return m_midiendo; }

  // The results files (FormDispar_Ficheros.cpp).
  bool GrabaResultados() override;
  bool LeeResultados() override;
  // The run on show as a results file, and the summary lines of a file in
  // the units shown.
  dispar::ResultadoDispar ComponeCorrida() const;
  QStringList ComponeResumen(const dispar::ResultadoDispar& r) const;
  const std::vector<dispar::PuntoCurva>& puntosH() const { return m_puntosH; }
  const std::vector<dispar::PuntoCurva>& puntosV() const { return m_puntosV; }

  // For tests and the panels.
  bool corriendo() const { return m_corriendo; }
  int opcion(Opcion o) const;
  const std::optional<dispar::Escala>& escala() const { return m_escala; }
  const dispar::Figura& figura() const { return m_figura; }
  const dispar::Posicion& posicion() const { return m_pos; }
  // The horizontal phase reads the arrow under the cross.
  bool faseHorizontal() const { return m_faseH; }
  int presentacionesHechas() const { return m_hechas; }
  int totalH() const { return m_totalH; }
  int totalV() const { return m_totalV; }
  double sumaH() const { return m_sumaH; }
  double sumaV() const { return m_sumaV; }
  int codigoBaseH() const { return m_baseH; }
  int codigoBaseV() const { return m_baseV; }
  bool enMinutos() const { return m_minutos; }
  const dispar::FondoTexto& fondoTexto() const { return m_fondoTexto; }
  bool conFondoTexto() const { return m_conFondo; }
  const FilaColores& coloresEnUso() const { return m_color1; }
  double distanciaCm() const { return m_distanciaCm; }
  Parpadeo& parpadeo() { return *m_parpadeo; }
  Aviso* aviso() const { return m_aviso; }
  QLabel* Cuenta() const { return m_cuenta; }
  QLabel* LblH() const { return m_lblH; }
  QLabel* LblV() const { return m_lblV; }
  QLabel* LblDispar(int k) const { return m_lblDispar[k]; }
  QLabel* Rotulo() const { return m_rotulo; }
  // The full-screen prism scale of the preview button.
  LienzoEjercicio* CampoA() const { return m_campoA; }
  void MuestraEscalaPrismas();
  // The preview (or the test's field) drawn again from the current state.
  void DibujaCruzFlecha();
  void DibujaMuestra() override;

 private:
  class Prefe;

  // FormDispar.cpp
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void BorraResultados() override;
  void CreaResultados() override;
  void CalculaResultados() override;
  void MuestraOjo() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void CreaControles();
  void FijaTextosDispar();
  void LeeColor0();
  void AplicaFichero(const dispar::FicheroDispar& f);
  dispar::FicheroDispar RecogeFichero(const dispar::FicheroDispar& base) const;

  // FormDispar_Campo.cpp
  void IniciaPrueba();
  void PresentaNueva();
  void CalculaGeometria();
  void PintaCampo();
  void TeclaSerie(int codigo);
  void MuestraRotulo();
  void DevuelveFoco();
  QString TextoValor(double dioptrias) const;
  QString TextoMedia(double media) const;
  void AplicaValores(const ValoresPrefe& p);

  // FormDispar_Curva.cpp
  void CreaCurva();
  FrmCurva* PantallaCurva();
  void ColocaVisualiza();
  void MuestraEligePrismas();
  void EscribePrisma();
  void EscribePaso();
  void CambiaPrisma(int signo);
  void CambiaPaso(int signo);
  void ArrancaMedida();
  void GuardaPuntoCurva();
  void TerminaCurva();
  void RecuperaSumas();
  void ActualizaVisualiza();
  bool ejeCurvaHorizontal() const;

  // Settings.
  dispar::FicheroDispar m_fichero;
  FilaColores m_color0{};
  FilaColores m_color1{};
  bool m_faltaColor0 = false;
  double m_distanciaCm = 250;
  dispar::FondoTexto m_fondoTexto;
  Prefe* m_prefe = nullptr;

  // The stimulus and the run.
  std::optional<dispar::Escala> m_escala;
  dispar::Figura m_figura;
  dispar::Posicion m_pos;
  bool m_faseH = true;
  bool m_faseV = false;
  bool m_usaH = true;
  bool m_usaV = false;
  bool m_cruzVisible = true;
  bool m_flechaVisible = true;
  bool m_recentra = true;
  bool m_conFondo = false;
  bool m_leyendas = false;
  bool m_minutos = false;
  int m_hechas = 0;
  int m_n = 0;
  double m_sumaH = 0, m_sumaV = 0;
  int m_cuentaH = 0, m_cuentaV = 0;
  int m_totalH = 0, m_totalV = 0;
  double m_mediaH = 0, m_mediaV = 0;
  int m_baseH = 0, m_baseV = 0;
  bool m_ocupado = false;
  std::vector<dispar::PuntoCurva> m_puntosH, m_puntosV;
  dispar::FormatoDispar* m_formato = nullptr;

  // The curve run: the prism before the eyes and its step, the point the
  // measurement fills (an index into the active axis's points; -1 before
  // the first "Medida" of a run), and whether the chooser waits.
  bool m_serieCurva = false;
  bool m_midiendo = false;
  bool m_bloqueado = false;
  double m_prisma = 0;
  double m_pasoPrisma = 1;
  double m_factorCurva = 1;
  int m_hueco = -1;
  EligePrismas* m_elige = nullptr;
  FrmCurva* m_frmCurva = nullptr;
  EtiquetaClic* m_visualiza = nullptr;
  QLabel* m_tipVisualiza = nullptr;

  Parpadeo* m_parpadeo = nullptr;
  Aviso* m_aviso = nullptr;
  QLabel* m_cuenta = nullptr;
  QLabel* m_lblH = nullptr;
  QLabel* m_lblV = nullptr;
  QLabel* m_rotulo = nullptr;
  std::array<QLabel*, 2> m_lblDispar{};
  std::array<QLabel*, 4> m_lblFlecha{};
  QTimer* m_espera = nullptr;
  LienzoEjercicio* m_campoA = nullptr;
};

}  // namespace zev
