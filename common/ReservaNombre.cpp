#include "ReservaNombre.h"

#include "SistemaFicheros.h"

#include <QFile>
#include <QFileInfo>

namespace zev {

std::optional<QString> ReservaNombreLibre(const QString& carpeta, const std::function<QString(int)>& candidato,
                                          int intentos) {
  for (int k = 0; k < intentos; ++k) {
    const QString nombre = candidato(k);
    const auto ruta = RutaDentroDe(carpeta, nombre);
    if (!ruta || ExisteFichero(*ruta)) continue;
    QFile f(*ruta);
    if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return nombre;
    // Taken between the look and the create: the next name is tried.
    if (f.exists()) continue;
    return std::nullopt;
  }
  return std::nullopt;
}

void SueltaNombreReservado(const QString& carpeta, const QString& nombre) {
  const auto ruta = RutaDentroDe(carpeta, nombre);
  if (ruta && QFileInfo(*ruta).exists() && QFileInfo(*ruta).size() == 0) QFile::remove(*ruta);
}

}  // namespace zev
