#pragma once

// An exercise built the way a new one is: a description with eight data
// fields, a data panel of its own (eight rows on a shorter pitch), two of
// the shell's toggles and one toggle of its own, and a results layout of its
// own; its help has the slides alone, the last one also the function-key
// page; a run ends at the start button with a result set made from the
// fields.

#include "FormatoResultados.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "FormEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "Registro.h"
#include "Resultado.h"

#include <QDir>

namespace zev::prueba {

inline DescripcionEjercicio DescripcionOcho() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Ocho");
  d.carpetaResultados = QStringLiteral("Ocho");
  // Slides only, the last one also the function-key picture.
  d.ayuda = {QStringLiteral("ZEV_Ocho"), FormaAyuda::UltimaEsFunciones, QStringLiteral(".png")};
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

// The results layout: "Ocho2", the ID and the file name; the eight fields;
// screens, right, wrong. The older layout "Ocho1" had no eighth field, which
// then reads as 1.
struct DatosOcho {
  QString id;
  QString nombre;
  std::array<double, 8> campos{};
  int pantallas = 0;
  int aciertos = 0;
  int fallos = 0;
  bool viejo = false;
};

class FormatoOcho final : public FormatoDe<DatosOcho> {
 public:
  std::optional<DatosOcho> LeeDatos(const QByteArray& bytes) const override {
    LectorRegistros l(bytes);
    DatosOcho d;
    const auto etiqueta = l.LeeTexto();
    const auto id = l.LeeTexto();
    const auto nombre = l.LeeTexto();
    if (!etiqueta || !id || !nombre) return std::nullopt;
    if (*etiqueta != QStringLiteral("Ocho1") && *etiqueta != QStringLiteral("Ocho2")) return std::nullopt;
    d.viejo = *etiqueta == QStringLiteral("Ocho1");
    d.id = *id;
    d.nombre = *nombre;
    d.campos[7] = 1;
    for (int k = 0; k < (d.viejo ? 7 : 8); ++k) {
      const auto v = l.LeeNumero();
      if (!v) return std::nullopt;
      d.campos[k] = *v;
    }
    const auto p = l.LeeEntero(), a = l.LeeEntero(), f = l.LeeEntero();
    if (!p || !a || !f) return std::nullopt;
    d.pantallas = *p;
    d.aciertos = *a;
    d.fallos = *f;
    return d;
  }
  QByteArray BytesDe(const DatosOcho& d) const override {
    EscritorRegistros e;
    e.Texto(d.viejo ? QStringLiteral("Ocho1") : QStringLiteral("Ocho2")).Texto(d.id).Texto(d.nombre).FinLinea();
    for (int k = 0; k < (d.viejo ? 7 : 8); ++k) e.Numero(d.campos[k], Precision::Simple);
    e.FinLinea().Entero(d.pantallas).Entero(d.aciertos).Entero(d.fallos).FinLinea();
    return e.Bytes();
  }

 protected:
  bool EsViejoDe(const DatosOcho& d) const override { return d.viejo; }
  void ActualizaDe(DatosOcho& d, const QString& nombre) const override {
    d.viejo = false;
    d.nombre = nombre;
  }
  std::optional<SesionProgreso> SesionDe(const DatosOcho& d, const QString& nombre) const override {
    if (d.aciertos + d.fallos == 0) return std::nullopt;
    // % right and the run's two seconds a screen.
    return SesionProgreso{EtiquetaSesion(nombre), {100.0 * d.aciertos / (d.aciertos + d.fallos), 2.0}};
  }
};

class EjercicioOcho final : public FormEjercicio {
 public:
  explicit EjercicioOcho(Entorno entorno) : FormEjercicio(DescripcionOcho(), std::move(entorno)) {
    usaPanelDatos(std::make_unique<PanelDatosOcho>(descripcion().panelDatos, this));
    // The shell saves the run in this program's layout, as composed here.
    auto formato = std::make_unique<FormatoOcho>();
    formato->FijaCorrida([this] {
      DatosOcho d;
      d.id = IDPaciente();
      d.nombre = ficheroResultados();
      for (int k = 0; k < 8; ++k) d.campos[k] = Rdecimal(TextoDato(k));
      d.pantallas = serie().pantallas;
      d.aciertos = serie().aciertos;
      d.fallos = serie().fallos;
      return d;
    });
    usaFormatoResultados(std::move(formato));
  }
  bool LeeResultados() override {
    const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
    if (!f) {
      AvisaError(Mensaje(5));
      return false;
    }
    const DatosOcho& d = FormatoOcho::DatosDe(*f);
    for (int k = 0; k < 8; ++k) FijaTextoDato(k, TextoLocal(d.campos[k]));
    SerieResultados& s = serieEjercicio();
    s = {};
    s.pantallas = static_cast<int16_t>(d.pantallas);
    s.aciertos = static_cast<int16_t>(d.aciertos);
    s.fallos = static_cast<int16_t>(d.fallos);
    CalculaResultados();
    FijaSinGrabar(false);
    return true;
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
