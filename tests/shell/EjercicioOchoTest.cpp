// An exercise with a data panel of eight rows of its own, toggles, help and
// results layout of its own, run as an operator runs it: start-up, the
// help, a field changed with the mouse and the keys, three runs saved, the
// search with the format pass, and the progress chart.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioOcho.h"
#include "EventosPrueba.h"

#include "AyudaEjercicio.h"
#include "BuscaResultados.h"
#include "FicheroResultados.h"
#include "GraficoProgreso.h"
#include "PanelConmutadores.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Reloj.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::EjercicioOcho;
using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<EjercicioOcho>;

void Pincha(QWidget* w) {
  ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

class Ocho : public ::testing::Test {
 protected:
  void SetUp() override {
    Reloj::Instala(&reloj);
    GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
    // A session of patient 7 in the older layout, and one of patient 8.
    inst.Escribe(QStringLiteral("Resul/Ocho/7(2024-05-01)08h00m"),
                 "\"Ocho1\",\"7\",\"7(2024-05-01)08h00m\"\r\n500,3,5,20,6,3,10\r\n3,27,3\r\n");
    inst.Escribe(QStringLiteral("Resul/Ocho/8(2024-05-02)08h00m"),
                 "\"Ocho2\",\"8\",\"8(2024-05-02)08h00m\"\r\n500,3,5,20,6,3,10,4\r\n3,26,4\r\n");
    // Two help slides of widths 300 and 320 pixels.
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Ocho")));
    for (int j = 1; j <= 2; ++j) {
      QImage diapositiva(280 + 20 * j, 200, QImage::Format_RGB32);
      diapositiva.fill(Qt::white);
      diapositiva.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Ocho/Diapositiva%1.png").arg(j)), "PNG");
    }
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(a->form->arrancado());
  }
  void TearDown() override {
    a.reset();
    Reloj::Instala(nullptr);
  }
  EjercicioOcho& f() { return *a->form; }
  PanelDatos& datos() { return *f().panelDatos(); }
  // A press on the panel at the left edge of row `fila`.
  void PulsaFila(int fila) {
    PanelPulsable* p = datos().FrmDatos();
    QTest::mousePress(p, Qt::LeftButton, {}, QPoint(1, p->height() * (2 * fila + 3) / (2 * (datos().filas() + 1))));
  }
  void Escribe(int k, const QString& texto) { prueba::EscribeDato(datos(), k, texto); }
  // A run of `pantallas` screens with `fallos` wrong answers each, saved.
  void CorreYGraba(const QString& pantallas, int fallos) {
    Escribe(1, pantallas);
    PulsaFila(7);
    while (datos().Valor(7) > 1) Pincha(datos().DatMenos());
    for (int i = 1; i < fallos; ++i) Pincha(datos().DatMas());
    Pincha(f().BotonBarra(Boton::Inicio));
    Pincha(f().BotonBarra(Boton::Graba));
    Pincha(f().FrmGraba()->BotonOK());
    reloj.Avanza(3600 * 1000);
  }

  RelojFijo reloj{QDateTime(QDate(2024, 5, 6), QTime(9, 0))};
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

TEST_F(Ocho, OchoFilasSusConmutadoresYUnaSesionEntera) {
  // The panel of its own: eight fields, then the order and font rows.
  ASSERT_EQ(datos().campos(), 8);
  EXPECT_NEAR(GeometriaTw(datos().FrmDatos()).alto, 11 * prueba::PanelDatosOcho::kAltoFila, 15);
  PanelConmutadores& c = *f().conmutadores();
  EXPECT_TRUE(c.Boton(Conmutador::Sonido)->isVisible());
  EXPECT_FALSE(c.Boton(Conmutador::Negrita)->isVisible());
  Pincha(c.BotonOpcion(0));
  EXPECT_EQ(c.valorOpcion(0), 1);

  // The help: two pages, the last one also the function-key picture.
  Pincha(f().BotonBarra(Boton::Ayuda));
  AyudaEjercicio& ayuda = *f().ayuda();
  ASSERT_EQ(ayuda.numeroPaginas(), 2);
  EXPECT_TRUE(a->errores.isEmpty()) << a->errores.join(u'\n').toStdString();
  EXPECT_EQ(f().Funciones()->pixmap().width(), 320);
  Pincha(ayuda.Pagina(0));
  Pincha(ayuda.Pagina(1));
  EXPECT_FALSE(ayuda.mostrada());

  // Field 7 steps past its limits; typed values are kept within them.
  PulsaFila(7);
  EXPECT_EQ(datos().elegido(), 7);
  Escribe(6, QStringLiteral("25"));
  EXPECT_EQ(f().TextoDato(6), QStringLiteral("20"));

  CorreYGraba(QStringLiteral("4"), 1);
  CorreYGraba(QStringLiteral("5"), 2);
  CorreYGraba(QStringLiteral("2"), 12);
  const QString carpeta = f().CarpetaResultadosEjercicio();
  QStringList ficheros = QDir(carpeta).entryList({QStringLiteral("7(*")}, QDir::Files, QDir::Name);
  ASSERT_EQ(ficheros.size(), 4);
  // Saved in the exercise's own layout, the eighth field with the others.
  const QByteArray ultimo = inst.Lee(QStringLiteral("Resul/Ocho/") + ficheros[3]);
  EXPECT_TRUE(ultimo.startsWith("\"Ocho2\",\"7\",\"" + ficheros[3].toLatin1() + "\"\r\n")) << ultimo.toStdString();
  EXPECT_TRUE(ultimo.endsWith(",12\r\n2,8,12\r\n")) << ultimo.toStdString();

  // The search lists the patient's four files newest first; choosing the
  // older-layout one shows its fields, cancelling puts today's back.
  Pincha(f().BotonBarra(Boton::Lee));
  QListWidget* lista = f().FrmBusca()->ListaFichBusca();
  ASSERT_EQ(lista->count(), 4);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(3)).center());
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("3"));
  EXPECT_EQ(f().TextoDato(7), QStringLiteral("1"));
  Pincha(f().FrmBusca()->CmdCancelaBusca());
  EXPECT_EQ(f().TextoDato(1), QStringLiteral("2"));

  // A search of every patient brings the older file to the current layout
  // with its own ID; the other patient's file is left as it was.
  const QByteArray otro = inst.Lee(QStringLiteral("Resul/Ocho/8(2024-05-02)08h00m"));
  Pincha(f().BotonBarra(Boton::Lee));
  QTest::keyClick(f().FrmBusca()->IDBusca(), Qt::Key_Escape);
  Pincha(f().FrmBusca()->findChild<QWidget*>(QStringLiteral("CmdIniciaBusca")));
  EXPECT_EQ(lista->count(), 5);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Ocho/7(2024-05-01)08h00m")),
            "\"Ocho2\",\"7\",\"7(2024-05-01)08h00m\"\r\n500,3,5,20,6,3,10,1\r\n3,27,3\r\n");
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Ocho/8(2024-05-02)08h00m")), otro);
  Pincha(f().FrmBusca()->CmdCancelaBusca());

  // The progress chart: one point a session of the patient, oldest first.
  Pincha(f().BotonBarra(Boton::Progreso));
  ASSERT_TRUE(f().FrmProgreso()->isVisible());
  const auto& entradas = f().FrmProgreso()->entradas();
  ASSERT_EQ(entradas.size(), 4u);
  EXPECT_DOUBLE_EQ(entradas[0].valores[0], 90.0);
  EXPECT_DOUBLE_EQ(entradas[1].valores[0], 100.0 * 39 / 40);
  EXPECT_DOUBLE_EQ(entradas[3].valores[0], 100.0 * 8 / 20);
}

}  // namespace
}  // namespace zev
