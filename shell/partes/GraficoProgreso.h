#pragma once

// The progress chart: the sessions of the patient (a label and one value
// per series, oldest first), the list of them, and a line per shown series
// over the chosen sessions. What differs between programs is a
// ConfigProgreso: the series (name, colour, list column), the scale, whether
// one series or several are shown, and whether a 0 is a value or a gap.
// The full-screen panel "FrmProgreso" of the shell shows it; a program
// with another screen around the chart makes its own progress part
// (VistaProgreso) around PizarraProgreso.

#include "FormatoResultados.h"
#include "VistaProgreso.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QRadioButton;

namespace zev {

class EtiquetaClic;

struct SerieProgreso {
  QString nombre;
  QColor color;
  // The value in the list lines: its pattern and the column it ends at.
  QString patron = QStringLiteral("##0.0");
  int columna = 30;
  // The list heading over a third series' column; empty: the series' name.
  QString cabecera = QString();
};

enum class EscalaProgreso {
  // From 0 to the highest value of the shown series over every session,
  // chosen or not, rounded up from `subeTope` below a whole number.
  DesdeCero,
  // From the lowest value of every series over the chosen sessions (at most
  // `menor`) to the highest (at least `mayor`).
  Rango,
  // Whole numbers around 0 and the first series over the chosen sessions,
  // widened by the second when it shows: the bottom rounded down, the top
  // rounded up.
  EnteraConCero,
  // From `menor` to `mayor` as the program sets them (a scale over values
  // the chart does not all show); a line may leave the chart.
  Fija,
  // Whole numbers around 0 and every shown series over every session,
  // chosen or not: the bottom rounded down, the top from 0.1 above a whole
  // number up; one unit at least, so a flat chart still has a height.
  EnterosPorSeries,
};

// Una: exactly one series shows, its box ticked alone. Varias: any ticked
// series shows, and a click that leaves none ticked ticks another.
enum class EleccionSeries { Una, Varias };

// Libre: a click on a session in the list chooses or leaves it. DejaDos: a
// click leaves a session only while more than two are chosen.
enum class EleccionSesiones { Libre, DejaDos };

struct ConfigProgreso {
  std::vector<SerieProgreso> series;
  EscalaProgreso escala = EscalaProgreso::DesdeCero;
  double menor = 0;
  double mayor = 0;
  // DesdeCero: the top is the whole part of the highest value plus this
  // (0.9: 4.1 gives 5, 4.05 gives 4; 0.999: 5.2 gives 6, 5.0005 gives 5).
  double subeTope = 0.9;
  // DesdeCero: the top at least this, so a chart of zeros keeps a height.
  double topeMinimo = 0;
  EleccionSeries eleccion = EleccionSeries::Una;
  // Varias: by the box clicked, the box ticked when the click leaves none;
  // empty: the second after a click on the first, else the first.
  std::vector<int> trasVaciar;
  EleccionSesiones sesiones = EleccionSesiones::Libre;
  // A line at 0 across the chart, with a "0" beside it when 0 is not the
  // bottom.
  bool lineaCero = false;
  // A 0 is a value not measured: the line leaves it out.
  bool ceroEsHueco = false;
  QColor fondo = Qt::white;
  // Lines drawn antialiased.
  bool suavizada = true;
  // Shown instead of the chart when fewer than two sessions are chosen or
  // the scale is empty; without it the chart draws what it has.
  QString sinGrafico;
  // The vertical title beside the chart; empty: the shown series' name.
  QString tituloEje;
  // The title while more than one series shows; empty: tituloEje.
  QString tituloVarias;
};

struct RangoProgreso {
  double menor = 0;
  double mayor = 0;
  bool operator==(const RangoProgreso&) const = default;
};
RangoProgreso CalculaRango(const ConfigProgreso& c, const std::vector<SesionProgreso>& sesiones,
                           const std::vector<bool>& mostradas);

// The boxes after a click on box `pulsada` (already toggled by the click).
std::vector<bool> EligeSeries(const ConfigProgreso& c, std::vector<bool> marcadas, int pulsada);

// A list line: a bullet when chosen, the label, then each series' value.
QString LineaListaProgreso(const ConfigProgreso& c, const SesionProgreso& s, QChar signo);

// The line of series k over the chosen sessions, in an area of the given
// size: x from the first to the last chosen session (the middle for one),
// y from the range's bottom to its top.
std::vector<QPointF> LineaProgreso(const ConfigProgreso& c, const std::vector<SesionProgreso>& sesiones, int k,
                                   QSizeF area, RangoProgreso r);

// True when the chart shows its message instead of lines.
bool SinGrafico(const ConfigProgreso& c, const std::vector<SesionProgreso>& sesiones, RangoProgreso r);

// The sessions after a click on session `fila`; nullopt when it changes
// nothing.
std::optional<std::vector<bool>> EligeSesion(const ConfigProgreso& c, std::vector<bool> elegidas, int fila);

// The chart area "Pizarra": the background, then each shown series' line,
// pen width 2 in its colour, or the message.
class PizarraProgreso : public QWidget {
 public:
  explicit PizarraProgreso(QWidget* padre);
  void Muestra(const ConfigProgreso* c, const std::vector<SesionProgreso>* sesiones, std::vector<bool> mostradas,
               RangoProgreso r);

 protected:
  void paintEvent(QPaintEvent* evento) override;

 private:
  const ConfigProgreso* m_config = nullptr;
  const std::vector<SesionProgreso>* m_sesiones = nullptr;
  std::vector<bool> m_mostradas;
  RangoProgreso m_rango;
};

// The shell's progress part. The controls are made when the panel is first
// shown or one of them is asked for; texts given before are kept for them.
class PanelProgreso : public VistaProgreso {
  Q_OBJECT
 public:
  explicit PanelProgreso(QWidget* padre);

  void Muestra(const QString& titulo, const QString& id) override;
  void FijaTextos(const TextosEjercicio& t) override;
  void FijaTextos(const QString& porcentaje, const QString& tiempo, const std::array<QString, 3>& ficheros,
                  const std::array<QString, 3>& eje, const QString& sinGrafico);
  void FijaCabecera(const QString& titulo, const QString& id);
  // A program's own series and settings over the shell's: run on the
  // settings and the three list headings each time the texts are set.
  using AjusteProgreso = std::function<void(const TextosEjercicio&, ConfigProgreso&, std::array<QString, 3>& ficheros)>;
  void Ajusta(AjusteProgreso ajuste);
  // Sizes the panel to the screen and centres the chart area.
  void Coloca(const QSize& pantalla);
  // A row of options over the chart, for a program that charts one of
  // several kinds of session (the character type): one option a caption,
  // none when empty. A click tells the program (SelectorPulsado), which
  // gives the sessions of its choice and marks the option it shows.
  void FijaSelector(const QStringList& textos);
  void EligeSelector(int k);
  int selector() const;
  QRadioButton* OptSelector(int k) const;
  int opcionesSelector() const { return static_cast<int>(m_selector.size()); }

  const ConfigProgreso& configuracion() const { return m_config; }
  // The series on show: 0, % right; 1, time per screen.
  int curva() const;
  // Ticks the box of series k alone, without drawing.
  void MarcaCurva(int k);
  int tope() const { return static_cast<int>(m_rango.mayor); }
  int fondo() const { return static_cast<int>(m_rango.menor); }
  QListWidget* ListProg() const { Construye(); return m_lista; }
  QCheckBox* ChkHorizontal() const { Construye(); return m_chkHorizontal; }
  QCheckBox* ChkVertical() const { Construye(); return m_chkVertical; }
  // The box of series k (0..2); the third shows only with a third series.
  QCheckBox* ChkSerie(int k) const;
  QLabel* LabelV(int i) const { Construye(); return m_labelV[i]; }
  // The "0" beside the zero line.
  QLabel* LabelCero() const { Construye(); return m_labelCero; }
  // The list headings; 3, over a third series' column, shows only with one.
  QLabel* LblFicheros(int i) const { Construye(); return m_lblFicheros[i]; }
  EtiquetaClic* CmdClose() const { Construye(); return m_cmdClose; }
  EtiquetaClic* CmdPrintProg() const { Construye(); return m_cmdPrintProg; }
  // A button's tip (a label of the window) right under the button, its
  // right edge on the button's: the print button's or the close button's.
  void MuestraTip(QLabel* tip, bool deImprime) const;
  // The buttons are hidden while the panel is captured for printing.
  void MuestraBotones(bool si);
  // The page the chart prints: the panel as it shows, without its buttons
  // and its last 4 pixels.
  QPixmap Captura();

  void LlenaListaProgreso();
  void DibujaProgreso();
  void ListProg_Click(int fila);
  void ChkHorizontal_Click();
  void ChkVertical_Click();
  void ChkTercera_Click();

 signals:
  void CmdPrintProg_Click();
  void SelectorPulsado(int k);
  void CmdClose_MouseMove();
  void CmdPrintProg_MouseMove();

 protected:
  // The axis title is painted on the chart area, left of the chart.
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void CreaControles() override;
  void AplicaTextos();
  void ColocaCaptionsLista();
  void EligeCurva(int pulsada);
  int numeroSeries() const;
  std::vector<bool> Marcadas() const;

  ConfigProgreso m_config;
  AjusteProgreso m_ajuste;
  RangoProgreso m_rango;
  // Kept for the controls until they are made.
  bool m_conTextos = false;
  std::array<QString, 3> m_textosFicheros;
  std::array<QString, 3> m_textosEje;
  std::optional<std::pair<QString, QString>> m_cabecera;
  QWidget* m_textoProgreso = nullptr;
  QLabel* m_lblTexProg = nullptr;
  QLabel* m_lblIDProg = nullptr;
  QWidget* m_progreso = nullptr;
  QListWidget* m_lista = nullptr;
  std::vector<QRadioButton*> m_selector;
  std::array<QLabel*, 4> m_lblFicheros{};
  PizarraProgreso* m_pizarra = nullptr;
  QCheckBox* m_chkHorizontal = nullptr;
  QCheckBox* m_chkVertical = nullptr;
  QCheckBox* m_chkTercera = nullptr;
  std::array<QLabel*, 2> m_labelV{};
  QLabel* m_labelCero = nullptr;
  std::array<QLabel*, 3> m_lblProg{};
  EtiquetaClic* m_cmdClose = nullptr;
  EtiquetaClic* m_cmdPrintProg = nullptr;
};

}  // namespace zev
