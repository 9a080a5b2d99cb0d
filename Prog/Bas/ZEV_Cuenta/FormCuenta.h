#pragma once

// The counting exercise: a screen of random letters and a target letter;
// the patient counts how often the target stands in the text and types
// the number on the keyboard or on the on-screen keypad. Built on the
// exercise shell with its own preference slots, results layout and texts.

#include "CuentaTexto.h"
#include "FormatoCuenta.h"

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QString>

#include <array>
#include <optional>

class QFrame;
class QLabel;

namespace zev {

class PanelTeclado;

// A screen is answered, then waits two seconds (or 20 ms after a key) or,
// with the pause toggle, until the patient goes on.
enum class FaseCuenta { Parada, Responde, Sigue, Pausa };

class FormCuenta final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormCuenta(EntornoEjercicio entorno = {}, QWidget* padre = nullptr);
  ~FormCuenta() override;

  // The run (FormCuenta_Corrida.cpp).
  void CmdInicio_Click() override { IniciaPrueba(); }
  void CmdAjustes_Click() override;
  void IniciaPrueba();
  void CompruebaCuenta(double segundos);
  void AvanzaPantalla();
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void EsperaL_KeyPress(int keyAscii);
  void Tecla_Click(int k);
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(double xTwips);
  void Espera_Click();

  // Start-up, preferences and files (FormCuenta.cpp, FormCuenta_Ficheros.cpp).
  void RelojInicio_Timer() override;
  void LeeEnlaceInicio() override;
  void LeeEnlace() override;
  bool AplicaPreferencias(const ValoresPrefe& p) override;
  bool CargaIdioma() override;
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void OcultaPaneles() override;

  // For tests.
  int numeroPreset() const { return m_preset; }
  bool corriendo() const { return m_corriendo; }
  FaseCuenta fase() const { return m_fases.fase(); }
  bool pausaPendiente() const { return m_fases.fase() == FaseCuenta::Pausa; }
  int pantallaActual() const { return m_pantalla; }
  const cuenta::Texto& texto() const { return m_texto; }
  const cuenta::Ajuste& ajuste() const { return m_ajuste; }
  const cuenta::Disposicion& disposicion() const { return m_disposicion; }
  int lineas() const { return m_L; }
  int columnas() const { return m_C; }
  PanelTeclado* Teclado() const { return m_teclado; }
  QLabel* LabelLoca(int k) const { return m_labelLoca[k]; }
  QLabel* SacaL() const { return m_sacaL; }
  QFrame* ShpLoca(int k) const { return m_shpLoca[k]; }
  QLabel* Letrita() const { return m_letrita; }
  QLabel* CuentaPantallas() const { return m_cuenta; }
  QLabel* LabelCorrecto() const { return m_labelCorrecto; }
  QLabel* LabelIncorrecto() const { return m_labelIncorrecto; }
  QLabel* Espera() const { return m_espera; }
  CajaEntrada* EsperaL() const { return m_esperaL; }
  const FasesCorrida<FaseCuenta>& fases() const { return m_fases; }
  const FormatoCuenta& formato() const { return static_cast<const FormatoCuenta&>(formatoResultados()); }
  // The summary of a file's values, as a run builds it.
  QStringList ResumenDe(const DatosCuenta& d) const;
  // The preference values of the controls, P10 the given tag.
  ValoresPrefe ValoresActuales(const QString& etiqueta) const;

 private:
  class Prefe;

  // Hooks of the shell.
  void DibujaMuestra() override;
  void CalculaMedidas() override;
  void CalculaResultados() override;
  void CreaResultados() override;

  // FormCuenta_Pantalla.cpp
  void CreaPantallaCuenta();
  void GeneraTexto();
  void LimitaCaracteres();
  void DisponePantalla();
  double IzquierdaLeyenda(const QWidget* caja) const;
  void ColocaLeyendas();
  // Twips between a legend and the box or verdict before it.
  static constexpr double kHuecoLeyenda = 120;
  void PresentaCuenta(bool pausaBlanca);
  void ColoreaCuenta();
  void DibujaLetras(bool resaltaObjetivo);
  QFont LetraCampo() const;
  std::array<double, 2> MideLetra(double puntos) const;
  bool EscalaValida() const;
  // FormCuenta_Corrida.cpp
  void TerminaCorrida(bool dibujaMuestra);
  void CambiaColoresPantalla();
  void PasoFase(FaseCuenta fase);
  void DevuelveEntra();

  FasesCorrida<FaseCuenta> m_fases{this, FaseCuenta::Parada, [this](FaseCuenta f) { PasoFase(f); }};
  int m_preset = 0;

  // Measures.
  cuenta::Ajuste m_ajuste;
  std::optional<EscalaReal> m_escala;

  // The run and the screen.
  int m_numeroPantallas = 0;
  int m_pantalla = 0;
  bool m_sonido = false;
  bool m_leyendas = true;
  bool m_respondida = false;
  int m_L = 0;
  int m_C = 0;
  double m_W = 0;
  double m_H = 0;
  int m_esquinaAncho = 0;
  int m_esquinaAlto = 0;
  double m_inicioPantalla = 0;  // seconds on the monotonic clock
  QString m_objetivoAnterior;
  cuenta::Texto m_texto;
  cuenta::Disposicion m_disposicion;

  // The counting screen's controls, on the field.
  QLabel* m_sacaL = nullptr;
  std::array<QFrame*, 2> m_shpLoca{};
  std::array<QLabel*, 4> m_labelLoca{};
  QLabel* m_letrita = nullptr;
  QLabel* m_labelCorrecto = nullptr;
  QLabel* m_labelIncorrecto = nullptr;
  QLabel* m_cuenta = nullptr;
  QLabel* m_espera = nullptr;
  CajaEntrada* m_esperaL = nullptr;
  PanelTeclado* m_teclado = nullptr;
};

}  // namespace zev
