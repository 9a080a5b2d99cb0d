#include "FigurasParquetry.h"

#include "Registro.h"

#include <QDir>

namespace zev {
namespace {

struct Grupo {
  const char* espanol;
  const char* ingles;
};

// Groups 1 to 6 by their pieces, as the tables name them ("2 Piezas").
constexpr Grupo kGrupos[9] = {{"2 Piezas", "2 Pieces"},
                              {"3 Piezas", "3 Pieces"},
                              {"4 Piezas", "4 Pieces"},
                              {"5 Piezas", "5 Pieces"},
                              {"6 Piezas", "6 Pieces"},
                              {"7 Piezas", "7 Pieces"},
                              {"Figuras de ocho piezas", "Eight-piece figures"},
                              {"Figuras de diez piezas", "Ten-piece figures"},
                              {"Figuras grandes", "Large figures"}};

}  // namespace

namespace {

EscritorRegistros EscritorGrupos() {
  EscritorRegistros e;
  e.Entero(9).FinLinea();
  for (int g = 0; g < 9; ++g)
    e.Texto(QString::fromUtf8(kGrupos[g].espanol))
        .Texto(QStringLiteral("P") + QString::number(g + 1))
        .Texto(QString::fromUtf8(kGrupos[g].ingles))
        .FinLinea();
  return e;
}

}  // namespace

QByteArray BytesGruposParquetry() { return EscritorGrupos().Bytes(); }

Resultado GrabaGruposParquetry(const QString& carpetaPrograma) {
  const QString carpeta = carpetaPrograma + QStringLiteral("/Parquetry");
  if (!QDir().mkpath(carpeta)) return Resultado::Fallo(QStringLiteral("cannot make ") + carpeta);
  return EscritorGrupos().Guarda(carpeta + QStringLiteral("/Grupos"), Escritura::SiCambia);
}

}  // namespace zev
