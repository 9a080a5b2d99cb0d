/*
 * Makes and scores one counting screen from plain values; only the random source and the result
 * series passed in carry state between calls. A letter set feeds the random text, whose tallies
 * choose the target and its expected count. The fitting settles the size and the cell measures
 * that the placing of the letters works from. A typed answer becomes a whole number, is added to
 * the series, and the series is turned into the panel's texts.
 */
#include "CuentaTexto.h"

#include "Azar.h"
#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>
#include <cmath>

namespace zev::cuenta {
namespace {

int Redondo(double x) { return static_cast<int>(RedondeaPar(x)); }

// The place (1-based) of the highest tally, the first on ties; 0 when every
// tally but the skipped one is 0.
int MasFrecuente(const std::vector<int>& cuenta, int salta) {
  // Tallies start at place 1, so 0 can mean that no letter was found, and a salta of 0 skips
  // nothing.
  int elegido = 0;
  int mayor = 0;
  for (int p = 1; p < static_cast<int>(cuenta.size()); ++p) {
    if (p == salta) continue;
    if (cuenta[p] > mayor) {
      mayor = cuenta[p];
      elegido = p;
    }
  }
  return elegido;
}

}  // namespace

QString JuegoLetras(bool capital, bool dislexia) {
  if (dislexia) return QStringLiteral("bpdqnu");
  return capital ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ") : QStringLiteral("abcdefghijklmnopqrstuvxyz");
}

QString LetrasMuestra(bool capital, bool dislexia) {
  return dislexia ? QStringLiteral("bpdqnubpdqnubpdqnubpdqnu") : JuegoLetras(capital, false);
}

Texto GeneraTexto(const QString& juego, int lineas, int columnas, const QString& anterior, Azar& azar) {
  const int n = static_cast<int>(juego.size());
  QStringList letras;
  // Leaves before the draw, since clamp needs its upper bound n to be at least 1.
  if (n == 0) return {};
  for (int k = 0; k < lineas * columnas; ++k) {
    // With 25 letters a draw of 0.5 gives 13.5, cut to place 13; the clamp keeps the place inside
    // the set.
    const int p = std::clamp(static_cast<int>(Int(n * azar.Siguiente() + 1)), 1, n);
    letras << juego.mid(p - 1, 1);
  }
  return EligeObjetivo(std::move(letras), juego, anterior);
}

Texto EligeObjetivo(QStringList letras, const QString& juego, const QString& anterior) {
  Texto t;
  std::vector<int> cuenta(juego.size() + 1, 0);
  for (const QString& l : letras) {
    const qsizetype p = juego.indexOf(l);
    // An empty string is found at 0 and a longer piece of the set is found too, so the length test
    // keeps both out of the tallies.
    if (p >= 0 && l.size() == 1) ++cuenta[p + 1];
  }
  t.letras = std::move(letras);
  int p = MasFrecuente(cuenta, 0);
  if (p > 0 && juego.mid(p - 1, 1) == anterior) {
    const int otra = MasFrecuente(cuenta, p);
    if (otra > 0) p = otra;
  }
  if (p == 0) return t;
  t.objetivo = juego.mid(p - 1, 1);
  t.esperado = cuenta[p];
  return t;
}

Ajuste AjustaMedidas(double W, double H, const EscalaReal& escala, double tamanoMm, double espacioHPorc,
                     double espacioVPorc, int lineas, int caracteres, const MideLetra& mide) {
  Ajuste a;
  a.lineas = lineas;
  a.caracteres = caracteres;
  // A letter as high as the screen never fits: starting there ends where
  // coming down 1 mm at a time from any larger size would.
  const double alturaPantallaMm = escala.twipsPorMmV > 0 ? std::ceil(H / escala.twipsPorMmV) : tamanoMm;
  double tamano = std::min(tamanoMm, std::max(1.0, alturaPantallaMm));
  if (tamano < tamanoMm) a.maximoTamano = tamano;
  for (;;) {
    a.puntos = PuntosLetra(tamano, escala);
    a.espacioH = 7 * espacioHPorc * a.puntos / 100;
    a.espacioV = 7 * espacioVPorc * a.puntos / 100;
    const auto [ancho, alto] = mide(a.puntos);
    a.cw = ancho + a.espacioH;
    a.ch = alto + a.espacioV;
    // Four rows of the height and two columns of the width are held back: H = 9000 with ch = 600
    // gives 15 - 4 = 11 lines.
    a.maximoLineas = a.ch > 0 ? Redondo(H / a.ch) - 4 : 0;
    a.maximoCaracteres = a.cw > 0 ? Redondo(W / a.cw) - 2 : 0;
    if (a.maximoLineas > 0 && a.maximoCaracteres > 0) break;
    a.maximoLineas = std::max(a.maximoLineas, 1);
    a.maximoCaracteres = std::max(a.maximoCaracteres, 1);
    // A fractional size goes to a whole one first: 7.3 becomes 7, then 6. The size falls on every
    // pass, so the loop ends at a fit or below 1 mm.
    tamano = RedondeaPar(tamano) - 1;
    a.maximoTamano = tamano;
    if (tamano < 1) {
      a.error = true;
      break;
    }
    // The cut lasts: a size without room for any line brings lineas to 1, and a smaller size that
    // holds more does not raise it again.
    a.lineas = std::min(a.lineas, a.maximoLineas);
    a.caracteres = std::min(a.caracteres, a.maximoCaracteres);
  }
  a.tamanoMm = tamano;
  a.lineas = std::min(a.lineas, a.maximoLineas);
  a.caracteres = std::min(a.caracteres, a.maximoCaracteres);
  return a;
}

Disposicion DisponeLetras(double W, double H, int L, int C, double cw, double ch, double espacioH) {
  Disposicion d;
  // L + 2 cells are centred: the target row, the empty one and the text. With H = 9000, ch = 600
  // and L = 5, the target row is at 2400, the first line at 3600 - 600 = 3000 and the bottom at
  // 6000.
  const double t0 = RedondeaPar(H - (L + 2) * ch) / 2;
  d.arriba = Redondo(t0);
  d.abajo = Redondo(t0 + (L + 1) * ch);
  for (int i = 0; i < L; ++i)
    for (int j = 1; j <= C; ++j)
      d.lugares.push_back({Redondo((W - C * cw) / 2 + cw / 2 + espacioH + (j - 1) * cw), Redondo(t0 + (i + 1) * ch)});
  return d;
}

std::optional<int> LeeRespuesta(const QString& texto) {
  // The cut comes before the trim, so leading blanks use up places: three blanks and 12 read as 1.
  const QString t = CambiaSigno(texto.left(4).trimmed(), SignosActuales());
  const auto n = LeeNumero(t, SignosActuales().local);
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

void Puntua(SerieResultados& s, int esperado, int respuesta, double segundos) {
  s.tiempoTotal += static_cast<float>(segundos);
  if (respuesta == esperado) ++s.aciertos;
  else ++s.fallos;
  // The size of the miss counts, not its direction: 7 or 11 for 9 both add 2.
  s.sumaErrores += static_cast<float>(std::abs(esperado - respuesta));
}

std::array<QString, 7> ValoresPanel(const SerieResultados& s, QChar signo) {
  std::array<QString, 7> v;
  const int pantallas = s.aciertos + s.fallos;
  if (pantallas <= 0) return v;
  v[0] = Formatea(s.sumaErrores / pantallas, QStringLiteral("0.00"), signo);
  v[1] = QString::number(s.aciertos);
  v[2] = QString::number(s.fallos);
  v[3] = Formatea(s.tiempoTotal / pantallas, QStringLiteral("##0.00"), signo);
  v[4] = QString::number(pantallas);
  // Both shares are rounded to whole numbers: 2 right of 3 shows 67 and 33.
  v[5] = QString::number(RedondeaPar(100.0 * s.aciertos / pantallas));
  v[6] = QString::number(RedondeaPar(100.0 * s.fallos / pantallas));
  return v;
}

}  // namespace zev::cuenta
