#pragma once

// The help the maze and the path cannot start without, taken from the
// build into a test installation: the program's slides and the
// function-key page.

#include "InstalacionPrueba.h"

#include <QFile>
#include <QString>

namespace zev::prueba {

inline QStringList InstalaAyudaLaberinto(const InstalacionPrueba& inst, const QString& subcarpeta,
                                         const QString& extension) {
  QStringList faltan = inst.TomaDiapositivas(subcarpeta, 4, extension);
  const QString funciones = QStringLiteral("Prog/Ayuda/Funciones.bmp");
  if (!QFile::copy(InstalacionConstruida() + u'/' + funciones, inst.Ruta(funciones))) faltan << funciones;
  return faltan;
}

}  // namespace zev::prueba
