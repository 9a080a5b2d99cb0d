/*
 * Turns screen width, viewing distance and smallest disparity into a picture scale and the angle
 * of each level in seconds of arc, runs the staircase, and composes summary lines and picture
 * names. CalculaGeometria comes first: its scale and twips per centimetre feed SegundosPorPixel,
 * whose result feeds AngulosNiveles and AngulosMuestra. Escalera keeps the level and the number of
 * answers, while the tallies belong to the caller and are passed in. Levels count from 0, the
 * smallest disparity; figures count from 1.
 */
#include "GeometriaEstereo.h"

#include "Numeros.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zev::estereo {
namespace {

// Half a turn, pi radians, is 180 * 3600 = 648000 seconds of arc.
constexpr double kSegundosPorRadian = 648000 / std::numbers::pi;

QString AlineaDerecha(const QString& texto, int ancho) {
  return texto.size() >= ancho ? texto : QString(ancho - texto.size(), u' ') + texto;
}

}  // namespace

Geometria CalculaGeometria(double anchoVentanaTw, double anchoPantallaCm, double distanciaCm, double minimoSegundos) {
  Geometria g;
  if (anchoVentanaTw <= 0 || anchoPantallaCm <= 0 || distanciaCm <= 0) return g;
  const double t = std::tan(minimoSegundos / kSegundosPorRadian);
  g.twipsPorCm = anchoVentanaTw / anchoPantallaCm;
  // Pixels that the wanted disparity covers at that distance, kept to two decimals. With 40 pixels
  // per cm, 500 cm and 20 seconds, the tangent 0.00009696 times 500 times 40 gives 1.94;
  // SegundosPorPixel turns that back into 20.
  g.escala = RedondeaPar(100 * t * g.twipsPorCm * distanciaCm / kTwipsPixel) / 100;
  g.anguloPixel = static_cast<int>(RedondeaPar(std::atan(kTwipsPixel / g.twipsPorCm / distanciaCm) * kSegundosPorRadian));
  return g;
}

int SegundosPorPixel(double escala, double twipsPorCm, double distanciaCm) {
  if (twipsPorCm <= 0 || distanciaCm <= 0) return 0;
  return static_cast<int>(RedondeaPar(std::atan(kTwipsPixel * escala / twipsPorCm / distanciaCm) * kSegundosPorRadian));
}

std::array<int, kNiveles> AngulosNiveles(int u) {
  std::array<int, kNiveles> a{};
  for (int i = 0; i < kNiveles; ++i) a[i] = (i + 1) * u;
  return a;
}

std::array<int, 4> AngulosMuestra(int u) { return {30 * u, 20 * u, 10 * u, 5 * u}; }

int MinimoSinError(const std::array<int, kNiveles>& angulos, const Conteos& conteos) {
  int minimo = 0;
  // Runs from the largest angle down, so the last one written is the smallest; 0 means that no
  // level qualifies.
  for (int i = kNiveles - 1; i >= 0; --i)
    if (conteos[i].aciertos > 0 && conteos[i].fallos == 0) minimo = angulos[i];
  return minimo;
}

int MinimoConAcierto(const std::array<int, kNiveles>& angulos, const Conteos& conteos) {
  int minimo = 0;
  for (int i = kNiveles - 1; i >= 0; --i)
    if (conteos[i].aciertos > 0) minimo = angulos[i];
  return minimo;
}

void Escalera::FijaNivel(int nivel) { m_nivel = std::clamp(nivel, 0, kNiveles - 1); }

Escalera::Paso Escalera::Responde(bool acierto, bool automatico, double porNivel, double seguidas, Conteos& conteos) {
  Conteo& c = conteos[m_nivel];
  (acierto ? c.aciertos : c.fallos) += 1;
  if (!automatico) return Paso::Sigue;
  ++m_respuestas;
  const double umbral = acierto ? seguidas : porNivel;
  // The number includes the answer just given: with a threshold of 3, answers 1 and 2 stay on the
  // level and the third goes on to the verdict. Hits and misses have their own thresholds but
  // share this number.
  if (m_respuestas <= RedondeaPar(umbral - 1)) return Paso::Sigue;
  // More misses than hits ends the test; a tie still goes down a level.
  if (c.aciertos < c.fallos) return Paso::Termina;
  m_respuestas = 0;
  if (m_nivel == 0) return Paso::Termina;
  --m_nivel;
  return Paso::Sigue;
}

std::array<QString, 3> ComponeEtiquetas(const QString& angulo, const QString& aciertos, const QString& fallos) {
  const std::array<QString, 3> textos = {angulo, aciertos, fallos};
  qsizetype largo = 0;
  for (const QString& t : textos) largo = std::max(largo, t.size());
  std::array<QString, 3> r;
  for (int k = 0; k < 3; ++k) r[k] = AlineaDerecha(textos[k], static_cast<int>(largo) + 1) + QStringLiteral(": ");
  return r;
}

QStringList LineasResumen(const QString& titulo, const std::array<QString, 3>& etiquetas,
                          const std::array<int, kNiveles>& angulos, const Conteos& conteos) {
  QStringList l = {titulo, etiquetas[0], etiquetas[1], etiquetas[2]};
  for (int i = 0; i < kNiveles; ++i) {
    if (conteos[i].aciertos == 0 && conteos[i].fallos == 0) continue;
    // Angle, hits and misses each take four characters, so the three lines stay in columns.
    l[1] += AlineaDerecha(QString::number(angulos[i]), 4);
    l[2] += QStringLiteral("  ") + AlineaDerecha(QString::number(conteos[i].aciertos), 2);
    l[3] += QStringLiteral("  ") + AlineaDerecha(QString::number(conteos[i].fallos), 2);
  }
  return l;
}

const std::array<std::array<ColorTecla, 2>, kFiguras>& ColoresTeclado() {
  static constexpr std::array<std::array<ColorTecla, 2>, kFiguras> kColores = {{
      {{{1, 0, 0}, {218, 217, 217}}},
      {{{1, 1, 1}, {218, 218, 218}}},
      {{{0, 0, 1}, {217, 217, 218}}},
      {{{0, 1, 0}, {217, 218, 217}}},
  }};
  return kColores;
}

std::optional<int> FiguraDeColor(int rojo, int verde, int azul) {
  const auto& colores = ColoresTeclado();
  for (int f = 0; f < kFiguras; ++f)
    for (const ColorTecla& c : colores[f])
      if (c.rojo == rojo && c.verde == verde && c.azul == azul) return f + 1;
  return std::nullopt;
}

int FiguraDeCuadrante(double x, double y, double ancho, double alto) {
  if (ancho <= 0 || alto <= 0) return 1;
  // Rounding the quotient splits the keypad at its middle: x 2000 of 3000 gives 0.67 and so column
  // 1. The quarters are numbered 1 and 2 above, 3 and 4 below.
  const int columna = std::clamp(static_cast<int>(RedondeaPar(x / ancho)), 0, 1);
  const int fila = std::clamp(static_cast<int>(RedondeaPar(y / alto)), 0, 1);
  return columna + 2 * fila + 1;
}

QString NombreImagen(int nivel, int figura) {
  // The suffix is indexed without a check, so figura must be 1 to 4. Level 4, figure 4 gives "100
  // X.jpg".
  static const char* const kSufijos[] = {" cua", " cir", " tri", " X"};
  return QStringLiteral("%1").arg((nivel + 1) * 20, 3, 10, QChar(u'0')) + QLatin1String(kSufijos[figura - 1]) +
         QStringLiteral(".jpg");
}

QString NombreMuestra() { return QStringLiteral("600-100-400-200 copy.jpg"); }

}  // namespace zev::estereo
