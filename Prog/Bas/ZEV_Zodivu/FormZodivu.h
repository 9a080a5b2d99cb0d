#pragma once

// The group tachistoscope: one group of arrows, digits, letters, mixed
// characters, symbols or a word flashed in the centre of the screen, at
// random or from a numbered sequence, typed back and checked character by
// character. Built on the exercise shell: its own preferences file
// PrefeZodivu, the sequence file DatosRuvev, the groups at true size from
// Comunes, the phases of a group on the shell's run stepper and the
// exposure on its exposure layer.

#include "GruposZodivu.h"
#include "PrefeZodivu.h"
#include "RespuestaZodivu.h"
#include "ResultadosZodivu.h"
#include "SecuenciasRuvev.h"

#include "EncajeCampo.h"
#include "FasesCorrida.h"
#include "FormEjercicio.h"
#include "TamanoReal.h"

#include <QFont>

#include <array>
#include <optional>

class QFrame;
class QLabel;

namespace zev {

class EtiquetaClic;
class PanelTeclado;

// The toolbar of ten cells centred on the screen: the cell is 0.09 of the
// screen's height, the button 0.8 of the cell, whole twips, the margin of
// a button its whole half of what is left; the row stands 1.2 header
// heights down.
MedidasBarra MedidasBarraZodivu(double anchoTwips, double altoTwips, int puestos);

// The option toggles of the side column, in this order.
enum OpcionZodivu { kOpcionMarcos, kOpcionTipo, kOpcionLetras, kOpcionNivel, kOpcion5 };

class FormZodivu final : public FormEjercicio {
  Q_OBJECT
 public:
  // The phases of a group, from the start of its ready text; the feedback
  // is two seconds, Corrigiendo then Nuevo.
  enum class Fase { Parado, Listo, Blanco, Respuesta, Corrigiendo, Nuevo, Esperando };

  explicit FormZodivu(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormZodivu() override;

  // ---- start-up and files ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void OcultaPaneles() override;
  bool IDBusca_KeyPress(int keyAscii) override;
  void CreaResultados() override;
  void BuscaTipoLetra();
  // After a toggle or the font chooser: a font chosen there is the
  // groups' font from then on.
  void ActualizaBotones() override;
  // ---- results (FormZodivu_Resultados.cpp) ----
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void BorraResultados() override;
  void CmdBorra_Click() override;
  void CmdVuelve_Click() override;
  // The run on show in the results file's layout.
  zodivu::DatosResultadosZodivu CorridaZodivu() const;
  // The colour table of the three modes, nine values a mode.
  zodivu::ColoresZodivu ColoresZ() const;
  void FijaColoresZ(const zodivu::ColoresZodivu& colores);
  const zodivu::TablaPorFuente& porFuente() const { return m_porFuente; }

  // ---- the field ----
  void CalculaMedidas() override;
  void DisponePantalla();
  void DibujaMuestra() override;
  // The large preview, in the right half of the screen, on or off.
  void CmdAjustes_Click() override;

  // ---- the toggles that choose the groups ----
  void CmdLetras_Click();
  void CmdNivel_Click();
  void CmdTipo_Click();
  void LblPueblos_Click();
  void Cmd5_Click();
  void CmdMarcos_Click();
  // The word list (its installed files are read elsewhere): words sorted
  // by length; with one, the character type goes up to words, and the
  // preferences' type is taken again (it may be words).
  void FijaPalabras(const QStringList& palabras);

  // ---- the run ----
  void CmdInicio_Click() override;
  void PreparaRuvev(bool nuevo);
  void RelojListo_Timer();
  void RelojPresenta_Timer();
  void PresentaRuvev();
  void RelojEntra_Timer();
  void RelojEspera_Timer();
  void RelojNuevo_Timer();
  void AvanzaPantalla();
  void CompruebaGrupo();
  // Ends a run at once (Esc, the exit corner, the last group); the
  // results panel and the summary from the counts.
  void CalculaResultados() override;

  // ---- answers ----
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Entra_KeyDown(int keyCode) override;
  void Tecla_Click(int k);
  void Flecha_Click(int k);
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(double xTwips);

  // ---- read access, for tests ----
  Fase fase() const { return m_fases.fase(); }
  bool corriendo() const { return fase() != Fase::Parado; }
  QLabel* TE(int i) const { return m_te[i - 1]; }
  QLabel* TS(int i) const { return m_ts[i - 1]; }
  QFrame* ShT() const { return m_shT; }
  QLabel* Listo() const { return m_listo; }
  EtiquetaClic* Correcto() const { return m_correcto; }
  EtiquetaClic* Incorrecto() const { return m_incorrecto; }
  EtiquetaClic* Espera() const { return m_espera; }
  QLabel* Cuenta() const { return m_cuenta; }
  EtiquetaClic* LblPueblos() const { return m_lblPueblos; }
  PanelTeclado* Teclado() const { return m_teclado; }
  PanelTeclado* Flechado() const { return m_flechado; }
  // The run's stepper: the phase due and its moment on the clock.
  FasesCorrida<Fase>& fases() { return m_fases; }
  const zodivu::EstadoGrupos& grupos() const { return m_grupos; }
  const zodivu::AjustesCorrida& ajustesCorrida() const { return m_corrida; }
  const zodivu::ContadoresZodivu& contadores() const { return m_c; }
  const zodivu::FilaRespuesta& fila() const { return m_fila; }
  const zodivu::TablaSecuencias& secuencias() const { return m_secuencias; }
  const zodivu::PrefeZodivu& prefeZodivu() const { return m_prefe; }
  const zodivu::AjustesPrefe& ajustes() const { return m_ajustes; }
  int nivel() const { return m_nivel; }
  int cero5() const { return m_cero5; }
  // Words are offered when the word list was found, even an empty one.
  int tipoMaximo() const { return m_hayPalabras ? 4 : 3; }
  const zodivu::TablaPalabras& palabras() const { return m_palabras; }
  int grupoActual() const { return m_k; }
  double puntosLetra() const { return m_puntos; }
  QString nombreLetra() const { return m_letra; }
  bool disposicionCorrida() const { return m_disposicionCorrida; }
  bool vistaGrande() const { return m_vistaGrande; }
  int64_t ultimaExposicionNs() const { return m_ultimaExposicionNs; }
  int ultimosFotogramas() const { return m_ultimosFotogramas; }
  // The screen's size in twips, from the form's logical pixels.
  int TwipsAncho() const;
  int TwipsAlto() const;

 private:
  // PrefeZodivu as the shell reads, writes and snapshots it.
  class Prefe;
  bool AplicaResultadosZodivu(const zodivu::DatosResultadosZodivu& d);
  void LimitaDatosZ();
  std::array<QString, 4> CaptionsResultados() const;
  void CreaCampo();
  void CreaPueblos();
  void ActualizaPanelZodivu();
  QString NombreNivel() const;
  void CreaTeclados();
  void FijaTextosZodivu();
  QString TextoIdioma(int linea) const;
  void AplicaPrefe();
  void SincronizaConmutadores();
  QColor ColorZ(int papel) const;
  double Segundos() const;
  void ParaRelojes();
  void PasoFase(Fase fase);
  int MsListo() const;
  int MsBlanco() const;
  void ColocaEntra(int posicion);
  void AparcaEntra();
  void EntraCaracter(QChar c);
  void Atras();
  void Repite();
  void MuestraCaracter(QLabel* caja, QChar c);
  // The run's font and answer row: box size, top and left, in twips.
  struct FilaGrupo {
    QFont letra;
    double cw = 0, ch = 0, u = 0, x0 = 0;
  };
  FilaGrupo MideFila(bool flechas, int n) const;
  // Whether the groups of a run with the settings in force would stand
  // clear of the field's edges and of the labels shown with them.
  EncajeCampo EncajeCorrida();

  std::array<QLabel*, zodivu::kCajas> m_te{};
  std::array<QLabel*, zodivu::kCajas> m_ts{};
  QFrame* m_shT = nullptr;
  QLabel* m_listo = nullptr;
  EtiquetaClic* m_correcto = nullptr;
  EtiquetaClic* m_incorrecto = nullptr;
  EtiquetaClic* m_espera = nullptr;
  QLabel* m_cuenta = nullptr;
  EtiquetaClic* m_lblPueblos = nullptr;
  PanelTeclado* m_teclado = nullptr;
  PanelTeclado* m_flechado = nullptr;

  FasesCorrida<Fase> m_fases{this, Fase::Parado, [this](Fase f) { PasoFase(f); }};

  // Settings.
  zodivu::PrefeZodivu m_prefe = zodivu::PrefeDefecto();
  zodivu::AjustesPrefe m_ajustes;
  int m_nivel = 0;
  int m_cero5 = 1;
  QString m_letra = QStringLiteral("Arial");
  std::vector<QString> m_fuentes;
  int m_indiceFuente = 0;
  zodivu::TablaSecuencias m_secuencias;
  zodivu::TablaPalabras m_palabras;
  bool m_hayPalabras = false;

  // The field.
  std::optional<EscalaReal> m_escala;
  double m_puntos = 0;
  double m_espacioTw = 0;
  bool m_disposicionCorrida = false;
  bool m_vistaGrande = false;
  double m_anchoCaja = 0;
  double m_altoCaja = 0;

  // Results.
  zodivu::TablaPorFuente m_porFuente{};
  QString m_porcentajeGrupos;
  QString m_porcentajeCaracteres;
  double m_tiempoMedio = 0;

  // The run.
  zodivu::AzarZodivu m_azar;
  zodivu::AjustesCorrida m_corrida;
  zodivu::EstadoGrupos m_grupos;
  zodivu::FilaRespuesta m_fila;
  zodivu::ContadoresZodivu m_c;
  QString m_mostrado;
  int m_k = 1;
  int m_total = 0;
  bool m_pausa = false;
  bool m_sonido = false;
  double m_tiempoListo = 1.2;
  double m_inicioRespuesta = 0;
  double m_finRespuesta = 0;
  int64_t m_ultimaExposicionNs = 0;
  int m_ultimosFotogramas = 0;
};

}  // namespace zev
