#pragma once

// The toggle pictures the generator draws for the exercises: a rounded cell
// of 96 x 96 pixels, framed, in the program's "on" colour or the common
// "off" grey, with the symbol drawn over it in light ink.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <functional>

namespace zev::celda {

inline constexpr int kLado = 96;
inline const QColor kTinta(233, 237, 244);
inline const QColor kApagado(60, 60, 70);
inline const QColor kRojo(255, 80, 80);

// The cell, `dibuja` called with the ink pen (4 px, round ends) set.
QImage Celda(const QColor& colorEncendido, bool encendido, const std::function<void(QPainter&)>& dibuja);
// A caption centred in `caja`, in DejaVu Sans of `pixeles` pixels.
void Texto(QPainter& p, const QRectF& caja, const QString& texto, int pixeles, bool negrita = true);

}  // namespace zev::celda
