/*
 * Builds the play screen's widgets once, hidden, then recolours and refills them for each board.
 * Colorea paints the field, panels and buttons, HabilitaCamino sets the state of one button, and
 * MuestraSalidas lays out the exit boxes that OcultaSalidas takes away. The exit boxes get their
 * colours from MuestraSalidas, not from Colorea. Each widget has a parent, the form at the root,
 * so Qt deletes them with it and this struct only holds pointers.
 */
#include "MesaLaberinto.h"

#include "DisenosLaberinto.h"

#include "LienzoEjercicio.h"
#include "PaletaTema.h"
#include "TableroPixel.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

namespace zev::laberinto {
namespace {

int px(double tw) { return APixeles(tw); }

QFont Letra(int puntos) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(puntos);
  f.setBold(true);
  return f;
}

}  // namespace

MesaLaberinto::MesaLaberinto(QWidget* form) {
  Campo = new LienzoEjercicio(form, LienzoEjercicio::Resolucion::Logica);
  Campo->setObjectName(QStringLiteral("Campo"));
  Tablero = new TableroPixel(Campo);
  Tablero->setObjectName(QStringLiteral("Tablero"));
  Control = new QFrame(Campo);
  Control->setObjectName(QStringLiteral("Control"));
  Control->setGeometry(0, 0, px(3000), px(1560));
  for (int k = 0; k < 4; ++k) {
    Label5[k] = new QLabel(Control);
    Label5[k]->setObjectName(QStringLiteral("Label5_%1").arg(k));
    Label5[k]->setGeometry(0, px(60 + k * 360), px(3000), px(360));
    Label5[k]->setAlignment(Qt::AlignCenter);
  }
  Comandos = new QFrame(Campo);
  Comandos->setObjectName(QStringLiteral("Comandos"));
  Comandos->setGeometry(0, 0, px(3000), px(1740));
  // The order must match the enum Boton, since Cmd, Lb and ShC are indexed by it.
  const std::array<const char*, 3> cajas = {"Camino", "Nuevo", "Termina"};
  for (int k = 0; k < 3; ++k) {
    ShC[k] = new QFrame(Comandos);
    ShC[k]->setObjectName(QStringLiteral("ShC_%1").arg(k));
    ShC[k]->setGeometry(px(240), px(60 + k * 560), px(2520), px(500));
    // Cmd is a later sibling of ShC, so it stacks above it; set 60 twips in on every side, it
    // leaves the ring's border in view.
    Cmd[k] = new EtiquetaClic(Comandos);
    Cmd[k]->setObjectName(QStringLiteral("Cmd") + QLatin1String(cajas[k]));
    Cmd[k]->setGeometry(px(300), px(120 + k * 560), px(2400), px(380));
    Lb[k] = new EtiquetaClic(Cmd[k]);
    Lb[k]->setObjectName(QStringLiteral("Lb") + QLatin1String(cajas[k]));
    Lb[k]->setGeometry(0, 0, px(2400), px(380));
    Lb[k]->setAlignment(Qt::AlignCenter);
  }
  for (int i = 1; i <= 4; ++i) {
    NumSal[i] = new QFrame(Tablero);
    NumSal[i]->setObjectName(QStringLiteral("NumSal_%1").arg(i));
    // A click on a box is the box's alone: it never reaches the board
    // under it as a tracing step.
    NumSal[i]->setAttribute(Qt::WA_NoMousePropagation);
    ShpS[i] = new QFrame(NumSal[i]);
    ShpS[i]->setObjectName(QStringLiteral("ShpS_%1").arg(i));
    LblS[i] = new EtiquetaClic(NumSal[i]);
    LblS[i]->setObjectName(QStringLiteral("LblS_%1").arg(i));
    LblS[i]->setAlignment(Qt::AlignCenter);
    ResOK[i] = new QLabel(NumSal[i]);
    ResOK[i]->setObjectName(QStringLiteral("ResOK_%1").arg(i));
    ResOK[i]->setAlignment(Qt::AlignCenter);
    NumSal[i]->hide();
  }
  Tio = new QFrame(Tablero);
  Tio->setObjectName(QStringLiteral("Tio"));
  Tio->hide();
  Chispa = new QLabel(Tablero);
  Chispa->setObjectName(QStringLiteral("Chispa"));
  Chispa->setScaledContents(true);
  Chispa->setPixmap(ImagenChispa());
  Chispa->hide();
  // Widgets hidden explicitly stay hidden when their parent is shown, so showing Campo alone
  // brings up neither panel; each needs its own show.
  Control->hide();
  Comandos->hide();
  Campo->hide();
}

// This paints the caption of Camino in the text colour whatever its state, so HabilitaCamino has
// to run after it to blank a disabled one again.
void MesaLaberinto::Colorea(const QColor& fondo, const QColor& paredes, const QColor& botones, const QColor& texto) {
  Campo->Limpia(fondo);
  Campo->update();
  for (QFrame* f : {Control, Comandos}) PintaColores(f, paredes, fondo);
  for (QLabel* l : Label5) PintaColores(l, paredes, fondo);
  for (int k = 0; k < 3; ++k) {
    ShC[k]->setStyleSheet(
        QStringLiteral("QFrame { background-color: %1; border: 2px solid %2; border-radius: 6px; }")
            .arg(botones.name(), paredes.name()));
    PintaColores(Cmd[k], texto, botones);
    PintaColores(Lb[k], texto, botones);
  }
}

void MesaLaberinto::HabilitaCamino(bool habilitado, const QColor& botones, const QColor& texto) {
  Cmd[Camino]->setEnabled(habilitado);
  Lb[Camino]->setEnabled(habilitado);
  // A disabled caption takes its own background's colour and so vanishes, while the button's box
  // stays.
  PintaColores(Lb[Camino], habilitado ? texto : botones, botones);
}

// s.salidas must not exceed 4, the number of boxes and of usable entries in centroTw. With 3
// exits, boxes 1, 2 and 3 take the rows of exits 3, 2 and 1.
void MesaLaberinto::MuestraSalidas(const Salidas& s) {
  const int lado = px(1200 * s.cajas.escala);
  const int anchoMarco = px(1095 * s.cajas.escala), altoMarco = px(1070 * s.cajas.escala);
  for (int i = 1; i <= 4; ++i) {
    QFrame* caja = NumSal[i];
    // Hidden before the count is tested, so a box left from a board with more exits goes away.
    caja->hide();
    if (i > s.salidas) continue;
    caja->resize(lado, lado);
    PintaFondo(caja, s.fondo);
    ShpS[i]->setGeometry((lado - anchoMarco) / 2, (lado - altoMarco) / 2, anchoMarco, altoMarco);
    ShpS[i]->setStyleSheet(QStringLiteral("QFrame { background-color: %1; border: 2px solid %2; border-radius: %3px; }")
                               .arg(s.relleno.name(), s.borde.name())
                               .arg(std::max(2, lado / 6)));
    const int salida = SalidaDeCaja(i, s.salidas);
    LblS[i]->setText(CaptionCaja(i, s.salidas));
    LblS[i]->setFont(Letra(s.cajas.letraNumero));
    ResOK[i]->setText(salida == s.salidaCorrecta ? QStringLiteral("OK") : QStringLiteral("NO"));
    ResOK[i]->setFont(Letra(s.cajas.letraVeredicto));
    for (QLabel* l : {static_cast<QLabel*>(LblS[i]), ResOK[i]}) {
      PintaColores(l, s.texto, s.relleno);
      // Number and verdict share one rectangle, 3 pixels inside the frame so that its 2-pixel
      // border stays visible; one of the two is meant to show at a time.
      l->setGeometry(ShpS[i]->geometry().adjusted(3, 3, -3, -3));
    }
    // Undoes a verdict shown on the previous board: the number comes back and the verdict, already
    // filled in, waits hidden.
    LblS[i]->show();
    ResOK[i]->hide();
    // Box i stands on the row of the exit it carries.
    caja->move(px(s.izquierdaTw), px(s.centroTw[salida]) - lado / 2);
    caja->show();
    caja->raise();
  }
}

void MesaLaberinto::OcultaSalidas() {
  for (int i = 1; i <= 4; ++i) {
    NumSal[i]->hide();
    ResOK[i]->hide();
  }
}

}  // namespace zev::laberinto
