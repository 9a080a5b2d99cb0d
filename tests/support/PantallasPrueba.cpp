#include "PantallasPrueba.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QAbstractButton>
#include <QLabel>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace zev::prueba {
namespace {

QJsonObject Objeto(const char* nombre, int x, int ancho, int alto, double escala) {
  return QJsonObject{{"name", QString::fromLatin1(nombre)}, {"x", x},         {"y", 0},
                     {"width", ancho},                        {"height", alto}, {"logicalDpi", 96},
                     {"logicalBaseDpi", 96},                  {"dpr", escala}};
}

bool g_pedidas = false;

QString Texto(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

void PidePantallasPrueba() { g_pedidas = true; }

QString PreparaPantallasPrueba() {
  if (!g_pedidas) return {};
  const QByteArray plataforma = qgetenv("QT_QPA_PLATFORM");
  if (!plataforma.isEmpty() && plataforma != "offscreen") return {};
  // The screens stand side by side to the right of the primary one.
  QJsonArray pantallas{Objeto("", 0, 800, 800, 1)};
  int x = 800;
  for (const PantallaPrueba& p : kPantallasPrueba) {
    pantallas.append(Objeto(p.nombre, x, p.ancho, p.alto, p.escala));
    x += p.ancho;
  }
  const QString ruta =
      QDir::tempPath() + QStringLiteral("/zev-pantallas-%1.json").arg(QCoreApplication::applicationPid());
  QFile f(ruta);
  if (!f.open(QIODevice::WriteOnly) ||
      f.write(QJsonDocument(QJsonObject{{"screens", pantallas}, {"windowFrameMargins", false}}).toJson()) < 0 || !f.flush())
    return {};
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + ruta.toLocal8Bit());
  return ruta;
}

QScreen* Pantalla(const PantallaPrueba& p) {
  for (QScreen* s : QGuiApplication::screens())
    if (s->name() == QLatin1String(p.nombre)) return s;
  return nullptr;
}

Pieza PiezaDe(const QWidget* w, const QWidget* referencia, const QString& nombre) {
  return {nombre.isEmpty() ? w->objectName() : nombre, QRect(w->mapTo(referencia, QPoint(0, 0)), w->size())};
}

QRect RectFraccion(const QRectF& f, const QSize& pantalla) {
  return QRectF(f.x() * pantalla.width(), f.y() * pantalla.height(), f.width() * pantalla.width(),
                f.height() * pantalla.height())
      .toAlignedRect();
}

void EsperaDentro(const Pieza& p, const Pieza& marco) {
  EXPECT_TRUE(marco.rect.contains(p.rect))
      << p.nombre.toStdString() << " " << Texto(p.rect).toStdString() << " is not inside "
      << marco.nombre.toStdString() << " " << Texto(marco.rect).toStdString();
}

void EsperaSinSolapes(const std::vector<Pieza>& piezas) {
  for (size_t i = 0; i < piezas.size(); ++i)
    for (size_t j = i + 1; j < piezas.size(); ++j)
      EXPECT_FALSE(piezas[i].rect.intersects(piezas[j].rect))
          << piezas[i].nombre.toStdString() << " " << Texto(piezas[i].rect).toStdString() << " overlaps "
          << piezas[j].nombre.toStdString() << " " << Texto(piezas[j].rect).toStdString();
}

void EsperaCubre(const Pieza& zona, const Pieza& dibujo, int tolerancia) {
  const QRect holgada = zona.rect.adjusted(-tolerancia, -tolerancia, tolerancia, tolerancia);
  const QRect estrecha = zona.rect.adjusted(tolerancia, tolerancia, -tolerancia, -tolerancia);
  EXPECT_TRUE(holgada.contains(dibujo.rect) && dibujo.rect.contains(estrecha))
      << "zone " << zona.nombre.toStdString() << " " << Texto(zona.rect).toStdString() << " does not cover "
      << dibujo.nombre.toStdString() << " " << Texto(dibujo.rect).toStdString();
}

void EsperaTextosEnteros(const QWidget* raiz) {
  for (const QWidget* w : raiz->findChildren<const QWidget*>()) {
    if (!w->isVisibleTo(raiz) || w->width() <= 0) continue;
    int necesario = 0;
    int hay = 0;
    QString texto;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
      if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText || l->hasScaledContents()) continue;
      texto = l->text();
      necesario = l->fontMetrics().size(0, texto).width();
      hay = l->contentsRect().width() - 2 * l->margin() - (l->indent() > 0 ? l->indent() : 0);
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
      if (b->text().isEmpty()) continue;
      texto = b->text();
      necesario = b->sizeHint().width();
      hay = b->width();
    } else {
      continue;
    }
    EXPECT_LE(necesario, hay) << w->objectName().toStdString() << " \"" << texto.toStdString() << "\" needs "
                              << necesario << " px and has " << hay;
  }
}

}  // namespace zev::prueba
