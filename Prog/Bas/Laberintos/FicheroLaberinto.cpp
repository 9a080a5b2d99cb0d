/*
 * Writes a results record as a fixed sequence of fields and reads it back. The fields carry no
 * names, so BytesFicheroLaberinto and LeeFicheroLaberinto must go through them in the same order,
 * and a change to one needs the same change in the other. The programme decides which fields are
 * present, while on reading the sign of the count decides how many colours follow. The reader
 * gives a complete record or nothing.
 */
#include "FicheroLaberinto.h"

#include "Numeros.h"
#include "Registro.h"

#include "TablasLaberinto.h"

#include <cmath>
#include <limits>

namespace zev::laberinto {

QByteArray BytesFicheroLaberinto(const DatosFicheroLaberinto& d) {
  const bool maze = d.programa == Programa::Maze;
  const auto simple = Precision::Simple;
  EscritorRegistros e;
  // The sign follows the programme, not the layout the record was read from, so a maze is written
  // with six roles even when it came from a file with four.
  e.Texto(d.id).Texto(d.nombre).Entero(maze ? -4 : 4).FinLinea();
  for (const QString& linea : d.resumen) e.Texto(linea).FinLinea();
  e.Entero(d.modoColor);
  if (maze) e.Entero(static_cast<int64_t>(RedondeaPar(d.minutos)));
  else e.Numero(d.minutos, simple);
  e.Entero(d.columnas).Entero(d.filas).Entero(d.salidas).Numero(d.reservadoReal, simple).Numero(d.distancia, simple);
  if (maze) {
    // Flags read from a file go back unchanged, even where they hold more than three digits. An
    // empty text is composed from the fields: eye 1, sound 0 and entry 2 give "102".
    e.Numero(d.tamano, simple)
        .Texto(d.banderas.isEmpty() ? QStringLiteral("%1%2%3").arg(d.ojo).arg(d.sonido).arg(d.entrada) : d.banderas);
  } else {
    e.Numero(d.tamano, simple).Numero(d.anchoCamino, simple).Entero(d.ojo);
  }
  e.FinLinea();
  e.Numero(d.transcurrido, simple).Numero(d.relojPresentacion, simple).Entero(d.resueltos).Entero(d.erroresSolucion)
      .Numero(d.tiempoSolucion, simple).FinLinea();
  e.Entero(d.presentados).Numero(d.relojTrazado, simple).Entero(d.trazados).Entero(d.erroresTrazado)
      .Numero(d.tiempoTrazado, simple).FinLinea();
  if (!maze) e.Entero(d.sumaCortos).Entero(d.sumaMovimientos).FinLinea();
  // Over the three modes the maze writes 18 colour lines and the path 12. A path file read with
  // six roles is therefore written back with four.
  const int roles = maze ? 6 : 4;
  for (int modo = 0; modo < 3; ++modo)
    for (int r = 0; r < roles; ++r)
      e.Entero(d.colores[modo][3 * r]).Entero(d.colores[modo][3 * r + 1]).Entero(d.colores[modo][3 * r + 2]).FinLinea();
  return e.Bytes();
}

namespace {

// A whole number in [minimo, maximo], else nothing.
std::optional<int> EnteroEntre(LectorRegistros& l, int minimo, int maximo) {
  const auto v = l.LeeNumero();
  // The tests come before the conversion, because turning a double outside int's range into an int
  // is undefined. NaN needs isfinite, as it would pass both comparisons. The limits apply before
  // rounding: with a maximum of 4, 3.6 reads as 4 but 4.2 is refused.
  if (!v || !std::isfinite(*v) || *v < minimo || *v > maximo) return std::nullopt;
  return static_cast<int>(RedondeaPar(*v));
}

// A real that a single-precision field holds.
std::optional<double> Real(LectorRegistros& l) {
  const auto v = l.LeeNumero();
  if (!v || !std::isfinite(*v) || std::abs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
  return v;
}

// A count of the counters' lines: whole, not negative, within 32 bits.
std::optional<int> Cuenta(LectorRegistros& l) { return EnteroEntre(l, 0, 1'000'000'000); }

// A missing character or one that is no digit counts as 0, so the flags "1" mean eye 1, sound 0
// and entry 0.
int Digito(const QString& banderas, int k) {
  return k < banderas.size() && banderas[k].isDigit() ? banderas[k].digitValue() : 0;
}

}  // namespace

std::optional<DatosFicheroLaberinto> LeeFicheroLaberinto(Programa programa, const QByteArray& bytes) {
  const bool maze = programa == Programa::Maze;
  LectorRegistros l(bytes);
  DatosFicheroLaberinto d;
  d.programa = programa;
  const auto id = l.LeeTexto();
  const auto nombre = l.LeeTexto();
  const auto cuenta = l.LeeEntero();
  // Either sign is accepted for either programme, since it only tells how many colour roles
  // follow.
  if (!id || !nombre || !cuenta || (*cuenta != 4 && *cuenta != -4)) return std::nullopt;
  d.id = *id;
  d.nombre = *nombre;
  for (QString& linea : d.resumen) {
    const auto t = l.LeeTexto();
    if (!t) return std::nullopt;
    linea = *t;
  }
  // A group of fields is read first and tested together afterwards. Reading goes on after a bad
  // field, but nothing from that group is stored.
  const auto modo = EnteroEntre(l, 0, 2);
  // The maze keeps its working time as a whole number.
  const auto minutos = Real(l);
  if (maze && minutos && std::abs(*minutos) > 1e9) return std::nullopt;
  const auto columnas = EnteroEntre(l, 1, kColumnasMaximas);
  const auto filas = EnteroEntre(l, 1, kFilasMaximas);
  const auto salidas = EnteroEntre(l, 1, 4);
  const auto reservado = Real(l);
  if (!modo || !minutos || !columnas || !filas || !salidas || !reservado) return std::nullopt;
  d.modoColor = *modo;
  d.minutos = *minutos;
  d.columnas = *columnas;
  d.filas = *filas;
  d.salidas = *salidas;
  d.reservadoReal = *reservado;
  if (maze) {
    // A distance that is no number reads as 0.
    const auto distancia = l.Lee();
    const auto tamano = Real(l);
    const auto banderas = l.LeeTexto();
    if (!distancia || !tamano || !banderas) return std::nullopt;
    d.distancia = distancia->numero().value_or(0);
    d.tamano = *tamano;
    d.banderas = *banderas;
    d.ojo = Digito(d.banderas, 0);
    d.sonido = Digito(d.banderas, 1);
    d.entrada = Digito(d.banderas, 2);
  } else {
    const auto distancia = Real(l);
    const auto tamano = Real(l);
    const auto ancho = Real(l);
    const auto ojo = EnteroEntre(l, 0, 9);
    if (!distancia || !tamano || !ancho || !ojo) return std::nullopt;
    d.distancia = *distancia;
    d.tamano = *tamano;
    d.anchoCamino = *ancho;
    d.ojo = *ojo;
  }
  // From here both programmes share the same ten counters, in the order the writer puts them on
  // two lines.
  const auto transcurrido = Real(l);
  const auto relojP = Real(l);
  const auto resueltos = Cuenta(l);
  const auto erroresS = Cuenta(l);
  const auto tiempoS = Real(l);
  const auto presentados = Cuenta(l);
  const auto relojT = Real(l);
  const auto trazados = Cuenta(l);
  const auto erroresT = Cuenta(l);
  const auto tiempoT = Real(l);
  if (!transcurrido || !relojP || !resueltos || !erroresS || !tiempoS || !presentados || !relojT || !trazados ||
      !erroresT || !tiempoT)
    return std::nullopt;
  d.transcurrido = *transcurrido;
  d.relojPresentacion = *relojP;
  d.resueltos = *resueltos;
  d.erroresSolucion = *erroresS;
  d.tiempoSolucion = *tiempoS;
  d.presentados = *presentados;
  d.relojTrazado = *relojT;
  d.trazados = *trazados;
  d.erroresTrazado = *erroresT;
  d.tiempoTrazado = *tiempoT;
  if (!maze) {
    const auto cortos = Cuenta(l);
    const auto movimientos = Cuenta(l);
    if (!cortos || !movimientos) return std::nullopt;
    d.sumaCortos = *cortos;
    d.sumaMovimientos = *movimientos;
  }
  // The maze's negative count marks six roles a mode; the path's positive
  // count four.
  const int roles = *cuenta < 1 ? 6 : 4;
  // A maze with count 4 is the older layout, and a path with -4 has six roles. The two flags are
  // never both set.
  d.viejo = maze && roles == 4;
  d.seisRoles = !maze && roles == 6;
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 3 * roles; ++i) {
      const auto v = EnteroEntre(l, 0, 255);
      if (!v) return std::nullopt;
      d.colores[modo][i] = *v;
    }
  // Four roles fill only the first 12 numbers of a mode. The writer needs 18 for a maze, so the
  // last two roles are filled here: 12 to 14 from 9 to 11, and 15 to 17 from 3 to 5.
  if (d.viejo)
    for (auto& fila : d.colores)
      for (int k = 0; k < 3; ++k) {
        fila[12 + k] = fila[9 + k];
        fila[15 + k] = fila[3 + k];
      }
  return d;
}

// Clearing the mark is enough: the reader has already filled the two extra roles, and the writer
// doesn't look at this flag.
void AFormatoActual(DatosFicheroLaberinto& d) { d.viejo = false; }

}  // namespace zev::laberinto
