// The preferences editor driven through its handlers on a test
// installation: what a save writes byte for byte, what closing without
// saving leaves alone, and the entries it refuses.

#include "FormVision.h"

#include "ApoyoMenu.h"
#include "ArranqueVision.h"
#include "Contraste.h"

#include "Fuentes.h"
#include "FuentesSistema.h"

#include <QAbstractButton>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueVision;
using prueba::InstalacionPrueba;

QByteArray Linea(int n, const QByteArray& fichero) { return fichero.split('\n').value(n - 1).trimmed(); }

void Escribe(const FormVision& f, int caja, const QString& texto) { f.prefeEditor().prefe[caja]->setText(texto); }

const std::vector<const char*> kFicheros = {"PrefeZEVV", "Comunes", "ColorZV", "Color0",
                                            "ColorNormal", "ColorSyntonic", "Fuentes"};

std::vector<QByteArray> LeeTodos(const InstalacionPrueba& inst) {
  std::vector<QByteArray> b;
  for (const char* f : kFicheros) b.push_back(inst.Lee(QStringLiteral("Pref/") + f));
  return b;
}

class Preferencias : public ::testing::Test {
 protected:
  void SetUp() override {
    { ArranqueVision primera(inst); }
    a = std::make_unique<ArranqueVision>(inst);
    ASSERT_TRUE(a->EnMenu());
    f = a->form.get();
    f->MuestraPreferencias();
  }
  InstalacionPrueba inst;
  std::unique_ptr<ArranqueVision> a;
  FormVision* f = nullptr;
};

// Every colour box holds a three-digit value whole.
TEST_F(Preferencias, LasCajasDeColorCabenTresCifras) {
  for (int k = 4; k < 40; ++k) {
    QLineEdit* caja = f->prefeEditor().prefe[k];
    caja->setText(QStringLiteral("255"));
    const int hueco = caja->contentsRect().width() - caja->textMargins().left() - caja->textMargins().right() - 4;
    EXPECT_LE(QFontMetrics(caja->font()).horizontalAdvance(QStringLiteral("255")), hueco)
        << k;
  }
}

// Every caption of the editor is drawn in a colour that can be read on
// what is painted behind it.
TEST_F(Preferencias, LosLetrerosSeLeenSobreSuFondo) {
  QWidget* panel = f->findChild<QWidget*>(QStringLiteral("FrmPrefe"));
  ASSERT_NE(panel, nullptr);
  const QImage imagen = panel->grab().toImage();
  QStringList ilegibles;
  for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(panel) || b->text().isEmpty()) continue;
    // The caption's colour, and the colour painted near the button's top
    // left corner, where no letter is drawn.
    const QColor tinta = b->palette().color(b->foregroundRole());
    const QColor fondo = imagen.pixelColor(b->mapTo(panel, QPoint(3, 3)));
    if (prueba::Contraste(tinta, fondo) < 3.0) ilegibles << b->objectName();
  }
  EXPECT_EQ(ilegibles.join(u' ').toStdString(), "");
}

TEST_F(Preferencias, GuardaPantallaColoresYFuentesByteAByte) {
  Escribe(*f, 0, QStringLiteral("34.5"));
  EXPECT_TRUE(f->Prefe_KeyPress(0, 13));
  Escribe(*f, 1, QStringLiteral("19,4"));
  f->Prefe_KeyPress(1, 13);
  f->LbInches_Click();
  EXPECT_EQ(f->prefeEditor().prefe[0]->text(), QStringLiteral("13.6"));
  f->LbInches_Click();
  // Entry 17 of the normal palette (255, 0, 0) becomes the normal background.
  f->ColNor_Click(17);
  f->FrmColNor_Click(1);
  // Slot 5 takes the first system font of the list.
  f->OptLetraLoca_Click(5);
  f->MuestraListaFonts();
  ASSERT_FALSE(f->prefeEditor().fuentesSistema.empty());
  const QString sistema = f->prefeEditor().fuentesSistema.front();
  const std::vector<QString> antes = f->fuentes();
  f->ListaFonts_Click(0);
  f->CmdGuardaPrefe_Click();

  const QByteArray fecha = f->fechaHoy().toLatin1();
  const QByteArray prefe = inst.Lee("Pref/PrefeZEVV");
  EXPECT_EQ(Linea(1, prefe), "\"34.5\",\"19.3\",#FALSE#,0,\"" + fecha + "\"");
  EXPECT_EQ(Linea(3, prefe), "\"14.33\",18,18,5");
  EXPECT_EQ(prefe.count("\r\n"), 10);
  EXPECT_EQ(inst.Lee("Pref/Comunes"),
            QByteArray("\"34.5\",\"19.3\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n"));
  EXPECT_EQ(Linea(1, inst.Lee("Pref/ColorZV")), "255,0,0");
  EXPECT_EQ(Linea(4, inst.Lee("Pref/ColorZV")), "86,86,86");
  EXPECT_EQ(Linea(1, inst.Lee("Pref/ColorNormal")), "44,\"" + fecha + "\"");
  EXPECT_EQ(Linea(1, inst.Lee("Pref/ColorSyntonic")), "31,\"" + fecha + "\"");
  const QByteArray fuentes = inst.Lee("Pref/Fuentes");
  ASSERT_EQ(fuentes.count("\r\n"), 16);
  for (int i = 0; i < 16; ++i)
    EXPECT_EQ(Linea(i + 1, fuentes), '"' + (i == 5 ? sistema : antes[i]).toLatin1() + '"') << i;
}

TEST_F(Preferencias, CerrarSinGuardarNoEscribeNada) {
  const auto antes = LeeTodos(inst);
  f->CmdDefecto_Click();
  Escribe(*f, 0, QStringLiteral("50"));
  f->Prefe_KeyPress(0, 13);
  f->LbInches_Click();
  Escribe(*f, 4, QStringLiteral("1"));
  f->Prefe_LostFocus(4);
  f->ColNor_Click(3);
  f->PFN_Click(2);
  f->OptLetraLoca_Click(2);
  f->MuestraListaFonts();
  f->ListaFonts_Click(0);
  f->CmdValeP_Click();
  EXPECT_FALSE(f->prefeEditor().metro->isActive());
  EXPECT_TRUE(f->menu(0)->isVisible());
  EXPECT_EQ(LeeTodos(inst), antes);
}

TEST_F(Preferencias, RechazaMedidasYRitmosQueNoSirven) {
  for (const char* malo : {"0", "abc", "-4"}) {
    Escribe(*f, 0, QString::fromLatin1(malo));
    f->Prefe_KeyPress(0, 13);
    EXPECT_EQ(f->preferencias().ancho, 102) << malo;
    EXPECT_EQ(f->prefeEditor().prefe[0]->text(), QStringLiteral("102")) << malo;
  }
  f->CmdMetro_Click();
  f->prefeEditor().soni[0]->setText(QStringLiteral("0"));
  f->Soni_KeyPress(0, 13);
  EXPECT_EQ(f->preferencias().ritmo, 60);
  f->prefeEditor().soni[0]->setText(QStringLiteral("240"));
  f->Soni_KeyPress(0, 13);
  f->CmdMetronomo_Click();
  EXPECT_TRUE(f->prefeEditor().metro->isActive());
  EXPECT_EQ(f->prefeEditor().metro->interval(), 250);
  {
    // The running metronome's button is lit and its caption stands out on it.
    const QImage boton = f->prefeEditor().cmdMetronomo->grab().toImage();
    int lit = 0, letra = 0;
    for (int y = 0; y < boton.height(); ++y)
      for (int x = 0; x < boton.width(); ++x) {
        const QColor c = boton.pixelColor(x, y);
        // The style shades the face slightly.
        if (c.red() > 235 && c.green() > 235 && c.blue() > 170 && c.blue() < 215) ++lit;
        else if (c.lightness() < 100) ++letra;
      }
    EXPECT_GT(lit, boton.width() * boton.height() / 8);
    EXPECT_GT(letra, 10);
  }
  f->FrmSonidos_Click();
  EXPECT_FALSE(f->prefeEditor().metro->isActive());
  // A colour box keeps 0..255.
  Escribe(*f, 30, QStringLiteral("300"));
  f->Prefe_LostFocus(30);
  EXPECT_EQ(f->prefeEditor().prefe[30]->text(), QStringLiteral("255"));
  Escribe(*f, 31, QStringLiteral("rojo"));
  f->Prefe_LostFocus(31);
  EXPECT_EQ(f->prefeEditor().prefe[31]->text(), QStringLiteral("180"));
}

TEST_F(Preferencias, LimitesDelDeslizador) {
  f->Label1_Click(0);
  ASSERT_TRUE(f->prefeEditor().escala);
  // A minimum at or above the maximum is refused and the pair stays.
  f->TexMin_Click(0);
  f->prefeEditor().minValor->setText(QStringLiteral("5000"));
  f->minValor_KeyPress(13);
  EXPECT_EQ(f->preferencias().limites[0], (std::pair<int16_t, int16_t>{10, 5000}));
  f->TexMax_Click(1);
  f->prefeEditor().maxValor->setText(QStringLiteral("3000,5"));
  f->maxValor_KeyPress(13);
  EXPECT_EQ(f->preferencias().limites[0], (std::pair<int16_t, int16_t>{10, 3000}));
  EXPECT_EQ(f->prefeEditor().escala->maximo, 3000);
  // The knob stops at the limits; − at the minimum does nothing.
  f->Deslizador_MouseDown(0);
  f->Deslizador_MouseMove(-99999);
  f->Deslizador_MouseUp();
  EXPECT_EQ(f->preferencias().ancho, 10);
  f->DatMenos_Click();
  EXPECT_EQ(f->preferencias().ancho, 10);
  f->DatMas_Click();
  EXPECT_EQ(f->preferencias().ancho, 11);
  // A joint drag of the subtractive background moves R, G and B together.
  f->LblJuntos_Click(0);
  f->Deslizador_MouseDown(0);
  f->Deslizador_MouseMove(f->prefeEditor().escala->IzquierdaMando(100) - f->prefeEditor().izquierdaBoton);
  EXPECT_EQ(f->prefeEditor().prefe[4]->text(), QStringLiteral("100"));
  EXPECT_EQ(f->prefeEditor().prefe[6]->text(), QStringLiteral("100"));
}

TEST_F(Preferencias, PulsacionesSinDestinoSeIgnoran) {
  const PreferenciasVision antes = f->preferencias();
  f->ColNor_Click(48);   // beyond the 48 swatches
  f->ColNor_Click(-1);
  f->FrmColNor_Click(1);
  f->ColSyn_Click(40);
  f->FrmSyn_Click(0);     // the palette's own frame
  f->PFS_Click(2);
  f->Label4_Click(5);     // the palette's instruction, no sound box
  f->Binaurales_Click(3); // no binaural files
  EXPECT_EQ(f->preferencias().cajas, antes.cajas);
  EXPECT_FALSE(f->prefeEditor().frmDesliza->isVisible());
}

TEST_F(Preferencias, UnFalloAlGuardarSeAvisa) {
  QFile::remove(inst.Pref("ColorNormal"));
  QDir().mkpath(inst.Pref("ColorNormal"));
  f->CmdGuardaPrefe_Click();
  ASSERT_FALSE(a->avisos.isEmpty());
  EXPECT_NE(f->findChild<QLabel*>("Lineas(1)")->text(), f->Texto("Men", 3));
}

// Where a press at the centre of a control lands.
QWidget* BajoElCentro(QWidget& form, const QWidget* w) { return form.childAt(w->mapTo(&form, w->rect().center())); }

// A fresh session, as a user goes: the password, then a click on the screen
// width box opens the slider; the bar's commands are still the controls
// under the pointer, and a click on the back command leaves.
TEST(PreferenciasSesionNueva, LaBarraSigueALaVistaYVolverSale) {
  InstalacionPrueba inst;
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  FormVision& f = *a.form;
  f.PulsaMenuPrincipal(1);
  prueba::Teclea(QStringLiteral("8526"));
  ASSERT_TRUE(f.findChild<QWidget*>(QStringLiteral("FrmPrefe"))->isVisible());
  QLineEdit* ancho = f.prefeEditor().prefe[0];
  QTest::mouseClick(ancho, Qt::LeftButton, {}, ancho->rect().center());
  ASSERT_TRUE(f.prefeEditor().frmDesliza->isVisible());
  for (const char* nombre : {"CmdAyudaP", "CmdValeP", "CmdMetro", "CmdBinaural"}) {
    auto* comando = f.findChild<QWidget*>(QString::fromLatin1(nombre));
    ASSERT_NE(comando, nullptr);
    EXPECT_EQ(BajoElCentro(f, comando), comando) << nombre;
  }
  auto* vale = f.findChild<QWidget*>(QStringLiteral("CmdValeP"));
  QWidget* bajo = BajoElCentro(f, vale);
  ASSERT_NE(bajo, nullptr);
  QTest::mouseClick(bajo, Qt::LeftButton, {}, bajo->mapFrom(&f, vale->mapTo(&f, vale->rect().center())));
  EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("FrmPrefe"))->isVisible());
  EXPECT_FALSE(f.prefeEditor().frmDesliza->isVisible());
  EXPECT_TRUE(a.EnMenu());
}

// The editor's commands show their pictures when it opens.
TEST(PreferenciasSesionNueva, LosComandosMuestranSusImagenes) {
  InstalacionPrueba inst;
  for (const char* nombre : {"Ayuda.png", "Volver.png"})
    QFile::copy(prueba::InstalacionConstruida() + QStringLiteral("/Prog/Graficos/") + QLatin1String(nombre),
                inst.Ruta(QStringLiteral("Prog/Graficos/") + QLatin1String(nombre)));
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  a.form->PulsaMenuPrincipal(1);
  prueba::Teclea(QStringLiteral("8526"));
  ASSERT_TRUE(a.form->findChild<QWidget*>(QStringLiteral("FrmPrefe"))->isVisible());
  for (const char* nombre : {"CmdAyudaP", "CmdValeP"}) {
    auto* comando = a.form->findChild<QLabel*>(QString::fromLatin1(nombre));
    ASSERT_NE(comando, nullptr) << nombre;
    EXPECT_TRUE(comando->isVisible()) << nombre;
    EXPECT_FALSE(comando->pixmap().isNull()) << nombre;
  }
}

// Closing the program while a box holds the focus: the box loses it while
// the form is being destroyed, and its hook must not reach the form's
// members, already gone (the sanitizer run sees the stale read).
TEST(PreferenciasSesionNueva, CerrarConElFocoEnUnaCajaNoTocaElFormularioDestruido) {
  InstalacionPrueba inst;
  auto a = std::make_unique<ArranqueVision>(inst);
  ASSERT_TRUE(a->EnMenu());
  a->form->MuestraPreferencias();
  QLineEdit* ancho = a->form->prefeEditor().prefe[0];
  ancho->setFocus();
  ancho->setText(QStringLiteral("abc"));
  ASSERT_TRUE(ancho->hasFocus());
  a->form.reset();
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST(Fuentes, LasQueFaltanPasanAArialYSeReescriben) {
  InstalacionPrueba inst;
  { ArranqueVision primera(inst); }
  std::vector<QString> fuentes = FuentesIniciales();
  fuentes[0] = QStringLiteral("arial");  // case counts
  fuentes[9] = QStringLiteral("Sylfaen");
  ASSERT_TRUE(GrabaFuentes(inst.Pref("Fuentes"), fuentes));
  ArranqueVision a(inst);
  ASSERT_TRUE(a.EnMenu());
  const auto leidas = LeeFuentes(inst.Pref("Fuentes"));
  ASSERT_TRUE(leidas);
  const QStringList sistema = FuentesDelSistema();
  EXPECT_EQ((*leidas)[0], QStringLiteral("Arial"));
  EXPECT_EQ((*leidas)[9], sistema.contains(QStringLiteral("Sylfaen")) ? QStringLiteral("Sylfaen") : QStringLiteral("Arial"));
  EXPECT_EQ(a.form->fuentes(), *leidas);
}

TEST(Fuentes, LosSustitutosMetricosCuentanComoPresentes) {
  const QStringList sistema = FuentesDelSistema();
  if (!sistema.contains(QStringLiteral("Liberation Sans"))) GTEST_SKIP() << "sin fuentes Liberation";
  for (const char* windows : {"Arial", "Times New Roman", "Courier New"})
    EXPECT_TRUE(FuentePresente(QString::fromLatin1(windows), sistema)) << windows;
  EXPECT_FALSE(FuentePresente(QStringLiteral("No Existe Sans"), sistema));
  EXPECT_FALSE(FuentePresente(QStringLiteral("liberation sans"), sistema));
  std::vector<QString> tabla{QStringLiteral("Arial"), QStringLiteral("No Existe Sans")};
  EXPECT_TRUE(SustituyeFuentesAusentes(tabla, [&](const QString& n) { return FuentePresente(n, sistema); }));
  EXPECT_EQ(tabla, (std::vector<QString>{QStringLiteral("Arial"), QStringLiteral("Arial")}));
}

}  // namespace
}  // namespace zev
