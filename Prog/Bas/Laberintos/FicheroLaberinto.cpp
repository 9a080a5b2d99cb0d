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

namespace {

struct BytesLeidos final : FicheroLeido {
  QByteArray bytes;
};

}  // namespace

bool EsFicheroLaberinto(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  const auto id = l.LeeTexto();
  const auto nombre = l.LeeTexto();
  const auto cuenta = l.LeeEntero();
  if (!id || !nombre || !cuenta || (*cuenta != 4 && *cuenta != -4)) return false;
  for (int k = 0; k < 4; ++k)
    if (!l.LeeTexto()) return false;
  return true;
}

std::unique_ptr<FicheroLeido> FormatoLaberinto::Lee(const QByteArray& bytes) const {
  if (!EsFicheroLaberinto(bytes)) return nullptr;
  auto f = std::make_unique<BytesLeidos>();
  f->bytes = bytes;
  return f;
}

QByteArray FormatoLaberinto::Bytes(const FicheroLeido& f) const { return static_cast<const BytesLeidos&>(f).bytes; }

std::unique_ptr<FicheroLeido> FormatoLaberinto::Corrida() const {
  if (!m_corrida) return nullptr;
  auto f = std::make_unique<BytesLeidos>();
  f->bytes = m_corrida();
  return f;
}

}  // namespace zev::laberinto
