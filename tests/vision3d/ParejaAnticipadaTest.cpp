// The first pair read ahead on a worker thread: given for exactly the pair
// the start-up loads, pixel for pixel as read on the spot, once; another
// pair, or the same pictures filtered for another mode, takes nothing.

#include "ParejaAnticipada.h"

#include "FigurasVision3D.h"

#include "CarpetaPrueba.h"

#include "Enlace.h"

#include <QFile>

#include <gtest/gtest.h>

namespace zev::vision3d {
namespace {

// Writes a preferences file and a link file into a test folder, hands their paths to
// ParejaAnticipada through Anticipa, and claims the outcome with Toma and then TomaFiltradas. The
// pictures come from the Prog folder under the ZEV_DATOS environment variable, so the tests need
// an installation there. Expected values are computed on the spot with LeePareja, EquilibraCanales
// and AplicaFiltros instead of being recorded. Toma has to come first, because TomaFiltradas is
// asked with the very images it returned.
QString CarpetaPrograma() { return qEnvironmentVariable("ZEV_DATOS") + QStringLiteral("/Prog/"); }

// Uses EXPECT throughout, so one run reports each part that differs. Gains are compared for exact
// equality, as both sides should come from the same arithmetic on the same pixels.
void EsperaIguales(const Filtradas& a, const Filtradas& b) {
  EXPECT_EQ(a.izquierda, b.izquierda);
  EXPECT_EQ(a.derecha, b.derecha);
  EXPECT_EQ(a.ganancias.r, b.ganancias.r);
  EXPECT_EQ(a.ganancias.g, b.ganancias.g);
  EXPECT_EQ(a.ganancias.b, b.ganancias.b);
  EXPECT_EQ(a.esquinas.rojo, b.esquinas.rojo);
  EXPECT_EQ(a.esquinas.verde, b.esquinas.verde);
  EXPECT_EQ(a.esquinas.azul, b.esquinas.azul);
  EXPECT_EQ(a.esquinas.optimizado, b.esquinas.optimizado);
  EXPECT_EQ(a.esquinas.cian, b.esquinas.cian);
}

class ParejaAnticipadaTest : public ::testing::Test {
 protected:
  // The preferences file (none when empty) and the link file's caller letter.
  OrigenPareja Origen(const QByteArray& prefe, const QString& letra) {
    const QString rutaPrefe = dir.path() + QStringLiteral("/Prefe3D");
    // The folder is shared by all the cases of a test, so without this removal an empty prefe
    // could find the file of an earlier case.
    QFile::remove(rutaPrefe);
    if (!prefe.isEmpty()) {
      QFile f(rutaPrefe);
      // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and this
      // function returns one.
      EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(prefe) == prefe.size());
    }
    const QString rutaEnlace = dir.path() + QStringLiteral("/Enlace");
    EXPECT_TRUE(GrabaEnlace(rutaEnlace, {QStringLiteral("P1"), {}, false, letra}));
    return {rutaPrefe, rutaEnlace, CarpetaPrograma()};
  }

  prueba::CarpetaPrueba dir;
};

TEST_F(ParejaAnticipadaTest, DaUnaVezLaParejaDeLosAjustesComoLeidaAlMomento) {
  struct Caso {
    const char* prefe;
    const char* letra;
    const char* carpeta;
    const char* extension;
    int nivel, figura, modo;
    bool equilibrio;
  };
  // The caller letter decides folder and extension, the preferences decide the rest. In the third
  // row "5","2","3" give mode 5, level 2, figure 3, and the flags "100" turn the balance on. In
  // the last row level 9 and figure 9 become 4 and 3, and the Gabor names carry no extension.
  const Caso casos[] = {
      // No file, or a damaged one: the defaults.
      {"", "V", "ZEV-stereo", ".jpg", 1, 1, 3, false},
      {"\"A0\"\r\n\"100\",\"3\"\r\n", "V", "ZEV-stereo", ".jpg", 1, 1, 3, false},
      {"\"A0\"\r\n\"100\",\"5\",\"2\",\"3\",\"192\",\"100\"\r\n", "S", "ZEV-stereoSV", ".jpg", 2, 3, 5, true},
      // Level and figure held to the set's counts.
      {"\"A0\"\r\n\"100\",\"1\",\"9\",\"9\",\"192\",\"000\"\r\n", "N", "ZEV-stereoGabor", "", 4, 3, 1, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.prefe);
    ParejaAnticipada anticipada;
    anticipada.Anticipa(Origen(c.prefe, QLatin1String(c.letra)));
    const ClavePareja clave{CarpetaPrograma() + QLatin1String(c.carpeta), QLatin1String(c.extension), c.nivel, c.figura};
    const auto leida = anticipada.Toma(clave);
    ASSERT_TRUE(leida);
    const ParejaImagenes ahora = LeePareja(clave.carpeta, clave.extension, c.nivel, c.figura);
    // Two null images compare equal, so without this check pictures that failed to load could pass
    // the comparisons below.
    ASSERT_FALSE(ahora.izquierda.isNull() || ahora.derecha.isNull());
    EXPECT_EQ(leida->pareja.izquierda, ahora.izquierda);
    EXPECT_EQ(leida->pareja.derecha, ahora.derecha);
    // The right picture goes first here, while AplicaFiltros below takes the left one first.
    const Ganancias g = EquilibraCanales(ahora.derecha, ahora.izquierda);
    EXPECT_EQ(leida->ganancias.r, g.r);
    EXPECT_EQ(leida->ganancias.g, g.g);
    EXPECT_EQ(leida->ganancias.b, g.b);
    // Asked with the images from Toma, not with those in ahora: equal pixels read separately are
    // refused, as the next test shows.
    const auto filtradas =
        anticipada.TomaFiltradas(leida->pareja.izquierda, leida->pareja.derecha, c.modo, c.equilibrio, true);
    ASSERT_TRUE(filtradas);
    EsperaIguales(*filtradas, AplicaFiltros(ahora.izquierda, ahora.derecha, c.modo, c.equilibrio, true));
    EXPECT_FALSE(anticipada.Toma(clave));
    EXPECT_FALSE(anticipada.TomaFiltradas(leida->pareja.izquierda, leida->pareja.derecha, c.modo, c.equilibrio, true));
  }
}

TEST_F(ParejaAnticipadaTest, OtraParejaOOtroFiltradoNoTomanNada) {
  ParejaAnticipada anticipada;
  anticipada.Anticipa(Origen("\"A0\"\r\n\"100\",\"3\",\"1\",\"1\",\"192\",\"000\"\r\n", QStringLiteral("V")));
  const QString carpeta = CarpetaPrograma() + QStringLiteral("ZEV-stereo");
  const QString jpg = QStringLiteral(".jpg");
  // The prepared pair is level 1, figure 1 of ZEV-stereo with .jpg. Each key here differs from it
  // in one part only: figure, level, folder or extension.
  for (const ClavePareja& otra : {ClavePareja{carpeta, jpg, 1, 2}, ClavePareja{carpeta, jpg, 2, 1},
                                  ClavePareja{CarpetaPrograma() + QStringLiteral("ZEV-stereoSV"), jpg, 1, 1},
                                  ClavePareja{carpeta, QString(), 1, 1}})
    EXPECT_FALSE(anticipada.Toma(otra)) << otra.nivel << "-" << otra.figura << " " << qPrintable(otra.carpeta);
  // Succeeds only if the four refusals above left the prepared pair in place.
  const auto leida = anticipada.Toma({carpeta, jpg, 1, 1});
  ASSERT_TRUE(leida);
  const QImage& i = leida->pareja.izquierda;
  const QImage& d = leida->pareja.derecha;
  // The same pixels read again are other pictures, which the form may
  // have loaded since.
  const ParejaImagenes otra = LeePareja(carpeta, jpg, 1, 1);
  struct Caso {
    const QImage& izquierda;
    const QImage& derecha;
    int modo;
    bool equilibrio, paralelo;
  };
  // Each case changes one argument of the request that would match (i, d, 3, false, true): left
  // picture, right picture, mode, balance or parallel order.
  for (const Caso& c : {Caso{otra.izquierda, d, 3, false, true}, Caso{i, otra.derecha, 3, false, true},
                        Caso{i, d, 4, false, true}, Caso{i, d, 3, true, true}, Caso{i, d, 3, false, false}})
    EXPECT_FALSE(anticipada.TomaFiltradas(c.izquierda, c.derecha, c.modo, c.equilibrio, c.paralelo))
        << c.modo << c.equilibrio << c.paralelo;
  // The matching request still gets its result, so a refused one must not use it up.
  EXPECT_TRUE(anticipada.TomaFiltradas(i, d, 3, false, true));
}

}  // namespace
}  // namespace zev::vision3d
