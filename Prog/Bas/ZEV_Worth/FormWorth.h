#pragma once

// The Worth lights test: a cross seen by both eyes, a square in one colour
// of the anaglyph glasses and two circles in the other, moved apart by a
// steady drift or by keyboard steps until the patient reports a change; the
// separation is recorded in millimetres on the screen and in prism
// dioptres at the working distance. The square and the circles can flicker.

#include "FicherosWorth.h"
#include "LucesWorth.h"

#include "BuscaEjercicio.h"
#include "FasesCorrida.h"
#include "FormEjercicio.h"
#include "PruebasAnaglifo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QLabel;

namespace zev {

class FormWorth;
class Parpadeo;

// The search of this program: opening a file shows the field with its
// settings; cancelling puts back the run on show with its separation.
class BuscaWorth final : public BuscaEjercicio {
 public:
  explicit BuscaWorth(FormWorth& form);
  void Acepta() override;
  void Cancela() override;

 private:
  FormWorth& m_worth;
};

// The toolbar's nine frames of side 2v (v = 4.5 % of the screen height),
// centred on the screen at 1.6 v from the top, buttons of 1.6 v.
MedidasBarra MedidasBarraWorth(double anchoTwips, double altoTwips, int puestos);

class FormWorth final : public FormEjercicio {
  Q_OBJECT
 public:
  // The option toggles of the side column, in their order from the top.
  enum Opcion { Auto, SonidoOpcion, Leyendas, Filtro, Flash };
  // The two motions of the target, each stepped on its own tick: a step
  // begun before the automatic mode was switched on runs on to its end
  // beside the drift, and both add to the separation.
  enum class Movimiento { Quieto, Deriva, Paso };
  static constexpr int kMueveMs = 50;
  static constexpr int kPasaMs = 30;

  explicit FormWorth(EntornoEjercicio entorno = {}, QWidget* padre = nullptr);
  ~FormWorth() override;

  // The field (FormWorth_Campo.cpp).
  void PreparaCampo(bool pantallaCompleta);
  // The field on show again after a file was taken (the lights from the
  // start) or the search cancelled (the run's separation kept).
  enum class Separacion { Conserva, Reinicia };
  void VuelveAlCampo(Separacion separacion);
  void DibujaLuces();
  void CalculaResultado();
  void TerminaPrueba();
  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void Entra_KeyDown(int keyCode) override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo_MouseMove(int botones, double xTwips);
  void Mueve_Timer();
  void Pasa_Timer();

  // For tests and the panels.
  int separacion() const { return m_luces.separacion; }
  const std::optional<worth::Escala>& escala() const { return m_escala; }
  const worth::Geometria& geometria() const { return m_geo; }
  const worth::EstadoLuces& luces() const { return m_luces; }
  bool corriendo() const { return m_corriendo; }
  bool automatico() const { return m_automatico; }
  bool derivando() const { return m_derivando; }
  bool cuadroParpadea() const { return m_cuadroParpadea; }
  bool circulosParpadean() const { return m_circulosParpadean; }
  int opcion(Opcion o) const;
  int opcionCirculo() const { return m_opcionCirculo; }
  double distanciaCm() const { return m_distanciaCm; }
  double mm() const { return m_medida.mm; }
  double dp() const { return m_medida.dp; }
  const FasesCorrida<Movimiento>& Mueve() const { return m_mueve; }
  const FasesCorrida<Movimiento>& Pasa() const { return m_pasa; }
  Parpadeo& parpadeo() { return *m_parpadeo; }
  QLabel* LbLH() const { return m_lblH; }
  QLabel* LblV() const { return m_lblV; }
  QLabel* ImgFunciones() const { return m_imgFunciones; }
  const std::array<int, 9>& coloresEnUso() const { return m_color1; }

 private:
  // Replaced shell procedures (FormWorth.cpp, FormWorth_Ficheros.cpp).
  void RelojInicio_Timer() override;
  bool CargaIdioma() override;
  void AplicaTema() override;
  void ActualizaBotones() override;
  void BorraResultados() override;
  bool GrabaResultados() override;
  bool LeeResultados() override;
  void CreaResultados() override;
  void MuestraOjo() override;

  // PrefeWorth read and written by the shell, in this form's steps.
  void UsaPreferencias();
  void ConectaControles();
  void FijaTextosWorth();
  void AplicaValores(const ValoresPrefe& p, bool conOpcionCirculo);
  void RellenaValores(ValoresPrefe& p, bool opciones, bool pantalla) const;
  void LeeColor0();
  void PasoTeclado(int sentido);
  void Avanza(double movimientoTw);
  void TeclaPrueba(int keyCode);
  void DevuelveFoco();

  // Settings.
  double m_distanciaCm = 0;
  int m_opcionCirculo = 0;
  std::array<int, 9> m_color0{};
  std::array<int, 9> m_color1{};
  ValoresPrefe m_valores;
  bool m_faltaColor0 = false;
  // The shell owns it.
  PreferenciasAnaglifo* m_prefe = nullptr;
  std::array<QString, 2> m_textosCirculo;

  // The field and the run.
  std::optional<worth::Escala> m_escala;
  worth::Geometria m_geo;
  worth::ColoresLuces m_colores;
  worth::EstadoLuces m_luces;
  worth::Medida m_medida;
  bool m_sinDibujo = false;
  bool m_reinicia = true;
  // A snapshot just put the run's separation back: the refresh that follows
  // keeps it.
  bool m_separacionRepuesta = false;
  bool m_derivando = false;
  bool m_automatico = true;
  bool m_cuadroParpadea = false;
  bool m_circulosParpadean = false;
  bool m_leyendasVisibles = false;
  double m_velocidadTwPorS = 0;
  double m_medioPaso = 0;
  double m_sentidoDeriva = 1;
  int m_sentidoPaso = 1;
  double m_largoPaso = 0;
  double m_pasoCubierto = 0;
  double m_restoTw = 0;
  int64_t m_ultimoMs = 0;
  double m_origenX = 0;
  // Each tick is due again before its handler runs, so a handler that ends
  // its motion drops it; a handler called by itself leaves the tick as it is.
  FasesCorrida<Movimiento> m_mueve{this, Movimiento::Quieto, [this](Movimiento) {
                                     m_mueve.Programa(Movimiento::Deriva, kMueveMs);
                                     Mueve_Timer();
                                   }};
  FasesCorrida<Movimiento> m_pasa{this, Movimiento::Quieto, [this](Movimiento) {
                                    m_pasa.Programa(Movimiento::Paso, kPasaMs);
                                    Pasa_Timer();
                                  }};
  Parpadeo* m_parpadeo = nullptr;
  QLabel* m_lblH = nullptr;
  QLabel* m_lblV = nullptr;
  QLabel* m_lblmm = nullptr;
  QLabel* m_imgFunciones = nullptr;

};

}  // namespace zev
