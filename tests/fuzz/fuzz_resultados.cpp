// libFuzzer entry point for the results files: the marking exercise's
// layout (read, and taken to the current layout as the format pass does),
// the acuity test's layout, and the layouts of the contrast, counting, Hess,
// Worth, the three tachistoscopes, the maze, the path and the geoboard, each
// read, written back and read again, and an older file brought to the
// current layout; and the geoboard's figure files.

#include "FicheroFuzz.h"
#include "VueltaFuzz.h"

#include "BuscaResultados.h"
#include "FicheroGeoboard.h"
#include "FicheroResultados.h"
#include "FicheroLaberinto.h"
#include "FicherosAV.h"
#include "FigurasGeoboard.h"
#include "FicherosHess.h"
#include "FicherosWorth.h"
#include "FormatoCSF.h"
#include "FormatoCuenta.h"
#include "FormatoEstandar.h"
#include "ResultadosZedU.h"
#include "ResultadosZodivu.h"
#include "ResultadosZorIR.h"

namespace {

using namespace zev;

QStringList ResumenCSF(const std::vector<csf::FilaResultado>& filas) {
  return csf::ComponeInforme(QStringLiteral("Sensibilidad al contraste"), QStringLiteral("Sensibilidad"),
                             {QStringLiteral("O.D."), QStringLiteral("O.I."), QStringLiteral("A.O.")}, filas);
}

QStringList ResumenCuenta(const DatosCuenta&) { return {QStringLiteral("Cuenta")}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QByteArray bytes = fuzz::Bytes(datos, largo);
  if (const auto d = LeeDatosResultados(bytes)) {
    TablaColores enUso{};
    (void)BytesResultados(AFormatoActual(*d, enUso, 1));
  }
  if (const auto av = av::LeeFicheroAV(bytes)) (void)av::BytesFicheroAV(*av);

  static const csf::FormatoCSF contraste(ResumenCSF, [] { return csf::PrefeCSF{}; });
  static const FormatoCuenta cuenta(ResumenCuenta, [] { return TablaColores{}; });
  static const hess::FormatoHess hess;
  static const worth::FormatoWorth worth;
  static const zedu::FormatoZedU periferico([] { return zedu::ColoresDefecto(); }, [] { return 1; });
  static const zorir::FormatoZorIR centralPeriferico;
  static const zodivu::FormatoZodivu grupos([] { return zodivu::ColoresZodivu{}; }, [] { return QStringLiteral("Grupos"); },
                                            [] { return std::array<QString, 4>{}; });
  fuzz::RecorreFormato(contraste, bytes, "contraste", fuzz::Vuelta::IgualTrasLeerla);
  fuzz::RecorreFormato(cuenta, bytes, "cuenta");
  fuzz::RecorreFormato(hess, bytes, "Hess");
  fuzz::RecorreFormato(worth, bytes, "Worth");
  fuzz::RecorreFormato(periferico, bytes, "taquistoscopio periférico");
  fuzz::RecorreFormato(centralPeriferico, bytes, "taquistoscopio central y periférico");
  fuzz::RecorreFormato(grupos, bytes, "taquistoscopio de grupos");
  static const laberinto::FormatoLaberinto maze(laberinto::Programa::Maze);
  static const laberinto::FormatoLaberinto path(laberinto::Programa::Path);
  fuzz::RecorreFormato(maze, bytes, "laberinto");
  // A path file of six roles a mode is written with four.
  fuzz::RecorreFormato(path, bytes, "camino", fuzz::Vuelta::IgualTrasLeerla);
  static const geoboard::FormatoGeoboard geoboard;
  fuzz::RecorreFormato(geoboard, bytes, "geoboard");
  (void)geoboard::LeeFiguraDe(bytes);
  return 0;
}
