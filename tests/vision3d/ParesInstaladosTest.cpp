// The installed stereo pairs, decoded from the installation tree: every
// pair the count finds, both eyes the same size, and the designed object
// shifted between the eyes by exactly its recorded disparity.

#include "FigurasVision3D.h"
#include "ParesEstereo.h"

#include "SistemaFicheros.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace zev {
namespace {

// Walks each set, level and figure, loads both eyes' pictures and compares them pixel by pixel
// with the design that DisenoDe gives for the same set, level and figure. The folder and file
// names come from the viewer's own functions, so the check also covers how the viewer finds the
// pairs. It needs an installation under ZEV_DATOS.
QString CarpetaPrograma() { return qEnvironmentVariable("ZEV_DATOS") + QStringLiteral("/Prog/"); }

TEST(ParesInstalados, CadaParLlevaSuDisparidad) {
  struct Caso {
    SetEstereo set;
    const char* letra;
  };
  for (const Caso& c : {Caso{SetEstereo::Fotos, "A"}, Caso{SetEstereo::PuntosAleatorios, "S"}, Caso{SetEstereo::Gabor, "N"}}) {
    const vision3d::ConjuntoFiguras conjunto = vision3d::ConjuntoDeLetra(QString::fromLatin1(c.letra));
    const QString carpeta = CarpetaPrograma() + conjunto.carpeta;
    const vision3d::ConteoFiguras conteo = vision3d::CuentaFiguras(ListaFicheros(carpeta));
    // Stops here on a wrong count, before the loops rely on the levels; conteo.figuras is indexed
    // by the level itself, from 1.
    ASSERT_EQ(conteo.nivelMaximo, kNivelesPares) << qPrintable(carpeta);
    for (int nivel = 1; nivel <= kNivelesPares; ++nivel) {
      ASSERT_EQ(conteo.figuras[nivel], kFigurasPares);
      if (nivel > 1) {
        EXPECT_GT(DisparidadNivel(nivel), DisparidadNivel(nivel - 1));
      }
      for (int figura = 1; figura <= kFigurasPares; ++figura) {
        SCOPED_TRACE(testing::Message() << c.letra << " " << nivel << "-" << figura);
        const QImage izq(carpeta + u'/' + vision3d::NombrePareja(nivel, figura, false, conjunto.extension));
        const QImage der(carpeta + u'/' + vision3d::NombrePareja(nivel, figura, true, conjunto.extension));
        ASSERT_FALSE(izq.isNull());
        ASSERT_EQ(izq.size(), der.size());
        const DisenoPar diseno = DisenoDe(c.set, nivel, figura);
        // Keeps the middle third of the object in each direction, away from its outline: a width
        // of 90 loses 30 on each side.
        const QRect nucleo = diseno.objetoIzquierda.adjusted(diseno.objetoIzquierda.width() / 3, diseno.objetoIzquierda.height() / 3,
                                                             -diseno.objetoIzquierda.width() / 3, -diseno.objetoIzquierda.height() / 3);
        int iguales = 0;
        int igualesSinDesplazar = 0;
        int total = 0;
        for (int y = nucleo.top(); y <= nucleo.bottom(); ++y)
          for (int x = nucleo.left(); x <= nucleo.right(); ++x) {
            ++total;
            // The object lies further left in the right eye by the disparity: with 8, the left
            // picture's x = 100 must match x = 92 in the right one.
            iguales += izq.pixel(x, y) == der.pixel(x - diseno.disparidad, y);
            igualesSinDesplazar += izq.pixel(x, y) == der.pixel(x, y);
          }
        EXPECT_EQ(iguales, total);
        // A plain surface would match at any shift. Requiring fewer than 90% matches without the
        // shift, below 810 of 900 pixels, proves that the shift matters.
        EXPECT_LT(igualesSinDesplazar, total * 9 / 10);
        // Outside the object both eyes see the same scene.
        EXPECT_EQ(izq.pixel(5, 5), der.pixel(5, 5));
        EXPECT_EQ(izq.pixel(izq.width() - 5, izq.height() - 5), der.pixel(der.width() - 5, der.height() - 5));
      }
    }
  }
}

}  // namespace
}  // namespace zev
