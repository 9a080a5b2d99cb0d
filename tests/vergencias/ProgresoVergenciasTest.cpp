// The vergence progress chart: its scale over every mean of every file,
// the sessions of one condition, and the chart opened from the toolbar on
// the patient's files: oldest first, its list columns, the condition
// chosen above it, the curve boxes' rule, a damaged file left out.

#include "FormVergencias.h"
#include "ProgresoVergencias.h"
#include "PruebaAnaglifo.h"

#include "GraficoProgreso.h"
#include "Impresion.h"
#include "PanelMensaje.h"

#include "Decimales.h"
#include "PdfPrueba.h"

#include <QCheckBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using namespace vergencias;

SesionProgreso Doce(std::array<double, 12> v) { return {QStringLiteral(" x"), std::vector<double>(v.begin(), v.end())}; }

TEST(ProgresoVergencias, EscalaSobreTodasLasMedias) {
  struct Caso {
    double mayor, menor;
    RangoProgreso esperado;
  };
  const Caso casos[] = {
      {12.3, 0, {-1, 13}}, {12.05, 0, {-1, 12}}, {0.05, -2.5, {-4, 0}}, {0, 0, {-1, 0}}, {3, -0.05, {-1, 3}},
  };
  for (const Caso& c : casos) {
    std::array<double, 12> a{}, b{};
    a[11] = c.mayor;  // a vertical recovery counts as much as any other
    b[0] = c.menor;
    EXPECT_EQ(EscalaVergencias({Doce(a), Doce(b)}), c.esperado) << c.mayor << " " << c.menor;
  }
}

TEST(ProgresoVergencias, SesionesDeUnaCondicion) {
  const SesionProgreso s = Doce({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  for (int c = 0; c < 4; ++c) {
    const auto r = SesionesCondicion({s}, c);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].valores, (std::vector<double>{3.0 * c + 2, 3.0 * c + 3, 3.0 * c + 1})) << c;
  }
  EXPECT_EQ(SesionesCondicion({{QStringLiteral(" y"), {1, 2}}}, 0)[0].valores, (std::vector<double>{0, 0, 0}));
}

class GraficoVergencias : public prueba::PruebaAnaglifo<FormVergencias> {
 protected:
  QString Carpeta() const { return QDir(inst.Resultados()).filePath(QStringLiteral("Vergencias")); }
  // A current file of the patient whose condition 1 has two runs with a
  // break sum of `rotura`, and condition 2 one break of 8.
  void Fichero(const QString& nombre, double rotura, const QByteArray& bytes = {}) {
    QDir().mkpath(Carpeta());
    ResultadoVergencias r;
    r.id = QStringLiteral("P-7");
    r.nombre = nombre;
    r.comun = {Valor::Numero(14.33), Valor::Numero(50), Valor::Numero(300), Valor::Numero(117), Valor::Booleano(false),
               Valor::Numero(1)};
    for (Valor& v : r.p) v = Valor::Numero(0);
    r.hayHorizontales = r.hayVerticales = true;
    r.condiciones[1].cuenta = {2, 2, 2};
    r.condiciones[1].suma = {3, rotura, 5};
    r.condiciones[2].cuenta = {0, 1, 0};
    r.condiciones[2].suma = {0, 8, 0};
    QFile f(QDir(Carpeta()).filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes.isEmpty() ? FormatoVergencias().BytesResultado(r) : bytes);
  }
  PanelProgreso* g() { return f().FrmProgreso(); }
  void Abre() {
    QWidget* b = f().BotonBarra(Boton::Progreso);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }
  void Marca(int k) {
    QCheckBox* c = g()->ChkSerie(k);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
  }
};

TEST_F(GraficoVergencias, ConMenosDeTresFicherosNoSeAbre) {
  Fichero(QStringLiteral("P-7(2026-01-01)10h00m"), 25);
  Fichero(QStringLiteral("P-7(2026-01-02)10h00m"), 25);
  Arranca();
  Abre();
  EXPECT_FALSE(g()->isVisible());
  EXPECT_TRUE(f().panelMensaje()->isVisible());
}

TEST_F(GraficoVergencias, CondicionesColumnasYCurvas) {
  Fichero(QStringLiteral("P-7(2026-01-03)10h00m"), 30);
  Fichero(QStringLiteral("P-7(2026-01-01)10h00m"), 25);
  Fichero(QStringLiteral("P-7(2026-01-02)10h00m"), 20);
  Fichero(QStringLiteral("P-7(2026-01-04)10h00m"), 0, "\"P-7\",\"cortado\",5\r\n");
  Arranca();
  a->errores.clear();
  Abre();
  ASSERT_TRUE(g()->isVisible());
  // The damaged file is named and left out.
  ASSERT_EQ(a->errores.size(), 1);
  EXPECT_TRUE(a->errores[0].contains(QStringLiteral("P-7(2026-01-04)10h00m")));
  ASSERT_EQ(f().sesionesProgreso().size(), 3u);
  EXPECT_EQ(f().condicionProgreso(), 0);
  EXPECT_EQ(g()->tope(), 15);
  EXPECT_EQ(g()->fondo(), -1);
  EXPECT_EQ(g()->opcionesSelector(), 4);
  EXPECT_TRUE(g()->OptSelector(0)->isChecked());
  // Base in: oldest first, break ends at column 30, recovery 38, blur 46.
  QTest::mouseClick(g()->OptSelector(1), Qt::LeftButton, {}, QPoint(6, g()->OptSelector(1)->height() / 2));
  EXPECT_EQ(f().condicionProgreso(), 1);
  EXPECT_EQ(g()->tope(), 15);
  const QChar s = SignosActuales().local;
  const QStringList esperadas = {
      QStringLiteral("\u2022  2026-01-01 - 10h00m    12.5    2.50    1.50"),
      QStringLiteral("\u2022  2026-01-02 - 10h00m    10.0    2.50    1.50"),
      QStringLiteral("\u2022  2026-01-03 - 10h00m    15.0    2.50    1.50"),
  };
  ASSERT_EQ(g()->ListProg()->count(), 3);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(g()->ListProg()->item(k)->text(), QString(esperadas[k]).replace(u'.', s));
  // Vertical base up: the stored -8 is a break of 8.
  QTest::mouseClick(g()->OptSelector(2), Qt::LeftButton, {}, QPoint(6, g()->OptSelector(2)->height() / 2));
  EXPECT_DOUBLE_EQ(g()->sesiones()[0].valores[0], 8);
  // The boxes: break alone stays; recovery alone gives break; blur alone stays.
  struct Caso {
    int pulsada;
    std::vector<bool> antes, despues;
  };
  const Caso casos[] = {
      {0, {true, false, false}, {true, false, false}},
      {1, {false, true, false}, {true, false, false}},
      {2, {false, false, true}, {false, false, true}},
      {2, {true, false, false}, {true, false, true}},
  };
  for (const Caso& c : casos) {
    for (int k = 0; k < 3; ++k) g()->ChkSerie(k)->setChecked(c.antes[k]);
    Marca(c.pulsada);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(g()->ChkSerie(k)->isChecked(), c.despues[k]) << c.pulsada << " " << k;
  }
  EXPECT_TRUE(g()->ChkSerie(2)->isVisible());
  EXPECT_EQ(g()->LblFicheros(3)->text(), f().Mensaje(6));
}

// The chart of a condition prints as one page on the printer.
TEST_F(GraficoVergencias, ElGraficoSeImprime) {
  Fichero(QStringLiteral("P-7(2026-01-01)10h00m"), 25);
  Fichero(QStringLiteral("P-7(2026-01-02)10h00m"), 20);
  Fichero(QStringLiteral("P-7(2026-01-03)10h00m"), 30);
  Arranca();
  Abre();
  ASSERT_TRUE(g()->isVisible());
  prueba::ImpresoraPdf pdf(QStringLiteral("grafico.pdf"));
  f().CmdPrintProg_Click();
  pdf.Retira();
  const QString texto = pdf.Info();
  EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b")))) << texto.toStdString();
  EXPECT_TRUE(g()->isVisible());
}

}  // namespace
}  // namespace zev
