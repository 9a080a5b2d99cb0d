// A preferences layout of an exercise's own, swapped in for the shell's:
// read at start-up, written back byte for byte, a damaged file kept aside,
// and its state put back by the search's snapshot when the search is
// cancelled, all through the real controls.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"

#include "BuscaResultados.h"
#include "FormatoPrefe.h"
#include "PanelPregunta.h"

#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Registro.h"

#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::InstalacionPrueba;

// A file of two lines: the patient, then a note and a level.
struct PrefeNivel {
  QString id;
  QString nota;
  Valor nivel;
};

class EjercicioNivel;

class FormatoNivel final : public FormatoPrefeDe<PrefeNivel> {
 public:
  explicit FormatoNivel(EjercicioNivel& form) : m_form(form) {}

 protected:
  std::optional<PrefeNivel> LeeDe(const QByteArray& bytes) const override {
    LectorRegistros l(bytes);
    PrefeNivel f;
    const auto id = l.LeeTexto();
    const auto nota = l.LeeTexto();
    const auto nivel = l.Lee();
    if (!id || !nota || !nivel || !nivel->numero()) return std::nullopt;
    return PrefeNivel{*id, *nota, *nivel};
  }
  QByteArray BytesDe(const PrefeNivel& f) const override {
    EscritorRegistros e;
    e.Texto(f.id).FinLinea().Texto(f.nota).Campo(f.nivel).FinLinea();
    return e.Bytes();
  }
  PrefeNivel Defecto() const override { return {QStringLiteral("0"), QStringLiteral("defecto"), Valor::Numero(2)}; }
  bool AplicaDe(const PrefeNivel& f) override;
  PrefeNivel Recoge() const override;

 private:
  EjercicioNivel& m_form;
};

class EjercicioNivel final : public FormEjercicio {
 public:
  explicit EjercicioNivel(Entorno entorno) : FormEjercicio(prueba::DescripcionPrueba(), std::move(entorno)) {
    auto formato = std::make_unique<FormatoNivel>(*this);
    formatoNivel = formato.get();
    usaFormatoPrefe(std::move(formato));
    ConservaEnInstantanea(nivel);
  }
  // The level in force; a results file shown puts its slot 21 in force and
  // marks the note as seen.
  int nivel = 0;
  FormatoNivel* formatoNivel = nullptr;

  bool AplicaPreferencias(const ValoresPrefe& p) override {
    if (!FormEjercicio::AplicaPreferencias(p)) return false;
    nivel = static_cast<int>(p[21].numero().value_or(-1));
    formatoNivel->estado().nota = QStringLiteral("visto");
    return true;
  }
};

bool FormatoNivel::AplicaDe(const PrefeNivel& f) {
  m_form.nivel = static_cast<int>(*f.nivel.numero());
  return true;
}

PrefeNivel FormatoNivel::Recoge() const {
  PrefeNivel f = estado();
  f.nivel = Valor::Numero(m_form.nivel);
  return f;
}

using Arranque = prueba::ArranqueEjercicio<EjercicioNivel>;

const QByteArray kPrefe = "\"7\"\r\n\"nota\",4\r\n";
// A results file of patient 7 whose slot 21 holds 1.
const QByteArray kResultado =
    "\"7\",\"7(2023-01-01)10h00m\",1\r\n\"viejo\"\r\n\"14.33\",50,\"45\",\"102\",#FALSE#,\"1\"\r\n"
    "\"20\",14,5,20,6,3,\"30\",\"120\",\"130\",\"9\"\r\n1,2,3,4,5,6,7,8,9\r\n"
    "\"15\",\"000\",1,0,0,\"10\",0,1,0\r\n10,100,20,0,50,5\r\n";

void PulsaFila(QListWidget* lista, int fila) {
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(fila)).center());
}

TEST(FormatoPrefe, SeLeeSeReponeAlCancelarLaBuscaYSeGrabaIgual) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Pref/PrefePrueba"), kPrefe);
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kResultado);
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EjercicioNivel& f = *a.form;
  EXPECT_FALSE(f.defectoAplicado());
  EXPECT_EQ(f.nivel, 4);

  QTest::mouseClick(f.BotonBarra(Boton::Lee), Qt::LeftButton);
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  ASSERT_EQ(f.FrmBusca()->ListaFichBusca()->count(), 1);
  PulsaFila(f.FrmBusca()->ListaFichBusca(), 0);
  ASSERT_EQ(f.nivel, 1);
  ASSERT_EQ(f.formatoNivel->estado().nota, QStringLiteral("visto"));
  QTest::mouseClick(f.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  EXPECT_EQ(f.nivel, 4);
  EXPECT_EQ(f.formatoNivel->estado().nota, QStringLiteral("nota"));

  QTest::mouseClick(f.BotonBarra(Boton::Prefe), Qt::LeftButton);
  ASSERT_TRUE(f.FrmPrefe()->isVisible());
  QTest::mouseClick(f.FrmPrefe()->BotonOK(), Qt::LeftButton);
  EXPECT_FALSE(f.FrmPrefe()->isVisible());
  EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePrueba")), kPrefe);
  EXPECT_TRUE(a.errores.isEmpty()) << a.errores.join(u'\n').toStdString();
}

// A file that does not read whole changes nothing it holds: it is kept
// aside, and the format's defaults are in force and then written.
TEST(FormatoPrefe, UnFicheroDanadoSeGuardaAparteYSeGrabanLosDefectos) {
  for (const QByteArray& danado : {QByteArray("\"7\"\r\n\"nota\"\r\n"), QByteArray("\"7\"\r\n\"nota\",\"cuatro\"\r\n")}) {
    InstalacionPrueba inst;
    inst.Escribe(QStringLiteral("Pref/PrefePrueba"), danado);
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_TRUE(a.form->defectoAplicado());
    EXPECT_EQ(a.form->nivel, 2);
    EXPECT_EQ(inst.Lee(QString::fromUtf8("Pref/PrefePrueba.dañado")), danado);
    Arranque::Espera([&] { return inst.Lee(QStringLiteral("Pref/PrefePrueba")) != danado; }, 5000);
    EXPECT_EQ(inst.Lee(QStringLiteral("Pref/PrefePrueba")), QByteArray("\"0\"\r\n\"defecto\",2\r\n"));
  }
}

}  // namespace
}  // namespace zev
