/*
 * Builds, edits, writes and reads the contrast test's tables. EscribeBloqueTablas and
 * LeeBloqueTablas must walk the fields in the same order, since the reader takes values by
 * position and not by name. Reading works on a copy of the base tables, so a failure part way
 * leaves the caller's tables as they were. The default tables file is the same block behind 25
 * leading values, which BytesTablasDefecto writes and LeeTablasDefecto skips.
 */
#include "TablasCSF.h"

#include "Decimales.h"
#include "Numeros.h"

#include <cmath>

namespace zev::csf {
namespace {

// A number that the block holds bare or as a text in either decimal sign,
// in single precision; nullopt when the field is missing or holds no number
// a single holds (NaN, or beyond its range), which would be written back as
// a text no reader takes.
std::optional<float> LeeReal(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  const std::optional<double> n =
      v->tipo() == TipoValor::Numero ? v->numero() : Rdecimal(v->texto(), kDecimalComun).numero;
  if (!n) return std::nullopt;
  return ASimple(*n);
}

std::optional<int> LeeCuenta(LectorRegistros& l, int maximo) {
  const auto n = l.LeeEntero();
  // The ceiling keeps the reading loops inside the fixed arrays; negative counts are turned down
  // by LeeBloqueTablas.
  if (!n || *n > maximo) return std::nullopt;
  return *n;
}

// int(100 / contrast) in single precision, as the sensitivities of the
// contrast table are derived; 0 for a contrast of 0 or less.
float SensibilidadDe(float contraste) {
  // Written as a negated comparison so that NaN gives 0 too. A contrast of 0.53 gives 100 / 0.53 =
  // 188.67, cut to 188.
  if (!(contraste > 0)) return 0;
  const float cociente = 100.0f / contraste;
  return std::floor(cociente);
}

}  // namespace

// The zero case avoids a division by zero and lets an empty norm stay 0 on both sides.
float Inversa100(float valor) { return valor == 0 ? 0.0f : 100.0f / valor; }

bool TablasCSF::FijaSensibilidadNorma(int posicion, FilaNorma fila, double sensibilidad) {
  // The negated test also refuses NaN.
  if (posicion < 1 || posicion > kPruebas || !(sensibilidad > 0)) return false;
  Norma& n = normas[posicion][static_cast<int>(fila)];
  n.sensibilidad = static_cast<float>(sensibilidad);
  // Derived from the stored single, so both sides agree: a sensitivity of 250 gives a contrast of
  // 0.4.
  n.contraste = Inversa100(n.sensibilidad);
  return true;
}

bool TablasCSF::FijaContrasteNorma(int posicion, FilaNorma fila, double contraste) {
  if (posicion < 1 || posicion > kPruebas || !(contraste > 0)) return false;
  Norma& n = normas[posicion][static_cast<int>(fila)];
  n.contraste = static_cast<float>(contraste);
  n.sensibilidad = Inversa100(n.contraste);
  return true;
}

TablasCSF TablasDefecto() {
  TablasCSF t;
  const std::array<float, 20> frecuencias = {0.5f, 1, 1.5f, 2, 2.4f, 3, 3.7f, 4.8f, 6, 7.5f,
                                             8.6f, 10, 12, 15, 18, 20, 24, 30, 40, 50};
  t.nF = 20;
  // The literal lists count from 0 and the tables from 1, hence the shift; entry 0 stays unused.
  for (int i = 0; i < 20; ++i) t.frecuencias[i + 1] = frecuencias[i];
  // Each pair is sensitivity, then contrast in %. Both are stored as listed, without deriving one
  // from the other.
  const std::array<std::pair<float, float>, 20> pasos = {{{1000, 0.1f}, {500, 0.4f}, {250, 0.53f}, {200, 0.63f},
                                                          {160, 0.8f},  {125, 1},    {100, 1.6f},  {62.5f, 2.5f},
                                                          {40, 3.1f},   {25, 4},     {16, 6.3f},   {10, 10},
                                                          {6.3f, 16},   {5, 20},     {4, 25},      {3.1f, 32},
                                                          {2, 50},      {1.6f, 63},  {1.3f, 80},   {1, 100}}};
  t.nC = 20;
  for (int i = 0; i < 20; ++i) {
    t.sensibilidades[i + 1] = pasos[i].first;
    t.contrastes[i + 1] = pasos[i].second;
  }
  t.posicionFrecuencia = 9;
  t.posicionContraste = 10;
  const std::array<float, kPruebas> prueba = {1.5f, 3, 6, 12, 18};
  for (int i = 0; i < kPruebas; ++i) t.frecuenciasPrueba[i + 1] = prueba[i];
  const std::array<std::array<float, kPruebas>, 8> niveles = {{{0.8f, 0.5f, 0.33f, 0.7f, 1},
                                                               {1, 0.7f, 0.5f, 1, 1.4f},
                                                               {1.5f, 1.2f, 0.9f, 1.3f, 3},
                                                               {3, 2.2f, 1.7f, 1.8f, 4},
                                                               {6, 5, 2.3f, 4, 7},
                                                               {9, 9, 6, 8, 10},
                                                               {18, 14, 12, 12, 13},
                                                               {40, 30, 20, 20, 30}}};
  // The list runs by level and the table by test position, so the indexes swap: the 2.2 in the
  // fourth row, second column, lands in niveles[2][4]. Levels 9 to 20 stay at 0.
  for (int nivel = 0; nivel < 8; ++nivel)
    for (int p = 0; p < kPruebas; ++p) t.niveles[p + 1][nivel + 1] = niveles[nivel][p];
  // Sensitivities of the rows Maximo, Superior, Inferior, Minimo.
  const std::array<std::array<float, kPruebas>, kFilasNorma> normas = {
      {{150, 210, 250, 150, 100}, {140, 200, 250, 100, 50}, {34, 80, 80, 25, 7}, {2, 3, 5, 5, 5}}};
  for (int f = 0; f < kFilasNorma; ++f)
    for (int p = 0; p < kPruebas; ++p) {
      Norma& n = t.normas[p + 1][f];
      n.sensibilidad = normas[f][p];
      n.contraste = Inversa100(n.sensibilidad);
    }
  return t;
}

void EscribeBloqueTablas(EscritorRegistros& e, const TablasCSF& t, FormaBloque forma) {
  // Only the values sent through this helper change with the form; counts and sensitivities are
  // plain numbers in both.
  const auto real = [&e, forma](float x) -> EscritorRegistros& {
    return forma == FormaBloque::Textos ? e.Texto(TextoLocal(x)) : e.Numero(x, Precision::Simple);
  };
  e.Entero(t.nF).Entero(t.nC).FinLinea();
  for (int i = 1; i <= t.nF; ++i) real(t.frecuencias[i]);
  e.FinLinea();
  for (int i = 1; i <= t.nC; ++i) {
    // The sensitivity goes before its contrast, the order in which the reader takes each pair.
    e.Numero(t.sensibilidades[i], Precision::Simple);
    real(t.contrastes[i]);
  }
  e.FinLinea();
  for (int p = 1; p <= kPruebas; ++p) {
    real(t.frecuenciasPrueba[p]);
    for (const Norma& n : t.normas[p]) e.Numero(n.sensibilidad, Precision::Simple);
    e.FinLinea();
    for (int k = 1; k <= kNiveles; ++k) real(t.niveles[p][k]);
    e.FinLinea();
  }
}

std::optional<TablasCSF> LeeBloqueTablas(LectorRegistros& l, const TablasCSF& base) {
  TablasCSF t = base;
  const auto nF = LeeCuenta(l, kMaxFrecuencias);
  const auto nC = LeeCuenta(l, kMaxContrastes);
  if (!nF || !nC || *nF < 0 || *nC < 0) return std::nullopt;
  // The contrast count has been read by now but is dropped, so t still equals the base.
  if (*nF == 0) return t;
  t.nF = *nF;
  t.nC = *nC;
  // Entries above the count read keep the base's values; only 1..nF are replaced.
  for (int i = 1; i <= t.nF; ++i) {
    const auto f = LeeReal(l);
    if (!f) return std::nullopt;
    t.frecuencias[i] = *f;
  }
  for (int i = 1; i <= t.nC; ++i) {
    const auto s = LeeReal(l), c = LeeReal(l);
    if (!s || !c) return std::nullopt;
    t.contrastes[i] = *c;
    // The sensitivity in the file must be a valid number, yet its value is not kept: the contrast
    // decides.
    t.sensibilidades[i] = SensibilidadDe(*c);
  }
  for (int p = 1; p <= kPruebas; ++p) {
    const auto f = LeeReal(l);
    if (!f) return std::nullopt;
    t.frecuenciasPrueba[p] = *f;
    for (Norma& n : t.normas[p]) {
      const auto s = LeeReal(l);
      if (!s) return std::nullopt;
      n.sensibilidad = *s;
      // The norms go the other way round: the sensitivity is what the file holds and the contrast
      // follows from it.
      n.contraste = Inversa100(*s);
    }
    for (int k = 1; k <= kNiveles; ++k) {
      const auto c = LeeReal(l);
      if (!c) return std::nullopt;
      t.niveles[p][k] = *c;
    }
  }
  return t;
}

QByteArray BytesTablasDefecto(const TablasCSF& t) {
  EscritorRegistros e;
  // 1 + 8 + 4 + 6 + 6 = 25 zeros, the count that LeeTablasDefecto skips; the two must change
  // together.
  for (int n : {1, 8, 4, 6, 6}) {
    for (int i = 0; i < n; ++i) e.Entero(0);
    e.FinLinea();
  }
  EscribeBloqueTablas(e, t);
  return e.Bytes();
}

Resultado GrabaTablasDefecto(const QString& ruta, const TablasCSF& t) {
  return GuardaBytes(ruta, BytesTablasDefecto(t));
}

LecturaTablasDefecto LeeTablasDefecto(const QString& ruta, const TablasCSF& base) {
  auto l = LectorRegistros::Abre(ruta);
  if (!l) return {std::nullopt, QStringLiteral("missing")};
  if (!l->LeeVarios(25)) return {std::nullopt, QStringLiteral("short")};
  auto t = LeeBloqueTablas(*l, base);
  // The reader gives one failure for a missing field, a bad number or a bad count, so all three
  // are reported as damaged.
  if (!t) return {std::nullopt, QStringLiteral("damaged")};
  return {t, {}};
}

}  // namespace zev::csf
