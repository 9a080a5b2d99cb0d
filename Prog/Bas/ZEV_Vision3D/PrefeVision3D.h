#pragma once

// The stereo viewer's preferences file Pref/Prefe3D: line 1 one text (the
// writer puts "A0", shown as the patient until the link file is read);
// line 2 six quoted texts: distance, mode, start level, start figure, size
// step and a string of "0"/"1" flags (balance, control panel on the left,
// size following the window). The numbers are read back as whole numbers,
// half to even, and range-checked before they are used.

#include <QByteArray>
#include <QString>

#include <optional>

namespace zev::vision3d {

// The size step's bounds as a stored file may give it.
inline constexpr int kPasoMinimo = -768;
inline constexpr int kPasoMaximo = 1024;
// Levels are counted 0..99 in the figure table.
inline constexpr int kNivelMaximo = 99;

struct Prefe3D {
  QString id = QStringLiteral("0");
  int distancia = 100;
  int modo = 3;
  int nivel = 1;
  int figura = 1;
  int paso = 192;
  bool equilibrio = false;
  bool panelIzquierda = false;
  bool ajuste = false;
};

// The defaults of a missing or unreadable file.
Prefe3D Prefe3DDefecto();

// nullopt when the bytes do not read whole: a field missing, or one of the
// five numbers not a number. A mode outside 0..7 becomes 0, the size step is
// clamped to its bounds, level and figure to 0..99.
std::optional<Prefe3D> LeePrefe3D(const QByteArray& bytes);

// The file as the program writes it: line 1 "A0", whatever the ID read.
QByteArray BytesPrefe3D(const Prefe3D& p);

// The flags field: "1" for true, "0" for false, in file order.
QString TextoBanderas(const Prefe3D& p);

}  // namespace zev::vision3d
