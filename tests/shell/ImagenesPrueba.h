#pragma once

// Pictures compared as the screen shows them: an installed picture and
// what a clickable label shows, both in one pixel format.

#include "EtiquetaClic.h"
#include "InstalacionPrueba.h"

#include <QImage>
#include <QPixmap>
#include <QString>

namespace zev::prueba {

// A picture of the built installation's Prog/Graficos.
inline QImage Grafico(const QString& nombre) {
  return QImage(InstalacionConstruida() + QStringLiteral("/Prog/Graficos/") + nombre)
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// What a button shows.
inline QImage Muestra(const EtiquetaClic* boton) {
  return boton->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace zev::prueba
