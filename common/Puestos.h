#pragma once

// More than one workstation on one installation. Every running program
// keeps a mark in Pref/Puestos ("<puesto>~<pid>"), rewritten while it runs,
// so that a program can tell whether others hold the installation. The
// files that describe one workstation (the hand-over files Enlace and
// Programa, and Comunes with the screen's size) are kept in the
// workstation's own folder Pref/Puestos/<puesto>/ once more than one
// workstation has used the installation; a single-seat installation has no
// such folder and keeps every file where it always was.

#include <QString>
#include <QTimer>

namespace zev {

// A mark not rewritten for this long is a program that ended without
// removing it.
constexpr int kPresenciaViejaMs = 120000;
constexpr int kRenuevaPresenciaMs = 20000;

// This workstation's name: the machine's, and the display's where the
// system names one (two displays of one machine are two rooms); letters,
// digits, "-" and "_" only.
QString NombrePuesto();

class PresenciaPrograma {
 public:
  PresenciaPrograma(const QString& carpetaPref, const QString& puesto);
  PresenciaPrograma(const PresenciaPrograma&) = delete;
  PresenciaPrograma& operator=(const PresenciaPrograma&) = delete;
  ~PresenciaPrograma();

  const QString& ruta() const { return m_ruta; }

 private:
  void Renueva();

  QString m_ruta;
  QTimer m_reloj;
};

struct OtrosProgramas {
  int delPuesto = 0;   // of this workstation
  int deOtros = 0;     // of other workstations
};

// The programs whose marks stand in Pref/Puestos, but the mark `propia`.
OtrosProgramas CuentaOtrosProgramas(const QString& carpetaPref, const QString& puesto, const QString& propia);

// Makes the workstation's own folder when a program of another workstation
// holds the installation; its Comunes starts as the shared one, so the
// screen's size and the language carry over.
void PreparaCarpetaPuesto(const QString& carpetaPref, const QString& puesto);

// The file `nombre` of Pref as this workstation uses it: in its own folder
// once that exists, else the shared one.
QString RutaPrefPuesto(const QString& carpetaPref, const QString& puesto, const QString& nombre);

}  // namespace zev
