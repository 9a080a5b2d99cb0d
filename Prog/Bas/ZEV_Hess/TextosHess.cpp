#include "TextosHess.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace zev::hess {
namespace {

struct Linea {
  int linea;
  const char* espanol;
  const char* ingles;
};

// Idioma lines, as the installed tables number them.
const std::vector<Linea>& LineasIdioma() {
  static const std::vector<Linea> l = {
      {2, "Ayuda", "Help"},
      {32, "O.D.", "O.D."},
      {33, "O.I.", "O.S."},
      {35, "Sonido", "Sound"},
      {36, "¿Desea borrar el fichero", "Do you want to erase "},
      {37, "Debe dar un I.D. del paciente", "A patient I.D. is required"},
      {38, "Página enviada a la impresora.", "Page sent to printer."},
      {39, "¿Quiere grabar los datos en ", "         Saving Results in File:"},
      {40, "Resultados grabados en", "Data saved in "},
      {51, "Se han grabado las preferencias", "Preferences saved"},
      {52, "Se aplican preferencias por defecto", "Default preferences applied"},
      {53, "Valor mínimo", "Lowest value"},
      {54, "Valor máximo", "Highest value"},
      {64, "Distancia de trabajo (cm)", "Working Distance (cm)"},
      {65, " Inicia ejecución ", " Start "},
      {66, "Inicializa resultados", "Erase results"},
      {67, "Graba resultados", "Save results"},
      {68, "Lee resultados", "Load results"},
      {69, "Gráfico de progreso", "Progress graph"},
      {70, "Imprime pantalla", "Print screen"},
      {71, "Graba preferencias", "Save preferences"},
      {73, "Crea Excel", "Create Excel"},
      {74, "Ayuda", "Help"},
      {75, "Menú", "Return to menu"},
      {88, "   Fin del programa", "        Program End"},
      {89, "  ¿Graba resultados en", "     Save results in"},
      {90, "OK", "OK"},
      {91, "SI", "YES"},
      {93, "Cancela", "Cancel"},
      {98, "Nombre de fichero", "File Name"},
      {99, "Busca Resultados", "Search for Results"},
      {100, "¿Graba las preferencias", "Do you want to save current "},
      {101, "actuales como permanentes? ", "preferences as permanent? "},
      {102, "Imprimiendo pantalla.", "Printing Screen."},
      {103, "Prepare la impresora", "Check the printer is ready"},
      {104, "Ojo derecho", "Right eye"},
      {105, "Ojo izquierdo", "Left eye"},
      {118, "Vista", "Preview"},
      {129, "Datos", "Data"},
      {145, "Sin sonido", "No sound"},
      {186, "Medida", "Measurement"},
      {234, "Pulse para continuar", "Press to continue"},
      {280, "Rojo en OD", "Red in O.D."},
      {281, "Rojo en OI", "Red in O.S."},
      {284, "Sin flash", "No flash"},
      {285, "Flash rojo", "Red flash"},
      {286, "Flash cián", "Cyan flash"},
      {287, "Rojo y cián", "Red and cyan"},
      {296, "Dioptrías prismáticas", "Prism diopters"},
      {301, "Pulsos por segundo", "Pulses per second"},
      {302, "Porcentaje de luz", "Light percentage"},
      {383, "Desviación", "Deviation "},
      {384, "Desviación", "Deviation"},
      {385, "Longitud de fijación", "Fixation Length"},
      {386, "Anchura de fijación", "Fixation Width"},
      {387, "Posición horizontal", "Horizontal location"},
      {388, "Posición vertical", "Vertical location"},
      {389, "Se ven todas las fijaciones", "All fixations are shown"},
      {390, "Se muestra una sola fijación", "One fixation is shown"},
      {391, "Medidas en milímetros", "Results in millimeters"},
      {392, "Medidas en dioptrías prismáticas", "Results in prism diopters"},
  };
  return l;
}

QString Texto(int lengua, const char* espanol, const char* ingles) {
  return QString::fromUtf8(lengua == 0 ? espanol : ingles);
}

}  // namespace

TextosEjercicio TablasIncorporadas(int lengua) {
  QStringList general, idioma;
  for (int k = 0; k < kLineasGeneral; ++k) general << QString();
  for (int k = 0; k < kLineasIdioma; ++k) idioma << QString();
  general[124 - 1] = Texto(lengua, "Hess-Lancaster", "Hess - Lancaster");
  for (const Linea& l : LineasIdioma()) idioma[l.linea - 1] = Texto(lengua, l.espanol, l.ingles);
  return TextosEjercicio(general, idioma, lengua);
}

std::array<QString, 2> AvisoIncorporado(int lengua) {
  return {Texto(lengua, "OJO DERECHO", "   RIGHT   EYE"), Texto(lengua, "OJO IZQUIERDO", "   LEFT   EYE")};
}

std::array<QString, 2> MedidaIncorporada(int lengua) {
  return {Texto(lengua, "Medida del ojo derecho", "Right eye measurement"),
          Texto(lengua, "Medida del ojo izquierdo", "Left eye measurement")};
}

}  // namespace zev::hess
