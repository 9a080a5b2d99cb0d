/*
 * Supplies the Worth test's default preferences and reads and writes its two kinds of file. The
 * shared anaglyph helpers handle the preferences and the header of a results file, guided by
 * FormaPrefe; only the three measured values at the end are handled here.
 */
#include "FicherosWorth.h"

#include "Decimales.h"
#include "FicheroResultados.h"
#include "Numeros.h"
#include "Registro.h"

#include <QFile>

namespace zev::worth {

const FormaPrefeAnaglifo& FormaPrefe() {
  static const FormaPrefeAnaglifo forma{OrdenLimites::MinimoMaximo,
                                        {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}};
  return forma;
}

ValoresPrefe PrefeDefecto() {
  ValoresPrefe p;
  p[0] = Valor::Numero(250);
  const std::array<const char*, 5> datos = {"70", "0.2", "25", "2.5", "50"};
  // The literals use a point, so they are parsed with the default signs and then written as local
  // text, as the data fields hold them.
  for (int i = 1; i <= 5; ++i) p[i] = Valor::Texto(TextoLocal(Rdecimal(QString::fromLatin1(datos[i - 1]), SignosDecimales{})));
  const std::array<int, 4> resto = {40, 200, 40, 0};
  for (int i = 6; i <= 9; ++i) p[i] = Valor::Numero(resto[i - 6]);
  const std::array<int, 9> colores = {86, 86, 86, 180, 82, 82, 70, 140, 140};
  for (int i = 10; i <= 18; ++i) p[i] = Valor::Numero(colores[i - 10]);
  const std::array<int, 7> opciones = {0, 0, 0, 1, 1, 0, 0};
  // Slot i takes opciones[i - 19], so the two ones land in slots 22 and 23, automatic mode and
  // captions.
  for (int i = 19; i <= 25; ++i) p[i] = Valor::Numero(opciones[i - 19]);
  p[26] = Valor::Numero(102);
  p[27] = Valor::Booleano(false);
  return p;
}

std::optional<PrefeWorth> LeePrefeWorth(const QByteArray& bytes) {
  return LeeFicheroPrefeAnaglifo<kCamposWorth>(bytes, FormaPrefe());
}

QByteArray BytesPrefeWorth(const PrefeWorth& f) { return BytesFicheroPrefeAnaglifo(f, OrdenLimites::MinimoMaximo); }

std::optional<ResultadoWorth> FormatoWorth::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoWorth r;
  if (!LeeCabeceraResultado(l, r, FormaPrefe())) return std::nullopt;
  // The declarators are evaluated left to right, so mm is read before dp, matching the order
  // BytesDe writes.
  const auto mm = l.LeeNumero(), dp = l.LeeNumero();
  const auto s = l.LeeEntero();
  if (!mm || !dp || !s) return std::nullopt;
  r.mm = *mm;
  r.dp = *dp;
  r.separacion = *s;
  return r;
}

QByteArray FormatoWorth::BytesDe(const ResultadoWorth& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultado(e, r);
  e.Numero(r.mm, Precision::Simple).Numero(r.dp, Precision::Simple).Entero(r.separacion).FinLinea();
  return e.Bytes();
}

}  // namespace zev::worth
