// Lays out the installed data of the installation tree; run by the build.
// Usage: zev_datos <data folder> <installation folder>

#include <QGuiApplication>
#include <cstdio>

#include "BotonesAV.h"
#include "Diapositivas.h"
#include "DiapositivasMenu.h"
#include "DiapositivasMetronomo.h"
#include "DiapositivasAV.h"
#include "DiapositivasCSF.h"
#include "DiapositivasCuenta.h"
#include "DiapositivasMemoria.h"
#include "DiapositivasCartas.h"
#include "DiapositivasIguales.h"
#include "DiapositivasHess.h"
#include "DiapositivasShell.h"
#include "DiapositivasDispar.h"
#include "DiapositivasFlechas.h"
#include "DiapositivasTicTac.h"
#include "DiapositivasFormas.h"
#include "DiapositivasVisPeri.h"
#include "DiapositivasPingPong.h"
#include "DiapositivasSigue.h"
#include "DiapositivasTangram.h"
#include "FigurasTangram.h"
#include "DiapositivasParquetry.h"
#include "FigurasParquetry.h"
#include "DiapositivasLaberinto.h"
#include "DiapositivasGeoboard.h"
#include "DiapositivasVergencias.h"
#include "DiapositivasWorth.h"
#include "DiapositivasRuvev.h"
#include "DiapositivasZorIR.h"
#include "DiapositivasIdentif.h"
#include "DiapositivasZedU.h"
#include "GraficosEstereo.h"
#include "GraficosFlechas.h"
#include "GraficosMenu.h"
#include "GraficosZodivu.h"
#include "ImagenesVisPeri.h"
#include "GraficosMemoria.h"
#include "ConmutadoresMemoria.h"
#include "Instalacion.h"
#include "OptotiposAV.h"
#include "ParesEstereo.h"
#include "DiapositivasVision3D.h"

// Runs a fixed chain of generator steps that fill the installation folder, with the first failure
// ending the work. One result, r, passes through the whole chain: each later step runs only while
// r is still true, so after a failure r keeps that step's message to the end. The process exit
// code tells the build what happened: 0 when every step succeeded, 1 when a step failed, 2 when
// the arguments are wrong. Nothing here undoes earlier steps, so a run that ends with 1 can leave
// a partly filled folder.
int main(int argc, char* argv[]) {
  // The pictures are drawn on images, never shown: no display is needed.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt picks its platform plugin while this object is constructed, so the variable has to be set
  // before this line. A value already present in the environment is kept. The object must also
  // outlive the steps below, since Qt's font and text drawing depends on a live QGuiApplication.
  QGuiApplication aplicacion(argc, argv);
  // Qt takes out the options it handles itself, such as -platform, so the count below sees only
  // what remains.
  const QStringList argumentos = QGuiApplication::arguments();
  // The program name counts as an argument: "zev_datos datos inst" gives 3, with the data folder
  // at index 1 and the installation folder at index 2. Leaving out one folder gives 2 and ends
  // here, before anything is generated.
  if (argumentos.size() != 3) {
    std::fprintf(stderr, "usage: zev_datos <data folder> <installation folder>\n");
    return 2;
  }
  // This step runs unconditionally and gives r its first value.
  zev::Resultado r = zev::GeneraInstalacion(argumentos[1], argumentos[2]);
  // The guard matters on every line of the chain: without it, a later success would overwrite an
  // earlier failure and the build would see 0. With "inst" as the installation folder, the path
  // passed here is "inst/Prog".
  if (r) r = zev::GrabaDiapositivas(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasShell(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasCuenta(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasIguales(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasAV(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasMenu(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGraficosMenu(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaOptotiposAV(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaBotonesAV(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasCSF(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaConmutadoresCSF(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  // The only step that targets Pref, which sits beside Prog and not inside it.
  if (r) r = zev::GrabaCSFdefecto(argumentos[2] + QStringLiteral("/Pref"));
  if (r) r = zev::GrabaDiapositivasWorth(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGraficosWorth(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasDispar(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasVergencias(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGraficosDispar(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasZedU(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasRuvev(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGraficosZodivu(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasZorIR(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasHess(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGraficosHess(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  // Unlike the other GrabaGraficos steps, this one is given Prog itself and not a path under
  // Prog/Graficos.
  if (r) r = zev::GrabaGraficosEstereo(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaParesEstereo(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasVision3D(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGraficosFlechas(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasFlechas(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasPingPong(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaConmutadoresFlechas(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasTicTac(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaConmutadoresTicTac(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasSigue(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasTangram(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaFigurasTangram(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaGruposParquetry(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaFigurasParquetry(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasParquetry(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasLaberinto(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasGeoboard(argumentos[2] + QStringLiteral("/Prog"));
  // Besides the first step, only this one also receives the data folder; the order is source
  // first, then destination.
  if (r) r = zev::GrabaGeoplanos(argumentos[1], argumentos[2] + QStringLiteral("/Prog"));
  // Goes one level deeper than the other graphics steps, into a Memoria subfolder of Graficos.
  if (r) r = zev::GrabaGraficosMemoria(argumentos[2] + QStringLiteral("/Prog/Graficos/Memoria"));
  if (r) r = zev::GrabaConmutadoresMemoria(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasMemoria(argumentos[2] + QStringLiteral("/Prog"));
  // Fotos is another sibling of Prog, directly under the installation folder.
  if (r) r = zev::GrabaFotosVisPeri(argumentos[2] + QStringLiteral("/Fotos"));
  if (r) r = zev::GrabaDiapositivasFormas(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasVisPeri(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasIdentif(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaConmutadoresIdentif(argumentos[2] + QStringLiteral("/Prog/Graficos"));
  if (r) r = zev::GrabaDiapositivasMetronomo(argumentos[2] + QStringLiteral("/Prog"));
  if (r) r = zev::GrabaDiapositivasCartas(argumentos[2] + QStringLiteral("/Prog"));
  // A false r here may come from any step above, and its message belongs to the first one that
  // failed, because no later step ran to replace it.
  if (!r) {
    std::fprintf(stderr, "zev_datos: error: %s\n", qUtf8Printable(r.mensaje));
    return 1;
  }
  return 0;
}
