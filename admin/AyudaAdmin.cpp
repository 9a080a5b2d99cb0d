#include "AyudaAdmin.h"

#include "SistemaFicheros.h"

#include <algorithm>

namespace zev {

std::array<int, kEntradasMapaAyuda> MapaAyuda(int ultimaAyuda) {
  std::array<int, kEntradasMapaAyuda> mapa{};
  const int hasta = std::min(ultimaAyuda, kEntradasMapaAyuda - 1);
  for (int k = 0; k <= hasta; ++k) mapa[k] = k == 0 ? 0 : (k == 1 ? 2 : k + 2);
  return mapa;
}

int PaginaAyuda(int actual, int ultimaAyuda, SentidoPagina sentido) {
  if (ultimaAyuda < 0) return 0;
  if (sentido == SentidoPagina::Atras) return actual <= 0 ? ultimaAyuda : actual - 1;
  return actual >= ultimaAyuda ? 0 : actual + 1;
}

QString EtiquetaPaginaAyuda(int j, int total) {
  return QString::number(j + 1) + QStringLiteral(" / ") + QString::number(total);
}

double IzquierdaEtiquetaAyudaTw(double anchoDiapositivaTw, const QString& etiqueta) {
  return anchoDiapositivaTw - 140.0 * etiqueta.size() - 120;
}

int CuentaDiapositivas(const QString& carpeta) {
  const QStringList nombres = ListaFicheros(carpeta);
  return static_cast<int>(std::count_if(nombres.begin(), nombres.end(),
                                        [](const QString& n) { return n.startsWith(QStringLiteral("Diapo")); }));
}

QString NombreDiapositiva(int j) { return QStringLiteral("Diapositiva%1.jpg").arg(j + 1); }

}  // namespace zev
