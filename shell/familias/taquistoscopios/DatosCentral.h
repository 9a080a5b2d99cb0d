#pragma once

// The sequence file Pref/DatosCentral of the tachistoscopes: line 1 the
// count n (at most 50), then n lines of six texts: five capital letters
// ("A" to "Z" or "Ñ"),
// four single digits (the corner characters of the central-peripheral
// tachistoscope) and five digits. One reader and one writer serve every
// program that flashes the stored sequences.

#include "Resultado.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zev {

class Azar;

inline constexpr int kEntradasDatosCentral = 50;

struct EntradaCentral {
  QString letras;                // five capital letters
  std::array<QString, 4> esquinas;  // one digit each
  QString digitos;               // five digits
};

struct DatosCentral {
  std::vector<EntradaCentral> entradas;  // entries 1..n at 0..n-1

  int Cuenta() const { return static_cast<int>(entradas.size()); }
  // The five characters of entry k (1..n) for a content type: 0 digits,
  // 1 letters, 2 mixed (odd k letter, digit, letter, digit, digit; even k
  // digit, letter, digit, digit, letter). Empty outside the table.
  QString Secuencia(int k, int tipo) const;
};

// nullopt when the file is missing, cannot be read whole, its count is not
// 1..50, or an entry is not of its form (a count that no division may meet,
// a character the groups could not show).
std::optional<DatosCentral> LeeDatosCentral(const QString& ruta);
std::optional<DatosCentral> LeeDatosCentral(const QByteArray& bytes);
QByteArray BytesDatosCentral(const DatosCentral& datos);

// Fifty new random entries, drawn in the order of the file's fields.
DatosCentral GeneraDatosCentral(Azar& azar);

// Writes the table as the file; an existing file that was not readable is
// kept aside first (FicheroDanado), so no sequence set is lost unseen.
Resultado GrabaDatosCentral(const QString& ruta, const DatosCentral& datos);

// The file as read, or, when it cannot be, a new random one written in its
// place and that one.
DatosCentral CargaDatosCentral(const QString& ruta, Azar& azar);

}  // namespace zev
