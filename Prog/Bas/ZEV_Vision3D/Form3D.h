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
#include "PrefeVision3D.h"

#include "FormEjercicio.h"

#include <QImage>

class QLabel;

namespace zev {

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
  bool CargaPareja();
  void AplicaFiltros();
  // The preview of the mode on the control screen.
  void MuestraVista();
  void Mgris_Click();
  void CmdDcha_Click();
  // A data row changed: distance, level and figure taken from the boxes
  // (a new level starts at figure 1), the pair loaded again.
  void TomaDatos(int fila);

  // ---- read access, for tests ----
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

 protected:
  void MuestraOjo() override;

 private:
  class Prefe;
  void AplicaPrefe(const vision3d::Prefe3D& p);
  vision3d::Prefe3D Recoge() const;
  void ColocaPizarra();
  QString RutaFigura(int nivel, int figura, bool derecha) const;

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
};

}  // namespace zev
