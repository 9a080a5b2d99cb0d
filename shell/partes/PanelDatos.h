#pragma once

// The data panel of the exercise window: one row per described numeric
// field (caption and value box), the alphabet order row, the exercise's own
// option rows and the font row, under a title strip; and the slider of the
// chosen field with its step buttons and its two limit editors. The panel
// owns the fields' limits and reports what the operator did through its
// signals; the form decides what follows. An exercise that lays the panel
// out differently hands the form a subclass (FormEjercicio::usaPanelDatos).

#include "DescripcionPanelDatos.h"
#include "FicheroPrefe.h"

#include "Disposicion.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

class QFont;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

namespace zev {

class EtiquetaClic;
class PanelPulsable;
class TextosEjercicio;
struct PaletaTema;

class PanelDatos : public QObject {
  Q_OBJECT
 public:
  // The controls are made on the exercise window.
  PanelDatos(DescripcionPanelDatos descripcion, QWidget* ventana);
  ~PanelDatos() override;

  // ---- rows and values ----
  const DescripcionPanelDatos& descripcion() const { return m_descripcion; }
  int campos() const { return static_cast<int>(m_descripcion.campos.size()); }
  int filas() const { return static_cast<int>(m_caption.size()); }
  // The row of the order caption, of the exercise's option j, of the font
  // caption; -1 when the panel has none.
  int filaOrden() const { return m_descripcion.filaOrden ? campos() : -1; }
  int filaOpcion(int j) const;
  int filaLetra() const;
  // Where a row stands: panel 0 (the data panel) or 1 (the second panel),
  // and its band there (band 0 is the title); the row at a band, or -1.
  struct PuestoFila {
    int panel = 0;
    int banda = 0;
  };
  PuestoFila Puesto(int fila) const;
  int FilaEn(int panel, int banda) const;
  // The height of each panel in bands.
  int Bandas(int panel) const;
  bool tieneSegundo() const { return m_frmSegundo != nullptr; }
  QString Texto(int k) const;
  void FijaTexto(int k, const QString& texto);
  // The field's text as a number (Rdecimal).
  double Valor(int k) const;
  // The field's number as its row's working value (the row's type: a whole
  // number rounded half to even, within 32 bits).
  double ValorTipado(int k) const;
  // Every row's working value, top down.
  std::vector<double> LeeValores() const;
  // The working value into the field as text, then held to the row's
  // limits (above the largest shows the largest, below the smallest the
  // smallest). Values beyond the rows are left out.
  void EscribeValor(int k, double valor);
  void EscribeValores(const std::vector<double>& valores);
  // The same from the array of N rows a program's preferences hold.
  template <size_t N>
  void EscribeValores(const std::array<double, N>& valores) {
    EscribeValores(std::vector<double>(valores.begin(), valores.end()));
  }
  const Limites& limites(int k) const { return m_limites[k]; }
  // False, and the field keeps its limits, when k is not a field or the
  // minimum is above the maximum. Equal limits hold the field at one value:
  // its slider has no scale and a drag leaves the value as it is.
  bool FijaLimites(int k, const Limites& l);
  // Every field's text held to its limits (a text that is no number reads
  // as 0 first).
  void LimitaDatos();
  // Every field back to the limits of the description.
  void RestableceLimites();
  // A rule of the exercise's on a field's value, after its limits: what a
  // typed value (Escrito) or the knob's (Deslizado) becomes, such as a
  // number of rows held to a multiple of the grid. None by default.
  enum class Origen { Escrito, Deslizado };
  using AjusteFila = std::function<double(int k, double valor, Origen origen)>;
  void FijaAjusteFila(AjusteFila ajuste) { m_ajusteFila = std::move(ajuste); }
  // A rule of the exercise's on the width a panel as wide as its captions
  // takes (anchoPorCaptions): from the measuring font and the width the
  // captions give, the width in twips (other captions of the exercise's
  // measured alike, a panel of its own under it that the panel is never
  // narrower than). None by default.
  using AjusteAncho = std::function<double(const QFont& medida, double anchoTw)>;
  void FijaAjusteAncho(AjusteAncho ajuste) { m_ajusteAncho = std::move(ajuste); }
  // The height in twips of what of the exercise's stands right under the
  // panel, between it and its slider (an options panel): the slider keeps
  // its left and width from the panel and hangs one slider unit under that
  // instead of under the panel; where the screen has no room for it
  // there, right under the panel. None by default.
  using AltoSobreDeslizador = std::function<double()>;
  void FijaAltoSobreDeslizador(AltoSobreDeslizador alto) { m_altoSobreDeslizador = std::move(alto); }
  int elegido() const { return m_elegido; }
  bool deslizadorVisible() const;
  // Of the fields that take turns in one band, the one that shows there
  // (and takes its clicks); the others are hidden. Nothing for a field
  // not among them.
  void FijaCampoEnTurno(int k);
  int campoEnTurno() const { return m_enTurno; }

  // ---- texts, theme and layout ----
  void FijaTextos(const TextosEjercicio& t);
  void FijaCaption(int fila, const QString& texto);
  void AplicaTema(const PaletaTema& t, bool oscuro);
  // Places the panel and its slider, the slider hidden.
  virtual void Coloca();
  // Loads ahead the font sizes the panel sized by its captions measures
  // them in, for a panel whose font will be `letra`: called while the
  // start-up timer leaves the event loop idle, so that placing the panel
  // finds them loaded. Changes nothing on the panel.
  void AnticipaMedidas(const QFont& letra) const;
  // Moves the panel elsewhere, its slider, step buttons and limit editors
  // with it.
  void MueveA(double izquierdaTw, double arribaTw);
  // The font row: the font's name in the font itself, beside its caption.
  void MuestraLetra(const QFont& letra, const QString& nombre);
  // Ends a drag and takes the highlight off the rows.
  void Desmarca();

  // ---- controls ----
  PanelPulsable* FrmDatos() const { return m_frmDatos; }
  // The second panel and its title; null without one.
  PanelPulsable* FrmSegundo() const { return m_frmSegundo; }
  EtiquetaClic* LblSegundo() const { return m_lblSegundo; }
  EtiquetaClic* LblDatos() const { return m_lblDatos; }
  EtiquetaClic* LabelD(int fila) const { return m_caption[fila]; }
  QLineEdit* Dato(int k) const { return m_dato[k]; }
  // The band under row i; the title band is band filas(). The second
  // panel's bands are ShS(j), its title band the last.
  QWidget* ShD(int i) const { return m_bandas[i]; }
  QWidget* ShS(int j) const { return m_bandasSegundo[j]; }
  QLabel* TipoLetra() const { return m_tipoLetra; }
  // The divider between captions and fields; null unless the panel is as
  // wide as its captions.
  QWidget* LinDat1() const { return m_linDat1; }
  QWidget* LinDes() const { return m_linDes; }
  QWidget* Deslizador() const { return m_deslizador; }
  EtiquetaClic* DatMas() const { return m_datMas; }
  EtiquetaClic* DatMenos() const { return m_datMenos; }
  EtiquetaClic* LblMin() const { return m_lblMin; }
  EtiquetaClic* LblMax() const { return m_lblMax; }
  QWidget* ValorMin() const { return m_valorMin; }
  QWidget* ValorMax() const { return m_valorMax; }
  QLineEdit* MinValor() const { return m_minValor; }
  QLineEdit* MaxValor() const { return m_maxValor; }
  // Every control, for the base fonts.
  const std::vector<QWidget*>& controles() const { return m_controles; }

  // ---- handlers ----
  // A press on the panel outside its controls: the row under it.
  void FrmDatos_MouseDown(double yTwips);
  void FrmSegundo_MouseDown(double yTwips);
  void LabelD_Click(int fila);
  virtual void Dato_Click(int k);
  // True when the key is swallowed.
  bool Dato_KeyPress(int k, int keyAscii);
  void Dato_LostFocus(int k);
  // Parses the field and keeps it within its limits (or, where typing is
  // free, above its floor).
  void LimitaDato(int k);
  static bool EsNumeroDato(const QString& texto);
  void LblDatos_Click();
  void MuestraDeslizador();
  void OcultaDeslizador();
  // The knob at the chosen field's value.
  void ColocaDeslizador();
  void Deslizador_MouseDown(double xTwips);
  void Deslizador_MouseMove(double xTwips);
  void Deslizador_MouseUp();
  void DatMas_Click();
  void DatMenos_Click();
  void LblMin_Click();
  void LblMax_Click();
  bool MinValor_KeyPress(int keyAscii);
  bool MaxValor_KeyPress(int keyAscii);
  void MinValor_LostFocus();
  void MaxValor_LostFocus();
  void TipoLetra_MouseDown();

 signals:
  // A field was chosen and its slider shows.
  void datoElegido(int k);
  // Enter or leaving the box: the field's value, within its limits.
  void datoEscrito(int k);
  // Enter or leaving the box with a text that is not a number: the field
  // is back at its value before the typing.
  void datoRechazado(int k);
  // The knob moved the field's value.
  void datoDeslizado(int k);
  void deslizadorSoltado(int k);
  // The slider and its limit editors are put away.
  void deslizadorOculto();
  // A press on the panel landed on no row that takes the slider (the title
  // band, a computed row, a band beyond the rows); the slider is put away.
  void filaSinDeslizador();
  // A step button of a field with its own steps: the exercise steps it.
  void pasoPedido(int k, int sentido);
  // A step button has changed the field.
  void datoPasado(int k);
  void ordenPulsado();
  void opcionPulsada(int j);
  // A press on option row j's band, where the description tells it apart
  // from the caption (DescripcionPanelDatos::opcionesBandaAparte).
  void opcionBandaPulsada(int j);
  void letraPulsada();
  void tituloPulsado();

 protected:
  QWidget* ventana() const { return m_ventana; }
  // The rows at the given height, each band under its row, on both panels;
  // the panels take their heights in bands.
  void ColocaFilas(double altoFila);
  // The slider, its step buttons and limit editors under a panel.
  void ColocaDeslizadorBajo(const RectTw& panel);
  void Colorea(int resaltada);
  // One step of the chosen field.
  void Paso(int sentido);

 private:
  // Esc, Enter and Space as the key codes the handlers take; 0 for others.
  static int CodigoTecla(const QKeyEvent* e);
  EtiquetaClic* CreaBotonTexto(QWidget* padre, const QString& nombre);
  QLabel* CreaEtiqueta(QWidget* padre, const QString& nombre);
  void CreaFilas();
  void CreaDeslizador();
  void ColocaDeslizadorShell();
  // Sizes the panel from its captions and lays out its rows; the height of
  // a line of the measuring font, in twips.
  double ColocaPorCaptions();
  void PulsaBanda(int panel, double yTwips);
  int CamposPrimero() const;
  // Row k is one of the fields taking turns and not the one in force.
  bool FueraDeTurno(int fila) const;
  int m_enTurno = -1;
  bool LimiteTecla(bool minimo, int keyAscii);
  void LimiteDejado(bool minimo);
  std::optional<double> LimiteValido(const QString& tecleado, bool minimo) const;
  // The knob back to the end of the track it was let go beyond.
  void SueltaEnExtremo();

  DescripcionPanelDatos m_descripcion;
  QPointer<QWidget> m_ventana;
  std::vector<Limites> m_limites;
  int m_elegido = 0;
  bool m_arrastrando = false;
  bool m_oscuro = true;
  double m_pulsadoX = 0;
  double m_escala = 1;
  double m_desplazamiento = 0;
  double m_minimoDeslizador = 0;
  double m_maximoDeslizador = 1;

  std::vector<QWidget*> m_controles;
  // Made on the window; the panel deletes them.
  std::vector<QPointer<QWidget>> m_propios;
  PanelPulsable* m_frmDatos = nullptr;
  EtiquetaClic* m_lblDatos = nullptr;
  std::vector<QWidget*> m_bandas;
  PanelPulsable* m_frmSegundo = nullptr;
  EtiquetaClic* m_lblSegundo = nullptr;
  std::vector<QWidget*> m_bandasSegundo;
  std::vector<EtiquetaClic*> m_caption;
  std::vector<QLineEdit*> m_dato;
  std::vector<QString> m_vigente;
  QLabel* m_tipoLetra = nullptr;
  QWidget* m_linDat1 = nullptr;
  QWidget* m_linDes = nullptr;
  QWidget* m_deslizador = nullptr;
  EtiquetaClic* m_datMas = nullptr;
  EtiquetaClic* m_datMenos = nullptr;
  EtiquetaClic* m_lblMin = nullptr;
  EtiquetaClic* m_lblMax = nullptr;
  QWidget* m_valorMin = nullptr;
  QWidget* m_valorMax = nullptr;
  QLineEdit* m_minValor = nullptr;
  QLineEdit* m_maxValor = nullptr;
  std::array<QLabel*, 2> m_labelM{};
  AjusteFila m_ajusteFila;
  AjusteAncho m_ajusteAncho;
  AltoSobreDeslizador m_altoSobreDeslizador;
};

// The working values of the first N rows, as a program's preferences hold
// them; a row the panel does not have reads 0.
template <size_t N>
std::array<double, N> ValoresFilas(const PanelDatos& panel) {
  const std::vector<double> leidos = panel.LeeValores();
  std::array<double, N> valores{};
  for (size_t k = 0; k < N && k < leidos.size(); ++k) valores[k] = leidos[k];
  return valores;
}

// The font a panel sized by its captions measures them in: `letra` at the
// largest size, from 20 points down, whose line is at most 0.6 of a row of
// altoFila twips (1 point where none is); alto, its line's height in twips.
QFont LetraMedidaCaptions(QFont letra, double altoFila, double& alto);

}  // namespace zev
