#pragma once

// The two palettes of the colour modes: "FrmNormal" (the colours of
// ColorNormal and three of Color0) and "FrmSyntonic" (the phototherapy
// filters of ColorSyntonic with their codes or Greek letters). A swatch
// picked in either is assigned to a colour row of the colour panel, or
// viewed over the whole window. Also the full-window picture "Syntonic"
// that shows such a view and the grey fixation field of F5.

#include "FicherosColor.h"

#include "Disposicion.h"

#include <QColor>
#include <QPoint>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;

namespace zev {

class EtiquetaClic;
class ModosColor;

// Where the palettes open, and at what fraction of their design size: a
// screen with no room for them whole beside the working panels takes them
// smaller, swatches, captions and buttons alike.
struct LugarPaleta {
  QPoint pixeles;
  double escala = 1.0;
};

// The full-window picture: one colour, or the grey field with its disc.
class PantallaSyntonic : public QWidget {
  Q_OBJECT
 public:
  explicit PantallaSyntonic(QWidget* form);
  void MuestraColor(const QColor& color);
  // Grey RGB(50,50,50) with a disc RGB(100,100,100) of radius width / 20.
  void MuestraCampoGris();
  void Limpia();
  bool campoGris() const { return m_gris; }
  int radioPixeles() const { return m_gris ? width() / 20 : 0; }

 signals:
  void Syntonic_Click();

 protected:
  void paintEvent(QPaintEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  QColor m_color;
  bool m_gris = false;
};

// The panels' controls are made when first shown or asked for, not with the
// window: what is set before (palettes, texts, place, theme) is kept and
// given to them then.
class PanelColores : public QObject {
  Q_OBJECT
 public:
  // Size of the two panels in twips; the syntonic one is the taller.
  static constexpr double kAnchoTw = 8175;
  static constexpr double kAltoNormalTw = 3135;
  static constexpr double kAltoSyntonicTw = 3255;

  PanelColores(QWidget* form, ModosColor* modos, PantallaSyntonic* syntonic);

  // Makes the controls now (once); every accessor and show does it first.
  void Construye();
  bool construido() const { return m_frmNormal != nullptr; }
  // Runs alHacer on each palette once its controls are made, before what
  // was kept for them is put in: at once when they are made already.
  void AlConstruir(std::function<void(QWidget*)> alHacer);
  // The face and size (points, 0: kept) of the four buttons' letters,
  // each keeping the rest of its font; kept until they are made.
  void FijaLetraBotones(const QString& familia, double puntos);

  // What a palette file that is missing or damaged gives: the default
  // palette, or none (its swatches hidden).
  enum class SinFichero { PorDefecto, Vacia };
  // ColorNormal + three of Color0, ColorSyntonic; a file that is missing
  // or damaged gives what `sinFichero` says and a line in the returned text.
  QString CargaPaletas(const QString& carpetaPref, SinFichero sinFichero = SinFichero::PorDefecto);
  void FijaTextos(const QString& normal, const QString& syntonic, const QString& pista, const QString& cerrar,
                  const QString& ver);
  // Both panels at the results panel's place, hidden, labels as codes.
  void Coloca(const QPoint& lugarPixeles);
  // The same at a place found for them at a scale: hidden, they already
  // take that scale, so that they stand inside the screen there too.
  void Coloca(const LugarPaleta& lugar);
  // Asked for the panels' place each time one opens, when the form's
  // panels may stand elsewhere than when it was placed.
  void FijaLugar(std::function<LugarPaleta()> lugar) { m_pideLugar = std::move(lugar); }
  // Both palettes open and close together, side by side: the normal one
  // ends where the syntonic one begins, at the point `juntura` gives (in
  // pixels, with the scale they take there); each closes by its own button,
  // which drops its pick alone.
  void FijaJuntas(std::function<LugarPaleta()> juntura) { m_juntura = std::move(juntura); }
  bool juntas() const { return static_cast<bool>(m_juntura); }
  void MuestraJuntas();
  // Each palette to the other visibility; both picks dropped.
  void AlternaJuntas();
  // The fraction of their design size the palettes are laid out at.
  double escala() const { return m_escala; }
  void AplicaTema(const QColor& fondo, const QColor& texto, const QColor& boton);

  QWidget* FrmNormal() { Construye(); return m_frmNormal; }
  QWidget* FrmSyntonic() { Construye(); return m_frmSyntonic; }
  const std::vector<QLabel*>& LbSyn() { Construye(); return m_lbSyn; }
  int elegidoNormal() const { return m_normal; }
  int elegidoSyntonic() const { return m_syntonic; }
  EtiquetaClic* CmdVerNor() { Construye(); return m_cmdVerNor; }
  EtiquetaClic* CmdVerSyn() { Construye(); return m_cmdVerSyn; }
  EtiquetaClic* CmdOKNorm() { Construye(); return m_cmdOKNorm; }
  EtiquetaClic* CmdOKSyn() { Construye(); return m_cmdOKSyn; }
  QWidget* ShN() { Construye(); return m_shN; }
  QWidget* ShS() { Construye(); return m_shS; }
  int numeroNormal() const { return static_cast<int>(m_paletaNormal.size()); }
  int numeroSyntonic() const { return static_cast<int>(m_paletaSyntonic.size()); }

  // The colour picked in a palette, a normal pick before a syntonic one.
  std::optional<QColor> ColorElegido() const;
  // The colour picked in one palette; none when nothing is picked there.
  std::optional<QColor> ColorElegidoEn(bool syntonic) const;
  // For an exercise that keeps its colour modes itself (no ModosColor):
  // whether its mode in force is the one of the syntonic palette.
  void FijaModoSyntonic(std::function<bool()> syntonic) { m_modoSyntonic = std::move(syntonic); }
  // Either palette on show.
  bool paletaVisible() const;

  void OcultaPaletas();
  // Forgets a picked colour and hides both markers.
  void OlvidaEleccion();
  // The palette of the current mode (syntonic for mode 2), the other hidden.
  void MuestraPaletaModo();
  // The palette of the mode shown when hidden, else both hidden.
  void AlternaPaletaModo();
  void AsignaColor(int k);
  void ColNor_Click(int k);
  void ColSyn_Click(int k);
  void LblCol_Click(int k);
  void ColFig_Click(int k);
  void FrmColor_Banda(int k);
  void CmdVerNor_Click();
  void CmdVerSyn_Click();
  void CmdOKNorm_Click();
  void CmdOKSyn_Click();
  void LblSyntonic_MouseDown();
  // The phototherapy caption switches between letter codes and Greek
  // letters only while Ctrl is held.
  void FijaLetrasConControl(bool conControl) { m_letrasConControl = conControl; }
  // A click on the normal palette's hint (Label4) hides that palette.
  void FijaPistaCierra(bool cierra);
  void Label4_Click();
  // After every AplicaColores: the view buttons are off, the choice stays.
  void DesactivaVer();

 signals:
  // A colour was assigned or the mode changed: the preview is drawn again.
  void ColorCambiado();

 private:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void MuestraPaletas();
  bool EnSyntonic() const;
  void PintaSwatches();
  void AplicaTextos();
  void AplicaEstilos();
  void AplicaLetraBotones();
  // Each control where its design place, times the scale, puts it.
  void ColocaDiseno(QWidget* w, const RectTw& r);
  void AplicaEscala(double escala);
  void EscalaEtiquetasSyntonic();
  void MuestraEn(const LugarPaleta& lugar);

  ModosColor* m_modos = nullptr;
  PantallaSyntonic* m_pantalla = nullptr;
  QWidget* m_form = nullptr;
  std::vector<ColorPaleta> m_paletaNormal;
  std::vector<ColorPaleta> m_paletaSyntonic;
  int m_normal = -1;
  int m_syntonic = -1;
  // Kept for the controls until they are made.
  bool m_cargadas = false;
  QStringList m_textos;
  std::optional<QPoint> m_lugar;
  std::function<LugarPaleta()> m_pideLugar;
  std::function<LugarPaleta()> m_juntura;
  std::function<bool()> m_modoSyntonic;
  double m_escala = 1.0;
  bool m_letrasConControl = false;
  bool m_pistaCierra = false;
  bool m_letraEscalada = false;
  std::vector<std::pair<QWidget*, RectTw>> m_diseno;
  std::optional<std::array<QColor, 3>> m_tema;
  std::vector<std::function<void(QWidget*)>> m_alConstruir;
  std::optional<std::pair<QString, double>> m_letraBotones;
  QWidget* m_frmNormal = nullptr;
  QWidget* m_frmSyntonic = nullptr;
  QLabel* m_lblNormal = nullptr;
  QLabel* m_label4 = nullptr;
  EtiquetaClic* m_lblSyntonic = nullptr;
  std::vector<EtiquetaClic*> m_colNor;
  std::vector<EtiquetaClic*> m_colSyn;
  std::vector<QLabel*> m_lbSyn;
  QWidget* m_shN = nullptr;
  QWidget* m_shS = nullptr;
  EtiquetaClic* m_cmdOKNorm = nullptr;
  EtiquetaClic* m_cmdVerNor = nullptr;
  EtiquetaClic* m_cmdOKSyn = nullptr;
  EtiquetaClic* m_cmdVerSyn = nullptr;
};

}  // namespace zev
