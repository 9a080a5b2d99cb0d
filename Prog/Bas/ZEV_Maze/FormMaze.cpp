// The maze's table: what it does differently from the path.

#include "FormMaze.h"

namespace zev {
namespace {

laberinto::VarianteLaberinto VarianteMaze() {
  laberinto::VarianteLaberinto v;
  v.programa = laberinto::Programa::Maze;
  v.codigo = QStringLiteral("Maze");
  v.subcarpetaAyuda = QStringLiteral("ZEV_Maze");
  v.extensionAyuda = QStringLiteral(".jpg");
  v.lineaTitulo = 146;
  v.minimoIdioma = 441;
  // Distance, time, board size, rows, columns, exits; rows and columns
  // step by two, so they stay odd.
  v.filas = {{64, 1, false}, {167, 1, false}, {169, 1, true}, {370, 2, true}, {371, 2, true}, {434, 1, true}};
  // Background, walls, path, marker point, buttons, text.
  v.lineasRoles = {171, 438, 436, 437, 172, 173};
  v.panelesALaIzquierda = 1.75;
  v.altoDatosTw = 4235;
  v.anchoColorTw = 2805;
  v.altoColorTw = 4235;
  v.anchoResultadosTw = 6135;
  v.altoResultadosTw = 3375;
  v.sonidoEnPrefe = true;
  v.conEntrada = true;
  v.ojoAlArrancar = true;
  // The save question's lines start 20 blanks less half their length in:
  // 20 blanks before the question would run it past the panel's edge.
  v.rellenoGrabar = {20, 2};
  v.textosPropios = {{TextoPropio::Tabla::Idioma, 169, "Tamaño del tablero", "Board size"}};
  return v;
}

}  // namespace

FormMaze::FormMaze(Entorno entorno, QWidget* padre) : FormLaberinto(VarianteMaze(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormMaze"));
}

}  // namespace zev
