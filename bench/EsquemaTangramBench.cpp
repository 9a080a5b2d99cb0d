// The tangram's figure-times panel for a patient with 2,000 results files
// in a Tangram folder of 20,000 (199 other patients' files beside them),
// from the click on its toolbar button to the panel painted: every file of
// the patient read, the tallies and the report list made, the 600-row grid
// filled and drawn. The goal is under 0.5 s. The exercise starts on a copy
// of the built installation in a temporary folder.

#include "FormTangram.h"
#include "InformeTangram.h"
#include "PanelEsquema.h"

#include "EjercicioInstalado.h"
#include "EtiquetaClic.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

zev::FormTangram* g_form = nullptr;

void AbreElPanelDeTiempos(benchmark::State& estado) {
  for (auto _ : estado) {
    QTest::mouseClick(g_form->CmdEsquema(), Qt::LeftButton);
    g_form->Informe()->repaint();
    estado.PauseTiming();
    g_form->IconoSalida_Click();
    QCoreApplication::processEvents();
    estado.ResumeTiming();
  }
  // The figure lines read: 10 in each of the patient's 2,000 files.
  estado.counters["lineas"] = static_cast<double>(g_form->listaInforme().size());
}

BENCHMARK(AbreElPanelDeTiempos)->Unit(benchmark::kMillisecond);

// One run's file: ten figure lines over the groups, solved or shown.
QByteArray Fichero(const QString& id, const QString& nombre, int n) {
  QByteArray lineas;
  for (int k = 0; k < 10; ++k) {
    const int g = (n + k) % 16 + 1, f = (n * 7 + k) % 4 + 1;
    const int t = (n + k) % 5 == 0 ? -(20 + k) : 30 + (n * 13 + k) % 200;
    lineas += QByteArray::number(g) + ',' + QByteArray::number(f) + ',' + QByteArray::number(t) + "\r\n";
  }
  return "\"" + id.toLatin1() + "\",\"" + nombre.toLatin1() +
         "\",2\r\n\"Tangram. Color normal\"\r\n\"  Tiempo total: 10:00 (m:s)\"\r\n"
         "5,100,2,1,0,1,\"110\"\r\n16777215,255,0,8421504,65280\r\n600,10,8,40,320,10\r\n" +
         lineas;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QTemporaryDir dir;
  zev::Entorno entorno = zev::bench::InstalacionCopiada(dir);
  QFile enlace(dir.path() + QStringLiteral("/Pref/Enlace"));
  if (enlace.open(QIODevice::WriteOnly)) enlace.write("\"P0007\",\"\",\"#FALSE#\"\r\n");
  enlace.close();
  zev::FormTangram form(entorno);
  if (!zev::bench::Arranca(form)) return 1;
  const QString carpeta = form.CarpetaResultadosEjercicio();
  QDir().mkpath(carpeta);
  for (int n = 0; n < 20000; ++n) {
    const int paciente = n % 10 == 0 ? 7 : 100 + n % 199;
    const QString id = QStringLiteral("P%1").arg(paciente, 4, 10, QLatin1Char('0'));
    const QString nombre = id + QStringLiteral("(20%1-%2-%3)%4h%5m")
                                    .arg(10 + n / 4000)
                                    .arg(n / 400 % 12 + 1, 2, 10, QLatin1Char('0'))
                                    .arg(n % 28 + 1, 2, 10, QLatin1Char('0'))
                                    .arg(n / 60 % 24, 2, 10, QLatin1Char('0'))
                                    .arg(n % 60, 2, 10, QLatin1Char('0'));
    QFile f(carpeta + u'/' + nombre);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(Fichero(id, nombre, n));
  }
  form.show();
  QCoreApplication::processEvents();
  g_form = &form;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
