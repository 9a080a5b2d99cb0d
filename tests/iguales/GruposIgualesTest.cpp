// The screens as plain data: the groups over many seeds, the arrangement
// as a table of cases, the slots, the hit test, the panel's texts and the
// symbols of the symbol set.

#include "GruposIguales.h"

#include "Glifos.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace zev::iguales {
namespace {

Sorteo Generador(uint32_t semilla) {
  auto motor = std::make_shared<std::mt19937>(semilla);
  return [motor] { return std::uniform_real_distribution<double>(0, 1)(*motor); };
}

int Diferencias(const QString& a, const QString& b) {
  int n = 0;
  for (int i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(GruposIguales, LosJuegosDeCaracteres) {
  EXPECT_EQ(JuegoActivo(TipoCaracter::Letras, true, false), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
  EXPECT_EQ(JuegoActivo(TipoCaracter::Letras, false, false), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
  EXPECT_EQ(JuegoActivo(TipoCaracter::Letras, true, true), QStringLiteral("bpdqnubpdqnubpdqnubpdqnu"));
  EXPECT_EQ(JuegoActivo(TipoCaracter::Numeros, true, true), QStringLiteral("0123456789"));
  EXPECT_EQ(JuegoActivo(TipoCaracter::Simbolos, true, false), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
  EXPECT_EQ(CodigoSimbolo(u'a'), QChar(88));
  EXPECT_EQ(CodigoSimbolo(u'z'), QChar(67));
}

// Over many seeds and every set: the answer never stands where the last
// one did; in equal mode only the answer is the model, in different mode
// only the answer differs; with the similar level a wrong group differs
// in exactly one character.
TEST(GruposIguales, LaGeneracionCumpleSusReglas) {
  const struct {
    TipoCaracter tipo;
    bool dislexia;
  } juegos[] = {{TipoCaracter::Letras, false}, {TipoCaracter::Letras, true}, {TipoCaracter::Numeros, false},
                {TipoCaracter::Simbolos, false}};
  for (const auto& j : juegos)
    for (bool igual : {true, false})
      for (bool similar : {true, false})
        for (uint32_t semilla = 1; semilla <= 60; ++semilla) {
          const QString juego = JuegoActivo(j.tipo, true, j.dislexia);
          const Sorteo azar = Generador(semilla);
          const int n = 2 + static_cast<int>(semilla % 9);
          const int largo = 1 + static_cast<int>(semilla % 5);
          int anterior = 0;
          for (int pantalla = 0; pantalla < 5; ++pantalla) {
            const Pantalla p = GeneraGrupos(juego, n, largo, igual, similar, anterior, azar);
            SCOPED_TRACE(testing::Message() << juego.toStdString() << " " << igual << similar << " " << semilla);
            ASSERT_EQ(p.grupos.size(), n + 1);
            ASSERT_GE(p.respuesta, 1);
            ASSERT_LE(p.respuesta, n);
            EXPECT_NE(p.respuesta, anterior);
            anterior = p.respuesta;
            const QString& modelo = p.grupos[0];
            for (int i = 1; i <= n; ++i) {
              const QString& g = p.grupos[i];
              ASSERT_EQ(g.size(), largo);
              for (QChar c : g) EXPECT_TRUE(juego.contains(c));
              const bool erroneo = igual ? i != p.respuesta : i == p.respuesta;
              if (!erroneo) EXPECT_EQ(g, modelo);
              else if (similar) EXPECT_EQ(Diferencias(g, modelo), 1) << g.toStdString();
              else EXPECT_NE(g, modelo);
            }
          }
        }
}

// A model of repeated digits still gets wrong groups that differ from it.
TEST(GruposIguales, UnModeloRepetidoNoDaUnGrupoIgual) {
  int vistos = 0;
  for (uint32_t semilla = 1; semilla < 400; ++semilla) {
    const Pantalla p = GeneraGrupos(QStringLiteral("0123456789"), 4, 3, true, true, 0, Generador(semilla));
    if (p.grupos[0] != QStringLiteral("333") && p.grupos[0][0] != p.grupos[0][1]) continue;
    ++vistos;
    for (int i = 1; i <= 4; ++i)
      if (i != p.respuesta) { EXPECT_EQ(Diferencias(p.grupos[i], p.grupos[0]), 1); }
  }
  EXPECT_GT(vistos, 0);
}

TEST(GruposIguales, UnSoloGrupoEsLaRespuesta) {
  const Pantalla p = GeneraGrupos(QStringLiteral("0123456789"), 1, 3, true, false, 1, Generador(3));
  EXPECT_EQ(p.respuesta, 1);
  EXPECT_EQ(p.grupos[1], p.grupos[0]);
}

TEST(GruposIguales, LaDisposicionComoTabla) {
  const struct {
    int n, c, N;
    bool hallada;
    int porLinea, lineas, maximo;
  } casos[] = {
      // Groups that fill a row or a block exactly are taken.
      {6, 6, 1, true, 6, 1, 6},
      {5, 6, 1, true, 5, 1, 6},
      {4, 6, 2, true, 2, 2, 12},
      {2, 2, 1, true, 2, 1, 2},
      {25, 6, 5, true, 5, 5, 30},
      {12, 4, 3, true, 4, 3, 12},
      {7, 6, 3, true, 3, 3, 18},
      // More than fit: arrangements wider than the room are refused.
      {30, 5, 5, false, 0, 0, 25},
      {40, 6, 2, false, 6, 2, 12},
      // No room at all.
      {10, 0, 5, false, 0, 0, 0},
      {10, 6, 0, false, 0, 0, 0},
      {100, 6, 30, true, 6, 17, 100},
      {250, 6, 30, false, 6, 30, 100},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(testing::Message() << k.n << " groups, " << k.c << " a line, " << k.N << " lines");
    const Disposicion d = CalculaDisposicion(k.n, k.c, k.N);
    EXPECT_EQ(d.hallada, k.hallada);
    EXPECT_EQ(d.porLinea, k.porLinea);
    EXPECT_EQ(d.lineas, k.lineas);
    EXPECT_EQ(d.maximo, k.maximo);
  }
}

// Slots line by line with equal gaps; a row past either edge does not fit,
// and the lines close up when they would reach into the top margin.
TEST(GruposIguales, LasRanurasDeUnaPantalla) {
  const Medidas m{28800, 16200, 600, 800, 3};
  const Colocacion c = ColocaRanuras(m, {true, 3, 2, 18});
  ASSERT_TRUE(c.cabe);
  ASSERT_EQ(c.ranuras.size(), 6u);
  const double g = (28800 - 3 * 1800) / 4.0;
  EXPECT_DOUBLE_EQ(c.ranuras[0].x, std::round(g + 600));
  EXPECT_DOUBLE_EQ(c.ranuras[1].x, std::round(2 * g + 1800 + 600));
  EXPECT_DOUBLE_EQ(c.ranuras[0].y, (16200 - 2 * 800) / 2.0);
  EXPECT_DOUBLE_EQ(c.ranuras[3].y, c.ranuras[0].y + 800);
  EXPECT_DOUBLE_EQ(c.ranuras[0].izquierda, std::round(g + 600 - 200));
  EXPECT_DOUBLE_EQ(c.paso, 1000);
  // Six groups of 4800 twips: the row passes the right edge.
  EXPECT_FALSE(ColocaRanuras({28800, 16200, 1600, 800, 3}, {true, 6, 1, 6}).cabe);
  // 30 lines of 800 do not fit under the top margin of 4 x 623.
  const Colocacion apretada = ColocaRanuras(m, {true, 1, 30, 30});
  EXPECT_LE(30 * apretada.altoLinea, 16200 - 4 * 623);
  EXPECT_FALSE(ColocaRanuras(m, {false, 0, 0, 0}).cabe);
}

TEST(GruposIguales, ElClicDaElUltimoGrupoQueLoContiene) {
  std::vector<Marco> marcos(4);
  marcos[0] = {0, 0, 0, 0, 100, 100};  // the model is never hit
  marcos[1] = {0, 0, 0, 0, 1000, 1000};
  marcos[2] = {0, 0, 0, 0, 1400, 1000};
  marcos[3] = {0, 0, 0, 0, 5000, 1000};
  const struct {
    double x, y;
    int grupo;
  } casos[] = {{100, 100, 0}, {1000, 1000, 1}, {1200, 1000, 2}, {699, 1000, 0}, {1000, 1299, 1},
               {1000, 1300, 0}, {5290, 701, 3}, {3000, 1000, 0}};
  for (const auto& k : casos) EXPECT_EQ(GrupoEn(marcos, 300, 300, k.x, k.y), k.grupo) << k.x << "," << k.y;
}

TEST(GruposIguales, ElMarcoYElCentroDeUnGrupo) {
  const Marco m = MarcoGrupo({1000, 2000, 800, 1920}, 3, 400, 1200, 800, 1000);
  EXPECT_DOUBLE_EQ(m.derecha, 800 + 4 * 400);
  EXPECT_DOUBLE_EQ(m.abajo, 1920 + 640);
  EXPECT_DOUBLE_EQ(m.cx, 800 + (1200 + 100) / 2);
  EXPECT_DOUBLE_EQ(m.cy, 1920 + 500);
}

TEST(GruposIguales, LosTextosDeUnaSerie) {
  const struct {
    Serie s;
    std::array<const char*, 4> t;
  } casos[] = {
      {{0, 0, 0, 0, 0}, {"", "", "", ""}},
      {{3, 2, 1, 75.4, 0}, {"2", "1", "25,13", "1:15"}},
      {{4, 4, 0, 10, 0}, {"4", "0", "2,50", "0:10"}},
      {{1, 0, 1, 0.5, 0}, {"0", "1", "0,50", "0:00"}},
      {{0, 0, 0, 61, 0}, {"", "", "", "1:01"}},
  };
  for (const auto& k : casos) {
    const auto t = TextosSerie(k.s, u',');
    for (int i = 0; i < 4; ++i) EXPECT_EQ(t[i], QString::fromLatin1(k.t[i])) << i;
  }
}

// Each of the 27 symbols is a symbol (not a letter or digit) the
// substitute font draws, and no two look alike.
TEST(GruposIguales, LosVeintisieteSimbolosSeDibujanDistintos) {
  const QString fuente = FuenteSustituta(QStringLiteral("Wingdings"));
  QFont letra(fuente);
  letra.setPixelSize(40);
  const QFontMetrics metrica(letra);
  std::set<char16_t> vistos;
  std::vector<QImage> imagenes;
  for (int codigo : kTablaSimbolos) {
    const QChar c = GlifoUnicode(QStringLiteral("Wingdings"), QChar(static_cast<char16_t>(codigo)));
    SCOPED_TRACE(codigo);
    EXPECT_FALSE(c.isLetterOrNumber());
    EXPECT_TRUE(metrica.inFont(c));
    vistos.insert(c.unicode());
    QImage img(48, 48, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(letra);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, 48, 48), Qt::AlignCenter, QString(c));
    p.end();
    imagenes.push_back(img);
  }
  EXPECT_EQ(vistos.size(), kTablaSimbolos.size());
  for (size_t i = 0; i < imagenes.size(); ++i)
    for (size_t j = i + 1; j < imagenes.size(); ++j) EXPECT_NE(imagenes[i], imagenes[j]) << i << " " << j;
}

}  // namespace
}  // namespace zev::iguales
