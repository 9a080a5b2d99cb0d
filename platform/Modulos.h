#pragma once

// Sound and printing are built as two modules of their own, installed beside
// the programs, because the multimedia and print libraries they hold pull
// dozens of further libraries (sound server, codecs, the print system and
// its encryption) into a process: linked into every program they were
// loaded before main(), at every start. A module is loaded the first time
// the program plays or prints, or ahead of need on a worker thread
// (AnticipaModulos). Each module gives a table of functions; a module that
// cannot be found or loaded, or that was built for another table, gives
// none: sound then behaves as on a machine without a sound device and
// printing fails with its usual message.
//
// The modules are looked for only where the executable itself lies: in its
// own folder, and in Prog/Exe below it (the administrator and the menu stand
// in the installation folder, the exercises in Prog/Exe).

#include "MezclaSonido.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;

namespace zev {

class Impresora;

// Raised whenever a table changes, so that a module of an older build is
// not used.
constexpr int kVersionModulos = 2;

struct FuncionesSonido {
  int version = kVersionModulos;
  // A new output stream; the device is opened when the first sound comes.
  std::unique_ptr<MezclaSonido> (*creaMezcla)() = nullptr;
  // A sound file other than a wave through the system's decoders, as
  // stereo at MezclaSonido::kMuestrasPorSegundo; the wait handles no input.
  std::optional<Pcm> (*decodifica)(const QString& ruta) = nullptr;
};

struct FuncionesImpresion {
  int version = kVersionModulos;
  // The system's default printer at high resolution; none when there is none.
  std::unique_ptr<Impresora> (*impresoraPorDefecto)() = nullptr;
  // A printer the caller made and keeps (tests give a PDF printer).
  std::unique_ptr<Impresora> (*envuelve)(QPrinter* impresora) = nullptr;
  // Width over height of the default printer's page, upright; 0 when unknown.
  double (*proporcionPagina)() = nullptr;
};

// The module's table, loaded on the first call from any thread (a call made
// while another thread loads it waits for that load); nullptr when the
// module cannot be loaded.
const FuncionesSonido* ModuloSonido();
const FuncionesImpresion* ModuloImpresion();

// Loads both modules on a worker thread, so that the first sound or print
// does not wait for the libraries; called once a program's first screen is
// painted.
void AnticipaModulos();
// One module only, on a worker thread: for a program whose prints are
// several screens away, the printing module is read ahead when the screen
// that prints opens.
void AnticipaModuloSonido();
void AnticipaModuloImpresion();

// Where a program whose executable lies in carpetaEjecutable looks for them.
QStringList CarpetasModulos(const QString& carpetaEjecutable);

// The table of the module found first in carpetas; nullptr when none of
// them holds a module that loads and gives this build's table.
const FuncionesSonido* CargaModuloSonido(const QStringList& carpetas);
const FuncionesImpresion* CargaModuloImpresion(const QStringList& carpetas);

// Tests: the table the program uses from now on instead of the one it
// would load (nullptr: as if the module could not be loaded).
void InstalaModuloSonido(const FuncionesSonido* funciones);
void InstalaModuloImpresion(const FuncionesImpresion* funciones);

// The symbol each module exports: a function of the version this build
// asks for, giving the module's table when it was built for that version,
// else nullptr.
inline constexpr char kEntradaModuloSonido[] = "zev_funciones_sonido";
inline constexpr char kEntradaModuloImpresion[] = "zev_funciones_impresion";

}  // namespace zev
