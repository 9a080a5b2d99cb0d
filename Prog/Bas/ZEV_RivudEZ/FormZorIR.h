#pragma once

// The central-peripheral tachistoscope: a row of one to five characters in
// the centre and one character near each corner, flashed together for a
// short exposure, then typed back centre first and the corners clockwise
// from the top-left, on the keyboard or the on-screen keypad, and scored
// per position. Built on the exercise shell: its own preferences file
// PrefeCentral with session presets Sta/StaTCP<code>, the shared sequence
// file DatosCentral, the field at true size, the presentation on the
// shell's exposure layer.

#include "CampoZorIR.h"
#include "PrefeZorIR.h"
#include "RespuestaZorIR.h"
#include "ResultadosZorIR.h"
#include "ResumenZorIR.h"

#include "CorridaDestello.h"
#include "DatosCentral.h"
#include "EncajeCampo.h"
#include "FormEjercicio.h"
#include "TamanoReal.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace zev {

class Aviso;
class BotonVista;
class ColorPeriZorIR;
class EtiquetaClic;
class VistaResultadosZorIR;
class PanelTeclado;

class FormZorIR final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormZorIR(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormZorIR() override;

  // ---- start-up and files ----
  void RelojInicio_Timer() override;
  void LeeEnlace() override;
  void CreaResultados() override;
  // The results file is written by the shell in this program's layout
  // (CorridaZorIR); reading applies a file only once it has read whole.
  bool LeeResultados() override;
  zorir::DatosResultadosZorIR CorridaZorIR() const;
  void BuscaTipoLetra();

  // ---- the field ----
  void CalculaMedidas() override;
  void DisponePantalla();
  void DibujaMuestra() override;
  // After every AplicaColores of the shell: the colours of the colour mode
  // in use, the central text and frame colours exchanged when the role
  // swap is off, and the corner panel.
  void TomaColoresEnUso();
  // The preview of the settings screen, on or off.
  void CmdAjustes_Click() override;

  // ---- the run ----
  void CmdInicio_Click() override { MuestraAviso(); }
  void MuestraAviso();
  void IniciaPrueba();
  // Whether the boxes of a run with the settings in force would stand clear
  // of one another on the field.
  EncajeCampo EncajeCorrida();
  void GeneraGrupos();
  void PresentaRuvev(bool nueva);
  void AvanzaPantalla();
  void BorraResultados() override;

  // ---- the results view ----
  void CalculaResultados() override;
  void MuestraResultados();
  // Between the settings view and the results view.
  void CambiaVista();
  void Previsualiza_Click();
  void ChkPorCiento_Click();
  void CmdBorra_Click() override;
  void DibujaGrafico();
  // The end of a standard session: its summary and results, then the end.
  void GrabaStandard();
  void AplicaTema() override;

  // ---- options ----
  void ActualizaBotones() override;
  void CTipo_Fila(int fila);
  void Opcion_Click(int k, int valor);
  void Flash_Timer();
  void mensajero_Timer();
  QWidget* CTipo() const;
  QLabel* LblNum(int i) const;
  // The corner-colour panel: a press on it opens the palette of the mode,
  // a press on a corner's swatch gives that corner the colour picked.
  ColorPeriZorIR* ColorPeri() const { return m_colorPeri; }
  void ColorPeri_Click();
  void CPerif_Click(int k);
  // Its colours, and shown only in the anaglyph mode beside the colour panel.
  void PintaColorPeri();
  QLabel* MensaT() const { return m_mensaT; }
  const QTimer& flash() const { return m_flash; }
  VistaResultadosZorIR* vistaResultados() const { return m_vista; }
  BotonVista* botonVista() const { return m_botonVista; }
  // 1 while the settings view is on show, 0 the results view.
  int vistaDatos() const { return m_vistaDatos; }
  // The view CambiaVista turns away from.
  void FijaVistaDatos(int vista) { m_vistaDatos = vista; }
  bool porCiento() const;

  // ---- answers ----
  // A key typed in an answer box; the key code and its text.
  void TxC_KeyPress(int tecla, const QString& texto);
  void TxC_KeyDown(int tecla);
  // A key that is no digit in a box of numbers.
  void AvisaSoloDigitos();
  void RelojEntra_Timer();
  void RelojListo_Timer();
  void Tecla_Click(int indice);
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(double xTwips);
  void CompruebaGrupos();
  // Esc or the exit corner: every timer stops, the screen is not checked.
  void TerminaAntes();

  // ---- read access, for tests ----
  QLineEdit* TxC(int b) const { return m_txc[b]; }
  QLabel* Listo() const { return m_corrida->Listo(); }
  QLabel* Correcto() const { return m_corrida->Correcto(); }
  QLabel* Incorrecto() const { return m_corrida->Incorrecto(); }
  QLabel* Espera() const { return m_corrida->Espera(); }
  QLabel* Cuenta() const { return m_corrida->Cuenta(); }
  Aviso* aviso() const { return m_corrida->aviso(); }
  PanelTeclado* Teclado() const { return m_teclado; }
  const zorir::PrefeZorIR& prefeZorIR() const { return m_prefe; }
  const zorir::ContadoresZorIR& contadores() const { return m_c; }
  const zorir::DisposicionZorIR& disposicion() const { return m_disposicion; }
  const zorir::Textos& mostrados() const { return m_mostrados; }
  const zorir::RespuestaZorIR& respuesta() const { return m_respuesta; }
  const DatosCentral& secuencias() const { return m_secuencias; }
  int indiceSecuencia() const { return m_indiceSecuencia; }
  int pantallaActual() const { return m_pantalla; }
  int numPresentaciones() const { return m_numPresentaciones; }
  bool pruebaEnCurso() const { return m_corriendo; }
  bool vistaPrevia() const { return m_vistaPrevia; }
  bool esperaContinuar() const;
  bool intercambio() const { return m_intercambio; }
  double puntosLetra() const { return m_puntos; }
  QString nombreLetra() const { return m_letra; }
  int indiceFuente() const { return m_indiceFuente; }
  QColor colorFondo() const { return m_fondo; }
  QColor colorTexto() const { return m_texto; }
  QColor colorMarco() const { return m_marco; }
  QColor ColorEsquina(int caja) const;
  bool relojesParados() const;
  // The exposure of the last presentation as it was on the screen.
  int64_t ultimaExposicionNs() const;
  int ultimosFotogramas() const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // PrefeZorIR as the shell reads, writes and snapshots it.
  class Prefe;

  void CreaCampo();
  void CreaVistaResultados();
  void EnviaColoresAlPanel();
  void TomaColoresDelPanel();
  void CreaOpciones();
  void CreaColorPeri();
  void FijaEsquina(int entrada, const QColor& color);
  void PasoDistancia(int sentido);
  void FijaTextosOpciones();
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;
  void FijaPorCiento(bool porCiento);
  zorir::CaptionsZorIR CaptionsResultados() const;
  QString NombreContenido(int codigo) const { return m_nombreContenido[std::clamp(codigo, 0, 2)]; }
  void MuestraVistaDatos(bool resultados);
  void ColocaVistaResultados();
  LineaComun LineaComunZorIR() const;
  std::array<int, 6> EsquinasZorIR() const;
  void AplicaResultadosZorIR(const zorir::DatosResultadosZorIR& d);
  bool FijaTextosZorIR();
  void FijaTextosResultados();
  QString TextoGrupos(int linea, const QStringList& grupos) const;
  void AplicaPrefe();
  void LimitaDatos();
  int Opcion(int slot) const;
  zorir::Contenidos ContenidosEnUso() const;
  zorir::ParametrosCampo Parametros() const;
  zorir::MetricaLetras Metrica(const QFont& central, const QFont& esquina) const;
  QFont LetraCampo(double puntos) const;
  void ColocaCajas(const zorir::DisposicionZorIR& d);
  void PintaCampo(bool conMarco);
  void ColoreaCajas();
  void MuestraCajas(bool visibles);
  void ParaRelojes();
  void FinCorrida();
  void EnfocaActual();
  double Segundos() const;
  double AnchoTw() const;
  double AltoTw() const;

  std::array<QLineEdit*, zorir::kCajas> m_txc{};
  PanelTeclado* m_teclado = nullptr;

  // The boxes, signs, notice and timers of the run; the box array above
  // holds its boxes.
  CorridaDestello* m_corrida = nullptr;

  // Preferences.
  zorir::PrefeZorIR m_prefe = zorir::PrefeDefecto();
  // The colour and font files that could not be read, their defaults in use.
  QStringList m_faltan;
  DatosCentral m_secuencias;
  QString m_letra = QStringLiteral("Arial");
  std::vector<QString> m_fuentes;
  int m_indiceFuente = 0;
  bool m_intercambio = true;

  // The field.
  std::optional<EscalaReal> m_escala;
  double m_puntos = 0;
  double m_espacio = 0;
  bool m_pausaZ = false;
  QColor m_fondo;
  QColor m_texto;
  QColor m_marco;
  zorir::DisposicionZorIR m_disposicion;

  // The run.
  zorir::ContadoresZorIR m_c;
  zorir::RespuestaZorIR m_respuesta;
  zorir::Textos m_mostrados;
  int m_indiceSecuencia = 0;
  int m_pantalla = 1;
  int m_numPresentaciones = 0;
  int m_n = 1;
  bool m_enRespuesta = false;
  double m_inicioRespuesta = 0;

  // The results view.
  VistaResultadosZorIR* m_vista = nullptr;
  BotonVista* m_botonVista = nullptr;
  int m_vistaDatos = 1;
  // The captions of the font, centre and periphery rows, the content
  // names, and the word for right answers of the summary's header.
  std::array<QString, 3> m_lblLetra;
  std::array<QString, 3> m_nombreContenido;
  QString m_aciertosResumen;

  // The options panel and the blink of the random toggle's frame.
  QLabel* m_mensaT = nullptr;
  ColorPeriZorIR* m_colorPeri = nullptr;
  QTimer m_flash;
  QTimer m_relojMensaT;
  int m_flashFase = 0;
  int m_indiceLetraVisto = -1;
};

}  // namespace zev
