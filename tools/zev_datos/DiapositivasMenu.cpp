/*
 * Keeps the text of the family menu's twenty help pages in one table and turns a page of it into
 * an image on request. The drawing function looks up the page, converts the lines of the chosen
 * language and leaves the layout to the shared page helper. The saving function gives that drawing
 * function, the page count and the folder name to the shared writer. These pages carry text alone,
 * without drawings of their own.
 */
#include "DiapositivasMenu.h"

#include <array>
#include <vector>

#include "PaginaAyuda.h"

namespace zev {
namespace {

// Title and lines are plain pointers to string literals, which last as long as the program, so
// nothing here owns or frees text. The title is indexed by language, 0 Spanish and 1 English. The
// two line lists are independent: nothing pairs them up, and they may differ in length.
struct Pagina {
  const char* titulo[2];
  std::vector<const char*> espanol;
  std::vector<const char*> ingles;
};

// One page a screen or command of the menu, in the order the clinician
// meets them; the pages the help buttons open are 5 (preferences), 16
// (patient manager) and 19 (patient editing).
const std::array<Pagina, kDiapositivasMenu>& Paginas() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid. Positions count from 0 while slides count from 1: the patient manager's slide 16 is
  // entry 15. A page inserted in the middle would shift the later ones and make the help buttons
  // open the wrong slide, so new pages belong after entry 18 unless those numbers change too.
  static const std::array<Pagina, kDiapositivasMenu> kPaginas = {{
      {{"ZEV Vision", "ZEV Vision"},
       {"Menú principal de la familia de visión", "Elija un grupo de programas"},
       {"Main menu of the vision family", "Choose a group of programs"}},
      {{"Clave", "Password"},
       {"La gestión y las preferencias piden clave", "Pulse el fondo para ver el teclado"},
       {"The manager and the preferences ask for a password", "Click the background to show the keypad"}},
      {{"Diagnóstico", "Diagnosis"}, {"Pruebas de diagnóstico visual"}, {"Visual diagnosis tests"}},
      {{"Tratamiento", "Treatment"}, {"Ejercicios de tratamiento"}, {"Treatment exercises"}},
      {{"Preferencias", "Preferences"},
       {"Tamaño de pantalla, colores, letras y sonidos", "Guarde las preferencias al terminar"},
       {"Screen size, colours, fonts and sounds", "Save the preferences when done"}},
      {{"Colores", "Colours"}, {"Paletas normal, anaglifo y fototerapia"}, {"Normal, anaglyph and phototherapy palettes"}},
      {{"Tipos de letra", "Fonts"}, {"Las 16 letras que ofrecen los ejercicios"}, {"The 16 fonts the exercises offer"}},
      {{"Sonidos", "Sounds"}, {"Metrónomo y pitidos de acierto y fallo"}, {"Metronome and right and wrong beeps"}},
      {{"Taquistoscopios", "Tachistoscopes"}, {"Programas de presentación breve"}, {"Short exposure programs"}},
      {{"Coordinación", "Coordination"}, {"Ejercicios visomotores"}, {"Visuomotor exercises"}},
      {{"Caracteres", "Characters"}, {"Contar, marcar e iguales o distintos"}, {"Count, mark, equal or different"}},
      {{"Lógica y construcción", "Logic and construction"}, {"Cartas, Tangram y Parquetry"}, {"Cards, Tangram and Parquetry"}},
      {{"Laberintos y caminos", "Mazes and paths"}, {"Laberintos, caminos y GeoBoard"}, {"Mazes, paths and GeoBoard"}},
      {{"Calendario", "Calendar"}, {"Pulse la fecha para ver el mes", "Pulse el calendario para cerrarlo"},
       {"Click the date to see the month", "Click the calendar to close it"}},
      {{"Otros programas", "Other programs"}, {"Los logos abren el administrador u otra familia"},
       {"The logos open the administrator or another family"}},
      {{"Gestión de pacientes", "Patient management"},
       {"Escriba el ID y pulse Intro, o busque por nombre", "Pinche un paciente para ver sus pruebas",
        "Nuevo paciente añade un paciente", "Editar muestra la barra de edición"},
       {"Type the ID and press Enter, or search by name", "Click a patient to see his tests",
        "New patient adds a patient", "Edit shows the editing bar"}},
      {{"Pruebas y sesiones", "Tests and sessions"},
       {"Por pruebas: pinche una prueba y luego una sesión", "Por sesiones: pinche una fecha y luego una prueba",
        "La sesión pinchada se abre en su programa"},
       {"By tests: click a test, then a session", "By sessions: click a date, then a test",
        "The clicked session opens in its program"}},
      {{"Hoja de informe", "Report board"},
       {"Muestra los resúmenes de las sesiones elegidas", "Pinche la hoja para pasar de página",
        "El botón derecho la cierra; la impresora imprime la página"},
       {"Shows the summaries of the chosen sessions", "Click the board to turn the page",
        "The right button closes it; the printer prints the page"}},
      {{"Edición de pacientes", "Patient editing"},
       {"Actualiza nombre guarda el nombre escrito", "Cambia ID renombra todas las pruebas",
        "Borra paciente pregunta antes de borrar resultados", "Volver regresa a la barra de búsqueda"},
       {"Update name saves the typed name", "Change ID renames every test",
        "Delete patient asks before deleting results", "Back returns to the search bar"}},
      {{"ZEV Vision", "ZEV Vision"}, {"Fin de la ayuda"}, {"End of help"}},
  }};
  return kPaginas;
}

}  // namespace

QImage DibujaDiapositivaMenu(int j, int idioma) {
  // The index is used as it comes, without wrapping or checking, so j has to lie between 0 and 19.
  const Pagina& pagina = Paginas()[j];
  QStringList lineas;
  // Both branches name a vector of the same type, so the loop runs over the table's own list and
  // copies none. The order of the lines is kept: j = 1 in English gives the line on the password
  // first and the one on the keypad second.
  for (const char* linea : idioma == 0 ? pagina.espanol : pagina.ingles) lineas << QString::fromUtf8(linea);
  // The language is an array index here, so it must be exactly 0 or 1, although the choice of
  // lines above would take any other number as English.
  return DibujaPaginaAyuda(QString::fromUtf8(pagina.titulo[idioma]), lineas, QColor(90, 71, 112));
}

Resultado GrabaDiapositivasMenu(const QString& carpetaPrograma) {
  // The count passed is also the table's length, so the two can't drift apart; raising it without
  // adding a page would leave an entry whose title pointers are null. The writer's result is
  // returned unchanged, and a failure reaches the caller.
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEVVision4"), kDiapositivasMenu, DibujaDiapositivaMenu);
}

}  // namespace zev
