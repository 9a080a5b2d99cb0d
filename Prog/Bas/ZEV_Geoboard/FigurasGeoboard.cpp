#include "FigurasGeoboard.h"

#include "Registro.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QFileInfo>

namespace zev::geoboard {
namespace {

QString NombreFigura(int numero) { return QStringLiteral("F") + QString::number(numero); }

void Dice(QString* fallo, const QString& texto) {
  if (fallo) *fallo = texto;
}

}  // namespace

QString CarpetaFiguras(const QString& carpetaPrograma) {
  QString base = carpetaPrograma;
  while (base.endsWith(u'/')) base.chop(1);
  const QString ruta = RutaEn(base, QStringLiteral("GeoBoard"));
  return QFileInfo(ruta).isDir() ? ruta : QString();
}

int CuentaFiguras(const QString& carpetaPrograma) {
  const QString carpeta = CarpetaFiguras(carpetaPrograma);
  if (carpeta.isEmpty()) return 0;
  int n = 0;
  while (QFileInfo(RutaEn(carpeta, NombreFigura(n + 1))).isFile()) ++n;
  return n;
}

std::optional<Figura> LeeFiguraDe(const QByteArray& bytes, QString* fallo) {
  LectorRegistros l(bytes);
  const auto k = l.LeeEntero();
  if (!k || *k < kMinimoVertices || *k > kMaximoVertices) {
    Dice(fallo, QStringLiteral("vertex count"));
    return std::nullopt;
  }
  Figura f;
  for (int i = 0; i < *k; ++i) {
    const auto c = l.LeeEntero();
    const auto r = l.LeeEntero();
    if (!c || !r) {
      Dice(fallo, QStringLiteral("vertex %1").arg(i + 1));
      return std::nullopt;
    }
    // Column c + C \ 2 + 1 and row r + R \ 2 + 1 on the largest board.
    const int columna = *c + kMaximoColumnas / 2 + 1, fila = *r + kMaximoFilas / 2 + 1;
    if (columna < 1 || columna > kMaximoColumnas || fila < 1 || fila > kMaximoFilas) {
      Dice(fallo, QStringLiteral("vertex %1 off the board").arg(i + 1));
      return std::nullopt;
    }
    f.vertices.push_back(QPoint(*c, *r));
  }
  return f;
}

std::optional<Figura> LeeFigura(const QString& carpetaPrograma, int numero, QString* fallo) {
  const QString carpeta = CarpetaFiguras(carpetaPrograma);
  const QString ruta = carpeta.isEmpty() ? QString() : RutaEn(carpeta, NombreFigura(numero));
  QFile fichero(ruta);
  if (ruta.isEmpty() || !fichero.open(QIODevice::ReadOnly)) {
    Dice(fallo, QStringLiteral("GeoBoard/") + NombreFigura(numero));
    return std::nullopt;
  }
  QString motivo;
  auto f = LeeFiguraDe(fichero.readAll(), &motivo);
  if (!f) Dice(fallo, QStringLiteral("GeoBoard/") + NombreFigura(numero) + QStringLiteral(": ") + motivo);
  return f;
}

}  // namespace zev::geoboard
