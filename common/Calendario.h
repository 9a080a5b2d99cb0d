#pragma once

// The month calendar of the administrator and the menu: weekdays, the
// length of a month, Good Friday, month steps, and the grid of one month
// with its marks (Sundays, 1 January, 25 December, Good Friday, today).

#include <QColor>

#include <optional>
#include <vector>

namespace zev {

struct AnioMes {
  int anio = 0;
  int mes = 1;  // 1 to 12
  bool operator==(const AnioMes&) const = default;
};

// From December to January of the next year, and back.
AnioMes MesSiguiente(AnioMes am);
AnioMes MesAnterior(AnioMes am);

// Gregorian weekday, 0 Sunday to 6 Saturday.
int DiaSemana(int anio, int mes, int dia);

struct FechaMes {
  int mes = 0;
  int dia = 0;
  bool operator==(const FechaMes&) const = default;
};
// Easter Sunday by the anonymous Gregorian rule, and two days before it.
FechaMes DomingoPascua(int anio);
FechaMes ViernesSanto(int anio);

int DiasDelMes(int anio, int mes);

enum class InicioSemana { Lunes, Domingo };

struct DiaCalendario {
  int columna = 1;  // 1 to 7
  int fila = 1;     // week row, from 1
  QColor texto;
  QColor fondo;
};

struct MesCalendario {
  std::vector<DiaCalendario> dias;  // element d - 1 is day d
  int filas = 0;
  double altoTw = 0;  // height of the grid box
};

// Twips of one grid cell; the weekday heads take the row at top 0.
constexpr double kAnchoDiaTw = 480;
constexpr double kAltoDiaTw = 360;

// The grid of a month. diaHoy marks today when the month shown is the start
// month; today's mark gives the background, a later holiday mark the text.
MesCalendario DisponeMes(int anio, int mes, InicioSemana inicio, std::optional<int> diaHoy);

}  // namespace zev
