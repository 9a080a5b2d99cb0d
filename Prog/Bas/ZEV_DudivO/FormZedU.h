#pragma once

// The peripheral tachistoscope: groups of one to five characters flashed
// for a short exposure at up to eight places near the screen's edge, typed
// back group by group clockwise from the top-left corner and scored per
// character, group and screen at each place. Built on the exercise shell:
// its own preferences file PrefeTPerif with session presets, the sequence
// file DatosCentral, the field laid out at true size, the presentation on
// the shell's exposure layer, and its results view with the polar chart.

#include "CampoZedU.h"
#include "PrefeZedU.h"
#include "PuntuacionZedU.h"
#include "ResultadosZedU.h"

#include "CorridaDestello.h"
#include "DatosCentral.h"
#include "EncajeCampo.h"
#include "TamanoReal.h"
#include "FormEjercicio.h"

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;

namespace zev {

class Aviso;
class BotonVista;
class PanelCamposZedU;
class ResumenDatos;

class FormZedU final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormZedU(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormZedU() override;

  // ---- start-up and preferences ----
  void RelojInicio_Timer() override;
  void CreaResultados() override;
  void CalculaMedidas() override;
  // The patient of the link file; a handed-over results file is opened at
  // the end of phase 2 (a session never opens one).
  void LeeEnlace() override;
  // The chosen font in the font list of Pref/Fuentes (the last equal entry);
  // an installed font not in the list takes entry 15, any other gives way
  // to entry 0.
  void BuscaTipoLetra();
  // The run on show in this program's results layout; false, and the run
  // stays unsaved, when the file cannot be written.
  bool GrabaResultados() override;
  // The current results file, in this layout or the older one, into the
  // settings and counts; a file that does not read whole, or holds a value
  // the program cannot use, changes nothing and is named in a message.
  bool LeeResultados() override;
  void CmdOKGraba_Click() override;
  int indiceFuente() const { return m_indiceFuente; }

  // ---- the run ----
  void CmdInicio_Click() override { MuestraAviso(); }
  void MuestraAviso();
  void IniciaPrueba();
  void DisponePantalla();
  // Whether the groups of a run with the settings in force would stand
  // clear of one another on the field; without the screen's size, nothing
  // to tell.
  EncajeCampo EncajeCorrida();
  void GeneraGrupos();
  void PresentaRuvev(bool nueva);
  void RelojEntra_Timer();
  void RelojListo_Timer();
  // A key typed into an answer box; true when it is consumed.
  bool TP_KeyPress(int indice, int tecla, const QString& texto);
  void TP_KeyDown(int tecla);
  void TP_Click(int indice);
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void CompruebaGrupos();
  void AvanzaPantalla();
  void FinCorrida();

  // ---- results ----
  void CalculaResultados() override;
  void BorraResultados() override;
  void MuestraResultados();
  // The end of a run in a standard session: the results file, then the
  // session summary in Standard; the program ends once both are written
  // (or when no screen was answered). A failed write is reported and the
  // program stays open with the run unsaved.
  void GrabaStandard();
  void DibujaGrafico();

  // ---- read access, for tests ----
  QLineEdit* TP(int b) const { return m_tp[b]; }
  QLabel* Listo() const { return m_corrida->Listo(); }
  EtiquetaClic* Correcto() const { return m_corrida->Correcto(); }
  EtiquetaClic* Incorrecto() const { return m_corrida->Incorrecto(); }
  EtiquetaClic* Espera() const { return m_corrida->Espera(); }
  QLabel* Cuenta() const { return m_corrida->Cuenta(); }
  Aviso* aviso() const { return m_corrida->aviso(); }
  QLabel* ResulZ(int k) const { return m_resulZ[k]; }
  QLabel* Label3(int k) const { return m_label3[k]; }
  QLabel* Grafico() const { return m_grafico; }
  QWidget* FrmResultadosZ() const { return m_frmResultadosZ; }
  ResumenDatos* SDatos() const { return m_sDatos; }
  PanelCamposZedU* FrmCampos() const { return m_frmCampos; }
  const zedu::ContadoresRuvev& contadores() const { return m_c; }
  const zedu::ListaPosiciones& lista() const { return m_lista; }
  const zedu::DisposicionCampo& disposicion() const { return m_disposicion; }
  const std::vector<QString>& mostrados() const { return m_mostrados; }
  const DatosCentral& secuencias() const { return m_secuencias; }
  int indiceSecuencia() const { return m_indiceSecuencia; }
  int pantalla() const { return m_k; }
  int cajaActual() const { return m_actual; }
  bool contestado() const { return m_contestado; }
  bool esperando() const;
  bool corriendo() const { return m_corriendo; }
  double puntosLetra() const { return m_puntos; }
  QString nombreLetra() const { return m_letra; }
  const zedu::PrefeZedU& prefeZedU() const { return m_prefe; }
  const QStringList& resumenZedU() const { return resumen(); }
  // The options: the frames, the order and the content are the program's
  // own toggles in the shell's column, after pause, sound, capitals, bold.
  int conjuntoPosiciones() const { return m_conjunto; }
  int tipoContenido() const;
  bool azar() const;
  bool marcos() const;
  void FijaConjuntoPosiciones(int c) { m_conjunto = c; }
  void FijaTipoContenido(int t);
  void FijaAzar(bool azar);
  void FijaMarcos(bool marcos);

  // ---- options, preview and views (FormZedU_Opciones.cpp) ----
  void ActualizaBotones() override;
  void DibujaMuestra() override;
  void CmdAjustes_Click() override;
  void CmdBorra_Click() override;
  void Form_Click() override;
  void LblID_Click() override;
  void Previsualiza_Click();
  // 1 while the settings view shows, 0 while the results view shows; each
  // call shows the other one.
  void CambiaVista();
  // The position set chosen in the panel of sets; the next run lays it out.
  void Pic2_Click(int conjunto);
  void MarcaCampos();
  // A row of the options panel: 1 the next content, 2 the other order (the
  // font row opens the shell's font chooser).
  void CTipo_Fila(int fila);
  void OcultaOpciones();
  void MuestraOpciones();
  int vistaDatos() const { return m_vistaDatos; }
  bool modoMuestra() const { return m_vistaPrevia; }
  EtiquetaClic* Previsualiza() const;
  QLabel* TexVista() const;
  // The text and frame colours swap roles (a right click on the field).
  bool coloresDirectos() const;

  // ---- layout and theme (FormZedU_Tema.cpp) ----
  void AplicaTema() override;
  // The exposure of the last presentation as it was on the screen.
  int64_t ultimaExposicionNs() const;
  int ultimosFotogramas() const;

 // The settings view, as a file chosen in the search opens in.
  void MuestraVistaAjustes();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  // PrefeZedU as the shell reads, writes and snapshots it.
  class Prefe;

  // FormZedU_Ficheros.cpp
  zedu::DatosResultadosZedU CorridaZedU() const;
  bool AplicaResultadosZedU(const zedu::DatosResultadosZedU& d);
  // The colour mode and the colour table are the shell's colour modes',
  // nine values a mode.
  int ModoColorZ() const;
  void FijaModoColorZ(int modo);
  zedu::ColoresZedU ColoresZ() const;
  void FijaColoresZ(const zedu::ColoresZedU& colores);
  // ListaPosiciones from the position set.
  void AsignaPosiciones();

  void CreaCampo();
  void CreaResultadosZ();
  void FijaTextosZedU();
  bool GruposCompleto() const;
  QString TextoIdioma(int linea) const;
  QString TextoGeneral(int linea) const;
  void AplicaPrefe(const zedu::PrefeZedU& p);
  void LimitaDatos();
  void PintaFondo();
  int Entero(int k) const;
  QColor ColorZ(int papel) const;
  int UltimaCaja() const { return m_disposicion.ultimaCaja; }
  int CaracteresGrupo() const;
  QFont LetraCampo(bool negrita) const;
  zedu::DisposicionCampo DisposicionCon(const QFont& letra, int n, const zedu::ListaPosiciones& lista) const;
  void ParaRelojes();
  double Segundos() const;
  // FormZedU_Opciones.cpp
  void CreaOpciones();
  void PintaMarcos(const std::vector<int>& posiciones);
  // The font chosen in the shell's chooser becomes the field's font.
  void TomaLetraElegida();
  // FormZedU_Tema.cpp
  void ColocaFilaResultados();
  void ColocaOpciones();
  void ApartaPaneles();
  // FormZedU_Resultados.cpp
  void LlenaResumenDatos();

  std::array<QLineEdit*, zedu::kCajas> m_tp{};
  QWidget* m_frmResultadosZ = nullptr;
  std::array<QLabel*, 41> m_resulZ{};
  std::array<QLabel*, 4> m_label3{};
  std::array<QLabel*, 5> m_labelRZ{};
  // The results view's chart, a square of this side where the screen has room.
  static constexpr double kAnchoGraficoTw = 4200;
  QLabel* m_grafico = nullptr;
  QLabel* m_titCaracteres = nullptr;
  BotonVista* m_botonVista = nullptr;
  PanelCamposZedU* m_frmCampos = nullptr;
  // The colour panel's and the position sets' places where they stand
  // under the data panel, and aside while its slider shows.
  struct PanelesBajoDatos {
    RectTw color, campos, colorAparte, camposAparte;
    bool aparte = false;
  };
  std::optional<PanelesBajoDatos> m_paneles;
  ResumenDatos* m_sDatos = nullptr;
  int m_vistaDatos = 0;

  // The boxes, signs, notice and timers of the run; the box array above
  // holds its boxes.
  CorridaDestello* m_corrida = nullptr;

  zedu::PrefeZedU m_prefe = zedu::PrefeDefecto();
  DatosCentral m_secuencias;
  int m_indiceSecuencia = 1;
  int m_conjunto = 2;
  QString m_letra = QStringLiteral("Arial");
  std::vector<QString> m_fuentes;
  int m_indiceFuente = 0;
  std::array<QString, 3> m_nombreContenido;
  std::array<QString, 2> m_nombreOrden;
  std::array<QString, 5> m_captionR;

  // The field of the run.
  zedu::ListaPosiciones m_lista = *zedu::PosicionesDe(2);
  zedu::DisposicionCampo m_disposicion;
  std::optional<EscalaReal> m_escala;
  double m_puntos = 0;
  double m_espacio = 0;
  bool m_negritaZ = false;
  bool m_pausaZ = false;
  int m_capital = 0;
  int m_n = 1;
  std::vector<QString> m_mostrados;

  // The screen.
  zedu::ContadoresRuvev m_c;
  std::array<bool, 9> m_activa{};
  int m_k = 1;
  int m_total = 0;
  int m_actual = 0;
  bool m_contestado = false;
  bool m_enRespuesta = false;
  double m_inicioRespuesta = 0;
  double m_finRespuesta = 0;
};

}  // namespace zev
