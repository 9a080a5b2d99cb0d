/*
 * Turns the bytes of a preferences file into a FicheroPrefe and back, with one DisposicionPrefe
 * deciding the order of what follows the 28 values. Reading runs strictly forward through one
 * LectorRegistros, so each step must take its fields in the order BytesFicheroPrefe writes them. A
 * field that is missing or refused gives up the whole file with nullopt. The P0TrasP7 and EnOrden
 * pairs serve files whose values stand in another order, and each reader must keep the same
 * mapping as its writer.
 */
#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QFile>

#include <algorithm>

namespace zev {
namespace {

// Stops at the first bad component, leaving those before it already stored in tabla.
bool LeeColores(LectorRegistros& lector, TablaColores& tabla, int modo, int desde, int cuantos) {
  for (int i = desde; i < desde + cuantos; ++i) {
    const auto n = LeeComponenteColor(lector);
    if (!n) return false;
    tabla[modo][i] = *n;
  }
  return true;
}

}  // namespace

// The range is checked before narrowing to int: 255 is accepted, 256 is refused and not clamped.
std::optional<int> LeeComponenteColor(LectorRegistros& lector) {
  const auto n = lector.LeeEntero();
  if (!n || *n < 0 || *n > 255) return std::nullopt;
  return static_cast<int>(*n);
}

// Each row is a mode, three components per role: mode 1, role 2 starts at index 6 and is 70, 140,
// 140.
TablaColores ColoresDefecto() {
  return {{{0, 0, 128, 240, 240, 180, 180, 180, 255, 240, 240, 40},
           {86, 86, 86, 180, 82, 82, 70, 140, 140, 240, 240, 40},
           {180, 10, 40, 255, 255, 102, 0, 204, 102, 240, 240, 40}}};
}

std::optional<FicheroPrefe> LeeFicheroPrefe(const QByteArray& bytes, const DisposicionPrefe& d) {
  LectorRegistros lector(bytes);
  FicheroPrefe f;
  const auto id = lector.Lee();
  if (!id) return std::nullopt;
  f.id = id->texto();
  if (!LeeValores(lector, f.comun) || !LeeValores(lector, f.p)) return std::nullopt;
  if (d.colores == DisposicionPrefe::Colores::PorModo) {
    for (int modo = 0; modo < 3; ++modo)
      if (!LeeColores(lector, f.colores, modo, 0, 12)) return std::nullopt;
    f.conMarcos = true;
  } else {
    for (int modo = 0; modo < 3; ++modo)
      if (!LeeColores(lector, f.colores, modo, 0, 9)) return std::nullopt;
    // A file that ends after the nine lines is accepted here, before conMarcos or the limits are
    // touched.
    if (lector.AlFinal()) return f;
    for (int modo = 0; modo < 3; ++modo)
      if (!LeeColores(lector, f.colores, modo, 9, 3)) return std::nullopt;
    f.conMarcos = true;
  }
  // Only PorModo may end here; with TresYMarcos, frame lines commit the file to its pairs, and
  // LeeLimites refuses it if they are missing.
  if (lector.AlFinal() && d.colores == DisposicionPrefe::Colores::PorModo) return f;
  // A negative count would become a huge size, hence the floor of 0.
  f.limites.resize(std::max(0, d.paresLimites));
  if (!LeeLimites(lector, f.limites)) return std::nullopt;
  // One pair with equal ends, such as 5 and 5, clears the flag for the whole set, though the
  // values read stay in limites.
  f.conLimites = std::none_of(f.limites.begin(), f.limites.end(), [](const Limites& l) { return l.maximo == l.minimo; });
  return f;
}

// A file that cannot be opened and one that is malformed both give nullopt.
std::optional<FicheroPrefe> LeeFicheroPrefe(const QString& ruta, const DisposicionPrefe& d) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeeFicheroPrefe(fichero.readAll(), d);
}

// The order in which the 28 values stand in the tachistoscopes' files.
constexpr std::array<int, kNumeroPrefe> kOrdenP0TrasP7 = {1,  2,  3,  4,  5,  6,  7,  0,  8,  9,  10, 11, 12, 13,
                                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};

bool LeeValoresP0TrasP7(LectorRegistros& lector, ValoresPrefe& p) {
  // The first field read goes to p[1], the eighth to p[0], and from the ninth on position and
  // index agree.
  for (int k : kOrdenP0TrasP7) {
    const auto leido = lector.Lee();
    if (!leido) return false;
    p[k] = *leido;
  }
  return true;
}

void EscribeValoresP0TrasP7(EscritorRegistros& e, const ValoresPrefe& p) {
  for (int i = 0; i < kNumeroPrefe; ++i) {
    e.Campo(p[kOrdenP0TrasP7[i]]);
    // Lines of ten, nine and nine values, counted by position in the file, not by index in p.
    if (i == 9 || i == 18 || i == 27) e.FinLinea();
  }
}

// orden must hold each of 0 to 9 once: a repeat would overwrite one value and leave another
// unread.
bool LeeValoresEnOrden(LectorRegistros& lector, const std::array<int, 10>& orden, ValoresPrefe& p) {
  for (int k = 0; k < kNumeroPrefe; ++k) {
    const auto leido = lector.Lee();
    if (!leido) return false;
    p[k < 10 ? orden[k] : k] = *leido;
  }
  return true;
}

void EscribeValoresEnOrden(EscritorRegistros& e, const std::array<int, 10>& orden, const ValoresPrefe& p) {
  for (int k = 0; k < kNumeroPrefe; ++k) {
    e.Campo(p[k < 10 ? orden[k] : k]);
    if (k == 9 || k == 18 || k == 27) e.FinLinea();
  }
}

bool LeeLimites(LectorRegistros& lector, std::span<Limites> limites) {
  for (Limites& l : limites) {
    const auto maximo = lector.LeeNumero();
    const auto minimo = lector.LeeNumero();
    // The limits are written in single precision: one no single holds
    // would be written back as infinity, which no reader takes.
    if (!maximo || !minimo || !ASimple(*maximo) || !ASimple(*minimo)) return false;
    l = {*maximo, *minimo};
  }
  return true;
}

void EscribeLimites(EscritorRegistros& e, std::span<const Limites> limites) {
  for (const Limites& l : limites) e.Numero(l.maximo, Precision::Simple).Numero(l.minimo, Precision::Simple).FinLinea();
}

void EscribeValoresPrefe(EscritorRegistros& e, const ValoresPrefe& p) {
  for (int i = 0; i < kNumeroPrefe; ++i) {
    e.Campo(p[i]);
    if (i == 9 || i == 18 || i == 27) e.FinLinea();
  }
}

QByteArray BytesFicheroPrefe(const FicheroPrefe& f, const DisposicionPrefe& d) {
  EscritorRegistros e;
  e.Texto(f.id).FinLinea();
  for (const auto& v : f.comun) e.Campo(v);
  e.FinLinea();
  EscribeValoresPrefe(e, f.p);
  // A role's components start at 3 * rol, so role 3, the frame, is at 9 to 11, where the reader
  // puts it.
  const auto linea = [&](int modo, int rol) {
    for (int i = 0; i < 3; ++i) e.Entero(f.colores[modo][3 * rol + i]);
    e.FinLinea();
  };
  if (d.colores == DisposicionPrefe::Colores::PorModo) {
    for (int modo = 0; modo < 3; ++modo)
      for (int rol = 0; rol < 4; ++rol) linea(modo, rol);
  } else {
    for (int modo = 0; modo < 3; ++modo)
      for (int rol = 0; rol < 3; ++rol) linea(modo, rol);
    for (int modo = 0; modo < 3; ++modo) linea(modo, 3);
  }
  for (int k = 0; k < d.paresLimites; ++k) {
    // Pairs the data lacks are filled with 1 and 0, which differ, so they do not clear conLimites
    // when read back.
    const Limites l = k < static_cast<int>(f.limites.size()) ? f.limites[k] : Limites{1, 0};
    e.Numero(l.maximo, Precision::Simple).Numero(l.minimo, Precision::Simple).FinLinea();
  }
  return e.Bytes();
}

Resultado GrabaFicheroPrefe(const QString& ruta, const FicheroPrefe& f, const DisposicionPrefe& d) {
  return GuardaBytes(ruta, BytesFicheroPrefe(f, d));
}

}  // namespace zev
