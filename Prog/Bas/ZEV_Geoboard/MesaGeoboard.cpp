/*
 * Builds the widgets around the board: the command panel, the verdict box, the figure number, the
 * help panel and the figure editor. Positions are given in twips relative to each widget's parent
 * and converted to pixels on creation. The constructor ends with the five outer widgets hidden, so
 * the caller shows the ones it needs. Colorea and ColoreaMuestras can be called again whenever the
 * colours change.
 */
#include "MesaGeoboard.h"

#include "PaletaTema.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "Glifos.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zev::geoboard {
namespace {

int Px(double tw) { return APixeles(tw); }

// The parent owns the widget and deletes it, so the pointers kept in the members must not be
// deleted or used after the form is gone. Left, top, width and height are converted separately.
template <typename T>
T* Crea(QWidget* padre, const QString& nombre, double x, double y, double ancho, double alto) {
  auto* w = new T(padre);
  w->setObjectName(nombre);
  w->setGeometry(Px(x), Px(y), Px(ancho), Px(alto));
  return w;
}

}  // namespace

MesaGeoboard::MesaGeoboard(QWidget* form) {
  // The command panel: 2400 twips wide, one row of 540 a control.
  Comandos = Crea<QFrame>(form, QStringLiteral("Comandos"), 0, 0, 2400, 7260);
  // Half-width buttons stand at 120 and 1260 and are 1020 wide, which leaves margins and a gap of
  // 120 in the 2400 of the panel. Full-width controls take the same span, 120 to 2280.
  CmdFigMenos = Crea<QPushButton>(Comandos, QStringLiteral("CmdFigMenos"), 120, 120, 1020, 420);
  CmdFigMas = Crea<QPushButton>(Comandos, QStringLiteral("CmdFigMas"), 1260, 120, 1020, 420);
  CmdFigMenos->setText(QStringLiteral("Fig-"));
  CmdFigMas->setText(QStringLiteral("Fig+"));
  CmdNuevo = Crea<QPushButton>(Comandos, QStringLiteral("CmdNuevo"), 120, 720, 2160, 420);
  CmdCalcula = Crea<QPushButton>(Comandos, QStringLiteral("CmdCalcula"), 120, 1260, 2160, 420);
  // The three labels share one object name, so a search by name cannot tell them apart; use the
  // array index.
  Label2[0] = Crea<QLabel>(Comandos, QStringLiteral("Label2"), 120, 1860, 2160, 360);
  RArea = Crea<QLineEdit>(Comandos, QStringLiteral("RArea"), 120, 2220, 2160, 420);
  RArea->setAlignment(Qt::AlignCenter);
  Label2[1] = Crea<QLabel>(Comandos, QStringLiteral("Label2"), 120, 2760, 2160, 360);
  RPerimetro = Crea<QLabel>(Comandos, QStringLiteral("RPerimetro"), 120, 3120, 2160, 420);
  RPerimetro->setAlignment(Qt::AlignCenter);
  CmdComprueba = Crea<QPushButton>(Comandos, QStringLiteral("CmdComprueba"), 120, 3720, 2160, 420);
  Label2[2] = Crea<QLabel>(Comandos, QStringLiteral("Label2"), 120, 4320, 2160, 420);
  Label2[2]->setWordWrap(true);
  CmdLazo = Crea<QPushButton>(Comandos, QStringLiteral("CmdLazo"), 120, 4860, 1020, 420);
  CmdElimina = Crea<QPushButton>(Comandos, QStringLiteral("CmdElimina"), 1260, 4860, 1020, 420);
  // The square is given by its code point, which keeps the source independent of the file's
  // encoding.
  CmdLazo->setText(QStringLiteral("+ ") + QChar(0x25A1));
  CmdElimina->setText(QStringLiteral("- ") + QChar(0x25A1));
  // Fifteen swatches in two rows of eight and seven.
  for (int i = 0; i < 15; ++i) {
    // The integer remainder gives the column and the integer quotient the row: swatch 9 stands in
    // column 1 of row 1, at x = 390 and y = 5700. The eighth swatch ends at 2250, still inside the
    // right margin.
    ColF[i] = Crea<EtiquetaClic>(Comandos, QStringLiteral("ColF%1").arg(i), 120 + 270.0 * (i % 8),
                                 5400 + 300.0 * (i / 8), 240, 240);
    // A QLabel does not fill its background from the palette unless told to.
    ColF[i]->setAutoFillBackground(true);
    ColF[i]->setFrameShape(QFrame::Box);
  }
  CmdLado = Crea<QPushButton>(Comandos, QStringLiteral("CmdLado"), 120, 6060, 2160, 360);
  CmdLado->setText(QString(QChar(0x2194)));
  CmdFin = Crea<QPushButton>(Comandos, QStringLiteral("CmdFin"), 120, 6540, 2160, 420);
  for (QLabel* l : Label2) l->setAlignment(Qt::AlignCenter);
  // A click on a command leaves the keys with the key box (Esc ends play).
  for (QPushButton* b : {CmdFigMenos, CmdFigMas, CmdNuevo, CmdCalcula, CmdComprueba, CmdLazo, CmdElimina, CmdFin, CmdLado})
    b->setFocusPolicy(Qt::NoFocus);

  OK = Crea<QFrame>(form, QStringLiteral("OK"), 0, 0, 1200, 720);
  // The label covers its frame completely, so a change of the frame's size needs the same change
  // here.
  OKn = Crea<QLabel>(OK, QStringLiteral("OKn"), 0, 0, 1200, 720);
  OKn->setAlignment(Qt::AlignCenter);
  Nfigura = Crea<QLabel>(form, QStringLiteral("Nfigura"), 0, 120, 1800, 420);
  Nfigura->setAlignment(Qt::AlignCenter);

  // The help panel: Pick's formula, then the bands' areas and their sum.
  CuadroAyuda = Crea<QFrame>(form, QStringLiteral("CuadroAyuda"), 0, 0, 4200, 4800);
  // Index 2 is the line above the formula; 0 and 1 stand beside the two input boxes and are made
  // in the loop below.
  Label5[2] = Crea<EtiquetaClic>(CuadroAyuda, QStringLiteral("Label5"), 120, 120, 3960, 360);
  Formula = Crea<EtiquetaClic>(CuadroAyuda, QStringLiteral("Formula"), 120, 540, 3960, 480);
  Formula->setFrameShape(QFrame::Box);
  // This is a child of Formula, so its position counts from the box's corner. The 60 on each side
  // keeps the box's border visible: 60 + 3840 + 60 = 3960.
  TFormula = Crea<EtiquetaClic>(Formula, QStringLiteral("TFormula"), 60, 60, 3840, 360);
  TFormula->setText(QStringLiteral("A = I + B/2 -1"));
  TFormula->setAlignment(Qt::AlignCenter);
  for (int k = 0; k < 2; ++k) {
    // The rows start at 1140 and 1680, and the second ends at 2100, above the result at 2280.
    const double y = 1140 + 540.0 * k;
    Label6[k] = Crea<QLabel>(CuadroAyuda, QStringLiteral("Label6"), 120, y, 360, 420);
    // The letters must agree with those in the formula text above, since they tell which number
    // goes into which box.
    Label6[k]->setText(k == 0 ? QStringLiteral("I") : QStringLiteral("B"));
    QFont cursiva(QStringLiteral("Times New Roman"));
    cursiva.setItalic(true);
    cursiva.setBold(true);
    cursiva.setPointSize(14);
    Label6[k]->setFont(cursiva);
    // Unlike the labels, each box has a name of its own, Entrada0 or Entrada1.
    Entrada[k] = Crea<QLineEdit>(CuadroAyuda, QStringLiteral("Entrada%1").arg(k), 540, y, 900, 420);
    Label5[k] = Crea<EtiquetaClic>(CuadroAyuda, QStringLiteral("Label5"), 1560, y, 2520, 420);
  }
  Pick = Crea<QLabel>(CuadroAyuda, QStringLiteral("Pick"), 120, 2280, 3960, 420);
  Pick->setAlignment(Qt::AlignCenter);
  // The list is created only 60 high, and the sum sign starts 60 below its end, at 2940. Code that
  // makes the list taller has to move Sumatorio and ResulSuma down as well.
  Listado = Crea<TableroPixel>(CuadroAyuda, QStringLiteral("Listado"), 120, 2820, 3960, 60);
  Sumatorio = Crea<EtiquetaClic>(CuadroAyuda, QStringLiteral("Sumatorio"), 120, 2940, 600, 600);
  // In the Symbol font the letter S is drawn as a capital sigma. The font and the text are both
  // derived from the same font name and have to be changed together.
  QFont simbolo(FuenteSustituta(QStringLiteral("Symbol")));
  simbolo.setPointSize(24);
  Sumatorio->setFont(simbolo);
  Sumatorio->setText(TextoGlifos(QStringLiteral("Symbol"), QStringLiteral("S")));
  ResulSuma = Crea<QLabel>(CuadroAyuda, QStringLiteral("ResulSuma"), 840, 3180, 3240, 420);

  Editor = Crea<QFrame>(form, QStringLiteral("Editor"), 0, 0, 2400, 4200);
  // Command2 is the left button, Fig-, and Command1 the right one, Fig+; the numbers run against
  // the positions.
  Command2 = Crea<QPushButton>(Editor, QStringLiteral("Command2"), 120, 120, 1020, 420);
  Command1 = Crea<QPushButton>(Editor, QStringLiteral("Command1"), 1260, 120, 1020, 420);
  Command2->setText(QStringLiteral("Fig-"));
  Command1->setText(QStringLiteral("Fig+"));
  NumFigura = Crea<QLabel>(Editor, QStringLiteral("NumFigura"), 120, 720, 2160, 420);
  NumFigura->setAlignment(Qt::AlignCenter);
  CmdActualiza = Crea<QPushButton>(Editor, QStringLiteral("CmdActualiza"), 120, 1320, 2160, 600);
  CmdAnade = Crea<QPushButton>(Editor, QStringLiteral("CmdAnade"), 120, 2040, 2160, 600);
  CmdLado2 = Crea<QPushButton>(Editor, QStringLiteral("CmdLado2"), 120, 2880, 2160, 420);
  CmdLado2->setText(QString(QChar(0x2194)));
  Command3 = Crea<QPushButton>(Editor, QStringLiteral("Command3"), 120, 3480, 2160, 420);
  // As in the command panel, a click on these buttons does not take the keyboard focus from the
  // widget that has it.
  for (QPushButton* b : {Command2, Command1, CmdActualiza, CmdAnade, CmdLado2, Command3}) b->setFocusPolicy(Qt::NoFocus);

  // Comes last because it hides all five outer widgets, which must exist by then.
  Oculta();
}

// Hiding the outer widgets is enough: their children disappear with them and come back when the
// parent is shown. The explicit hide also keeps them hidden when the form itself is shown.
void MesaGeoboard::Oculta() {
  for (QWidget* w : {static_cast<QWidget*>(Comandos), static_cast<QWidget*>(OK), static_cast<QWidget*>(Nfigura),
                     static_cast<QWidget*>(CuadroAyuda), static_cast<QWidget*>(Editor)})
    w->hide();
}

void MesaGeoboard::Colorea(const QColor& fondo, const QColor& botones) {
  const QColor texto(0, 0, 0);
  // The casts give the list one element type; frames and a label would not deduce to a common one.
  for (QWidget* w : {static_cast<QWidget*>(Comandos), static_cast<QWidget*>(OK), static_cast<QWidget*>(CuadroAyuda),
                     static_cast<QWidget*>(Nfigura), static_cast<QWidget*>(Editor)}) {
    // Without its own fill a panel would let whatever lies behind it show through.
    w->setAutoFillBackground(true);
    PintaColores(w, texto, fondo);
  }
  for (QLabel* l : {Pick, OKn, RPerimetro, ResulSuma, NumFigura}) PintaColores(l, texto, fondo);
  // The style sheet replaces the native button drawing, so the border has to be given too.
  // QColor::name() supplies the colour as #rrggbb, a form style sheets accept.
  for (QPushButton* b : {CmdFigMenos, CmdFigMas, CmdNuevo, CmdCalcula, CmdComprueba, CmdLazo, CmdElimina, CmdFin, CmdLado,
                         Command2, Command1, CmdActualiza, CmdAnade, CmdLado2, Command3}) {
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 1px solid gray; }")
                         .arg(botones.name()));
  }
}

void MesaGeoboard::ColoreaMuestras(const std::array<QColor, 15>& colores) {
  // Entry i colours swatch ColF[i], so the array must follow the order in which the swatches were
  // laid out, row by row.
  for (int i = 0; i < 15; ++i) PintaColores(ColF[i], Qt::black, colores[i]);
}

}  // namespace zev::geoboard
