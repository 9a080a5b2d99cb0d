#include "FicherosWorth.h"

#include "Decimales.h"
#include "FicheroResultados.h"
#include "Numeros.h"
#include "Registro.h"

#include <QFile>

namespace zev::worth {
namespace {

bool LeeValores(LectorRegistros& l, ValoresPrefe& p) {
  if (!zev::LeeValores(l, p)) return false;
  // The options and the colours become whole numbers: a file whose values
  // there are none is damaged.
  for (int i = 10; i <= 25; ++i)
    if (!EnteroDeValor(p[i])) return false;
  return true;
}

std::optional<double> NumeroDe(const std::optional<Valor>& v) {
  if (!v) return std::nullopt;
  if (const auto n = v->numero()) return *n;
  const Decimal d = Rdecimal(v->texto(), kDecimalVacio);
  return d.numero;
}

}  // namespace

std::optional<int> EnteroDeValor(const Valor& v) {
  std::optional<double> n = v.numero();
  if (!n && v.tipo() == TipoValor::Texto) n = Rdecimal(v.texto(), kDecimalVacio).numero;
  if (!n) {
    const auto b = v.booleano();
    if (!b) return std::nullopt;
    return *b ? -1 : 0;
  }
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

ValoresPrefe PrefeDefecto() {
  ValoresPrefe p;
  p[0] = Valor::Numero(250);
  const std::array<const char*, 5> datos = {"70", "0.2", "25", "2.5", "50"};
  for (int i = 1; i <= 5; ++i) p[i] = Valor::Texto(TextoLocal(Rdecimal(QString::fromLatin1(datos[i - 1]), SignosDecimales{})));
  const std::array<int, 4> resto = {40, 200, 40, 0};
  for (int i = 6; i <= 9; ++i) p[i] = Valor::Numero(resto[i - 6]);
  const std::array<int, 9> colores = {86, 86, 86, 180, 82, 82, 70, 140, 140};
  for (int i = 10; i <= 18; ++i) p[i] = Valor::Numero(colores[i - 10]);
  const std::array<int, 7> opciones = {0, 0, 0, 1, 1, 0, 0};
  for (int i = 19; i <= 25; ++i) p[i] = Valor::Numero(opciones[i - 19]);
  p[26] = Valor::Numero(102);
  p[27] = Valor::Booleano(false);
  return p;
}

std::optional<PrefeWorth> LeePrefeWorth(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeWorth f;
  const auto id = l.LeeTexto();
  if (!id) return std::nullopt;
  f.id = *id;
  if (!LeeValores(l, f.p)) return std::nullopt;
  if (l.AlFinal()) return f;
  std::array<Limites, kCamposWorth> limites{};
  for (Limites& lim : limites) {
    const auto minimo = NumeroDe(l.Lee());
    const auto maximo = NumeroDe(l.Lee());
    if (!minimo || !maximo) return std::nullopt;
    lim = {*maximo, *minimo};
  }
  f.limites = limites;
  return f;
}

std::optional<PrefeWorth> LeePrefeWorth(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeePrefeWorth(fichero.readAll());
}

QByteArray BytesPrefeWorth(const PrefeWorth& f) {
  EscritorRegistros e;
  e.Texto(f.id).FinLinea();
  EscribeValoresPrefe(e, f.p);
  if (f.limites)
    for (const Limites& l : *f.limites)
      e.Numero(l.minimo, Precision::Simple).Numero(l.maximo, Precision::Simple).FinLinea();
  return e.Bytes();
}

std::optional<ResultadoWorth> FormatoWorth::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoWorth r;
  const auto id = l.LeeTexto(), nombre = l.LeeTexto();
  const auto cuenta = l.LeeEntero();
  if (!id || !nombre || !cuenta || *cuenta < 0 || *cuenta > 100) return std::nullopt;
  r.id = *id;
  r.nombre = *nombre;
  for (int i = 0; i < *cuenta; ++i) {
    const auto linea = l.LeeTexto();
    if (!linea) return std::nullopt;
    r.resumen << *linea;
  }
  for (Valor& v : r.comun) {
    const auto leido = l.Lee();
    if (!leido) return std::nullopt;
    v = *leido;
  }
  if (!LeeValores(l, r.p)) return std::nullopt;
  const auto mm = l.LeeNumero(), dp = l.LeeNumero();
  const auto s = l.LeeEntero();
  if (!mm || !dp || !s) return std::nullopt;
  r.mm = *mm;
  r.dp = *dp;
  r.separacion = *s;
  return r;
}

QByteArray FormatoWorth::BytesDe(const ResultadoWorth& r) const {
  EscritorRegistros e;
  e.Texto(r.id).Texto(r.nombre).Entero(r.resumen.size()).FinLinea();
  for (const QString& linea : r.resumen) e.Texto(linea).FinLinea();
  for (const Valor& v : r.comun) e.Campo(v);
  e.FinLinea();
  EscribeValoresPrefe(e, r.p);
  e.Numero(r.mm, Precision::Simple).Numero(r.dp, Precision::Simple).Entero(r.separacion).FinLinea();
  return e.Bytes();
}

}  // namespace zev::worth
