// The acuity chart's tables and rules as pure arithmetic: screen geometry,
// chart rows and pages, the letter-height tables, the measurement rules and
// the results table.

#include "GeometriaAV.h"
#include "MedidasAV.h"

#include <cmath>

#include <gtest/gtest.h>

namespace zev::av {
namespace {

// A font whose "E" is as wide as 0.7 and as tall as 1.15 of the size in
// twips, like Arial bold.
MideE MetricaFija() {
  return [](double puntos) { return std::pair{0.7 * 20 * puntos, 1.15 * 20 * puntos}; };
}

OpcionesTabla Opciones(double anchoCm, double altoCm, double distancia, Vision vision = Vision::Normal) {
  const GeometriaPantalla g = CalculaGeometria(28800, 16200, anchoCm, altoCm, false, distancia);
  OpcionesTabla o;
  o.distanciaCm = distancia;
  o.twipsPorMmH = g.twipsPorMmH;
  o.anchoVentanaTw = 28800;
  o.altoVentanaTw = 16200;
  o.vision = vision;
  return o;
}

TEST(Geometria, FilasDeLaTablaDeAlturasSegunPantallaYDistancia) {
  const struct {
    double altoCm, distancia;
    double logMarMaximo;
    int filas;
  } casos[] = {{30, 500, 1.57, 18}, {30, 40, 2.66, 22}, {10, 500, 1.09, 13}};
  for (const auto& c : casos) {
    const GeometriaPantalla g = CalculaGeometria(28800, 16200, 50, c.altoCm, false, c.distancia);
    EXPECT_NEAR(g.logMarMaximo, c.logMarMaximo, 0.005) << c.altoCm << " " << c.distancia;
    EXPECT_EQ(g.filasAltura, c.filas) << c.altoCm << " " << c.distancia;
  }
  // Inches count 25.4 mm; twips per mm come from the window and Comunes only.
  const GeometriaPantalla p = CalculaGeometria(28800, 16200, 20, 10, true, 500);
  EXPECT_DOUBLE_EQ(p.anchoMm, 508);
  EXPECT_DOUBLE_EQ(p.twipsPorMmH, 28800 / 508.0);
}

TEST(TablaAV, FilasNormalesBajaVisionYSesion) {
  const TablaAV normal = CreaTablaAV(Opciones(60, 34, 500), MetricaFija());
  ASSERT_EQ(normal.Filas(), 12);
  const double av[12] = {0.10, 0.13, 0.16, 0.20, 0.25, 0.32, 0.40, 0.50, 0.63, 0.79, 1.00, 1.26};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(normal.Fila(i).logMar, (11 - i) / 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(normal.Fila(i).av, av[i - 1]) << i;
  }
  EXPECT_EQ(normal.Fila(12).altoTexto, normal.Fila(11).altoTexto);

  const TablaAV baja = CreaTablaAV(Opciones(60, 34, 100, Vision::Baja), MetricaFija());
  ASSERT_EQ(baja.Filas(), 10);  // LogMAR 2.0 is never shown
  EXPECT_NEAR(baja.Fila(1).logMar, 1.9, 1e-12);
  EXPECT_NEAR(baja.Fila(10).logMar, 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(baja.Fila(10).av, 0.1);
  EXPECT_EQ(baja.cifras, 3);
  EXPECT_EQ(baja.paginas.size(), 10u);

  OpcionesTabla s = Opciones(60, 34, 500);
  s.sesion = true;
  const TablaAV sesion = CreaTablaAV(s, MetricaFija());
  EXPECT_DOUBLE_EQ(sesion.Fila(4).av, 0.4);
  EXPECT_NEAR(sesion.Fila(4).logMar, 0.398, 0.0005);
}

TEST(TablaAV, PaginasSegunElTamanoDeLaPrimeraFila) {
  const TablaAV lejos = CreaTablaAV(Opciones(30, 17, 500), MetricaFija());
  ASSERT_EQ(lejos.paginas.size(), 5u);  // row 1 is taller than a third of the window
  EXPECT_EQ(lejos.paginas[0].primera, 1);
  EXPECT_EQ(lejos.paginas[0].ultima, 1);
  EXPECT_EQ(lejos.Fila(1).letras, 2);
  const TablaAV cerca = CreaTablaAV(Opciones(60, 34, 100), MetricaFija());
  ASSERT_EQ(cerca.paginas.size(), 4u);
  EXPECT_EQ(cerca.paginas[3].primera, 9);
  EXPECT_EQ(cerca.paginas[3].ultima, 12);
  EXPECT_EQ(cerca.Fila(1).letras, 3);
  EXPECT_EQ(cerca.Fila(3).letras, 5);
}

// A distance so long that the largest rows need fonts of 2160 points or
// more: they are dropped from the top and the chart numbers from the first
// row kept; with fewer than two rows left the warning stands instead.
TEST(TablaAV, FilasDemasiadoGrandesSeQuitanDesdeArriba) {
  OpcionesTabla o = Opciones(5, 4.5, 500);  // 576 twips per mm
  const TablaAV t = CreaTablaAV(o, MetricaFija());
  ASSERT_FALSE(t.aviso);
  ASSERT_GT(t.quitadas, 0);
  EXPECT_EQ(t.Filas(), 12 - t.quitadas);
  for (const FilaAV& f : t.filas) EXPECT_LT(f.puntos, kPuntosMaximos);
  EXPECT_NEAR(t.Fila(1).logMar, (11 - (t.quitadas + 1)) / 10.0, 1e-12);
  EXPECT_EQ(t.paginas.back().ultima, t.Filas());

  o.twipsPorMmH = 5000;
  const TablaAV nada = CreaTablaAV(o, MetricaFija());
  EXPECT_TRUE(nada.aviso);
  EXPECT_TRUE(nada.filas.empty());
}

TEST(TablaPixeles, PasosQueDanLosMismosPixelesSeSaltan) {
  // 2 pixels per mm at 500 cm: the first LogMAR steps round to the same
  // stroke and are skipped.
  const TablaAltura t = CreaTablaPixeles(500, 2, 22, Vision::Normal);
  ASSERT_GE(t.filas.size(), 2u);
  EXPECT_LT(t.distintas, 12);
  for (size_t i = 1; i < t.filas.size(); ++i) EXPECT_GT(t.filas[i].pixeles, t.filas[i - 1].pixeles);
  for (const FilaAltura& f : t.filas) {
    EXPECT_NEAR(f.alturaMm, 5.0 * f.pixeles / 2, 0.0005);
    EXPECT_NEAR(f.av, 1 / MarDeTrazo(f.pixeles / 2.0, 500), 0.0005);
  }
  const TablaAltura fina = CreaTablaPixeles(40, 100, 12, Vision::Normal);
  EXPECT_EQ(fina.distintas, 12);
  EXPECT_EQ(fina.ultima, 12);
}

TEST(TablaAltura, ValoresDeLasFilas) {
  const TablaAltura t = LlenaTablaAltura(400, 22, Vision::Normal);
  EXPECT_DOUBLE_EQ(t.filas[0].logMar, -0.2);
  EXPECT_DOUBLE_EQ(t.filas[11].logMar, 0.9);
  EXPECT_DOUBLE_EQ(t.filas[21].logMar, 1.9);
  EXPECT_DOUBLE_EQ(t.filas[2].alturaMm, 5.818);  // LogMAR 0 at 4 m
  const TablaAltura baja = LlenaTablaAltura(500, 18, Vision::Baja);
  EXPECT_EQ(baja.primera, 12);
  EXPECT_EQ(baja.ultima, 18);
}

TEST(Medida, ReglasDeDigitosYClics) {
  const TablaAV t = CreaTablaAV(Opciones(60, 34, 100), MetricaFija());
  const struct {
    int fila, digito;
    double av;
  } digitos[] = {{5, 3, 0.23}, {5, 5, 0.25}, {2, 1, 0.10}, {1, 2, 0.09}, {12, 5, 1.26}};
  for (const auto& c : digitos)
    EXPECT_DOUBLE_EQ(AVDeLogMar(LogMarDigito(t, c.fila, c.digito)), c.av) << c.fila << " " << c.digito;
  EXPECT_NEAR(LogMarClic(0.3, 3, 5), 0.34, 1e-12);
  EXPECT_NEAR(TextoAV(1 / std::pow(10.0, LogMarClic(0.3, 3, 5)), 2, u'.').toDouble(), 0.46, 1e-12);
  EXPECT_DOUBLE_EQ(LogMarClic(0.3, 5, 5), 0.3);
}

TEST(Medida, PasosDeContrasteYGris) {
  std::vector<double> bajando;
  double c = 0.2;
  for (int i = 0; i < 12; ++i) bajando.push_back(c = BajaContraste(c));
  EXPECT_NEAR(bajando[0], 0.1, 1e-9);
  EXPECT_NEAR(bajando[1], 0.09, 1e-9);
  EXPECT_NEAR(bajando[9], 0.01, 1e-9);
  EXPECT_NEAR(bajando[11], 0.01, 1e-9);
  EXPECT_NEAR(SubeContraste(0.99), 1.0, 1e-12);
  EXPECT_NEAR(SubeContraste(0.05), 0.06, 1e-12);
  EXPECT_EQ(GrisContraste(1), 0);
  EXPECT_EQ(GrisContraste(0.1), 209);
}

TEST(TablaMedidas, MismaClaveSobrescribeYOrdena) {
  TablaMedidas m;
  ASSERT_TRUE(m.Anota(TipoSerie::Contraste, 0.5, 0, 0.4));
  ASSERT_TRUE(m.Anota(TipoSerie::Contraste, 1.0, 0, 0.8));
  ASSERT_TRUE(m.Anota(TipoSerie::Contraste, 0.5, 0, 0.5));
  ASSERT_TRUE(m.Anota(TipoSerie::Contraste, 0.5, 1, 0.32));
  const auto& filas = m.series[0].filas;
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_DOUBLE_EQ(filas[0].clave, 1.0);  // highest contrast first
  EXPECT_DOUBLE_EQ(filas[1].av[0], 0.5);
  EXPECT_DOUBLE_EQ(filas[1].av[1], 0.32);
  for (double p : {1.0, -2.0, 0.5}) m.Anota(TipoSerie::Potencia, p, 2, 0.6);
  EXPECT_DOUBLE_EQ(m.series[1].filas.front().clave, -2.0);  // most negative power first
  // A full series takes no new key and keeps what it holds.
  TablaMedidas llena;
  for (int i = 0; i < kCapacidadSerie; ++i) ASSERT_TRUE(llena.Anota(TipoSerie::Potencia, i * 0.5, 0, 0.5));
  EXPECT_FALSE(llena.Anota(TipoSerie::Potencia, 100, 0, 0.5));
  EXPECT_EQ(llena.series[1].filas.size(), 30u);
  EXPECT_TRUE(llena.Anota(TipoSerie::Potencia, 0.5, 1, 0.7));
}

}  // namespace
}  // namespace zev::av
