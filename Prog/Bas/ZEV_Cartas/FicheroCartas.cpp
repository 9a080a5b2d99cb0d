/*
 * Checks, reads and writes the results of a game and converts between stored fields and the game's
 * own types. LeeDatos takes header, settings, colours, totals and plays in that order and gives
 * nullopt at the first part that fails; BytesDe writes them in the same order. ResultadoCartas
 * keeps the fields as Valor and decodes them when asked, while ComponeResultado builds such a
 * record from a game.
 */
#include "FicheroCartas.h"

#include "PuntuacionCartas.h"

#include "CamposFichero.h"
#include "FicheroResultados.h"
#include "Numeros.h"

#include <cmath>
#include <cstdint>

namespace zev::cartas {
namespace {

constexpr int kMaximoResumen = 100;
// More plays than a game of 150 minutes could hold is a damaged count.
constexpr int kMaximoJugadas = 100000;

// The ranges must stay equal to those of the ResultadoCartas accessors; a wider one here would let
// a file through whose value the accessor then replaces with its default.
bool AjustesValidos(const std::array<Valor, 7>& a) {
  if (!RealCampoEn(a[0], -1e6, 1e6) || !EnteroCampoEn(a[1], 0, 3) || !RealCampoEn(a[2], -1e30, 1e30) || !EnteroCampoEn(a[3], 0, 2) ||
      !EnteroCampoEn(a[4], -32768, 32767) || !EnteroCampoEn(a[5], -32768, 32767))
    return false;
  const QString ojo = a[6].texto();
  // The eye code is the second character: "02" passes and "05" fails. A shorter text passes as
  // having no code, and ojo() then returns the caller's value.
  return ojo.size() < 2 || (ojo.at(1) >= u'0' && ojo.at(1) <= u'2');
}

// The play count needs its upper limit because LeeDatos uses it as the number of lines to read.
bool TotalesValidos(const std::array<Valor, 6>& t) {
  return RealCampoEn(t[0], 0, 1e9) && EnteroCampoEn(t[1], 0, kMaximoJugadas) && EnteroCampoEn(t[2], 0, kMaximoJugadas * 3) &&
         EnteroCampoEn(t[3], 0, kMaximoJugadas) && RealCampoEn(t[4], -1e12, 1e12) && RealCampoEn(t[5], -1e9, 1e9);
}

// Caption and code, fields 0 and 1, are accepted with any text; a code that names no pair is
// skipped later by the statistics from level 1.
bool JugadaValida(const CamposJugada& j) {
  return EnteroCampoEn(j[2], 0, 32767) && RealCampoEn(j[3], 0, 1e9) && EnteroCampoEn(j[4], 0, 32767) && RealCampoEn(j[5], 0, 1e9) &&
         j[6].booleano().has_value();
}

// Repeats the ranges of JugadaValida, so the defaults apply just to records that did not pass
// through it.
Jugada JugadaDe(const CamposJugada& c) {
  Jugada j;
  j.caption = c[0].texto();
  j.codigo = c[1].texto();
  j.triosMal = EnteroCampoEn(c[2], 0, 32767).value_or(0);
  j.tiempoTrio = RealCampoEn(c[3], 0, 1e9).value_or(0);
  j.bloqueosMal = EnteroCampoEn(c[4], 0, 32767).value_or(0);
  j.tiempoBloqueo = RealCampoEn(c[5], 0, 1e9).value_or(0);
  j.solucion = c[6].booleano().value_or(false);
  return j;
}

}  // namespace

int ResultadoCartas::nivel() const { return EnteroCampoEn(ajustes[1], 0, 3).value_or(1); }

// Modes 0 and 1 and an unreadable field all give 1.
int ResultadoCartas::modoColor() const { return EnteroCampoEn(ajustes[3], 0, 2).value_or(1) == 2 ? 2 : 1; }

// Any number but 0 means sound on, and so does a field that cannot be read as a whole number.
bool ResultadoCartas::sonido() const { return EnteroCampoEn(ajustes[4], -32768, 32767).value_or(1) != 0; }

int ResultadoCartas::movimiento(int minimo) const {
  // With minimo = 5, a stored 3 gives 5 and a stored 8 gives 8; an unreadable text gives 5.
  return std::max(minimo, EnteroCampoEn(ajustes[5], -32768, 32767).value_or(minimo));
}

int ResultadoCartas::ojo(int antes) const {
  const QString t = ajustes[6].texto();
  return t.size() > 1 ? t.at(1).digitValue() : antes;
}

ColoresCartas ResultadoCartas::coloresCartas() const {
  ColoresCartas c{};
  for (int k = 0; k < kRoles; ++k)
    for (int m = 0; m < 2; ++m) c[k][m] = static_cast<int32_t>(NumeroDeCampo(colores[k][m]).value_or(0));
  return c;
}

RegistroPartida ResultadoCartas::registro() const {
  RegistroPartida r;
  r.tiempoTotal = RealCampoEn(totales[0], 0, 1e9).value_or(0);
  r.trios = EnteroCampoEn(totales[2], 0, kMaximoJugadas * 3).value_or(0);
  r.bloqueos = EnteroCampoEn(totales[3], 0, kMaximoJugadas).value_or(0);
  r.inicioRespuesta = NumeroDeCampo(totales[4]).value_or(0);
  r.sumaNoHay = NumeroDeCampo(totales[5]).value_or(0);
  // The plays come from their own lines, not from the count in totales[1]; whoever fills a
  // ResultadoCartas must keep the two in step.
  for (const CamposJugada& j : jugadas) r.jugadas.push_back(JugadaDe(j));
  return r;
}

ResultadoCartas ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                 const AjustesFichero& a, const ColoresCartas& colores, const RegistroPartida& r) {
  ResultadoCartas f;
  f.id = id;
  f.nombre = nombre;
  f.resumen = resumen;
  // The order is that of the fields on the line, and the accessors find them by index. Distance,
  // sound and movement are stored as text, the level and colour mode as numbers.
  f.ajustes = {Valor::Texto(a.distancia),
               Valor::Numero(a.nivel),
               a.reservadoReal,
               Valor::Numero(a.modoColor),
               Valor::Texto(a.sonido ? QStringLiteral("1") : QStringLiteral("0")),
               Valor::Texto(a.movimiento),
               Valor::Texto(a.banderaOjo)};
  for (int k = 0; k < kRoles; ++k)
    for (int m = 0; m < 2; ++m) f.colores[k][m] = Valor::Numero(colores[k][m]);
  // Times are stored in single precision, so they can differ slightly from the doubles of the game
  // that was played.
  const auto real = [](double x) { return Valor::Numero(x, Precision::Simple); };
  f.totales = {real(r.tiempoTotal),
               Valor::Numero(static_cast<double>(r.jugadas.size())),
               Valor::Numero(r.trios),
               Valor::Numero(r.bloqueos),
               real(r.inicioRespuesta),
               real(r.sumaNoHay)};
  for (const Jugada& j : r.jugadas)
    f.jugadas.push_back({Valor::Texto(j.caption), Valor::Texto(j.codigo), Valor::Numero(j.triosMal),
                         real(j.tiempoTrio), Valor::Numero(j.bloqueosMal), real(j.tiempoBloqueo),
                         Valor::Booleano(j.solucion)});
  return f;
}

// Everything the program takes from a file is checked here, so a file that
// reads is one the game, the report and the chart can use as it stands.
std::optional<ResultadoCartas> FormatoCartas::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoCartas r;
  auto lineas = LeeLineasCabecera(
      l, {.maximoResumen = kMaximoResumen, .cuenta = AjustesCabecera::Cuenta::NumeroEscrito});
  if (!lineas) return std::nullopt;
  r.id = std::move(lineas->id);
  r.nombre = std::move(lineas->nombre);
  r.resumen = std::move(lineas->resumen);
  if (!LeeCampos(l, r.ajustes) || !AjustesValidos(r.ajustes)) return std::nullopt;
  for (auto& rol : r.colores) {
    if (!LeeCampos(l, rol)) return std::nullopt;
    for (const Valor& v : rol) {
      const auto n = NumeroDeCampo(v);
      // Colours must be whole numbers within 32 bits, negative ones included, so that
      // coloresCartas() converts them without loss.
      if (!n || *n != std::floor(*n) || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    }
  }
  if (!LeeCampos(l, r.totales) || !TotalesValidos(r.totales)) return std::nullopt;
  // The dereference relies on TotalesValidos having just accepted this field with the same range.
  const int jugadas = *EnteroCampoEn(r.totales[1], 0, kMaximoJugadas);
  for (int j = 0; j < jugadas; ++j) {
    CamposJugada c;
    if (!LeeCampos(l, c) || !JugadaValida(c)) return std::nullopt;
    r.jugadas.push_back(std::move(c));
  }
  return r;
}

QByteArray FormatoCartas::BytesDe(const ResultadoCartas& r) const {
  EscritorRegistros e;
  EscribeLineasCabecera(e, r.id, r.nombre, r.resumen);
  for (const Valor& v : r.ajustes) e.Campo(v);
  e.FinLinea();
  for (const auto& rol : r.colores) e.Campo(rol[0]).Campo(rol[1]).FinLinea();
  // The play count goes out as held in totales[1], not recounted from jugadas.
  for (const Valor& v : r.totales) e.Campo(v);
  e.FinLinea();
  for (const CamposJugada& j : r.jugadas) {
    for (const Valor& v : j) e.Campo(v);
    e.FinLinea();
  }
  return e.Bytes();
}

// The file keeps every value; its line 1 names it, and its summary is
// composed again from its own records.
void FormatoCartas::ActualizaDe(ResultadoCartas& r, const QString& nombre) const {
  r.nombre = nombre;
  // With no composer set by FijaResumen the summary stays as it was. The name is set first, so the
  // composer sees the new one.
  if (m_resumen) r.resumen = m_resumen(r);
}

std::optional<SesionProgreso> FormatoCartas::SesionDe(const ResultadoCartas& r, const QString& nombre) const {
  // Scoring from the plays leaves the stored totals and summary out of the chart.
  const Puntuacion p = PuntuaJugadas(r.registro().jugadas);
  return SesionProgreso{EtiquetaSesion(nombre), {static_cast<double>(p.puntos), p.tiempoMedio}};
}

}  // namespace zev::cartas
