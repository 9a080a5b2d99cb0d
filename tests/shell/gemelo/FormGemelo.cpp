#include "FormGemelo.h"

#include "EjercicioPrueba.h"

namespace zev::prueba {

// The second program keeps its own preferences file and starts after a
// load phase; the first is the test exercise as it is.
DescripcionEjercicio DescripcionGemelo(const QString& ejecutable) {
  DescripcionEjercicio d = DescripcionPrueba();
  if (ejecutable == QStringLiteral("ZEV_GemeloDos")) {
    d.codigoPrefe = QStringLiteral("GemeloDos");
    d.intervaloCargaMs = 30;
    d.intervaloInicioMs = 50;
  } else {
    d.codigoPrefe = QStringLiteral("GemeloUno");
  }
  return d;
}

}  // namespace zev::prueba
