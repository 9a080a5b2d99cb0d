#pragma once

// The results of the central tachistoscope as plain values: the sixteen
// values of the results panel as counts or per cents, the mean answer
// time, the five summary lines a results file keeps, the per cent of each
// corner for the chart and the four lines of a session summary.

#include "RespuestaZorIR.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev::zorir {

// The captions the panel and the summary lines are made of.
struct CaptionsZorIR {
  QString titulo;       // the program's title, the first summary line
  QString centro;       // LabelR(0)
  QString periferia;    // LabelR(1)
  QString tiempoMedio;  // LabelR(2)
  QString grupos;       // LabelR(4)
  QString caracteres;   // LabelR(5)
  QString aciertos;     // the word for right answers of the header line
};

struct PanelZorIR {
  std::array<QString, 16> resul;
  bool repeticionesVisibles = false;
  int caracteresCentro = 0;
  int caracteresPeriferia = 0;
  float tiempoMedio = 0;
  QStringList resumen;
};

// n blanks, none for n <= 0.
QString Blancos(int n);
// The header naming the two columns: right answers + ":", then the groups
// word centred near column 19 and the characters word 16 columns further.
QString CabeceraResumen(const CaptionsZorIR& t);
// A row label, then the two values under the header's titles.
QString FilaResumen(const QString& etiqueta, const QString& grupos, const QString& caracteres);

// With no checked screen every value is "0" and the mean time stays
// tiempoMedio.
PanelZorIR CalculaPanelZorIR(const ContadoresZorIR& c, bool porCiento, float tiempoMedio,
                             const CaptionsZorIR& t, QChar signoDecimal);

// The per cent of right characters of each corner, 0 for one never answered.
std::array<int, 4> PorCientoEsquinas(const ContadoresZorIR& c);

struct LineaPorCiento {
  QString etiqueta;
  double porCiento = 0;
};
// Groups and characters of the centre, then of the periphery; a per cent
// over no screen or no character is 0.
std::vector<LineaPorCiento> LineasSesion(const ContadoresZorIR& c, const CaptionsZorIR& t);

}  // namespace zev::zorir
