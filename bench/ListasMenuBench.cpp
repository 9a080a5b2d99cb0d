// What the menu reads for a click that shows a patient's tests or sessions,
// on the large installation: 50,000 results files of 2,000 patients over the
// thirty folders of the program table, untouched for an hour (the menu keeps
// the listings it has read while a folder's modification time stays). The
// goal is one frame, 16 ms, a click, the first click after a start included.
// The last three time what a person gets: the real menu, a click on a
// patient of its manager's list and the window painted after it; then the
// first click on a patient, on one of its tests and on one of its dates
// after each start of the menu, each with its repaint; last, after such a
// start, the report of a date and the reopening of one of its runs. Each
// prints its figure beside the goal and the machine's load. They run
// offscreen and under a display server.

#include "Entorno.h"
#include "FormVision.h"
#include "ListasSesiones.h"
#include "Pacientes.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int kPacientes = 2000;
constexpr int kFicheros = 50000;

// The large installation's results folder, in a copy of what the menu
// reads of the built installation (its tables, pictures, sounds and help;
// not the exercises), so that the real menu can run on it.
const QTemporaryDir& Instalacion() {
  static QTemporaryDir dir;
  static const bool copiada = [] {
    QDir().mkpath(dir.path() + QStringLiteral("/Prog/Exe"));
    for (const char* parte : {"Pref", "Prog/Graficos", "Prog/Sonidos", "Prog/Ayuda", "Prog/Help"})
      QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), QStringLiteral(ZEV_INSTALACION_CONSTRUIDA "/") + QLatin1String(parte),
                                               dir.path() + u'/' + QFileInfo(QLatin1String(parte)).path()});
    return true;
  }();
  (void)copiada;
  return dir;
}

QString Resultados() {
  static const QString ruta = Instalacion().path() + QStringLiteral("/Resul");
  static const bool hecho = [] {
    QDir().mkpath(ruta);
    std::vector<zev::Paciente> pacientes{{QStringLiteral("0"), QStringLiteral("Test"), 0}};
    for (int k = 0; k < kPacientes; ++k)
      pacientes.push_back({QStringLiteral("P%1").arg(k, 4, 10, QChar(u'0')), QStringLiteral("Paciente %1").arg(k), 0});
    zev::GrabaPacientes(ruta + QStringLiteral("/Pacientes"), pacientes);
    const timespec haceUnaHora{time(nullptr) - 3600, 0};
    const timespec tiempos[2] = {haceUnaHora, haceUnaHora};
    const int carpetas = zev::kUltimoPrograma + 1;
    for (int k = 0; k < kFicheros; ++k) {
      const QString carpeta = ruta + u'/' + QString::fromLatin1(zev::TablaProgramas()[k % carpetas].carpeta);
      if (k < carpetas) QDir().mkpath(carpeta);
      QFile f(carpeta + QStringLiteral("/P%1(2024-05-%2)10h30m")
                            .arg(k % kPacientes, 4, 10, QChar(u'0'))
                            .arg(1 + k / kPacientes, 2, 10, QChar(u'0')));
      f.open(QIODevice::WriteOnly);
    }
    for (int k = 0; k < carpetas; ++k)
      utimensat(AT_FDCWD,
                QFile::encodeName(ruta + u'/' + QString::fromLatin1(zev::TablaProgramas()[k].carpeta)).constData(),
                tiempos, 0);
    return true;
  }();
  (void)hecho;
  return ruta;
}

// A click on a patient in the tests view, then one in the sessions view.
void ClicPaciente(benchmark::State& estado) {
  const QString resultados = Resultados();
  int i = 0;
  for (auto _ : estado) {
    const QString id = QStringLiteral("P%1").arg(i++ * 7 % kPacientes, 4, 10, QChar(u'0'));
    benchmark::DoNotOptimize(zev::BuscaPruebasPaciente(resultados, id));
    benchmark::DoNotOptimize(zev::BuscaFechasSesiones(resultados, id));
  }
}
BENCHMARK(ClicPaciente)->Unit(benchmark::kMillisecond);

// A click on one of the patient's tests, and on one of its dates.
void ClicPruebaYFecha(benchmark::State& estado) {
  const QString resultados = Resultados();
  const QStringList titulos;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(zev::BuscaSesionesPrueba(resultados, 7, QStringLiteral("P0007")));
    benchmark::DoNotOptimize(
        zev::BuscaPruebasSesion(resultados, QStringLiteral("P0007"), QStringLiteral("2024-05-01"), titulos, true));
  }
}
BENCHMARK(ClicPruebaYFecha)->Unit(benchmark::kMillisecond);

void OlvidaTodo(const QString& resultados) {
  for (int k = 0; k <= zev::kUltimoPrograma; ++k) zev::OlvidaListado(resultados, k);
}

// The first click after the menu's start: its listings were read on a
// worker after the first paint, and a person's click comes a good part of a
// second later.
void PrimerClicPaciente(benchmark::State& estado) {
  const QString resultados = Resultados();
  for (auto _ : estado) {
    estado.PauseTiming();
    OlvidaTodo(resultados);
    zev::AnticipaListados(resultados);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    estado.ResumeTiming();
    benchmark::DoNotOptimize(zev::BuscaPruebasPaciente(resultados, QStringLiteral("P0011")));
    benchmark::DoNotOptimize(zev::BuscaFechasSesiones(resultados, QStringLiteral("P0011")));
  }
}
BENCHMARK(PrimerClicPaciente)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same click with nothing read ahead: every folder listed at the click.
void PrimerClicSinAnticipo(benchmark::State& estado) {
  const QString resultados = Resultados();
  for (auto _ : estado) {
    estado.PauseTiming();
    OlvidaTodo(resultados);
    estado.ResumeTiming();
    benchmark::DoNotOptimize(zev::BuscaPruebasPaciente(resultados, QStringLiteral("P0011")));
  }
}
BENCHMARK(PrimerClicSinAnticipo)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr double kObjetivoMs = 16;

// The goal and the machine's load over the last minute, beside a figure.
void PonObjetivoYCarga(benchmark::State& estado) {
  double carga[3] = {0, 0, 0};
  getloadavg(carga, 3);
  estado.counters["goal ms"] = kObjetivoMs;
  estado.counters["load"] = carga[0];
}

// The real menu on the large installation, started at 1920 x 1080, with its
// patient manager's whole list open.
std::unique_ptr<zev::FormVision> MenuConGestion(benchmark::State& estado) {
  zev::Entorno entorno;
  entorno.carpeta = Instalacion().path();
  entorno.avisaError = [](QWidget*, const QString&) {};
  entorno.confirma = [](QWidget*, const QString&, const QString&) { return true; };
  entorno.termina = [] {};
  auto form = std::make_unique<zev::FormVision>(entorno);
  form->resize(1920, 1080);
  form->Form_Load();
  form->show();
  QDeadlineTimer limite(30000);
  while (!form->iniciado() && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  form->PulsaMenuPrincipal(0);
  // The form's own focus: under a display server with no window manager
  // the window is never made active, and the application has no focus.
  QTest::keyClicks(form->focusWidget(), QStringLiteral("8526"));
  QCoreApplication::processEvents();
  auto* lista = form->findChild<QListWidget*>(QStringLiteral("ListaID"));
  if (!lista || !lista->isVisible()) {
    estado.SkipWithError("the patient manager did not open");
    return nullptr;
  }
  form->CmdListaID_Click();
  return form;
}

// A mouse click on a line of a list and the window painted after it, in ms.
double PinchaFila(zev::FormVision& form, QListWidget* lista, int fila) {
  lista->scrollToItem(lista->item(fila));
  QCoreApplication::processEvents();
  const QPoint punto = lista->visualItemRect(lista->item(fila)).center();
  QElapsedTimer reloj;
  reloj.start();
  QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
  form.repaint();
  return reloj.nsecsElapsed() / 1e6;
}

// The real menu on the large installation at 1920 x 1080: its patient
// manager's whole list open, a mouse click on one patient's line, and the
// window painted with that patient's tests and sessions. Each click takes
// another patient, so that no click finds its lists already shown.
void ClicConRepintado(benchmark::State& estado) {
  const QString resultados = Resultados();
  zev::Entorno entorno;
  entorno.carpeta = Instalacion().path();
  entorno.avisaError = [](QWidget*, const QString&) {};
  entorno.confirma = [](QWidget*, const QString&, const QString&) { return true; };
  entorno.termina = [] {};
  zev::FormVision form(entorno);
  form.resize(1920, 1080);
  form.Form_Load();
  form.show();
  QDeadlineTimer limite(30000);
  while (!form.iniciado() && !limite.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  form.PulsaMenuPrincipal(0);
  // The form's own focus: under a display server with no window manager
  // the window is never made active, and the application has no focus.
  QTest::keyClicks(form.focusWidget(), QStringLiteral("8526"));
  QCoreApplication::processEvents();
  auto* lista = form.findChild<QListWidget*>(QStringLiteral("ListaID"));
  if (!lista || !lista->isVisible()) {
    estado.SkipWithError("the patient manager did not open");
    return;
  }
  form.CmdListaID_Click();
  // Listings read ahead after the start are in by the time a person clicks.
  QTest::qWait(1500);
  int fila = 1;
  for (auto _ : estado) {
    estado.PauseTiming();
    fila = 1 + (fila + 37) % (lista->count() - 1);
    lista->scrollToItem(lista->item(fila));
    QCoreApplication::processEvents();
    const QPoint punto = lista->visualItemRect(lista->item(fila)).center();
    estado.ResumeTiming();
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, punto);
    form.repaint();
  }
  // The last click showed its patient's tests: the clicks did the work.
  auto* pruebas = form.findChild<QListWidget*>(QStringLiteral("ListaPruebas"));
  estado.counters["pruebas del ultimo"] = pruebas ? pruebas->count() : -1;
  if (!pruebas || pruebas->count() == 0) estado.SkipWithError("the click showed no tests");
  PonObjetivoYCarga(estado);
}
BENCHMARK(ClicConRepintado)->Unit(benchmark::kMillisecond)->Iterations(50);

// A new start of the menu with no listing kept from before, its manager
// and whole list open, a second after the start: the form and its lists.
struct MenuArrancado {
  std::unique_ptr<zev::FormVision> form;
  QListWidget* lista = nullptr;
  QListWidget* pruebas = nullptr;
  QListWidget* sesiones = nullptr;
};
MenuArrancado ArrancaMenu(benchmark::State& estado, const QString& resultados) {
  OlvidaTodo(resultados);
  MenuArrancado m;
  m.form = MenuConGestion(estado);
  if (!m.form) return m;
  m.lista = m.form->findChild<QListWidget*>(QStringLiteral("ListaID"));
  m.pruebas = m.form->findChild<QListWidget*>(QStringLiteral("ListaPruebas"));
  m.sesiones = m.form->findChild<QListWidget*>(QStringLiteral("ListaSesiones"));
  QTest::qWait(1000);
  return m;
}

// Each iteration a new start of the menu with no listing kept from before:
// a person opens the manager and its whole list, and a second after the
// start clicks a patient (its tests listed), one of its tests (that test's
// runs), then, in the by-date view, one of its dates (that date's runs).
// The figure is the slowest of the three clicks, each with its repaint;
// each click's own time is a counter.
void PrimerosClicsTrasArranque(benchmark::State& estado) {
  const QString resultados = Resultados();
  double paciente = 0, prueba = 0, fecha = 0;
  int fila = 1;
  for (auto _ : estado) {
    auto [form, lista, pruebas, sesiones] = ArrancaMenu(estado, resultados);
    if (!form) return;
    fila = 1 + (fila + 37) % (lista->count() - 1);
    const double msPaciente = PinchaFila(*form, lista, fila);
    if (!pruebas || pruebas->count() == 0) {
      estado.SkipWithError("the click on a patient showed no tests");
      return;
    }
    const double msPrueba = PinchaFila(*form, pruebas, 0);
    if (!sesiones || sesiones->count() == 0) {
      estado.SkipWithError("the click on a test showed no runs");
      return;
    }
    form->CmdCambio_Click(0);
    QCoreApplication::processEvents();
    if (sesiones->count() == 0) {
      estado.SkipWithError("the by-date view showed no dates");
      return;
    }
    const double msFecha = PinchaFila(*form, sesiones, 0);
    if (pruebas->count() == 0) {
      estado.SkipWithError("the click on a date showed no runs");
      return;
    }
    paciente += msPaciente;
    prueba += msPrueba;
    fecha += msFecha;
    estado.SetIterationTime(std::max({msPaciente, msPrueba, msFecha}) / 1000);
  }
  const double n = static_cast<double>(estado.iterations());
  estado.counters["patient ms"] = paciente / n;
  estado.counters["test ms"] = prueba / n;
  estado.counters["date ms"] = fecha / n;
  PonObjetivoYCarga(estado);
}
BENCHMARK(PrimerosClicsTrasArranque)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Each iteration a new start of the menu with no listing kept from before,
// as above: a second after the start a person clicks a patient, takes the
// by-date view and clicks one of the patient's dates; then the report
// button, which shows that date's report, and one of that date's runs,
// which reopens it (this copy holds no exercises: the menu says so). The
// figure is the slower of the last two clicks, each with its repaint; each
// click's own time is a counter.
void InformeYSesionTrasArranque(benchmark::State& estado) {
  const QString resultados = Resultados();
  double informe = 0, sesion = 0;
  int fila = 1;
  for (auto _ : estado) {
    auto [form, lista, pruebas, sesiones] = ArrancaMenu(estado, resultados);
    if (!form) return;
    auto* cmdInforme = form->findChild<QWidget*>(QStringLiteral("CmdInforme"));
    auto* pizarra = form->findChild<QWidget*>(QStringLiteral("Pizarra"));
    fila = 1 + (fila + 37) % (lista->count() - 1);
    PinchaFila(*form, lista, fila);
    form->CmdCambio_Click(0);
    QCoreApplication::processEvents();
    if (!sesiones || sesiones->count() == 0) {
      estado.SkipWithError("the by-date view showed no dates");
      return;
    }
    PinchaFila(*form, sesiones, 0);
    if (!pruebas || pruebas->count() == 0 || !cmdInforme || !pizarra) {
      estado.SkipWithError("the click on a date showed no runs");
      return;
    }
    QElapsedTimer reloj;
    reloj.start();
    QTest::mouseClick(cmdInforme, Qt::LeftButton);
    form->repaint();
    const double msInforme = reloj.nsecsElapsed() / 1e6;
    if (!pizarra->isVisible()) {
      estado.SkipWithError("the report did not show");
      return;
    }
    const double msSesion = PinchaFila(*form, pruebas, 0);
    informe += msInforme;
    sesion += msSesion;
    estado.SetIterationTime(std::max(msInforme, msSesion) / 1000);
  }
  const double n = static_cast<double>(estado.iterations());
  estado.counters["report ms"] = informe / n;
  estado.counters["open ms"] = sesion / n;
  PonObjetivoYCarga(estado);
}
BENCHMARK(InformeYSesionTrasArranque)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace

