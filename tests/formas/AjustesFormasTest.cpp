// The size and shape exercise's settings screen, driven with real events:
// its own texts when the language tables cannot be read, the option
// toggles and the data panel's option rows, and the colour each role
// takes with and without the swap flag.

#include "BarraFormas.h"
#include "FormFormas.h"

#include "ArranqueEjercicioPrueba.h"
#include "AyudaPrueba.h"
#include "TemaPrueba.h"

#include "BarraHerramientas.h"
#include "AyudaEjercicio.h"
#include "IconosOpciones.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "Azar.h"
#include "Procedimientos.h"
#include "Decimales.h"
#include "EtiquetaClic.h"

#include <QDir>
#include <QLabel>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace zev {
namespace {

using Arranque = prueba::ArranqueEjercicio<FormFormas>;

// Normal colours; sound on; pause, level, opposite colours, border and model
// right off.
const QByteArray kPrefe =
    "\"0\"\r\n\"10\",\"3\",\"5\",\"20\"\r\n#FALSE#,\"000\",\"10\",\"000\"\r\n"
    "0,0,100\r\n255,255,128\r\n224,224,224\r\n86,86,86\r\n180,82,82\r\n70,140,140\r\n"
    "180,10,40\r\n255,255,102\r\n0,204,102\r\n600,0\r\n100,0\r\n20,0\r\n50,1\r\n";

class AjustesFormas : public ::testing::Test {
 protected:
  AjustesFormas() {
    Azar::Actual().FijaSemilla(3);
    QDir().mkpath(inst.Ruta(QStringLiteral("Resul")));
    inst.Escribe(QStringLiteral("Pref/PrefeFormas"), kPrefe);
    inst.Escribe(QStringLiteral("Pref/Enlace"), "\"P1\",\"\",#FALSE#\r\n\"\",#FALSE#,#FALSE#\r\n");
  }
  void Arranca() {
    a = std::make_unique<Arranque>(inst);
    ASSERT_TRUE(f().arrancado());
  }
  FormFormas& f() { return *a->form; }
  QString Caption(int fila) const { return a->form->panelDatos()->LabelD(fila)->text(); }
  template <typename W = QWidget>
  W* Hijo(const char* nombre) {
    return f().findChild<W*>(QLatin1String(nombre));
  }

  prueba::InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
};

// A damaged table and one that lacks the lines the program reads give the
// built-in texts: captions, tips, option rows, the summary's padded labels
// and the two questions centred on 36 characters.
TEST_F(AjustesFormas, SinTablasTomaSusPropiosTextos) {
  QByteArray corta = "600\r\n";
  for (int k = 1; k <= 600; ++k) corta += "\"x\"\r\n";
  for (const QByteArray& idioma : {QByteArray("x\r\n"), corta}) {
    inst.Escribe(QStringLiteral("Pref/Idioma0"), idioma);
    Arranca();
    ASSERT_FALSE(a->terminado);
    EXPECT_TRUE(f().textosIncorporadosEnUso());
    EXPECT_EQ(Caption(0), QStringLiteral("Distancia de trabajo (cm)"));
    EXPECT_EQ(Caption(2), QStringLiteral("Tiempo de presentación (s)"));
    EXPECT_EQ(Caption(3), QStringLiteral("Grosor del borde"));
    EXPECT_EQ(Caption(f().panelDatos()->filaOpcion(0)), QStringLiteral("Colores iguales en ambos lados"));
    EXPECT_EQ(Caption(f().panelDatos()->filaOpcion(1)), QStringLiteral("Modelo a la izquierda"));
    EXPECT_EQ(f().LabelR(1)->text(), QStringLiteral("% Error vertical"));
    EXPECT_EQ(f().conmutadores()->TipOpcion(FormFormas::Borde)->text(), QStringLiteral(" Sin borde "));
    EXPECT_EQ(f().CmdPrograma()->text().trimmed(), QStringLiteral("Tamaños y Formas"));
    const QStringList resumen = f().ComponeResumen({2, 10, -4, 1});
    ASSERT_EQ(resumen.size(), 4);
    EXPECT_TRUE(resumen[1].startsWith(QString(17, u' ') + QStringLiteral("Número: 2"))) << resumen[1].toStdString();
    EXPECT_TRUE(resumen[2].startsWith(QStringLiteral("   Error horizontal (%): "))) << resumen[2].toStdString();
    EXPECT_TRUE(resumen[3].startsWith(QStringLiteral("     Error vertical (%): "))) << resumen[3].toStdString();
    // 18 - 23 / 2 = 7 and 18 - 26 / 2 = 5 blanks.
    EXPECT_EQ(f().FrmPrefe()->Linea(1), QString(7, u' ') + QStringLiteral("¿Graba las preferencias"));
    EXPECT_EQ(f().FrmPrefe()->Linea(2), QString(5, u' ') + QStringLiteral("actuales como permanentes?"));
    EXPECT_EQ(f().FrmImprime()->Linea(2), QString(7, u' ') + QStringLiteral("Compruebe la impresora"));
    a.reset();
  }
}

// Language index 1, with its tables and without them: the English
// captions and tips, and the level toggle's English lettering.
TEST_F(AjustesFormas, EnIngles) {
  QByteArray comunes = inst.Lee(QStringLiteral("Pref/Comunes"));
  comunes.replace("#FALSE#,0,", "#FALSE#,1,");
  inst.Escribe(QStringLiteral("Pref/Comunes"), comunes);
  for (const bool sinTablas : {false, true}) {
    if (sinTablas) inst.Escribe(QStringLiteral("Pref/Idioma1"), "x\r\n");
    Arranca();
    ASSERT_EQ(f().lengua(), 1);
    EXPECT_EQ(f().textosIncorporadosEnUso(), sinTablas);
    EXPECT_EQ(f().CmdPrograma()->text().trimmed(), QStringLiteral("Size and Shape"));
    EXPECT_EQ(Caption(3), QStringLiteral("Border Thickness"));
    EXPECT_EQ(Caption(f().panelDatos()->filaOpcion(1)), QStringLiteral("Model in the left side"));
    EXPECT_EQ(f().LabelR(2)->text(), QStringLiteral("% Horizontal error"));
    EXPECT_EQ(f().conmutadores()->TipOpcion(FormFormas::Nivel)->text(), QStringLiteral(" Basic "));
    // Its own texts where the installed line holds another program's.
    EXPECT_EQ(f().TexCmd(static_cast<int>(Boton::Vuelve))->text(), QStringLiteral(" Menu "));
    EXPECT_EQ(f().textos().Idioma(114), QStringLiteral("Number of files less than 2"));
    EXPECT_EQ(f().conmutadores()->BotonOpcion(FormFormas::Nivel)->pixmap().toImage(), IconoNivel(0, 1).toImage());
    a.reset();
  }
}

// Each option flips from its toggle and, for opposite colours and the
// model's side, from its row of the data panel; the caption, the tip and
// the picture follow, and the preview moves on to the next shape.
TEST_F(AjustesFormas, LasOpcionesDesdeLaColumnaYElPanel) {
  Arranca();
  PanelConmutadores* c = f().conmutadores();
  PanelDatos* datos = f().panelDatos();
  const auto imagen = [&](int k) { return c->BotonOpcion(k)->pixmap().toImage(); };
  EXPECT_EQ(imagen(FormFormas::Opuestos), IconoColoresOpuestos(0).toImage());
  EXPECT_EQ(imagen(FormFormas::Nivel), IconoNivel(0, 0).toImage());

  int forma = f().codigoForma();
  QTest::mouseClick(c->BotonOpcion(FormFormas::Opuestos), Qt::LeftButton);
  EXPECT_EQ(f().ajustes().opuestos, 1);
  EXPECT_EQ(Caption(datos->filaOpcion(0)), QStringLiteral("Colores distintos en cada lado"));
  EXPECT_EQ(c->TipOpcion(FormFormas::Opuestos)->text(), QStringLiteral(" Opuestos "));
  EXPECT_EQ(imagen(FormFormas::Opuestos), IconoColoresOpuestos(1).toImage());
  EXPECT_NE(f().codigoForma(), forma);

  // A field chosen first: the option row puts its slider away.
  QTest::mouseClick(datos->LabelD(2), Qt::LeftButton);
  ASSERT_TRUE(datos->Deslizador()->isVisible());
  forma = f().codigoForma();
  QTest::mouseClick(datos->LabelD(datos->filaOpcion(1)), Qt::LeftButton);
  EXPECT_FALSE(datos->Deslizador()->isVisible());
  EXPECT_EQ(f().ajustes().dcha, 1);
  EXPECT_EQ(c->valorOpcion(FormFormas::Dcha), 1);
  EXPECT_EQ(Caption(datos->filaOpcion(1)), QStringLiteral("Modelo a la derecha"));
  EXPECT_EQ(imagen(FormFormas::Dcha), IconoModeloDerecha(1).toImage());
  EXPECT_EQ(c->TipOpcion(FormFormas::Dcha)->text(), QStringLiteral(" Derecha "));
  EXPECT_NE(f().codigoForma(), forma);
  QTest::mouseClick(datos->LabelD(datos->filaOpcion(0)), Qt::LeftButton);
  EXPECT_EQ(f().ajustes().opuestos, 0);
  EXPECT_EQ(imagen(FormFormas::Opuestos), IconoColoresOpuestos(0).toImage());

  for (const int k : {FormFormas::Borde, FormFormas::Sonido, FormFormas::Pausa, FormFormas::Nivel}) {
    const int antes = c->valorOpcion(k);
    QTest::mouseClick(c->BotonOpcion(k), Qt::LeftButton);
    EXPECT_EQ(c->valorOpcion(k), 1 - antes) << k;
  }
  EXPECT_EQ(f().ajustes().borde, 1);
  EXPECT_EQ(f().ajustes().sonido, 0);
  EXPECT_EQ(f().ajustes().nivel, 1);
  EXPECT_EQ(imagen(FormFormas::Nivel), IconoNivel(1, 0).toImage());
}

// A colour picked in the palette goes to the fill's slots 7-9 without the
// swap flag and to 4-6 with it, the border's the other way round; the
// captions stay. A press on the mode's band changes the mode only.
TEST_F(AjustesFormas, CadaPapelEscribeSusCasillas) {
  Arranca();
  ModosColor* modos = f().modosColor();
  for (const bool cambio : {false, true}) {
    f().FijaCambioColores(cambio);
    f().AplicaColores();
    // The roles fill (1) and border (2), captions LblCol2 and LblCol3.
    for (const int rol : {1, 2}) {
      // With no colour picked the caption only opens the palette.
      QTest::mouseClick(Hijo<QLabel>("LblCol2"), Qt::LeftButton);
      QWidget* muestra = Hijo("ColNor2");
      ASSERT_NE(muestra, nullptr);
      QTest::mouseClick(muestra, Qt::LeftButton);
      const TablaColores antes = f().tablaColores();
      const QString nombre = QStringLiteral("LblCol%1").arg(rol + 1);
      QTest::mouseClick(f().findChild<QLabel*>(nombre), Qt::LeftButton);
      const TablaColores despues = f().tablaColores();
      const int modo = f().modoColor();
      // Fill (role 1) without the swap: slots 7-9; border: 4-6.
      const bool alto = (rol == 1) != cambio;
      const int primera = alto ? 6 : 3, otra = alto ? 3 : 6;
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(despues[modo][otra + i], antes[modo][otra + i]) << cambio << rol;
        EXPECT_EQ(despues[modo][i], antes[modo][i]);
      }
      const QColor elegido = modos->ColorRol(rol);
      EXPECT_EQ(QColor(despues[modo][primera], despues[modo][primera + 1], despues[modo][primera + 2]), elegido)
          << cambio << rol;
      EXPECT_EQ(Hijo<QLabel>("LblCol2")->text(), QStringLiteral("Relleno"));
      EXPECT_EQ(Hijo<QLabel>("LblCol3")->text(), QStringLiteral("Borde"));
    }
  }
  // A pending choice survives a press on the mode's band, and nothing is
  // written then.
  QTest::mouseClick(Hijo("ColNor4"), Qt::LeftButton);
  const int elegido = f().panelColores()->elegidoNormal();
  ASSERT_GE(elegido, 0);
  const TablaColores antes = f().tablaColores();
  const int modo = f().modoColor();
  QTest::mouseClick(modos->FrmColor(), Qt::LeftButton, {}, QPoint(modos->FrmColor()->width() - 4, 4));
  EXPECT_NE(f().modoColor(), modo);
  EXPECT_EQ(f().tablaColores(), antes);
  EXPECT_EQ(f().panelColores()->elegidoNormal(), elegido);
}

// A typed value is held to its field's limits on Enter, and read with
// either decimal sign.
TEST_F(AjustesFormas, LosDatosEscritosSeLimitan) {
  Arranca();
  PanelDatos* datos = f().panelDatos();
  const auto escribe = [&](int k, const QString& texto) {
    QLineEdit* caja = datos->Dato(k);
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Return);
  };
  escribe(0, QStringLiteral("700"));
  EXPECT_EQ(datos->Dato(0)->text(), QStringLiteral("600"));
  escribe(2, QStringLiteral("2,5"));
  EXPECT_DOUBLE_EQ(Rdecimal(datos->Dato(2)->text()), 2.5);
  escribe(3, QStringLiteral("0"));
  EXPECT_EQ(datos->Dato(3)->text(), QStringLiteral("1"));
}

// The generator's four slides page by page from the help button, then
// none again.
TEST_F(AjustesFormas, LaAyudaPasaSusDiapositivas) {
  ASSERT_EQ(inst.TomaDiapositivas(QStringLiteral("ZEV_Formas"), 4, QStringLiteral(".jpg")), QStringList());
  Arranca();
  ASSERT_EQ(f().numeroDiapositivas(), 4);
  EtiquetaClic* boton = f().barra()->BotonDe(Boton::Ayuda);
  const int paginas = f().ayuda()->numeroPaginas() > 0 ? f().ayuda()->numeroPaginas() : 5;
  for (int j = 0; j < paginas; ++j) {
    QTest::mouseClick(boton, Qt::LeftButton);
    EXPECT_EQ(prueba::PaginaMostrada(*f().ayuda()), j);
  }
  EXPECT_GE(f().ayuda()->numeroPaginas(), 4);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(prueba::PaginaMostrada(*f().ayuda()), -1);
}

// The toolbar row of a 1920 x 1080 screen at 15 twips a pixel.
TEST(BarraFormas, LasMedidasDeUnaPantallaDe1920) {
  const MedidasBarra m = formas::MedidasBarraFormas(28800, 16200, 11);
  EXPECT_EQ(m.lado, 1458);
  EXPECT_EQ(m.boton, 1166);
  EXPECT_EQ(m.arriba, 1166);
  EXPECT_EQ(m.margen, 146);
  ASSERT_EQ(m.izquierdas.size(), 11u);
  EXPECT_EQ(m.izquierdas.front(), 20232);
  EXPECT_EQ(m.izquierdas.back(), 5652);
}

// Left to right: return, preview, erase, save, load, progress, print,
// preferences, binaural, help, start; the option column top down: pause,
// sound, opposite colours, border, model right, level.
TEST_F(AjustesFormas, LaBarraYLaColumnaEnSuOrden) {
  Arranca();
  const Boton orden[] = {Boton::Vuelve, Boton::Ajustes, Boton::Borra,   Boton::Graba, Boton::Lee,   Boton::Progreso,
                         Boton::Imprime, Boton::Prefe,  Boton::Binaural, Boton::Ayuda, Boton::Inicio};
  for (size_t k = 1; k < std::size(orden); ++k)
    EXPECT_LT(f().CeldaBarra(orden[k - 1])->x(), f().CeldaBarra(orden[k])->x()) << k;
  EXPECT_FALSE(f().barra()->BotonDe(Boton::Excel) && f().barra()->BotonDe(Boton::Excel)->isVisible());
  const int columna[] = {FormFormas::Pausa, FormFormas::Sonido, FormFormas::Opuestos,
                         FormFormas::Borde, FormFormas::Dcha,   FormFormas::Nivel};
  PanelConmutadores* c = f().conmutadores();
  for (size_t k = 1; k < std::size(columna); ++k)
    EXPECT_LT(c->CeldaOpcion(columna[k - 1])->y(), c->CeldaOpcion(columna[k])->y()) << k;
}

// Two real clicks on "ID:" change the theme and back, the header and every
// caption keeping their letters and the window painting as at start.
TEST_F(AjustesFormas, DosClicsEnIDDevuelvenElTema) {
  Arranca();
  prueba::CompruebaDosClicsEnID(f());
}

// The pointer over the progress, help and return buttons shows each one's
// tip, one at a time; over the window they go.
TEST_F(AjustesFormas, LasPistasDeLaBarraAlPasar) {
  Arranca();
  const auto mueve = [](QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(w, &e);
  };
  const auto vistas = [&] {
    std::vector<QLabel*> v;
    for (int i = 0; i < 23; ++i)
      if (QLabel* tip = f().TexCmd(i); tip && tip->isVisible()) v.push_back(tip);
    return v;
  };
  std::vector<QString> textos;
  for (const Boton b : {Boton::Progreso, Boton::Ayuda, Boton::Vuelve}) {
    mueve(f().barra()->BotonDe(b));
    const std::vector<QLabel*> v = vistas();
    ASSERT_EQ(v.size(), 1u) << static_cast<int>(b);
    EXPECT_FALSE(v.front()->text().trimmed().isEmpty()) << static_cast<int>(b);
    textos.push_back(v.front()->text());
  }
  EXPECT_NE(textos[0], textos[1]);
  EXPECT_NE(textos[1], textos[2]);
  mueve(&f());
  EXPECT_TRUE(vistas().empty());
}

// A press on the syntonic palette's title switches its labels between the
// codes and the Greek letters, and back.
TEST_F(AjustesFormas, ElTituloDeLaPaletaSyntonicCambiaSusLetras) {
  Arranca();
  PanelColores* p = f().panelColores();
  p->FrmSyntonic()->show();
  QLabel* titulo = p->FrmSyntonic()->findChild<QLabel*>(QStringLiteral("LblSyntonic"));
  ASSERT_NE(titulo, nullptr);
  const VistaSyntonic antes = VistaActual(p->LbSyn());
  QTest::mouseClick(titulo, Qt::LeftButton);
  EXPECT_NE(VistaActual(p->LbSyn()), antes);
  QTest::mouseClick(titulo, Qt::LeftButton);
  EXPECT_EQ(VistaActual(p->LbSyn()), antes);
}

// Dragging the slider of the presentation time changes the field but not
// the preview; dragging the border thickness redraws it at once.
TEST_F(AjustesFormas, ArrastrarSoloElBordeRedibujaLaMuestra) {
  Arranca();
  PanelDatos* datos = f().panelDatos();
  for (const int fila : {2, 3}) {
    QTest::mouseClick(datos->LabelD(fila), Qt::LeftButton);
    QWidget* mando = datos->Deslizador();
    ASSERT_TRUE(mando->isVisible());
    const QString valor = datos->Dato(fila)->text();
    // A mark no drawing makes: a redraw of the preview paints it over.
    const QColor marca(1, 2, 3);
    f().Campo()->Imagen().setPixelColor(0, 0, marca);
    const QImage antes = f().Campo()->Imagen().copy();
    const QPoint agarre(mando->width() / 2, mando->height() / 2);
    QTest::mousePress(mando, Qt::LeftButton, {}, agarre);
    QTest::mouseMove(mando, agarre + QPoint(40, 0));
    QTest::mouseMove(mando, agarre + QPoint(80, 0));
    ASSERT_NE(datos->Dato(fila)->text(), valor) << fila;
    if (fila == 2) EXPECT_EQ(f().Campo()->Imagen().pixelColor(0, 0), marca) << "the preview was redrawn while dragging the time";
    else EXPECT_NE(f().Campo()->Imagen(), antes) << "the border thickness did not redraw the preview";
    QTest::mouseRelease(mando, Qt::LeftButton, {}, agarre + QPoint(80, 0));
    datos->OcultaDeslizador();
  }
}

// A slide that cannot be read gives the message naming it when the help
// is first opened, not the end; the help still pages on.
TEST_F(AjustesFormas, UnaDiapositivaIlegibleDaUnAviso) {
  ASSERT_EQ(inst.TomaDiapositivas(QStringLiteral("ZEV_Formas"), 4, QStringLiteral(".jpg")), QStringList());
  inst.Escribe(QStringLiteral("Prog/Ayuda/ZEV_Formas/Diapositiva3.jpg"), "no es una imagen");
  Arranca();
  EtiquetaClic* boton = f().barra()->BotonDe(Boton::Ayuda);
  QTest::mouseClick(boton, Qt::LeftButton);
  ASSERT_FALSE(a->terminado);
  ASSERT_FALSE(a->errores.isEmpty());
  EXPECT_TRUE(a->errores.join(u'\n').contains(QStringLiteral("Diapositiva3"))) << a->errores.join(u'|').toStdString();
  EXPECT_EQ(prueba::PaginaMostrada(*f().ayuda()), 0);
  QTest::mouseClick(boton, Qt::LeftButton);
  EXPECT_EQ(prueba::PaginaMostrada(*f().ayuda()), 1);
}

}  // namespace
}  // namespace zev
