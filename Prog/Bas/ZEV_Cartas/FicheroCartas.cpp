#include "FicheroCartas.h"

#include "PuntuacionCartas.h"

#include "Decimales.h"
#include "Numeros.h"

#include <cmath>
#include <cstdint>

namespace zev::cartas {
namespace {

constexpr int kMaximoResumen = 100;
// More plays than a game of 150 minutes could hold is a damaged count.
constexpr int kMaximoJugadas = 100000;

// A number field, or a text holding a number in either notation.
std::optional<double> NumeroDe(const Valor& v) {
  if (v.tipo() == TipoValor::Numero) return v.numero();
  if (v.tipo() == TipoValor::Vacio) return 0.0;
  if (v.tipo() == TipoValor::Booleano) return std::nullopt;
  const Decimal d = Rdecimal(v.texto(), kDecimalVacio);
  if (v.texto().trimmed().isEmpty()) return 0.0;
  return d.numero;
}

std::optional<double> RealEn(const Valor& v, double minimo, double maximo) {
  const auto n = NumeroDe(v);
  if (!n || !std::isfinite(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return n;
}

std::optional<int> EnteroEn(const Valor& v, double minimo, double maximo) {
  const auto n = RealEn(v, minimo, maximo);
  if (!n) return std::nullopt;
  return static_cast<int>(RedondeaPar(*n));
}

bool LeeCampos(LectorRegistros& l, Valor* campos, int n) {
  for (int i = 0; i < n; ++i) {
    const auto v = l.Lee();
    if (!v) return false;
    campos[i] = *v;
  }
  return true;
}

bool AjustesValidos(const std::array<Valor, 7>& a) {
  if (!RealEn(a[0], -1e6, 1e6) || !EnteroEn(a[1], 0, 3) || !RealEn(a[2], -1e30, 1e30) || !EnteroEn(a[3], 0, 2) ||
      !EnteroEn(a[4], -32768, 32767) || !EnteroEn(a[5], -32768, 32767))
    return false;
  const QString ojo = a[6].texto();
  return ojo.size() < 2 || (ojo.at(1) >= u'0' && ojo.at(1) <= u'2');
}

bool TotalesValidos(const std::array<Valor, 6>& t) {
  return RealEn(t[0], 0, 1e9) && EnteroEn(t[1], 0, kMaximoJugadas) && EnteroEn(t[2], 0, kMaximoJugadas * 3) &&
         EnteroEn(t[3], 0, kMaximoJugadas) && RealEn(t[4], -1e12, 1e12) && RealEn(t[5], -1e9, 1e9);
}

bool JugadaValida(const CamposJugada& j) {
  return EnteroEn(j[2], 0, 32767) && RealEn(j[3], 0, 1e9) && EnteroEn(j[4], 0, 32767) && RealEn(j[5], 0, 1e9) &&
         j[6].booleano().has_value();
}

Jugada JugadaDe(const CamposJugada& c) {
  Jugada j;
  j.caption = c[0].texto();
  j.codigo = c[1].texto();
  j.triosMal = EnteroEn(c[2], 0, 32767).value_or(0);
  j.tiempoTrio = RealEn(c[3], 0, 1e9).value_or(0);
  j.bloqueosMal = EnteroEn(c[4], 0, 32767).value_or(0);
  j.tiempoBloqueo = RealEn(c[5], 0, 1e9).value_or(0);
  j.solucion = c[6].booleano().value_or(false);
  return j;
}

}  // namespace

int ResultadoCartas::nivel() const { return EnteroEn(ajustes[1], 0, 3).value_or(1); }

int ResultadoCartas::modoColor() const { return EnteroEn(ajustes[3], 0, 2).value_or(1) == 2 ? 2 : 1; }

bool ResultadoCartas::sonido() const { return EnteroEn(ajustes[4], -32768, 32767).value_or(1) != 0; }

int ResultadoCartas::movimiento(int minimo) const {
  return std::max(minimo, EnteroEn(ajustes[5], -32768, 32767).value_or(minimo));
}

int ResultadoCartas::ojo(int antes) const {
  const QString t = ajustes[6].texto();
  return t.size() > 1 ? t.at(1).digitValue() : antes;
}

ColoresCartas ResultadoCartas::coloresCartas() const {
  ColoresCartas c{};
  for (int k = 0; k < kRoles; ++k)
    for (int m = 0; m < 2; ++m) c[k][m] = static_cast<int32_t>(NumeroDe(colores[k][m]).value_or(0));
  return c;
}

RegistroPartida ResultadoCartas::registro() const {
  RegistroPartida r;
  r.tiempoTotal = RealEn(totales[0], 0, 1e9).value_or(0);
  r.trios = EnteroEn(totales[2], 0, kMaximoJugadas * 3).value_or(0);
  r.bloqueos = EnteroEn(totales[3], 0, kMaximoJugadas).value_or(0);
  r.inicioRespuesta = NumeroDe(totales[4]).value_or(0);
  r.sumaNoHay = NumeroDe(totales[5]).value_or(0);
  for (const CamposJugada& j : jugadas) r.jugadas.push_back(JugadaDe(j));
  return r;
}

ResultadoCartas ComponeResultado(const QString& id, const QString& nombre, const QStringList& resumen,
                                 const AjustesFichero& a, const ColoresCartas& colores, const RegistroPartida& r) {
  ResultadoCartas f;
  f.id = id;
  f.nombre = nombre;
  f.resumen = resumen;
  f.ajustes = {Valor::Texto(a.distancia),
               Valor::Numero(a.nivel),
               a.reservadoReal,
               Valor::Numero(a.modoColor),
               Valor::Texto(a.sonido ? QStringLiteral("1") : QStringLiteral("0")),
               Valor::Texto(a.movimiento),
               Valor::Texto(a.banderaOjo)};
  for (int k = 0; k < kRoles; ++k)
    for (int m = 0; m < 2; ++m) f.colores[k][m] = Valor::Numero(colores[k][m]);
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
  const auto id = l.Lee();
  const auto nombre = l.Lee();
  const auto cuenta = l.Lee();
  if (!id || !nombre || !cuenta) return std::nullopt;
  const auto lineas = EnteroEn(*cuenta, 0, kMaximoResumen);
  if (!lineas || cuenta->tipo() != TipoValor::Numero) return std::nullopt;
  r.id = id->texto();
  r.nombre = nombre->texto();
  for (int i = 0; i < *lineas; ++i) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    r.resumen << v->texto();
  }
  if (!LeeCampos(l, r.ajustes.data(), 7) || !AjustesValidos(r.ajustes)) return std::nullopt;
  for (auto& rol : r.colores) {
    if (!LeeCampos(l, rol.data(), 2)) return std::nullopt;
    for (const Valor& v : rol) {
      const auto n = NumeroDe(v);
      if (!n || *n != std::floor(*n) || *n < INT32_MIN || *n > INT32_MAX) return std::nullopt;
    }
  }
  if (!LeeCampos(l, r.totales.data(), 6) || !TotalesValidos(r.totales)) return std::nullopt;
  const int jugadas = *EnteroEn(r.totales[1], 0, kMaximoJugadas);
  for (int j = 0; j < jugadas; ++j) {
    CamposJugada c;
    if (!LeeCampos(l, c.data(), 7) || !JugadaValida(c)) return std::nullopt;
    r.jugadas.push_back(std::move(c));
  }
  return r;
}

QByteArray FormatoCartas::BytesDe(const ResultadoCartas& r) const {
  EscritorRegistros e;
  e.Texto(r.id).Texto(r.nombre).Entero(r.resumen.size()).FinLinea();
  for (const QString& linea : r.resumen) e.Texto(linea).FinLinea();
  for (const Valor& v : r.ajustes) e.Campo(v);
  e.FinLinea();
  for (const auto& rol : r.colores) e.Campo(rol[0]).Campo(rol[1]).FinLinea();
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
  if (m_resumen) r.resumen = m_resumen(r);
}

std::optional<SesionProgreso> FormatoCartas::SesionDe(const ResultadoCartas& r, const QString& nombre) const {
  const Puntuacion p = PuntuaJugadas(r.registro().jugadas);
  return SesionProgreso{EtiquetaSesion(nombre), {static_cast<double>(p.puntos), p.tiempoMedio}};
}

}  // namespace zev::cartas
