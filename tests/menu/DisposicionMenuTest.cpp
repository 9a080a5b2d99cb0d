// The page geometry for the sizes the layout was designed with, and the
// page pictures drawn so that every click zone lies on a drawn button.

#include "DisposicionMenu.h"
#include "FormVision.h"

#include "InstalacionPrueba.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zev {
namespace {

constexpr double kW = 15360;  // 1024 x 768 at 15 twips per pixel
constexpr double kH = 11520;

TEST(DisposicionMenu, PantallaDe1024x768) {
  const DisposicionPagina grupo = DisponePaginaMenu(kGrupo, kW, kH);
  ASSERT_EQ(grupo.entradas.size(), 5u);
  EXPECT_EQ(grupo.entradas[0].zona.arriba, 3600);
  EXPECT_EQ(grupo.entradas[3].zona.izquierda, 384);
  EXPECT_EQ(grupo.entradas[4].zona.izquierda, 11904);
  EXPECT_EQ(grupo.entradas[3].zona.arriba, 10138);
  EXPECT_EQ(grupo.entradas[4].zona.arriba, 10138);

  const DisposicionPrincipal principal = DisponePrincipal(kW, kH);
  EXPECT_EQ(principal.A, 960);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(principal.comandos[i].izquierda, 4388);
    EXPECT_EQ(principal.comandos[i].ancho, 6582);
  }
  EXPECT_EQ(principal.comandos[0].arriba, 6259);
  EXPECT_EQ(principal.comandos[1].arriba, 7526);
  EXPECT_EQ(principal.comandos[2].arriba, 8793);
  EXPECT_EQ(principal.escudo.ancho, 3840);
  EXPECT_EQ(principal.escudo.arriba, 576);
}

TEST(DisposicionMenu, EntradasPorPagina) {
  const std::vector<std::pair<int, size_t>> casos = {
      {kDiagnostico, 9}, {kTratamiento, 12}, {kGrupo, 5}, {kCoordinacion, 7}, {kCaracteres, 6}};
  for (const auto& [pagina, n] : casos) EXPECT_EQ(DisponePaginaMenu(pagina, kW, kH).entradas.size(), n) << pagina;
}

// Every zone's centre falls on a button or arrow of its picture, which
// differs from the plain background there.
TEST(DisposicionMenu, LasImagenesCoincidenConLasZonas) {
  const std::vector<std::pair<int, int>> paginas = {
      {kDiagnostico, 1}, {kTratamiento, 2}, {kGrupo, 3}, {kCoordinacion, 4}, {kCaracteres, 7}};
  const QString graficos = prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/");
  const QImage fondo(graficos + QStringLiteral("Fondito4.png"));
  ASSERT_FALSE(fondo.isNull());
  for (const auto& [pagina, imagen] : paginas) {
    const QImage dibujo(graficos + QStringLiteral("ImgMenu%1.png").arg(imagen));
    ASSERT_EQ(dibujo.size(), fondo.size()) << imagen;
    const double escalaX = dibujo.width() / kW;
    const double escalaY = dibujo.height() / kH;
    for (const EntradaPagina& e : DisponePaginaMenu(pagina, kW, kH).entradas) {
      const QPoint centro(static_cast<int>((e.zona.izquierda + e.zona.ancho / 2) * escalaX),
                          static_cast<int>((e.zona.arriba + e.zona.alto / 2) * escalaY));
      EXPECT_NE(dibujo.pixel(centro), fondo.pixel(centro)) << imagen << " at " << centro.x() << "," << centro.y();
    }
    // Halfway between the two arrows nothing is drawn.
    const QPoint vacio(dibujo.width() / 2, static_cast<int>(dibujo.height() * 0.95));
    EXPECT_EQ(dibujo.pixel(vacio), fondo.pixel(vacio)) << imagen;
  }
}

}  // namespace
}  // namespace zev
