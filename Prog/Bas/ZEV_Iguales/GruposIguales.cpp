/*
 * Builds an exercise screen as plain data in steps that feed one another. JuegoActivo picks the
 * character set and GeneraGrupos draws the model and the groups from it, with chance coming in
 * only through the Sorteo passed by the caller. CalculaDisposicion chooses groups per line and
 * lines, ColocaRanuras turns that into slots, MarcoGrupo turns a slot into a frame, and GrupoEn
 * finds the frame under a point. Groups and frames count from 1, as index 0 is the model, while
 * the slots count from 0. Nothing is kept between calls, so the caller hands back the previous
 * answer.
 */
#include "GruposIguales.h"

#include "Decimales.h"
#include "Numeros.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zev::iguales {
namespace {

const QString kMayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kMinusculas = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
// Six letters repeated four times, so each stays equally likely and a step of two places lands on
// a different letter.
const QString kDislexia = QStringLiteral("bpdqnubpdqnubpdqnubpdqnu");
const QString kDigitos = QStringLiteral("0123456789");

// Needs n of at least 1, which GeneraGrupos ensures by refusing empty sets and lengths. With n =
// 26 a draw of 0.5 gives 13; the clamp keeps a draw of 1 at 25.
int Indice(const Sorteo& azar, int n) { return std::clamp(static_cast<int>(n * azar()), 0, n - 1); }

QString GrupoAlAzar(const QString& juego, int largo, const Sorteo& azar) {
  QString g;
  for (int j = 0; j < largo; ++j) g += juego[Indice(azar, juego.size())];
  return g;
}

QString GrupoErroneo(const QString& juego, const QString& modelo, bool similar, const Sorteo& azar) {
  const int L = juego.size();
  if (similar) {
    const int p = Indice(azar, modelo.size());
    int k = Indice(azar, L);
    // On drawing the model's own character, steps two places on, or back near the end: in the
    // digits 3 becomes 5 and 9 becomes 7. In a two-character set k turns negative, which the next
    // test catches before indexing.
    if (juego[k] == modelo[p]) k = k + 2 < L ? k + 2 : k - 2;
    QString g = modelo;
    if (k >= 0 && juego[k] != modelo[p]) {
      g[p] = juego[k];
      return g;
    }
    // A set too short to step two places: any other character.
    for (QChar c : juego)
      if (c != modelo[p]) {
        g[p] = c;
        return g;
      }
    return g;
  }
  // With a single distinct character no different group exists and the loop below would never end.
  if (std::all_of(juego.begin(), juego.end(), [&](QChar c) { return c == juego[0]; })) return modelo;
  QString g;
  do g = GrupoAlAzar(juego, modelo.size(), azar);
  while (g == modelo);
  return g;
}

}  // namespace

QString JuegoActivo(TipoCaracter tipo, bool capitales, bool dislexia) {
  switch (tipo) {
    case TipoCaracter::Numeros: return kDigitos;
    case TipoCaracter::Simbolos: return kMinusculas;
    case TipoCaracter::Letras: break;
  }
  if (dislexia) return kDislexia;
  return capitales ? kMayusculas : kMinusculas;
}

// 'c' is index 2 and gives code 90; a character outside the table comes back unchanged.
QChar CodigoSimbolo(QChar c) {
  const int i = c.unicode() - u'a';
  if (i < 0 || i >= static_cast<int>(kTablaSimbolos.size())) return c;
  return QChar(static_cast<char16_t>(kTablaSimbolos[i]));
}

Pantalla GeneraGrupos(const QString& juego, int n, int largo, bool igual, bool similar, int respuestaAnterior,
                      const Sorteo& azar) {
  Pantalla s;
  if (juego.isEmpty() || largo <= 0 || n <= 0) return s;
  const QString modelo = GrupoAlAzar(juego, largo, azar);
  s.grupos << modelo;
  if (n < 2) {
    s.respuesta = 1;
  } else {
    // Redraws until the place changes: with two groups and a last answer of 1, only 2 is accepted.
    // A previous answer of 0 rules nothing out.
    do s.respuesta = Indice(azar, n) + 1;
    while (s.respuesta == respuestaAnterior);
  }
  for (int i = 1; i <= n; ++i) {
    const bool erroneo = igual ? i != s.respuesta : i == s.respuesta;
    s.grupos << (erroneo ? GrupoErroneo(juego, modelo, similar, azar) : modelo);
  }
  return s;
}

int LineasNecesarias(int n, int i) { return i > 0 ? (n + i - 1) / i : 0; }

// Ten groups, c = 4 and N = 4: three a line need 4 lines and four need 3, both one off a square;
// the strict comparison keeps the first, three. Twenty groups with c = 6 and N = 3 drop to 18,
// giving six by three with hallada false.
Disposicion CalculaDisposicion(int n, int c, int N) {
  Disposicion d;
  const int pedidos = n;
  c = std::clamp(c, 0, 6);
  d.maximo = std::clamp(c * N, 0, 100);
  while (true) {
    bool alguna = false;
    for (int i = 1; i <= 6; ++i) alguna = alguna || LineasNecesarias(n, i) <= N;
    if (alguna && n > 0) {
      int mejor = 0;
      for (int i = 1; i <= c; ++i) {
        if (LineasNecesarias(n, i) > N) continue;
        if (mejor == 0 || std::abs(LineasNecesarias(n, i) - i) < std::abs(LineasNecesarias(n, mejor) - mejor))
          mejor = i;
      }
      if (mejor > 0) {
        // Found for fewer groups than asked for: those do not fit.
        d.hallada = n == pedidos;
        d.porLinea = mejor;
        d.lineas = LineasNecesarias(n, mejor);
      }
      return d;
    }
    --n;
    if (n < c || n <= 0) return d;
  }
}

Colocacion ColocaRanuras(const Medidas& m, const Disposicion& d) {
  Colocacion r;
  const double u = RedondeaPar(m.H / 26);
  const double T = 4 * u;
  double altoLinea = m.altoLinea;
  // Shrinks the lines until the block leaves T free: with H = 15000, T is 2308, so five lines of
  // 3000 come down to 2538 each.
  if (d.lineas > 0)
    while (d.lineas * altoLinea > m.H - T && altoLinea > 0)
      altoLinea = std::floor(RedondeaPar(m.H - T) / d.lineas);
  r.altoLinea = altoLinea;
  r.paso = RedondeaPar(1.25 * altoLinea);
  if (!d.hallada || d.lineas <= 0 || d.porLinea <= 0) {
    r.cabe = false;
    return r;
  }
  const double anchoGrupo = RedondeaPar(m.celda * m.largo);
  const double y1 = (m.H - d.lineas * altoLinea) / 2;
  const int c = d.porLinea;
  // The c groups leave c + 1 equal gaps: W = 12000 with three groups of 2000 gives 1500. Texts
  // start one cell into their place, so the last group passes the right edge once the gap is
  // narrower than a cell.
  const double g = (m.W - c * anchoGrupo) / (c + 1);
  for (int linea = 0; linea < d.lineas; ++linea) {
    const double y = y1 + linea * altoLinea;
    for (int k = 1; k <= c; ++k) {
      const double x = g * k + anchoGrupo * (k - 1) + m.celda;
      Ranura s{RedondeaPar(x), y, RedondeaPar(x - m.celda / 3), RedondeaPar(y - altoLinea / 10)};
      if (s.izquierda < 0 || s.x < 0 || s.x + anchoGrupo > m.W) r.cabe = false;
      r.ranuras.push_back(s);
    }
  }
  return r;
}

Marco MarcoGrupo(const Ranura& r, int largo, double pasoCaracter, double anchoGrupo, double altoLinea,
                 double pasoLinea) {
  Marco f;
  f.izquierda = r.izquierda;
  f.arriba = r.arriba;
  f.derecha = RedondeaPar(r.izquierda + largo * pasoCaracter + pasoCaracter);
  f.abajo = RedondeaPar(r.arriba + 0.8 * altoLinea);
  // The centre is worked out from the text width and line pitch, not as the midpoint of the
  // corners above, and it is what GrupoEn tests.
  f.cx = RedondeaPar(r.izquierda + (anchoGrupo + pasoCaracter / 4) / 2);
  f.cy = RedondeaPar(r.arriba + pasoLinea / 2);
  return f;
}

int GrupoEn(const std::vector<Marco>& marcos, double medioAncho, double medioAlto, double x, double y) {
  int hallado = 0;
  for (int i = 1; i < static_cast<int>(marcos.size()); ++i)
    if (std::abs(x - marcos[i].cx) < medioAncho && std::abs(y - marcos[i].cy) < medioAlto) hallado = i;
  return hallado;
}

std::array<QString, 4> TextosSerie(const Serie& s, QChar signo) {
  std::array<QString, 4> t;
  // Set before the check on answers, so time spent without an answer still shows: 125.7 seconds
  // reads 2:05.
  if (s.tiempoTotal > 0) {
    const int minutos = static_cast<int>(std::floor(s.tiempoTotal / 60));
    const int segundos = static_cast<int>(std::floor(s.tiempoTotal - 60 * minutos));
    t[3] = QString::number(minutos) + u':' + QStringLiteral("%1").arg(segundos, 2, 10, QChar(u'0'));
  }
  const int respondidas = s.aciertos + s.fallos;
  if (respondidas <= 0) return t;
  t[0] = QString::number(s.aciertos);
  t[1] = QString::number(s.fallos);
  t[2] = Formatea(s.tiempoTotal / respondidas, QStringLiteral("##0.00"), signo);
  return t;
}

}  // namespace zev::iguales
