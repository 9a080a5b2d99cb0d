/*
 * Holds the administrator's help texts in both languages and paints them as full pages.
 * GrabaDiapositivas passes the folder name, the page count and DibujaDiapositivaAdmin to
 * GrabaDiapositivasAyuda, so the drawing function serves as a callback taking a page index and a
 * language. Each call builds its page from nothing: background, band with the program name, title,
 * hint lines and page number, painted in that order because later layers cover earlier ones. The
 * only shared state is the constant table kPaginas, whose order is the order of the pages.
 */
#include "Diapositivas.h"

#include "PaginaAyuda.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace zev {
namespace {

// One help page in both languages. The texts are plain pointers to UTF-8 literals, so the table
// owns nothing and needs no cleaning up; they are turned into QString only when a page is drawn.
struct Pagina {
  // Index 0 is Spanish and index 1 English, the same numbering as the variable lengua in
  // DibujaDiapositivaAdmin.
  const char* titulo[2];
  // Seven is the most lines a page can hold. A page with fewer leaves the remaining pointers null:
  // the "Idioma" page gives five texts, so its last two entries are null and the drawing loop
  // passes over them. An eighth text would not compile.
  std::array<const char*, 7> espanol;
  std::array<const char*, 7> ingles;
};

// The screen each slide belongs to, in the order the screens' help icons
// reach them (slides 1 and 3 are reached by paging): what the screen is for
// and what each of its commands does, in the captions the screen shows.
const std::array<Pagina, kDiapositivasAdmin> kPaginas = {{
    {{"Administrador", "System administrator"},
     {"Escriba la clave del administrador en las cuatro casillas:", "con la clave correcta se abre el menú principal.",
      "“English” cambia el idioma de los textos y de la ayuda.", "“Fin” cierra el programa.",
      "El signo de interrogación abre la ayuda de cada pantalla.",
      "Un clic en la diapositiva pasa a la siguiente; Ctrl + clic", "vuelve a la anterior; el botón derecho cierra la ayuda."},
     {"Type the administrator's password in the four boxes:", "the right password opens the main menu.",
      "“Español” switches the texts and the help to Spanish.", "“End” closes the program.",
      "The question mark opens the help of each screen.", "A click on a slide shows the next one; Ctrl + click",
      "goes back to the previous one; the right button closes help."}},
    {{"Idioma", "Language"},
     {"Pinche el nombre del otro idioma para cambiar", "todos los textos del programa y su ayuda.",
      "El cambio se hace en la portada o en el menú principal.", "El idioma elegido se guarda: el menú de la familia",
      "y los ejercicios se abren también en ese idioma."},
     {"Click the name of the other language to switch", "every text of the program and its help.",
      "It can be changed on the cover or on the main menu.", "The language chosen is stored: the family menu",
      "and the exercises open in that language too."}},
    {{"Administrador", "System administrator"},
     {"Gestión de pacientes: alta, baja, nombre e ID de cada paciente.",
      "Gestión de doctores: código, nombre y clave de cada doctor.",
      "Crea fichero Excel: los programas que exportan los resultados.", "Cambia contraseña: la clave del administrador.",
      "Ver últimos cambios: lo que se ha cambiado en el mes.", "Copia de seguridad: copia o recupera los resultados.",
      "La fecha abre el calendario; “Fin del programa” lo cierra."},
     {"Patient management: add, remove, rename or re-ID patients.",
      "Doctor management: each doctor's code, name and password.",
      "Create Excel file: the programs that export the results.", "Change password: the administrator's password.",
      "View last changes: what was changed during the month.", "Backup copy: copy or restore the results.",
      "The date opens the calendar; “End of program” closes it."}},
    {{"ZEV Vision, ZEV Sport, ZEV Neuro, ZEV Test", "ZEV Vision, ZEV Sport, ZEV Neuro, ZEV Test"},
     {"Pinche el icono de una familia para abrir su menú.", "La familia se abre con el paciente elegido",
      "en la gestión de pacientes, y el administrador se cierra.", "Solo se muestran las familias instaladas."},
     {"Click a family's icon to open its menu.", "The family opens with the patient chosen",
      "in the patient management, and the administrator closes.", "Only the installed families are shown."}},
    {{"Gestión de pacientes", "Patient management"},
     {"Pinche en la lista de pacientes para pasar los datos al editor.",
      "Si modifica el nombre o el ID del paciente,", "pulse “Guarda cambios” para grabarlos;",
      "un ID nuevo pasa también a sus ficheros de resultados.", "Si el ID ya existe, se ofrece unir los dos pacientes.",
      "“Alta de paciente” abre la pantalla de nuevo paciente;", "“Baja de paciente” lo borra y conserva sus resultados."},
     {"Click on the list of patients to pass the data to the editor.",
      "If you modify the patient's name or ID,", "press “Save changes” to record them;",
      "a new ID also goes to the patient's results files.", "If the ID exists already, you may merge both patients.",
      "“New patient” opens the new-patient screen;", "“Remove patient” removes it and keeps its results."}},
    {{"Gestión de doctores", "Doctor management"},
     {"Pinche en la lista de doctores para pasar los datos al editor.",
      "Si modifica los datos del doctor, pulse “Guarda cambios”.",
      "“Alta de doctor”: complete los datos del nuevo doctor", "y pulse “Guarda cambios” para grabarlos.",
      "El código tiene hasta 5 letras, números, - o _;", "la clave, 4 letras o números.",
      "“Baja de doctor” borra el doctor elegido."},
     {"Click on the list of doctors to pass the data to the editor.",
      "If you modify the doctor's data, press “Save changes”.", "“New doctor”: complete the new doctor's data",
      "and press “Save changes” to record them.", "The code has up to 5 letters, digits, - or _;",
      "the password, 4 letters or digits.", "“Remove doctor” removes the doctor chosen."}},
    {{"Cambio de clave", "Change of password"},
     {"Escriba la clave nueva en “Nueva clave”", "y otra vez en “Confirme clave”.",
      "Si las dos coinciden, la clave se cambia", "y el cambio se anota en la lista de cambios.",
      "Si no coinciden, la clave anterior sigue valiendo."},
     {"Type the new password in “New password”", "and again in “Confirm password”.",
      "When both agree, the password is changed", "and the change is noted in the changes listing.",
      "When they differ, the old password still holds."}},
    {{"Listado de cambios", "Changes listing"},
     {"Los cambios del mes, uno por línea: fecha, hora y cambio.",
      "Se anotan las altas y bajas de pacientes y de doctores,", "los cambios de nombre y de ID de los pacientes,",
      "los datos y claves de los doctores y la clave del administrador.",
      "Los nombres se guardan cifrados, nunca en claro."},
     {"The changes of the month, one a line: date, hour and change.",
      "New and removed patients and doctors are noted,", "changes of a patient's name or ID,",
      "doctors' data and passwords and the administrator's password.",
      "The names are stored scrambled, never in clear."}},
    {{"Nuevo paciente", "New Patient"},
     {"El ID puede tener hasta 9 letras, números, - o _;", "no puede ser el de otro paciente.",
      "Un nombre no puede llevar comillas (\").", "Complete los datos y pulse “Incluye paciente”:",
      "el paciente pasa a la lista y al registro de cambios."},
     {"The ID can contain up to 9 letters, numbers, - or _;", "it cannot be another patient's ID.",
      "A name cannot contain double quotes (\").", "Complete data and press “Include patient”:",
      "the patient goes to the list and to the changes listing."}},
    {{"Creación de ficheros Excel", "Excel Files Creation"},
     {"La lista muestra los programas instalados", "que crean ficheros Excel con los resultados.",
      "Pinche un programa para abrirlo;", "el administrador sigue abierto mientras tanto."},
     {"The list shows the installed programs", "that create Excel files from the results.",
      "Click a program to open it;", "the administrator stays open meanwhile."}},
    {{"Copia de seguridad", "Backup copy"},
     {"“Crea copia de resultados” propone el nombre de la copia;", "“Graba resultados” copia entera la carpeta",
      "de resultados con ese nombre.", "“Recupera copia de resultados”: seleccione una copia",
      "de la lista y pulse “Recupera resultados”; tras confirmar,",
      "los resultados se leen de la copia y los que había", "se guardan antes como una copia más."},
     {"“Create results backup” proposes the name of the copy;", "“Save results” copies the whole results folder",
      "under that name.", "“Restore results backup”: select one of the copies",
      "in the list and press “Restore results”; once confirmed,", "the results are read from the copy, and the ones",
      "there were are first kept as one more copy."}},
}};

// The page size comes from the shared help page, so these slides change size with it. The
// distances from the top are fixed pixels, though, and a smaller height would bring the hint lines
// and the page number closer together.
constexpr int kAncho = kAnchoPaginaAyuda;
constexpr int kAlto = kAltoPaginaAyuda;

QFont Letra(int pixeles, bool negrita) { return LetraAyuda(pixeles, negrita); }

}  // namespace

// j must lie between 0 and kDiapositivasAdmin - 1, since it indexes the table without a check. The
// page shows j + 1, so j = 0 is lettered as page 1 and j = 10 as page 11.
QImage DibujaDiapositivaAdmin(int j, int idioma) {
  QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
  // 3780 dots per metre is about 96 dots per inch (3780 * 0.0254 = 96.01). Setting it on the image
  // before the painter opens gives the page a stated resolution instead of the one Qt would
  // otherwise assume.
  imagen.setDotsPerMeterX(3780);
  imagen.setDotsPerMeterY(3780);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // The gradient runs from top to bottom only, as both of its ends have x = 0; it goes from a pale
  // blue to a slightly deeper one.
  QLinearGradient fondo(0, 0, 0, kAlto);
  fondo.setColorAt(0, QColor(232, 243, 247));
  fondo.setColorAt(1, QColor(196, 222, 234));
  // This fill covers the whole rectangle, which matters because a new QImage starts with undefined
  // pixels. It must come before everything else on the page.
  p.fillRect(imagen.rect(), fondo);
  // The dark band takes the top 96 pixels. The program name below uses the same height with
  // vertical centring, so the two numbers have to change together.
  p.fillRect(QRect(0, 0, kAncho, 96), QColor(12, 46, 89));
  p.setPen(QColor(232, 243, 247));
  p.setFont(Letra(40, true));
  p.drawText(QRect(32, 0, kAncho - 64, 96), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZEV_Admin"));

  const Pagina& pagina = kPaginas[static_cast<size_t>(j)];
  // Only 0 selects Spanish; any other value gives English, so the index into titulo stays within
  // its two entries.
  const int lengua = idioma == 0 ? 0 : 1;
  // The pen was pale for the dark band. From here on the text lies on the light background and
  // takes the band's dark blue, which stays set for the title, the hints and the page number.
  p.setPen(QColor(12, 46, 89));
  p.setFont(Letra(36, true));
  p.drawText(QRect(48, 128, kAncho - 96, 64), Qt::AlignLeft | Qt::AlignVCenter,
             QString::fromUtf8(pagina.titulo[lengua]));
  p.setFont(Letra(24, false));
  // Top of the first hint, 20 pixels below the title box, which ends at 128 + 64 = 192. With a
  // step of 48 pixels, a full page puts its seventh line at 212 + 6 * 48 = 500, and that line's
  // box ends at 540.
  int arriba = 212;
  for (const char* linea : lengua == 0 ? pagina.espanol : pagina.ingles) {
    // Null entries are the unused tail of a short page. They are skipped before the position
    // advances, so they leave no gap.
    if (!linea) continue;
    // The box is 72 pixels in from both sides and the flags ask for no word wrap. A long hint
    // therefore does not flow onto a second line; it has to be split in the table.
    p.drawText(QRect(72, arriba, kAncho - 144, 40), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(linea));
    arriba += 48;
  }
  p.setFont(Letra(24, true));
  // The page number is placed from the bottom edge: its box starts 72 pixels above it and is 48
  // high, which leaves 24 pixels free beneath.
  p.drawText(QRect(48, kAlto - 72, kAncho - 96, 48), Qt::AlignLeft | Qt::AlignVCenter,
             (lengua == 0 ? QStringLiteral("Página %1") : QStringLiteral("Page %1")).arg(j + 1));
  return imagen;
}

// The folder name given here is the sub-folder used under each language's help folder. The count
// is the same constant that sizes kPaginas, so the indexes asked for and the table stay in step
// when a page is added.
Resultado GrabaDiapositivas(const QString& carpetaPrograma) {
  return GrabaDiapositivasAyuda(carpetaPrograma, QStringLiteral("ZEV_Admin"), kDiapositivasAdmin, DibujaDiapositivaAdmin);
}

}  // namespace zev
