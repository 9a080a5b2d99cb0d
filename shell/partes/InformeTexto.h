#pragma once

// A report of text lines printed on portrait pages, as the programs print
// their time reports: the page is a grid of columns by rows, the lines
// start at one column and row in a fixed-pitch font, the first few (title,
// patient line, header) in bold; lines beyond the page go on further pages.

#include "Resultado.h"

#include <QString>
#include <QStringList>

class QPrinter;

namespace zev {

struct AjustesInformeTexto {
  QString letra = QStringLiteral("Courier New");
  double puntos = 11;
  int columnas = 60;
  int filas = 60;
  int columna = 17;
  int fila = 5;
  int negritas = 3;  // the lines printed in bold, from the first
};

// On the given printer (tests give a PDF printer), or on the default one;
// `que` titles the job.
Resultado ImprimeInformeTexto(const QStringList& lineas, const AjustesInformeTexto& ajustes, const QString& que,
                              QPrinter* impresora = nullptr);

}  // namespace zev
