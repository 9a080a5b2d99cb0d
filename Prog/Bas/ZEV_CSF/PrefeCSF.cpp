#include "PrefeCSF.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace zev::csf {
namespace {

// A number written bare or as a text in either decimal sign.
std::optional<double> LeeNumeroTexto(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  if (v->tipo() == TipoValor::Numero) return v->numero();
  if (v->tipo() == TipoValor::Booleano) return *v->booleano() ? -1.0 : 0.0;
  const Decimal d = Rdecimal(v->texto(), kDecimalComun);
  return d.numero;
}

// A whole number that fits an integer; anything else (NaN included) fails.
std::optional<int> LeeEnteroTexto(LectorRegistros& l) {
  const auto n = LeeNumeroTexto(l);
  if (!n) return std::nullopt;
  const auto e = AEntero32(*n);
  if (!e) return std::nullopt;
  return *e;
}

}  // namespace

std::array<LimiteCSF, kParesLimites> LimitesDefecto() {
  return {{{1000, 40}, {18, 1.5}, {25, 0}, {10, 1}, {300, 10}, {255, 0}, {90, 10}, {2, 0}, {2, 0}, {1000, 0}, {1000, 0}}};
}

float PrefeCSF::frecuencia() const { return tablas.frecuencias[std::clamp(indiceFrecuencia, 1, kMaxFrecuencias)]; }
float PrefeCSF::contraste() const { return tablas.contrastes[std::clamp(indiceContraste, 1, kMaxContrastes)]; }

std::optional<PrefeCSF> LeeBloquePrefeCSF(LectorRegistros& l, const PrefeCSF& base) {
  PrefeCSF p = base;
  p.seleccion = {true, true, true, true, true, true};
  const auto distancia = LeeNumeroTexto(l);
  const auto iF = LeeEnteroTexto(l), iC = LeeEnteroTexto(l), limite = LeeEnteroTexto(l), modo = LeeEnteroTexto(l);
  const auto fijo = l.Lee();
  if (!distancia || !iF || !iC || !limite || !modo || !fijo) return std::nullopt;
  // The distance is written back as a whole number: a value no integer can
  // hold is a damaged file.
  if (!std::isfinite(*distancia) || std::abs(*distancia) > 1e9) return std::nullopt;
  p.distanciaCm = *distancia;
  p.indiceFrecuencia = *iF;
  p.indiceContraste = *iC;
  p.sensibilidadLimite = *limite;
  p.modo = *modo == 1 ? 1 : 0;
  const auto lado = LeeEnteroTexto(l), fondo = LeeEnteroTexto(l), difuminado = LeeEnteroTexto(l),
             pixeles = LeeEnteroTexto(l);
  if (!lado || !fondo || !difuminado || !pixeles) return std::nullopt;
  p.ladoMm = *lado;
  p.fondo = *fondo;
  p.difuminado = *difuminado;
  p.pixeles = *pixeles;
  const auto ajuste = LeeNumeroTexto(l), escala = LeeNumeroTexto(l);
  const auto leidos = l.LeeVarios(4);
  if (!ajuste || !escala || !leidos) return std::nullopt;
  // A factor of 0 or less would size the patch to nothing: the value in
  // force stays. The XY ratio is 1 at every start.
  if (*ajuste > 0) p.ajusteX = RedondeaDecimales(*ajuste, 3);
  p.mmPorTwip = *escala;
  p.relacionXY = 1;
  const auto opciones = l.LeeVarios(10);
  const auto conmutadores = l.Lee();
  if (!opciones || !conmutadores) return std::nullopt;
  // The options are flags: compared as read, rounded, so that no value of
  // the file has to fit an integer first.
  const auto redondo = [](const Valor& v) { return RedondeaPar(v.numero().value_or(0)); };
  const std::array<int, 4> columnas = {0, 2, 4, 5};
  for (int k = 0; k < 4; ++k) p.graficas[k] = redondo((*opciones)[columnas[k]]) != 0 ? 1 : 0;
  for (int k = 0; k < 3; ++k) p.ojos[k] = redondo((*opciones)[6 + k]) != 0 ? 1 : 0;
  p.puntero = redondo((*opciones)[9]) == 1 ? 1 : 0;
  const QString sonido = conmutadores->texto().trimmed();
  p.leyendas = 1;
  if (sonido.size() < 2) {
    p.sonido = sonido == QStringLiteral("1") ? 1 : 0;
  } else {
    p.sonido = sonido[0] == u'1' ? 1 : 0;
    p.leyendas = sonido[1] == u'1' ? 1 : 0;
  }
  const auto tablas = LeeBloqueTablas(l, p.tablas);
  if (!tablas) return std::nullopt;
  p.tablas = *tablas;
  // The indexes name table entries: outside the table they would read
  // past it, so they are brought inside.
  p.indiceFrecuencia = std::clamp(p.indiceFrecuencia, 1, std::max(1, p.tablas.nF));
  p.indiceContraste = std::clamp(p.indiceContraste, 1, std::max(1, p.tablas.nC));
  if (l.AlFinal()) {
    p.limites = LimitesDefecto();
    return p;
  }
  std::array<LimiteCSF, kParesLimites> limites{};
  bool iguales = false;
  for (LimiteCSF& par : limites) {
    const auto mx = LeeNumeroTexto(l), mn = LeeNumeroTexto(l);
    if (!mx || !mn) return std::nullopt;
    par = {*mx, *mn};
    // A pair whose minimum is not below its maximum gives the slider no
    // scale: all the pairs go back to their defaults.
    if (!(par.minimo < par.maximo)) iguales = true;
  }
  p.limites = iguales ? LimitesDefecto() : limites;
  if (!l.AlFinal()) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    const QString s = v->texto();
    for (int k = 0; k < 6 && k < s.size(); ++k)
      if (s[k] == u'0') p.seleccion[k] = false;
  }
  return p;
}

std::optional<PrefeCSF> LeePrefeCSF(const QString& ruta, const PrefeCSF& base) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeePrefeCSF(f.readAll(), base);
}

std::optional<PrefeCSF> LeePrefeCSF(const QByteArray& bytes, const PrefeCSF& base) {
  std::optional<LectorRegistros> l(std::in_place, bytes);
  const auto id = l->Lee();
  if (!id) return std::nullopt;
  auto p = LeeBloquePrefeCSF(*l, base);
  if (p) p->id = id->texto();
  return p;
}

namespace {

void EscribeCabecera(EscritorRegistros& e, const PrefeCSF& p, bool sonidoSolo) {
  e.Entero(static_cast<int64_t>(RedondeaPar(p.distanciaCm)))
      .Entero(p.indiceFrecuencia)
      .Entero(p.indiceContraste)
      .Entero(p.sensibilidadLimite)
      .Entero(p.modo)
      .Entero(2)
      .FinLinea();
  e.Entero(p.ladoMm).Entero(p.fondo).Entero(p.difuminado).Entero(p.pixeles).FinLinea();
  e.Texto(TextoLocal(p.ajusteX))
      .Texto(TextoLocal(p.mmPorTwip))
      .Texto(TextoLocal(p.relacionXY))
      .Texto(TextoLocal(p.anchoPantalla))
      .Texto(TextoLocal(p.altoPantalla))
      .Booleano(p.pulgadas)
      .FinLinea();
  e.Entero(p.graficas[0]).Entero(0).Entero(p.graficas[1]).Entero(0).Entero(p.graficas[2]).Entero(p.graficas[3]);
  for (int o : p.ojos) e.Entero(o);
  e.Entero(p.puntero);
  if (sonidoSolo) e.Entero(p.sonido).FinLinea();
  else e.Texto(QString::number(p.sonido) + QString::number(p.leyendas)).FinLinea();
}

}  // namespace

void EscribeBloquePrefeResultados(EscritorRegistros& e, const PrefeCSF& p) {
  EscribeCabecera(e, p, true);
  EscribeBloqueTablas(e, p.tablas, FormaBloque::Numeros);
}

void EscribeBloquePrefeCSF(EscritorRegistros& e, const PrefeCSF& p) {
  EscribeCabecera(e, p, false);
  EscribeBloqueTablas(e, p.tablas);
  for (const LimiteCSF& l : p.limites) e.Numero(l.maximo, Precision::Simple).Numero(l.minimo, Precision::Simple).FinLinea();
  QString seleccion;
  for (bool s : p.seleccion) seleccion += s ? u'1' : u'0';
  e.Texto(seleccion).FinLinea();
}

QByteArray BytesPrefeCSF(const PrefeCSF& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  EscribeBloquePrefeCSF(e, p);
  return e.Bytes();
}

Resultado GrabaPrefeCSF(const QString& ruta, const PrefeCSF& p) { return GuardaBytes(ruta, BytesPrefeCSF(p)); }

}  // namespace zev::csf
