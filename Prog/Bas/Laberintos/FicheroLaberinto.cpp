#include "FicheroLaberinto.h"

#include "Numeros.h"
#include "Registro.h"

namespace zev::laberinto {

QByteArray BytesFicheroLaberinto(const DatosFicheroLaberinto& d) {
  const bool maze = d.programa == Programa::Maze;
  const auto simple = Precision::Simple;
  EscritorRegistros e;
  e.Texto(d.id).Texto(d.nombre).Entero(maze ? -4 : 4).FinLinea();
  for (const QString& linea : d.resumen) e.Texto(linea).FinLinea();
  e.Entero(d.modoColor);
  if (maze) e.Entero(static_cast<int64_t>(RedondeaPar(d.minutos)));
  else e.Numero(d.minutos, simple);
  e.Entero(d.columnas).Entero(d.filas).Entero(d.salidas).Numero(d.reservadoReal, simple).Numero(d.distancia, simple);
  if (maze) {
    e.Numero(d.tamano, simple).Texto(QStringLiteral("%1%2%3").arg(d.ojo).arg(d.sonido).arg(d.entrada));
  } else {
    e.Numero(d.tamano, simple).Numero(d.anchoCamino, simple).Entero(d.ojo);
  }
  e.FinLinea();
  e.Numero(d.transcurrido, simple).Numero(d.relojPresentacion, simple).Entero(d.resueltos).Entero(d.erroresSolucion)
      .Numero(d.tiempoSolucion, simple).FinLinea();
  e.Entero(d.presentados).Numero(d.relojTrazado, simple).Entero(d.trazados).Entero(d.erroresTrazado)
      .Numero(d.tiempoTrazado, simple).FinLinea();
  if (!maze) e.Entero(d.sumaCortos).Entero(d.sumaMovimientos).FinLinea();
  const int roles = maze ? 6 : 4;
  for (int modo = 0; modo < 3; ++modo)
    for (int r = 0; r < roles; ++r)
      e.Entero(d.colores[modo][3 * r]).Entero(d.colores[modo][3 * r + 1]).Entero(d.colores[modo][3 * r + 2]).FinLinea();
  return e.Bytes();
}

}  // namespace zev::laberinto
