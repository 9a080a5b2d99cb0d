/*
 * Answers which font families exist and fills the gaps in a font list. SustituyeFuentesAusentes
 * takes its test as a function, so the caller decides what counts as present.
 */
#include "FuentesSistema.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <array>

namespace zev {
namespace {

struct Sustituto {
  const char* windows;
  const char* sustituto;
};
constexpr std::array<Sustituto, 3> kSustitutos{{{"Arial", "Liberation Sans"},
                                                {"Times New Roman", "Liberation Serif"},
                                                {"Courier New", "Liberation Mono"}}};

}  // namespace

QStringList FuentesDelSistema() { return QFontDatabase::families(); }

QString FuenteResuelta(const QString& nombre) { return QFontInfo(QFont(nombre)).family(); }

bool FuentePresente(const QString& nombre, const QStringList& familias) {
  if (familias.contains(nombre, Qt::CaseSensitive)) return true;
  for (const Sustituto& s : kSustitutos)
    if (nombre == QLatin1String(s.windows)) return familias.contains(QLatin1String(s.sustituto), Qt::CaseSensitive);
  return false;
}

bool SustituyeFuentesAusentes(std::vector<QString>& fuentes, const std::function<bool(const QString&)>& presente) {
  bool cambiada = false;
  for (QString& nombre : fuentes) {
    if (presente(nombre)) continue;
    // Changed in place, so the other slots keep their numbers; two missing names leave Arial
    // twice.
    nombre = QStringLiteral("Arial");
    cambiada = true;
  }
  return cambiada;
}

}  // namespace zev
