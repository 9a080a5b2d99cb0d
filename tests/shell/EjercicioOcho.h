#pragma once

// An exercise built the way a new one is: a description with eight data
// fields, a data panel of its own (eight rows on a shorter pitch), two of
// the shell's toggles and one toggle of its own; a run ends at the start
// button with a result set made from the fields.

#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "FormEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"

#include <QDir>

namespace zev::prueba {

inline DescripcionEjercicio DescripcionOcho() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Ocho");
  d.carpetaResultados = QStringLiteral("Ocho");
  d.subcarpetaAyuda = QStringLiteral("ZEV_Ocho");
  d.lineaTitulo = 132;
  d.minimoGeneral = 307;
  d.minimoIdioma = 432;
  d.serie = 1;
  d.panelDatos.campos = {{64, 600, 0, 10}, {240, 100, 0, 1}, {241, 100, 1, 1}, {242, 300, 1, 1},
                         {243, 300, 1, 1}, {429, 50, 0, 1},  {240, 20, 2, 2},  {241, 9, 1, 1, 1, false}};
  const std::array<int, 8> ranuras = {-1, 0, 6, 7, 8, 9, 1, 2};
  for (int k = 0; k < 8; ++k) d.panelDatos.campos[k].slot = ranuras[k];
  const std::array<double, 10> valores = {10, 4, 5, 20, 6, 3, 16, 100, 100, 4};
  for (int i = 0; i < 10; ++i) d.prefeDefecto[i] = Valor::Numero(valores[i]);
  for (int i = 10; i < 19; ++i) d.prefeDefecto[i] = Valor::Texto(QString());
  d.prefeDefecto[19] = Valor::Texto(QStringLiteral("2"));
  d.prefeDefecto[20] = Valor::Texto(QStringLiteral("000"));
  d.prefeDefecto[21] = Valor::Numero(0);
  d.prefeDefecto[22] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[23] = Valor::Numero(0);
  d.prefeDefecto[24] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[25] = Valor::Numero(0);
  d.prefeDefecto[26] = Valor::Numero(1);
  d.prefeDefecto[27] = Valor::Numero(0);
  d.conmutadores.visibles = {Conmutador::Sonido, Conmutador::Pausa};
  d.conmutadores.opciones = {{QStringLiteral("CmdLado"), {{{}, QStringLiteral("I"), 246}, {{}, QStringLiteral("D"), 247}}}};
  return d;
}

// Eight rows on a pitch of 450 twips, so the panel is no taller than the
// shell's of six.
class PanelDatosOcho final : public PanelDatos {
 public:
  static constexpr double kAltoFila = 450;
  using PanelDatos::PanelDatos;

  void Coloca() override {
    DimensionaTw(FrmDatos(), descripcion().anchoTwips, (filas() + 1) * kAltoFila);
    ColocaFilas(kAltoFila);
    PanelDatos::Coloca();
  }
};

class EjercicioOcho final : public FormEjercicio {
 public:
  explicit EjercicioOcho(EntornoEjercicio entorno) : FormEjercicio(DescripcionOcho(), std::move(entorno)) {
    usaPanelDatos(std::make_unique<PanelDatosOcho>(descripcion().panelDatos, this));
  }

  // The start button runs a session of (field 1) screens with (field 7)
  // wrong answers in each.
  void CmdInicio_Click() override {
    const int pantallas = static_cast<int>(Rdecimal(TextoDato(1)));
    const int fallos = static_cast<int>(Rdecimal(TextoDato(7)));
    SerieResultados& s = serieEjercicio();
    s = {};
    s.pantallas = static_cast<int16_t>(pantallas);
    s.aciertos = static_cast<int16_t>(10 * pantallas - fallos);
    s.fallos = static_cast<int16_t>(fallos);
    s.tiempoTotal = 2.0f * pantallas;
    s.tiempoMedio = 2;
    CalculaResultados();
  }

 private:
  void DibujaMuestra() override {}
  void CalculaMedidas() override {}
  void MuestraPeriferia() override {}
  void CreaResultados() override { QDir().mkpath(CarpetaResultadosEjercicio()); }
  void CalculaResultados() override {
    FijaResumen({QStringLiteral("Ocho")});
    if (serie().pantallas > 0) FijaSinGrabar(true);
  }
};

}  // namespace zev::prueba
