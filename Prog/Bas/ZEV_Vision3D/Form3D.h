#pragma once

// The stereo-pair viewer: one pair of the installed picture sets shown as
// an anaglyph (or side by side), the two pictures moved apart and scaled
// by the clinician, the shift reported as a disparity in minutes of arc.
// Built on the exercise shell: its preferences file Prefe3D, the data
// panel's three rows (distance, level, figure), the balance and panel-side
// toggles, and the preview board of the control screen drawn from the
// filtered pair.

#include "ComposicionAnaglifo.h"
#include "FigurasVision3D.h"
#include "FiltrosAnaglifo.h"
#include "ParejaAnticipada.h"
#include "PrefeVision3D.h"
#include "ResultadosVision3D.h"

#include "FormEjercicio.h"

#include <QImage>

class QLabel;

namespace zev {

class EtiquetaClic;
class ListaModos3D;
class PanelTeclado3D;

class Form3D final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Gris, Dcha };

  explicit Form3D(Entorno entorno = {}, QWidget* padre = nullptr);
  ~Form3D() override;

  // ---- start-up, preferences, texts and theme (Form3D.cpp) ----
  void RelojCarga_Timer() override;
  void RelojInicio_Timer() override;
  void LeeEnlaceInicio() override;
  void LeePreferencias() override;
  // The header's eye caption only shows a text: the viewer has no eye
  // selector.
  void Ojo_Click() override {}
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // The search over the preview board, where a small screen leaves it no
  // free place, hides the board while it is open.
  void CmdLee_Click() override;
  // The picture folder's levels and figures; level and figure clamped.
  void CuentaFiguras();

  // ---- the pair and the preview (Form3D_Pareja.cpp) ----
  // Loads the pair of the level and figure, falling back to level 1,
  // figure 1 for a picture that cannot be read; false when no pair shows.
  // The first pair comes read ahead when it is the one the start-up read.
  bool CargaPareja();
  void AplicaFiltros();
  // The preview of the mode on the control screen.
  void MuestraVista();
  void Mgris_Click();
  void CmdDcha_Click();
  // A data row changed: distance, level and figure taken from the boxes
  // (a new level starts at figure 1), the pair loaded again.
  void TomaDatos(int fila);

  // ---- the viewing screen, its panel and keys (Form3D_Vista.cpp) ----
  void CmdInicio_Click() override;
  void CambiaPantalla();
  void ColocaPanel();
  void AjustaTamano();
  void ColocaTamano();
  void CmdLado_Click();
  void CmdExit_Click();
  void CmdSaveF_Click();
  void Teclado_Click(int boton);
  void Deslizador_MouseDown(int x);
  void Deslizador_MouseMove(int x);
  void Deslizador_MouseUp();
  void Form_Click() override;
  // The composition of the viewing screen for the mode (modes 6 and up side
  // by side), with the disparity line.
  void ComponeAnaglifo();
  void ComponeLadoALado();
  // One key by its code; true when the pictures must be filtered again.
  bool ProcesaTecla(int codigo);
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  // A key that reached the window: the same, always composed as an anaglyph.
  void Form_KeyDown(int codigo);
  // The mode list: stripe 0 is its title, stripe k mode k - 1.
  void FrmSeleccion_MouseDown(double y, double alto);
  void Selecc_Click(int modo);
  void EligeModo(int modo);
  void MarcaModo();

  // ---- marking, results files, search, print (Form3D_Ficheros.cpp) ----
  void AnotaMedida();
  // The current view as the mark, without showing it.
  void TomaMedida();
  void MuestraResultados();
  void BorraResultados() override;
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void CmdBorra_Click() override;
  void CmdOKGraba_Click() override;
  // The search's steps (BuscaVision3D): what the viewer does besides the
  // shell's when the panel opens, a file is taken and the search is
  // cancelled.
  void AlAbrirBusca();
  void AlAceptarBusca();
  void AlCancelarBusca();
  void Pizarra_Click();
  vision3d::TextosFichero3D TextosFichero() const;
  vision3d::Fichero3D ComponeFichero() const;
  // The view taken from a stored mark: pair, mode, offsets and size.
  void AplicaMedida(const vision3d::Medida3D& m);

  // ---- read access, for tests ----
  bool enVista() const { return m_enVista; }
  bool marcada() const { return m_marcada; }
  bool resultadosVistos() const { return m_resultadosVistos; }
  bool verDisparidad() const { return m_verDisparidad; }
  int offsetX() const { return m_x; }
  int offsetY() const { return m_y; }
  int porcentaje() const { return m_porcentaje; }
  vision3d::Disparidad disparidad() const { return m_disparidad; }
  const vision3d::Medida3D& medida() const { return m_medida; }
  PanelTeclado3D* Teclado() const { return m_teclado; }
  QLabel* LineaDisparidad() const { return m_lineaDisparidad; }
  EtiquetaClic* Lienzo() const { return m_lienzo; }
  ListaModos3D* FrmSeleccion() const { return m_seleccion; }
  const QImage& ventana() const { return m_ventana; }
  int distancia() const { return m_distancia; }
  int modo() const { return m_modo; }
  int nivel() const { return m_nivel; }
  int figura() const { return m_figura; }
  int paso() const { return m_paso; }
  bool equilibrio() const { return m_equilibrio; }
  bool panelIzquierda() const { return m_panelIzquierda; }
  bool ajuste() const { return m_ajuste; }
  bool paralelo() const { return m_paralelo; }
  const vision3d::ConjuntoFiguras& conjunto() const { return m_conjunto; }
  const vision3d::ConteoFiguras& conteo() const { return m_conteo; }
  const QImage& ImagenI() const { return m_imagenI; }
  const QImage& ImagenD() const { return m_imagenD; }
  const vision3d::Filtradas& filtradas() const { return m_filtradas; }
  QLabel* Pizarra() const { return m_pizarra; }
  QWidget* Portada() const { return m_portada; }
  const QImage& vista() const { return m_vista; }
  QString carpetaFiguras3D() const;
  // Whether the pair on show is the one read ahead during the start-up wait.
  bool parejaAnticipada() const { return m_parejaAnticipada; }
  const vision3d::ParejaAnticipada& anticipada() const { return m_anticipada; }

 protected:
  void MuestraOjo() override;

 private:
  class Prefe;
  void AplicaPrefe(const vision3d::Prefe3D& p);
  vision3d::Prefe3D Recoge() const;
  void ColocaPizarra();
  void CreaVista();
  void MuestraDisparidad();
  void RecargaYCompone();
  void keyPressEvent(QKeyEvent* evento) override;
  void resizeEvent(QResizeEvent* evento) override;

  vision3d::Prefe3D m_prefe;
  int m_distancia = 100;
  int m_modo = 3;
  int m_nivel = 1;
  int m_figura = 1;
  int m_paso = 192;
  bool m_equilibrio = false;
  bool m_panelIzquierda = false;
  bool m_ajuste = false;
  bool m_paralelo = true;
  QString m_letra;
  vision3d::ConjuntoFiguras m_conjunto = vision3d::ConjuntoDeLetra({});
  vision3d::ConteoFiguras m_conteo;
  QImage m_imagenI;
  QImage m_imagenD;
  vision3d::Filtradas m_filtradas;
  QImage m_vista;
  QLabel* m_pizarra = nullptr;
  QWidget* m_portada = nullptr;
  bool m_sinPareja = false;
  vision3d::ParejaAnticipada m_anticipada;
  bool m_parejaAnticipada = false;

  // The viewing screen.
  bool m_enVista = false;
  bool m_marcada = false;
  bool m_resultadosVistos = false;
  bool m_verDisparidad = true;
  int m_x = 0;
  int m_y = 0;
  int m_porcentaje = 100;
  vision3d::Disparidad m_disparidad;
  vision3d::Medida3D m_medida;
  QImage m_ventana;
  EtiquetaClic* m_lienzo = nullptr;
  PanelTeclado3D* m_teclado = nullptr;
  QLabel* m_lineaDisparidad = nullptr;
  ListaModos3D* m_seleccion = nullptr;
  vision3d::FormatoVision3D* m_formato3D = nullptr;
  // The size knob's drag: its press position and the track's scale.
  bool m_arrastra = false;
  int m_x0 = 0;
  double m_escala = 1;
  double m_offset = 0;
};

}  // namespace zev
