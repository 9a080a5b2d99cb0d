#pragma once

// The colour modes of an exercise (0 normal, 1 anaglyph, 2 syntonic): the
// colour table, the mode in force and the text/highlight swap flag, turned
// into the colours the exercise draws with; and the colour panel "FrmColor"
// that shows the described roles of a mode, one band each under the mode's
// name. Exercises without colour modes do not take it.

#include "DescripcionModosColor.h"
#include "FicheroPrefe.h"
#include "PanelPulsable.h"

#include <QColor>

#include <array>
#include <functional>
#include <vector>

class QLabel;

namespace zev {

class EtiquetaClic;

struct ColoresEnUso {
  QColor fondo;
  QColor texto;
  QColor resalte;
  QColor marco;
};

// The colour of a role the exercise keeps outside the colour table: what
// its swatch shows in the mode in force, and where a colour picked for it
// goes (from the syntonic palette or the normal one).
struct ColorPropio {
  std::function<QColor(int modo)> color;
  std::function<void(const QColor& color, bool syntonic)> fija;
  // For an exercise that keeps more than one role outside the table: the
  // same two, told which role (numbered from 0 as the roles are); given,
  // they stand in for the two above.
  std::function<QColor(int rol, int modo)> colorDeRol{};
  std::function<void(int rol, const QColor& color, bool syntonic)> fijaDeRol{};
};

class ModosColor : public QObject {
  Q_OBJECT
 public:
  ModosColor(DescripcionModosColor descripcion, QWidget* form);

  TablaColores& tabla() { return m_tabla; }
  const TablaColores& tabla() const { return m_tabla; }
  int modo() const { return m_modo; }
  void FijaModo(int modo) { m_modo = modo; }
  bool cambio() const { return m_cambio; }
  void FijaCambio(bool cambio) { m_cambio = cambio; }
  const ColoresEnUso& colores() const { return m_colores; }
  PanelPulsable* FrmColor() const { return m_frmColor; }

  const DescripcionModosColor& descripcion() const { return m_descripcion; }
  int roles() const { return static_cast<int>(m_descripcion.roles.size()); }
  // The colour of role r in the mode in force, the swap applied.
  QColor ColorRol(int r) const;
  // Where the swap sends a column's colour (the column itself when no
  // pair names it).
  int ColumnaPermutada(int columna) const;
  // The column a colour picked for role r is written to.
  int ColumnaAsignada(int r) const;
  // The roles at column -1 take their colour from the exercise.
  void FijaColorPropio(ColorPropio propio) { m_propio = std::move(propio); }
  bool rolPropio(int r) const { return r >= 0 && r < roles() && m_descripcion.roles[r].columna < 0; }
  // A colour picked for role r, one the exercise keeps.
  void AsignaPropio(int r, const QColor& color, bool syntonic);
  // Whether role r has its band in the mode in force.
  bool rolVisible(int r) const;
  // The names of the three modes and the captions of the roles.
  void FijaTextos(const std::array<QString, 3>& nombresModo, const std::vector<QString>& captions);
  const std::vector<QString>& captions() const { return m_captions; }
  // Derives the colours in force and shows them in the panel.
  void AplicaColores();
  // Colours the panel with the interface theme (title strip, stripes, text).
  void AplicaTema(const QColor& titulo, const QColor& raya1, const QColor& raya2, const QColor& texto);

 signals:
  // The mode changed by a click on its name or the panel's title band.
  void ModoCambiado();
  // A press on the band of role k - 1 (k = 1 up, top down) outside its
  // caption and swatch; a click on the caption; on the swatch.
  void BandaPulsada(int k);
  void LblCol_Click(int k);
  void ColFig_Click(int k);

 protected:
  // A press on a caption or swatch belongs to it alone: the panel's band
  // press must not act on the same click.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void LblColor_Click();
  void FrmColor_MouseDown(double yTwips);
  // A press on the title band outside the mode's name.
  void TituloPulsado();
  // The column role r takes its colour from, the swap applied.
  int ColumnaEnUso(int r) const;
  // The column whose caption role r shows.
  int ColumnaCaption(int r) const;

  // The panel's height in the mode in force, and which bands show.
  void AjustaAlModo();
  void ColocaFilasPropias();

  DescripcionModosColor m_descripcion;
  ColorPropio m_propio;
  TablaColores m_tabla = ColoresDefecto();
  int m_modo = 0;
  bool m_cambio = true;
  ColoresEnUso m_colores;
  std::array<QString, 3> m_nombresModo;
  std::vector<QString> m_captions;
  PanelPulsable* m_frmColor = nullptr;
  EtiquetaClic* m_lblColor = nullptr;
  // Index 0 is the title band; role r has index r + 1.
  std::vector<QLabel*> m_lblCol;
  std::vector<QLabel*> m_colFig;
  std::vector<QWidget*> m_shC;
};

}  // namespace zev
