/*
 * Turns a preferences file into a FicheroPrefe and back. Reading moves one LectorRegistros forward
 * through the fields, so the order of the reads is the file layout, and BytesFicheroPrefe has to
 * emit the fields in that same order. Reading succeeds or fails as a whole: a bad field gives
 * nullopt and the partly filled struct is dropped. The overloads that take a path add the file
 * access around the byte versions.
 */
#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QFile>

namespace zev {
namespace {

bool LeeColores(LectorRegistros& lector, TablaColores& tabla, int desde, int cuantos) {
  for (int modo = 0; modo < 3; ++modo) {
    for (int i = desde; i < desde + cuantos; ++i) {
      const auto n = lector.LeeEntero();
      if (!n) return false;
      tabla[modo][i] = *n;
    }
  }
  return true;
}

}  // namespace

TablaColores ColoresDefecto() {
  return {{{0, 0, 128, 240, 240, 180, 180, 180, 255, 240, 240, 40},
           {86, 86, 86, 180, 82, 82, 70, 140, 140, 240, 240, 40},
           {180, 10, 40, 255, 255, 102, 0, 204, 102, 240, 240, 40}}};
}

std::optional<FicheroPrefe> LeeFicheroPrefe(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  FicheroPrefe f;
  const auto id = lector.Lee();
  if (!id) return std::nullopt;
  f.id = id->texto();
  for (auto& v : f.comun) {
    auto leido = lector.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  for (auto& v : f.p) {
    auto leido = lector.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  if (!LeeColores(lector, f.colores, 0, 9)) return std::nullopt;
  // A short file is complete here: entries 9-11 stay 0 and conLimites stays false.
  if (lector.AlFinal()) return f;
  for (int modo = 0; modo < 3; ++modo) {
    for (int i = 9; i < 12; ++i) {
      const auto n = lector.LeeEntero();
      if (!n) return std::nullopt;
      f.colores[modo][i] = *n;
    }
  }
  bool distintos = true;
  for (auto& l : f.limites) {
    const auto maximo = lector.LeeNumero();
    const auto minimo = lector.LeeNumero();
    if (!maximo || !minimo) return std::nullopt;
    l = {*maximo, *minimo};
    // One equal pair, say 50 and 50, clears the flag for the whole set, but reading goes on, so a
    // later bad field still gives nullopt.
    if (l.maximo == l.minimo) distintos = false;
  }
  f.conLimites = distintos;
  return f;
}

std::optional<FicheroPrefe> LeeFicheroPrefe(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeeFicheroPrefe(fichero.readAll());
}

QByteArray BytesFicheroPrefe(const FicheroPrefe& f) {
  EscritorRegistros e;
  e.Texto(f.id).FinLinea();
  for (const auto& v : f.comun) e.Campo(v);
  e.FinLinea();
  for (int i = 0; i < kNumeroPrefe; ++i) {
    e.Campo(f.p[i]);
    if (i == 9 || i == 18 || i == 27) e.FinLinea();
  }
  for (int modo = 0; modo < 3; ++modo) {
    for (int color = 0; color < 3; ++color) {
      // 3 * color + i covers entries 0-8; color 2 with i 1 gives 7, the green of colour B.
      for (int i = 0; i < 3; ++i) e.Entero(f.colores[modo][3 * color + i]);
      e.FinLinea();
    }
  }
  for (int modo = 0; modo < 3; ++modo) {
    for (int i = 9; i < 12; ++i) e.Entero(f.colores[modo][i]);
    e.FinLinea();
  }
  for (const auto& l : f.limites) e.Numero(l.maximo, Precision::Simple).Numero(l.minimo, Precision::Simple).FinLinea();
  return e.Bytes();
}

Resultado GrabaFicheroPrefe(const QString& ruta, const FicheroPrefe& f) {
  return GuardaBytes(ruta, BytesFicheroPrefe(f));
}

}  // namespace zev
