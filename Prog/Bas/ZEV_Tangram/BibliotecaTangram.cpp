/*
 * Counts, reads and swaps the Tangram figure files kept in sixteen group folders, and works out
 * where each group and figure is placed. Names are looked up through BuscaNombre at each level,
 * since the name on disk may differ in case. ColocaEsquema touches no files: it works from an
 * array of counts like the one CuentaFiguras returns. Groups and figures are numbered from 1, the
 * arrays from 0.
 */
#include "BibliotecaTangram.h"

#include "FiguraTangram.h"
#include "TextosTangram.h"

#include "IntercambiaFicheros.h"

#include "SistemaFicheros.h"

#include <QFile>

namespace zev::tangram {

std::array<int, 16> CuentaFiguras(const QString& carpetaPrograma) {
  std::array<int, 16> cuenta{};
  const auto tangram = BuscaNombre(carpetaPrograma, QStringLiteral("Tangram"));
  if (!tangram) return cuenta;
  const QString raiz = RutaEn(carpetaPrograma, *tangram);
  for (int g = 1; g <= 16; ++g) {
    const auto grupo = BuscaNombre(raiz, CarpetaGrupo(g));
    // A group whose folder is missing keeps its 0, and the loop goes on to the next.
    if (grupo) cuenta[g - 1] = static_cast<int>(ListaFicheros(RutaEn(raiz, *grupo)).size());
  }
  return cuenta;
}

namespace {

// The path of a figure file, its folders found whatever their case; the
// names as built when they are not there.
QString RutaFigura(const QString& carpetaPrograma, int g, int f) {
  const QString tangram = RutaEn(carpetaPrograma, BuscaNombre(carpetaPrograma, QStringLiteral("Tangram")).value_or(QStringLiteral("Tangram")));
  const QString grupo = RutaEn(tangram, BuscaNombre(tangram, CarpetaGrupo(g)).value_or(CarpetaGrupo(g)));
  const QString nombre = QStringLiteral("F%1").arg(f);
  return RutaEn(grupo, BuscaNombre(grupo, nombre).value_or(nombre));
}

}  // namespace

// A name missing at any level ends the search with nullopt, where RutaFigura would go on with the
// built name.
std::optional<FicheroFigura> LeeFiguraInstalada(const QString& carpetaPrograma, int g, int f) {
  const auto raiz = BuscaNombre(carpetaPrograma, QStringLiteral("Tangram"));
  if (!raiz) return std::nullopt;
  const QString carpeta = RutaEn(carpetaPrograma, *raiz);
  const auto grupo = BuscaNombre(carpeta, CarpetaGrupo(g));
  if (!grupo) return std::nullopt;
  const QString dentro = RutaEn(carpeta, *grupo);
  const auto nombre = BuscaNombre(dentro, QStringLiteral("F%1").arg(f));
  if (!nombre) return std::nullopt;
  QFile fichero(RutaEn(dentro, *nombre));
  // A figure file is a few hundred numbers; anything far larger is not one.
  if (!fichero.open(QIODevice::ReadOnly) || fichero.size() >= (1 << 20)) return std::nullopt;
  return LeeFicheroFigura(fichero.readAll());
}

Resultado IntercambiaFiguras(const QString& carpetaPrograma, int g1, int f1, int g2, int f2) {
  return IntercambiaFicheros(RutaFigura(carpetaPrograma, g1, f1), RutaFigura(carpetaPrograma, g2, f2),
                             [](const QByteArray& bytes) -> std::optional<QByteArray> {
                               // The bytes are parsed and written anew, so bytes that do not read
                               // as a figure give nullopt rather than a copy.
                               const auto figura = LeeFicheroFigura(bytes);
                               if (!figura) return std::nullopt;
                               return BytesFigura(*figura);
                             });
}

EsquemaTangram ColocaEsquema(const std::array<int, 16>& cuenta, double altoFormTw, double anchoGrupoTw,
                             double altoGrupoTw, double altoFiguraTw) {
  EsquemaTangram e;
  e.arribaGrupos = 0.1 * altoFormTw;
  const double paso = anchoGrupoTw + 2;
  const double h = altoGrupoTw - 1;
  const double f = altoFiguraTw - 1;
  for (int g = 0; g < 16; ++g) {
    e.izquierdaGrupo[g] = 240 + g * paso;
    // With a count of 3, a group top of 900, altoGrupoTw 300 and altoFiguraTw 250, the figures
    // stand at 1199, 1448 and 1697; the 1 taken off each height makes neighbours overlap by 1.
    for (int n = 1; n <= cuenta[g]; ++n)
      e.figuras.push_back({g + 1, n, e.izquierdaGrupo[g], e.arribaGrupos + h + (n - 1) * f});
  }
  return e;
}

}  // namespace zev::tangram
