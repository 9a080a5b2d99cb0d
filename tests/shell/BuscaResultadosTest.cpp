// The results search: the order of the list, what a search lists, the
// format pass over older files, and the snapshot the search puts back.

#include "ArranqueEjercicioPrueba.h"
#include "DiscoLleno.h"
#include "EjercicioPrueba.h"

#include "BuscaEjercicio.h"
#include "BuscaResultados.h"
#include "FormatoEstandar.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "ModosColor.h"
#include "PanelDatos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Enlace.h"
#include "Registro.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace zev {
namespace {

// An older file's colour that no 16-bit colour can hold takes the colour in
// use, as one that is no number does.
TEST(FormatoActual, UnColorFueraDeRangoTomaElEnUso) {
  DatosResultados viejo;
  viejo.formatoActual = false;
  for (int i = 0; i < 9; ++i) viejo.p[10 + i] = Valor::Numero(10 + i);
  viejo.p[11] = Valor::Numero(1e12);
  viejo.p[12] = Valor::Numero(-1e300);
  TablaColores enUso{};
  for (auto& modo : enUso) modo.fill(7);
  const DatosResultados d = AFormatoActual(viejo, enUso, 1);
  EXPECT_EQ(d.colores[1][0], 10);
  EXPECT_EQ(d.colores[1][1], 7);
  EXPECT_EQ(d.colores[1][2], 7);
  EXPECT_EQ(d.colores[1][3], 13);
}

// The panel at a size of its own: the list takes the extra height and
// width, the name box and the buttons keep their distance from the bottom
// and right edges, nothing leaves the panel or overlaps; a size under the
// design's keeps the design's, with its controls where they always were.
TEST(PanelBusca, LosControlesSeColocanDentroDeSuTamano) {
  const struct {
    double ancho, alto;     // asked for
    double anchoP, altoP;   // the panel's
  } casos[] = {{3255, 5535, 3255, 5535}, {3255, 7575, 3255, 7575}, {4000, 8000, 4000, 8000}, {2000, 3000, 3255, 5535}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.ancho) + " x " + std::to_string(c.alto));
    QWidget padre;
    PanelBusca panel(&padre);
    panel.FijaTamano(c.ancho, c.alto);
    panel.Construye();
    const RectTw r = GeometriaTw(&panel);
    EXPECT_DOUBLE_EQ(r.ancho, c.anchoP);
    EXPECT_DOUBLE_EQ(r.alto, c.altoP);
    const QWidget* controles[] = {panel.LblBusca(),  panel.IDBusca(),  panel.ListaFichBusca(), panel.Label1(),
                                  panel.FileBusca(), panel.CmdOKLee(), panel.CmdBasura(),      panel.CmdCancelaBusca()};
    for (size_t i = 0; i < std::size(controles); ++i) {
      const RectTw ci = GeometriaTw(controles[i]);
      EXPECT_TRUE(ci.izquierda >= 120 && ci.arriba >= 0 && ci.Derecha() <= r.ancho - 120 && ci.Abajo() <= r.alto)
          << controles[i]->objectName().toStdString();
      for (size_t j = i + 1; j < std::size(controles); ++j)
        EXPECT_FALSE(controles[i]->geometry().intersects(controles[j]->geometry()))
            << controles[i]->objectName().toStdString() << " / " << controles[j]->objectName().toStdString();
    }
    const RectTw lista = GeometriaTw(panel.ListaFichBusca());
    EXPECT_DOUBLE_EQ(lista.arriba, 1060);
    EXPECT_DOUBLE_EQ(lista.ancho, c.anchoP - 240);
    EXPECT_DOUBLE_EQ(lista.alto, 2700 + c.altoP - 5535);
    EXPECT_DOUBLE_EQ(r.alto - GeometriaTw(panel.CmdOKLee()).Abajo(), 235);
    EXPECT_DOUBLE_EQ(GeometriaTw(panel.Label1()).arriba - lista.Abajo(), 60);
    EXPECT_DOUBLE_EQ(r.ancho - GeometriaTw(panel.CmdCancelaBusca()).Derecha(), 120);
  }
}

// A size given after the controls were made lays them out anew.
TEST(PanelBusca, UnTamanoTrasConstruirRecolocaLosControles) {
  QWidget padre;
  PanelBusca panel(&padre);
  panel.Construye();
  panel.FijaTamano(3255, 7575);
  EXPECT_DOUBLE_EQ(GeometriaTw(panel.ListaFichBusca()).alto, 4740);
  EXPECT_DOUBLE_EQ(GeometriaTw(panel.CmdCancelaBusca()).arriba, 6840);
}

// A built search panel on a full-screen parent, with the screen's measures.
struct EnPantalla {
  EnPantalla() {
    padre.resize(1920, 1080);
    panel.Construye();
  }
  QWidget padre;
  PanelBusca panel{&padre};
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
};

// The panel's top: below the toolbar's tips where the toolbar reaches its
// column, else 1.5 units of the data panel down, or the exercise's own top.
TEST(PanelBusca, ArribaSigueALaBarraOALaAlturaDelEjercicio) {
  EnPantalla e;
  PanelBusca& panel = e.panel;
  const MedidasTema& m = e.m;
  const double izquierda = AnchoPantallaTwips() - GeometriaTw(&panel).ancho - 120;
  EXPECT_DOUBLE_EQ(panel.Arriba(izquierda - 1, 300), 1.5 * m.b);
  EXPECT_DOUBLE_EQ(panel.Arriba(izquierda - 1, 300, 922.5), 922.5);
  EXPECT_DOUBLE_EQ(panel.Arriba(izquierda + 1, 300, 922.5), m.T + m.Z + 300 + 120);
  panel.ColocaArriba(izquierda - 1, 300, 922.5);
  EXPECT_NEAR(GeometriaTw(&panel).arriba, 922.5, TwipsPorPixelPantalla());
  EXPECT_NEAR(GeometriaTw(&panel).izquierda, izquierda, TwipsPorPixelPantalla());
}

// Level with the data panel: that panel's top whatever the toolbar, the
// margin asked for from the right edge; an empty function gives the
// toolbar's rule back.
TEST(PanelBusca, JuntoADatosTomaLaAlturaDelPanelDeDatos) {
  EnPantalla e;
  PanelBusca& panel = e.panel;
  const MedidasTema& m = e.m;
  const double ancho = GeometriaTw(&panel).ancho;
  double arribaDatos = 2211;
  panel.FijaJuntoADatos([&] { return arribaDatos; }, 240);
  for (const double derechaBarra : {0.0, static_cast<double>(AnchoPantallaTwips())}) {
    EXPECT_DOUBLE_EQ(panel.Arriba(derechaBarra, 300, 922.5), 2211) << derechaBarra;
    panel.ColocaArriba(derechaBarra, 300, 922.5);
    EXPECT_NEAR(GeometriaTw(&panel).arriba, 2211, TwipsPorPixelPantalla());
    EXPECT_NEAR(GeometriaTw(&panel).izquierda, AnchoPantallaTwips() - ancho - 240, TwipsPorPixelPantalla());
  }
  // Asked each time: a data panel placed anew moves it along.
  arribaDatos = 3000;
  EXPECT_DOUBLE_EQ(panel.Arriba(0, 300), 3000);
  panel.FijaJuntoADatos({}, 240);
  EXPECT_DOUBLE_EQ(panel.Arriba(0, 300), 1.5 * m.b);
  EXPECT_DOUBLE_EQ(panel.MargenDerechoTw(), 120);
}

using prueba::InstalacionPrueba;
using Arranque = prueba::ArranqueEjercicio<prueba::EjercicioPrueba>;

DescripcionEjercicio DescripcionBuscaConDatos() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.busca.arribaConDatos = true;
  d.busca.margenDerechoTw = 240;
  return d;
}

// The setting holds on every opening, not only for the place the panel
// takes at start-up: opening, closing and opening again leave it level
// with the data panel, 240 in from the right edge.
TEST(BuscaResultados, ArribaConDatosSeMantieneAlAbrirCadaVez) {
  InstalacionPrueba inst;
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  prueba::ArranqueEjercicio<prueba::EjercicioDescrito<DescripcionBuscaConDatos>> a(inst);
  auto& f = *a.form;
  const auto enSuSitio = [&](const char* cuando) {
    EXPECT_EQ(f.FrmBusca()->y(), f.FrmDatos()->y()) << cuando;
    EXPECT_NEAR(GeometriaTw(f.FrmBusca()).izquierda, AnchoPantallaTwips() - GeometriaTw(f.FrmBusca()).ancho - 240,
                TwipsPorPixelPantalla())
        << cuando;
  };
  enSuSitio("closed");
  // On this small window the colour panel stands where the open panel
  // would; opening moves off it. Out of the way, nothing else does.
  f.modosColor()->FrmColor()->hide();
  for (int vez = 0; vez < 2; ++vez) {
    f.CmdLee_Click();
    ASSERT_TRUE(f.FrmBusca()->isVisible());
    enSuSitio(vez == 0 ? "first opening" : "second opening");
    QTest::mouseClick(f.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
    ASSERT_FALSE(f.FrmBusca()->isVisible());
  }
}

QStringList Lista(const char* const* nombres, int n) {
  QStringList l;
  for (int i = 0; i < n; ++i) l << QString::fromLatin1(nombres[i]);
  return l;
}

TEST(BuscaResultados, ListaLosDelIDEnteroYLosMasRecientesPrimero) {
  const struct {
    const char* id;
    std::vector<const char*> esperados;
  } casos[] = {
      {"7", {"7(2024-03-01)10h00m", "7(2024-03-01)09h05mA", "7(2024-03-01)09h05mB", "7(2023-12-31)23h59m"}},
      {"12", {"12(2024-01-01)00h00m"}},
      {"w12", {}},
      {"notes", {"notes(old).txt"}},
  };
  InstalacionPrueba inst;
  for (const char* n : {"7(2023-12-31)23h59m", "7(2024-03-01)09h05mA", "7(2024-03-01)10h00m", "7(2024-03-01)09h05mB",
                        "12(2024-01-01)00h00m", "123(2025-01-01)00h00m", "W12(2024-01-01)00h00m", "notes(old).txt",
                        "sinparentesis"})
    inst.Escribe(QStringLiteral("Resul/Prueba/") + QString::fromLatin1(n), "x");
  for (const auto& c : casos) {
    const Busqueda b = BuscaEnCarpeta(inst.Resultados(QStringLiteral("Prueba")), QString::fromLatin1(c.id));
    EXPECT_EQ(b.Nombres(), Lista(c.esperados.data(), static_cast<int>(c.esperados.size()))) << c.id;
  }
  EXPECT_EQ(BuscaEnCarpeta(inst.Resultados(QStringLiteral("Prueba")), {}).ultimo, 7);
}

TEST(BuscaResultados, CientoUnFicherosCrecenLasListasUnaVez) {
  InstalacionPrueba inst;
  for (int i = 0; i < 101; ++i)
    inst.Escribe(QStringLiteral("Resul/Prueba/5(2024-01-01)00h00m%1").arg(i, 3, 10, QChar(u'0')), "x");
  const Busqueda b = BuscaEnCarpeta(inst.Resultados(QStringLiteral("Prueba")), QStringLiteral("5"));
  EXPECT_EQ(b.ultimo, 100);
  EXPECT_EQ(b.lista.capacidad, 200);
  EXPECT_EQ(b.lista.nombres.size(), 201u);
  EXPECT_EQ(b.lista.nombres[0], QStringLiteral("5(2024-01-01)00h00m000"));
}

// An older file of patient 7 (its colours in P[10..18]) with its own
// common line; a damaged file; a current one.
const QByteArray kViejo =
    "\"7\",\"7(2023-01-01)10h00m\",1\r\n\"viejo\"\r\n\"14.33\",50,\"45\",\"102\",#FALSE#,\"1\"\r\n"
    "\"20\",14,5,20,6,3,\"30\",\"120\",\"130\",\"9\"\r\n1,2,3,4,5,6,7,8,9\r\n"
    "\"15\",\"000\",1,0,0,\"10\",0,1,0\r\n10,100,20,0,50,5\r\n";

TEST(FormatoResultados, ReescribeSoloLosViejosLegiblesConSuPropioIDYLineaComun) {
  InstalacionPrueba inst;
  const QString carpeta = inst.Resultados(QStringLiteral("Prueba"));
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-02)10h00m"), kViejo.left(kViejo.size() - 10));
  const auto viejo = LeeDatosResultados(kViejo);
  ASSERT_TRUE(viejo && !viejo->formatoActual);
  const QByteArray actual = BytesResultados(AFormatoActual(*viejo, ColoresDefecto(), 1));
  inst.Escribe(QStringLiteral("Resul/Prueba/8(2023-01-03)10h00m"), actual);
  const QByteArray danado = inst.Lee(QStringLiteral("Resul/Prueba/7(2023-01-02)10h00m"));

  const QStringList nombres = BuscaEnCarpeta(carpeta, {}).Nombres();
  const FormatoEstandar formato([] { return ColoresDefecto(); }, [] { return 2; });
  ASSERT_TRUE(HayFicherosViejos(formato, carpeta, nombres));
  const InformeFormato paso = PasaAFormatoActual(formato, carpeta, nombres, Reescritura::Viejos);
  EXPECT_EQ(paso.viejos, 1);
  EXPECT_EQ(paso.reescritos, QStringList{QStringLiteral("7(2023-01-01)10h00m")});
  EXPECT_EQ(paso.ilegibles, QStringList{QStringLiteral("7(2023-01-02)10h00m")});
  const auto nuevo = LeeDatosResultados(carpeta + QStringLiteral("/7(2023-01-01)10h00m"));
  ASSERT_TRUE(nuevo);
  EXPECT_TRUE(nuevo->formatoActual);
  EXPECT_EQ(nuevo->id, QStringLiteral("7"));
  EXPECT_EQ(nuevo->comun[2].texto(), QStringLiteral("45"));
  EXPECT_EQ(nuevo->comun[3].texto(), QStringLiteral("102"));
  EXPECT_EQ(nuevo->serie, viejo->serie);
  EXPECT_EQ(nuevo->colores[2][0], 1);
  EXPECT_EQ(nuevo->colores[2][8], 9);
  EXPECT_EQ(nuevo->colores[0][0], ColoresDefecto()[0][0]);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Prueba/7(2023-01-02)10h00m")), danado);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Prueba/8(2023-01-03)10h00m")), actual);
  EXPECT_FALSE(HayFicherosViejos(formato, carpeta, nombres));
}

// A form started for patient 7 with one unsaved run, and a file of another
// eye and colour mode in its folder.
struct BusquedaAbierta {
  InstalacionPrueba inst;
  std::unique_ptr<Arranque> a;
  BusquedaAbierta() {
    inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
    GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
    a = std::make_unique<Arranque>(inst);
    a->form->serieFinal = {3, 30, 4, 0, 37.5f, 12.5f};
    a->form->TerminaRun();
    a->form->CmdLee_Click();
  }
};

TEST(BuscaResultados, CancelarDevuelveLosAjustesYLaCorridaSinGrabar) {
  BusquedaAbierta b;
  auto& f = *b.a->form;
  const int ojo = f.codigoOjo();
  const int modo = f.modoColor();
  const QString dato1 = f.TextoDato(1);
  ASSERT_EQ(f.busqueda().ultimo, 0);
  f.ListaFichBusca_Click(0);
  ASSERT_NE(f.TextoDato(1), dato1);
  ASSERT_FALSE(f.resultadosSinGrabar());
  f.CmdCancelaBusca_Click();
  EXPECT_EQ(f.codigoOjo(), ojo);
  EXPECT_EQ(f.modoColor(), modo);
  EXPECT_EQ(f.TextoDato(1), dato1);
  EXPECT_EQ(f.serie(), (SerieResultados{3, 30, 4, 0, 37.5f, 12.5f}));
  EXPECT_TRUE(f.resultadosSinGrabar());
  EXPECT_FALSE(f.FrmBusca()->isVisible());
}

// However the search closes, the focus it held in its ID box goes back to
// the window's key entry: it does not move on to the first data box, which
// would show its text selected.
TEST(BuscaResultados, AlCerrarseNoDejaSeleccionadoUnDato) {
  const struct {
    const char* como;
    bool eligeAntes;
    QWidget* (*boton)(PanelBusca&);
  } casos[] = {
      {"Cancel", false, [](PanelBusca& p) -> QWidget* { return p.CmdCancelaBusca(); }},
      {"OK", true, [](PanelBusca& p) -> QWidget* { return p.CmdOKLee(); }},
  };
  for (const auto& c : casos) {
    BusquedaAbierta b;
    auto& f = *b.a->form;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f)) << c.como;
    f.FrmBusca()->IDBusca()->setFocus();
    ASSERT_TRUE(f.FrmBusca()->IDBusca()->hasFocus()) << c.como;
    if (c.eligeAntes) f.ListaFichBusca_Click(0);
    QWidget* boton = c.boton(*f.FrmBusca());
    QTest::mouseClick(boton, Qt::LeftButton, {}, boton->rect().center());
    ASSERT_FALSE(f.FrmBusca()->isVisible()) << c.como;
    for (int k = 0; k < f.panelDatos()->campos(); ++k) {
      EXPECT_FALSE(f.panelDatos()->Dato(k)->hasSelectedText()) << c.como << " " << k;
      EXPECT_FALSE(f.panelDatos()->Dato(k)->hasFocus()) << c.como << " " << k;
    }
  }
}

TEST(BuscaResultados, UnNombreEscritoQueNoEstaEnLaCarpetaSeRechaza) {
  BusquedaAbierta b;
  auto& f = *b.a->form;
  const QString dato1 = f.TextoDato(1);
  for (const char* nombre : {"no-existe", "../Prueba/7(2023-01-01)10h00m"}) {
    f.FrmBusca()->FileBusca()->setText(QString::fromLatin1(nombre));
    f.CmdOKLee_Click();
    EXPECT_EQ(b.a->errores.size(), 1) << nombre;
    b.a->errores.clear();
    EXPECT_EQ(f.TextoDato(1), dato1);
    EXPECT_TRUE(f.FrmBusca()->isVisible());
  }
}

TEST(BuscaResultados, BorrarPideConfirmacionYRehaceLaLista) {
  for (bool confirma : {false, true}) {
    BusquedaAbierta b;
    b.a->respuestaPregunta = confirma;
    auto& f = *b.a->form;
    f.ListaFichBusca_Click(0);
    f.CmdBasura_Click();
    ASSERT_EQ(b.a->preguntas.size(), 1);
    EXPECT_TRUE(b.a->preguntas[0].contains(QStringLiteral("7(2023-01-01)10h00m?")));
    EXPECT_EQ(b.inst.Existe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m")), !confirma);
    EXPECT_EQ(f.busqueda().ultimo, confirma ? -1 : 0);
  }
}

// With no question of its own, the form asks in the standard box with its
// buttons in the program's language: a Spanish program says
// "Aceptar"/"Cancelar" on the delete question, and Cancel deletes nothing.
TEST(BuscaResultados, LaPreguntaDeBorrarHablaElIdiomaDelPrograma) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  Entorno entorno;
  entorno.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
  entorno.avisaError = [](QWidget*, const QString&) {};
  entorno.termina = [] {};
  prueba::EjercicioPrueba form(entorno);
  form.Form_Load();
  Arranque::Espera([&form] { return form.arrancado(); });
  ASSERT_TRUE(form.arrancado());
  form.CmdLee_Click();
  ASSERT_EQ(form.busqueda().ultimo, 0);
  form.ListaFichBusca_Click(0);
  QStringList vistos;
  QTimer::singleShot(0, [&vistos] {
    auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!caja) return;
    vistos << caja->button(QMessageBox::Ok)->text() << caja->button(QMessageBox::Cancel)->text();
    caja->button(QMessageBox::Cancel)->click();
  });
  form.CmdBasura_Click();
  EXPECT_EQ(vistos, (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
  EXPECT_TRUE(inst.Existe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m")));
}


// A search part of an exercise's own: each step noted, then the shell's.
class BuscaAnotada final : public BuscaEjercicio {
 public:
  BuscaAnotada(FormEjercicio& form, QStringList& pasos) : BuscaEjercicio(form), m_pasos(pasos) {}
  void Abre() override { Anota("Abre", [this] { BuscaEjercicio::Abre(); }); }
  void EligeFila(int fila) override { Anota("Fila", [this, fila] { BuscaEjercicio::EligeFila(fila); }); }
  void Acepta() override { Anota("Acepta", [this] { BuscaEjercicio::Acepta(); }); }
  void Cancela() override { Anota("Cancela", [this] { BuscaEjercicio::Cancela(); }); }

 private:
  template <typename Paso>
  void Anota(const char* nombre, Paso paso) {
    m_pasos << QString::fromLatin1(nombre);
    paso();
  }
  QStringList& m_pasos;
};

class EjercicioConBusca final : public FormEjercicio {
 public:
  explicit EjercicioConBusca(Entorno entorno) : FormEjercicio(prueba::DescripcionPrueba(), std::move(entorno)) {
    usaBusca(std::make_unique<BuscaAnotada>(*this, pasos));
    // The shell's snapshot noted as it is taken and put back.
    ConservaEnInstantanea(
        [this] {
          pasos << QStringLiteral("Guarda");
          return 0;
        },
        [this](int) { pasos << QStringLiteral("Restaura"); });
  }
  QStringList pasos;
};

// The toolbar, the list, OK, Cancel and the progress chart reach the
// exercise's own search part, whose steps still end in the shell's.
TEST(BuscaResultados, UnaBuscaPropiaRecibeCadaPasoDeLosControles) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  prueba::ArranqueEjercicio<EjercicioConBusca> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EjercicioConBusca& f = *a.form;
  QTest::mouseClick(f.BotonBarra(Boton::Lee), Qt::LeftButton);
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  QListWidget* lista = f.FrmBusca()->ListaFichBusca();
  ASSERT_EQ(lista->count(), 1);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  EXPECT_EQ(f.ficheroResultados(), QStringLiteral("7(2023-01-01)10h00m"));
  QTest::mouseClick(f.FrmBusca()->CmdCancelaBusca(), Qt::LeftButton);
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  QTest::mouseClick(f.BotonBarra(Boton::Lee), Qt::LeftButton);
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(lista->item(0)).center());
  QTest::mouseClick(f.FrmBusca()->CmdOKLee(), Qt::LeftButton);
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  f.CmdProgreso_Click();
  EXPECT_EQ(f.pasos, (QStringList{"Abre", "Guarda", "Fila", "Cancela", "Restaura", "Abre", "Guarda", "Fila", "Acepta",
                                  "Guarda"}));
  EXPECT_TRUE(a.errores.isEmpty());
}


// A search set to guard the run on show: OK over an unsaved run asks
// first, and a file of another patient is only viewed.
class EjercicioCuidadoso final : public FormEjercicio {
 public:
  explicit EjercicioCuidadoso(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {}
  static DescripcionEjercicio Descripcion() {
    DescripcionEjercicio d = prueba::DescripcionPrueba();
    d.busca.preguntaSinGrabar = true;
    d.busca.eligeSoloDelPaciente = true;
    return d;
  }
  void TerminaRun(const SerieResultados& s) {
    serieEjercicio() = s;
    FijaSinGrabar(true);
  }
};

TEST(BuscaResultados, ElegirNoDejaAtrasUnaCorridaSinPreguntarNiTomaOtroPaciente) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
  inst.Escribe(QStringLiteral("Resul/Prueba/8(2023-01-02)10h00m"), kViejo);
  GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")});
  prueba::ArranqueEjercicio<EjercicioCuidadoso> a(inst, false);
  ASSERT_TRUE(a.form->arrancado());
  EjercicioCuidadoso& f = *a.form;
  const SerieResultados corrida{3, 30, 4, 0, 37.5f, 12.5f};
  const QString dato1 = f.TextoDato(1);
  f.TerminaRun(corrida);
  f.CmdLee_Click();
  // Another patient's file is shown, but OK leaves the search open.
  f.FrmBusca()->IDBusca()->setText(QStringLiteral("8"));
  f.CmdIniciaBusca_Click();
  ASSERT_EQ(f.busqueda().ultimo, 0);
  f.ListaFichBusca_Click(0);
  ASSERT_NE(f.TextoDato(1), dato1);
  f.CmdOKLee_Click();
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.preguntas.isEmpty());
  EXPECT_TRUE(f.FrmBusca()->isVisible());
  // The patient's own file asks over the unsaved run; No keeps the search open.
  f.FrmBusca()->IDBusca()->setText(QStringLiteral("7"));
  f.CmdIniciaBusca_Click();
  f.ListaFichBusca_Click(0);
  f.CmdOKLee_Click();
  ASSERT_EQ(a.preguntas.size(), 1);
  EXPECT_TRUE(f.FrmBusca()->isVisible());
  // Leaving the search by another toolbar button brings the unsaved run back.
  QTest::mouseClick(f.BotonBarra(Boton::Graba), Qt::LeftButton);
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  EXPECT_EQ(f.serie(), corrida);
  EXPECT_EQ(f.TextoDato(1), dato1);
  EXPECT_TRUE(f.resultadosSinGrabar());
  // Said yes, the file replaces the run.
  f.CmdCancelaG_Click();
  f.CmdLee_Click();
  f.ListaFichBusca_Click(0);
  a.respuestaPregunta = true;
  f.CmdOKLee_Click();
  EXPECT_EQ(a.preguntas.size(), 2);
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  EXPECT_EQ(f.ficheroResultados(), QStringLiteral("7(2023-01-01)10h00m"));
  EXPECT_FALSE(f.resultadosSinGrabar());
}

// The field on show is put away while the search is open and comes back
// as it goes; a program whose field is a preview of each file clicked
// keeps it on show, under the panel.
DescripcionEjercicio DescripcionDejaCampo() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.busca.dejaCampo = true;
  return d;
}

template <typename Form>
void CompruebaCampoMientrasBusca(bool deja) {
  SCOPED_TRACE(deja);
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
  prueba::ArranqueEjercicio<Form> a(inst);
  ASSERT_TRUE(a.form->arrancado());
  FormEjercicio& f = *a.form;
  f.Campo()->show();
  f.CmdLee_Click();
  ASSERT_TRUE(f.FrmBusca()->isVisible());
  EXPECT_EQ(f.Campo()->isVisible(), deja);
  f.CmdCancelaBusca_Click();
  EXPECT_FALSE(f.FrmBusca()->isVisible());
  EXPECT_TRUE(f.Campo()->isVisible());
}

TEST(BuscaResultados, ElCampoSeApartaOSeQuedaMientrasBusca) {
  CompruebaCampoMientrasBusca<prueba::EjercicioDescrito<prueba::DescripcionPrueba>>(false);
  CompruebaCampoMientrasBusca<prueba::EjercicioDescrito<DescripcionDejaCampo>>(true);
}

// A file the format pass cannot write keeps its older layout, and the
// message names it rather than only counting it.
TEST(FormatoResultados, UnFalloDelPasoNombraElFichero) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), kViejo);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  const int salida = prueba::EnDiscoLleno(64, [&] {
    a.form->CmdLee_Click();
    a.form->FrmBusca()->IDBusca()->clear();
    a.form->CmdIniciaBusca_Click();
    if (a.errores.size() != 1) return 1;
    return a.errores[0].contains(QStringLiteral("7(2023-01-01)10h00m")) ? 0 : 2;
  });
  EXPECT_EQ(salida, 0);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m")), kViejo);
}

// A search whose ID box takes only an ID's characters and "ñ": other
// characters typed are refused, a listed file of that ID is found.
class EjercicioEnie final : public FormEjercicio {
 public:
  explicit EjercicioEnie(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {}
  static DescripcionEjercicio Descripcion() {
    DescripcionEjercicio d = prueba::DescripcionPrueba();
    d.busca.filtraID = true;
    d.busca.masCaracteresID = QStringLiteral("ñ");
    return d;
  }
};

TEST(BuscaResultados, ElFiltroDelIDTomaSusCaracteresYLosAnadidos) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/Prueba/Peña(2023-01-01)10h00m"), kViejo);
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-02)10h00m"), kViejo);
  prueba::ArranqueEjercicio<EjercicioEnie> a(inst, false);
  ASSERT_TRUE(a.form->arrancado());
  EjercicioEnie& f = *a.form;
  f.CmdLee_Click();
  QLineEdit* id = f.FrmBusca()->IDBusca();
  id->clear();
  QTest::keyClicks(id, QStringLiteral("Pe/. \"*"));
  EXPECT_EQ(id->text(), QStringLiteral("Pe"));
  QKeyEvent enie(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("ñ"));
  QApplication::sendEvent(id, &enie);
  QKeyEvent otra(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("é"));
  QApplication::sendEvent(id, &otra);
  QTest::keyClicks(id, QStringLiteral("a"));
  EXPECT_EQ(id->text(), QStringLiteral("Peña"));
  f.CmdIniciaBusca_Click();
  ASSERT_EQ(f.busqueda().ultimo, 0);
  EXPECT_EQ(f.busqueda().lista.nombres[0], QStringLiteral("Peña(2023-01-01)10h00m"));
}

// Without the setting the box takes what is typed, as it always did.
TEST(BuscaResultados, SinFiltroElIDTomaLoQueSeEscribe) {
  InstalacionPrueba inst;
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  a.form->CmdLee_Click();
  QLineEdit* id = a.form->FrmBusca()->IDBusca();
  id->clear();
  QTest::keyClicks(id, QStringLiteral("a/b"));
  EXPECT_EQ(id->text(), QStringLiteral("a/b"));
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// A layout whose first line names the file: the rewrite only changes that
// line.
struct Nombrado {
  QByteArray nombre;
  QByteArray cuerpo;
};
class FormatoNombrado final : public FormatoDe<Nombrado> {
 protected:
  std::optional<Nombrado> LeeDatos(const QByteArray& bytes) const override {
    const qsizetype fin = bytes.indexOf("\r\n");
    if (fin < 0) return std::nullopt;
    return Nombrado{bytes.left(fin), bytes.mid(fin + 2)};
  }
  QByteArray BytesDe(const Nombrado& d) const override { return d.nombre + "\r\n" + d.cuerpo; }
  bool EsViejoDe(const Nombrado&) const override { return false; }
  void ActualizaDe(Nombrado& d, const QString& nombre) const override { d.nombre = nombre.toLatin1(); }
  std::optional<SesionProgreso> SesionDe(const Nombrado&, const QString&) const override { return std::nullopt; }
};

// Every listed file that reads is brought to its form; one already in it
// is not written at all (its time stays), one that is not gets its own name.
TEST(FormatoResultados, UnFicheroYaEnSuFormaNoSeEscribe) {
  InstalacionPrueba inst;
  const QString carpeta = inst.Resultados(QStringLiteral("Prueba"));
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-01)10h00m"), "7(2023-01-01)10h00m\r\ncuerpo\r\n");
  inst.Escribe(QStringLiteral("Resul/Prueba/7(2023-01-02)10h00m"), "7(2023-01-01)10h00m\r\ncuerpo\r\n");
  const QDateTime antigua(QDate(2020, 1, 1), QTime(0, 0));
  for (const char* n : {"7(2023-01-01)10h00m", "7(2023-01-02)10h00m"}) {
    QFile f(carpeta + u'/' + QString::fromLatin1(n));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(antigua, QFileDevice::FileModificationTime));
  }
  const FormatoNombrado formato;
  const InformeFormato paso =
      PasaAFormatoActual(formato, carpeta, BuscaEnCarpeta(carpeta, {}).Nombres(), Reescritura::Todos);
  EXPECT_EQ(paso.reescritos.size(), 2);
  EXPECT_TRUE(paso.fallos.isEmpty());
  EXPECT_EQ(QFileInfo(carpeta + QStringLiteral("/7(2023-01-01)10h00m")).lastModified(), antigua);
  EXPECT_NE(QFileInfo(carpeta + QStringLiteral("/7(2023-01-02)10h00m")).lastModified(), antigua);
  EXPECT_EQ(inst.Lee(QStringLiteral("Resul/Prueba/7(2023-01-02)10h00m")), "7(2023-01-02)10h00m\r\ncuerpo\r\n");
}

}  // namespace
}  // namespace zev
