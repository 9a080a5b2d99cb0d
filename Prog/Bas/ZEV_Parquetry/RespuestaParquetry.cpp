/*
 * Formats figure times, averages them and judges a construction against the model. The comparison
 * relies on the expected centres and rotation indices already being set in the model, and it
 * changes the construction only when the answer is right.
 */
#include "RespuestaParquetry.h"

#include "Numeros.h"

#include <cmath>

namespace zev::parquetry {

QString TextoTiempo(double t) {
  double m = std::floor(t / 60);
  double s = RedondeaPar(t - 60 * m);
  if (s >= 60) {
    m += 1;
    s -= 60;
  }
  return QStringLiteral("t = ") + QString::number(static_cast<long long>(m)) + u':' +
         QString::number(static_cast<long long>(s));
}

QString MinutosSegundos(double t) {
  // The minutes come from the already rounded time, so the seconds cannot show 60: 119.7 rounds to
  // 120, giving 2 minutes and a rest of -0.3, shown as "2:00".
  const long long m = static_cast<long long>(RedondeaPar(t)) / 60;
  const long long ss = static_cast<long long>(RedondeaPar(t - 60.0 * m));
  return QString::number(m) + u':' + QStringLiteral("%1").arg(ss, 2, 10, QChar(u'0'));
}

double TiempoMedio(double total, const std::vector<RegistroFigura>& registros) {
  int a = 0;
  for (const RegistroFigura& r : registros)
    if (r.tiempo > 0) ++a;
  // The total is the caller's, not a sum of the records: a total of 90 with times 40, -20 and 50
  // gives 90 / 2 = 45.
  return a > 0 ? total / a : 0;
}

bool ComparaConstruccion(const Modelo& modelo, Construccion& construccion, bool silueta,
                         const std::array<int, 4>& coloresPiezas) {
  const auto& piezas = construccion.piezas();
  // Two empty sets pass this test and count as a right answer.
  if (piezas.size() != modelo.size()) return false;
  std::vector<bool> usada(piezas.size(), false);
  std::vector<int> orden;
  for (const PiezaModelo& j : modelo) {
    for (size_t k = 0; k < piezas.size(); ++k) {
      const PiezaCampo& c = piezas[k];
      if (usada[k] || c.tipo != j.tipo) continue;
      // The slot is tested before it indexes coloresPiezas, so a piece with a slot outside 0..3
      // matches only in silhouette mode.
      if (!silueta && (c.ranura < 0 || c.ranura > 3 || coloresPiezas[c.ranura] != j.color)) continue;
      if (c.giro != j.giroEsperado) continue;
      // The distance must be strictly smaller: an offset of (108, 144) is exactly 180 twips and is
      // refused.
      if (std::hypot(double(c.x - j.xEsperado), double(c.y - j.yEsperado)) >= kDistanciaAjuste) continue;
      usada[k] = true;
      orden.push_back(static_cast<int>(k));
      break;
    }
  }
  // Each model piece takes at most one unused piece, so with equal counts a full list means a
  // one-to-one match. Entry i is then the construction piece that answers model piece i.
  if (orden.size() != piezas.size()) return false;
  construccion.Reordena(orden);
  construccion.Centra();
  return true;
}

}  // namespace zev::parquetry
