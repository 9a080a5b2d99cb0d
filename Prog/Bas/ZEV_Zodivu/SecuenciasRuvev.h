#pragma once

// The stored sequences of the group tachistoscope, Pref/DatosRuvev: six
// blocks in the order 0 to 5, each a line with its count and then that
// many lines of one text. Block 0 holds at most 24 fixed numbers, blocks
// 1 to 5 at most 50 entries each: 1 digits (also the arrows), 2 letters,
// 3 letter-digits-letters, 4 mixed, 5 symbol-digits-symbols. In memory the
// entries of blocks 1 to 5 are lengthened at every start; the file keeps
// them as they are.

#include "Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace zev::zodivu {

class AzarZodivu;

inline constexpr int kBloques = 6;
inline constexpr int kEntradasBloque0 = 24;
inline constexpr int kEntradasBloque = 50;
inline constexpr int kEntradasDefecto = 40;

struct TablaSecuencias {
  std::array<QStringList, kBloques> bloques;
  bool operator==(const TablaSecuencias&) const = default;
};

// The file as it stands, block 0 as whole numbers; nullopt when it is
// missing or damaged (a count or a block-0 entry that is no whole number,
// the file ends early, too many entries, or a block 1 to 5 without
// entries or with an empty one, which no run could show).
std::optional<TablaSecuencias> LeeDatosRuvev(const QByteArray& bytes);

// The default table: block 0 the fixed numbers, blocks 1 to 5 forty new
// random entries each, drawn in block order, character by character.
TablaSecuencias CreaDatosRuvev(AzarZodivu& azar);

QByteArray BytesDatosRuvev(const TablaSecuencias& t);

// Each entry of blocks 1 to 5 gets its partner's current text appended,
// the partner a step away that starts at 5, grows by one, and starts
// again at -8 where it would leave the block; in a block too short for
// the rule the partner is counted round the block.
void AlargaSecuencias(TablaSecuencias& t);

// What start-up made of the file: the table in memory (lengthened), and
// whether a new file was written in place of a missing or damaged one
// (the damaged one kept aside first) and how that write went.
struct CargaSecuencias {
  TablaSecuencias tabla;
  bool nuevo = false;
  Resultado escritura;
};
CargaSecuencias CargaDatosRuvev(const QString& ruta, AzarZodivu& azar);

}  // namespace zev::zodivu
