#pragma once

// A small exercise on the shell that only records when the shell calls its
// hooks, with the marking exercise's data fields and defaults.

#include "FormEjercicio.h"

#include <QDir>
#include <QStringList>

namespace zev::prueba {

inline DescripcionEjercicio DescripcionPrueba() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Prueba");
  d.carpetaResultados = QStringLiteral("Prueba");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Prueba");
  d.lineaTitulo = 132;
  d.minimoGeneral = 307;
  d.minimoIdioma = 432;
  d.serie = 1;
  d.panelDatos.campos = {{64, 600, 0, 10}, {240, 100, 0, 1}, {241, 100, 1, 1}, {242, 300, 1, 1}, {243, 300, 1, 1},
                         {429, 50, 0, 1}};
  // Fields 1 to 5 are kept in preference slots 0, 6, 7, 8 and 9.
  const std::array<int, 6> ranuras = {-1, 0, 6, 7, 8, 9};
  for (int k = 0; k < 6; ++k) d.panelDatos.campos[k].slot = ranuras[k];
  const std::array<double, 19> numeros = {10, 14, 5, 20, 6, 3, 16, 100, 100, 4, 140, 140, 140, 255, 255, 255, 255, 255, 255};
  for (int i = 0; i < 19; ++i) d.prefeDefecto[i] = Valor::Numero(numeros[i]);
  d.prefeDefecto[19] = Valor::Texto(QStringLiteral("15"));
  d.prefeDefecto[20] = Valor::Texto(QStringLiteral("000"));
  d.prefeDefecto[21] = Valor::Numero(1);
  d.prefeDefecto[22] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[23] = Valor::Numero(0);
  d.prefeDefecto[24] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[25] = Valor::Numero(0);
  d.prefeDefecto[26] = Valor::Numero(0);
  d.prefeDefecto[27] = Valor::Numero(1);
  return d;
}

class EjercicioPrueba final : public FormEjercicio {
 public:
  explicit EjercicioPrueba(Entorno entorno) : FormEjercicio(DescripcionPrueba(), std::move(entorno)) {}

  // The hooks in call order; "DibujaMuestra" only when it may draw.
  QStringList llamadas;
  // What a run ends with, given by the test.
  SerieResultados serieFinal;

  void TerminaRun() {
    serieEjercicio() = serieFinal;
    CalculaResultados();
  }
  // The end of a standard session: the results file, then the summary.
  bool TerminaSesionEstandar() { return GrabaSesionEstandar(CabeceraResumen(), QStringLiteral("Prueba")); }
  using FormEjercicio::sesionEstandarPendiente;

 private:
  void DibujaMuestra() override {
    if (!cargando()) llamadas << QStringLiteral("DibujaMuestra");
  }
  void CalculaMedidas() override { llamadas << QStringLiteral("CalculaMedidas"); }
  void MuestraPeriferia() override { llamadas << QStringLiteral("MuestraPeriferia"); }
  void CreaResultados() override {
    llamadas << QStringLiteral("CreaResultados");
    QDir().mkpath(CarpetaResultadosEjercicio());
  }
  void CalculaResultados() override {
    llamadas << QStringLiteral("CalculaResultados");
    FijaResumen({QStringLiteral("Prueba"), QStringLiteral("  línea dos")});
    if (serie().pantallas > 0) FijaSinGrabar(true);
  }
};

// An exercise with no behaviour of its own on the description a test
// gives: for tests of what the shell builds from a description.
template <DescripcionEjercicio (*Descripcion)()>
class EjercicioDescrito final : public FormEjercicio {
 public:
  explicit EjercicioDescrito(Entorno entorno) : FormEjercicio(Descripcion(), std::move(entorno)) {}

 private:
  void DibujaMuestra() override {}
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override {}
  void CalculaResultados() override {}
};

}  // namespace zev::prueba
