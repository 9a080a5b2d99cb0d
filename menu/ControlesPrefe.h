#pragma once

// The controls and the state of the menu's preferences editor: the screen
// and colour boxes, the colour modes and palettes, the fonts, the sounds
// panel with the metronome and the binaural list, and the value slider. The
// form keeps them in one member, so that its header stays short.

#include "CalculosPrefe.h"

#include "Procedimientos.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace zev {

class EtiquetaClic;

// The editor's refusals (a size or rate that is not positive, limits out
// of order, a colour that is no number) are Idioma lines 950 to 953.
inline constexpr int kPrimeraLineaAvisoPrefe = 950;
inline constexpr int kLineasAvisoPrefe = 4;

// What the value slider edits.
enum class ObjetoDeslizador { Pantalla, Sonido, Componente, Junto };

struct ControlesPrefe {
  // Screen and font (Frame5), colour mode (Frame4), the boxes Prefe(0..39).
  QWidget* frame4 = nullptr;
  QWidget* frame5 = nullptr;
  std::array<QLineEdit*, 40> prefe{};
  std::array<EtiquetaClic*, 40> lblP{};  // 4..39
  std::array<EtiquetaClic*, 2> label1{};
  EtiquetaClic* lbInches = nullptr;
  EtiquetaClic* cmdGuardaPrefe = nullptr;
  EtiquetaClic* cmdDefecto = nullptr;
  std::array<QRadioButton*, 3> optColor{};
  std::array<QRadioButton*, 2> optAna{};
  QWidget* grupoAna = nullptr;

  // Role colours: frames and swatches PF, PFA, PFN, PFS (1..3).
  QGroupBox* frmAnaglifo = nullptr;
  QGroupBox* frmAnaSuma = nullptr;
  QGroupBox* frmNormal = nullptr;
  QGroupBox* frmSynto = nullptr;
  std::array<QGroupBox*, 6> frame6{};
  std::array<QGroupBox*, 4> frmColNor{};  // 1..3
  std::array<QGroupBox*, 4> frmSyn{};     // 0 the palette's own frame, 1..3 roles
  std::array<QLabel*, 4> pf{};
  std::array<QLabel*, 4> pfa{};
  std::array<EtiquetaClic*, 4> pfn{};
  std::array<EtiquetaClic*, 4> pfs{};
  std::array<EtiquetaClic*, 6> lblJuntos{};

  // Palettes.
  QGroupBox* frmColorNormal = nullptr;
  std::array<EtiquetaClic*, 48> colNor{};
  QFrame* shN = nullptr;
  QPushButton* cmdVerNor = nullptr;
  QPushButton* cmdOKNorm = nullptr;
  EtiquetaClic* label4Paleta = nullptr;  // Label4(5)
  QGroupBox* frmSyntonic = nullptr;
  std::array<EtiquetaClic*, 32> colSyn{};
  std::vector<QLabel*> lbSyn;  // 0..22
  QFrame* shS = nullptr;
  QPushButton* cmdVerSyn = nullptr;
  QPushButton* cmdOKSyn = nullptr;
  EtiquetaClic* syntonic = nullptr;  // the full-screen colour view
  QLabel* campo = nullptr;

  // Fonts.
  EtiquetaClic* lbl4 = nullptr;
  EtiquetaClic* tipoLetra = nullptr;
  QListWidget* listaFonts = nullptr;
  QGroupBox* frmLetra = nullptr;
  std::array<QRadioButton*, 16> optLetraLoca{};
  EtiquetaClic* cmdOKL = nullptr;
  std::vector<QString> fuentesSistema;

  // Command bar Botones2 and the binaural list.
  QWidget* botones2 = nullptr;
  EtiquetaClic* cmdAyudaP = nullptr;
  EtiquetaClic* cmdValeP = nullptr;
  EtiquetaClic* cmdMetro = nullptr;
  EtiquetaClic* cmdBinaural = nullptr;
  QListWidget* binaurales = nullptr;
  std::vector<std::pair<EtiquetaClic*, QString>> imagenes;  // command, picture file
  bool binauralSonando = false;

  // Sounds panel.
  QGroupBox* frmSonidos = nullptr;
  std::array<QLineEdit*, 5> soni{};
  std::array<EtiquetaClic*, 5> label4{};
  QPushButton* cmdMetronomo = nullptr;
  QPushButton* cmdAlto = nullptr;
  QPushButton* cmdBajo = nullptr;
  QTimer* metro = nullptr;
  int faseMetro = 0;
  QString metro1;
  QString metro2;
  bool pruebaPitido = false;
  std::pair<int, int> ultimoPitido{0, 0};  // Hz, ms

  // Value slider FrmDesliza.
  QWidget* frmDesliza = nullptr;
  QLabel* label14 = nullptr;
  QFrame* linTrab = nullptr;
  QLabel* deslizador = nullptr;
  EtiquetaClic* datMenos = nullptr;
  EtiquetaClic* datMas = nullptr;
  std::array<EtiquetaClic*, 2> texMin{};
  std::array<EtiquetaClic*, 2> texMax{};
  QWidget* valorMinimo = nullptr;
  QWidget* valorMaximo = nullptr;
  QLineEdit* minValor = nullptr;
  QLineEdit* maxValor = nullptr;
  std::array<EtiquetaClic*, 2> labelM{};
  ObjetoDeslizador objeto = ObjetoDeslizador::Pantalla;
  int indice = 0;
  std::optional<EscalaDeslizador> escala;
  double izquierdaBoton = 0;
  ArrastreDeslizador arrastre;

  // Colour modes, picks and names.
  bool anaglifo = false;
  bool modoSyntonic = false;
  bool aditivo = false;
  bool compacto = false;
  bool ocupado = true;
  std::optional<int> elegidoNormal;
  std::optional<int> elegidoSyntonic;
  int rolSyntonic = 0;
  std::array<QString, 4> nombresModo;
  std::array<QString, 3> nombresJunto;
  std::array<QString, 40> nombresComponente;
  double pixelesPorMmX = 4;
  double pixelesPorMmY = 4;
  double espaciadoPixeles = 0;
};

}  // namespace zev
