// The pursuit's results layout: a file written and read back byte for byte,
// the working distance as line 15 (0 when a file has none), the toggle
// digits of short flags texts, the older layout and its rewrite.

#include "FicherosSigue.h"

#include <gtest/gtest.h>

namespace zev::sigue {
namespace {

ResultadoSigue Ejemplo() {
  ResultadoSigue r;
  r.id = QStringLiteral("7");
  r.nombre = QStringLiteral("7(2024-03-01)09h05m");
  r.resumen = {QStringLiteral("Devivuv (Color anaglifo)"),
               QStringLiteral("  Tiempo (m:s) = 1:05 min. Correcto (%) = 75")};
  r.modoColor = 1;
  r.segundos = 65.5;
  r.porcentaje = 75;
  r.minutos = 1;
  r.banderas = QStringLiteral("101");
  r.velocidad = 50;
  r.figura = 600;
  r.puntero = 220;
  r.duracionPitido = 180;
  r.ritmo = 21;
  r.colores = {{{0, 0, 100, 240, 240, 180, 180, 180, 255},
                {86, 86, 86, 180, 82, 82, 70, 140, 140},
                {180, 10, 40, 255, 255, 102, 0, 204, 102}}};
  r.distancia = 40;
  return r;
}

const QByteArray kEjemplo =
    "\"7\",\"7(2024-03-01)09h05m\",2\r\n"
    "\"Devivuv (Color anaglifo)\"\r\n"
    "\"  Tiempo (m:s) = 1:05 min. Correcto (%) = 75\"\r\n"
    "1,65.5,75,1\r\n"
    "\"101\",50,600,220,180,21\r\n"
    "0,0,100\r\n240,240,180\r\n180,180,255\r\n"
    "86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n"
    "40\r\n";

TEST(FicherosSigue, ByteAByteYDeVuelta) {
  FormatoSigue f;
  EXPECT_EQ(f.BytesResultado(Ejemplo()), kEjemplo);
  const auto leido = f.LeeResultado(kEjemplo);
  ASSERT_TRUE(leido);
  EXPECT_EQ(*leido, Ejemplo());
  EXPECT_FALSE(leido->viejo());
}

TEST(FicherosSigue, SinDistanciaEsCeroYBanderasCortas) {
  FormatoSigue f;
  QByteArray b = kEjemplo;
  b.chop(4);
  b.replace("\"101\"", "\"1\"");
  const auto leido = f.LeeResultado(b);
  ASSERT_TRUE(leido);
  EXPECT_EQ(leido->distancia, 0);
  // "1": sound on, beeps, the rounded square.
  EXPECT_EQ(leido->sonido(), 1);
  EXPECT_EQ(leido->tipoSonido(), 1);
  EXPECT_EQ(leido->forma(), 0);
  b.replace("\"1\",50", "\"1\",1");
  EXPECT_EQ(f.LeeResultado(b)->velocidadUsada(), 50);
  const struct {
    const char* de;
    const char* a;
  } danados[] = {{"1,65.5,75,1\r\n", "1,\"x\",75,1\r\n"},
                 {"0,204,102\r\n40\r\n", "0,204\r\n"},
                 {"m\",2\r\n", "m\",x\r\n"},
                 {"1,65.5", "3,65.5"}};
  for (const auto& d : danados) {
    SCOPED_TRACE(d.a);
    QByteArray m = kEjemplo;
    m.replace(d.de, d.a);
    EXPECT_FALSE(f.LeeResultado(m));
  }
}

// An older file (its first summary line without "("): the working time is
// its elapsed value, and the rewrite gives it the current layout with the
// summary of the language in force, keeping its own ID and values.
TEST(FicherosSigue, ElFormatoViejoSeReescribe) {
  FormatoSigue f;
  f.FijaResumen([](const ResultadoSigue& r) {
    return QStringList{QStringLiteral("Zoziro di (Anaglyph color)"),
                       QStringLiteral("  t = %1").arg(r.segundos)};
  });
  QByteArray b = kEjemplo;
  b.replace("\"Devivuv (Color anaglifo)\"", "\"Devivuv\"");
  auto fichero = f.Lee(b);
  ASSERT_TRUE(fichero);
  EXPECT_TRUE(f.EsViejo(*fichero));
  EXPECT_EQ(FormatoSigue::DatosDe(*fichero).minutosTrabajo(), 65.5);
  f.AFormatoActual(*fichero, QStringLiteral("otro"));
  const ResultadoSigue& r = FormatoSigue::DatosDe(*fichero);
  EXPECT_FALSE(f.EsViejo(*fichero));
  EXPECT_EQ(r.id, QStringLiteral("7"));
  EXPECT_EQ(r.nombre, QStringLiteral("otro"));
  EXPECT_EQ(r.minutos, 65.5);
  EXPECT_EQ(r.distancia, 40);
  EXPECT_TRUE(f.Bytes(*fichero).endsWith("0,204,102\r\n40\r\n"));
}

}  // namespace
}  // namespace zev::sigue
