/*
 * Turns a run's records into report text, padding each value with blanks to a column width, so the
 * columns line up only in a fixed-pitch font.
 */
#include "InformeParquetry.h"

#include "TextosParquetry.h"

#include "Numeros.h"

#include <cmath>

namespace zev::parquetry {
namespace {

QString Derecha(const QString& t, int ancho) { return t.size() >= ancho ? t : QString(ancho - t.size(), u' ') + t; }
QString Izquierda(const QString& t, int ancho) { return t.size() >= ancho ? t : t + QString(ancho - t.size(), u' '); }

}  // namespace

QString LineaInforme(int k, const RegistroFigura& r, const QString& si) {
  const QString presentacion = QString::number(static_cast<long long>(RedondeaPar(r.presentacion)));
  return Derecha(QString::number(k), 2) + QStringLiteral("    ") + QString::number(r.grupo) +
         Derecha(QString::number(r.figura), 6) + Derecha(presentacion, 6) + QStringLiteral("   ") +
         Izquierda(NombreTransformacion(r.transformacion), 7) + Derecha(MinutosSegundos(std::abs(r.tiempo)), 6) +
         Derecha(r.fallo ? si : QStringLiteral("No"), 6) + QStringLiteral("  ") +
         Derecha(r.hecho ? si : QStringLiteral("No"), 5);
}

QStringList CabeceraInforme(const QString& titulo, const QString& id, const QString& hoy, const QString& columnas) {
  const QString linea = QStringLiteral("ID: ") + id;
  // An ID line of 9 characters and a date of 10 get 27 blanks between them. A long ID still keeps
  // one blank and pushes the date past the 46th column.
  const int blancos = std::max(1, 46 - static_cast<int>(linea.size() + hoy.size()));
  // A title of 20 characters gets 15 blanks before it; one longer than 50 starts at the left edge.
  return {QString(std::max(0, static_cast<int>(50 - titulo.size()) / 2), u' ') + titulo,
          linea + QString(blancos, u' ') + hoy, columnas};
}

}  // namespace zev::parquetry
