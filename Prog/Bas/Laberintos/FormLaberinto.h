#pragma once

// The form both the maze and the path are built on, in the puzzles'
// frame: its settings file (PrefeMaze or PrefePath), the data panel whose
// rows and columns are always odd and whose exits are capped by the grid,
// three colour modes of six roles (the last two kept beside the shell's
// table), the sound toggle and, in the maze, the entry-position toggle,
// and the texts composed from the tables (right-aligned summary captions,
// the counters' stems, the entry positions). Each program hands its table
// of what differs.

#include "PrefeLaberinto.h"
#include "VarianteLaberinto.h"

#include "FormEjercicio.h"

#include <array>

namespace zev {

class FormLaberinto : public FormEjercicio {
  Q_OBJECT
 public:
  // The toggles of the side column, top down.
  enum Opcion { Sonido, Entrada };

  FormLaberinto(laberinto::VarianteLaberinto variante, Entorno entorno, QWidget* padre);
  ~FormLaberinto() override;

  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void CreaResultados() override;
  // The data fields into the working settings: rows and columns made odd,
  // the exits capped, the three written back.
  void LeeDatos();

  // ---- read access, for tests ----
  const laberinto::VarianteLaberinto& variante() const { return m_variante; }
  const laberinto::PrefeLaberinto& prefe() const;
  // The working settings as the data panel last gave them.
  struct Ajustes {
    double distancia = 0;
    double minutos = 0;
    double tamano = 0;
    double anchoCamino = 0;
    int filas = 0;
    int columnas = 0;
    int salidas = 0;
    bool operator==(const Ajustes&) const = default;
  };
  const Ajustes& ajustes() const { return m_ajustes; }
  int sonido() const;
  // The maze's entry position: 0 random, 1 upper, 2 centre, 3 lower.
  int entrada() const;
  // The colour of role r (0..5) in mode `modo`.
  QColor ColorRol(int modo, int r) const;
  // The counters' stems: rights, then wrongs.
  const QString& prefijoAciertos() const { return m_prefijoAciertos; }
  const QString& prefijoFallos() const { return m_prefijoFallos; }

 private:
  class Prefe;
  Prefe* m_formato = nullptr;
  friend class Prefe;
  void FijaTextosLaberinto();
  void FijaTipEntrada();

  laberinto::VarianteLaberinto m_variante;
  Ajustes m_ajustes;
  // Per colour mode the R, G, B of roles 5 and 6, beside the shell's table.
  std::array<std::array<int, 6>, 3> m_propios{};
  QString m_prefijoAciertos;
  QString m_prefijoFallos;
};

}  // namespace zev
