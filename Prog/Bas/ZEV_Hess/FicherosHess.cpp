#include "FicherosHess.h"

#include "Decimales.h"
#include "FicheroResultados.h"
#include "Numeros.h"
#include "Registro.h"

#include <QFile>

namespace zev::hess {
namespace {

bool LeeValores(LectorRegistros& l, ValoresPrefe& p) {
  if (!zev::LeeValores(l, p)) return false;
  // The colours and the switches become whole numbers: a file whose
  // values there are none is damaged.
  for (int i = 10; i <= 25; ++i)
    if (i != 22 && i != 23 && !EnteroDeValor(p[i])) return false;
  return true;
}

std::optional<double> NumeroDe(const std::optional<Valor>& v) {
  if (!v) return std::nullopt;
  if (const auto n = v->numero()) return *n;
  return Rdecimal(v->texto(), kDecimalVacio).numero;
}

Valor TextoDe(const char* t) { return Valor::Texto(QString::fromLatin1(t)); }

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
  p[0] = TextoDe("250");
  p[1] = TextoDe("3");
  p[2] = Valor::Numero(6);
  p[3] = TextoDe("2");
  p[4] = Valor::Texto(TextoLocal(2.5));
  p[5] = TextoDe("50");
  p[6] = Valor::Numero(24);
  p[7] = Valor::Numero(140);
  p[8] = TextoDe("85");
  p[9] = TextoDe("80");
  const std::array<int, 9> colores = {86, 86, 86, 180, 82, 82, 70, 140, 140};
  for (int i = 0; i < 9; ++i) p[10 + i] = Valor::Texto(QString::number(colores[i]));
  const std::array<int, 7> conmutadores = {0, 0, 1, 2, 0, 1, 1};
  for (int i = 0; i < 7; ++i) p[19 + i] = Valor::Numero(conmutadores[i]);
  p[26] = Valor::Numero(102, Precision::Simple);
  p[27] = Valor::Booleano(false);
  return p;
}

const std::array<Limites, kCamposHess>& LimitesDefecto() {
  static const std::array<Limites, kCamposHess> l{
      {{600, 25}, {12, 1}, {12, 1}, {95, 50}, {95, 50}, {30, 0.02}, {90, 10}}};
  return l;
}

std::optional<PrefeHess> LeePrefeHess(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeHess f;
  const auto id = l.LeeTexto();
  if (!id) return std::nullopt;
  f.id = *id;
  if (!LeeValores(l, f.p)) return std::nullopt;
  if (l.AlFinal()) return f;
  std::array<Limites, kCamposHess> limites{};
  for (Limites& lim : limites) {
    const auto maximo = NumeroDe(l.Lee());
    const auto minimo = NumeroDe(l.Lee());
    if (!minimo || !maximo) return std::nullopt;
    lim = {*maximo, *minimo};
  }
  f.limites = limites;
  return f;
}

std::optional<PrefeHess> LeePrefeHess(const QString& ruta) {
  QFile fichero(ruta);
  if (!fichero.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeePrefeHess(fichero.readAll());
}

QByteArray BytesPrefeHess(const PrefeHess& f) {
  EscritorRegistros e;
  e.Texto(f.id).FinLinea();
  EscribeValoresPrefe(e, f.p);
  const auto& limites = f.limites ? *f.limites : LimitesDefecto();
  for (const Limites& l : limites)
    e.Numero(l.maximo, Precision::Simple).Numero(l.minimo, Precision::Simple).FinLinea();
  return e.Bytes();
}

bool ResultadoHess::OjoCompleto(int e) const {
  for (const PuntoGuardado& q : puntos[e])
    if (q.h.isEmpty() || q.v.isEmpty()) return false;
  return true;
}

void FormatoHess::CambiaCabeceras(ResultadoHess& r, const CabecerasHess& c) {
  int k = 1;
  if (r.OjoCompleto(0)) {
    if (r.resumen.size() > 1) r.resumen[1] = CabeceraOjo(c.ojos[0], c.desviacion);
    k = 5;
  }
  if (r.OjoCompleto(1) && r.resumen.size() > k) r.resumen[k] = CabeceraOjo(c.ojos[1], c.desviacion);
}

std::optional<ResultadoHess> FormatoHess::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoHess r;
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
  for (auto& ojo : r.puntos)
    for (PuntoGuardado& q : ojo) {
      const auto dx = l.Lee(), dy = l.Lee();
      const auto h = l.LeeTexto(), v = l.LeeTexto();
      if (!dx || !dy || !h || !v || !dx->numero() || !dy->numero()) return std::nullopt;
      q = {*dx, *dy, *h, *v};
    }
  return r;
}

QByteArray FormatoHess::BytesDe(const ResultadoHess& r) const {
  EscritorRegistros e;
  e.Texto(r.id).Texto(r.nombre).Entero(r.resumen.size()).FinLinea();
  for (const QString& linea : r.resumen) e.Texto(linea).FinLinea();
  for (const Valor& v : r.comun) e.Campo(v);
  e.FinLinea();
  EscribeValoresPrefe(e, r.p);
  for (const auto& ojo : r.puntos)
    for (const PuntoGuardado& q : ojo) {
      e.Campo(q.dx).Campo(q.dy).FinLinea();
      e.Texto(q.h).Texto(q.v).FinLinea();
    }
  return e.Bytes();
}

}  // namespace zev::hess
