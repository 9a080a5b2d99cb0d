#pragma once

// The pictures of the family menu (program folder, Graficos/): the
// backgrounds of its main page and of its five pages of programs, with the
// buttons and arrows drawn where the menu lays its click zones, and the
// administrator's logo shown among the families.

#include <QImage>
#include <QString>

#include "Resultado.h"

namespace zev {

// Page pictures ImgMenu<k>.png, k = 0 main page, 1 diagnosis, 2 treatment,
// 3 group page, 4 coordination, 7 characters; 1920 x 1080.
QImage DibujaPaginaMenu(int k);
// 256 x 256.
QImage DibujaLogoAdmin();

Resultado GrabaGraficosMenu(const QString& carpeta);

}  // namespace zev
