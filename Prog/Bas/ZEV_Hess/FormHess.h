#pragma once

// The Hess-Lancaster test: nine fixation targets in one colour of the
// anaglyph glasses, seen by one eye, and a cross in the other colour, seen
// by the other eye, laid by the patient over each target in turn; the
// deviation at each point is recorded in twips and converted to prism
// dioptres from the physical screen size and the working distance. One
// run measures one eye. The targets or the cross can flicker.

#include "FicherosHess.h"
#include "GeometriaHess.h"

#include "BuscaEjercicio.h"
#include "FormEjercicio.h"
#include "PruebasAnaglifo.h"

#include <QCursor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class Aviso;
class EtiquetaClic;
class FormHess;
class PanelResultadosHess;
class Parpadeo;

// The search of this program: opening a file draws both charts with its
// points; cancelling puts back the run on show.
class BuscaHess final : public BuscaEjercicio {
 public:
  explicit BuscaHess(FormHess& form);
  void Acepta() override;
  void Cancela() override;

 private:
  FormHess& m_hess;
};

class FormHess final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles of the side column, from the top.
  enum Opcion { SonidoOpcion, Filtro, Flash };
  // The option rows of the data panel, under the seven fields.
  enum FilaOpcion { FilaUnidad, FilaFijacion, FilaOjo };

  explicit FormHess(EntornoEjercicio entorno = {}, QWidget* padre = nullptr);
  ~FormHess() override;

  // The field and the measurement (FormHess_Campo.cpp).
  bool CalculaGeometria();
  void PreparaCampo();
  void IniciaOjo();
  void ComienzaMedida();
  void MueveCruz();
  void AnotaPunto();
  void TerminaOjo();
  void DibujaCampo();
  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(double xTwips, double yTwips);

  // Results and charts (FormHess_Resultados.cpp).
  void MuestraResultados();
  void DibujaGraficoHess(int ojo, bool conPuntos);
  void Figura_Click(int i);
  void Resul_Click(int i);
  void LbResul_Click(int i);
  void Frame3_Click(int i);
  void CmdBorra_Click() override;
  void Ojo_Click() override;

  // For tests and the panels.
  int ojo() const { return m_ojo; }
  void FijaOjoHess(int ojo);
  int opcion(Opcion o) const;
  int unidad() const { return m_unidad; }
  int fijacion() const { return m_fijacion; }
  bool midiendo() const { return m_midiendo; }
  int contador() const { return m_contador; }
  double cruzX() const { return m_x; }
  double cruzY() const { return m_y; }
  const std::optional<hess::Geometria>& geometria() const { return m_geo; }
  const hess::Dianas& dianas() const { return m_dianas; }
  const std::array<hess::PuntosOjo, 2>& puntos() const { return m_puntos; }
  bool dianaVisible(int k) const { return m_superior[k]; }
  bool cruzVisible() const { return m_cruzVisible; }
  bool dianasParpadean() const { return m_parpadean.dianas; }
  bool cruzParpadea() const { return m_parpadean.cruz; }
  bool dianasEnColorA() const { return m_dianasEnA; }
  bool ampliado() const { return m_ampliado; }
  const std::array<int, 9>& coloresEnUso() const { return m_color; }
  Parpadeo& parpadeo() { return *m_parpadeo; }
  Aviso* aviso() const { return m_aviso; }
  PanelResultadosHess* panelResultados() const { return m_panel; }
  EtiquetaClic* Figura(int e) const { return m_figura[e]; }
  QString EtiquetaOjo(int e) const { return m_etiquetasOjo[e == 1 ? 1 : 0]; }

 private:
  // Replaced shell procedures (FormHess.cpp, FormHess_Ficheros.cpp).
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void MuestraOjo() override;
  // PrefeHess read and written by the shell, in this form's steps.
  void UsaPreferencias();
  void BorraResultados() override;
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void CreaResultados() override;
  void ActualizaInforme() override;

  void ConectaControles();
  void FijaTextosHess();
  void FijaLetrasHess();
  void AplicaValores(const ValoresPrefe& p);
  void RellenaValores(ValoresPrefe& p) const;
  void LeeColor0();
  hess::Ajustes AjustesActuales() const;
  void ColocaCampo(bool pantallaCompleta);
  void FijaVisibles(int hasta, bool visibles);
  void Enciende();
  void Apaga();
  void DevuelveFoco();
  void AlejaCruz(int n);
  void FijaTitulosResultados();
  hess::ResultadoHess Corrida() const;
  void AplicaResultado(const hess::ResultadoHess& r);

  // Settings.
  std::array<int, 9> m_color{};
  std::array<int, 9> m_otraFila{};
  ValoresPrefe m_valores;
  int m_ojo = 0;
  int m_unidad = 0;
  int m_fijacion = 1;
  bool m_faltaColor0 = false;
  // The shell owns it.
  PreferenciasAnaglifo* m_prefe = nullptr;
  bool m_sinDibujo = false;

  // Texts of this program.
  std::array<QString, 2> m_etiquetasOjo;
  std::array<QString, 2> m_textosUnidad;
  std::array<QString, 2> m_textosFijacion;
  std::array<QString, 2> m_textosAviso;
  std::array<QString, 2> m_textosMedida;
  QString m_pulse;

  // The field and the run.
  std::optional<hess::Geometria> m_geo;
  hess::Dianas m_dianas;
  std::array<hess::PuntosOjo, 2> m_puntos;
  std::array<bool, 10> m_superior{};
  std::array<bool, 10> m_inferior{};
  // In the all-at-once mode, the targets not yet marked.
  std::array<bool, 10> m_pendiente{};
  bool m_cruzVisible = false;
  bool m_dianasEnA = true;
  hess::Parpadean m_parpadean;
  bool m_flashRojo = false;
  bool m_flashVerde = false;
  bool m_midiendo = false;
  bool m_pitaAbierto = false;
  bool m_conAviso = false;
  int m_contador = 0;
  double m_x = 0;
  double m_y = 0;
  // The field's own pointer while measuring; a plain cross without its picture.
  QCursor m_puntero{Qt::CrossCursor};
  Parpadeo* m_parpadeo = nullptr;
  Aviso* m_aviso = nullptr;

  // Results and charts.
  PanelResultadosHess* m_panel = nullptr;
  std::array<EtiquetaClic*, 2> m_figura{};
  bool m_ampliado = false;
};

}  // namespace zev
