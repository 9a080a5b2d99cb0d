#include "Numeros.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace zev {
namespace {

// From 2^52 on a double has no fraction digits left to round.
constexpr double kSinFraccion = 4503599627370496.0;

double ParMasCercano(double abajo) { return std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0; }

// Half to even; esEmpate judges whether the fraction counts as one half.
double RedondeaConEmpate(double x, bool (*esEmpate)(double resto, double x)) {
  const double abajo = std::floor(x);
  const double resto = x - abajo;  // exact below 2^52
  double r = abajo;
  if (esEmpate(resto, x))
    r = ParMasCercano(abajo);
  else if (resto > 0.5)
    r = abajo + 1.0;
  return std::copysign(r, x);
}

bool EmpateExacto(double resto, double) { return resto == 0.5; }

// A value such as 2.675 is stored as 2.67499999999999982236431605997495353221893310546875,
// so scaling it by 100 gives 267.49999999999997, not the tie the user typed.
// A scaled fraction within 1e-9 of one half (in units of the last decimal
// kept) counts as a tie; for scaled values beyond about 1e6 the tolerance
// grows to a few units of the last binary digit, since that is all the
// representation error there can be. A fraction that is truly 1e-9 away
// from the half is therefore rounded as a tie: a deliberate trade for
// rounding typed decimals as they read.
bool EmpateTolerante(double resto, double x) {
  const double tolerancia = std::max(1e-9, std::fabs(x) * 1e-15);
  return std::fabs(resto - 0.5) <= tolerancia;
}

template <typename Entero>
std::optional<Entero> AEntero(double x) {
  const double r = RedondeaPar(x);
  // max() + 1 is exact in a double for every width (2^63 for 64 bits).
  if (!(r >= static_cast<double>(std::numeric_limits<Entero>::min()) &&
        r < static_cast<double>(std::numeric_limits<Entero>::max()) + 1.0))
    return std::nullopt;
  return static_cast<Entero>(r);
}

// Infinities and NaN cannot be held by the numbers the programs were
// written for; they print as the old runtime displayed them.
QString TextoNoFinito(double x) {
  if (std::isnan(x)) return QStringLiteral("1.#QNAN");
  return x < 0 ? QStringLiteral("-1.#INF") : QStringLiteral("1.#INF");
}

// The value with the given significant digits, as "%.*G" writes it in the
// C locale: fixed notation when the decimal exponent is at least -4 and
// below the number of digits, otherwise d.dddE+NN; trailing zeros dropped.
// std::to_chars is used because printf follows the process locale, which a
// QCoreApplication sets from the environment.
QString TextoGeneral(double x, int digitos) {
  char buffer[64];
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, digitos);
  if (error != std::errc()) return TextoNoFinito(x);
  QString texto = QString::fromLatin1(buffer, fin - buffer).toUpper();
  if (texto.startsWith(QLatin1String("0.")))
    texto.remove(0, 1);
  else if (texto.startsWith(QLatin1String("-0.")))
    texto.remove(1, 1);
  return texto;
}

int DigitosDe(Precision p) { return p == Precision::Simple ? 7 : 15; }

// ---- Format patterns ----

bool EsMarcador(QChar c) { return c == u'0' || c == u'#'; }

struct Cifras {
  std::string enteros;    // without leading zeros; empty for a value below 1
  std::string decimales;  // exactly as many as asked for
};

// Adds one to a string of decimal digits; the carry may lengthen it.
void IncrementaCifras(std::string& cifras) {
  for (auto i = cifras.size(); i-- > 0;) {
    if (cifras[i] != '9') {
      ++cifras[i];
      return;
    }
    cifras[i] = '0';
  }
  cifras.insert(cifras.begin(), '1');
}

// The digits of a non-negative value rounded to a number of decimals, half
// away from zero, on its 15-digit decimal form (so 2.675 gives 2.68, as the
// number reads, whatever its binary form).
Cifras CifrasRedondeadas(double absoluto, int decimales) {
  char buffer[64];
  const auto [fin, error] = std::to_chars(buffer, buffer + sizeof buffer, absoluto, std::chars_format::scientific, 14);
  const std::string_view texto(buffer, error == std::errc() ? fin - buffer : 0);
  const auto posE = texto.find('e');
  if (posE == std::string_view::npos) return {};
  std::string mantisa(1, texto[0]);
  mantisa.append(texto.substr(2, posE - 2));
  int exponente = 0;
  std::from_chars(texto.data() + posE + (texto[posE + 1] == '+' ? 2 : 1), texto.data() + texto.size(), exponente);

  auto cifraEn = [&](int potencia) {
    const int k = exponente - potencia;
    return k >= 0 && k < static_cast<int>(mantisa.size()) ? mantisa[k] : '0';
  };
  std::string cifras;
  for (int potencia = std::max(exponente, 0); potencia >= -(decimales + 1); --potencia) cifras += cifraEn(potencia);
  const bool sube = cifras.back() >= '5';
  cifras.pop_back();
  if (sube) IncrementaCifras(cifras);

  Cifras resultado;
  const auto numEnteros = cifras.size() - static_cast<size_t>(decimales);
  resultado.decimales = cifras.substr(numEnteros);
  const auto primera = cifras.find_first_not_of('0');
  if (primera < numEnteros) resultado.enteros = cifras.substr(primera, numEnteros - primera);
  return resultado;
}

// Fills the whole-number part of a pattern from the right: "0" shows a
// digit or a zero, "#" a digit only; digits beyond the placeholders go
// before the leftmost one; other characters are copied.
QString RellenaEnteros(const QString& patron, const std::string& enteros) {
  qsizetype primerMarcador = -1;
  for (qsizetype i = 0; i < patron.size(); ++i)
    if (EsMarcador(patron[i])) {
      primerMarcador = i;
      break;
    }
  if (primerMarcador < 0) return patron + QString::fromLatin1(enteros);

  QString salida;
  auto pendiente = static_cast<qsizetype>(enteros.size());
  for (qsizetype i = patron.size(); i-- > 0;) {
    const QChar c = patron[i];
    if (!EsMarcador(c)) {
      salida.prepend(c);
      continue;
    }
    if (pendiente > 0)
      salida.prepend(QChar::fromLatin1(enteros[--pendiente]));
    else if (c == u'0')
      salida.prepend(u'0');
    if (i == primerMarcador && pendiente > 0) salida.prepend(QString::fromLatin1(enteros.data(), pendiente));
  }
  return salida;
}

// Fills the decimal part from the left: trailing zeros shown only up to the
// last "0" placeholder.
QString RellenaDecimales(const QString& patron, std::string decimales) {
  size_t minimo = 0, marcador = 0;
  for (const QChar c : patron)
    if (EsMarcador(c) && (++marcador, c == u'0')) minimo = marcador;
  while (decimales.size() > minimo && decimales.back() == '0') decimales.pop_back();

  QString salida;
  size_t siguiente = 0;
  for (const QChar c : patron) {
    if (!EsMarcador(c))
      salida += c;
    else if (siguiente < decimales.size())
      salida += QChar::fromLatin1(decimales[siguiente++]);
  }
  return salida;
}

// ---- Reading numbers ----

bool EsCifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool EsBlanco(QChar c) { return c == u' ' || c == u'\t'; }

// The text in the C form std::from_chars reads ("-12.5e3"), or nullopt when
// it is not a strict number.
std::optional<std::string> FormaC(const QString& texto, QChar signoDecimal) {
  qsizetype i = 0, fin = texto.size();
  while (i < fin && EsBlanco(texto[i])) ++i;
  while (fin > i && EsBlanco(texto[fin - 1])) --fin;
  std::string c;
  if (i < fin && (texto[i] == u'+' || texto[i] == u'-')) {
    if (texto[i] == u'-') c += '-';
    ++i;
  }
  int cifras = 0;
  auto copiaCifras = [&] {
    int n = 0;
    for (; i < fin && EsCifra(texto[i]); ++i, ++n) c += static_cast<char>(texto[i].unicode());
    return n;
  };
  cifras += copiaCifras();
  if (i < fin && texto[i] == signoDecimal) {
    c += '.';
    ++i;
    cifras += copiaCifras();
  }
  if (cifras == 0) return std::nullopt;
  if (i < fin && QStringLiteral("EeDd").contains(texto[i])) {
    c += 'e';
    ++i;
    if (i < fin && (texto[i] == u'+' || texto[i] == u'-')) c += static_cast<char>(texto[i++].unicode());
    if (copiaCifras() == 0) return std::nullopt;
  }
  if (i != fin) return std::nullopt;
  return c;
}

// For a number std::from_chars found out of range: true when it is too
// large (an overflow), false when too small (it reads as zero). Decided by
// the decimal exponent of its first non-zero digit.
bool EsDesbordamiento(const std::string& c) {
  const auto posE = c.find('e');
  const std::string mantisa = c.substr(0, posE);
  long exponente = 0;
  if (posE != std::string::npos) {
    bool negativo = c[posE + 1] == '-';
    for (size_t k = posE + 1; k < c.size(); ++k)
      if (c[k] >= '0' && c[k] <= '9') exponente = std::min(exponente * 10 + (c[k] - '0'), 1000000L);
    if (negativo) exponente = -exponente;
  }
  const auto punto = std::min(mantisa.find('.'), mantisa.size());
  const auto primera = mantisa.find_first_of("123456789");
  if (primera == std::string::npos) return false;
  const long posicion = primera < punto ? static_cast<long>(punto - primera) - 1 : static_cast<long>(punto) - static_cast<long>(primera);
  return exponente + posicion > 0;
}

}  // namespace

double RedondeaPar(double x) {
  if (!std::isfinite(x) || std::fabs(x) >= kSinFraccion) return x;
  return RedondeaConEmpate(x, EmpateExacto);
}

// A number of decimals of 0 or less rounds to a whole number, without the
// tie tolerance: a whole-number half is always exact in binary.
double RedondeaDecimales(double x, int decimales) {
  if (decimales <= 0) return RedondeaPar(x);
  const double escala = std::pow(10.0, decimales);
  const double escalado = x * escala;
  if (!std::isfinite(escalado) || std::fabs(escalado) >= kSinFraccion) return x;
  return std::copysign(RedondeaConEmpate(escalado, EmpateTolerante) / escala, x);
}

std::optional<int16_t> AEntero16(double x) { return AEntero<int16_t>(x); }
std::optional<int32_t> AEntero32(double x) { return AEntero<int32_t>(x); }

std::optional<float> ASimple(double x) {
  if (!(std::fabs(x) <= std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(x);
}

int AcotaEntero(double x, int minimo, int maximo) {
  if (!(x > minimo)) return minimo;
  if (!(x < maximo)) return maximo;
  return static_cast<int>(x);
}

double Int(double x) { return std::floor(x); }

std::optional<int64_t> DivEntera(double a, double b) {
  const auto dividendo = AEntero<int64_t>(a);
  const auto divisor = AEntero<int64_t>(b);
  if (!dividendo || !divisor || *divisor == 0) return std::nullopt;
  if (*dividendo == std::numeric_limits<int64_t>::min() && *divisor == -1) return std::nullopt;
  return *dividendo / *divisor;
}

QString TextoNumero(double x, Precision p) {
  const QString escrito = TextoNumeroEscrito(x, p);
  return escrito.startsWith(u'-') ? escrito : u' ' + escrito;
}

QString TextoNumeroEscrito(double x, Precision p) {
  if (!std::isfinite(x)) return TextoNoFinito(x);
  if (x == 0.0) x = 0.0;  // a negative zero prints as 0
  return TextoGeneral(x, DigitosDe(p));
}

// A negative value that rounds to zero keeps its sign ("-0.0"), as the
// formatting the programs were written with shows it. An empty pattern gives
// the number as a record file writes it, with the decimal sign given.
QString Formatea(double x, const QString& patron, QChar signoDecimal) {
  if (!std::isfinite(x) || patron.isEmpty()) return TextoNumeroEscrito(x).replace(u'.', signoDecimal);
  const qsizetype punto = patron.indexOf(u'.');
  const QString parteEntera = punto < 0 ? patron : patron.left(punto);
  const QString parteDecimal = punto < 0 ? QString() : patron.mid(punto + 1);
  const auto decimales = static_cast<int>(std::count_if(parteDecimal.begin(), parteDecimal.end(), EsMarcador));

  const Cifras cifras = CifrasRedondeadas(std::fabs(x), decimales);
  QString salida = x < 0 ? QStringLiteral("-") : QString();
  salida += RellenaEnteros(parteEntera, cifras.enteros);
  if (punto >= 0) salida += signoDecimal + RellenaDecimales(parteDecimal, cifras.decimales);
  return salida;
}

bool EsNumerico(const QString& texto, QChar signoDecimal) { return LeeNumero(texto, signoDecimal).has_value(); }

std::optional<double> LeeNumero(const QString& texto, QChar signoDecimal) {
  const auto c = FormaC(texto, signoDecimal);
  if (!c) return std::nullopt;
  double valor = 0.0;
  const auto [fin, error] = std::from_chars(c->data(), c->data() + c->size(), valor);
  if (error == std::errc::result_out_of_range) {
    if (EsDesbordamiento(*c)) return std::nullopt;
    return c->front() == '-' ? -0.0 : 0.0;
  }
  if (error != std::errc() || fin != c->data() + c->size()) return std::nullopt;
  return valor;
}

QString TextoMinutosSegundos(double segundos, QChar signoDecimal) {
  const double total = RedondeaPar(segundos);
  const double minutos = Int(total / 60);
  return Formatea(minutos, QStringLiteral("##0"), signoDecimal) + u':' +
         Formatea(total - 60 * minutos, QStringLiteral("00"), signoDecimal);
}

}  // namespace zev
