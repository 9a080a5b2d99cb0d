#pragma once

// The report board's text: one block per results file, made of the head of
// the file (its first record and its summary lines), split into pages of at
// most 60 lines that never cut a block. The page ranges are kept beside the
// lines, so that no summary line can ever be taken for a page boundary.

#include "Impresion.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace zev {

inline constexpr int kLineasPagina = 60;
inline constexpr int kProgramaMemoria = 10;

using NombresMemoria = std::array<QString, 8>;

// How the memory exercise's content code out of range is treated: the
// report of one test takes the last name for a digit above 7, the report
// of one date names nothing.
enum class ModoInforme { Prueba, Sesion };

struct FicheroInforme {
  QString ruta;
  QString prefijo;  // "yyyy-mm-dd - " in the report of one test
  int programa = 0;
};

struct Informe {
  QStringList lineas;  // report line n (from 1) at index n - 1
  struct Rango {
    int primera = 0;  // indexes into lineas, both included
    int ultima = -1;
  };
  std::vector<Rango> paginas;
  int Paginas() const { return paginas.empty() ? 1 : static_cast<int>(paginas.size()); }
};

// Appends the block of one file: an empty line, then the first summary
// line with the prefix (the program's title when it is empty), then the
// other non-empty summary lines. A file without summary lines gives the
// program's results folder name. A file that cannot be read gives no block.
void AnadeBloque(QStringList& lineas, const FicheroInforme& fichero, const QString& titulo, const QString& carpeta,
                 const NombresMemoria& nombres, ModoInforme modo);

// Splits the lines into pages: a page ends before the last block start at
// or before its 60th line; a block longer than a page is cut at the 60th.
void PaginaInforme(Informe& informe);

struct LineaInforme {
  QString texto;  // with its indent
  bool negrita = false;
};
// Page a (from 1): a block's first line (the page's first line, or a line
// after an empty one) in bold with an indent of 2, the others with 4.
std::vector<LineaInforme> LineasDePagina(const Informe& informe, int pagina);
// "2/3".
QString RotuloPagina(int pagina, int paginas);

// What a printed page carries besides its lines.
struct CabeceraImpresa {
  QImage escudo;
  QString titulo;  // the header text of the menu's preferences
  QString id;
  QString fecha;  // the date of the by-date report; empty by test
  QString rotuloPagina;
};
// Prints page a on a page of 60 x 80 units and ends the document.
Resultado ImprimeInforme(Impresion& impresion, const CabeceraImpresa& cabecera, const std::vector<LineaInforme>& lineas);

}  // namespace zev
