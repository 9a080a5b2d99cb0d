/*
 * Before the application object exists, this code turns the list of test screens into a JSON file
 * and points the offscreen platform at it through the environment. Once widgets are laid out, it
 * reduces them to rectangles in the coordinates of one common ancestor and compares those. The
 * checks use non-fatal expectations, so one run reports every offence instead of stopping at the
 * first.
 */
#include "PantallasPrueba.h"

#include "EtiquetaClic.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace zev::prueba {
namespace {

// Equal logical and base DPI add no scaling of their own, which leaves dpr as the only scale of
// the screen.
QJsonObject Objeto(const char* nombre, int x, int ancho, int alto, double escala) {
  return QJsonObject{{"name", QString::fromLatin1(nombre)}, {"x", x},         {"y", 0},
                     {"width", ancho},                        {"height", alto}, {"logicalDpi", 96},
                     {"logicalBaseDpi", 96},                  {"dpr", escala}};
}

// Constant initialisation sets this before any dynamic initialiser runs, so a request made from
// another file's static initialiser is not overwritten.
bool g_pedidas = false;

QString Texto(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void PidePantallasPrueba() { g_pedidas = true; }

// An empty result means the environment was left as it was: nobody asked for the screens, another
// platform was chosen, or the file could not be written.
QString PreparaPantallasPrueba() {
  if (!g_pedidas) return {};
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  // Only an unset value or plain "offscreen" goes on; a value that already carries its own options
  // differs from both and is respected.
  if (!plataforma.isEmpty() && plataforma != "offscreen") return {};
  // The screens stand side by side to the right of the primary one.
  QJsonArray pantallas{Objeto("", 0, 800, 800, 1)};
  // Positions advance by logical widths, so the screens never overlap: the first starts at 800,
  // the second at 800 + 1024 = 1824, the third at 1824 + 1280 = 3104.
  int x = 800;
  for (const PantallaPrueba& p : kPantallasPrueba) {
    pantallas.append(Objeto(p.nombre, x, p.ancho, p.alto, p.escala));
    x += p.ancho;
  }
  // The process id keeps test executables that run at the same time from sharing a file.
  const QString ruta =
      QDir::tempPath() + QStringLiteral("/zev-pantallas-%1.json").arg(QCoreApplication::applicationPid());
  QFile f(ruta);
  // The flush brings out a write error while the environment is still unchanged.
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(QJsonDocument(QJsonObject{{"screens", pantallas}, {"windowFrameMargins", false}}).toJson()) < 0 || !f.flush())
    return {};
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ruta.toLocal8Bit());
  return ruta;
}

// Null when no screen has that name, as when the test screens were not set up.
QScreen* Pantalla(const PantallaPrueba& p) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(p.nombre)) return s;
  return nullptr;
}

Pieza PiezaDe(const QWidget* w, const QWidget* referencia, const QString& nombre) {
  // mapTo requires `referencia` to be an ancestor of the widget.
  return {nombre.isEmpty() ? w->objectName() : nombre, QRect(w->mapTo(referencia, QPoint(0, 0)), w->size())};
}

QRect RectFraccion(const QRectF& f, const QSize& pantalla) {
  // Rounds outwards to whole pixels: on a width of 1366, x = 0.1 and width = 0.2 span 136.6 to
  // 409.8 and become 136 to 410.
  return QRectF(f.x() * pantalla.width(), f.y() * pantalla.height(), f.width() * pantalla.width(),
                f.height() * pantalla.height())
      .toAlignedRect();
}

void EsperaDentro(const Pieza& p, const Pieza& marco) {
  EXPECT_TRUE(marco.rect.contains(p.rect))
      << p.nombre.toStdString() << " " << Texto(p.rect).toStdString() << " is not inside "
      << marco.nombre.toStdString() << " " << Texto(marco.rect).toStdString();
}

// Compares each pair once. Pieces that merely touch pass: one at x = 0 with width 10 does not
// intersect one that starts at x = 10.
void EsperaSinSolapes(const std::vector<Pieza>& piezas) {
  for (size_t i = 0; i < piezas.size(); ++i)
    for (size_t j = i + 1; j < piezas.size(); ++j)
      EXPECT_FALSE(piezas[i].rect.intersects(piezas[j].rect))
          << piezas[i].nombre.toStdString() << " " << Texto(piezas[i].rect).toStdString() << " overlaps "
          << piezas[j].nombre.toStdString() << " " << Texto(piezas[j].rect).toStdString();
}

void EsperaCubre(const Pieza& zona, const Pieza& dibujo, int tolerancia) {
  // The drawing must lie between the zone grown and the zone shrunk by the tolerance, so a zone
  // far larger than its button fails too. With a tolerance of 2, a zone 100 wide accepts drawings
  // 96 to 104 wide.
  const QRect holgada = zona.rect.adjusted(-tolerancia, -tolerancia, tolerancia, tolerancia);
  const QRect estrecha = zona.rect.adjusted(tolerancia, tolerancia, -tolerancia, -tolerancia);
  EXPECT_TRUE(holgada.contains(dibujo.rect) && dibujo.rect.contains(estrecha))
      << "zone " << zona.nombre.toStdString() << " " << Texto(zona.rect).toStdString() << " does not cover "
      << dibujo.nombre.toStdString() << " " << Texto(dibujo.rect).toStdString();
}

void EsperaTextosEnteros(const QWidget* raiz) {
  for (const QWidget* w : raiz->findChildren<const QWidget*>()) {
    // isVisibleTo answers as if `raiz` were shown, so the form need not be on screen.
    if (!w->isVisibleTo(raiz) || w->width() <= 0) continue;
    int necesario = 0;
    int hay = 0;
    QString texto;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText || l->hasScaledContents()) continue;
      texto = l->text();
      necesario = l->fontMetrics().size(0, texto).width();
      // A negative indent means none was set and takes nothing off. Contents 100 wide with margin
      // 2 and indent 5 leave 100 - 4 - 5 = 91.
      hay = l->contentsRect().width() - 2 * l->margin() - (l->indent() > 0 ? l->indent() : 0);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      if (b->text().isEmpty()) continue;
      texto = b->text();
      // A button's size hint already includes the style's frame and padding, so it is held against
      // the full width, unlike the bare text width of a label.
      necesario = b->sizeHint().width();
      hay = b->width();
    } else {
      continue;
    }
    EXPECT_LE(necesario, hay) << w->objectName().toStdString() << " \"" << texto.toStdString() << "\" needs "
                              << necesario << " px and has " << hay;
  }
}

QRectF RectTexto(const QLabel* l, const QWidget* referencia) {
  const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  // This is the rectangle of the text itself, placed by the label's alignment; it may reach beyond
  // the label when the text is too long.
  const QRect r = l->fontMetrics().boundingRect(cr, static_cast<int>(l->alignment()) | Qt::TextSingleLine, l->text());
  return QRectF(r.translated(l->mapTo(referencia, QPoint(0, 0))));
}

QRectF RectDibujo(const QLabel* l, const QWidget* referencia) {
  const QRect cr = l->contentsRect();
  const QPixmap p = l->pixmap();
  // An unscaled picture is placed by its logical size: 200 pixels at a ratio of 2 take up 100.
  // Scaled contents fill the whole contents rectangle.
  const QRect r = l->hasScaledContents() || p.isNull()
                      ? cr
                      : QStyle::alignedRect(l->layoutDirection(), l->alignment(), p.deviceIndependentSize().toSize(), cr);
  return QRectF(r.translated(l->mapTo(referencia, QPoint(0, 0))));
}

void EsperaLetreroCentrado(const QLabel* letrero, const Pieza& dibujo, const QWidget* referencia, double tolerancia) {
  const QRectF t = RectTexto(letrero, referencia);
  // Converting to QRectF first keeps the centre exact: for x = 0 and width 10 it gives 5, where
  // QRect::center gives 4.
  const QPointF d = t.center() - QRectF(dibujo.rect).center();
  EXPECT_TRUE(std::abs(d.x()) <= tolerancia && std::abs(d.y()) <= tolerancia)
      << letrero->objectName().toStdString() << " \"" << letrero->text().toStdString() << "\" text at "
      << Texto(t.toAlignedRect()).toStdString() << " is off the centre of " << dibujo.nombre.toStdString() << " "
      << Texto(dibujo.rect).toStdString() << " by (" << d.x() << ", " << d.y() << ") px";
}

// Sorts the visible labels into pictures and captions, then checks clickable captions against
// their own frames and captions against the pictures below them. A caption that meets both
// conditions is checked and counted twice.
int EsperaLetrerosCentrados(const QWidget* raiz, double tolerancia) {
  const auto visible = [raiz](const QWidget* w) { return w->isVisibleTo(raiz) && !w->size().isEmpty(); };
  std::vector<const QLabel*> botones;
  std::vector<const QLabel*> letreros;
  // On a 1920 x 1080 form the limit is 518400: a picture of 800 x 600 counts as a button, one of
  // 960 x 540 does not.
  const double areaRaiz = double(raiz->width()) * raiz->height();
  for (const QLabel* l : raiz->findChildren<const QLabel*>()) {
    if (!visible(l)) continue;
    // A picture as large as a quarter of the screen is a background, not a button.
    if (!l->pixmap().isNull() && double(l->width()) * l->height() < areaRaiz / 4) botones.push_back(l);
    // Texts of several lines stay out because RectTexto measures a single line.
    if (l->pixmap().isNull() && !l->text().isEmpty() && !l->wordWrap() && l->textFormat() != Qt::RichText &&
        !l->text().contains(u'\n'))
      letreros.push_back(l);
  }
  int vistos = 0;
  // A command that draws its own frame and caption centres the caption in
  // that frame.
  for (const QLabel* l : letreros)
    if (qobject_cast<const EtiquetaClic*>(l) && (l->alignment() & Qt::AlignHCenter)) {
      EsperaLetreroCentrado(l, PiezaDe(l, raiz), raiz, tolerancia);
      ++vistos;
    }
  for (const QLabel* boton : botones) {
    const QRectF dibujo = RectDibujo(boton, raiz);
    for (const QLabel* letrero : letreros) {
      // A caption of the button stands on it and is no wider than it; a
      // longer text that crosses a small picture is not its caption.
      const QRectF texto = RectTexto(letrero, raiz);
      // A label that contains the picture is its holder, not a caption over it. On a picture 100
      // wide with a tolerance of 2, a text 102 wide is checked and one 103 wide is passed over.
      if (letrero->isAncestorOf(boton) || !dibujo.contains(texto.center()) ||
          texto.width() > dibujo.width() + tolerancia)
        continue;
      EsperaLetreroCentrado(letrero, {boton->objectName(), dibujo.toAlignedRect()}, raiz, tolerancia);
      ++vistos;
    }
  }
  return vistos;
}

}  // namespace zev::prueba
