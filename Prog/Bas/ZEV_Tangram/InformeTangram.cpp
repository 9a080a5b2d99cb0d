/*
 * Turns the figure lines of results files into a paged text report and into tallies per figure.
 * For the report, EntradasInforme takes the entries of one file, CompilaInforme sorts and lays out
 * the gathered entries, and LineasDePagina cuts a page from the finished lines. The tallies go
 * their own way: SumaTally adds one file to a map the caller holds, and TextoTally words one cell
 * of it.
 */
#include "InformeTangram.h"

#include "NombreResultados.h"

#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>

namespace zev::tangram {
namespace {

// Right-aligned in n characters; a longer text is written whole.
QString Derecha(const QString& t, int n) { return t.size() >= n ? t : QString(n - t.size(), u' ') + t; }

QString MinutosSegundos(double segundos) { return TextoMinutosSegundos(segundos, u'.'); }

}  // namespace

std::vector<EntradaInforme> EntradasInforme(const ResultadoTangram& r, const QString& nombreFichero) {
  std::vector<EntradaInforme> entradas;
  const auto n = NombreResultados::Lee(nombreFichero);
  // A name that cannot be read gives an empty date, which sorts after every dated entry.
  const QString fecha = n ? n->fecha() : QString();
  for (const auto& f : r.figuras) entradas.push_back({fecha, f[0].texto(), f[1].texto(), f[2].texto()});
  return entradas;
}

QString TiempoInforme(const QString& tiempo) {
  const QString t = tiempo.trimmed();
  if (t.isEmpty() || t.startsWith(u'-')) return QStringLiteral("--");
  return MinutosSegundos(Rdecimal(t, kDecimalVacio).valor());
}

InformeTangram CompilaInforme(const std::vector<EntradaInforme>& entradas, const TextosInforme& textos) {
  std::vector<EntradaInforme> lista;
  for (const EntradaInforme& e : entradas)
    if (std::find(lista.begin(), lista.end(), e) == lista.end()) lista.push_back(e);
  std::stable_sort(lista.begin(), lista.end(),
                   [](const EntradaInforme& a, const EntradaInforme& b) { return a.fecha > b.fecha; });
  InformeTangram informe;
  // A title of 20 characters gets (50 - 20) / 2 = 15 spaces; one over 50 gets none.
  informe.cabecera << QString(std::max<qsizetype>(0, (50 - textos.titulo.size()) / 2), u' ') + textos.titulo;
  const QString id = QStringLiteral("ID: ") + textos.id;
  informe.cabecera << id + QString(std::max<qsizetype>(0, 46 - id.size() - textos.hoy.size()), u' ') + textos.hoy;
  informe.cabecera << textos.columnas;
  for (size_t k = 0; k < lista.size(); ++k) {
    const EntradaInforme& e = lista[k];
    informe.lineas << Derecha(QString::number(k + 1), 3) + QStringLiteral("  ") + e.fecha + Derecha(e.grupo, 6) +
                          Derecha(e.figura, 9) + Derecha(TiempoInforme(e.tiempo), 14);
  }
  // Rounds up: 40 lines give 79 / 40 = 1 page, 41 give 80 / 40 = 2, and an empty report still has
  // one.
  informe.paginas = std::max<int>(1, (static_cast<int>(informe.lineas.size()) + kLineasPagina - 1) / kLineasPagina);
  return informe;
}

QStringList LineasDePagina(const InformeTangram& informe, int pagina) {
  if (pagina < 1 || pagina > informe.paginas) return {};
  return informe.lineas.mid((pagina - 1) * kLineasPagina, kLineasPagina);
}

std::map<std::pair<int, int>, TallyFigura> TallyFiguras(const std::vector<ResultadoTangram>& ficheros) {
  std::map<std::pair<int, int>, TallyFigura> tally;
  for (const ResultadoTangram& r : ficheros) SumaTally(tally, r);
  return tally;
}

void SumaTally(std::map<std::pair<int, int>, TallyFigura>& tally, const ResultadoTangram& r) {
  // Each line's time as written in the file, not the run's latest.
  for (const auto& f : r.figuras) {
    // A group or figure that is no number counts as 0, so its line is tallied under key 0.
    const int grupo = static_cast<int>(RedondeaPar(f[0].numero().value_or(0)));
    const int figura = static_cast<int>(RedondeaPar(f[1].numero().value_or(0)));
    const double tiempo = f[2].numero().value_or(Rdecimal(f[2].texto(), kDecimalVacio).valor());
    TallyFigura& t = tally[{grupo, figura}];
    ++t.registros;
    // Times of 60, -1 and 90 make three records but two solved, with a mean of 75 seconds.
    if (tiempo > 0) {
      ++t.resueltas;
      t.suma += tiempo;
    }
  }
}

QString TextoTally(const TallyFigura& t) {
  if (t.registros == 0) return {};
  if (t.resueltas == 0) return QStringLiteral(" X ");
  return MinutosSegundos(t.suma / t.resueltas);
}

}  // namespace zev::tangram
