/*
 * Reads and writes the results of the fixation disparity test and turns the mean and base code of
 * an axis into a signed value. LeeDatos takes the fields in the order BytesDe writes them and
 * returns nothing when one is missing or does not fit, so the two must change together. An empty
 * path marks the older layout, whose point counts are corrected on reading. ActualizaDe fills the
 * path in, so it has to run before BytesDe writes an old result again.
 */
#include "FicherosDispar.h"

#include "FicheroResultados.h"

#include <QDir>

#include <cmath>

namespace zev::dispar {
namespace {

// Reading and writing share this order; a change here would put the values of existing files in
// the wrong places.
constexpr std::array<int, 10> kOrdenLinea = {0, 2, 3, 1, 4, 5, 6, 7, 8, 9};
// A curve holds at most 30 points an axis; a count beyond is no count.
constexpr int kMaximoPuntos = 30;

bool LeePuntos(LectorRegistros& l, int n, std::vector<PuntoCurva>& puntos) {
  for (int j = 0; j < n; ++j) {
    const auto prisma = l.LeeNumero(), disparidad = l.LeeNumero();
    if (!prisma || !disparidad) return false;
    puntos.push_back({*prisma, *disparidad});
  }
  return true;
}

}  // namespace

QString TextoBase(double media, double codigo, bool horizontal) {
  if (media == 0) return {};
  if (codigo == 0) return horizontal ? QStringLiteral("B Ext") : QStringLiteral("B Sup");
  if (codigo == 1) return horizontal ? QStringLiteral("B Int") : QStringLiteral("B Inf");
  return {};
}

double DisparidadConSigno(double media, double codigo) {
  if (codigo == 0) return std::abs(media);
  if (codigo == 1) return -std::abs(media);
  // A mean of -0.4 with the curve sign -1 gives 0.4.
  return media * codigo;
}

QString FormatoDispar::RutaDe(const QString& nombre) const {
  return QDir::toNativeSeparators(m_carpeta + u'/' + nombre);
}

std::optional<ResultadoDispar> FormatoDispar::LeeDatos(const QByteArray& bytes) const {
  LectorRegistros l(bytes);
  ResultadoDispar r;
  auto cabecera = LeeCabeceraResultados(l, 1000);
  if (!cabecera) return std::nullopt;
  r.id = cabecera->id;
  r.ruta = cabecera->nombre;
  r.resumen = std::move(cabecera->resumen);
  r.comun = cabecera->comun;
  if (!LeeValoresEnOrden(l, kOrdenLinea, r.p)) return std::nullopt;
  const auto sH = l.LeeNumero(), sV = l.LeeNumero();
  const auto tH = l.LeeEntero(), tV = l.LeeEntero();
  const auto mH = l.LeeNumero(), mV = l.LeeNumero(), bH = l.LeeNumero(), bV = l.LeeNumero();
  if (!sH || !sV || !tH || !tV || !mH || !mV || !bH || !bV || *tH < 0 || *tV < 0) return std::nullopt;
  // The braces fill the fields in the order ResultadoDispar declares them, so a field added there
  // must be added here at the same place.
  r = {r.id, r.ruta, r.resumen, r.comun, r.p, *sH, *sV, *tH, *tV, *mH, *mV, *bH, *bV, {}, {}};
  const auto marca = r.comun[5].numero();
  if (!marca) return std::nullopt;
  if (*marca != 0) return r;
  const auto nH = l.LeeEntero(), nV = l.LeeEntero();
  if (!nH || !nV || *nH < 0 || *nV < 0) return std::nullopt;
  const bool viejo = r.ruta.isEmpty();
  // An old count of 4 stands for 5 point lines, while 0 stays 0.
  const int puntosH = *nH > 0 && viejo ? *nH + 1 : *nH, puntosV = *nV > 0 && viejo ? *nV + 1 : *nV;
  if (puntosH > kMaximoPuntos + 1 || puntosV > kMaximoPuntos + 1) return std::nullopt;
  if (!LeePuntos(l, puntosH, r.puntosH) || !LeePuntos(l, puntosV, r.puntosV)) return std::nullopt;
  return r;
}

QByteArray FormatoDispar::BytesDe(const ResultadoDispar& r) const {
  EscritorRegistros e;
  EscribeLineasCabecera(e, r.id, r.ruta, r.resumen);
  // The marker comes from the points and not from comun[5], so the line of counts follows exactly
  // when the marker written is 0.
  const bool conCurva = !r.puntosH.empty() || !r.puntosV.empty();
  for (int k = 0; k < 5; ++k) e.Campo(r.comun[k]);
  e.Entero(conCurva ? 0 : 1).FinLinea();
  EscribeValoresEnOrden(e, kOrdenLinea, r.p);
  e.Numero(r.sumaH, Precision::Simple).Numero(r.sumaV, Precision::Simple).Entero(r.totalH).Entero(r.totalV);
  e.Numero(r.mediaH, Precision::Simple).Numero(r.mediaV, Precision::Simple);
  e.Numero(r.baseH, Precision::Simple).Numero(r.baseV, Precision::Simple).FinLinea();
  if (!conCurva) return e.Bytes();
  e.Entero(static_cast<int64_t>(r.puntosH.size())).Entero(static_cast<int64_t>(r.puntosV.size())).FinLinea();
  for (const auto* puntos : {&r.puntosH, &r.puntosV})
    for (const PuntoCurva& p : *puntos)
      e.Numero(p.prisma, Precision::Simple).Numero(p.disparidad, Precision::Simple).FinLinea();
  return e.Bytes();
}

void FormatoDispar::ActualizaDe(ResultadoDispar& r, const QString& nombre) const {
  // The path is set first, so the summary is composed with it in place; without a summary function
  // the lines read stay.
  r.ruta = RutaDe(nombre);
  if (m_resumen) r.resumen = m_resumen(r);
}

std::optional<SesionProgreso> FormatoDispar::SesionDe(const ResultadoDispar& r, const QString& nombre) const {
  // Horizontal comes first, as in the chart's series.
  return SesionProgreso{EtiquetaSesion(nombre),
                        {DisparidadConSigno(r.mediaH, r.baseH), DisparidadConSigno(r.mediaV, r.baseV)}};
}

}  // namespace zev::dispar
