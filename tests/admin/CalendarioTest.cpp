// The calendar's arithmetic (weekdays, month lengths, Good Friday, the grid
// of a month with its marks) and the calendar opened from the main menu.

#include "FormAdmin.h"

#include "ManejoAdmin.h"

#include "Calendario.h"
#include "Disposicion.h"
#include "Twips.h"

#include <gtest/gtest.h>

namespace zev {
namespace {

// Checks the date functions against tables of known dates, then the month grid that DisponeMes
// lays out, and last the calendar window under a fixed clock. Weekdays run from 0 for Sunday to 6
// for Saturday, while grid columns run from 1 to 7 and depend on the day the week starts with. The
// grid test walks each month with DiasDelMes and DiaSemana, so a fault in either shows there as
// well as in its own table.
TEST(Calendario, DiaSemana) {
  struct Caso {
    int anio, mes, dia, semana;
  };
  // The century rule matters here: 1900 has no 29 February, so 1 March 1900 is a Thursday (4), and
  // 15 October 1582, a Friday (5), is the first day of the Gregorian calendar.
  const Caso casos[] = {{2024, 5, 1, 3},  {2024, 9, 1, 0}, {2000, 1, 1, 6},  {2024, 2, 29, 4},
                        {2026, 4, 3, 5},  {1900, 3, 1, 4}, {2100, 12, 31, 5}, {1582, 10, 15, 5}};
  for (const Caso& c : casos) EXPECT_EQ(DiaSemana(c.anio, c.mes, c.dia), c.semana) << c.anio << "-" << c.mes << "-" << c.dia;
}

TEST(Calendario, PascuaYViernesSanto) {
  struct Caso {
    int anio;
    FechaMes pascua, viernes;
  };
  // Good Friday is two days before Easter and may fall in the month before: Easter on 1 April 2029
  // gives 30 March. 25 April 2038 is the latest date Easter can have.
  const Caso casos[] = {
      {2024, {3, 31}, {3, 29}}, {2025, {4, 20}, {4, 18}}, {2026, {4, 5}, {4, 3}},  {2019, {4, 21}, {4, 19}},
      {2029, {4, 1}, {3, 30}},  {2040, {4, 1}, {3, 30}},  {2018, {4, 1}, {3, 30}}, {2013, {3, 31}, {3, 29}},
      {2008, {3, 23}, {3, 21}}, {2038, {4, 25}, {4, 23}}, {2030, {4, 21}, {4, 19}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(DomingoPascua(c.anio), c.pascua) << c.anio;
    EXPECT_EQ(ViernesSanto(c.anio), c.viernes) << c.anio;
    EXPECT_EQ(DiaSemana(c.anio, c.viernes.mes, c.viernes.dia), 5) << c.anio;
  }
}

TEST(Calendario, LargoDelMesYPasos) {
  struct Caso {
    int anio, mes, dias;
  };
  // 2000 is divisible by 400 and keeps 29 February; 2100 is divisible by 100 but not by 400 and
  // loses it.
  const Caso casos[] = {{2000, 2, 29}, {2100, 2, 28}, {2024, 2, 29}, {2023, 2, 28},
                        {2024, 4, 30}, {2024, 11, 30}, {2024, 12, 31}, {2024, 7, 31}};
  for (const Caso& c : casos) EXPECT_EQ(DiasDelMes(c.anio, c.mes), c.dias) << c.anio << "-" << c.mes;
  EXPECT_EQ(MesSiguiente({2024, 12}), (AnioMes{2025, 1}));
  EXPECT_EQ(MesAnterior({2024, 1}), (AnioMes{2023, 12}));
  EXPECT_EQ(MesSiguiente({2024, 5}), (AnioMes{2024, 6}));
}

TEST(Calendario, RejillaDelMes) {
  struct Caso {
    int anio, mes;
    InicioSemana inicio;
    int columnaDel1, filas;
    double alto;
  };
  // Rows follow from the cells before day 1 plus the days: September 2024 starts on a Sunday, so a
  // Monday week has 6 + 30 = 36 cells and needs a sixth row, a Sunday week 30 cells and five.
  // February 2021 fills four rows exactly, yet the height stays at that of five.
  const Caso casos[] = {
      {2024, 5, InicioSemana::Lunes, 3, 5, 2300},   {2024, 5, InicioSemana::Domingo, 4, 5, 2300},
      {2024, 9, InicioSemana::Lunes, 7, 6, 2700},   {2024, 9, InicioSemana::Domingo, 1, 5, 2300},
      {2021, 2, InicioSemana::Lunes, 1, 4, 2300},   {2026, 3, InicioSemana::Domingo, 1, 5, 2300},
  };
  for (const Caso& c : casos) {
    const MesCalendario m = DisponeMes(c.anio, c.mes, c.inicio, std::nullopt);
    ASSERT_EQ(static_cast<int>(m.dias.size()), DiasDelMes(c.anio, c.mes));
    EXPECT_EQ(m.dias[0].columna, c.columnaDel1) << c.anio << "-" << c.mes;
    EXPECT_EQ(m.filas, c.filas) << c.anio << "-" << c.mes;
    EXPECT_EQ(m.altoTw, c.alto);
    const int columnaDomingo = c.inicio == InicioSemana::Lunes ? 7 : 1;
    for (int d = 1; d <= DiasDelMes(c.anio, c.mes); ++d)
      if (DiaSemana(c.anio, c.mes, d) == 0) {
        EXPECT_EQ(m.dias[d - 1].columna, columnaDomingo);
      }
  }
}

TEST(Calendario, Marcas) {
  const QColor rojo(255, 0, 0), azul(0, 0, 255), amarillo(255, 255, 0), negro(0, 0, 0), blanco(255, 255, 255);
  struct Caso {
    int anio, mes;
    std::optional<int> hoy;
    int dia;
    QColor texto, fondo;
  };
  const Caso casos[] = {
      {2024, 3, std::nullopt, 29, rojo, blanco},  // Good Friday
      {2024, 3, std::nullopt, 28, negro, blanco},
      {2024, 3, std::nullopt, 31, rojo, blanco},  // a Sunday
      {2025, 1, std::nullopt, 1, rojo, blanco},
      {2024, 12, std::nullopt, 25, rojo, blanco},
      {2024, 12, std::nullopt, 26, negro, blanco},
      {2024, 5, 14, 14, azul, amarillo},
      {2024, 5, 19, 19, azul, amarillo},  // today's mark overrides the Sunday red
      {2024, 3, 29, 29, rojo, amarillo},  // a holiday keeps its red on today's yellow
      {2024, 12, 25, 25, rojo, amarillo},
  };
  for (const Caso& c : casos) {
    // Day n is at index n - 1. The day is copied out because the month is a temporary that ends
    // with this statement.
    const DiaCalendario d = DisponeMes(c.anio, c.mes, InicioSemana::Lunes, c.hoy).dias[c.dia - 1];
    EXPECT_EQ(d.texto, c.texto) << c.anio << "-" << c.mes << "-" << c.dia;
    EXPECT_EQ(d.fondo, c.fondo) << c.anio << "-" << c.mes << "-" << c.dia;
  }
}

TEST(CalendarioPantalla, SeAbreEnElMesDeInicioYPasaDeMes) {
  prueba::InstalacionPrueba inst;
  prueba::AdminEnMenu a(inst, QDateTime(QDate(2024, 12, 3), QTime(9, 5)));
  QLabel* fecha = a.Control<QLabel>(QStringLiteral("TFecha"));
  prueba::Pincha(fecha);
  QWidget* agenda = a.Control(QStringLiteral("Agenda"));
  ASSERT_TRUE(agenda->isVisible());
  EXPECT_EQ(a.Control<QLabel>(QStringLiteral("LblHora"))->text(), QStringLiteral("09h05m"));
  auto* mes = a.Control<QLabel>(QStringLiteral("LblMes"));
  EXPECT_EQ(mes->text(), a.form().Texto(QStringLiteral("NombresMes"), 12) + QStringLiteral(" 2024"));
  // 1 December 2024 is a Sunday: column 7 of a Monday week.
  EXPECT_EQ(GeometriaTw(a.Control(QStringLiteral("Dias(1)"))).izquierda, 6 * kAnchoDiaTw);
  EXPECT_EQ(a.Control<QLabel>(QStringLiteral("Dias(3)"))->palette().color(QPalette::Window), QColor(255, 255, 0));

  prueba::Pincha(a.Control(QStringLiteral("CmdMesMas")));
  EXPECT_TRUE(agenda->isVisible());
  EXPECT_EQ(mes->text(), a.form().Texto(QStringLiteral("NombresMes"), 1) + QStringLiteral(" 2025"));
  // 1 January 2025 is a Wednesday, so its red comes from the holiday and not from a Sunday.
  EXPECT_EQ(a.Control<QLabel>(QStringLiteral("Dias(1)"))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_FALSE(a.Control(QStringLiteral("Dias(31)"))->isHidden());
  prueba::Pincha(a.Control(QStringLiteral("CmdMesMenos")));
  prueba::Pincha(a.Control(QStringLiteral("CmdMesMenos")));
  // December, one month forward and two back: January 2025, December, November, whose 30 days
  // leave label 31 hidden.
  EXPECT_EQ(a.form().mesAgenda(), 11);
  EXPECT_TRUE(a.Control(QStringLiteral("Dias(31)"))->isHidden());

  prueba::Pincha(a.Control(QStringLiteral("Dias(5)")));
  EXPECT_FALSE(agenda->isVisible());
  prueba::Pincha(fecha);
  EXPECT_EQ(a.form().mesAgenda(), 12);  // each opening starts at the start month
}

}  // namespace
}  // namespace zev
