// The board's measures by tables: the maze's line width and the path's
// road width by the grid and the path width, the cell side and the grid's
// corner, the exit boxes' scale and fonts, and which exit each box holds.

#include "MedidasTablero.h"

#include <gtest/gtest.h>

namespace zev::laberinto {
namespace {

TEST(MedidasTablero, AnchosDeLineaYDeCamino) {
  const struct {
    int columnas, filas, linea;
  } lineas[] = {{15, 19, 6}, {7, 5, 10}, {14, 10, 10}, {15, 10, 8}, {14, 11, 8},
                {26, 5, 6},  {5, 19, 6}, {31, 5, 4},   {5, 26, 4},  {41, 31, 4}};
  for (const auto& c : lineas) EXPECT_EQ(AnchoLineaLaberinto(c.columnas, c.filas), c.linea) << c.columnas << "x" << c.filas;
  const struct {
    int columnas, filas;
    double porcentaje;
    int ancho;
  } caminos[] = {{17, 11, 100, 14}, {31, 11, 150, 12}, {21, 5, 100, 12}, {5, 15, 100, 12}, {26, 5, 100, 10},
                 {5, 17, 100, 10},  {5, 19, 100, 8},   {17, 11, 50, 7},  {17, 11, 125, 17}, {41, 31, 400, 32}};
  for (const auto& c : caminos)
    EXPECT_EQ(AnchoCamino(c.columnas, c.filas, c.porcentaje), c.ancho) << c.columnas << "x" << c.filas << " " << c.porcentaje;
}

TEST(MedidasTablero, LadoYEsquinaDeLaRejilla) {
  const GeometriaTablero m = GeometriaLaberinto(20000, 10000, 15, 19);
  EXPECT_FLOAT_EQ(m.lado, 8000.0f / 19);
  EXPECT_FLOAT_EQ(m.x0, (20000 - 15 * (8000.0f / 19)) / 2);
  EXPECT_FLOAT_EQ(m.y0, 1000);
  // The path's side is whole: CLng(421.05) = 421; by the width when the
  // grid is wide.
  const GeometriaTablero c = GeometriaCamino(20000, 10000, 15, 19);
  EXPECT_EQ(c.lado, 421);
  EXPECT_DOUBLE_EQ(c.x0, (20000 - 15 * 421) / 2.0);
  EXPECT_DOUBLE_EQ(c.y0, (10000 - 19 * 421) / 2.0);
  EXPECT_EQ(GeometriaCamino(10000, 10000, 41, 5).lado, 171);
}

TEST(MedidasTablero, CajasDeSalida) {
  const struct {
    TipoTablero tipo;
    int columnas;
    double escala;
    int numero, veredicto;
  } casos[] = {{TipoTablero::Laberinto, 31, 1, 48, 26},   {TipoTablero::Laberinto, 32, 0.9, 36, 20},
               {TipoTablero::Laberinto, 35, 0.9, 36, 20}, {TipoTablero::Laberinto, 36, 0.8, 28, 18},
               {TipoTablero::Camino, 31, 1, 36, 26},      {TipoTablero::Camino, 32, 0.9, 28, 20},
               {TipoTablero::Camino, 41, 0.8, 24, 18}};
  for (const auto& c : casos) {
    const CajasSalida k = CajasDe(c.tipo, c.columnas);
    EXPECT_DOUBLE_EQ(k.escala, c.escala) << c.columnas;
    EXPECT_EQ(k.letraNumero, c.numero) << c.columnas;
    EXPECT_EQ(k.letraVeredicto, c.veredicto) << c.columnas;
  }
  // The top exit is box S, the bottom exit box 1.
  EXPECT_EQ(CaptionCaja(4, 4), " 1 ");
  EXPECT_EQ(CaptionCaja(1, 4), " 4 ");
  EXPECT_EQ(CaptionCaja(2, 2), " 1 ");
  EXPECT_EQ(CaptionCaja(1, 2), " 2 ");
  EXPECT_EQ(CaptionCaja(1, 1), " 1 ");
  EXPECT_EQ(SalidaDeCaja(2, 3), 2);
}

}  // namespace
}  // namespace zev::laberinto
