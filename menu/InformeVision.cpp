/*
 * Turns results files into report text, splits that text into pages and prints one page.
 * AnadeBloque appends a block per file to the lines, PaginaInforme then works out the page ranges
 * over them, and LineasDePagina gives one page with indents and bold marks for ImprimeInforme. The
 * steps share one convention: an empty line stands before each block. The ranges are indexes into
 * the lines, so PaginaInforme must run again after lines are added.
 */
#include "InformeVision.h"

#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev {
namespace {

constexpr int kValoresMemoria = 16;  // the common line, 5 values and 5 more
constexpr int kValorContenido = 12;  // the content code, 0-based

// The name of the memory exercise's content, from the first digit of the
// value that holds the content code.
QString NombreContenido(LectorRegistros& lector, const NombresMemoria& nombres, ModoInforme modo) {
  // Reads on from where the lector stands, so the summary lines must have been read before this
  // call.
  const auto valores = lector.LeeVarios(kValoresMemoria);
  if (!valores) return {};
  const QString texto = (*valores)[kValorContenido].texto();
  if (texto.isEmpty() || !texto[0].isDigit()) return {};
  int digito = texto[0].digitValue();
  // There are eight names, 0 to 7, so a larger digit must not reach the index: a value starting
  // with 9 takes name 7 in Prueba and gives no name in Sesion.
  if (digito > 7) {
    if (modo == ModoInforme::Sesion) return {};
    digito = 7;
  }
  return nombres[digito];
}

// The sign is dropped and the size is capped before the cast: -3 gives 3, 40000 gives 32767, and a
// value that is not a number gives 0.
int CuentaResumen(const Valor& valor) {
  const auto n = valor.numero();
  if (!n) return 0;
  const double entero = std::abs(RedondeaPar(*n));
  return entero > 32767 ? 32767 : static_cast<int>(entero);
}

}  // namespace

void AnadeBloque(QStringList& lineas, const FicheroInforme& fichero, const QString& titulo, const QString& carpeta,
                 const NombresMemoria& nombres, ModoInforme modo) {
  auto lector = LectorRegistros::Abre(fichero.ruta);
  if (!lector) return;
  const auto cabeza = lector->LeeVarios(3);
  const int cuenta = cabeza ? CuentaResumen((*cabeza)[2]) : 0;
  lineas << QString();
  if (cuenta == 0) {
    lineas << carpeta;
    return;
  }
  const qsizetype primera = lineas.size();
  // A file shorter than its count keeps the lines it has.
  for (int i = 0; i < cuenta; ++i) {
    const auto linea = lector->LeeTexto();
    if (!linea) break;
    // Only the first line falls back on the title. Later empty lines are dropped, because the
    // paging would take them for the start of a block.
    if (i == 0)
      lineas << fichero.prefijo + (linea->isEmpty() ? titulo : *linea);
    else if (!linea->isEmpty())
      lineas << *linea;
  }
  // When not even one line could be read, the title stands in, so that lineas[primera] exists for
  // the name added below.
  if (lineas.size() == primera) lineas << fichero.prefijo + titulo;
  if (fichero.programa == kProgramaMemoria) {
    const QString nombre = NombreContenido(*lector, nombres, modo);
    if (!nombre.isEmpty()) lineas[primera] += QStringLiteral(". ") + nombre;
  }
}

void PaginaInforme(Informe& informe) {
  // Report lines are numbered from 1 here, as the pages count them.
  const QStringList& l = informe.lineas;
  const int ultima = static_cast<int>(l.size());
  const auto vacia = [&](int n) { return l[n - 1].isEmpty(); };
  informe.paginas.clear();
  int inicio = 1;
  if (ultima > kLineasPagina) {
    int busca = kLineasPagina;
    while (true) {
      int b = busca;
      while (b > inicio && !vacia(b)) --b;
      int siguiente = 0;
      if (b > inicio) {
        informe.paginas.push_back({inicio - 1, b - 2});
        inicio = b + 1;
        siguiente = b + kLineasPagina;
      } else {
        // No empty line was found after inicio, so the block is cut at busca and no line is
        // skipped.
        informe.paginas.push_back({inicio - 1, busca - 1});
        inicio = busca + 1;
        siguiente = busca + kLineasPagina;
      }
      if (ultima < siguiente) break;
      busca = siguiente;
    }
  }
  // A report without lines gets the range 0 to -1, one page on which LineasDePagina finds nothing.
  informe.paginas.push_back({inicio - 1, ultima - 1});
}

std::vector<LineaInforme> LineasDePagina(const Informe& informe, int pagina) {
  std::vector<LineaInforme> salida;
  if (pagina < 1 || pagina > static_cast<int>(informe.paginas.size())) return salida;
  const Informe::Rango r = informe.paginas[pagina - 1];
  for (int i = r.primera; i <= r.ultima; ++i) {
    // The first test also keeps i - 1 from going below 0 on the first page.
    const bool primeraDeBloque = i == r.primera || informe.lineas[i - 1].isEmpty();
    const QString sangria = primeraDeBloque ? QStringLiteral("  ") : QStringLiteral("    ");
    salida.push_back({sangria + informe.lineas[i], primeraDeBloque});
  }
  return salida;
}

QString RotuloPagina(int pagina, int paginas) { return QString::number(pagina) + u'/' + QString::number(paginas); }

Resultado ImprimeInforme(Impresion& impresion, const CabeceraImpresa& c, const std::vector<LineaInforme>& lineas) {
  impresion.FijaEscala(60, 80);
  // The height follows the picture's proportions at a width of 10: 200 x 240 pixels give 12. The
  // null check also keeps the width from being 0 in the division.
  if (!c.escudo.isNull())
    impresion.ImprimeImagen(c.escudo, 2, 2, 10, RedondeaPar(10.0 * c.escudo.height() / c.escudo.width()));
  const auto escribe = [&impresion](double x, double y, const QString& texto) {
    impresion.FijaPosicion(x, y);
    impresion.Imprime(texto);
  };
  impresion.FijaFuente(QStringLiteral("Tahoma"), 12, true);
  // The width depends on the font just set. The centre of the 60 units is 30, so a title 20 wide
  // starts at 20.
  const double ancho = RedondeaPar(impresion.AnchoTexto(c.titulo));
  escribe(RedondeaPar(30 - ancho / 2), 5, c.titulo);
  impresion.FijaFuente(QStringLiteral("Tahoma"), 10, true);
  escribe(10, 10, QStringLiteral("ID: ") + c.id);
  escribe(45, 10, QStringLiteral("ZEVVision"));
  if (!c.fecha.isEmpty()) escribe(10, 11, c.fecha);
  escribe(47, 11, c.rotuloPagina);
  // One unit per line from 14 on: a full page of 60 lines ends at 73, within the 80.
  for (int k = 0; k < static_cast<int>(lineas.size()); ++k) {
    impresion.FijaFuente(QStringLiteral("Courier New"), 10, lineas[k].negrita);
    escribe(10, 14 + k, lineas[k].texto);
  }
  return impresion.Termina();
}

}  // namespace zev
