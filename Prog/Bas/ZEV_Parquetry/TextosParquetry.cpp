/*
 * Supplies the parquetry's wording and its figure groups, with built-in values for when tables or
 * files are not available. The groups come either from GruposDeTablas or from LeeGrupos, and both
 * fill one GruposParquetry, which NombresEnLengua and CuentaFiguras then read without knowing its
 * source. Group g sits at index g of the name and folder lists, whereas the counts from
 * CuentaFiguras start at index 0. EsCarpetaSimple guards the folder names both when a group file
 * is read and again before a path is built.
 */
#include "TextosParquetry.h"

#include "LineasComunes.h"

#include "Registro.h"
#include "SistemaFicheros.h"

#include <algorithm>

namespace zev::parquetry {
namespace {

using Tabla = LineaIncorporada::Tabla;

// The program's own lines over the shared ones, as the installed tables
// hold them (a tip's blanks are added where it is shown).
constexpr LineaIncorporada kLineas[] = {
    {Tabla::General, 145, "Parquetry", "Parquetry"},
    {Tabla::General, 284, "", ""},
    {Tabla::General, 306, "", ""},
    {Tabla::General, 307, "", ""},
    {Tabla::Idioma, 32, "O.D.", "O.D."},
    {Tabla::Idioma, 33, "O.I.", "O.S."},
    {Tabla::Idioma, 34, "A.O.", "O.U."},
    {Tabla::Idioma, 35, "Sonido", "Sound"},
    {Tabla::Idioma, 36, "Desea borrar el fichero ", "Do you want to erase file "},
    {Tabla::Idioma, 38, "Página enviada a la impresora.", "Page sent to printer."},
    {Tabla::Idioma, 39, "  ¿Graba los resultados en: ", "   Save data in file:"},
    {Tabla::Idioma, 40, "Resultados grabados en", "Data saved in "},
    {Tabla::Idioma, 41, "Error en lectura de datos", "Data reading error"},
    {Tabla::Idioma, 47, "Nivel", "Level"},
    {Tabla::Idioma, 48, "Figura", "Figure"},
    {Tabla::Idioma, 51, "Se han grabado las preferencias", "Preferences saved"},
    {Tabla::Idioma, 52, "Se aplican preferencias por defecto", "Default preferences applied"},
    {Tabla::Idioma, 65, "Inicia", "Start"},
    {Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
    {Tabla::Idioma, 67, "Graba resultados", "Save Results"},
    {Tabla::Idioma, 68, "Lee resultados", "Load Results"},
    {Tabla::Idioma, 69, "Gráfico de progreso", "Progress graph"},
    {Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
    {Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
    {Tabla::Idioma, 74, "Ayuda", "Help"},
    {Tabla::Idioma, 75, "Menú", "Menu"},
    {Tabla::Idioma, 88, "   Fin del programa", "Program End"},
    {Tabla::Idioma, 89, "  ¿Graba resultados en", "Save results in"},
    {Tabla::Idioma, 90, "OK", "OK"},
    {Tabla::Idioma, 91, "SI", "YES"},
    {Tabla::Idioma, 92, "No", "No"},
    {Tabla::Idioma, 93, "Cancela", "Cancel"},
    {Tabla::Idioma, 94, "Resultados", "Results"},
    {Tabla::Idioma, 98, "Nombre de fichero", "File Name"},
    {Tabla::Idioma, 99, "Busca Resultados", "Search for Results"},
    {Tabla::Idioma, 100, "¿Graba las preferencias", "Do you want to save current"},
    {Tabla::Idioma, 101, "actuales como permanentes?", "preferences as permanent?"},
    {Tabla::Idioma, 102, "Imprime pantalla.", "Printing Screen"},
    {Tabla::Idioma, 103, "Compruebe la impresora", "Check the printer is ready"},
    {Tabla::Idioma, 121, "Tiempo total", "Time"},
    {Tabla::Idioma, 129, "Parámetros", "Parameters"},
    {Tabla::Idioma, 143, "Fin del tiempo de trabajo", "Working time finished"},
    {Tabla::Idioma, 144, "Informe", "Report"},
    {Tabla::Idioma, 145, "Sin sonido", "No sound"},
    {Tabla::Idioma, 150, "Print", "Print"},
    {Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
    {Tabla::Idioma, 166, "Fototerapia", "Phototherapy"},
    {Tabla::Idioma, 171, "Fondo", "Background"},
    {Tabla::Idioma, 176, "Seleccione un color pulsando en un cuadro y en el destino",
     "To select a color click on a square, then in destiny frame"},
    {Tabla::Idioma, 180, "Solución", "Solve"},
    {Tabla::Idioma, 181, "Cerrar", "Close"},
    {Tabla::Idioma, 182, "Ver", "View"},
    {Tabla::Idioma, 258, "Correcto", "Right"},
    {Tabla::Idioma, 325, "Giro", "Rotation"},
    {Tabla::Idioma, 332, "Color", "Color"},
    {Tabla::Idioma, 335, "Ángulo de giro", "Rotation angle"},
    {Tabla::Idioma, 336, "Reflexión vertical", "Vertical reflection "},
    {Tabla::Idioma, 337, "Reflexión horizontal", "Horizontal reflection "},
    {Tabla::Idioma, 353, "Tiempo de presentation", "Presentation time"},
    {Tabla::Idioma, 364, "Resueltas", "Solved"},
    {Tabla::Idioma, 366, "Edita figuras", "Models Editor"},
    {Tabla::Idioma, 367, "Error", "Wrong"},
    {Tabla::Idioma, 372, "Número de figura", "Figure number"},
    {Tabla::Idioma, 494, "Figuras", "Figures"},
    {Tabla::Idioma, 544, "Nivel  Fig  Tpres        Tiempo Fallos Hecho", "Level  Fig  Tpres          Time  Errors Solved"},
    {Tabla::Idioma, 545, "Se ha grabado la figura ", "Saving figure "},
    {Tabla::Idioma, 547, "Grupo", "Group"},
    {Tabla::Idioma, 548, "Se utiliza el ordenador", "Computer is used"},
    {Tabla::Idioma, 549, "Se utiliza juego de mesa", "Board game is used"},
    {Tabla::Idioma, 550, "Silueta", "Silouette"},
    {Tabla::Idioma, 551, "¿Es correcto?", "Is it right?"},
    {Tabla::Idioma, 552, "Graba", "Save"},
    {Tabla::Idioma, 553, "Aleatorio", "Random"},
    {Tabla::Idioma, 554, "Tamaño de las piezas", "Size of pieces"},
    {Tabla::Idioma, 555, "Número de colores", "Number of colors"},
    {Tabla::Idioma, 556, "Grupo de figuras", "Group of figures"},
    {Tabla::Idioma, 557, "Hecho", "Check"},
    {Tabla::Idioma, 558, "Perfil", "Profile"},
    {Tabla::Idioma, 559, "Colores de piezas", "Color of pieces"},
};

// NombreTransformacion indexes this list and carries its length as the literal 7. A name added
// here stays out of reach until that bound is raised, and a bound raised alone would read past the
// end.
constexpr const char* kTransformaciones[] = {"Rot 0", "Rot 90", "Rot 180", "Rot -90", "Refl V", "Refl H", "Random"};

}  // namespace

// Only the form of the name is tested, not whether the folder exists: "P1" passes, while an empty
// name, "a/b" and "C:" fail.
bool EsCarpetaSimple(const QString& nombre) {
  return !nombre.isEmpty() && !nombre.contains(u'/') && !nombre.contains(u'\\') && !nombre.contains(u':') &&
         nombre != QLatin1String(".") && nombre != QLatin1String("..");
}

// The two limits match what the program uses: 307 is the last General line in kLineas, and 565 the
// last Idioma line GruposDeTablas reads.
TextosEjercicio TextosIncorporadosParquetry(int lengua) {
  return TextosDeLineas({LineasComunes(), kLineas}, kLineasGeneral, kLineasIdioma, lengua);
}

// ingles stays empty here, which makes NombresEnLengua return nombres for any language; those
// names are already in the language of t.
GruposParquetry GruposDeTablas(const TextosEjercicio& t) {
  GruposParquetry g;
  g.numero = 9;
  // Entries 0 to 10 get a name while numero is 9, so loops over the groups must stop at numero and
  // not at the size of the list.
  g.nombres.push_back(t.Idioma(560));
  for (int k = 1; k <= 6; ++k) g.nombres.push_back(QString::number(k + 1) + u' ' + t.Idioma(561));
  for (int linea = 562; linea <= 565; ++linea) g.nombres.push_back(t.Idioma(linea));
  for (int k = 0; k <= 9; ++k) g.carpetas.push_back(QStringLiteral("P") + QString::number(k));
  return g;
}

std::optional<GruposParquetry> LeeGrupos(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  const auto n = l.LeeNumero();
  // The range is tested before the conversion to int, so a huge value is turned away first; the
  // last test refuses a fraction such as 2.5.
  if (!n || *n < 1 || *n > kMaximoGrupos || *n != static_cast<int>(*n)) return std::nullopt;
  GruposParquetry g;
  g.numero = static_cast<int>(*n);
  // Blank entries at index 0 keep group g at index g, as in the lists from the tables.
  g.nombres.push_back(QString());
  g.carpetas.push_back(QString());
  g.ingles.push_back(QString());
  for (int k = 1; k <= g.numero; ++k) {
    // The three reads follow the order of the fields in the file and cannot be rearranged. One
    // missing field or unsuitable folder name discards the whole file, including the groups
    // already read.
    const auto espanol = l.LeeTexto();
    const auto carpeta = l.LeeTexto();
    const auto ingles = l.LeeTexto();
    if (!espanol || !carpeta || !ingles || !EsCarpetaSimple(*carpeta)) return std::nullopt;
    g.nombres.push_back(*espanol);
    g.carpetas.push_back(*carpeta);
    g.ingles.push_back(*ingles);
  }
  return g;
}

QStringList NombresEnLengua(const GruposParquetry& g, int lengua) {
  // The test for an empty list is what lets groups from the tables, which have no separate English
  // names, work with a language other than 0.
  return lengua != 0 && !g.ingles.isEmpty() ? g.ingles : g.nombres;
}

std::vector<int> CuentaFiguras(const QString& carpetaFiguras, const GruposParquetry& grupos) {
  // Each count starts at 0, and a group skipped below keeps it. A negative numero gives an empty
  // list instead of a huge size.
  std::vector<int> cuenta(std::max(grupos.numero, 0), 0);
  for (int g = 1; g <= grupos.numero && g < grupos.carpetas.size(); ++g) {
    // The groups may not have come through LeeGrupos, so the name is tested again before it
    // becomes part of a path.
    if (!EsCarpetaSimple(grupos.carpetas[g])) continue;
    const auto carpeta = BuscaNombre(carpetaFiguras, grupos.carpetas[g]);
    if (!carpeta) continue;
    // The path uses the name as found on disk, which may differ in case from the one in the group.
    // Upper-casing the entries lets "f1" count as F1; the whole name must match, so "F1.txt" does
    // not.
    QStringList ficheros = ListaFicheros(RutaEn(carpetaFiguras, *carpeta));
    for (QString& f : ficheros) f = f.toUpper();
    // With F1, F2 and F4 the count is 2: the loop stops at the missing F3.
    int n = 0;
    while (ficheros.contains(QStringLiteral("F") + QString::number(n + 1))) ++n;
    cuenta[g - 1] = n;
  }
  return cuenta;
}

QString NombreTransformacion(int k) {
  // An index outside 0 to 6 gives an empty string instead of reading outside the list.
  return k >= 0 && k < 7 ? QString::fromLatin1(kTransformaciones[k]) : QString();
}

TextosOpciones TextosDeOpciones(const TextosEjercicio& t, bool incorporados) {
  TextosOpciones o;
  // In each pair index 0 is the off state: no sound, figure, computer. juego is taken from the
  // tables in both cases, while the built-in branch replaces sonido.
  o.sonido = {t.Idioma(145), t.Idioma(35)};
  o.juego = {t.Idioma(548), t.Idioma(549)};
  if (incorporados) {
    // The built-in tips carry a blank at each end.
    const bool es = t.Lengua() == 0;
    o.sonido = {es ? QStringLiteral(" Sin sonido ") : QStringLiteral(" No sound "),
                es ? QStringLiteral(" Sonido ") : QStringLiteral(" Sound ")};
    o.silueta = {es ? QStringLiteral(" Figura ") : QStringLiteral(" Figure "),
                 es ? QStringLiteral(" Silueta ") : QStringLiteral(" Silhouette ")};
    o.mesa = {QStringLiteral(" Computer "), es ? QStringLiteral(" Juego de mesa ") : QStringLiteral(" Board ")};
    return o;
  }
  o.silueta = {t.Idioma(48), t.Idioma(550)};
  o.mesa = {t.Idioma(548), t.Idioma(549)};
  return o;
}

std::array<QString, 3> AlineaResumen(const std::array<QString, 3>& lineas) {
  // Lengths 5, 8 and 3 give a width of 9 and so 4, 1 and 6 leading blanks. Widths count
  // characters, so the ends line up only in a fixed-pitch font.
  qsizetype ancho = 0;
  for (const QString& l : lineas) ancho = std::max(ancho, l.size());
  ++ancho;
  std::array<QString, 3> r;
  for (int k = 0; k < 3; ++k) r[k] = QString(ancho - lineas[k].size(), u' ') + lineas[k];
  return r;
}

}  // namespace zev::parquetry
