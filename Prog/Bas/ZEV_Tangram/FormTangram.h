#pragma once

// The tangram: the patient covers a silhouette with the seven tangram
// pieces. Built on the exercise shell in the puzzles' frame: its
// preferences file PrefeTangram, six data fields (the fifth row holding the
// circle or the central zone by the centre mode, the sixth the centre mode
// itself), three colour modes of five roles, the sound, centre, board-game
// and lines toggles, the figure library of sixteen groups and its texts.

#include "BibliotecaTangram.h"
#include "PrefeTangram.h"

#include "FormEjercicio.h"

#include <array>

class QLabel;

namespace zev {

class EtiquetaClic;

class FormTangram final : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Centro, Mesa, Lineas };
  // The TexCmd lines of the program's own toolbar buttons.
  static constexpr int kTipFiguras = 5;
  static constexpr int kTipEsquema = 9;
  static constexpr int kTipInforme = 1;

  explicit FormTangram(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormTangram() override;

  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // LeeDatos: the six fields into the working settings; the figure field
  // bounded by its group's count.
  void LeeDatos();
  // The centre mode toggled from the toolbar or the data panel's last row.
  void CmdCentro_Click();

  // ---- read access, for tests ----
  const tangram::PrefeTangram& prefe() const;
  struct Ajustes {
    double minutos = 0;
    double tamano = 0;
    int grupo = 0;
    int figura = 0;
    double circulo = 0;
    double zona = 0;
    bool operator==(const Ajustes&) const = default;
  };
  const Ajustes& ajustes() const { return m_ajustes; }
  int centro() const;
  int mesa() const;
  int lineas() const;
  // The figures of each group, as counted at start-up.
  const std::array<int, 16>& figurasPorGrupo() const { return m_figuras; }
  const QStringList& nombresGrupos() const { return m_nombresGrupos; }
  // The border colour of each mode (the fifth role).
  QColor colorBorde(int modo) const;
  EtiquetaClic* CmdFiguras() const { return m_botones[0]; }
  EtiquetaClic* CmdEsquema() const { return m_botones[1]; }
  EtiquetaClic* CmdInforme() const { return m_botones[2]; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void CreaBotones();
  void FijaTextosTangram();
  void FijaCaptionsDatos();
  QString Texto(int linea) const;

  Ajustes m_ajustes;
  std::array<int, 16> m_figuras{};
  QStringList m_nombresGrupos;
  // Per colour mode the border's R, G, B, kept beside the shell's table.
  std::array<std::array<int, 3>, 3> m_bordes{};
  std::array<QLabel*, 3> m_marcos{};
  std::array<EtiquetaClic*, 3> m_botones{};
};

}  // namespace zev
