/*
 * Scores a checked screen into running counts and turns those counts into texts and per cents for
 * display. CompruebaGrupos is called once for each answered screen and adds to the counters;
 * CalculaPanel reads them, also refreshing the answered screens and mean time kept there, and its
 * result feeds TextoResumen. The active flags it sets are of the kind PorCientoPosiciones takes.
 */
#include "PuntuacionZedU.h"

#include "Numeros.h"

#include <algorithm>

namespace zev::zedu {
namespace {

// The total must not be zero; CalculaPanel tests each total before calling. 100.0 keeps the
// division in floating point: 2 of 3 gives 66.67, shown as 67%.
QString PorCiento(int parte, int total) {
  return QString::number(static_cast<int>(RedondeaPar(100.0 * parte / total))) + u'%';
}

}  // namespace

Comprobacion CompruebaGrupos(ContadoresRuvev& c, const ListaPosiciones& lista, int n,
                             const std::vector<QString>& escritos, const std::vector<QString>& mostrados,
                             double tiempoSegundos) {
  Comprobacion r;
  c.tiempoUltima = tiempoSegundos;
  c.tiempoTotal += tiempoSegundos;
  r.cajaBien.assign(static_cast<size_t>(std::max(0, n * lista.cuenta)), false);
  // Counts are kept by position p, boxes by the group's order i in the list. With n = 3, the
  // second group (i = 1) owns boxes 3 to 5, whatever its position.
  for (int i = 0; i < lista.cuenta; ++i) {
    const int p = lista.posiciones[i];
    bool grupoBien = true;
    for (int j = 0; j < n; ++j) {
      const size_t b = static_cast<size_t>(i * n + j);
      // A list shorter than the boxes reads as empty texts, so a missing answer counts as wrong
      // instead of being read out of range.
      const QString escrito = b < escritos.size() ? escritos[b] : QString();
      const QString mostrado = b < mostrados.size() ? mostrados[b] : QString();
      // An empty answer is wrong even where the shown text is empty too.
      const bool bien = !escrito.isEmpty() && escrito == mostrado;
      r.cajaBien[b] = bien;
      if (bien) {
        ++c.caracteresBien[p];
        ++c.totalCaracteresBien;
      } else {
        ++c.caracteresMal[p];
        ++c.totalCaracteresMal;
        grupoBien = false;
        r.pantallaBien = false;
      }
    }
    if (grupoBien) {
      ++c.gruposBien[p];
      ++c.totalGruposBien;
    } else {
      ++c.gruposMal[p];
      ++c.totalGruposMal;
    }
  }
  ++c.pantallasContestadas;
  if (r.pantallaBien) ++c.pantallasBien;
  else ++c.pantallasMal;
  return r;
}

PanelResultados CalculaPanel(ContadoresRuvev& c, const ListaPosiciones& lista, QChar signoDecimal) {
  PanelResultados r;
  r.visible.fill(true);
  // Returns before the divisions below, which need at least one screen.
  if (c.pantallasBien + c.pantallasMal < 1) return r;
  r.resul.fill(QStringLiteral("0"));
  r.visible.fill(false);
  for (int i = 0; i < lista.cuenta; ++i) {
    const int p = lista.posiciones[i];
    r.activa[p] = true;
    // Four rows of ten: position 3 fills texts 3, 13, 23 and 33. Columns 8 and 9 are left for
    // totals.
    for (int fila = 0; fila < 4; ++fila) r.visible[p + 10 * fila] = true;
  }
  int rc = 0, wc = 0, rg = 0, wg = 0;
  for (int p = 0; p < 9; ++p) {
    // Counts added earlier at a position outside the present list stay in the counters but enter
    // neither the panel nor its group and character totals.
    if (!r.activa[p]) continue;
    r.resul[p] = QString::number(c.caracteresBien[p]);
    r.resul[p + 10] = QString::number(c.caracteresMal[p]);
    r.resul[p + 20] = QString::number(c.gruposBien[p]);
    r.resul[p + 30] = QString::number(c.gruposMal[p]);
    rc += c.caracteresBien[p];
    wc += c.caracteresMal[p];
    rg += c.gruposBien[p];
    wg += c.gruposMal[p];
  }
  for (int k : {8, 9, 18, 19, 28, 29, 38, 39}) r.visible[k] = true;
  r.resul[8] = QString::number(rc);
  r.resul[18] = QString::number(wc);
  r.resul[28] = QString::number(rg);
  r.resul[38] = QString::number(wg);
  // Taken again from right plus wrong, so the per cent and the mean time share one divisor that is
  // at least 1.
  c.pantallasContestadas = c.pantallasBien + c.pantallasMal;
  r.resul[9] = QString::number(c.pantallasBien);
  r.pctPantallas = PorCiento(c.pantallasBien, c.pantallasContestadas);
  if (rg + wg < 1) {
    r.resul[19].clear();
  } else {
    r.resul[19] = QString::number(rg);
    r.pctGrupos = PorCiento(rg, rg + wg);
  }
  if (rc + wc < 1) {
    r.resul[29].clear();
  } else {
    r.resul[29] = QString::number(rc);
    r.pctCaracteres = PorCiento(rc, rc + wc);
  }
  // Rounded to hundredths: 7 seconds over 3 screens is 233.33 hundredths, kept as 2.33.
  c.tiempoMedio = RedondeaPar(100 * c.tiempoTotal / c.pantallasContestadas) / 100;
  r.resul[39] = Formatea(c.tiempoMedio, QStringLiteral("##0.00"), signoDecimal);
  r.resul[40] = QString::number(c.repeticiones);
  // The repeats are written in the panel and shown with the totals.
  r.visible[40] = true;
  return r;
}

QStringList TextoResumen(const QString& titulo, const std::array<QString, 5>& captions, const PanelResultados& panel) {
  qsizetype w = 0;
  for (int k = 0; k < 4; ++k) w = std::max(w, captions[k].size());
  // One more than the longest of the first four captions, so each gets at least one leading space:
  // lengths 5 and 8 give a width of 9, with 4 and 1 spaces.
  ++w;
  const auto alinea = [&](int k) { return QString(w - captions[k].size(), u' ') + captions[k]; };
  const auto& r = panel.resul;
  return {titulo,
          alinea(2) + QStringLiteral(" = ") + r[29] + QStringLiteral(" (") + panel.pctCaracteres + u')',
          alinea(0) + QStringLiteral(" = ") + r[9] + QStringLiteral(" (") + panel.pctPantallas + u')',
          alinea(1) + QStringLiteral(" = ") + r[19] + QStringLiteral(" (") + panel.pctGrupos + u')',
          alinea(3) + QStringLiteral(" = ") + r[39] + QStringLiteral(" s. ") + captions[4] + u' ' + r[40]};
}

std::array<int, 8> PorCientoPosiciones(const ContadoresRuvev& c, const std::array<bool, 9>& activa) {
  std::array<int, 8> pct{};
  for (int p = 0; p < 8; ++p) {
    const int total = c.caracteresBien[p] + c.caracteresMal[p];
    // Testing the total avoids dividing by zero at an active position that has no characters yet.
    if (activa[p] && total > 0) pct[p] = static_cast<int>(RedondeaPar(100.0 * c.caracteresBien[p] / total));
  }
  return pct;
}

}  // namespace zev::zedu
