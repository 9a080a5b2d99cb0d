/*
 * Works out weekdays, Easter and month lengths by integer arithmetic and lays one month out as a
 * grid. DisponeMes first places each day, starting from the weekday of day 1, then recolours
 * single days: today, then the holidays. That order matters, since a later mark replaces the text
 * colour. Months are taken as 1 to 12 and are not checked.
 */
#include "Calendario.h"

namespace zev {
namespace {

const QColor kNegro(0, 0, 0);
const QColor kBlanco(255, 255, 255);
const QColor kRojo(255, 0, 0);
const QColor kAzul(0, 0, 255);
const QColor kAmarillo(255, 255, 0);

// Floor division and modulo, so that years before 1 still give a weekday.
int Div(int a, int b) { return (a >= 0) ? a / b : -((-a + b - 1) / b); }
int Mod(int a, int b) { return a - b * Div(a, b); }

}  // namespace

AnioMes MesSiguiente(AnioMes am) { return am.mes >= 12 ? AnioMes{am.anio + 1, 1} : AnioMes{am.anio, am.mes + 1}; }

AnioMes MesAnterior(AnioMes am) { return am.mes <= 1 ? AnioMes{am.anio - 1, 12} : AnioMes{am.anio, am.mes - 1}; }

// January and February count as months 11 and 12 of the year before, so that a leap day falls at
// the end of a year. For 1 January 2024, a is 1, y 2023 and m 11; the sum is 2542, and modulo 7
// gives 1, Monday.
int DiaSemana(int anio, int mes, int dia) {
  const int a = (14 - mes) / 12;
  const int y = anio - a;
  const int m = mes + 12 * a - 2;
  return Mod(dia + y + Div(y, 4) - Div(y, 100) + Div(y, 400) + (31 * m) / 12, 7);
}

namespace {
// The result packs a date as month * 31 + day - 1: for 2024 it is 123, and 123 / 31 = 3 with
// remainder 30 means 31 March.
int SumaPascua(int anio) {
  const int a = Mod(anio, 19);
  const int b = Div(anio, 100);
  const int c = Mod(anio, 100);
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = Mod(19 * a + b - d - g + 15, 30);
  const int i = c / 4;
  const int k = c % 4;
  const int l = Mod(32 + 2 * e + 2 * i - h - k, 7);
  const int m = (a + 11 * h + 22 * l) / 451;
  return h + l - 7 * m + 114;
}
}  // namespace

FechaMes DomingoPascua(int anio) {
  const int s = SumaPascua(anio);
  return {s / 31, s % 31 + 1};
}

FechaMes ViernesSanto(int anio) {
  const int s = SumaPascua(anio);
  // Easter on 1 or 2 April puts Good Friday in March.
  if (s % 31 <= 1) return {3, s % 31 + 30};
  return {s / 31, s % 31 - 1};
}

int DiasDelMes(int anio, int mes) {
  switch (mes) {
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    case 2:
      return ((anio % 4 == 0 && anio % 100 != 0) || anio % 400 == 0) ? 29 : 28;
    default:
      return 31;
  }
}

MesCalendario DisponeMes(int anio, int mes, InicioSemana inicio, std::optional<int> diaHoy) {
  const int w = DiaSemana(anio, mes, 1);
  int columna = w == 0 ? 7 : w;
  int columnaRoja = 7;
  if (inicio == InicioSemana::Domingo) {
    columna = columna == 7 ? 1 : columna + 1;
    columnaRoja = 1;
  }
  MesCalendario r;
  const int largo = DiasDelMes(anio, mes);
  int fila = 1;
  for (int d = 1; d <= largo; ++d) {
    r.dias.push_back({columna, fila, columna == columnaRoja ? kRojo : kNegro, kBlanco});
    // The last day opens no new row: June 2024, Monday first, ends in column 7 and keeps 5 rows.
    if (++columna > 7 && d < largo) {
      columna = 1;
      ++fila;
    }
  }
  r.filas = fila;
  r.altoTw = fila <= 5 ? 2300 : 2700;
  const auto marca = [&r, largo](int dia, const QColor& texto, std::optional<QColor> fondo = std::nullopt) {
    if (dia < 1 || dia > largo) return;
    r.dias[dia - 1].texto = texto;
    if (fondo) r.dias[dia - 1].fondo = *fondo;
  };
  if (diaHoy) marca(*diaHoy, kAzul, kAmarillo);
  const FechaMes viernes = ViernesSanto(anio);
  if (viernes.mes == mes) marca(viernes.dia, kRojo);
  if (mes == 1) marca(1, kRojo);
  if (mes == 12) marca(25, kRojo);
  return r;
}

}  // namespace zev
