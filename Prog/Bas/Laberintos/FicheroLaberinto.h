#pragma once

// The results file of a maze or path run, written as the programs have
// always written it: line 1 the patient, the file name and the number of
// summary lines (negated in the maze, which marks its six-role colour
// block), the four summary lines, the settings line, the two counter
// lines (the path a third with its route and move sums), then the colours:
// the maze's six roles of each mode, the path's first four. A maze file
// of the older layout has a positive count and four roles a mode.

#include "PrefeLaberinto.h"

#include "FormatoResultados.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <optional>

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
  // The maze's flags as the file holds them, written back as they are;
  // empty for a run composed on screen (then eye, sound, entry).
  QString banderas;
  // A maze file of the older layout: twelve colour lines. A path file
  // read with eighteen.
  bool viejo = false;
  bool seisRoles = false;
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
  bool operator==(const DatosFicheroLaberinto&) const = default;
};

QByteArray BytesFicheroLaberinto(const DatosFicheroLaberinto& d);

// The whole file read, nullopt when a field is missing, of the wrong kind
// or out of its range (a grid larger than the largest board, a colour
// mode other than 0..2, a colour component outside 0..255).
std::optional<DatosFicheroLaberinto> LeeFicheroLaberinto(Programa programa, const QByteArray& bytes);

// The older maze layout in the current one: count -4, and roles 5 and 6
// of each mode taken from roles 4 and 2; every other value as read.
void AFormatoActual(DatosFicheroLaberinto& d);

// The layout behind the shell's save, search and format pass. A rewrite
// keeps each file's own values (its settings line, counters, colours, ID,
// name and summary); only the older maze layout is written again, in the
// current one.
class FormatoLaberinto final : public FormatoDe<DatosFicheroLaberinto> {
 public:
  explicit FormatoLaberinto(Programa programa) : m_programa(programa) {}

 protected:
  std::optional<DatosFicheroLaberinto> LeeDatos(const QByteArray& bytes) const override {
    return LeeFicheroLaberinto(m_programa, bytes);
  }
  QByteArray BytesDe(const DatosFicheroLaberinto& d) const override { return BytesFicheroLaberinto(d); }
  bool EsViejoDe(const DatosFicheroLaberinto& d) const override { return d.viejo; }
  void ActualizaDe(DatosFicheroLaberinto& d, const QString&) const override { laberinto::AFormatoActual(d); }
  std::optional<SesionProgreso> SesionDe(const DatosFicheroLaberinto&, const QString&) const override {
    return std::nullopt;
  }

 private:
  Programa m_programa;
};

}  // namespace zev::laberinto
