/*
 * Draws the function-key page and the slides of the marking exercise, then saves them once per
 * language. The text stands in the drawing functions themselves: T picks the language of each line
 * and Pagina gives the pages their common colour. GrabaDiapositivasShell runs the whole job,
 * creating the folders first and stopping at the first failure.
 */
#include "DiapositivasShell.h"

#include <QDir>

#include <array>

#include "PaginaAyuda.h"

namespace zev {
namespace {

QImage Pagina(const QString& titulo, const QStringList& lineas) {
  return DibujaPaginaAyuda(titulo, lineas, QColor(60, 60, 100));
}

// Any idioma other than 0 gives English. The literals hold accented letters, which take more than
// one byte in UTF-8, so reading them as Latin-1 would garble the Spanish text.
QString T(int idioma, const char* espanol, const char* ingles) {
  return QString::fromUtf8(idioma == 0 ? espanol : ingles);
}

}  // namespace

QImage DibujaFunciones(int idioma) {
  return Pagina(T(idioma, "Teclas de función", "Function keys"),
                {T(idioma, "F1   muestra u oculta esta página", "F1   shows or hides this page"),
                 T(idioma, "F3   cambia el puntero sobre el campo", "F3   changes the pointer over the field"),
                 T(idioma, "F5   campo gris", "F5   grey field"),
                 T(idioma, "F10  metrónomo sí / no", "F10  metronome on / off"),
                 T(idioma, "F11  metrónomo más lento", "F11  slower metronome"),
                 T(idioma, "F12  metrónomo más rápido", "F12  faster metronome"),
                 T(idioma, "Esc  termina el ejercicio en curso", "Esc  ends the exercise in progress")});
}

// There is no wrap-around here: 0 and 1 have their own slides and every other j gives the third.
// Raising kDiapositivasMarca without adding a case would therefore save the third slide again
// under a new number.
QImage DibujaDiapositivaMarca(int j, int idioma) {
  const QString titulo = T(idioma, "Marca Caracteres", "Mark Characters");
  switch (j) {
    case 0:
      return Pagina(titulo, {T(idioma, "En el centro aparece una rejilla de letras.", "A grid of letters shows in the middle."),
                             T(idioma, "En el borde aparece una letra cada vez.", "One letter at a time shows on the border."),
                             T(idioma, "Pulse en la rejilla la letra igual a la del borde.",
                               "Click in the grid the letter equal to the border one.")});
    case 1:
      return Pagina(titulo, {T(idioma, "Un fallo se marca en rojo.", "A wrong click flashes red."),
                             T(idioma, "Al encontrar todas, se muestra el tiempo.", "When all are found, the time shows."),
                             T(idioma, "Esc o la esquina superior izquierda terminan.",
                               "Esc or the top left corner ends the run.")});
    default:
      return Pagina(titulo, {T(idioma, "El panel Periferia elige los lados del borde.", "The Periphery panel chooses the sides."),
                             T(idioma, "Los datos fijan tamaño y espaciado de las letras.",
                               "The data set the size and spacing of the letters."),
                             T(idioma, "Graba resultados guarda la sesión del paciente.",
                               "Save results keeps the patient's session.")});
  }
}

Resultado GrabaDiapositivasShell(const QString& carpetaPrograma) {
  // The position in this array is the language number given to the drawing functions, so swapping
  // the names would put Spanish pages in Help.
  const std::array<const char*, 2> carpetas = {"Ayuda", "Help"};
  for (int idioma = 0; idioma < 2; ++idioma) {
    const QString ayuda = carpetaPrograma + u'/' + QLatin1String(carpetas[idioma]);
    const QString marca = ayuda + QStringLiteral("/ZEV_Marca");
    // mkpath creates missing parents too, so making the sub-folder also makes the language folder
    // that Funciones.bmp goes into. It has to run before the first save.
    if (!QDir().mkpath(marca)) return Resultado::Fallo(QStringLiteral("cannot create the folder %1").arg(marca));
    if (Resultado r = GrabaImagen(ayuda + QStringLiteral("/Funciones.bmp"), DibujaFunciones(idioma), "BMP"); !r)
      return r;
    for (int j = 0; j < kDiapositivasMarca; ++j) {
      // Slides count from 0 in code and from 1 on disk: j = 2 becomes Diapositiva3.jpg.
      const QString ruta = marca + QStringLiteral("/Diapositiva%1.jpg").arg(j + 1);
      if (Resultado r = GrabaImagen(ruta, DibujaDiapositivaMarca(j, idioma), "JPG"); !r) return r;
    }
  }
  // Reached only after all eight pictures, one page and three slides in each of two languages,
  // have been saved. After an early return the files already written stay on disk.
  return Resultado::Bien();
}

}  // namespace zev
