// The viewer's results files byte for byte: the current layout and the
// three older ones read and written back unchanged, brought to the current
// layout with what they lack filled in, and damaged files refused.

#include "ResultadosVision3D.h"

#include <QTemporaryDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zev::vision3d {
namespace {

TextosFichero3D Textos() {
  TextosFichero3D t;
  t.programa = QStringLiteral("Visión 3D");
  t.distancia = QStringLiteral("Distancia");
  t.nivel = QStringLiteral("Nivel");
  t.figura = QStringLiteral("Figura");
  t.etiquetaX = QStringLiteral("Disparidad X");
  t.etiquetaY = QStringLiteral("Disparidad Y");
  t.modos = {QStringLiteral("Original"), QStringLiteral("Rojo + Cián"), QStringLiteral("Rojo - Verde"),
             QStringLiteral("Rojo - Azul"), QStringLiteral("Anaglifo"), QStringLiteral("Optimizado"),
             QStringLiteral("Paralelos"), QStringLiteral("Cruzados"), QStringLiteral("Dubois")};
  return t;
}

FormatoVision3D Formato(int nivelMaximo = 4, int ancho = 640) {
  FormatoVision3D f;
  f.FijaEntorno([=] { return EntornoFichero3D{Textos(), nivelMaximo, ancho}; });
  return f;
}

const QByteArray kActual =
    "\"W7\",\"W7(2026-12-28)15h40mDR\",3\r\n"
    "\"Visi\xf3n 3D. Distancia = 100 cm.\"\r\n"
    "\"  Rojo - AzulG.  Nivel 2,  Figura 3\"\r\n"
    "\"  Disparidad X = 8, Disparidad Y = -4\"\r\n"
    "100,3,2,3,8,-4,192,1\r\n"
    "12.5,-3.2,130\r\n";

TEST(FicheroVision3D, LineasDeLaVistaMarcada) {
  Medida3D m;
  m.modo = 3;
  m.equilibrio = 1;
  m.nivel = 2;
  m.figura = 3;
  m.x = 8;
  m.y = -4;
  EXPECT_EQ(LineasFichero3D(Textos(), m, QStringLiteral("100"), false),
            QStringList({QStringLiteral("Visión 3D. Distancia = 100 cm."), QStringLiteral("  Rojo - AzulG.  Nivel 2,  Figura 3"),
                         QStringLiteral("  Disparidad X = 8, Disparidad Y = -4")}));
  // The rewrite marks the balance "-G"; a mode with no name leaves it out.
  EXPECT_EQ(LineasFichero3D(Textos(), m, QStringLiteral("100"), true)[1], QStringLiteral("  Rojo - Azul-G.  Nivel 2,  Figura 3"));
  m.modo = 9;
  m.equilibrio = 0;
  EXPECT_EQ(LineasFichero3D(Textos(), m, QStringLiteral("100"), false)[1], QStringLiteral("  .  Nivel 2,  Figura 3"));
}

// Each layout reads, says whether it is older, and gives its own bytes back.
TEST(FicheroVision3D, CadaDisposicionSeLeeYSeEscribeIgual) {
  struct Caso {
    const char* nombre;
    QByteArray bytes;
    Disposicion3D disposicion;
    Medida3D medida;
  };
  const std::vector<Caso> casos = {
      {"actual", kActual, Disposicion3D::Completa, {8, -4, 12.5, -3.2, 100, 3, 2, 3, 192, 130, 1}},
      {"sin porcentaje",
       "\"W7\",\"W7(2020-01-02)10h05m\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n60,1,1,2,-12,0,64,0\r\n7.5,0\r\n",
       Disposicion3D::SinPorcentaje, {-12, 0, 7.5, 0, 60, 1, 1, 2, 64, 100, 0}},
      {"sin disparidad", "\"W7\",\"W7(2020-01-02)10h05m\",2\r\n\"a\"\r\n\"b\"\r\n60,5,4,1,4,4,-32,1\r\n",
       Disposicion3D::SinDisparidad, {4, 4, 0, 0, 60, 5, 4, 1, -32, 100, 1}},
      // One text line and four values: offsets 0, size step 100, balance off.
      {"cuatro valores", "\"W7\",\"W7(2019-05-06)09h00m\",1\r\n\"a\"\r\n40,6,3,2\r\n", Disposicion3D::Cuatro,
       {0, 0, 0, 0, 40, 6, 3, 2, 100, 100, 0}},
  };
  const FormatoVision3D formato = Formato();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto f = formato.Lee(c.bytes);
    ASSERT_NE(f, nullptr);
    const Fichero3D& d = FormatoVision3D::DatosDe(*f);
    EXPECT_EQ(d.disposicion, c.disposicion);
    EXPECT_EQ(d.medida, c.medida);
    EXPECT_EQ(formato.EsViejo(*f), c.disposicion != Disposicion3D::Completa);
    EXPECT_EQ(formato.Bytes(*f), c.bytes);
  }
}

// The older file in the current layout: its own ID and name, the level
// lowered to the highest, a figure below 1 made 1, the size from the
// picture's width and its size step, the lines from the view with "-G".
TEST(FicheroVision3D, UnFicheroViejoPasaALaDisposicionActual) {
  const FormatoVision3D formato = Formato(4, 640);
  auto f = formato.Lee("\"W7\",\"W7(2019-05-06)09h00m\",1\r\n\"viejo\"\r\n40,3,6,0\r\n");
  ASSERT_NE(f, nullptr);
  formato.AFormatoActual(*f, QStringLiteral("otro nombre"));
  EXPECT_FALSE(formato.EsViejo(*f));
  EXPECT_EQ(formato.Bytes(*f), QByteArray("\"W7\",\"W7(2019-05-06)09h00m\",3\r\n"
                                          "\"Visi\xf3n 3D. Distancia = 40 cm.\"\r\n"
                                          "\"  Rojo - Azul.  Nivel 4,  Figura 1\"\r\n"
                                          "\"  Disparidad X = 0, Disparidad Y = 0\"\r\n"
                                          "40,3,4,1,0,0,100,0\r\n"
                                          "0,0,116\r\n"));
  auto g = formato.Lee("\"W8\",\"W8(2020-01-02)10h05m\",2\r\n\"a\"\r\n\"b\"\r\n60,5,2,1,4,4,-32,1\r\n");
  ASSERT_NE(g, nullptr);
  formato.AFormatoActual(*g, QStringLiteral("W8(2020-01-02)10h05m"));
  EXPECT_EQ(formato.Bytes(*g), QByteArray("\"W8\",\"W8(2020-01-02)10h05m\",3\r\n"
                                          "\"Visi\xf3n 3D. Distancia = 60 cm.\"\r\n"
                                          "\"  Optimizado-G.  Nivel 2,  Figura 1\"\r\n"
                                          "\"  Disparidad X = 4, Disparidad Y = 4\"\r\n"
                                          "60,5,2,1,4,4,-32,1\r\n"
                                          "0,0,95\r\n"));
}

TEST(FicheroVision3D, UnFicheroDanadoNoSeLee) {
  const FormatoVision3D formato = Formato();
  const std::vector<QByteArray> danados = {
      "",
      "\"W7\",\"n\",3\r\n\"a\"\r\n\"b\"\r\n",                                     // stops in the text lines
      "\"W7\",\"n\",1\r\n\"a\"\r\n40,6,3\r\n",                                  // three values
      "\"W7\",\"n\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n60,1,1,2,-12,0,64\r\n",   // no balance
      "\"W7\",\"n\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n60,1,1,2,-12,0,64,0\r\n7.5\r\n",  // X without Y
      "\"W7\",\"n\",3\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\n60,\"x\",1,2,-12,0,64,0\r\n",       // a text for the mode
      "\"W7\",\"n\",-1\r\n40,6,3,2\r\n",
      "\"W7\",\"n\",5000\r\n40,6,3,2\r\n",
      kActual + "1\r\n",                                                        // more than the layout holds
      "\"W7\",\"n\",1\r\n\"a\"\r\n40,6,3,2,130\r\n",
  };
  for (const QByteArray& b : danados) EXPECT_EQ(formato.Lee(b), nullptr) << b.toStdString();
}

}  // namespace
}  // namespace zev::vision3d
