// The tachistoscope's settings side, driven with real clicks: the option
// toggles and their tips, the options panel and the font chooser, the colour panel of three roles, the position
// sets, the preview of the field, the switch between the settings and the
// results view and the settings summary beside the results.

#include "CorridaZedU.h"

#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelCamposZedU.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelOpciones.h"
#include "PanelPulsable.h"
#include "ResumenDatos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>

#include <functional>

namespace zev {
namespace {

using OpcionesZedU = prueba::RunZedU;

QLabel* Caption(FormZedU& f, int k) {
  return f.modosColor()->FrmColor()->findChild<QLabel*>(QStringLiteral("LblCol%1").arg(k));
}

// The column reads pause, sound, capitals, bold, frames, order, content;
// each click steps its toggle, its tip names the state it is in, and the
// preferences file keeps the values in their slots.
TEST_F(OpcionesZedU, LosConmutadoresDicenSuEstadoYSeGuardan) {
  Arranca();
  PanelConmutadores* c = form().conmutadores();
  std::vector<int> arribas;
  for (Conmutador k : {Conmutador::Pausa, Conmutador::Sonido, Conmutador::Capital, Conmutador::Negrita})
    arribas.push_back(c->Celda(k)->y());
  for (int k = 0; k < 3; ++k) arribas.push_back(c->CeldaOpcion(k)->y());
  EXPECT_TRUE(std::is_sorted(arribas.begin(), arribas.end()));
  EXPECT_EQ(std::adjacent_find(arribas.begin(), arribas.end()), arribas.end());
  // Content: digits, letters, alphanumeric, digits again.
  EXPECT_EQ(form().tipoContenido(), 0);
  const std::vector<QString> tips = {QStringLiteral(" Letras "), QStringLiteral(" Alfanumérico "),
                                     QStringLiteral(" Números ")};
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(c->BotonOpcion(2), Qt::LeftButton);
    EXPECT_EQ(form().tipoContenido(), (i + 1) % 3);
    EXPECT_EQ(c->TipOpcion(2)->text(), tips[i]);
  }
  // Frames off (the file had them on), random order on; the tips say so.
  EXPECT_TRUE(form().marcos());
  QTest::mouseClick(c->BotonOpcion(0), Qt::LeftButton);
  QTest::mouseClick(c->BotonOpcion(1), Qt::LeftButton);
  EXPECT_FALSE(form().marcos());
  EXPECT_TRUE(form().azar());
  EXPECT_EQ(c->TipOpcion(0)->text(), QStringLiteral(" Sin marcos "));
  EXPECT_EQ(c->TipOpcion(1)->text(), QStringLiteral(" Al azar "));
  QTest::mouseClick(c->Boton(Conmutador::Pausa), Qt::LeftButton);
  QTest::mouseClick(c->Boton(Conmutador::Sonido), Qt::LeftButton);
  ASSERT_TRUE(form().GrabaPreferencias());
  const QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/PrefeTPerif")).split('\n');
  ASSERT_GE(lineas.size(), 4);
  // Order, bold, capitals, sound, pause, frames, set, content, eye.
  EXPECT_EQ(lineas[3], "\"1\",\"0\",\"0\",\"0\",\"1\",\"0\",\"0\",\"0\",\"0\"\r");
}

// Background, text and frame: the right button on the field swaps the
// text and frame colours, the captions follow, and what is assigned to a
// role is kept in that role's slots of the mode in force.
TEST_F(OpcionesZedU, ElPanelDeColorTieneTresPapelesQueElBotonDerechoCambia) {
  Arranca();
  ModosColor* m = form().modosColor();
  ASSERT_EQ(m->roles(), 3);
  EXPECT_FALSE(m->FrmColor()->findChild<QLabel*>(QStringLiteral("LblCol4")));
  EXPECT_EQ(Caption(form(), 2)->text(), QStringLiteral("Texto"));
  EXPECT_EQ(Caption(form(), 3)->text(), QStringLiteral("Marco"));
  form().FijaTextoDato(3, QStringLiteral("1"));
  form().CmdAjustes_Click();
  ASSERT_TRUE(form().modoMuestra());
  EXPECT_EQ(form().TP(2)->palette().color(QPalette::Text), QColor(255, 255, 192));
  QTest::mouseClick(form().Campo(), Qt::RightButton, {}, QPoint(200, 200));
  EXPECT_FALSE(form().coloresDirectos());
  EXPECT_TRUE(form().Campo()->isVisible());
  EXPECT_EQ(form().TP(2)->palette().color(QPalette::Text), QColor(180, 180, 180));
  EXPECT_EQ(Caption(form(), 2)->text(), QStringLiteral("Marco"));
  EXPECT_EQ(Caption(form(), 3)->text(), QStringLiteral("Texto"));
  // A left click closes the preview.
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_FALSE(form().modoMuestra());
  EXPECT_FALSE(form().Campo()->isVisible());
  // The next mode; the preferences keep it and the nine values a mode.
  m->tabla()[1][6] = 1;
  QTest::mouseClick(m->FrmColor(), Qt::LeftButton, {}, QPoint(20, 5));
  EXPECT_EQ(form().modoColor(), 1);
  ASSERT_TRUE(form().GrabaPreferencias());
  const QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/PrefeTPerif")).split('\n');
  EXPECT_TRUE(lineas[1].endsWith(",\"Arial\",\"1\"\r"));
  EXPECT_EQ(lineas[9], "1,140,140\r");
}

// The preview on the right half of the screen: sample groups at the three
// places of the right column, whatever the position set.
TEST_F(OpcionesZedU, LaMuestraPoneGruposDeEjemploEnLaColumnaDerecha) {
  Arranca();
  form().FijaTextoDato(3, QStringLiteral("5"));
  form().CmdAjustes_Click();
  ASSERT_TRUE(form().Campo()->isVisible());
  EXPECT_EQ(form().Campo()->x(), APixeles(std::floor(RedondeaPar(ATwips(form().width())) / 2)));
  const auto textos = [&](int desde) {
    QString t;
    for (int b = desde; b < desde + 5; ++b) {
      EXPECT_TRUE(form().TP(b)->isVisible()) << b;
      t += form().TP(b)->text();
    }
    return t;
  };
  EXPECT_EQ(textos(10) + textos(15) + textos(20), QStringLiteral("012345678901234"));
  EXPECT_FALSE(form().TP(0)->isVisible());
  // Letters by the place of each box in the alphabet; the top right group
  // stands above the middle one, in the same column.
  QTest::mouseClick(form().conmutadores()->BotonOpcion(2), Qt::LeftButton);
  EXPECT_EQ(textos(10) + textos(15) + textos(20), QStringLiteral("jklmnopqrstuvwx"));
  EXPECT_EQ(form().TP(10)->x(), form().TP(15)->x());
  EXPECT_LT(form().TP(10)->y(), form().TP(15)->y());
  // No characters a group: no box.
  form().FijaTextoDato(3, QStringLiteral("0"));
  form().DibujaMuestra();
  for (int b = 0; b < 40; ++b) EXPECT_FALSE(form().TP(b)->isVisible()) << b;
  // The preview button closes it again.
  form().CmdAjustes_Click();
  EXPECT_FALSE(form().Campo()->isVisible());
}

// The view button switches between the settings and the results view, the
// option column going with the settings; the erase button shows the other
// view too; after a run the view button leads back to the settings.
TEST_F(OpcionesZedU, ElBotonDeVistaYElBorradoCambianDeVista) {
  Arranca();
  const auto ajustes = [&] {
    return form().vistaDatos() == 1 && form().FrmDatos()->isVisible() &&
           form().modosColor()->FrmColor()->isVisible() && !form().FrmResultadosZ()->isVisible() &&
           form().panelOpciones()->CTipo()->isVisible() &&
           form().conmutadores()->BotonOpcion(2)->isVisible() &&
           form().conmutadores()->Boton(Conmutador::Pausa)->isVisible();
  };
  const auto resultados = [&] {
    return form().vistaDatos() == 0 && !form().FrmDatos()->isVisible() &&
           !form().modosColor()->FrmColor()->isVisible() && form().FrmResultadosZ()->isVisible() &&
           !form().panelOpciones()->CTipo()->isVisible() &&
           form().Grafico()->isVisible() && !form().conmutadores()->BotonOpcion(2)->isVisible() &&
           !form().conmutadores()->Boton(Conmutador::Pausa)->isVisible();
  };
  EXPECT_TRUE(ajustes());
  EXPECT_EQ(form().TexVista()->text().trimmed(), QStringLiteral("Resultados"));
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  EXPECT_TRUE(resultados());
  EXPECT_EQ(form().TexVista()->text().trimmed(), QStringLiteral("Datos"));
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  EXPECT_TRUE(ajustes());
  form().CmdBorra_Click();
  EXPECT_TRUE(resultados());
  form().CmdBorra_Click();
  EXPECT_TRUE(ajustes());
  Inicia();
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_TRUE(resultados());
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  EXPECT_TRUE(ajustes());
}

// A table that cannot be read: the program's own Spanish texts, the
// instruction screen as designed; a table that reads but lacks a line the
// program takes ends it with the fixed message.
TEST_F(OpcionesZedU, SinTablaLegibleTomaSusTextosYConUnaCortaTermina) {
  QFile::remove(inst.Pref(QStringLiteral("Grupos0")));
  Arranca();
  EXPECT_TRUE(form().textosIncorporadosEnUso());
  EXPECT_EQ(form().Listo()->text(), QStringLiteral("Preparado"));
  EXPECT_EQ(form().Espera()->text(), QStringLiteral("Click o Enter para continuar..."));
  EXPECT_EQ(form().CmdPrograma()->text(), QStringLiteral("Vuzoduruzurovo Vedozirivo"));
  EXPECT_EQ(Caption(form(), 3)->text(), QStringLiteral("Marco"));
  EXPECT_EQ(form().conmutadores()->TipOpcion(2)->text(), QStringLiteral(" Números "));
  EXPECT_EQ(form().aviso()->findChild<QLabel*>(QStringLiteral("LblAviso6"))->text(),
            QStringLiteral("Pulse para continuar"));

  // Idioma one line short, Idioma with its font caption line empty (the
  // caption less its colon cannot be taken), Grupos one line short of the
  // instruction screen's line 349.
  struct Dano {
    const char* tabla;
    std::function<void(QList<QByteArray>&)> dana;
  };
  const Dano danos[] = {
      {"Pref/Idioma0",
       [](QList<QByteArray>& l) {
         l[0] = "472\r";
         l = l.mid(0, 473);
       }},
      {"Pref/Idioma0", [](QList<QByteArray>& l) { l[244] = "\"\"\r"; }},
      {"Pref/Grupos0",
       [](QList<QByteArray>& l) {
         l[0] = "348\r";
         l = l.mid(0, 349);
       }},
  };
  for (const Dano& d : danos) {
    prueba::InstalacionPrueba mala;
    QDir().mkpath(mala.Ruta(QStringLiteral("Resul")));
    const QString tabla = QString::fromLatin1(d.tabla);
    QList<QByteArray> lineas = mala.Lee(tabla).split('\n');
    ASSERT_GT(lineas.size(), 350);
    d.dana(lineas);
    mala.Escribe(tabla, lineas.join('\n') + '\n');
    const prueba::Arranque fin(mala);
    EXPECT_TRUE(fin.terminado) << d.tabla << " " << lineas[0].constData();
    EXPECT_TRUE(fin.errores.contains(QStringLiteral("Error en idioma"))) << d.tabla;
  }
}

// The position sets: each picture draws its set's places as frames, the
// chosen one on yellow; a click chooses another set, which the next run
// lays out, and the results view shows none of them.
TEST_F(OpcionesZedU, LosConjuntosDePosicionesSeDibujanYSeEligen) {
  Arranca();
  PanelCamposZedU* campos = form().FrmCampos();
  ASSERT_TRUE(campos->isVisible());
  const auto fondo = [&](int k) {
    const QImage i = campos->Pic2(k)->pixmap().toImage();
    return i.pixelColor(i.width() / 2, i.height() / 2);
  };
  // A place is drawn when its frame's corner is dark.
  const auto lugares = [&](int k) {
    const QImage i = campos->Pic2(k)->pixmap().toImage();
    const double dpr = campos->Pic2(k)->pixmap().devicePixelRatio();
    const double ancho = campos->Pic2(k)->width(), alto = campos->Pic2(k)->height();
    const int tercios[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    std::vector<int> dibujados;
    for (int p = 0; p < 8; ++p) {
      const double x = 2 + tercios[p][0] * (ancho - ancho / 4 - 4) / 2;
      const double y = 2 + tercios[p][1] * (alto - alto / 5 - 4) / 2;
      if (i.pixelColor(QPoint(x * dpr, y * dpr)).lightness() < 100) dibujados.push_back(p);
    }
    return dibujados;
  };
  for (int k = 0; k < 6; ++k) {
    const auto lista = zedu::PosicionesDe(k);
    ASSERT_TRUE(lista);
    std::vector<int> esperados(lista->posiciones.begin(), lista->posiciones.begin() + lista->cuenta);
    std::sort(esperados.begin(), esperados.end());
    EXPECT_EQ(lugares(k), esperados) << k;
    EXPECT_EQ(fondo(k), k == form().conjuntoPosiciones() ? QColor(Qt::yellow) : QColor(Qt::white)) << k;
  }
  QTest::mouseClick(campos->Pic2(3), Qt::LeftButton);
  EXPECT_EQ(form().conjuntoPosiciones(), 3);
  EXPECT_EQ(fondo(3), QColor(Qt::yellow));
  EXPECT_EQ(fondo(0), QColor(Qt::white));
  Inicia();
  EXPECT_EQ(form().lista().cuenta, 6);
  QTest::mouseClick(form().Campo(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_FALSE(campos->isVisible());
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  EXPECT_TRUE(campos->isVisible());
}

// The settings summary beside the results: the data fields under their
// captions, the font and the content, left of the results panel and the
// chart, all three at one height.
TEST_F(OpcionesZedU, ElResumenDeAjustesAcompanaALosResultados) {
  Arranca();
  ResumenDatos* resumen = form().SDatos();
  EXPECT_FALSE(resumen->isVisible());
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  ASSERT_TRUE(resumen->isVisible());
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(resumen->SDato(k)->text(), form().TextoDato(k)) << k;
    if (k != 3) {
      EXPECT_EQ(resumen->LabelS(k)->text(), form().panelDatos()->LabelD(k)->text()) << k;
    }
  }
  EXPECT_EQ(resumen->LabelS(3)->text(), QStringLiteral("Caracteres por grupo"));
  EXPECT_EQ(resumen->SDato(8)->text(), QStringLiteral("Tipo de letra: Arial"));
  EXPECT_EQ(resumen->SDato(9)->text(), QStringLiteral("Contenido: Números"));
  EXPECT_EQ(resumen->Titulo()->text(), form().panelDatos()->LblDatos()->text());
  // Its face is painted in the theme's panel colour, not left transparent.
  const QImage cara = resumen->grab().toImage();
  EXPECT_EQ(cara.pixelColor(2, 2), PaletaEjercicio(form().temaOscuro()).t1);
  const QRect r = resumen->geometry(), p = form().FrmResultadosZ()->geometry(), g = form().Grafico()->geometry();
  EXPECT_EQ(r.top(), p.top());
  EXPECT_LT(r.right(), p.left());
  // On this 800-pixel screen the row has no room for the chart beside the
  // results: it stands under the search's place, in its column, whole on
  // the screen and clear of the other two.
  const QRect b = form().FrmBusca()->geometry();
  EXPECT_GT(g.top(), b.bottom());
  EXPECT_EQ(g.right(), b.right());
  EXPECT_TRUE(form().rect().contains(g));
  EXPECT_FALSE(g.intersects(p) || g.intersects(r));
  // A changed field shows in the summary the next time the results show.
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  form().FijaTextoDato(1, QStringLiteral("7"));
  QTest::mouseClick(form().Previsualiza(), Qt::LeftButton);
  EXPECT_EQ(resumen->SDato(1)->text(), QStringLiteral("7"));
}

// The options panel, with real presses: the content row cycles digits,
// letters, alphanumeric from its band, its caption and its value, as the
// content button does; the order row toggles the order; the title changes
// nothing; each value names the setting in force and the file keeps them.
TEST_F(OpcionesZedU, ElPanelDeOpcionesCambiaContenidoYOrden) {
  Arranca();
  PanelOpciones* o = form().panelOpciones();
  QWidget* panel = o->CTipo();
  EXPECT_EQ(o->LblOpciones()->text(), QStringLiteral("Opciones"));
  EXPECT_EQ(o->LblLetra(0)->text(), QStringLiteral("Tipo de letra"));
  EXPECT_EQ(o->LblLetra(1)->text(), QStringLiteral("Contenido"));
  EXPECT_EQ(o->LblLetra(2)->text(), QStringLiteral("Tipo"));
  const int fila = panel->height() / 4;
  const struct {
    QWidget* destino;
    QPoint punto;
    int contenido;
    bool azar;
  } casos[] = {
      {panel, {4, fila / 2}, 0, false},                 // the title
      {panel, {4, fila + fila + 3}, 1, false},          // the content row's band
      {o->LblLetra(1), {3, 3}, 2, false},               // its caption
      {o->LblNum(1), {3, o->LblNum(1)->height() - 2}, 0, false},  // its value
      {panel, {panel->width() - 4, 4 * fila - 2}, 0, true},       // the order row
      {o->LblNum(2), {3, 3}, 0, false},
  };
  const QString contenidos[] = {QStringLiteral("Números"), QStringLiteral("Letras"), QStringLiteral("Alfanumérico")};
  for (const auto& c : casos) {
    QTest::mouseClick(c.destino, Qt::LeftButton, {}, c.punto);
    EXPECT_EQ(form().tipoContenido(), c.contenido) << c.destino->objectName().toStdString() << " " << c.punto.y();
    EXPECT_EQ(form().azar(), c.azar) << c.destino->objectName().toStdString();
    EXPECT_EQ(o->LblNum(1)->text(), contenidos[c.contenido]);
    EXPECT_EQ(o->LblNum(2)->text(), c.azar ? QStringLiteral("Al azar") : QStringLiteral("Secuencia"));
  }
  // The toggles of the column say the same.
  QTest::mouseClick(form().conmutadores()->BotonOpcion(2), Qt::LeftButton);
  QTest::mouseClick(form().conmutadores()->BotonOpcion(1), Qt::LeftButton);
  EXPECT_EQ(o->LblNum(1)->text(), QStringLiteral("Letras"));
  EXPECT_EQ(o->LblNum(2)->text(), QStringLiteral("Al azar"));
  ASSERT_TRUE(form().GrabaPreferencias());
  const QList<QByteArray> lineas = inst.Lee(QStringLiteral("Pref/PrefeTPerif")).split('\n');
  ASSERT_GE(lineas.size(), 4);
  EXPECT_EQ(lineas[3], "\"1\",\"0\",\"0\",\"1\",\"0\",\"1\",\"0\",\"1\",\"0\"\r");
}

// The font row opens and closes the chooser with the marker on the font in
// force; each pick shows at once in the row, centred in its band, and in
// the preview; Cancel brings back the font of the opening, however many
// were picked; OK keeps the pick, which the file stores.
TEST_F(OpcionesZedU, LaFilaDeLetraAbreElSelectorYCancelarDevuelveLaLetra) {
  Arranca();
  PanelOpciones* o = form().panelOpciones();
  QWidget* selector = form().control(QStringLiteral("FrmLetra"));
  ASSERT_TRUE(selector);
  EXPECT_EQ(o->LblNum(0)->text(), QStringLiteral("Arial"));
  const auto centrada = [&] {
    const RectTw banda = GeometriaTw(o->ShapeL(0));
    const RectTw r = GeometriaTw(o->LblNum(0));
    return std::abs((r.arriba - banda.arriba) - (banda.Abajo() - r.Abajo())) <= 1.0;
  };
  EXPECT_TRUE(centrada());
  QTest::mouseClick(o->LblLetra(0), Qt::LeftButton, {}, {3, 3});
  ASSERT_TRUE(selector->isVisible());
  const int inicial = form().indiceLetra();
  const QWidget* marca = selector->findChild<QWidget*>(QStringLiteral("MarcaLetra"));
  const auto enMarca = [&](int k) {
    return marca->geometry().intersects(selector->findChild<QWidget*>(QStringLiteral("LetraLoca%1").arg(k))->geometry());
  };
  EXPECT_TRUE(enMarca(inicial));
  form().CmdAjustes_Click();
  ASSERT_TRUE(form().modoMuestra());
  selector->show();
  for (int k : {0, 5, 9}) {
    if (k == inicial) continue;
    auto* entrada = selector->findChild<EtiquetaClic*>(QStringLiteral("LetraLoca%1").arg(k));
    QTest::mouseClick(entrada, Qt::LeftButton, {}, {3, 3});
    const QString nombre = form().FuenteDeIndice(k);
    EXPECT_EQ(o->LblNum(0)->text(), nombre);
    EXPECT_EQ(o->LblNum(0)->font().family(), QFont(nombre).family());
    EXPECT_FALSE(o->LblNum(0)->font().bold());
    EXPECT_TRUE(centrada()) << nombre.toStdString();
    EXPECT_TRUE(enMarca(k));
    EXPECT_EQ(form().TP(2 * 2)->font().family(), QFont(nombre).family()) << "the preview redraws";
    EXPECT_TRUE(selector->isVisible());
  }
  QTest::mouseClick(selector->findChild<QWidget*>(QStringLiteral("CmdCancelL")), Qt::LeftButton);
  EXPECT_FALSE(selector->isVisible());
  EXPECT_EQ(form().indiceLetra(), inicial);
  EXPECT_EQ(o->LblNum(0)->text(), QStringLiteral("Arial"));
  EXPECT_EQ(form().nombreLetra(), QStringLiteral("Arial"));
  // Twice the row: open, then closed.
  QTest::mouseClick(o->CTipo(), Qt::LeftButton, {}, {4, o->CTipo()->height() * 3 / 8});
  EXPECT_TRUE(selector->isVisible());
  QTest::mouseClick(o->LblNum(0), Qt::LeftButton, {}, {3, 3});
  EXPECT_FALSE(selector->isVisible());
  QTest::mouseClick(o->LblNum(0), Qt::LeftButton, {}, {3, 3});
  QTest::mouseClick(selector->findChild<EtiquetaClic*>(QStringLiteral("LetraLoca5")), Qt::LeftButton, {}, {3, 3});
  QTest::mouseClick(selector->findChild<QWidget*>(QStringLiteral("CmdOKL")), Qt::LeftButton);
  EXPECT_FALSE(selector->isVisible());
  EXPECT_EQ(form().nombreLetra(), form().FuenteDeIndice(5));
  ASSERT_TRUE(form().GrabaPreferencias());
  EXPECT_TRUE(inst.Lee(QStringLiteral("Pref/PrefeTPerif")).contains(",\"" + form().FuenteDeIndice(5).toLatin1() + "\","));
}

// The settings panels' places: the options panel 480 right of the data
// panel at its top, the colour panel 480 under it (under the data panel
// where the open search would cover it there), the position sets 480
// right of the colour panel (or 480 under it), the font chooser centred 120 under it, all
// kept on the screen: the options panel narrows to end 120 inside its
// edge, the chooser moves in.
TEST_F(OpcionesZedU, ElPanelDeOpcionesLlevaDebajoLosDeColorYPosiciones) {
  Arranca();
  const auto compruebaLugares = [&] {
    const RectTw datos = GeometriaTw(form().FrmDatos());
    const RectTw tipo = GeometriaTw(form().panelOpciones()->CTipo());
    const RectTw color = GeometriaTw(form().modosColor()->FrmColor());
    const RectTw campos = GeometriaTw(form().FrmCampos());
    const RectTw letra = GeometriaTw(form().control(QStringLiteral("FrmLetra")));
    EXPECT_DOUBLE_EQ(tipo.izquierda, datos.Derecha() + 480);
    EXPECT_DOUBLE_EQ(tipo.arriba, datos.arriba);
    EXPECT_DOUBLE_EQ(tipo.alto, 2485);
    EXPECT_DOUBLE_EQ(tipo.ancho, std::min(6975.0, AnchoPantallaTwips() - 120 - tipo.izquierda));
    // Where under the options panel it would reach into the column the
    // search opens in, 480 under the data panel at its left instead.
    const double columnaBusca = AnchoPantallaTwips() - 240 - GeometriaTw(form().FrmBusca()).ancho;
    const bool bajoDatos = tipo.izquierda + color.ancho > columnaBusca;
    EXPECT_DOUBLE_EQ(color.izquierda, bajoDatos ? datos.izquierda : tipo.izquierda);
    EXPECT_DOUBLE_EQ(color.arriba, bajoDatos ? datos.Abajo() + 480 : tipo.Abajo() + 480);
    // The position sets under the colour panel where the data panel's
    // captions leave no room beside it.
    const bool caben = color.Derecha() + 480 + color.ancho <= AnchoPantallaTwips() - 120;
    EXPECT_NEAR(campos.izquierda, caben ? color.Derecha() + 480 : color.izquierda, 15);
    EXPECT_NEAR(campos.arriba, caben ? color.arriba : color.Abajo() + 480, 15);
    // Kept on the screen where it would reach past the edge.
    const RectTw esperado = DentroDePantalla(
        {tipo.izquierda + Centrado(tipo.ancho, letra.ancho), tipo.Abajo() + 120, letra.ancho, letra.alto},
        AnchoPantallaTwips(), AltoPantallaTwips());
    EXPECT_DOUBLE_EQ(letra.izquierda, esperado.izquierda);
    EXPECT_DOUBLE_EQ(letra.arriba, esperado.arriba);
  };
  compruebaLugares();
  // The theme changes, the places stay; the bands are painted in the
  // theme's colours and the captions keep their font.
  const QFont letra = form().panelOpciones()->LblLetra(1)->font();
  for (bool oscuro : {false, true}) {
    form().LblID_Click();
    compruebaLugares();
    ASSERT_EQ(form().temaOscuro(), oscuro);
    PanelOpciones* o = form().panelOpciones();
    const QImage dibujo = o->CTipo()->grab().toImage();
    const PaletaTema t = PaletaEjercicio(oscuro);
    const int x = o->CTipo()->width() - 8;
    const int fila = o->CTipo()->height() / 4;
    EXPECT_EQ(dibujo.pixelColor(x, fila / 2), t.t6);
    EXPECT_EQ(dibujo.pixelColor(x, fila + fila / 2), t.t1);
    EXPECT_EQ(dibujo.pixelColor(x, 2 * fila + fila / 2), t.t2);
    EXPECT_EQ(dibujo.pixelColor(x, 3 * fila + fila / 2), t.t1);
    EXPECT_EQ(o->LblLetra(1)->palette().color(QPalette::WindowText), t.t3);
    EXPECT_EQ(o->LblLetra(1)->font(), letra);
  }
}

}  // namespace
}  // namespace zev
