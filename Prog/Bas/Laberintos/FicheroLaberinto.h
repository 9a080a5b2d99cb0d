#pragma once

// The results file of a maze or path run, written as the programs have
// always written it: line 1 the patient, the file name and the number of
// summary lines (negated in the maze, which marks its six-role colour
// block), the four summary lines, the settings line, the two counter
// lines (the path a third with its route and move sums), then the colours:
// the maze's six roles of each mode, the path's first four.

#include "PrefeLaberinto.h"

#include "FormatoResultados.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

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

// Whether the bytes open as this program's results file: line 1 the
// patient, the file name and the summary count (the maze's -4 or 4, the
// path's 4 or -4), then that many summary lines.
bool EsFicheroLaberinto(const QByteArray& bytes);

// The layout behind the shell's save, search and format pass: a file is
// kept byte for byte as read, never taken for an older layout and never
// rewritten; the run on show is composed by the form.
class FormatoLaberinto final : public FormatoResultados {
 public:
  explicit FormatoLaberinto(std::function<QByteArray()> corrida) : m_corrida(std::move(corrida)) {}
  std::unique_ptr<FicheroLeido> Lee(const QByteArray& bytes) const override;
  QByteArray Bytes(const FicheroLeido& f) const override;
  bool EsViejo(const FicheroLeido&) const override { return false; }
  void AFormatoActual(FicheroLeido&, const QString&) const override {}
  std::optional<SesionProgreso> Sesion(const FicheroLeido&, const QString&) const override { return std::nullopt; }
  std::unique_ptr<FicheroLeido> Corrida() const override;

 private:
  std::function<QByteArray()> m_corrida;
};

}  // namespace zev::laberinto
