#include "Dialogos.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace zev {
namespace {

// A box with no frame over the window of padre, modal to that window only;
// with no window to belong to it blocks the program.
int MuestraCaja(QMessageBox::Icon icono, QWidget* padre, const QString& titulo, const QString& texto,
                QMessageBox::StandardButtons botones, int idioma) {
  QWidget* ventana = padre ? padre->window() : nullptr;
  QMessageBox caja(icono, titulo.isEmpty() && ventana ? ventana->windowTitle() : titulo, texto, botones, ventana);
  caja.setWindowModality(ventana ? Qt::WindowModal : Qt::ApplicationModal);
  // The box sets a title bar's flags of its own, also with its modality;
  // they are replaced, not added to.
  caja.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  // Without a frame the box still needs an edge against the window behind.
  caja.setStyleSheet(QStringLiteral("QMessageBox { border: 2px solid palette(shadow); }"));
  if (idioma >= 0) {
    const auto [acepta, cancela] = BotonesPregunta(idioma);
    if (QAbstractButton* b = caja.button(QMessageBox::Ok)) b->setText(acepta);
    if (QAbstractButton* b = caja.button(QMessageBox::Cancel)) b->setText(cancela);
    if (QAbstractButton* b = caja.button(QMessageBox::Yes)) b->setText(idioma == 1 ? QStringLiteral("Yes") : QString::fromUtf8("Sí"));
    if (QAbstractButton* b = caja.button(QMessageBox::No)) b->setText(QStringLiteral("No"));
  }
  if (botones.testFlag(QMessageBox::Cancel)) caja.setEscapeButton(QMessageBox::Cancel);
  // Over a window on show the toolkit centres the box on it; a box shown
  // before its window (a start-up message) or with none is centred on the
  // screen the window is to fill, never left in the screen's corner.
  if (!ventana || !ventana->isVisible()) {
    QScreen* pantalla = ventana ? ventana->screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
      caja.adjustSize();
      caja.move(pantalla->geometry().center() - caja.rect().center());
    }
  }
  return caja.exec();
}

}  // namespace

void AvisaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma) {
  MuestraCaja(QMessageBox::Warning, padre, titulo, texto, QMessageBox::Ok, idioma);
}

std::pair<QString, QString> BotonesPregunta(int idioma) {
  if (idioma == 1) return {QStringLiteral("OK"), QStringLiteral("Cancel")};
  return {QStringLiteral("Aceptar"), QStringLiteral("Cancelar")};
}

bool PreguntaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma) {
  return MuestraCaja(QMessageBox::Question, padre, titulo, texto, QMessageBox::Ok | QMessageBox::Cancel, idioma) ==
         QMessageBox::Ok;
}

RespuestaSiNo PreguntaSiNoEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma) {
  switch (MuestraCaja(QMessageBox::Question, padre, titulo, texto,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, idioma)) {
    case QMessageBox::Yes: return RespuestaSiNo::Si;
    case QMessageBox::No: return RespuestaSiNo::No;
    default: return RespuestaSiNo::Cancela;
  }
}

void InformaEnCaja(QWidget* padre, const QString& titulo, const QString& texto, int idioma) {
  MuestraCaja(QMessageBox::Information, padre, titulo, texto, QMessageBox::Ok, idioma);
}

}  // namespace zev
