/*
 * Works out the numbers and texts of a trial without touching any widget or keeping state between
 * calls. Characters are handled as small values that TextoCaracter turns into text, and positions
 * and lengths are in twips. Each random function takes its draws from the Sorteo it is given, in a
 * fixed order, so the same draws give the same trial. The results texts are built once in
 * TextosResultados and reused by the summary.
 */
#include "EnsayoVisPeri.h"

#include "Numeros.h"

#include <cmath>

namespace zev::visperi {
namespace {

const QString kAlfabeto = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

int Signo(double x) { return x > 0 ? 1 : (x < 0 ? -1 : 0); }

}  // namespace

TablaTeclas PreparaTeclas() {
  TablaTeclas t;
  t.fill(-1);
  for (int c = 'A'; c <= 'Z'; ++c) t[c] = static_cast<int16_t>(c);
  for (int c = 'a'; c <= 'z'; ++c) t[c] = static_cast<int16_t>(c - 32);
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<int16_t>(c);
  const std::array<std::pair<int, int>, 17> acentos = {{{193, 'A'}, {225, 'A'}, {201, 'E'}, {233, 'E'},
                                                        {205, 'I'}, {237, 'I'}, {211, 'O'}, {243, 'O'},
                                                        {218, 'U'}, {250, 'U'}, {220, 'U'}, {252, 'U'},
                                                        {199, 'C'}, {231, 'C'}, {209, 209}, {241, 209},
                                                        {45, 45}}};
  for (const auto& [tecla, cuenta] : acentos) t[tecla] = static_cast<int16_t>(cuenta);
  // The space is accepted but counts as 0, which is distinct from the -1 of a refused key.
  t[32] = 0;
  return t;
}

// The + 1 keeps 0 out: with letters, r = 0 gives 1 and r = 0.99 gives floor(25.75) = 25, so "A" is
// never drawn.
int ValorCaracter(bool letras, double r) { return static_cast<int>(std::floor(r * (letras ? 25 : 9) + 1)); }

// Repeats until the value changes, so the source's draws must vary.
int ValorDistinto(bool letras, int anterior, const Sorteo& azar) {
  int v = anterior;
  while (v == anterior) v = ValorCaracter(letras, azar());
  return v;
}

QString TextoCaracter(int valor, bool letras) {
  if (!letras) return QString::number(valor);
  return valor >= 1 && valor < kAlfabeto.size() ? kAlfabeto.mid(valor, 1) : QString();
}

PuntoTw PrimeraPosicion(double W, const Sorteo& azar) {
  const double r1 = azar();
  const double r2 = azar();
  // The rounded r1, 0 or 1, picks the band and r2 the place in it: W = 1000, r1 = 0.7, r2 = 0.4
  // give 150 + 100 + 500 = 750.
  return {W * (0.15 + 0.25 * r2 + 0.5 * RedondeaPar(r1)), 0};
}

PuntoTw NuevaPosicion(PuntoTw anterior, double W, double H, const Sorteo& azar) {
  const int sx = Signo(anterior.x - W / 2);
  const int sy = Signo(anterior.y - H / 2);
  double dx = 0;
  double dy = 0;
  // Draws again only when both signs match the old quadrant; a change of one side is enough. An
  // old point on a centre line has sign 0 there, which no new offset repeats.
  do {
    const double r1 = azar();
    const double r2 = azar();
    const double r3 = azar();
    const double r4 = azar();
    dx = (1 - 2 * std::floor(2 * r1)) * (0.15 + 0.2 * r2) * W;
    dy = (1 - 2 * std::floor(2 * r3)) * (0.15 + 0.2 * r4) * H;
  } while (Signo(dx) == sx && Signo(dy) == sy);
  return {W / 2 + dx, H / 2 + dy};
}

std::optional<int> PuntosClic(double d, int radio) {
  // The negated comparison also turns away a NaN distance. A click just inside can still earn 0
  // points, which is a hit, unlike nullopt.
  if (radio <= 0 || !(d < radio)) return std::nullopt;
  return static_cast<int>(RedondeaPar(100 * (radio - d) / radio));
}

std::optional<double> LimiteTiempo(double minutos, double acumuladoS) {
  if (minutos == 0) return std::nullopt;
  const double limite = 60 * minutos;
  // With 5 minutes the limit is 300 s after 120 s worked, but 700 s after 400 s.
  return acumuladoS > limite ? acumuladoS + limite : limite;
}

QString TextoTiempo(double acumuladoS) {
  const double m = std::floor(acumuladoS / 60);
  // Seconds are cut, not rounded, so 125.9 s shows "2:05" and never ":60"; minutes run on past 59.
  const int s = static_cast<int>(std::floor(acumuladoS - 60 * m));
  return QString::number(static_cast<int64_t>(m)) + u':' + QStringLiteral("%1").arg(s, 2, 10, QLatin1Char('0'));
}

QString TextoCorto(double x) {
  // The 1e15 bound keeps the cast within int64_t.
  if (x == std::floor(x) && std::abs(x) < 1e15) return QString::number(static_cast<int64_t>(x));
  return TextoNumeroEscrito(x);
}

int TwipsDeMm(double mm, double twipsPorMm) { return static_cast<int>(RedondeaPar(mm * twipsPorMm)); }

PuntoTw LugarCajaPuntos(PuntoTw objetivo, int radio, double H) {
  PuntoTw p{objetivo.x + radio, objetivo.y};
  // With H = 10000 and y = 9500 the box would end at 10595, so it moves up to 8905.
  if (p.y + kLadoCajaPuntosTw > H) p.y = H - kLadoCajaPuntosTw;
  return p;
}

std::array<QString, 4> TextosResultados(const Cuentas& c) {
  return {QString::number(c.aciertos), QString::number(c.fallos), TextoCorto(c.puntos), TextoTiempo(c.tiempoS)};
}

QStringList ResumenResultados(const QString& titulo, const std::array<QString, 4>& captions, const Cuentas& c) {
  const auto t = TextosResultados(c);
  return {titulo, captions[0] + QStringLiteral(" = ") + t[0] + QStringLiteral("  ") + captions[1] +
                      QStringLiteral(" = ") + t[1],
          captions[2] + QStringLiteral(" = ") + t[2] + u' ' + captions[3] + QStringLiteral(" = ") + t[3]};
}

}  // namespace zev::visperi
