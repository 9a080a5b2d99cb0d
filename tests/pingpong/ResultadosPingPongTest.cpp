// The ping-pong results file: both layouts byte for byte, the older one
// brought to the current layout with its own values, damaged files
// refused, and the progress chart's entries.

#include "ResultadosPingPong.h"

#include "Decimales.h"

#include <gtest/gtest.h>

namespace zev::pingpong {
namespace {

const QByteArray kActual =
    "\"12\",\"12(2024-03-01)09h05m\",2\r\n"
    "\"Ping Pong. Color anaglifo\"\r\n"
    "\"Tiempo = 2:30 (m:s). 700 Puntos. 280 Puntos por minuto\"\r\n"
    "\"102\",\"2.5\",\"700\",\"1\",0\r\n"
    "\"150.2\",\"280\",\"3\",\"30\",\"4\"\r\n"
    "0,0,0\r\n255,255,0\r\n0,204,0\r\n0,0,0\r\n255,0,0\r\n0,0,255\r\n"
    "255,255,255\r\n0,0,0\r\n0,0,0\r\n200,200,200\r\n10,20,30\r\n40,50,60\r\n"
    "45.5\r\n";

const QByteArray kViejo =
    "\"7\",\"7(2003-01-02)10h00m\",2\r\n"
    "\"Ping Pong\"\r\n"
    "\"Tiempo\"\r\n"
    "\"1\",\"5\",\"600\",\"1\",120\r\n";

std::optional<ResultadoPingPong> Lee(const QByteArray& b) { return FormatoPingPong().LeeResultado(b); }

TEST(ResultadosPingPong, AmbasDisposicionesSeReescribenByteAByte) {
  for (const QByteArray& bytes : {kActual, kViejo, kViejo + "0,0,0\r\n0,0,0\r\n"}) {
    const auto r = Lee(bytes);
    ASSERT_TRUE(r) << bytes.constData();
    EXPECT_EQ(FormatoPingPong().BytesResultado(*r), bytes);
  }
  const auto r = Lee(kActual);
  EXPECT_FALSE(r->viejo());
  EXPECT_EQ(r->modoColor(), 1);
  EXPECT_EQ(r->ojo(), 0);
  EXPECT_EQ(r->tipoSonido(), 1);
  EXPECT_DOUBLE_EQ(r->minutos(), 2.5);
  EXPECT_DOUBLE_EQ(r->segundos(), static_cast<double>(150.2f));
  EXPECT_EQ(r->perdidas(), 3);
  EXPECT_EQ(r->velocidad(), 30);
  EXPECT_EQ(r->maxBolas(), 4);
  EXPECT_DOUBLE_EQ(r->distancia(), 45.5);
  const ColoresPingPong c = r->ColoresSobre({});
  // Mode 0: background, colour 2, colour 3, frame.
  EXPECT_EQ(c[0], (std::array<int, 12>{0, 0, 0, 255, 255, 0, 0, 204, 0, 200, 200, 200}));
  EXPECT_EQ(c[2][9], 40);
}

TEST(ResultadosPingPong, LaPartidaSeEscribeEnLaDisposicionActual) {
  JugadaPingPong j;
  j.id = QStringLiteral("12");
  j.nombre = QStringLiteral("12(2024-03-01)09h05m");
  j.resumen = {QStringLiteral("Ping Pong. Color anaglifo"),
               QStringLiteral("Tiempo = 2:30 (m:s). 700 Puntos. 280 Puntos por minuto")};
  j.modoColor = 1;
  j.ojo = 0;
  j.tipoSonido = 2;
  j.minutos = 2.5;
  j.puntos = 700;
  j.segundos = 150.2;
  j.porMinuto = 280;
  j.perdidas = 3;
  j.velocidad = 30;
  j.maxBolas = 4;
  j.colores = Lee(kActual)->ColoresSobre({});
  j.distancia = 45.5;
  const SignosDecimales antes = SignosActuales();
  FijaSignos({u'.', u','});
  EXPECT_EQ(FormatoPingPong().BytesResultado(ResultadoDe(j)), kActual);
  // In a comma locale the reals are texts with a comma and read back.
  FijaSignos({u',', u'.'});
  const QByteArray coma = FormatoPingPong().BytesResultado(ResultadoDe(j));
  EXPECT_TRUE(coma.contains("\"2,5\"") && coma.contains("\"150,2\"")) << coma.constData();
  EXPECT_DOUBLE_EQ(Lee(coma)->segundos(), static_cast<double>(150.2f));
  FijaSignos(antes);
}

// 600 points at 120 a minute: 5 minutes, 1 lost ball, speed 25, 5 balls;
// the program's colours where the file has none, distance 0.
TEST(ResultadosPingPong, ElViejoPasaALaDisposicionActualConSusValores) {
  FormatoPingPong formato;
  ColoresPingPong propios = PrefeDefecto().colores;
  formato.FijaColoresPropios([&] { return propios; });
  formato.FijaResumen([](const ResultadoPingPong& r) {
    return QStringList{QStringLiteral("rehecho"), QString::number(r.perdidas())};
  });
  auto f = formato.Lee(kViejo);
  ASSERT_TRUE(f);
  EXPECT_TRUE(formato.EsViejo(*f));
  formato.AFormatoActual(*f, QStringLiteral("7(2003-01-02)10h00m"));
  EXPECT_FALSE(formato.EsViejo(*f));
  const ResultadoPingPong& r = FormatoPingPong::DatosDe(*f);
  EXPECT_DOUBLE_EQ(r.puntos(), 600);
  EXPECT_DOUBLE_EQ(r.segundos(), 300);
  EXPECT_EQ(r.porMinuto(), 120);
  EXPECT_EQ(r.perdidas(), 1);
  EXPECT_EQ(r.velocidad(), 25);
  EXPECT_EQ(r.maxBolas(), 5);
  EXPECT_EQ(r.ColoresSobre({}), propios);
  EXPECT_EQ(r.distancia(), 0);
  EXPECT_EQ(r.resumen, (QStringList{QStringLiteral("rehecho"), QStringLiteral("1")}));
  const QByteArray b = formato.Bytes(*f);
  EXPECT_TRUE(b.startsWith("\"7\",\"7(2003-01-02)10h00m\",2\r\n\"rehecho\"\r\n\"1\"\r\n\"1\",\"5\",\"600\",\"1\",0\r\n"
                           "\"300\",\"120\",\"1\",\"25\",\"5\"\r\n"))
      << b.constData();
  EXPECT_TRUE(b.endsWith("\r\n0\r\n"));
  // Read again, the rewritten file is the same bytes.
  EXPECT_EQ(formato.Bytes(*formato.Lee(b)), b);
}

TEST(ResultadosPingPong, UnFicheroDanadoNoSeLee) {
    const std::vector<QByteArray> danados = {
      QByteArray(),
      kActual.left(kActual.indexOf("\"150.2\"")),                      // no line 5
      QByteArray(kActual).replace("\"700\"", "\"mucho\""),             // points no number
      QByteArray(kActual).replace("\"150.2\"", "\"-5\""),              // negative play time
      QByteArray(kActual).replace("255,255,0\r\n", "256,255,0\r\n"),  // colour out of range
      QByteArray(kActual).replace("10,20,30\r\n", "10,20\r\n"),        // a colour missing
      QByteArray(kActual).replace("45.5\r\n", "45.5,1\r\n"),           // a field too many
      QByteArray(kActual).replace(",2\r\n", ",3\r\n"),                 // a summary line missing
      kViejo + "1,2\r\n",                                              // half a colour line
  };
  for (size_t k = 0; k < danados.size(); ++k) EXPECT_FALSE(Lee(danados[k])) << k;
  // Without its distance a file still reads: 0.
  EXPECT_EQ(Lee(QByteArray(kActual).replace("45.5\r\n", ""))->distancia(), 0);
}

TEST(ResultadosPingPong, LaEntradaDelGraficoEsDeSuPropioFichero) {
  FormatoPingPong formato;
  const auto actual = formato.Lee(kActual);
  const auto s = formato.Sesion(*actual, QStringLiteral("12(2024-03-01)09h05m"));
  ASSERT_TRUE(s);
  EXPECT_EQ(s->etiqueta, QStringLiteral(" 2024-03-01 - 09h05m"));
  // 700 points in 150.2 s: 279.6 a minute, rounded to 280.
  EXPECT_EQ(s->valores[0], 280);
  EXPECT_DOUBLE_EQ(s->valores[1], static_cast<double>(150.2f) / 60);
  const auto viejo = formato.Sesion(*formato.Lee(kViejo), QStringLiteral("7(2003-01-02)10h00m"));
  ASSERT_TRUE(viejo);
  EXPECT_EQ(viejo->valores, (std::vector<double>{120, 5}));
  // A game of 0 points charts nothing.
  const auto cero = formato.Lee(QByteArray(kActual).replace("\"700\"", "\"0\""));
  EXPECT_FALSE(formato.Sesion(*cero, QStringLiteral("12(2024-03-01)09h05m")));
}

}  // namespace
}  // namespace zev::pingpong
