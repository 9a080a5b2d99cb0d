/*
 * Converts the Hess preferences and saved results to and from file bytes, leaving the shared parts
 * of both formats to common routines. Results are a common header followed by the points of each
 * eye, and the reader and writer must walk them in the same order. An unreadable file gives
 * nullopt, never a half-filled result.
 */
#include "FicherosHess.h"

#include "Decimales.h"
#include "FicheroResultados.h"
#include "Numeros.h"
#include "Registro.h"

#include <QFile>

namespace zev::hess {
namespace {

Valor TextoDe(const char* t) { return Valor::Texto(QString::fromLatin1(t)); }

}  // namespace

const FormaPrefeAnaglifo& FormaPrefe() {
  static const FormaPrefeAnaglifo forma{OrdenLimites::MaximoMinimo,
                                        {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25}};
  return forma;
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
  // The nine colours fill places 10 to 18 and the seven switches below 19 to 25, so a longer list
  // would run into the next group.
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
  return LeeFicheroPrefeAnaglifo<kCamposHess>(bytes, FormaPrefe());
}

// Limits are filled in on a copy, so the file has them while the caller's settings stay without.
QByteArray BytesPrefeHess(const PrefeHess& f) {
  PrefeHess g = f;
  if (!g.limites) g.limites = LimitesDefecto();
  return BytesFicheroPrefeAnaglifo(g, OrdenLimites::MaximoMinimo);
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
  if (!LeeCabeceraResultado(l, r, FormaPrefe())) return std::nullopt;
  for (auto& ojo : r.puntos)
    for (PuntoGuardado& q : ojo) {
      // Declarators are evaluated left to right, so the reads follow the file.
      const auto dx = l.Lee(), dy = l.Lee();
      const auto h = l.LeeTexto(), v = l.LeeTexto();
      if (!dx || !dy || !h || !v || !dx->numero() || !dy->numero()) return std::nullopt;
      q = {*dx, *dy, *h, *v};
    }
  return r;
}

QByteArray FormatoHess::BytesDe(const ResultadoHess& r) const {
  EscritorRegistros e;
  EscribeCabeceraResultado(e, r);
  for (const auto& ojo : r.puntos)
    for (const PuntoGuardado& q : ojo) {
      e.Campo(q.dx).Campo(q.dy).FinLinea();
      e.Texto(q.h).Texto(q.v).FinLinea();
    }
  return e.Bytes();
}

}  // namespace zev::hess
