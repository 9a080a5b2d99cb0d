#pragma once

// The geoboard: the patient finds the area of a polygon stretched over a
// peg board. Built on the exercise shell in the puzzles' frame: its
// preferences file PrefeGeoboard, eight data fields, a colour panel of
// twenty slots in one table whose two modes only choose the palette
// offered, the sound, side and help toggles, the figure library GeoBoard/F<n>
// and its texts, which never fail.

#include "FigurasGeoboard.h"
#include "PrefeGeoboard.h"

#include "FormEjercicio.h"

#include <array>
#include <optional>

class QLabel;

namespace zev {

class EtiquetaClic;

namespace geoboard {
class PanelColorGeoboard;
}

class FormGeoboard final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Lado, Ayuda };
  // The TexCmd lines of the toolbar's report button and of the toggles.
  static constexpr int kTipInforme = 5;
  static constexpr int kTipEditor = 1;

  explicit FormGeoboard(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormGeoboard() override;

  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  // The slides of the help folder; none there is told by the folder's name.
  void CargaAyuda() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // The fields into the working settings; a changed figure number loads
  // its figure.
  void LeeDatos();

  // ---- the colour panel ----
  void FrmColor_Titulo();
  void AsignaColor(int slot);
  void AplicaColores();

  // ---- read access, for tests ----
  const geoboard::PrefeGeoboard& prefe() const;
  // The working settings as the fields give them (id, colours and limits
  // as held).
  const geoboard::PrefeGeoboard& ajustes() const { return m_ajustes; }
  int lado() const;
  int sonido() const;
  int ayuda() const;
  int numeroFiguras() const { return m_figuras; }
  const std::optional<geoboard::Figura>& figura() const { return m_figura; }
  const geoboard::ColoresGeoplano& coloresGeoplano() const { return m_colores; }
  geoboard::PanelColorGeoboard* FrmColor() const { return m_frmColor; }
  EtiquetaClic* CmdInforme() const { return m_cmdInforme; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void CreaBotones();
  void CreaPanelColor();
  void FijaTextosGeoboard();
  void CargaFigura();
  QString Texto(int linea) const;

  geoboard::PrefeGeoboard m_ajustes;
  geoboard::ColoresGeoplano m_colores{};
  int m_modo = 0;
  int m_figuras = 0;
  int m_figuraCargada = 0;
  bool m_figurasListas = false;
  std::optional<geoboard::Figura> m_figura;
  geoboard::PanelColorGeoboard* m_frmColor = nullptr;
  QLabel* m_marcoInforme = nullptr;
  EtiquetaClic* m_cmdInforme = nullptr;
};

}  // namespace zev
