#include "PanelResultadosLaberinto.h"

#include "TextosEjercicio.h"

#include <QLabel>

namespace zev::laberinto {
namespace {

// The column heads' cells after the ten values.
constexpr int kCabezaTiempo = 10;
constexpr int kCabezaErrores = 12;

DescripcionPanelResultados Tabla(bool maze) {
  DescripcionPanelResultados d;
  FilaResultados tiempo{0, -1};
  tiempo.columnas = {0};
  FilaResultados presentados{1, -1};
  presentados.columnas = {1, 8};
  FilaResultados cabezas{-1, -1};
  cabezas.columnas = {-1, kCabezaTiempo, kCabezaErrores};
  // LabelR(2) is "solved" and LabelR(3) "traced": the maze lists the
  // solved first, the path the traced.
  FilaResultados primera{maze ? 2 : 3, -1};
  primera.columnas = {2, 4, 6};
  FilaResultados segunda{maze ? 3 : 2, -1};
  segunda.columnas = {3, 5, 7};
  d.filas = {tiempo, presentados, cabezas, primera, segunda};
  if (!maze) {
    FilaResultados pasos{4, -1};
    pasos.columnas = {-1, 9};
    d.filas.push_back(pasos);
  }
  d.anchosColumnasTwips = {560, 2200, 900};
  d.anchoTwips = maze ? 6135 : 6495;
  d.altoTwips = maze ? 3375 : 3615;
  d.anchoCaptionTwips = d.anchoTwips - 120 - 60 - 3660 - 120;
  return d;
}

}  // namespace

PanelResultadosLaberinto::PanelResultadosLaberinto(bool maze, int lineaTitulo, QWidget* padre)
    : PanelResultadosEjercicio(Tabla(maze), padre), m_maze(maze), m_lineaTitulo(lineaTitulo) {
  for (int k : {1, 2, 3, 4, 5, 6, 7}) Resul(k)->setAlignment(Qt::AlignCenter);
  for (int k : {kCabezaTiempo, kCabezaErrores}) Resul(k)->setAlignment(Qt::AlignCenter);
}

QLabel* PanelResultadosLaberinto::Label3(int i) const {
  switch (i) {
    case 1: return LabelR(0);
    case 2: return LabelR(1);
    case 3: return LabelR(2);
    case 4: return LabelR(3);
    case 5:
    case 7: return Resul(kCabezaTiempo);
    case 6: return Resul(kCabezaErrores);
    case 9: return m_maze ? nullptr : LabelR(4);
    default: return nullptr;
  }
}

void PanelResultadosLaberinto::FijaTextos(const TextosEjercicio& t) {
  LabelR(5)->setText(t.Idioma(94));
  LabelR(0)->setText(t.Idioma(167));
  LabelR(1)->setText(t.General(m_lineaTitulo));
  LabelR(2)->setText(t.Idioma(364));
  LabelR(3)->setText(t.Idioma(433));
  if (!m_maze) LabelR(4)->setText(t.Idioma(450));
  // The average time with its unit, "(seg)", over the time column.
  Resul(kCabezaTiempo)->setText(t.Idioma(153) + u' ' + t.Idioma(316));
  Resul(kCabezaErrores)->setText(t.Idioma(158));
}

// The heads stay; the ten values are cleared.
void PanelResultadosLaberinto::Borra() {
  for (int k = 0; k < kCabezaTiempo; ++k) Resul(k)->clear();
}

}  // namespace zev::laberinto
