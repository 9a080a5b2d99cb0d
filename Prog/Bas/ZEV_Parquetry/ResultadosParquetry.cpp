/*
 * Converts a run's settings and records to and from the result file. ComponeResultado packs them
 * into rows of Valor, which BytesDe writes line by line; LeeDatos reads the rows back and refuses
 * the whole file if a checked field is out of range. The rows stay as Valor, and ajustesResultado
 * and corrida decode them on request, with a fallback for each field that does not fit. The row
 * order is shared by all of these, so a field has to move in all of them together.
 */
#include "ResultadosParquetry.h"

#include "CamposFichero.h"
#include "FicheroResultados.h"

#include "Numeros.h"

#include <cmath>
#include <cstdint>

namespace zev::parquetry {
namespace {

// The most summary lines the header reader is told to accept.
constexpr int kMaximoResumen = 100;
// More records than a day of work could give is a damaged count.
constexpr int kMaximoRegistros = 100000;
// Used with both signs, because a record's time is negative when the solution was shown.
constexpr double kMaximoSegundos = 1e9;

// This program's files may hold a flag where a number is read: -1 or 0.
constexpr BooleanoCampo kFlags = BooleanoCampo::MenosUnoOCero;
std::optional<double> NumeroDe(const Valor& v) { return NumeroDeCampo(v, kFlags); }
std::optional<double> RealEn(const Valor& v, double minimo, double maximo) {
  return RealCampoEn(v, minimo, maximo, kFlags);
}
std::optional<int> EnteroEn(const Valor& v, double minimo, double maximo) {
  return EnteroCampoEn(v, minimo, maximo, kFlags);
}


// A position past the end, or one holding no digit, gives the default, so a short option text
// still decodes.
int Digito(const QString& t, int k, int defecto) {
  if (k >= t.size() || !t.at(k).isDigit()) return defecto;
  return t.at(k).digitValue();
}

bool Color(const Valor& v) { return RealEn(v, 0, 0xFFFFFF).has_value(); }

Valor Real(double x) { return Valor::Numero(x, Precision::Simple); }
Valor Entero(double x) { return Valor::Numero(x); }

}  // namespace

// Clamping to 0..9 keeps each option one character wide, which Digito needs to find it by
// position: 1, 0, 1 gives "101", and a 12 would be written as 9 and not shift the others.
QString DigitosOpciones(int sonido, int modoSilueta, int juegoMesa) {
  return QString::number(std::clamp(sonido, 0, 9)) + QString::number(std::clamp(modoSilueta, 0, 9)) +
         QString::number(std::clamp(juegoMesa, 0, 9));
}

AjustesResultado ResultadoParquetry::ajustesResultado() const {
  AjustesResultado a;
  a.tiempoTrabajo = RealEn(ajustes[0], 0, 1e6).value_or(0);
  // The piece size is a real in the file but is rounded here, halves to the even neighbour: 100.5
  // becomes 100.
  a.tamanoPiezas = RedondeaPar(RealEn(ajustes[1], 0, 1e6).value_or(0));
  a.tiempoPresentacion = RealEn(ajustes[2], 0, 1e6).value_or(0);
  a.grupo = EnteroEn(ajustes[3], 0, 32767).value_or(1);
  a.figura = EnteroEn(ajustes[4], 0, 32767).value_or(1);
  a.opcionGiro = EnteroEn(ajustes[5], 0, 6).value_or(0);
  // Three digits here, sound first, unlike the preferences file, where the sound has its own field
  // and the text starts with the silhouette.
  const QString d = opciones[0].texto();
  a.sonido = Digito(d, 0, 0);
  a.modoSilueta = Digito(d, 1, 0);
  a.juegoMesa = Digito(d, 2, 0);
  a.ladoComandos = NumeroDe(opciones[1]).value_or(0) == 1;
  a.divisionHorizontal = NumeroDe(opciones[2]).value_or(0) == 1;
  // LeeDatos lets through any count of colours from 0 to 32767, but a value outside 1..4 becomes 1
  // here and is not clamped: 7 gives 1, not 4. The row itself keeps the 7.
  a.numeroColores = EnteroEn(opciones[3], 1, 4).value_or(1);
  a.modeloPrimero = NumeroDe(opciones[4]).value_or(0) == 1;
  a.ojo = EnteroEn(opciones[5], 0, 32767).value_or(0);
  a.fondo = EnteroEn(colores[0], 0, 0xFFFFFF).value_or(0);
  a.silueta = EnteroEn(colores[1], 0, 0xFFFFFF).value_or(0);
  a.perfil = EnteroEn(colores[2], 0, 0xFFFFFF).value_or(0);
  for (int k = 0; k < 4; ++k) a.piezas[k] = EnteroEn(piezas[k], 0, 0xFFFFFF).value_or(0);
  return a;
}

// The stored record count in totales[1] is not decoded, since the number of rows already gives it.
CorridaParquetry ResultadoParquetry::corrida() const {
  CorridaParquetry c;
  c.tiempoTotal = NumeroDe(totales[0]).value_or(0);
  c.juzgadas = EnteroEn(totales[2], 0, kMaximoRegistros).value_or(0);
  c.ultimo = NumeroDe(totales[3]).value_or(0);
  c.reservado = NumeroDe(totales[4]).value_or(0);
  for (const auto& f : registros) {
    RegistroFigura r;
    r.grupo = EnteroEn(f[0], 0, 32767).value_or(0);
    r.figura = EnteroEn(f[1], 0, 32767).value_or(0);
    r.tiempo = NumeroDe(f[2]).value_or(0);
    // A record holds 0..5, one less than the setting's 0..6: the setting's last value is the
    // random choice, and a record names the transformation itself.
    r.transformacion = EnteroEn(f[3], 0, 5).value_or(0);
    r.presentacion = RedondeaPar(NumeroDe(f[4]).value_or(0));
    // Any number but 0 counts as true, so the 1 written for a failure and the -1 written for a
    // figure handed in both read back correctly.
    r.fallo = NumeroDe(f[5]).value_or(0) != 0;
    r.hecho = NumeroDe(f[6]).value_or(0) != 0;
    // The solucion mark is not in the file and stays false after reading; the negative time is
    // what remains of it.
    c.registros.push_back(r);
  }
  return c;
}

ResultadoParquetry ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                    const AjustesResultado& a, const CorridaParquetry& c) {
  ResultadoParquetry r;
  r.id = id;
  r.nombre = nombre;
  r.resumen = resumen;
  r.ajustes = {Real(a.tiempoTrabajo), Real(a.tamanoPiezas), Real(a.tiempoPresentacion),
               Entero(a.grupo),       Entero(a.figura),     Entero(a.opcionGiro)};
  r.opciones = {Valor::Texto(DigitosOpciones(a.sonido, a.modoSilueta, a.juegoMesa)),
                Entero(a.ladoComandos ? 1 : 0),
                Entero(a.divisionHorizontal ? 1 : 0),
                Entero(a.numeroColores),
                Entero(a.modeloPrimero ? 1 : 0),
                Entero(a.ojo)};
  r.colores = {Entero(a.fondo), Entero(a.silueta), Entero(a.perfil)};
  for (int k = 0; k < 4; ++k) r.piezas[k] = Entero(a.piezas[k]);
  // The count is taken from the records themselves, so it agrees with the rows written below it,
  // which LeeDatos depends on.
  r.totales = {Real(c.tiempoTotal), Entero(static_cast<double>(c.registros.size())), Entero(c.juzgadas),
               Real(c.ultimo), Real(c.reservado)};
  // The seven fields must keep the order that corrida decodes: group, figure, time,
  // transformation, presentation, failure, handed in. The presentation time is rounded to whole
  // seconds on the way out as well as on the way in.
  for (const RegistroFigura& g : c.registros)
    r.registros.push_back({Entero(g.grupo), Entero(g.figura), Real(g.tiempo), Entero(g.transformacion),
                           Real(RedondeaPar(g.presentacion)), Entero(g.fallo ? 1 : 0), Entero(g.hecho ? -1 : 0)});
  return r;
}

// Everything the program takes from a file is checked here: a file that
// reads is one the run and the report can use as it stands.
std::optional<ResultadoParquetry> FormatoParquetry::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoParquetry r;
  auto lineas = LeeLineasCabecera(
      l, {.maximoResumen = kMaximoResumen, .cuenta = AjustesCabecera::Cuenta::NumeroEscrito});
  if (!lineas) return std::nullopt;
  r.id = std::move(lineas->id);
  r.nombre = std::move(lineas->nombre);
  r.resumen = std::move(lineas->resumen);
  // The || chain reads the rows from left to right and stops at the first that fails, so its order
  // is the order of the lines in the file.
  if (!LeeCampos(l, r.ajustes) || !LeeCampos(l, r.opciones) || !LeeCampos(l, r.colores) || !LeeCampos(l, r.piezas) ||
      !LeeCampos(l, r.totales))
    return std::nullopt;
  // These ranges match the ones ajustesResultado uses, so its fallbacks for the settings row do
  // not come into play for a file read here.
  const bool ajustes = RealEn(r.ajustes[0], 0, 1e6) && RealEn(r.ajustes[1], 0, 1e6) && RealEn(r.ajustes[2], 0, 1e6) &&
                       EnteroEn(r.ajustes[3], 0, 32767) && EnteroEn(r.ajustes[4], 0, 32767) &&
                       EnteroEn(r.ajustes[5], 0, 6);
  // The option text in opciones[0] is not tested: Digito gives 0 for whatever it cannot use.
  const bool opciones = EnteroEn(r.opciones[3], 0, 32767) && EnteroEn(r.opciones[5], 0, 32767) &&
                        NumeroDe(r.opciones[1]) && NumeroDe(r.opciones[2]) && NumeroDe(r.opciones[4]);
  bool colores = true;
  for (const Valor& v : r.colores) colores = colores && Color(v);
  for (const Valor& v : r.piezas) colores = colores && Color(v);
  // The fourth total may be negative, and the fifth only has to be a number.
  const bool totales = RealEn(r.totales[0], 0, kMaximoSegundos) && EnteroEn(r.totales[1], 0, kMaximoRegistros) &&
                       EnteroEn(r.totales[2], 0, kMaximoRegistros) &&
                       RealEn(r.totales[3], -kMaximoSegundos, kMaximoSegundos) && NumeroDe(r.totales[4]);
  if (!ajustes || !opciones || !colores || !totales) return std::nullopt;
  // Dereferencing is sound because the same range test has just passed as part of totales.
  const int n = *EnteroEn(r.totales[1], 0, kMaximoRegistros);
  for (int k = 0; k < n; ++k) {
    std::array<Valor, 7> f;
    // Exactly n rows are needed: a count of 3 with only two records behind it refuses the file,
    // and a count of 0 reads none. Whatever follows the last counted row is not looked at.
    if (!LeeCampos(l, f)) return std::nullopt;
    const bool valido = EnteroEn(f[0], 0, 32767) && EnteroEn(f[1], 0, 32767) &&
                        RealEn(f[2], -kMaximoSegundos, kMaximoSegundos) && EnteroEn(f[3], 0, 5) &&
                        RealEn(f[4], 0, 1e6) && NumeroDe(f[5]) && NumeroDe(f[6]);
    if (!valido) return std::nullopt;
    r.registros.push_back(std::move(f));
  }
  return r;
}

QByteArray FormatoParquetry::BytesDe(const ResultadoParquetry& r) const {
  EscritorRegistros e;
  EscribeLineasCabecera(e, r.id, r.nombre, r.resumen);
  // One generic lambda serves all the rows, as they are arrays of different lengths; each becomes
  // one line.
  const auto linea = [&e](const auto& campos) {
    for (const Valor& v : campos) e.Campo(v);
    e.FinLinea();
  };
  // The records must follow the totals, because LeeDatos needs the count there before it can read
  // them.
  linea(r.ajustes);
  linea(r.opciones);
  linea(r.colores);
  linea(r.piezas);
  linea(r.totales);
  for (const auto& f : r.registros) linea(f);
  return e.Bytes();
}

}  // namespace zev::parquetry
