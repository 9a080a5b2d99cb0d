/*
 * Reads, checks, writes and upgrades the results file of one ping-pong game. LeeDatos keeps the
 * fields as raw values and the accessors of ResultadoPingPong interpret them on demand, so the
 * same accessor works for both layouts by testing whether linea5 is there. ResultadoDe builds a
 * current-layout result from plain game values, and ActualizaDe uses it to bring an older result
 * up to date. The accessors rely on the checks made in LeeDatos, above all for the colour
 * components, so a looser check there affects them too.
 */
#include "ResultadosPingPong.h"

#include "FicheroResultados.h"

#include "Decimales.h"
#include "Numeros.h"

#include <cmath>

namespace zev::pingpong {
namespace {

// Summary lines a file may carry at most; a count beyond is no count.
constexpr int kMaximoResumen = 1000;
// The file's colour lines, in the order they stand, as slots of the
// preferences' twelve per mode: background, colour 2, colour 3 of modes
// 0, 1, 2, then the frames.
constexpr std::array<std::pair<int, int>, 12> kLineasColor = {{{0, 0}, {0, 3}, {0, 6}, {1, 0}, {1, 3}, {1, 6},
                                                                {2, 0}, {2, 3}, {2, 6}, {0, 9}, {1, 9}, {2, 9}}};

// A number of a text field, read as the program reads its texts: an empty
// or non-numeric text is 0.
double Real(const Valor& v) {
  if (!v.esTexto()) return v.numero().value_or(0);
  return Rdecimal(v.texto(), kDecimalVacio).valor();
}

// Unlike Real, this keeps a field without a number apart from a 0, which LeeDatos needs to refuse
// it.
std::optional<double> Numero(const Valor& v) {
  if (!v.esTexto()) return v.numero();
  return Rdecimal(v.texto(), kDecimalVacio).numero;
}

bool EsComponente(const Valor& v) {
  const auto n = v.numero();
  return n && *n == std::floor(*n) && *n >= 0 && *n <= 255;
}

// The fallback of 1 means that a field that is not blank and yields no number is not taken for
// zero.
bool NuloOVacio(const Valor& v) { return v.texto().trimmed().isEmpty() || v.numero().value_or(1) == 0; }

int Digito(const QString& banderas, int k) {
  if (banderas.size() <= k || !banderas[k].isDigit()) return 0;
  return banderas[k].digitValue();
}

int EnteroDe(const Valor& v) {
  const double x = Real(v);
  // The clamp comes before the cast so that a huge value still fits an int.
  return std::isfinite(x) ? static_cast<int>(std::clamp(RedondeaPar(x), -1e9, 1e9)) : 0;
}

Valor TextoEntero(int64_t n) { return Valor::Texto(QString::number(n)); }

}  // namespace

// The digits here are colour mode, eye and sound type, an order that differs from the preferences'
// flags: 120 means mode 1, eye 2 and sound type 0. Each digit is capped at its largest code, and a
// missing one counts as 0.
int ResultadoPingPong::modoColor() const { return std::min(Digito(linea4[0].texto(), 0), 2); }
int ResultadoPingPong::ojo() const { return std::min(Digito(linea4[0].texto(), 1), 2); }
int ResultadoPingPong::tipoSonido() const { return std::min(Digito(linea4[0].texto(), 2), 1); }
double ResultadoPingPong::minutos() const { return Real(linea4[1]); }
double ResultadoPingPong::puntos() const { return Real(linea4[2]); }

double ResultadoPingPong::segundos() const {
  if (linea5) return Real((*linea5)[0]);
  // The older layout stores no play time, so it is worked back from the rate: 600 points at 120 a
  // minute give 300 seconds. A zero rate gives 0 instead of a division by zero.
  const double ppm = Real(linea4[4]);
  return ppm != 0 ? 60 * puntos() / ppm : 0;
}

double ResultadoPingPong::porMinuto() const { return linea5 ? Real((*linea5)[1]) : Real(linea4[4]); }

int ResultadoPingPong::perdidas() const {
  // The older layout has no count of lost balls, so one is estimated from the points: 1250 points
  // give 2.5, which rounds to the even 2.
  return linea5 ? EnteroDe((*linea5)[2]) : static_cast<int>(RedondeaPar(puntos() / 500));
}

int ResultadoPingPong::velocidad() const { return linea5 ? EnteroDe((*linea5)[3]) : 25; }
int ResultadoPingPong::maxBolas() const { return linea5 ? EnteroDe((*linea5)[4]) : 5; }

bool ResultadoPingPong::tieneColores() const {
  // Fewer than 36 fields never count as colours. Beyond that, fields 3 to 5, colour 2 of mode 0,
  // decide for the whole set.
  if (static_cast<int>(resto.size()) < kCamposColor) return false;
  return !(NuloOVacio(resto[3]) && NuloOVacio(resto[4]) && NuloOVacio(resto[5]));
}

ColoresPingPong ResultadoPingPong::ColoresSobre(const ColoresPingPong& base) const {
  if (!tieneColores()) return base;
  ColoresPingPong c = base;
  for (int linea = 0; linea < 12; ++linea)
    for (int k = 0; k < 3; ++k)
      c[kLineasColor[linea].first][kLineasColor[linea].second + k] =
          static_cast<int>(*resto[3 * linea + k].numero());
  return c;
}

double ResultadoPingPong::distancia() const {
  return tieneColores() && static_cast<int>(resto.size()) > kCamposColor ? Real(resto[kCamposColor]) : 0;
}

int64_t PorMinutoDe(double puntos, double segundos) {
  const double minutos = segundos / 60;
  // The negated comparison also catches a time that is not a number.
  if (!(minutos > 0) || !std::isfinite(puntos)) return 0;
  return static_cast<int64_t>(RedondeaPar(puntos / minutos));
}

ResultadoPingPong ResultadoDe(const JugadaPingPong& j) {
  ResultadoPingPong r;
  r.id = j.id;
  r.nombre = j.nombre;
  r.resumen = j.resumen;
  r.linea4 = {Valor::Texto(QString::number(j.modoColor) + QString::number(j.ojo) + QString::number(j.tipoSonido)),
              Valor::Texto(TextoLocal(j.minutos)), TextoEntero(j.puntos), Valor::Texto(QStringLiteral("1")),
              Valor::Numero(0)};
  r.linea5 = std::array<Valor, 5>{Valor::Texto(TextoLocal(j.segundos)), TextoEntero(j.porMinuto),
                                  TextoEntero(j.perdidas), TextoEntero(j.velocidad), TextoEntero(j.maxBolas)};
  for (const auto& [modo, slot] : kLineasColor)
    for (int k = 0; k < 3; ++k) r.resto.push_back(Valor::Numero(j.colores[modo][slot + k]));
  // The distance follows the 36 colour fields, at the index where distancia() looks for it.
  r.resto.push_back(Valor::Numero(j.distancia, Precision::Simple));
  return r;
}

// Everything the program takes from a file is checked here: a file that
// reads is one the screen, the top ten, the report and the chart can use.
std::optional<ResultadoPingPong> FormatoPingPong::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoPingPong r;
  auto lineas = LeeLineasCabecera(l, {.maximoResumen = kMaximoResumen});
  if (!lineas) return std::nullopt;
  r.id = std::move(lineas->id);
  r.nombre = std::move(lineas->nombre);
  r.resumen = std::move(lineas->resumen);
  for (Valor& v : r.linea4) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  if (!Numero(r.linea4[1]) || !Numero(r.linea4[2])) return std::nullopt;
  // A fifth field that is no number counts as 0, the current layout.
  const double quinto = Numero(r.linea4[4]).value_or(0);
  if (!std::isfinite(quinto) || quinto < 0) return std::nullopt;
  if (quinto == 0) {
    std::array<Valor, 5> l5;
    for (Valor& v : l5) {
      const auto leido = l.Lee();
      if (!leido || !Numero(*leido)) return std::nullopt;
      v = *leido;
    }
    r.linea5 = l5;
  }
  while (!l.AlFinal()) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    r.resto.push_back(*v);
  }
  const int n = static_cast<int>(r.resto.size());
  // The first two colour lines, whole, or none at all.
  if (n > 0 && n < 6) return std::nullopt;
  // Colours that count must be whole, with at most the distance after them. A list of 6 to 35
  // fields falls to the second branch and passes only if its second colour line is zero or blank.
  if (n >= 6 && r.tieneColores()) {
    if (n < kCamposColor || n > kCamposColor + 1) return std::nullopt;
    for (int k = 0; k < kCamposColor; ++k)
      if (!EsComponente(r.resto[k])) return std::nullopt;
    if (n > kCamposColor && !Numero(r.resto[kCamposColor])) return std::nullopt;
  } else if (n >= 6 && n < kCamposColor && !(NuloOVacio(r.resto[3]) && NuloOVacio(r.resto[4]) && NuloOVacio(r.resto[5]))) {
    return std::nullopt;
  }
  // The values are checked through the accessors because in the older layout the play time is a
  // quotient and not a field of the file.
  for (double x : {r.minutos(), r.puntos(), r.segundos(), r.porMinuto()})
    if (!std::isfinite(x) || x < 0) return std::nullopt;
  return r;
}

QByteArray FormatoPingPong::BytesDe(const ResultadoPingPong& r) const {
  EscritorRegistros e;
  EscribeLineasCabecera(e, r.id, r.nombre, r.resumen);
  for (const Valor& v : r.linea4) e.Campo(v);
  e.FinLinea();
  if (r.linea5) {
    for (const Valor& v : *r.linea5) e.Campo(v);
    e.FinLinea();
  }
  for (size_t k = 0; k < r.resto.size(); ++k) {
    e.Campo(r.resto[k]);
    // Three fields go on a line and the last field always closes its own, so 37 fields make twelve
    // colour lines and one with the distance.
    if (k % 3 == 2 || k + 1 == r.resto.size()) e.FinLinea();
  }
  return e.Bytes();
}

void FormatoPingPong::ActualizaDe(ResultadoPingPong& r, const QString& nombre) const {
  // Every value is taken through the accessors before r is replaced, so an older file's estimates
  // become stored fields.
  JugadaPingPong j;
  j.id = r.id;
  j.nombre = nombre;
  j.modoColor = r.modoColor();
  j.ojo = r.ojo();
  j.tipoSonido = r.tipoSonido();
  j.minutos = r.minutos();
  j.puntos = static_cast<int64_t>(RedondeaPar(r.puntos()));
  j.segundos = r.segundos();
  j.porMinuto = static_cast<int64_t>(RedondeaPar(r.porMinuto()));
  j.perdidas = r.perdidas();
  j.velocidad = r.velocidad();
  j.maxBolas = r.maxBolas();
  j.colores = r.ColoresSobre(m_colores ? m_colores() : PrefeDefecto().colores);
  j.distancia = r.distancia();
  ResultadoPingPong nuevo = ResultadoDe(j);
  // The current layout's values keep the form they were read in.
  if (r.linea5) nuevo.linea5 = r.linea5;
  // Only the first four fields are copied back. The fifth stays the 0 set by ResultadoDe, or an
  // older file would still carry its rate there and be read as the older layout again.
  for (int k = 0; k < 4; ++k) nuevo.linea4[k] = r.linea4[k];
  if (r.tieneColores()) nuevo.resto = r.resto;
  // Copied colours may come without a distance; a 0 is added to complete the list.
  if (nuevo.resto.size() == static_cast<size_t>(kCamposColor)) nuevo.resto.push_back(Valor::Numero(0));
  // The summary is composed last because it is given the finished result; without a composer the
  // old lines stay.
  nuevo.resumen = m_resumen ? m_resumen(nuevo) : r.resumen;
  r = std::move(nuevo);
}

std::optional<SesionProgreso> FormatoPingPong::SesionDe(const ResultadoPingPong& r, const QString& nombre) const {
  const double minutos = r.segundos() / 60;
  // The rate is recomputed from points and time, not taken from the file. One point in three
  // minutes rounds to 0 and so gives no session.
  const int64_t ppm = PorMinutoDe(r.puntos(), r.segundos());
  if (ppm == 0) return std::nullopt;
  return SesionProgreso{EtiquetaSesion(nombre), {static_cast<double>(ppm), minutos}};
}

}  // namespace zev::pingpong
