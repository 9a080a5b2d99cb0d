/*
 * Reads, writes and supplies the defaults of both programs' settings, and turns them into the list
 * of data fields and back. LeePrefeLaberinto starts from PrefeDefecto and overwrites it field by
 * field, and BytesPrefeLaberinto writes in the same order, so a change to one needs the same
 * change in the other. ValoresDatos, FijaValoresDatos and the limits share a second order, that of
 * the data fields, where rows come before columns; in the file columns come first.
 */
#include "PrefeLaberinto.h"

#include "CamposPrefe.h"
#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <algorithm>
#include <cmath>

namespace zev::laberinto {
namespace {

// Working distance, working time, board size, [path width,] rows, columns,
// exits.
const std::vector<Limites> kLimitesMaze = {{600, 0}, {60, 0}, {100, 80}, {31, 5}, {41, 5}, {4, 1}};
// One pair per data field, largest value first, in the order of ValoresDatos; the path's extra
// pair, {400, 50}, is the fourth, for the path width.
const std::vector<Limites> kLimitesPath = {{600, 0}, {60, 0}, {100, 80}, {400, 50}, {31, 5}, {41, 5}, {4, 1}};

constexpr ColoresLaberinto kColoresMaze = {{
    {0, 0, 192, 255, 255, 0, 0, 255, 0, 0, 255, 0, 128, 128, 255, 255, 255, 255},
    {160, 160, 160, 70, 140, 140, 70, 140, 140, 164, 95, 95, 164, 95, 95, 70, 140, 140},
    {128, 128, 255, 255, 255, 0, 86, 86, 86, 164, 95, 95, 164, 95, 95, 255, 255, 0},
}};
constexpr ColoresLaberinto kColoresPath = {{
    {0, 0, 192, 255, 255, 128, 128, 255, 128, 128, 128, 255, 255, 255, 0, 128, 128, 255},
    {160, 160, 160, 164, 95, 95, 70, 140, 140, 164, 95, 95, 164, 95, 95, 70, 140, 140},
    {180, 10, 40, 255, 15, 0, 255, 204, 0, 44, 0, 140, 153, 204, 255, 70, 140, 140},
}};

// A missing or non-digit character counts as 0 without shifting the others: "1x2" gives 1, 0, 2.
int Cifra(const QString& t, int k) { return t.size() > k && t[k].isDigit() ? t[k].digitValue() : 0; }

}  // namespace

// Must equal the length of the program's limits and of the list from ValoresDatos, as the reader
// sizes its limits by it.
int NumeroDatos(Programa p) { return p == Programa::Maze ? 6 : 7; }

const ColoresLaberinto& ColoresDefecto(Programa p) { return p == Programa::Maze ? kColoresMaze : kColoresPath; }
const std::vector<Limites>& LimitesDefecto(Programa p) { return p == Programa::Maze ? kLimitesMaze : kLimitesPath; }

// The maze keeps the struct's initial values; the path replaces those that differ.
PrefeLaberinto PrefeDefecto(Programa p) {
  PrefeLaberinto d;
  d.programa = p;
  d.colores = ColoresDefecto(p);
  d.limites = LimitesDefecto(p);
  if (p == Programa::Path) {
    d.minutos = 0;
    d.columnas = 16;
    d.filas = 10;
    d.salidas = 3;
    d.anchoLinea = 10;
    d.distancia = 5;
  }
  return d;
}

Indicadores LeeIndicadores(const QString& texto) {
  return {Cifra(texto, 0), Cifra(texto, 1), Cifra(texto, 2)};
}

// Each value is held to one digit, since the reader goes by position: a 12 written in full would
// push the later flags along, so it becomes 9.
QString TextoIndicadores(const Indicadores& i) {
  return QString::number(qBound(0, i.ojo, 9)) + QString::number(qBound(0, i.sonido, 9)) +
         QString::number(qBound(0, i.entrada, 9));
}

std::optional<PrefeLaberinto> LeePrefeLaberinto(Programa programa, const QByteArray& bytes) {
  const bool maze = programa == Programa::Maze;
  LectorRegistros l(bytes);
  PrefeLaberinto p = PrefeDefecto(programa);
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  const auto minutos = LeeRealCampo(l);
  const auto columnas = LeeEnteroCampo(l);
  const auto filas = LeeEnteroCampo(l);
  const auto salidas = LeeEnteroCampo(l);
  const auto modo = LeeEnteroCampo(l);
  const auto reservado = LeeEnteroCampo(l);
  const auto anchoLinea = LeeRealCampo(l);
  const auto reservadoReal = LeeRealCampo(l);
  const auto distancia = LeeRealCampo(l);
  const auto tamano = LeeRealCampo(l);
  // The empty checks come first, so *modo is only read once it is known to hold a value.
  if (!minutos || !columnas || !filas || !salidas || !modo || !reservado || !anchoLinea || !reservadoReal ||
      !distancia || !tamano || *modo < 0 || *modo > 2)
    return std::nullopt;
  if (maze) {
    const auto indicadores = l.Lee();
    if (!indicadores) return std::nullopt;
    // The flags go by position, so a number's written form is used: "012" means eye 0, sound 1,
    // entry 2, whereas the value 12 would give 1, 2, 0.
    const Indicadores i =
        LeeIndicadores(indicadores->tipo() == TipoValor::Numero ? indicadores->escrito() : indicadores->texto());
    p.ojo = i.ojo;
    p.sonido = i.sonido >= 1 ? 1 : 0;
    p.entrada = i.entrada;
  } else {
    const auto anchoCamino = LeeRealCampo(l);
    const auto ojo = LeeEnteroCampo(l);
    if (!anchoCamino || !ojo || *ojo < 0 || *ojo > 2) return std::nullopt;
    p.anchoCamino = RedondeaPar(*anchoCamino);
    p.ojo = *ojo;
  }
  for (auto& modoColores : p.colores)
    for (int& c : modoColores) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      c = *v;
    }
  // The limits are optional. A file ending here keeps the built-in ones, a failed read rejects the
  // whole file, and one pair out of order drops all the limits read but keeps the other settings.
  if (!l.AlFinal()) {
    std::vector<Limites> leidos(NumeroDatos(programa));
    if (!LeeLimites(l, leidos)) return std::nullopt;
    const bool validos =
        std::none_of(leidos.begin(), leidos.end(), [](const Limites& x) { return x.maximo <= x.minimo; });
    if (validos) p.limites = std::move(leidos);
  }
  p.id = id->texto();
  // The maze keeps fractions of a minute; the path rounds half to even, so 2.5 becomes 2.
  p.minutos = maze ? *minutos : RedondeaPar(*minutos);
  p.columnas = *columnas;
  p.filas = *filas;
  p.salidas = *salidas;
  p.modoColor = *modo;
  p.reservado = *reservado;
  p.anchoLinea = *anchoLinea;
  p.reservadoReal = *reservadoReal;
  p.distancia = *distancia;
  p.tamano = RedondeaPar(*tamano);
  return p;
}

QByteArray BytesPrefeLaberinto(const PrefeLaberinto& p) {
  constexpr auto s = Precision::Simple;
  const bool maze = p.programa == Programa::Maze;
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.minutos, s).Entero(p.columnas).Entero(p.filas).Entero(p.salidas).Entero(p.modoColor);
  e.Entero(p.reservado).Numero(p.anchoLinea, s).Numero(p.reservadoReal, s).Numero(p.distancia, s);
  // The two programs part here: the maze writes a whole board size and the flags as one text, the
  // path its size, path width and eye as separate numbers.
  if (maze) e.Entero(static_cast<int>(RedondeaPar(p.tamano))).Texto(TextoIndicadores({p.ojo, p.sonido, p.entrada}));
  else e.Numero(p.tamano, s).Numero(p.anchoCamino, s).Entero(p.ojo);
  e.FinLinea();
  for (const auto& m : p.colores)
    for (int rol = 0; rol < kRoles; ++rol) e.Entero(m[3 * rol]).Entero(m[3 * rol + 1]).Entero(m[3 * rol + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

// The maze's defaults give {100, 5, 100, 19, 15, 4}; the path's give {5, 0, 100, 100, 10, 16, 3}.
std::vector<double> ValoresDatos(const PrefeLaberinto& p) {
  std::vector<double> v = {p.distancia, p.minutos, p.tamano};
  if (p.programa == Programa::Path) v.push_back(p.anchoCamino);
  for (double x : {double(p.filas), double(p.columnas), double(p.salidas)}) v.push_back(x);
  return v;
}

void FijaValoresDatos(PrefeLaberinto& p, const std::vector<double>& v) {
  // Too short a list leaves p untouched; values past the expected count are ignored.
  if (static_cast<int>(v.size()) < NumeroDatos(p.programa)) return;
  const auto entero = [](double x) { return static_cast<int>(RedondeaPar(x)); };
  const bool path = p.programa == Programa::Path;
  p.distancia = v[0];
  p.minutos = path ? RedondeaPar(v[1]) : v[1];
  p.tamano = RedondeaPar(v[2]);
  // Index of the rows, one further on in the path because v[3] holds its path width.
  const int k = path ? 4 : 3;
  if (path) p.anchoCamino = RedondeaPar(v[3]);
  p.filas = entero(v[k]);
  p.columnas = entero(v[k + 1]);
  p.salidas = entero(v[k + 2]);
}

}  // namespace zev::laberinto
