#pragma once

// The size and shape exercise: a model figure on one half of the field and
// a copy of the same shape at another size on the other; the patient
// resizes the copy with the keys or the on-screen pad until it matches and
// confirms; the model slides onto the copy, the errors in % and a grade
// show, and the next trial follows. Built on the exercise shell: its
// preferences file PrefeFormas, the preview of the shapes on the settings
// screen, the trials on the exposure layer's blocking waits, its results
// file in the current and the older layout, and the chart of the mean
// horizontal and vertical errors.

#include "DibujoForma.h"
#include "EnsayoFormas.h"
#include "FicheroFormas.h"
#include "PrefeFormas.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QTimer>

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;
class LienzoEjercicio;
class PanelPulsable;
class TableroFormas;

class FormFormas final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles, top down.
  enum Opcion { Pausa, Sonido, Nivel, Opuestos, Borde, Dcha };
  enum class Fase { Parada, Copia };
  // The figure slots: the model, the copy and the preview.
  enum Slot { Modelo = 0, Copia = 1, Vista = 2 };
  static constexpr double kSegundosListo = 1.5;
  static constexpr double kSegundosBlanco = 0.9;
  static constexpr int kPasosSuperpone = 40;
  static constexpr double kSegundosPaso = 0.04;
  // The change of the copy's half-sizes at a key or a tick of the pad, in twips.
  static constexpr double kPasoTw = 10;

  explicit FormFormas(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormFormas() override;

  // ---- start-up, settings, texts (FormFormas.cpp) ----
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void CreaResultados() override;
  void ActualizaBotones() override;
  void OcultaPaneles() override;
  // A press on the data panel's option row j.
  void FrmDatos_Opcion(int j);

  // ---- drawing and the preview (FormFormas_Dibujo.cpp) ----
  void DibujaMuestra() override { DibujaMuestra(false); }
  void DibujaMuestra(bool siguiente);
  void DibujaForma(LienzoEjercicio* lienzo, int k);
  void Campo_MouseDown(int boton, double xTw, double yTw);

  // ---- the trials (FormFormas_Corrida.cpp) ----
  void CmdInicio_Click() override;
  void PreparaCampo();
  void NuevaPresentacion(bool nueva);
  void DibujaCopia(int k);
  void Entra_KeyDown(int keyCode) override;
  void Tablero_MouseDown(int boton, QPoint p);
  void OK_Click();
  void Fin_Click();
  void Formas_MouseDown(int boton, double xTw, double yTw);
  void Formas_MouseMove(double xTw, double yTw);
  void Respuesta_Click();
  void Auto_Timer();
  void Respera_Timer();
  void Espera_Timer();
  void RelojEspera_Timer();

  // ---- grading and results (FormFormas_Resultados.cpp) ----
  void EvaluaCopia();
  void SuperponeFiguras();
  void CalculaResultados() override;
  void BorraResultados() override;
  void CmdBorra_Click() override;
  bool LeeResultados() override;
  formas::ResultadoFormas ComponeCorrida() const;
  QStringList ComponeResumen(const formas::Cuentas& c) const;

  // ---- read access, for tests ----
  const formas::Cuentas& cuentas() const { return m_cuentas; }
  const formas::AjustesFormas& ajustes() const { return m_ajustes; }
  const formas::Figura& figura(int k) const { return m_figuras.at(k); }
  int codigoForma() const { return m_forma; }
  int presentacion() const { return m_n; }
  int presentaciones() const { return m_total; }
  int disposicion() const { return m_disposicion; }
  bool enCurso() const { return m_enCurso; }
  bool respuestaVista() const { return m_respuesta; }
  bool tableroActivo() const { return m_tableroActivo; }
  bool enEspera() const { return m_espera.isActive(); }
  const QTimer& autoTimer() const { return m_auto; }
  const QTimer& respera() const { return m_respera; }
  LienzoEjercicio* Formas() const { return m_formas; }
  TableroFormas* Tablero() const { return m_tablero; }
  QWidget* Respuesta() const { return m_frmRespuesta; }
  QLabel* Califica() const { return m_califica; }
  EtiquetaClic* LBX() const { return m_lbx; }
  EtiquetaClic* LBY() const { return m_lby; }
  QLabel* LblNum() const { return m_lblNum; }
  QLabel* Listo() const { return m_listo; }

 private:
  class Prefe;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void AplicaPrefe(const formas::PrefeFormas& p);
  formas::PrefeFormas Recoge() const;
  // Option k of the toggles takes the value; false for no option.
  bool FijaOpcion(int k, int valor);
  void FijaTextosFormas();
  QString Texto(int linea) const;
  double ValorDato(int k) const;
  int Grosor() const;
  double TwipsPorPixel() const;
  // The field's colours in force: background, fill, border.
  void ColoresFigura(QColor& fondo, QColor& relleno, QColor& borde) const;
  // The copy's half-sizes moved by (dx, dy) and kept within bounds.
  void CambiaCopia(double dx, double dy);
  void PreparaColoresCorrida();
  void Continua();
  void Termina();
  void LimpiaMitad(bool mitadModelo);
  void MuestraTablero(bool derecha);
  void OcultaTablero();
  void PintaFormas(const QColor& fondo);

  formas::PrefeFormas m_prefe = formas::PrefeDefecto();
  formas::AjustesFormas m_ajustes;
  formas::Cuentas m_cuentas;
  std::array<formas::Figura, 3> m_figuras{};
  int m_forma = 0;
  int m_indiceVista = -1;
  int m_total = 0;
  int m_n = 0;
  int m_disposicion = 0;
  bool m_enCurso = false;
  bool m_respuesta = false;
  bool m_tableroActivo = false;
  bool m_relleno = true;
  bool m_bordeDeBorde = false;
  bool m_ocultaModelo = false;
  bool m_cargandoFormas = false;
  bool m_dibujando = false;
  double m_segundos = 0;
  double m_dx = 0;
  double m_dy = 0;
  double m_columnaModelo = 0;
  double m_columnaCopia = 0;
  double m_arribaRespuesta = 0;
  double m_anchoZona = 0;
  // The preview box's size when its figure was drawn, in twips.
  double m_anchoVista = 0;
  double m_altoVista = 0;
  double m_altoZona = 0;
  QColor m_colorComparacion;
  QTimer m_auto;
  QTimer m_respera;
  QTimer m_espera;
  QTimer m_relojEspera;
  FasesCorrida<Fase> m_fases;

  LienzoEjercicio* m_formas = nullptr;
  TableroFormas* m_tablero = nullptr;
  PanelPulsable* m_frmRespuesta = nullptr;
  QLabel* m_califica = nullptr;
  EtiquetaClic* m_lbx = nullptr;
  EtiquetaClic* m_lby = nullptr;
  std::array<EtiquetaClic*, 2> m_pulse{};
  QLabel* m_lblNum = nullptr;
  QLabel* m_listo = nullptr;
};

}  // namespace zev
