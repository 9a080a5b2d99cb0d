// The start-up of an exercise on the shell: when the hooks are called, the
// link file, and what a missing or damaged file does.

#include "ArranqueEjercicioPrueba.h"
#include "EjercicioPrueba.h"
#include "TemaPrueba.h"

#include "PanelMensaje.h"

#include "Enlace.h"
#include "Fuentes.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QThread>

#include <gtest/gtest.h>

namespace zev {
namespace {

using prueba::ArranqueEjercicio;
using prueba::EjercicioPrueba;
using prueba::InstalacionPrueba;
using Arranque = ArranqueEjercicio<EjercicioPrueba>;

void EscribeEnlace(const InstalacionPrueba& inst, const QString& paciente, const QString& fichero, bool carga) {
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {paciente, fichero, carga, QStringLiteral("V")}));
}

QString TextoDe(const FormEjercicio& f, const char* nombre) {
  auto* l = qobject_cast<QLabel*>(f.control(QString::fromLatin1(nombre)));
  return l ? l->text() : QString();
}

TEST(ArranqueEjercicio, LlamaALosGanchosEnSuOrden) {
  InstalacionPrueba inst;
  EscribeEnlace(inst, QStringLiteral("P1"), {}, false);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  // The preferences call the periphery and the metrics; the preview is
  // drawn once, after the results folder stands.
  const QStringList esperadas = {QStringLiteral("MuestraPeriferia"), QStringLiteral("CalculaMedidas"),
                                 QStringLiteral("MuestraPeriferia"), QStringLiteral("CreaResultados"),
                                 QStringLiteral("DibujaMuestra")};
  EXPECT_EQ(a.form->llamadas, esperadas);
  EXPECT_EQ(a.form->IDPaciente(), QStringLiteral("P1"));
  EXPECT_EQ(TextoDe(*a.form, "CmdPrograma"), QStringLiteral("Marca Caracteres"));
  EXPECT_TRUE(a.errores.isEmpty());
}

TEST(ArranqueEjercicio, SinEnlaceElPacienteEsCeroYLaVentanaSeMuestra) {
  InstalacionPrueba inst;
  Arranque a(inst);
  EXPECT_TRUE(a.form->arrancado());
  EXPECT_EQ(a.form->IDPaciente(), QStringLiteral("0"));
}

// Where two workstations use the installation, an exercise takes its own
// workstation's patient and screen size; elsewhere the shared files.
TEST(ArranqueEjercicio, TomaElPacienteYLaPantallaDeSuPuesto) {
  InstalacionPrueba inst;
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Enlace")), {QStringLiteral("5"), {}, false, QStringLiteral("V")}));
  QDir().mkpath(inst.Pref(QStringLiteral("Puestos/S2")));
  ASSERT_TRUE(GrabaEnlace(inst.Pref(QStringLiteral("Puestos/S2/Enlace")), {QStringLiteral("7"), {}, false, QStringLiteral("V")}));
  inst.Escribe(QStringLiteral("Pref/Puestos/S2/Comunes"), "\"52\",\"29\",#FALSE#,0,\"\"\r\n0,60,1,50,900,500\r\n\"\"\r\n");
  const float anchoComun = Arranque(inst, true, nullptr, QStringLiteral("S1")).form->anchoPantalla();
  {
    Arranque a(inst, true, nullptr, QStringLiteral("S1"));
    EXPECT_EQ(a.form->IDPaciente(), QStringLiteral("5"));
  }
  Arranque b(inst, true, nullptr, QStringLiteral("S2"));
  EXPECT_EQ(b.form->IDPaciente(), QStringLiteral("7"));
  EXPECT_FLOAT_EQ(b.form->anchoPantalla(), 52.0f);
  EXPECT_NE(anchoComun, 52.0f);
}

TEST(ArranqueEjercicio, UnIDQuePodriaSalirDeLaCarpetaSeRechaza) {
  for (const char* id : {"../x", "a/b", "dos palabras", ""}) {
    InstalacionPrueba inst;
    EscribeEnlace(inst, QString::fromLatin1(id), {}, false);
    Arranque a(inst);
    EXPECT_TRUE(a.form->arrancado()) << id;
    EXPECT_EQ(a.form->IDPaciente(), QStringLiteral("0")) << id;
    EXPECT_EQ(a.errores.size(), 1) << id;
  }
}

TEST(ArranqueEjercicio, UnFicheroEntregadoQueNoExisteAvisaYNombraElFichero) {
  InstalacionPrueba inst;
  EscribeEnlace(inst, QStringLiteral("7"), QStringLiteral("7(2024-03-01)09h05m"), true);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error en lectura de datos\n7(2024-03-01)09h05m")});
  // The name is in the message only: the caption names no file on show.
  EXPECT_EQ(TextoDe(*a.form, "CmdPrograma"), QStringLiteral("Marca Caracteres"));
  EXPECT_TRUE(a.form->ficheroResultados().isEmpty());
  EXPECT_FALSE(a.form->resultadosSinGrabar());
}

TEST(ArranqueEjercicio, UnFicheroEntregadoConRutaNoSeLee) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Resul/fuera"), "x");
  EscribeEnlace(inst, QStringLiteral("7"), QStringLiteral("../fuera"), true);
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_EQ(a.errores, QStringList{QStringLiteral("Error en lectura de datos\n../fuera")});
}

struct CasoFallo {
  const char* que;
  const char* fichero;
  QByteArray contenido;  // empty: the file is removed
  const char* error;
};

class ArranqueFallido : public ::testing::TestWithParam<CasoFallo> {};

TEST_P(ArranqueFallido, TerminaConSuMensaje) {
  const CasoFallo& c = GetParam();
  InstalacionPrueba inst;
  if (c.contenido.isEmpty()) QFile::remove(inst.Pref(QString::fromLatin1(c.fichero)));
  else inst.Escribe(QStringLiteral("Pref/") + QString::fromLatin1(c.fichero), c.contenido);
  Arranque a(inst);
  EXPECT_TRUE(a.terminado);
  EXPECT_FALSE(a.form->arrancado());
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].startsWith(QString::fromLatin1(c.error))) << a.errores[0].toStdString();
}

QByteArray TablaDe(int textos) {
  EscritorRegistros e;
  e.Entero(textos).FinLinea();
  for (int i = 0; i < textos; ++i) e.Texto(QStringLiteral("t")).FinLinea();
  return e.Bytes();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ArranqueFallido,
    ::testing::Values(CasoFallo{"sin Comunes", "Comunes", {}, "Error en Comunes"},
                      CasoFallo{"Comunes corto", "Comunes", "\"102\",\"57\"\r\n", "Error en Comunes"},
                      CasoFallo{"sin Idioma0", "Idioma0", {}, "Error en idioma"},
                      CasoFallo{"Idioma0 de 431 textos", "Idioma0", TablaDe(431), "Error en idioma"},
                      CasoFallo{"General0 dañado", "General0", "\"abc\r\n", "Error en idioma"}),
    [](const auto& info) {
      QString n = QString::fromUtf8(info.param.que);
      n.remove(u' ');
      n.replace(QStringLiteral("ñ"), QStringLiteral("n"));
      return n.toStdString();
    });

// A program with built-in texts that takes a short table as unreadable:
// where it says so, the message comes once and the program goes on with
// its own texts; a table that cannot be read at all gives them silently.
class EjercicioConTextos final : public FormEjercicio {
 public:
  explicit EjercicioConTextos(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {}
  static DescripcionEjercicio Descripcion() {
    DescripcionEjercicio d = prueba::DescripcionPrueba();
    static constexpr LineaIncorporada kLineas[] = {{LineaIncorporada::Tabla::General, 132, "Propio", "Own"}};
    d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")},
                            [](int lengua) { return TextosDeLineas({kLineas}, 307, 432, lengua); }, true,
                            QStringLiteral("Tabla corta")};
    return d;
  }
};

TEST(ArranqueEjercicio, UnaTablaCortaLoDiceYSigueConLosTextosPropios) {
  for (const bool corta : {true, false}) {
    InstalacionPrueba inst;
    if (corta) inst.Escribe(QStringLiteral("Pref/Idioma0"), TablaDe(431));
    else QFile::remove(inst.Pref(QStringLiteral("Idioma0")));
    prueba::ArranqueEjercicio<EjercicioConTextos> a(inst);
    ASSERT_TRUE(a.form->arrancado()) << corta;
    EXPECT_TRUE(a.form->textosIncorporadosEnUso());
    EXPECT_EQ(a.errores, corta ? QStringList{QStringLiteral("Tabla corta")} : QStringList{}) << corta;
    EXPECT_EQ(TextoDe(*a.form, "CmdPrograma"), QStringLiteral("Propio"));
  }
}

TEST(ArranqueEjercicio, SinListaDeFuentesElSelectorTomaLaDeUnaInstalacionNueva) {
  InstalacionPrueba inst;
  QFile::remove(inst.Pref(QStringLiteral("Fuentes")));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_TRUE(a.errores.isEmpty());
  EXPECT_EQ(a.form->fuenteLetra(), FuentesIniciales()[15]);
}

TEST(ArranqueEjercicio, ElInglesTomaLasTablasUnoYSusNombresDeOjo) {
  InstalacionPrueba inst;
  auto comunes = LeeComunes(inst.Pref(QStringLiteral("Comunes")));
  ASSERT_TRUE(comunes);
  comunes->FijaIdioma(1);
  ASSERT_TRUE(GrabaComunes(inst.Pref(QStringLiteral("Comunes")), *comunes));
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_EQ(TextoDe(*a.form, "CmdPrograma"), QStringLiteral("Mark Characters"));
  QStringList ojos;
  for (int i = 0; i < 3; ++i) {
    ojos << TextoDe(*a.form, "Ojo");
    a.form->Ojo_Click();
  }
  EXPECT_EQ(ojos, (QStringList{QStringLiteral("O.U."), QStringLiteral("O.D."), QStringLiteral("O.S.")}));
  EXPECT_EQ(TextoDe(*a.form, "Ojo"), QStringLiteral("O.U."));
}

TEST(ArranqueEjercicio, LasPaginasDeAyudaSonLasDiapositivasMasLaDeFunciones) {
  for (int diapositivas : {0, 3}) {
    InstalacionPrueba inst;
    QImage imagen(40, 30, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Prueba")));
    imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/Funciones.bmp")), "BMP");
    for (int j = 1; j <= diapositivas; ++j)
      imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Prueba/Diapositiva%1.jpg").arg(j)), "JPG");
    Arranque a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_EQ(a.form->numeroDiapositivas(), diapositivas);
    for (int j = 0; j <= diapositivas; ++j) {
      a.form->CmdAyuda_Click();
      EXPECT_TRUE(a.form->control(QStringLiteral("Ayuda%1").arg(j))->isVisible()) << j;
    }
    a.form->CmdAyuda_Click();
    for (int j = 0; j <= diapositivas; ++j) EXPECT_FALSE(a.form->control(QStringLiteral("Ayuda%1").arg(j))->isVisible());
    EXPECT_TRUE(a.errores.isEmpty());
  }
}

// A change of theme lays the toolbar and the panels out again; the help
// page open above them stays above them.
TEST(ArranqueEjercicio, LaAyudaAbiertaQuedaEncimaTrasCambiarElTema) {
  InstalacionPrueba inst;
  QImage imagen(1200, 900, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QDir().mkpath(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Prueba")));
  imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/Funciones.bmp")), "BMP");
  imagen.save(inst.Ruta(QStringLiteral("Prog/Ayuda/ZEV_Prueba/Diapositiva1.jpg")), "JPG");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  CompruebaTemaConAyudaAbierta(*a.form, QStringLiteral("Ayuda0"));
}

TEST(ArranqueEjercicio, UnaDiapositivaQueFaltaSeAvisaAlPedirLaAyudaSinTerminar) {
  InstalacionPrueba inst;
  inst.Escribe(QStringLiteral("Prog/Ayuda/ZEV_Prueba/Diapositiva9.jpg"), "no es una imagen");
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_TRUE(a.errores.isEmpty());
  a.form->CmdAyuda_Click();
  ASSERT_EQ(a.errores.size(), 1);
  EXPECT_TRUE(a.errores[0].contains(QStringLiteral("Diapositiva1.jpg")));
  EXPECT_TRUE(a.errores[0].contains(QStringLiteral("Funciones.bmp")));
  EXPECT_FALSE(a.terminado);
}


// The test exercise on a description with a load phase of cargaMs (0:
// none), recording the two start-up steps; the load phase may end the
// program.
template <int cargaMs, bool terminaEnCarga>
class EjercicioConCarga final : public FormEjercicio {
 public:
  static DescripcionEjercicio Descripcion() {
    DescripcionEjercicio d = prueba::DescripcionPrueba();
    d.intervaloCargaMs = cargaMs;
    return d;
  }
  explicit EjercicioConCarga(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {}
  QStringList llamadas;

 private:
  void RelojCarga_Timer() override {
    llamadas << QStringLiteral("RelojCarga");
    if (terminaEnCarga) Termina();
    FormEjercicio::RelojCarga_Timer();
  }
  void RelojInicio_Timer() override {
    llamadas << QStringLiteral("RelojInicio");
    FormEjercicio::RelojInicio_Timer();
  }
  void MuestraPeriferia() override { llamadas << QStringLiteral("MuestraPeriferia"); }
};

template <typename Form>
QString PasosDeArranque(bool* arrancado) {
  InstalacionPrueba inst;
  ArranqueEjercicio<Form> a(inst);
  // Long enough for a start-up timer left running after an end to fire.
  ArranqueEjercicio<Form>::Espera([] { return false; }, 200);
  *arrancado = a.form->arrancado();
  return a.form->llamadas.mid(0, 3).join(u',');
}

TEST(ArranqueEjercicio, LaFaseDeCargaVaAntesDelRelojDeInicioYPuedeTerminar) {
  bool arrancado = false;
  // The preferences (which show the periphery) are read after the load phase.
  EXPECT_EQ((PasosDeArranque<EjercicioConCarga<30, false>>(&arrancado)),
            QStringLiteral("RelojCarga,RelojInicio,MuestraPeriferia"));
  EXPECT_TRUE(arrancado);
  EXPECT_EQ((PasosDeArranque<EjercicioConCarga<0, false>>(&arrancado)),
            QStringLiteral("RelojInicio,MuestraPeriferia,MuestraPeriferia"));
  EXPECT_TRUE(arrancado);
  // A program ended in its load phase never runs the start-up timer.
  EXPECT_EQ((PasosDeArranque<EjercicioConCarga<30, true>>(&arrancado)), QStringLiteral("RelojCarga"));
  EXPECT_FALSE(arrancado);
}

// The test exercise with a load phase of cargaMs (0: none) whose own
// construction takes lentoMs.
template <int cargaMs>
class EjercicioLento final : public FormEjercicio {
 public:
  EjercicioLento(Entorno entorno, int lentoMs)
      : FormEjercicio(EjercicioConCarga<cargaMs, false>::Descripcion(), std::move(entorno)) {
    QThread::msleep(static_cast<unsigned long>(lentoMs));
  }
  const QTimer& carga() const { return m_relojCarga; }
  QStringList llamadas;

 private:
  void RelojInicio_Timer() override {
    llamadas << QStringLiteral("RelojInicio");
    FormEjercicio::RelojInicio_Timer();
  }
};

// The start-up timers count from the moment the form began to be made, so
// a slow construction or load phase shortens the waits after them instead
// of adding to them; each tick still comes after the step that started its
// timer.
TEST(ArranqueEjercicio, LosRelojesDeArranqueCuentanDesdeQueSeHaceLaVentana) {
  InstalacionPrueba inst;
  Entorno e;
  e.carpeta = inst.Ruta(QStringLiteral("Prog/Exe"));
  e.avisaError = [](QWidget*, const QString&) {};
  e.termina = [] {};
  const int intervalo = prueba::DescripcionPrueba().intervaloInicioMs;
  ASSERT_GT(intervalo, 25);
  {
    EjercicioLento<0> f(e, 25);
    f.Form_Load();
    EXPECT_TRUE(f.relojArranque().isActive());
    EXPECT_LE(f.relojArranque().remainingTime(), intervalo - 25);
  }
  {
    EjercicioLento<0> f(e, intervalo + 20);
    f.Form_Load();
    EXPECT_TRUE(f.relojArranque().isActive());
    EXPECT_EQ(f.relojArranque().remainingTime(), 0);
    EXPECT_TRUE(f.llamadas.isEmpty());
    ArranqueEjercicio<EjercicioLento<0>>::Espera([&] { return f.arrancado(); });
    EXPECT_EQ(f.llamadas, QStringList{QStringLiteral("RelojInicio")});
  }
  {
    // Made in 50 ms: the load timer (30 ms) is due at once, the start-up
    // timer 30 + intervalo - 50 ms after the form began.
    EjercicioLento<30> f(e, 50);
    f.Form_Load();
    EXPECT_EQ(f.carga().remainingTime(), 0);
    EXPECT_FALSE(f.relojArranque().isActive());
    ArranqueEjercicio<EjercicioLento<30>>::Espera([&] { return !f.carga().isActive(); });
    EXPECT_LE(f.relojArranque().interval(), intervalo - 20);
    ArranqueEjercicio<EjercicioLento<30>>::Espera([&] { return f.arrancado(); });
    EXPECT_EQ(f.llamadas, QStringList{QStringLiteral("RelojInicio")});
  }
}

}  // namespace
}  // namespace zev

namespace zev {
namespace {

// The start-up's per-program differences as description fields: a program
// that forms no date, and one with a figures folder.
DescripcionEjercicio SinFechaConFiguras() {
  DescripcionEjercicio d = prueba::DescripcionPrueba();
  d.arranque.formaFecha = false;
  d.arranque.carpetaFiguras = QStringLiteral("Parquetry");
  return d;
}

TEST(ArranqueEjercicio, LaFechaYLaCarpetaDeFigurasSonDeLaDescripcion) {
  InstalacionPrueba inst;
  {
    ArranqueEjercicio<prueba::EjercicioDescrito<&SinFechaConFiguras>> a(inst);
    ASSERT_TRUE(a.form->arrancado());
    EXPECT_TRUE(a.form->fechaHoy().isEmpty());
    EXPECT_EQ(a.form->carpetaFiguras(), a.form->carpetas().programa + QStringLiteral("Parquetry/"));
  }
  Arranque a(inst);
  ASSERT_TRUE(a.form->arrancado());
  EXPECT_EQ(a.form->fechaHoy().size(), 10);
  EXPECT_TRUE(a.form->carpetaFiguras().isEmpty());
}

}  // namespace
}  // namespace zev
