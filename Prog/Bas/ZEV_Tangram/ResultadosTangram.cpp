/*
 * Carries a tangram run between its results file, the raw fields of ResultadoTangram and the plain
 * structures the program works with. LeeDatos checks the fields and keeps them as read, and
 * BytesDe writes them back in the same order. ajustesCorrida, coloresRGB and corrida turn the
 * fields into numbers on demand, and ComponeResultado goes the other way, from a run to fields.
 * Range checks and conversions share the same limits, so a change to one has to reach the other.
 */
#include "ResultadosTangram.h"

#include "CamposFichero.h"
#include "FicheroResultados.h"

#include "Numeros.h"

#include <cmath>
#include <cstdint>

namespace zev::tangram {
namespace {

constexpr int kMaximoResumen = 100;
// More figure lines than a day of work could give is a damaged count.
constexpr int kMaximoFiguras = 100000;
constexpr double kMaximoSegundos = 1e9;

// An empty text is refused, and so are digits of other scripts, which QChar::isDigit would accept.
bool SonDigitos(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The field readers give optionals that are tested for presence, not value, so a field of 0
// passes. Group and figure may be 0 here because ajustesCorrida replaces them.
bool AjustesValidos(const std::array<Valor, 7>& a) {
  return RealCampoEn(a[0], 0, 1e6) && RealCampoEn(a[1], 0, 1e6) && EnteroCampoEn(a[2], 0, kGrupos) && EnteroCampoEn(a[3], 0, 32767) &&
         EnteroCampoEn(a[4], 0, 32767) && RealCampoEn(a[5], -1e30, 1e30) && SonDigitos(a[6].texto());
}

// The last time and the sum may be below zero, since a figure whose solution was shown has a
// negative time; the total and the counts may not.
bool TotalesValidos(const std::array<Valor, 6>& t) {
  return RealCampoEn(t[0], 0, kMaximoSegundos) && EnteroCampoEn(t[1], 0, kMaximoFiguras) && EnteroCampoEn(t[2], 0, kMaximoFiguras) &&
         RealCampoEn(t[3], -kMaximoSegundos, kMaximoSegundos) && RealCampoEn(t[4], -kMaximoSegundos, kMaximoSegundos) &&
         EnteroCampoEn(t[5], 0, kMaximoFiguras);
}

// Unlike the settings line, a figure line must name a real group and figure, both from 1, because
// ajustesCorrida falls back on it.
bool FiguraValida(const std::array<Valor, 3>& f) {
  return EnteroCampoEn(f[0], 1, kGrupos) && EnteroCampoEn(f[1], 1, 32767) && RealCampoEn(f[2], -kMaximoSegundos, kMaximoSegundos);
}

int Digito(const QString& t, int k, int defecto) { return k < t.size() ? t.at(k).digitValue() : defecto; }

Valor Real(double x) { return Valor::Numero(x, Precision::Simple); }

}  // namespace

// Each value is held to one character, since the digits are read by position: a centre mode of 12
// is written as 9 and cannot add a fourth digit.
QString DigitosCorrida(int sonido, int ojo, int centro) {
  return QString::number(std::clamp(sonido, 0, 9)) + QString::number(std::clamp(ojo, 0, 9)) +
         QString::number(std::clamp(centro, 0, 9));
}

AjustesCorrida ResultadoTangram::ajustesCorrida() const {
  AjustesCorrida a;
  a.minutos = RealCampoEn(ajustes[0], 0, 1e6).value_or(0);
  a.tamano = RedondeaPar(RealCampoEn(ajustes[1], 0, 1e6).value_or(0));
  a.grupo = EnteroCampoEn(ajustes[2], 0, kGrupos).value_or(0);
  a.figura = EnteroCampoEn(ajustes[3], 0, 32767).value_or(0);
  // Group and figure are replaced as a pair even if only one is 0: group 3 with figure 0 and a
  // last line of group 5, figure 2 gives 5 and 2, not 3 and 2.
  if (a.grupo == 0 || a.figura == 0) {
    a.grupo = figuras.empty() ? 1 : EnteroCampoEn(figuras.back()[0], 1, kGrupos).value_or(1);
    a.figura = figuras.empty() ? 1 : EnteroCampoEn(figuras.back()[1], 1, 32767).value_or(1);
  }
  // The run's own mode, phototherapy included; a number that names no mode
  // is the normal one.
  const int modo = EnteroCampoEn(ajustes[4], 0, 32767).value_or(0);
  a.modoColor = modo > 2 ? 0 : modo;
  const QString digitos = ajustes[6].texto();
  a.sonido = Digito(digitos, 0, 0);
  a.ojo = Digito(digitos, 1, 0);
  a.centro = Digito(digitos, 2, 1);
  return a;
}

std::array<int, kRoles> ResultadoTangram::coloresRGB() const {
  std::array<int, kRoles> c{};
  // For a file that was read the cast loses nothing, because LeeDatos lets through only whole
  // numbers that fit an int.
  for (int k = 0; k < kRoles; ++k) c[k] = static_cast<int>(NumeroDeCampo(colores[k]).value_or(0));
  return c;
}

CorridaTangram ResultadoTangram::corrida() const {
  CorridaTangram c;
  c.total = RealCampoEn(totales[0], 0, kMaximoSegundos).value_or(0);
  c.presentadas = EnteroCampoEn(totales[1], 0, kMaximoFiguras).value_or(0);
  c.resueltas = EnteroCampoEn(totales[2], 0, kMaximoFiguras).value_or(0);
  c.ultimo = NumeroDeCampo(totales[3]).value_or(0);
  c.suma = NumeroDeCampo(totales[4]).value_or(0);
  // Two passes are needed, since a later line can change the time of an earlier one. With times 30
  // and then -45 for the same figure, the map ends at -45 and both lines get it. The totals are
  // taken from the file and not added up again.
  std::map<std::pair<int, int>, double> tiempos;
  for (const auto& f : figuras) {
    const LineaFigura l{EnteroCampoEn(f[0], 1, kGrupos).value_or(1), EnteroCampoEn(f[1], 1, 32767).value_or(1),
                        NumeroDeCampo(f[2]).value_or(0)};
    tiempos[{l.grupo, l.figura}] = l.tiempo;
    c.lista.push_back(l);
  }
  for (LineaFigura& l : c.lista) l.tiempo = tiempos[{l.grupo, l.figura}];
  return c;
}

ResultadoTangram ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                  const AjustesCorrida& a, const std::array<int, kRoles>& colores,
                                  const CorridaTangram& c, const std::map<std::pair<int, int>, double>& tiempos) {
  ResultadoTangram r;
  r.id = id;
  r.nombre = nombre;
  r.resumen = resumen;
  r.ajustes = {Real(a.minutos),        Real(a.tamano),    Valor::Numero(a.grupo),
               Valor::Numero(a.figura), Valor::Numero(a.modoColor), Valor::Numero(1),
               Valor::Texto(DigitosCorrida(a.sonido, a.ojo, a.centro))};
  for (int k = 0; k < kRoles; ++k) r.colores[k] = Valor::Numero(colores[k]);
  // The last field is the number of figure lines, from which LeeDatos knows how many to read, so
  // it is taken from the list itself and not from the figures presented.
  r.totales = {Real(c.total),  Valor::Numero(c.presentadas), Valor::Numero(c.resueltas),
               Real(c.ultimo), Real(c.suma),                  Valor::Numero(static_cast<double>(c.lista.size()))};
  for (const LineaFigura& l : c.lista) {
    // A figure without an entry in tiempos keeps the time of its own line.
    const auto t = tiempos.find({l.grupo, l.figura});
    r.figuras.push_back({Valor::Numero(l.grupo), Valor::Numero(l.figura), Real(t != tiempos.end() ? t->second : l.tiempo)});
  }
  return r;
}

// Everything the program takes from a file is checked here, so a file that
// reads is one the run, the figure-times panel and the report can use as it
// stands.
std::optional<ResultadoTangram> FormatoTangram::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoTangram r;
  auto lineas = LeeLineasCabecera(
      l, {.maximoResumen = kMaximoResumen, .cuenta = AjustesCabecera::Cuenta::NumeroEscrito});
  if (!lineas) return std::nullopt;
  r.id = std::move(lineas->id);
  r.nombre = std::move(lineas->nombre);
  r.resumen = std::move(lineas->resumen);
  if (!LeeCampos(l, r.ajustes) || !AjustesValidos(r.ajustes)) return std::nullopt;
  if (!LeeCampos(l, r.colores)) return std::nullopt;
  for (const Valor& v : r.colores) {
    const auto n = NumeroDeCampo(v);
    // The whole-number and range tests come here so that coloresRGB can convert without a check of
    // its own.
    if (!n || *n != std::floor(*n) || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
  }
  if (!LeeCampos(l, r.totales) || !TotalesValidos(r.totales)) return std::nullopt;
  // The value is there to take, because TotalesValidos has just accepted this field with the same
  // range.
  const int n = *EnteroCampoEn(r.totales[5], 0, kMaximoFiguras);
  for (int k = 0; k < n; ++k) {
    std::array<Valor, 3> f;
    // A file with fewer lines than its count, or with one bad line, is refused as a whole; no
    // partial run is returned.
    if (!LeeCampos(l, f) || !FiguraValida(f)) return std::nullopt;
    r.figuras.push_back(std::move(f));
  }
  return r;
}

QByteArray FormatoTangram::BytesDe(const ResultadoTangram& r) const {
  EscritorRegistros e;
  EscribeLineasCabecera(e, r.id, r.nombre, r.resumen);
  // Fields go out as the Valor objects they are, without passing through numbers, which is what
  // keeps the written form of a file that was read.
  for (const Valor& v : r.ajustes) e.Campo(v);
  e.FinLinea();
  for (const Valor& v : r.colores) e.Campo(v);
  e.FinLinea();
  for (const Valor& v : r.totales) e.Campo(v);
  e.FinLinea();
  for (const auto& f : r.figuras) e.Campo(f[0]).Campo(f[1]).Campo(f[2]).FinLinea();
  return e.Bytes();
}

// The file keeps its own ID, settings, colours and figure lines; its line
// 1 names it, and its summary is composed again from its own records.
void FormatoTangram::ActualizaDe(ResultadoTangram& r, const QString& nombre) const {
  // The name is set first, so the summary function is given a result that already carries it.
  r.nombre = nombre;
  if (m_resumen) r.resumen = m_resumen(r);
}

}  // namespace zev::tangram
