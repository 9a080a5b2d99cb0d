/*
 * Claims a file name by creating it empty before its contents are saved. ReservaNombreResultados
 * feeds candidate names to ReservaNombreLibre, which creates the first free one, and
 * SueltaNombreReservado undoes a claim left unfilled.
 */
#include "ReservaNombre.h"

#include "NombreResultados.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace zev {

std::optional<QString> ReservaNombreLibre(const QString& carpeta, const std::function<QString(int)>& candidato,
                                          int intentos) {
  for (int k = 0; k < intentos; ++k) {
    const QString nombre = candidato(k);
    const auto ruta = RutaDentroDe(carpeta, nombre);
    if (!ruta || ExisteFichero(*ruta)) continue;
    QFile f(*ruta);
    // NewOnly joins the existence check and the create in one operation; the look above alone
    // would let two programs take one name.
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return nombre;
    // Taken between the look and the create: the next name is tried.
    if (f.exists()) continue;
    // No file is there, so the failure is no collision and the search stops.
    return std::nullopt;
  }
  return std::nullopt;
}

std::optional<QString> ReservaNombreResultados(const QString& carpeta, const QString& nombre, int minutos) {
  const auto leido = NombreResultados::Lee(nombre);
  const QTime hora = leido ? QTime::fromString(leido->hora(), QStringLiteral("HH'h'mm'm'")) : QTime();
  const auto candidato = [&](int k) {
    if (k == 0) return nombre;
    if (!hora.isValid()) return QString();
    // With minutos = 3 and a name at 10h58m, the tries are 10h58m, 10h59m and 11h00m.
    return NombreResultados::Compone(leido->id(), leido->fecha(), hora.addSecs(60 * k), leido->sufijo()).Texto();
  };
  return ReservaNombreLibre(carpeta, candidato, minutos);
}

void SueltaNombreReservado(const QString& carpeta, const QString& nombre) {
  const auto ruta = RutaDentroDe(carpeta, nombre);
  if (ruta && QFileInfo(*ruta).exists() && QFileInfo(*ruta).size() == 0) QFile::remove(*ruta);
}

}  // namespace zev
