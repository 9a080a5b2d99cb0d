/*
 * Builds the play screen's widgets on the board and colours them. The constructor makes three
 * frames as children of the board and fills them; Colorea later restyles the same widgets through
 * the stored pointers. Qt's parents own the widgets, so the pointers are valid only while the
 * board lives. Measures are in twips, converted by APixeles.
 */
#include "MesaTangram.h"

#include "DisenosTangram.h"

#include "EtiquetaClic.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>

namespace zev::tangram {
namespace {

QString Hoja(const char* clase, const QColor& fondo, const QColor& texto) {
  return QStringLiteral("%1 { background-color: %2; color: %3; }")
      .arg(QLatin1String(clase), fondo.name(), texto.name());
}

}  // namespace

MesaTangram::MesaTangram(QWidget* tablero) {
  const auto px = [](double tw) { return APixeles(tw); };
  Salida = new QFrame(tablero);
  Salida->setObjectName(QStringLiteral("Salida"));
  Salida->setGeometry(0, 0, px(2400), px(1800));
  Familia = new QLabel(Salida);
  Familia->setObjectName(QStringLiteral("Familia"));
  Familia->setGeometry(0, 0, px(2400), px(360));
  Familia->setAlignment(Qt::AlignCenter);
  // The tops are not in index order: the fourth label, at 1080, stands between the second and the
  // third.
  const std::array<int, 4> arriba = {420, 780, 1380, 1080};
  for (int k = 0; k < 4; ++k) {
    Label5[k] = new QLabel(Salida);
    Label5[k]->setObjectName(QStringLiteral("Label5_%1").arg(k));
    Label5[k]->setGeometry(0, px(arriba[k]), px(2400), px(300));
    Label5[k]->setAlignment(Qt::AlignCenter);
  }
  Comandos = new QFrame(tablero);
  Comandos->setObjectName(QStringLiteral("Comandos"));
  Comandos->setGeometry(0, 0, px(2400), px(4200));
  // Same order as the enum Caja, which indexes Cmd, Lb and ShC.
  const std::array<const char*, 4> cajas = {"Solucion", "Nuevo", "Termina", "Correcto"};
  for (int k = 0; k < 4; ++k) {
    ShC[k] = new QFrame(Comandos);
    ShC[k]->setObjectName(QStringLiteral("ShC_%1").arg(k));
    // Each ring is 480 high at a step of 540; the last ends at 2160, clear of the pictures at
    // 2400. The box lies 60 inside its ring and is made after it, so it stacks on top.
    ShC[k]->setGeometry(px(60), px(60 + k * 540), px(2280), px(480));
    Cmd[k] = new EtiquetaClic(Comandos);
    Cmd[k]->setObjectName(QStringLiteral("Cmd") + QLatin1String(cajas[k]));
    Cmd[k]->setGeometry(px(120), px(120 + k * 540), px(2160), px(360));
    Lb[k] = new EtiquetaClic(Cmd[k]);
    Lb[k]->setObjectName(QStringLiteral("Lb") + QLatin1String(cajas[k]));
    Lb[k]->setGeometry(0, 0, px(2160), px(360));
    Lb[k]->setAlignment(Qt::AlignCenter);
  }
  Lb[Correcto]->setText(QStringLiteral("OK"));
  const std::array<const char*, 4> imagenes = {"CmdGiroI", "CmdGiroD", "CmdFlipV", "CmdFlipH"};
  // The names and drawings follow the enum Imagen; a change of order has to be made in all three.
  const std::array<QPixmap, 4> dibujos = {ImagenGiro(false), ImagenGiro(true), ImagenEspejo(true), ImagenEspejo(false)};
  for (int k = 0; k < 4; ++k) {
    Imagenes[k] = new EtiquetaClic(Comandos);
    Imagenes[k]->setObjectName(QLatin1String(imagenes[k]));
    Imagenes[k]->setGeometry(px(120 + k * 555), px(2400), px(480), px(480));
    Imagenes[k]->FijaImagen(dibujos[k]);
  }
  Terminado = new QFrame(tablero);
  Terminado->setObjectName(QStringLiteral("Terminado"));
  Terminado->setGeometry(0, 0, px(7200), px(1200));
  Letrero = new QLabel(Terminado);
  Letrero->setObjectName(QStringLiteral("Letrero"));
  Letrero->setGeometry(px(120), px(120), px(6960), px(960));
  Letrero->setAlignment(Qt::AlignCenter);
  Letrero->setWordWrap(true);
  // An explicit hide keeps the frames hidden when the board itself is shown.
  Salida->hide();
  Comandos->hide();
  Terminado->hide();
}

void MesaTangram::Colorea(const QColor& fondo, const QColor& modelo, const QColor& punto) {
  for (QFrame* f : {Salida, Comandos, Terminado}) {
    f->setAutoFillBackground(true);
    // QLabel derives from QFrame, so this rule also reaches the labels inside; the sheets set on
    // them below take precedence.
    f->setStyleSheet(Hoja("QFrame", fondo, modelo));
  }
  for (QLabel* l : Label5) l->setStyleSheet(Hoja("QLabel", fondo, modelo));
  Familia->setStyleSheet(Hoja("QLabel", fondo, punto));
  Letrero->setStyleSheet(Hoja("QLabel", fondo, modelo));
  for (int k = 0; k < 4; ++k) {
    ShC[k]->setStyleSheet(QStringLiteral("QFrame { background: transparent; border: 2px solid %1; }").arg(modelo.name()));
    Cmd[k]->setStyleSheet(Hoja("QLabel", modelo, fondo));
    Lb[k]->setStyleSheet(Hoja("QLabel", modelo, fondo));
    Imagenes[k]->setStyleSheet(Hoja("QLabel", modelo, fondo));
  }
}

}  // namespace zev::tangram
