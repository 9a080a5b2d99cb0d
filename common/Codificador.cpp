#include "Codificador.h"

#include "Azar.h"
#include "Texto1252.h"

#include <array>

namespace zev {
namespace {

// Every program of the suite uses these same values: with them every code
// 32..255 other than '"', 127, 128 and 129 comes back unchanged, and none of
// those codes scrambles to '"', CR or LF.
constexpr std::array<int, 4> kClave = {3, 0, 3, 0};
constexpr int kLimitePliegue = 129;
constexpr int kPasoPliegue = 3;

constexpr int kLargoPortador = 13;
constexpr int kLargoClave = 4;
constexpr int kPosicionMinima = 2;
constexpr int kPosicionMaxima = 9;
constexpr int kDesplazamientoMarca = 20;
// Filler codes: "-" to "~", which leaves out the '"' and the ',' that would
// break a record field.
constexpr int kRellenoDesde = 45;
constexpr int kRellenoHasta = 126;

// A character with no Windows-1252 byte is handled as "?", the byte the
// record writer would store for it anyway.
int CodigoDe(QChar c) {
  const int codigo = CodigoWindows1252(c);
  return codigo < 0 ? '?' : codigo;
}

int CodificaCodigo(int codigo, int clave) {
  int s = codigo + clave;
  if (s > kLimitePliegue) s -= kPasoPliegue;
  return s;
}

int DescodificaCodigo(int codigo, int clave) {
  int d = codigo - clave;
  if (d > kLimitePliegue - kPasoPliegue) d += kPasoPliegue;
  if (d < 0 || d > 255) return ' ';
  return d;
}

template <typename Paso>
QString Transforma(const QString& texto, Paso paso) {
  QString resultado(texto.size(), QChar(u' '));
  for (qsizetype i = 0; i < texto.size(); ++i)
    resultado[i] = CaracterWindows1252(paso(CodigoDe(texto[i]), kClave[i % kClave.size()]));
  return resultado;
}

}  // namespace

QString Codifica(const QString& texto) { return Transforma(texto, CodificaCodigo); }

QString Descodifica(const QString& texto) { return Transforma(texto, DescodificaCodigo); }

QString CodificaClave(const QString& clave) {
  Azar& azar = Azar::Actual();
  azar.SiembraReloj();
  const int p = azar.Entero(kPosicionMinima, kPosicionMaxima);
  QString portador(kLargoPortador, QChar(u' '));
  portador[0] = CaracterWindows1252('0' + p + kDesplazamientoMarca);
  for (int i = 1; i < kLargoPortador; ++i)
    portador[i] = CaracterWindows1252(azar.Entero(kRellenoDesde, kRellenoHasta));
  const QString oculta = Codifica(clave.left(kLargoClave));
  for (qsizetype i = 0; i < oculta.size(); ++i) portador[p - 1 + i] = oculta[i];
  return portador;
}

QString DescodificaClave(const QString& portador) {
  if (portador.size() != kLargoPortador) return {};
  const int p = CodigoDe(portador[0]) - kDesplazamientoMarca - '0';
  if (p < kPosicionMinima || p > kPosicionMaxima) return {};
  return Descodifica(portador.mid(p - 1, kLargoClave));
}

}  // namespace zev
