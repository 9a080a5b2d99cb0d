/*
 * Reads a results file into a ResultadoFlechas, checks it, and writes it back. LeeDatos takes the
 * values strictly in file order and gives nothing at the first one that is missing or out of
 * range. BytesDe emits the same order, so the two must change together. The accessors decode the
 * raw values on demand, each with a fallback for a result that did not come through LeeDatos.
 * ActualizaDe turns an older layout into the current one in memory, ready for BytesDe.
 */
#include "FicherosFlechas.h"

#include "FicheroResultados.h"

#include <cmath>
#include <limits>

namespace zev::flechas {
namespace {

// Summary lines a file may carry at most; a count beyond is no count.
constexpr int kMaximoResumen = 1000;
// The counts a run can reach are far below this.
constexpr double kMaximaCuenta = 1e9;

// Fractions are refused, not rounded: 3 passes, 3.5 does not. The bounds are tested before the
// cast, so they must themselves fit an int.
std::optional<int> EnteroEn(const Valor& v, double minimo, double maximo) {
  const auto n = v.numero();
  if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return static_cast<int>(*n);
}

// `maximo` must be a single digit, 0 to 9, as the upper bound is formed as one character.
std::optional<int> Digito(QChar c, int maximo) {
  if (c < u'0' || c > QChar(u'0' + maximo)) return std::nullopt;
  return c.unicode() - u'0';
}

// P10 does double duty: the version mark in the current layout, the first colour value in an older
// one, blank when there are no colours.
bool EsViejoConColores(const std::array<Valor, kValoresFichero>& p) {
  const QString v = p[10].texto();
  return v != kVersionFichero && !v.trimmed().isEmpty();
}

}  // namespace

int ResultadoFlechas::respuestas() const { return EnteroEn(registro[0], 0, kMaximaCuenta).value_or(0); }
double ResultadoFlechas::tiempo() const { return registro[1].numero().value_or(0); }
double ResultadoFlechas::medio() const { return registro[2].numero().value_or(0); }
int ResultadoFlechas::aciertos() const { return EnteroEn(registro[3], 0, kMaximaCuenta).value_or(0); }
int ResultadoFlechas::fallos() const { return EnteroEn(registro[4], 0, kMaximaCuenta).value_or(0); }
int ResultadoFlechas::porcentaje() const { return EnteroEn(registro[5], 0, 100).value_or(0); }
int ResultadoFlechas::operacion() const { return EnteroEn(p[5], 0, 6).value_or(6); }

// P6 is read as text, digit by digit: "21" gives direction set 2 and eye 1, "2" gives eye 0.
int ResultadoFlechas::direcciones() const {
  const QString t = p[6].texto();
  return t.isEmpty() ? 2 : Digito(t[0], 2).value_or(2);
}

int ResultadoFlechas::ojo() const {
  const QString t = p[6].texto();
  return t.size() > 1 ? Digito(t[1], 2).value_or(0) : 0;
}

int ResultadoFlechas::modoColor() const { return EnteroEn(p[7], 0, 2).value_or(0); }

// A blank P8 is ruled out before its number is asked for, so blank counts as on.
bool ResultadoFlechas::cambio() const {
  const auto n = p[8].texto().trimmed().isEmpty() ? std::nullopt : p[8].numero();
  return !(n && *n == 0);
}

int ResultadoFlechas::sonido() const { return p[9].numero().value_or(0) == 1 ? 1 : 0; }

// With P7 = 1 in an older layout, P10..P18 replace row 1, and rows 0 and 2 stay as in `base`.
ColoresFlechas ResultadoFlechas::ColoresSobre(const ColoresFlechas& base) const {
  if (colores) return *colores;
  ColoresFlechas c = base;
  if (EsViejoConColores(p))
    for (int i = 0; i < 9; ++i) c[modoColor()][i] = EnteroEn(p[10 + i], 0, 255).value_or(0);
  return c;
}

// The answers are derived, not passed in: 7 right and 3 wrong store 10.
std::array<Valor, 6> RegistroDe(int aciertos, int fallos, double tiempo, double medio, int porcentaje) {
  return {Valor::Numero(aciertos + fallos), Valor::Numero(tiempo, Precision::Simple),
          Valor::Numero(medio, Precision::Simple), Valor::Numero(aciertos), Valor::Numero(fallos),
          Valor::Numero(porcentaje)};
}

// Everything the program takes from a file is checked here, so a file
// that reads is one the screen and the chart can use as it stands.
std::optional<ResultadoFlechas> FormatoFlechas::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoFlechas r;
  auto cabecera = LeeCabeceraResultados(l, kMaximoResumen);
  if (!cabecera) return std::nullopt;
  r.id = cabecera->id;
  r.nombre = cabecera->nombre;
  r.resumen = std::move(cabecera->resumen);
  r.comun = cabecera->comun;
  // P0 comes last of the data fields in the file, though it is slot 0 in memory.
  for (int slot : {1, 2, 3, 4, 0}) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    r.p[slot] = *v;
  }
  for (int slot = 5; slot < kValoresFichero; ++slot) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    r.p[slot] = *v;
  }
  if (!LeeValores(l, r.registro)) return std::nullopt;
  for (int k : {0, 3, 4})
    if (!EnteroEn(r.registro[k], 0, kMaximaCuenta)) return std::nullopt;
  if (!EnteroEn(r.registro[5], 0, 100)) return std::nullopt;
  for (int k : {1, 2}) {
    const auto n = r.registro[k].numero();
    if (!n || !std::isfinite(*n) || *n < 0) return std::nullopt;
  }
  const QString p6 = r.p[6].texto();
  if (!EnteroEn(r.p[5], 0, 6) || !EnteroEn(r.p[7], 0, 2) || p6.isEmpty() || !Digito(p6[0], 2) ||
      (p6.size() > 1 && !Digito(p6[1], 2)))
    return std::nullopt;
  // The version mark alone decides whether colour rows are expected after the record.
  if (r.p[10].texto() == kVersionFichero) {
    ColoresFlechas c{};
    for (auto& fila : c)
      for (int& v : fila) {
        const auto leido = LeeComponenteColor(l);
        if (!leido) return std::nullopt;
        v = *leido;
      }
    r.colores = c;
  } else if (EsViejoConColores(r.p)) {
    for (int i = 0; i < 9; ++i)
      if (!EnteroEn(r.p[10 + i], 0, 255)) return std::nullopt;
  }
  return r;
}

QByteArray FormatoFlechas::BytesDe(const ResultadoFlechas& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultados(e, r.id, r.nombre, r.resumen, r.comun);
  for (int slot : {1, 2, 3, 4, 0}) e.Campo(r.p[slot]);
  e.FinLinea();
  for (int slot = 5; slot < 10; ++slot) e.Campo(r.p[slot]);
  e.FinLinea();
  // Slots 10 to 24 make five lines of three; a kValoresFichero that broke this multiple would
  // index past the array.
  for (int inicio = 10; inicio < kValoresFichero; inicio += 3) {
    for (int slot = inicio; slot < inicio + 3; ++slot) e.Campo(r.p[slot]);
    e.FinLinea();
  }
  for (const Valor& v : r.registro) e.Campo(v);
  e.FinLinea();
  if (!r.colores) return e.Bytes();
  for (const auto& fila : *r.colores) {
    for (int v : fila) e.Entero(v);
    e.FinLinea();
  }
  return e.Bytes();
}

void FormatoFlechas::ActualizaDe(ResultadoFlechas& r, const QString&) const {
  // The colours must be taken before P10 is overwritten, since in an older layout it still holds
  // the first of them. The summary comes last, so that it is composed from the updated values.
  r.colores = r.ColoresSobre(ColoresDefecto());
  r.p[10] = Valor::Texto(kVersionFichero);
  if (m_resumen) r.resumen = m_resumen(r);
}

std::optional<SesionProgreso> FormatoFlechas::SesionDe(const ResultadoFlechas& r, const QString& nombre) const {
  return SesionProgreso{EtiquetaSesion(nombre), {static_cast<double>(r.porcentaje()), r.medio()}};
}

}  // namespace zev::flechas
