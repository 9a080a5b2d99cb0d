#include "ResultadosZedU.h"

namespace zev::zedu {

QByteArray BytesResultadosZedU(const DatosResultadosZedU& d) {
  EscritorRegistros e;
  e.Texto(d.id).Texto(d.nombre).Entero(d.resumen.size()).FinLinea();
  for (const QString& linea : d.resumen) e.Texto(linea).FinLinea();
  for (const Valor& v : d.comun) e.Campo(v);
  e.FinLinea();
  // The working distance P0 after P7.
  for (int k : {1, 2, 3, 4, 5, 6, 7, 0, 8, 9}) e.Campo(d.p[k]);
  e.FinLinea();
  for (int k = 10; k < 19; ++k) e.Campo(d.p[k]);
  e.FinLinea();
  for (int k = 19; k < 28; ++k) e.Campo(d.p[k]);
  e.FinLinea();
  for (bool a : d.activa) e.Booleano(a);
  e.FinLinea();
  for (const QString& r : d.resul) e.Texto(r).FinLinea();
  e.Numero(d.tiempoTotal, Precision::Simple).Entero(d.pantallas).Entero(d.repeticiones).FinLinea();
  for (const auto& modo : d.colores) {
    for (int v : modo) e.Entero(v);
    e.FinLinea();
  }
  return e.Bytes();
}

}  // namespace zev::zedu
