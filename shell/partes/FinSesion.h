#pragma once

// The ends of a run nobody is asked about: the standard session end (the
// run's results file and the summary, in the program's order, the program
// ending only once both are written) and the end of the system's session (an unsaved run saved
// under its usual name, with a note its next start tells). The form owns
// it and hands it the steps it works with.

#include "ResumenSesion.h"
#include "TextosEjercicio.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QTime;

namespace zev {

class FinSesion {
 public:
  // The form's steps and state the ends work on.
  struct Acciones {
    QString* fichero = nullptr;  // the results file name on show
    bool* sinGrabar = nullptr;   // the run is unsaved
    std::function<QString()> carpeta;  // the exercise's results folder
    std::function<QString(const QTime&)> nombreALas;
    std::function<bool()> grabaResultados;
    std::function<bool(const ResumenSesion&, const QString&)> grabaResumen;
    std::function<void(const QString&)> avisaError;
    std::function<void()> termina;
    std::function<QString()> rutaNota;  // Pref/Cierre<code>
  };
  FinSesion(Acciones acciones, const TextosEjercicio& textos);

  // Which of the two files a program's session end writes first.
  enum class Orden { ResultadosPrimero, ResumenPrimero };

  // The standard session end: its summary and the program's tag are kept
  // until the results file and the summary are both written. False, each
  // failure reported and the run unsaved, when the program stays open.
  // A session with nothing to summarise (no summary) writes the results
  // file alone before the end.
  // A summary already written is not written again by a later completion.
  bool GrabaSesionEstandar(std::optional<ResumenSesion> resumen, const QString& etiqueta,
                           Orden orden = Orden::ResultadosPrimero);
  // Writes what the pending end still lacks (nothing pending: false).
  bool Completa();
  bool pendiente() const { return m_pendiente.has_value(); }
  // Erasing the run drops a pending end.
  void Descarta() { m_pendiente.reset(); }
  // The name a save offers: the results file a pending end has already
  // written, whose summary is what is left to write; empty otherwise.
  QString FicheroYaEscrito() const { return m_pendiente ? m_pendiente->resultadosEscritos : QString(); }

  // The system's session ends: nothing can be asked from now on. An
  // unsaved run is saved (or its pending end completed) and the note left.
  void TerminaSesion(bool terminado);
  bool terminando() const { return m_terminando; }
  // From the session's end on, failures are kept for the note instead of
  // shown; true when this one was kept.
  bool GuardaFallo(const QString& texto);
  // The note the last session's end left, as the text to tell; removed.
  std::optional<QString> TomaNota() const;

 private:
  struct Pendiente {
    std::optional<ResumenSesion> resumen;
    QString etiqueta;
    QString resultadosEscritos;
    Orden orden = Orden::ResultadosPrimero;
    bool resumenEscrito = false;
  };
  void GrabaAlTerminar();

  Acciones m_acciones;
  const TextosEjercicio& m_textos;
  std::optional<Pendiente> m_pendiente;
  bool m_terminando = false;
  QStringList m_fallos;
};

}  // namespace zev
