// The path's table: what it does differently from the maze.

#include "FormPath.h"

namespace zev {
namespace {

laberinto::VarianteLaberinto VariantePath() {
  laberinto::VarianteLaberinto v;
  v.programa = laberinto::Programa::Path;
  v.codigo = QStringLiteral("Path");
  v.subcarpetaAyuda = QStringLiteral("ZEV_Path");
  v.extensionAyuda = QStringLiteral(".JPG");
  v.lineaTitulo = 147;
  v.minimoIdioma = 451;
  // Distance, time, board size, path width, rows, columns, exits; the
  // working time is a whole number here.
  v.filas = {{64, 1, false}, {167, 1, true}, {169, 1, true}, {405, 1, true},
             {370, 2, true}, {371, 2, true}, {434, 1, true}};
  // Background, walls, path, buttons, text, goal.
  v.lineasRoles = {171, 438, 436, 172, 173, 451};
  v.panelesALaIzquierda = 1.5;
  v.altoDatosTw = 4835;
  v.anchoColorTw = 2825;
  v.altoColorTw = 4230;
  v.anchoResultadosTw = 6495;
  v.altoResultadosTw = 3615;
  v.sonidoEnPrefe = false;
  v.conEntrada = false;
  v.ojoAlArrancar = false;
  v.rellenoGrabar = {18, 2};
  v.separadorFichero = QStringLiteral(" -");
  v.textosPropios = {{TextoPropio::Tabla::Idioma, 169, "Tamaño del tablero", "Board size"}};
  return v;
}

}  // namespace

FormPath::FormPath(Entorno entorno, QWidget* padre) : FormLaberinto(VariantePath(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormPath"));
}

}  // namespace zev
