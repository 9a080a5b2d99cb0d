#pragma once

// The answer to one flashed group: the row the keys fill position by
// position, the keys that answer for each character type, and the check
// of a full row with the counts of the run.

#include "GruposZodivu.h"

#include <QString>

#include <optional>
#include <vector>

namespace zev::zodivu {

// Counts of a run; they add up over runs until the results are cleared.
struct ContadoresZodivu {
  int gruposBien = 0;
  int gruposMal = 0;
  int gruposMostrados = 0;
  int caracteresBien = 0;
  int caracteresMal = 0;
  int caracteresMostrados = 0;
  int repeticiones = 0;
  double tiempoTotal = 0;
  double ultimoTiempo = 0;
};

// The row of one presentation. It takes keys only while it is open (from
// the end of the exposure) and positions remain, so a row is checked once.
class FilaRespuesta {
 public:
  void Abre(int n);
  void Cierra() { m_abierta = false; }
  bool abierta() const { return m_abierta; }
  // Open with a position left to fill.
  bool AdmiteTeclas() const { return m_abierta && m_p <= m_n; }
  // Fills the position; false when the row takes no key.
  bool Entra(QChar c);
  // Back one position: the last character typed is erased; nothing at
  // the first position.
  bool Atras();
  bool completa() const { return m_abierta && m_p > m_n; }
  int posicion() const { return m_p; }  // 1..n+1
  int largo() const { return m_n; }
  const QString& escrito() const { return m_escrito; }

 private:
  QString m_escrito;
  int m_n = 0;
  int m_p = 1;
  bool m_abierta = false;
};

// The character an answer key enters: for arrows at levels 1 and 2 the
// digits 1 to 4 and 6 to 9 enter their arrow, at level 0 only 2, 4, 6 and
// 8; other characters in the case of the run. nullopt: the key enters
// nothing.
std::optional<QChar> CaracterDeTecla(QChar tecla, const AjustesCorrida& a);
// At arrow level 0 the cursor keys answer as the digits 4, 8, 6 and 2.
std::optional<QChar> FlechaDeCursor(int keyCode, const AjustesCorrida& a);

struct Comprobacion {
  std::vector<bool> bien;  // by position; a blank shown place counts as right and is not counted
  bool grupoBien = true;
};

// Checks the typed row against the shown group, exactly and case by case,
// and counts it: the characters shown, right and wrong, the group, the
// answer time.
Comprobacion CompruebaGrupo(ContadoresZodivu& c, const QString& mostrado, const QString& escrito, double segundos);

}  // namespace zev::zodivu
