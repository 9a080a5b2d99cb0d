#pragma once

// The results file of a maze or path run, written as the programs have
// always written it: line 1 the patient, the file name and the number of
// summary lines (negated in the maze, which marks its six-role colour
// block), the four summary lines, the settings line, the two counter
// lines (the path a third with its route and move sums), then the colours:
// the maze's six roles of each mode, the path's first four.

#include "PrefeLaberinto.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace zev::laberinto {

struct DatosFicheroLaberinto {
  Programa programa = Programa::Maze;
  QString id;
  QString nombre;
  std::array<QString, 4> resumen;
  int modoColor = 0;
  double minutos = 0;  // the working time of the settings
  int columnas = 0;
  int filas = 0;
  int salidas = 0;
  double reservadoReal = 0;
  double distancia = 0;
  double tamano = 0;
  double anchoCamino = 0;  // the path's width percentage
  int ojo = 0;
  int sonido = 0;   // the maze's flags: eye, sound, entry position
  int entrada = 0;
  // The counters.
  double transcurrido = 0;  // minutes
  double relojPresentacion = 0;
  int resueltos = 0;
  int erroresSolucion = 0;
  double tiempoSolucion = 0;
  int presentados = 0;
  double relojTrazado = 0;
  int trazados = 0;
  int erroresTrazado = 0;
  double tiempoTrazado = 0;
  int sumaCortos = 0;
  int sumaMovimientos = 0;
  // Per mode the R, G, B of the six roles.
  std::array<std::array<int, 18>, 3> colores{};
};

QByteArray BytesFicheroLaberinto(const DatosFicheroLaberinto& d);

}  // namespace zev::laberinto
