#pragma once

// The tests and saved runs of a patient, read from the names of the results
// files in the folders of the program table. A results file is named
// ID(yyyy-mm-dd)HHhMMm<doctor>; it belongs to the patient whose ID is the
// whole part of its name before the first "(". The listing of each folder
// is kept, and read again when the folder's modification time changes.

#include "ListadoResultados.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zev {

// One saved run: the file (name only), its program, the line shown for it
// in the by-date view (time, blank, title) and its date yyyy-mm-dd.
struct EntradaEnlace {
  QString fichero;
  int16_t programa = 0;
  QString etiqueta;
  QString fecha;
  bool operator==(const EntradaEnlace&) const = default;
};

// True when the results file name's ID is exactly id.
bool PerteneceA(const QString& nombre, const QString& id);
// yyyymmdd of yyyy-mm-dd, the key the date sorts compare.
QString ClaveDia(const QString& fecha);

// Newest first by the date alone; runs of one date keep their order.
void OrdenaSesiones(std::vector<EntradaEnlace>& tabla);
void OrdenaFicheros(QStringList& fechas);
// By label (time, then title) in character-code order; equal labels keep
// their order.
void OrdenaPruebasSesion(std::vector<EntradaEnlace>& tabla);

// The results folder of program k (found whatever its letter case).
QString CarpetaPrograma(const QString& resultados, int programa);

// Program k's folder as the lists find it: CarpetaPrograma's, kept while
// the results folder's time stands (by the rule the listings are kept).
QString CarpetaListada(const QString& resultados, int programa);

// Whether nombre is one of the files ListaFicheros gives for program k's
// folder: taken from the folder's kept listing while the folder stands as
// it was listed, else from the folder listed now.
bool EsFicheroDePrograma(const QString& resultados, int programa, const QString& nombre);

// Reads the listings of the program table's folders on a worker thread; the
// next list takes them, waiting for the reading if it is still under way.
// The folders the start-up's listing (inicio) read and left as they were
// are taken from it instead of being listed again; it is let go on that
// thread.
void AnticipaListados(const QString& resultados, std::unique_ptr<ListadoResultados> inicio = nullptr);

// Drops the kept listing of program k's folder, for a program the menu
// starts: it is read again at the next list.
void OlvidaListado(const QString& resultados, int programa);

// The programs, in table order, whose folder holds a file of the patient.
std::vector<int> BuscaPruebasPaciente(const QString& resultados, const QString& id);
// The runs of one program, newest first.
std::vector<EntradaEnlace> BuscaSesionesPrueba(const QString& resultados, int programa, const QString& id);
// The distinct dates of the patient's runs, newest first.
QStringList BuscaFechasSesiones(const QString& resultados, const QString& id);
// The runs of one date over all programs: by time when porHora, else in
// program-table order. titulos holds the 30 program titles.
std::vector<EntradaEnlace> BuscaPruebasSesion(const QString& resultados, const QString& id, const QString& fecha,
                                              const QStringList& titulos, bool porHora);

struct InformeBorrado {
  int borrados = 0;
  QStringList fallos;  // files the system refused to delete
};
// Deletes, in the 30 folders of the program table only, every file whose
// name before its first "(" is exactly the ID.
InformeBorrado BorraResultadosPaciente(const QString& resultados, const QString& id);

}  // namespace zev
