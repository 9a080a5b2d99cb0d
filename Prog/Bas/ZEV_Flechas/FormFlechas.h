#pragma once

// The arrows exercise: an arrow in one of eight directions with the name of
// a turn or a reflection; the patient presses the screen region, or the
// keypad key, where the tip would lie after the operation. Built on the
// exercise shell: its preferences file PrefeFlechas (or the session's
// preset StaFle<code>) with the colours of Color9 for an empty file, the
// rotation panel, the sample box that steps through the directions, the
// timed series with its notice on the exposure layer, and the scores with
// the session summary.

#include "DibujoFlecha.h"
#include "FicherosFlechas.h"
#include "PrefeFlechas.h"
#include "PuntuacionFlechas.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QPixmap>
#include <QPointF>
#include <QTimer>

#include <array>
#include <vector>

class QLabel;

namespace zev {

class Aviso;
class LienzoEjercicio;
class PanelGiro;
class ResumenDatos;

class FormFlechas final : public FormEjercicio {
  Q_OBJECT
 public:
  // The run's phases: no series, an arrow waiting for its answer.
  enum class Fase { Parada, Respuesta };
  // The notice and the blank before the first arrow, in seconds.
  static constexpr double kSegundosListo = 1.5;
  static constexpr double kSegundosBlanco = 0.9;

  explicit FormFlechas(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormFlechas() override;

  // ---- start-up, texts, theme (FormFlechas.cpp) ----
  void RelojInicio_Timer() override;
  void LeeEnlace() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void OcultaPaneles() override;
  void CreaResultados() override;
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;
  void OptGiro_Click(int k);
  // The data panel's rotation row.
  void FilaGiro_Click();
  void ActualizaBotones() override;
  void CmdTipo_Click();
  void CmdForma_Click();
  void CmdHelp_Click();
  void CmdSonidos_Click();
  void CmdPuntero_Click();

  // ---- drawing and the sample (FormFlechas_Dibujo.cpp) ----
  void DibujaMuestra() override;
  void DibujaFlecha(int direccion);
  void CmdAjustes_Click() override;
  void CmdInicio_Click() override;
  void MuestraAviso();

  // ---- the series and the scores (FormFlechas_Serie.cpp) ----
  void CierraAviso();
  void IniciaSerie();
  void PresentaFlecha();
  void Reloj_Timer();
  void Flechas_MouseDown(int boton, double xTw, double yTw);
  void Entra_KeyDown(int keyCode) override;
  void TerminaSerie();
  void CalculaResultados() override;
  void BorraResultados() override;
  void GrabaStandard();

  // ---- the results files (FormFlechas_Ficheros.cpp) ----
  bool LeeResultados() override;
  // The run on show as a results file, and a rewritten file's summary
  // lines in the language in force.
  flechas::ResultadoFlechas ComponeCorrida() const;
  QStringList ComponeResumen(const flechas::ResultadoFlechas& r) const;

  // ---- read access, for tests ----
  const flechas::Cuentas& cuentas() const { return m_cuentas; }
  const flechas::Puntuacion& puntuacion() const { return m_puntuacion; }
  const flechas::AjustesFlechas& ajustes() const { return m_ajustes; }
  int presentacion() const { return m_n; }
  int presentaciones() const { return m_total; }
  const std::vector<int>& secuencia() const { return m_secuencia; }
  int direccion() const { return m_direccion; }
  int operacion() const { return m_operacion; }
  // A series is running: from the click on the instruction screen to its
  // end (the last arrow, the corner or Esc).
  bool enSerie() const { return m_enCurso; }
  bool preview() const { return m_preview; }
  int forma() const { return m_forma; }
  // The operation's pictogram beside each arrow: the shell's help toggle.
  int pictograma() const;
  const std::array<QPointF, 4>& puntos(int direccion) const { return m_puntos.at(direccion); }
  QString captionOperacion(int opcion) const;
  QColor colorFlecha() const;
  QColor colorFondo() const;
  const QTimer& reloj() const { return m_reloj; }
  LienzoEjercicio* Flechas() const { return m_flechas; }
  PanelGiro* FrmGiro() const { return m_giro; }
  // The settings summary that stands in the data panel's place while the
  // search is open.
  ResumenDatos* SDatos() const { return m_sDatos; }
  Aviso* aviso() const { return m_aviso; }
  QLabel* TipoF() const { return m_tipoF; }
  QLabel* LblNum() const { return m_lblNum; }
  QLabel* Listo() const { return m_listo; }
  QLabel* LblFig(int k) const { return m_lblFig.at(k); }
  QLabel* ImgFlecha(int k) const { return m_imgFlecha.at(k); }
  QLabel* ImgMano(int k) const { return m_imgMano.at(k); }

 private:
  class Prefe;
  // The sample box follows the results panel, which the shell moves when
  // the slider shows or hides.
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void MuestraGiro();
  // While the search is open: the summary in the data panel's place, the
  // option column hidden and the panels moved left after it; back to the
  // data panel and the column when it closes.
  void ColocaPanelesFlechas();
  void LlenaResumen();
  void AplicaPrefe(const flechas::PrefeFlechas& p);
  flechas::PrefeFlechas Recoge() const;
  void FijaTextosFlechas();
  void MuestraFilaGiro();
  void AplicaColoresFlechas();
  void PuntosFlecha(double cx, double cy, double escala);
  void Responde(int celda, double tiempo);
  void Pita(bool acierto) const;
  double Segundos() const;
  double ValorDato(int k) const;
  QString Texto(int linea) const;
  // The captions the summary lines name, without the run's values.
  flechas::TextosResumen TextosResumenBase() const;

  flechas::PrefeFlechas m_prefe = flechas::PrefeDefecto();
  flechas::AjustesFlechas m_ajustes;
  flechas::Cuentas m_cuentas;
  flechas::Puntuacion m_puntuacion;
  flechas::PuntosFlechas m_puntos{};
  std::vector<int> m_secuencia;
  int m_n = 1;
  int m_total = 0;
  int m_direccion = 1;
  int m_operacion = 6;
  int m_forma = 0;
  // The swap flag as the colours were last applied: a right press during a
  // series turns the flag, which the arrow takes at the next application.
  bool m_cambioEnUso = false;
  bool m_enCurso = false;
  bool m_preview = false;
  bool m_ocupado = false;
  bool m_buscaAbierta = false;
  double m_inicio = 0;
  double m_anchoZona = 0;
  double m_altoZona = 0;
  QString m_palabraGiro;
  QString m_captionAzar = QStringLiteral("Al azar");
  QTimer m_reloj;
  FasesCorrida<Fase> m_fases;

  LienzoEjercicio* m_flechas = nullptr;
  PanelGiro* m_giro = nullptr;
  ResumenDatos* m_sDatos = nullptr;
  Aviso* m_aviso = nullptr;
  // Whether each instruction line has been given its text.
  std::array<bool, 2> m_avisoConTexto{};
  QLabel* m_tipoF = nullptr;
  QLabel* m_lblNum = nullptr;
  QLabel* m_listo = nullptr;
  std::array<QLabel*, 6> m_lblFig{};
  std::array<QLabel*, 6> m_imgFlecha{};
  std::array<QLabel*, 6> m_imgMano{};
  QPixmap m_pixFlecha;
  QPixmap m_pixMano;
};

}  // namespace zev
