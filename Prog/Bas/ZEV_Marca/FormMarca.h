#pragma once

// The marking exercise: a grid of letters in the middle of the screen and,
// one at a time, a target letter on the border; the patient clicks the
// grid letter equal to the target. Everything else is the exercise shell.

#include "FasesCorrida.h"
#include "FormEjercicio.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace zev {

class Azar;
class PanelPeriferia;

// The screen geometry, separate from the form so that it can be checked
// with exact numbers.
namespace marca {

inline constexpr int kCapacidad = 30;

struct LugarBorde {
  QString letra;  // empty where the border string has run out
  int x = 0;      // top-left corner of the letter, twips
  int y = 0;
};

struct CeldaRejilla {
  QString letra;
  int x = 0;  // top-left corner of the letter, twips
  int y = 0;
  int cx = 0;  // centre of the hit area, twips
  int cy = 0;
};

// Widths and heights of texts in the field's font, in twips.
struct Metrica {
  double cw = 0;  // width of "W" + horizontal spacing
  double ch = 0;  // height of "J" + vertical spacing
  std::function<double(const QString&)> ancho;
  std::function<double(const QString&)> alto;
};

// Border places on the top, right, bottom and left sides for a periphery
// mode (any value outside 1..6 counts as 0) and n letters.
std::array<int, 4> ReparteLados(int modo, int n);

// L swaps of two positions drawn at random (a second draw when they match).
void BarajaCadena(QString& cadena, Azar& azar);
// n swaps over the order list; equal positions swap with the next one.
void BarajaOrden(std::vector<int>& orden, Azar& azar);

// The border places in order round the screen: top left to right, right
// top to bottom, bottom right to left, left bottom to top.
std::vector<LugarBorde> ColocaBorde(const QString& borde, int modo, double W, double H, double g, const Metrica& m);
// The grid, seven letters to a row, centred on the screen.
std::vector<CeldaRejilla> ColocaRejilla(const QString& rejilla, double W, double H, const Metrica& m);
// The 1-based cell hit at (x, y); the highest when several are; 0 for none.
int CeldaTocada(const std::vector<CeldaRejilla>& rejilla, double x, double y, double cw, double ch);

// The letter set: 26 letters in the case of the capital toggle, or the 24
// letters of the dyslexia set.
QString JuegoLetras(bool capital, bool dislexia);

// Whether, on a W x H screen, the grid of the letter set (its letters and
// the areas a click counts in) and the border places of every periphery
// mode stand apart and inside the screen.
bool RejillaYBordeSeparados(const QString& juego, double W, double H, double g, const Metrica& m);

}  // namespace marca

// A run: the patient looks for the targets of a screen, then either the
// time shows for two seconds or, with the pause toggle, until a click.
enum class FaseMarca { Parada, Busca, Aviso, EsperaClic };

class FormMarca final : public FormEjercicio {
  Q_OBJECT
 public:
  explicit FormMarca(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormMarca() override;

  void CmdInicio_Click() override;
  void CmdAjustes_Click() override;
  void ActualizaBotones() override;
  void Entra_KeyPress(int keyAscii, bool* tragada) override;
  void Campo_MouseDown(int boton, double xTwips, double yTwips);
  void Campo0_MouseDown(int boton);
  void RelojEspera_Timer();
  void FrmMarca_Click();

  // For tests.
  const std::vector<marca::CeldaRejilla>& rejilla() const { return m_rejilla; }
  const std::vector<marca::LugarBorde>& borde() const { return m_borde; }
  const std::vector<int>& orden() const { return m_orden; }
  int paso() const { return m_paso; }
  bool corriendo() const { return m_corriendo; }
  bool esperandoClic() const { return m_fases.fase() == FaseMarca::EsperaClic; }
  int pantallaActual() const { return m_pantalla; }
  double anchoCelda() const { return m_metrica.cw; }
  double altoCelda() const { return m_metrica.ch; }
  double tamanoLetra() const { return m_tamanoLetra; }
  const FasesCorrida<FaseMarca>& fases() const { return m_fases; }
  PanelPeriferia* panelPeriferia() const { return m_periferia; }
  // The letter of the current target; empty once all are found.
  QString Objetivo() const;

 private:
  // Hooks of the shell.
  void DibujaMuestra() override;
  void CalculaMedidas() override;
  void MuestraPeriferia() override;
  void CreaResultados() override;
  void CalculaResultados() override;
  void ColoreaPanelPropio(const QColor& panel, const QColor& boton, const QColor& texto) override;

  // Letter size, spacings, border distance, font, bold and capitals,
  // refused on the settings screen when the grid and the targets would not
  // stand apart.
  bool CabePantalla();
  void AvisaNoCabe();
  void CompruebaTamano(int k);
  void TomaEnVigor(bool cabe);

  // FormMarca_Pantalla.cpp
  void CreaPantalla(bool nueva);
  void AvanzaPantalla();
  void MideCeldas(const QFont& letra);
  QFont LetraCampo() const;
  void DibujaLetra(const QString& letra, int x, int y, const QColor& color);
  void Acierto(double tiempo);
  void Fallo(int celda);
  void TerminaCorrida();
  void PasoFase(FaseMarca fase);

  PanelPeriferia* m_periferia = nullptr;
  FasesCorrida<FaseMarca> m_fases{this, FaseMarca::Parada, [this](FaseMarca f) { PasoFase(f); }};

  // Letter metrics.
  double m_tamanoLetra = 0;  // points
  double m_espacioH = 0;     // twips
  double m_espacioV = 0;
  marca::Metrica m_metrica;
  // The letters' widths in the letter last measured, kept while it stays.
  QFont m_letraMedida;
  QHash<QString, double> m_anchosLetra;
  // Fields 2 to 5, the font and the bold and capitals toggles as they last
  // fitted the screen, or, while none has, as the settings first showed.
  std::array<QString, 4> m_enVigor;
  bool m_cabeEnVigor = false;
  int m_letraEnVigor = -1;
  int m_negritaEnVigor = 0;
  int m_capitalEnVigor = 0;

  // The run.
  int m_numeroPantallas = 0;
  int m_pantalla = 0;
  bool m_sonido = false;

  // The screen.
  QString m_cadenaBorde;
  QString m_cadenaRejilla;
  std::vector<marca::LugarBorde> m_borde;
  std::vector<marca::CeldaRejilla> m_rejilla;
  std::vector<int> m_orden;
  int m_paso = 1;
  double m_inicioPantalla = 0;  // seconds on the monotonic clock
  int m_esquinaAncho = 0;
  int m_esquinaAlto = 0;
  QString m_tiempoPantalla;
};

}  // namespace zev
