#pragma once

// What differs between the maze and the path, as one table each program's
// folder fills in: the file and folder names, the help's slides, the data
// rows with their captions and steps, the colour roles' captions, the
// panels' designed sizes, the toggles and what the settings keep.

#include "PrefeLaberinto.h"

#include "DescripcionEjercicio.h"

#include <QString>

#include <array>
#include <vector>

namespace zev::laberinto {

// A data row: the Idioma line of its caption, its slider step, and
// whether it holds a whole number.
struct FilaLaberinto {
  int linea = 0;
  double paso = 1;
  bool entero = false;
};

struct VarianteLaberinto {
  Programa programa = Programa::Maze;
  // "Maze": Pref/PrefeMaze and <results root>/Maze.
  QString codigo;
  QString subcarpetaAyuda;  // "ZEV_Maze", in the language's help folder
  QString extensionAyuda;   // ".jpg"
  int lineaTitulo = 0;      // General
  int minimoIdioma = 0;
  // The rows top down; the rows, columns and exits are the last three.
  std::vector<FilaLaberinto> filas;
  // The Idioma lines of the six colour roles' captions.
  std::array<int, kRoles> lineasRoles{};
  // How far left of its frame a pop-up panel hangs, in slots.
  double panelesALaIzquierda = 0;
  // The designed sizes, in twips.
  double altoDatosTw = 0;
  double anchoColorTw = 0;
  double altoColorTw = 0;
  double anchoResultadosTw = 0;
  double altoResultadosTw = 0;
  // The maze keeps the sound in its settings and has the entry-position
  // toggle; its eye code starts at 0 whatever the file keeps. The path
  // starts with sound off and keeps its eye code.
  bool sonidoEnPrefe = false;
  bool conEntrada = false;
  bool ojoAlArrancar = false;
  // The padding of the save question's two lines.
  RellenoPregunta rellenoGrabar{20, 2};
  // Between the title and a file's name in the program caption.
  QString separadorFichero = QStringLiteral(" - ");
  // Lines another program filled first, with this program's own text.
  std::vector<TextoPropio> textosPropios;
};

// The first rows of the maze and the path: distance, time, board size.
int FilaFilas(const VarianteLaberinto& v);

// The shell's description of the program from its table.
DescripcionEjercicio DescripcionLaberinto(const VarianteLaberinto& v);

}  // namespace zev::laberinto
