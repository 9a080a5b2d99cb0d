#include "PrefeMemoria.h"

#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::memoria {
namespace {

// Upper limit first, then lower, in the order of Dato.
constexpr std::array<Limites, kDatos> kLimites = {{{600, 0}, {100, 0}, {100, 1}, {300, 1}, {9, 3}, {9, 2}, {5, 2}}};
constexpr std::array<double, kDatos> kPasos = {10, 1, 1, 1, 1, 1, 1};
constexpr ColoresMemoria kColores = {{{0, 0, 100, 240, 240, 180, 180, 180, 255},
                                      {86, 86, 86, 180, 82, 82, 70, 140, 140},
                                      {180, 10, 40, 255, 65, 9, 255, 204, 0}}};

// A field's text as the number it reads as, in the locale's notation.
QString TextoCampo(const Valor& v) {
  return TextoLocal(Rdecimal(v.texto(), kDecimalDoble).valor());
}

// Digit k (from 0) of a value's text; nullopt past its end or on a
// character that is no digit.
std::optional<int> Digito(const QString& t, int k) {
  if (k >= t.size() || !t[k].isDigit()) return std::nullopt;
  return t[k].unicode() - u'0';
}

// A whole number of line 3 (a text or a bare number).
std::optional<int> Entero(const Valor& v) {
  // Vacio leaves text that is no number without a value, so it is rejected here instead of being
  // read as 0.
  const auto n = Rdecimal(v.texto(), FormaDecimal{SiNoNumero::Vacio, Precision::Doble}).numero;
  if (!n || !std::isfinite(*n)) return std::nullopt;
  return AEntero16(*n);
}

}  // namespace

std::array<Limites, kDatos> LimitesDefecto() { return kLimites; }
const std::array<double, kDatos>& PasosDatos() { return kPasos; }

// Content, test, level, colour mode, pause and eye keep the initial values of the struct.
PrefeMemoria PrefeDefecto() {
  PrefeMemoria p;
  p.datos = {QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("5"),
             QStringLiteral("9"), QStringLiteral("9"), QStringLiteral("5")};
  p.colores = kColores;
  p.limites = kLimites;
  return p;
}

std::optional<PrefeMemoria> LeePrefeMemoria(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeMemoria p;
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  p.id = id->texto();
  const auto linea2 = l.LeeVarios(6);
  const auto linea3 = l.LeeVarios(5);
  if (!linea2 || !linea3) return std::nullopt;
  for (int k = 0; k < 5; ++k) p.datos[1 + k] = TextoCampo((*linea2)[k]);
  const Valor& distancia = (*linea2)[5];
  const auto d = distancia.tipo() == TipoValor::Numero ? distancia.numero()
                                                        : Rdecimal(distancia.texto(), kDecimalVacio).numero;
  // Unlike the other fields, a distance that does not read rejects the whole file.
  if (!d || !std::isfinite(*d)) return std::nullopt;
  p.datos[kDistancia] = TextoLocal(*d);
  const QString codigos = (*linea3)[1].texto().trimmed();
  // The length tells the layouts apart: "2" is a test alone, "72" is content 7 with test 2.
  if (codigos.size() == 1) {
    // The older layout: content and test are the first two values, the
    // characters' count serves the figures too and the fifth is the pairs.
    const auto contenido = Digito((*linea3)[0].texto().trimmed(), 0);
    const auto prueba = Digito(codigos, 0);
    if (!contenido || !prueba) return std::nullopt;
    p.contenido = *contenido;
    p.prueba = *prueba;
    // The pairs must be taken before the figures are overwritten: 9 and 5 read into fields 4 and 5
    // become 9, 9 and 5 in fields 4 to 6.
    p.datos[kParejas] = p.datos[kFiguras];
    p.datos[kFiguras] = p.datos[kCaracteres];
  } else {
    const auto contenido = Digito(codigos, 0);
    const auto prueba = Digito(codigos, 1);
    if (!contenido || !prueba || codigos.size() != 2) return std::nullopt;
    p.contenido = *contenido;
    p.prueba = *prueba;
    p.datos[kParejas] = TextoCampo((*linea3)[0]);
  }
  // A single digit can still be 8 or 9, or a test above 2, and these reject the file.
  if (p.contenido >= kContenidos || p.prueba >= kPruebas) return std::nullopt;
  const auto nivel = Entero((*linea3)[2]);
  const auto modo = Entero((*linea3)[3]);
  const QString pausaOjo = (*linea3)[4].texto().trimmed();
  const auto pausa = Digito(pausaOjo, 0);
  // A text with the pause digit alone means eye 0.
  const auto ojo = pausaOjo.size() > 1 ? Digito(pausaOjo, 1) : std::optional<int>(0);
  if (!nivel || !modo || !pausa || !ojo) return std::nullopt;
  // From here numbers out of range fall back to 0 instead of rejecting the file: level 2 or colour
  // mode 5 both become 0.
  p.nivel = *nivel == 1 ? 1 : 0;
  p.modoColor = *modo >= 0 && *modo <= 2 ? *modo : 0;
  p.pausa = *pausa == 1 ? 1 : 0;
  p.ojo = *ojo <= 2 ? *ojo : 0;
  for (auto& modoColores : p.colores)
    for (int& v : modoColores) {
      const auto c = LeeComponenteColor(l);
      if (!c) return std::nullopt;
      v = *c;
    }
  // A file ending right after its colours takes the default limits; one that goes on must have
  // limits that read.
  if (l.AlFinal()) {
    p.limites = kLimites;
    return p;
  }
  if (!LeeLimites(l, p.limites)) return std::nullopt;
  return p;
}

QByteArray BytesPrefeMemoria(const PrefeMemoria& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  for (int k = 1; k <= 5; ++k) e.Texto(p.datos[k]);
  e.Numero(Rdecimal(p.datos[kDistancia], kDecimalDoble).valor(), Precision::Simple).FinLinea();
  e.Texto(p.datos[kParejas])
      .Texto(QString::number(p.contenido) + QString::number(p.prueba))
      .Texto(QString::number(p.nivel))
      .Texto(QString::number(p.modoColor))
      .Texto(QString::number(p.pausa) + QString::number(p.ojo))
      .FinLinea();
  // Three components to a line give three lines per mode, nine in all, in the order the reader
  // takes them.
  for (const auto& modo : p.colores)
    for (int k = 0; k < 9; k += 3) e.Entero(modo[k]).Entero(modo[k + 1]).Entero(modo[k + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

}  // namespace zev::memoria
