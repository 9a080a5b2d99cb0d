#pragma once

// The start of a program of the suite: the application object, the decimal
// sign test, the form shown full screen, and its load event; and its end
// (TerminaProceso). Every program's main() is this one call with its form.

#include "Decimales.h"
#include "FinProceso.h"

#include <QApplication>

#include <functional>

class QLoggingCategory;

namespace zev {

void PreparaAplicacion(QApplication& app, const QString& nombre);

// The administrator lists the results folders on several worker threads at
// start; a program calls this first thing. Each worker allocates from a memory arena of its own,
// which the system library grows a page range at a time by a call that
// takes the process's memory-map lock: tens of thousands of names listed on
// several workers at once queued there. Arenas grow by several MiB at a
// time after this (address space only; memory is used as it is touched).
void ReservaCrecimientoMemoria();

// Reads the system's font list on a worker thread, so that the first
// caption a form lays out finds it read instead of reading it then on the
// event loop. Called once the application object exists.
void AnticipaFuentes();

// Ends the program. The end is queued on the event loop, so an end asked for
// during start-up, before the loop runs, still ends the process instead of
// leaving it running without a window.
void TerminaAplicacion();

// A program's one window: named as its form, borderless (it covers the
// screen), with the form's default font, bold Arial of the given size.
void PreparaFormulario(QWidget* form, const QString& nombre, const QString& titulo, double puntos);

// Runs crea, which makes controls of a form that may be on the screen
// already (the part of its controls its first paint does not need, made
// while the start-up timer runs). A control it makes directly on the form
// and neither shows nor hides is shown, as it would have been had it been
// made before the form was shown.
void CreaEnFormularioMostrado(QWidget* form, const std::function<void()>& crea);

// Has the platform make the mouse pointer of the control the mouse stands
// over. Under X11 a pointer is made on the display server the first time
// it is set on a window, with a round trip for a pointer drawn from a
// picture. Made as the mouse enters that control, when the window appears,
// that round trip waited for the server to take the window's first full
// images and held the first screen back. Made before them, setting it
// then is one small request. Nothing when the mouse is outside the window,
// its control keeps the window's pointer, or an override pointer is in
// force.
void HazPunteroBajoElRaton(QWidget* ventana);

// Under X11, runs HazPunteroBajoElRaton when the display server first
// exposes the window, before its first paint is sent. Nothing on other
// platforms.
void PunteroAlExponer(QWidget* ventana);

// Who shows the window: the start, once the load event has run (the
// administrator, the menu), or the form itself at the end of its own
// start-up (the exercises).
enum class MuestraVentana { AlCargar, ElFormulario };

// Reports "pantalla pintada" on the category once the screen has been
// painted for the first time from now on, after its paint has finished; the
// start-up benchmark switches the category on, it is off otherwise.
void MarcaPrimeraPintura(QWidget* pantalla, const QLoggingCategory& categoria);

// Runs despues once the screen has been painted for the first time from
// now on, after its paint has finished: work the first screen does not
// show (a panel filled from many files) then never delays it.
void TrasPrimeraPintura(QWidget* pantalla, std::function<void()> despues);

// Once the screen has been painted for the first time from now on, loads
// the sound and printing modules on a worker thread (AnticipaModulos), so
// that the first beep or print finds them loaded and the first paint never
// waits for them. Called where the program marks its first screen.
void AnticipaModulosTrasPintura(QWidget* pantalla);

// The program's own name, that of its executable without the platform's
// suffix ("ZEV_Marca"): the title of a window that gives none, so the task
// bar and the window list tell the programs apart.
QString NombrePrograma();

// The end of the system's session: when the session manager asks the
// program to save its data, nothing can be asked any more and alTerminar
// runs (the program's exit steps, an unsaved run saved). The session is
// told not to start the program again at the next login: the suite starts
// its programs itself, with the link files written for them.
void VigilaSesion(QApplication& app, QObject* contexto, std::function<void()> alTerminar);

// The form is made with argumentos (none for most programs; the executable's
// name for a folder built into more than one program).
template <typename Form, typename... Argumentos>
int EjecutaPrograma(int argc, char* argv[], MuestraVentana muestra = MuestraVentana::AlCargar,
                    const Argumentos&... argumentos) {
  int codigo = 0;
  {
    QApplication app(argc, argv);
    PreparaAplicacion(app, QStringLiteral("ZEV"));
    // The administrator and the menu lay out many captions before their first
    // screen and gain from the list read ahead; an exercise's start measured
    // no gain from it, and a few milliseconds and a MiB more, so it reads the
    // list when its first caption needs it.
    if (muestra == MuestraVentana::AlCargar) AnticipaFuentes();
    FijaSignos(PruebaSignoDecimal());
    Form form(argumentos...);
    if (form.windowTitle().isEmpty()) form.setWindowTitle(NombrePrograma());
    VigilaSesion(app, &form, [&form] { form.TerminaSesion(); });
    PunteroAlExponer(&form);
    form.Form_Load();
    if (muestra == MuestraVentana::AlCargar) form.showFullScreen();
    codigo = app.exec();
  }
  // The form and the application are gone, with everything they wrote.
  TerminaProceso(codigo);
}

}  // namespace zev
