// The administrator's upkeep of the results folder at every start: the
// date-order rename, the character-results split (no old folders left) and
// the test counts, on 2,000 patients and 50,000 results files spread over
// the test folders of the vision family. The files are named in the current
// order, as they are once the rename has run; the counts are one pass over
// the files whatever the number of patients.

#include "CarpetasFamilias.h"
#include "CuentaPruebas.h"
#include "FechaResultados.h"
#include "ListadoResultados.h"
#include "Fuentes.h"
#include "MigracionCaracteres.h"
#include "RenombraResultados.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPacientes = 2000;
constexpr int kFicheros = 50000;

struct Instalacion {
  Instalacion() {
    resultados = dir.path() + QStringLiteral("/Resul");
    fuentes = dir.path() + QStringLiteral("/Fuentes");
    zev::GrabaFuentes(fuentes, zev::FuentesIniciales());
    const QStringList carpetas = zev::NombresCarpetasPrueba({true, false, false, false, false});
    for (const QString& c : carpetas) QDir().mkpath(resultados + u'/' + c);
    for (int i = 0; i < kPacientes; ++i) pacientes.push_back({QStringLiteral("P%1").arg(i), QStringLiteral("N%1").arg(i)});
    for (int k = 0; k < kFicheros; ++k) {
      // 25 runs a patient, one a day.
      const QString nombre = QStringLiteral("P%1(2024-05-%2)10h30m")
                                 .arg(k % kPacientes)
                                 .arg(1 + k / kPacientes, 2, 10, QChar(u'0'));
      QFile f(resultados + u'/' + carpetas[k % carpetas.size()] + u'/' + nombre);
      f.open(QIODevice::WriteOnly);
    }
  }
  QTemporaryDir dir;
  QString resultados;
  QString fuentes;
  std::vector<zev::Paciente> pacientes;
};

Instalacion& Comun() {
  static Instalacion inst;
  return inst;
}

void MantenimientoArranque(benchmark::State& estado) {
  Instalacion& inst = Comun();
  zev::AjustesMigracion ajustes;
  ajustes.resultados = inst.resultados;
  ajustes.ficheroFuentes = inst.fuentes;
  const QStringList carpetas = zev::NombresCarpetasPrueba({true, false, false, false, false});
  for (auto _ : estado) {
    // One listing of the folders for the whole upkeep, as at the start.
    zev::ListadoResultados listado;
    ajustes.listado = &listado;
    const auto fechas = zev::FechaResultados(inst.resultados, zev::CarpetasFecha(), &listado);
    const auto migracion = zev::CreaResultadosCaracteres(ajustes);
    const auto cuenta = zev::CuentaPruebas(inst.resultados, carpetas, inst.pacientes, &listado);
    if (!fechas.Bien() || !migracion.Bien() || cuenta.ficheros != kFicheros) {
      estado.SkipWithError(QStringLiteral("upkeep failed: %1 files counted, %2 %3")
                               .arg(cuenta.ficheros)
                               .arg(fechas.fallos.join(u' '), migracion.graves.join(u' '))
                               .toStdString()
                               .c_str());
      break;
    }
    benchmark::DoNotOptimize(inst.pacientes.data());
  }
  estado.counters["ficheros"] = kFicheros;
  estado.counters["pacientes"] = kPacientes;
}
BENCHMARK(MantenimientoArranque)->Unit(benchmark::kMillisecond);

void SoloCuentaPruebas(benchmark::State& estado) {
  Instalacion& inst = Comun();
  const QStringList carpetas = zev::NombresCarpetasPrueba({true, false, false, false, false});
  for (auto _ : estado) benchmark::DoNotOptimize(zev::CuentaPruebas(inst.resultados, carpetas, inst.pacientes).ficheros);
}
BENCHMARK(SoloCuentaPruebas)->Unit(benchmark::kMillisecond);

// The plan of an ID change (or a merge into another ID) for a patient with
// 5,000 runs in one folder of 50,000 files; the goal is under 100 ms.
void PlanCambioID(benchmark::State& estado) {
  static QTemporaryDir dir;
  static const bool hecho = [] {
    QDir().mkpath(dir.path() + QStringLiteral("/AV"));
    for (int k = 0; k < kFicheros; ++k) {
      const QString id = k % 10 == 0 ? QStringLiteral("P1") : QStringLiteral("Q%1").arg(k % 1000);
      // One run a minute from 10h00 on, sixty a day: every name is new.
      QFile f(dir.path() + QStringLiteral("/AV/%1(%2)10h%3m")
                               .arg(id, QDate(2000, 1, 1).addDays(k / 60).toString(QStringLiteral("yyyy-MM-dd")))
                               .arg(k % 60, 2, 10, QChar(u'0')));
      f.open(QIODevice::WriteOnly);
    }
    return true;
  }();
  (void)hecho;
  size_t renombres = 0;
  for (auto _ : estado) {
    const zev::PlanRenombre plan = zev::PlaneaRenombre(dir.path(), QStringLiteral("P1"), QStringLiteral("P2"));
    renombres = plan.renombres.size() + plan.conflictos.size();
  }
  estado.counters["ficheros del paciente"] = static_cast<double>(renombres);
}
BENCHMARK(PlanCambioID)->Unit(benchmark::kMillisecond);

}  // namespace

