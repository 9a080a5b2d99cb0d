#pragma once

// The pattern file Pref/DatosTicTac of the sequence and standard modes:
// line 1 the number n of patterns and the size m of the standard set (the
// first m); then one pattern a line, four distinct cell digits 1 to 9 as a
// quoted text. A file that is missing or does not read whole gives the
// built-in table of 22 patterns, which is then written as the file.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace zev::tictac {

// More patterns than a sequence would ever cycle through are refused as a
// damaged file, so a count read from the file never sizes a table blindly.
inline constexpr int kMaximoPatrones = 1000;

struct Patrones {
  QStringList tabla;  // n patterns, in order
  int estandar = 0;   // m: the first m form the standard set
  bool operator==(const Patrones&) const = default;
};

const Patrones& PatronesIncorporados();

// nullopt unless the bytes hold 1 ≤ n ≤ kMaximoPatrones, 1 ≤ m ≤ n and n
// valid patterns.
std::optional<Patrones> LeeDatosTicTac(const QByteArray& bytes);
QByteArray BytesDatosTicTac(const Patrones& p);

}  // namespace zev::tictac
