#pragma once

// The peripheral vision exercise's preferences file Pref/PrefeVisPeri:
// line 1 the patient; line 2 the texts of the data fields 1 to 5 and 0
// (working distance last); line 3 the option strings A and B; line 4 the
// four colours of mode 1 (phototherapy); line 5 the colour mode; line 6
// the four colours of mode 0 (normal); line 7 the number of photo sets
// and one line per set 0..N, its name twice; then the highest and lowest
// value of data fields 0 to 6. A file that ends after line 6, or after
// the set names, keeps the built-in limits, and so does one whose limits
// hold a pair 0, 0.
//
// Option string A is the photo set, the eye, the legends flag, the icon
// and the photo set again, as decimal digits one after the other; B is
// the sound, pointer and letters flags, the colour mode, then the text of
// data field 6.

#include "DisposicionPrefe.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace zev::visperi {

inline constexpr int kDatos = 7;
inline constexpr int kGruposFotos = 10;
inline constexpr int kModos = 2;
inline constexpr int kRoles = 4;

// Per colour mode (0 normal, 1 phototherapy) the background, ring, frame
// and letter, each red + 256 green + 65536 blue.
using ColoresVisPeri = std::array<std::array<int, kRoles>, kModos>;

struct PrefeVisPeri {
  QString id = QStringLiteral("0");
  // The texts of Dato(0..5); Dato(6) travels in option string B.
  std::array<QString, kDatos - 1> datos;
  QString opcionA;
  QString opcionB;
  ColoresVisPeri colores{};
  // Line 5; character 4 of B overrides it when B has one.
  int modoLinea = 1;
  std::array<Limites, kDatos> limites{};
  // The names written after line 7, set 0 (empty) to 10; not read back.
  std::array<QString, kGruposFotos + 1> grupos;
  bool operator==(const PrefeVisPeri&) const = default;
};

// What the two option strings hold.
struct OpcionesVisPeri {
  int grupoFotos = 2;
  int ojo = 0;
  int leyendas = 1;
  int icono = 0;
  int sonido = 1;
  int puntero = 1;
  int letras = 1;
  int modoColor = 1;
  QString porFoto = QStringLiteral("5");  // the text of Dato(6)
  bool operator==(const OpcionesVisPeri&) const = default;
};

PrefeVisPeri PrefeDefecto();
const ColoresVisPeri& ColoresDefecto();
const std::array<Limites, kDatos>& LimitesDefecto();

// The option strings read: nullopt when either is empty or holds a
// character that is no digit, when A does not read back as it is written
// (a set that is no copy of the one it starts with), or when the eye or
// the colour mode is out of range. A `Letras` or `Puntero` digit above 1
// counts as 1. The colour mode of line 5 stands when B has no fourth
// character, and Dato(6) keeps porFotoAntes when B has no fifth.
std::optional<OpcionesVisPeri> LeeOpciones(const QString& a, const QString& b, int modoLinea,
                                           const QString& porFotoAntes = QStringLiteral("5"));
QString OpcionA(const OpcionesVisPeri& o);
QString OpcionB(const OpcionesVisPeri& o);

// nullopt when the bytes do not read whole or hold a value that cannot be
// used: a field missing before the limits, a colour that is no whole
// number of 24 bits, a colour mode other than 0 or 1, an option string
// LeeOpciones refuses, a set count out of range, a limit that is no number.
std::optional<PrefeVisPeri> LeePrefeVisPeri(const QByteArray& bytes);
QByteArray BytesPrefeVisPeri(const PrefeVisPeri& p);

}  // namespace zev::visperi
