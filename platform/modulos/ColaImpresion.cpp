/*
 * Asks CUPS what became of a print job, known by its title and by an id above an earlier one.
 * UltimoTrabajo() supplies that earlier id, so it has to be called before the job is sent. Without
 * ZEV_CON_CUPS the answers are fixed: 0 and Aceptado.
 */
#include "ColaImpresion.h"

#ifdef ZEV_CON_CUPS
#include <cups/cups.h>
#endif

#include <QByteArray>

namespace zev {

#ifdef ZEV_CON_CUPS

namespace {

// Every job of the queue, also those already ended; the caller frees them.
int Trabajos(const QString& impresora, cups_job_t** trabajos) {
  // Ended jobs are needed, since one that completed before the query would otherwise count as
  // Rechazado.
  return cupsGetJobs2(CUPS_HTTP_DEFAULT, trabajos, impresora.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
}

bool ColaParada(const QString& impresora) {
  cups_dest_t* destino = cupsGetNamedDest(CUPS_HTTP_DEFAULT, impresora.toUtf8().constData(), nullptr);
  // A queue that is not found counts as running.
  if (!destino) return false;
  // The text belongs to destino, so it is read before cupsFreeDests().
  const char* estado = cupsGetOption("printer-state", destino->num_options, destino->options);
  const bool parada = estado && QByteArray(estado).toInt() == IPP_PSTATE_STOPPED;
  cupsFreeDests(1, destino);
  return parada;
}

}  // namespace

int UltimoTrabajo(const QString& impresora) {
  cups_job_t* trabajos = nullptr;
  const int n = Trabajos(impresora, &trabajos);
  // Stays 0 when the queue has no jobs or the query fails with a negative count.
  int ultimo = 0;
  for (int i = 0; i < n; ++i) ultimo = std::max(ultimo, trabajos[i].id);
  cupsFreeJobs(n, trabajos);
  return ultimo;
}

EstadoTrabajo EstadoDelTrabajo(const QString& impresora, const QString& titulo, int anterior) {
  cups_job_t* trabajos = nullptr;
  const int n = Trabajos(impresora, &trabajos);
  const QByteArray nombre = titulo.toUtf8();
  const cups_job_t* propio = nullptr;
  for (int i = 0; i < n; ++i)
    if (trabajos[i].id > anterior && nombre == trabajos[i].title && (!propio || trabajos[i].id > propio->id))
      propio = &trabajos[i];
  EstadoTrabajo estado = EstadoTrabajo::Rechazado;
  if (propio) {
    switch (propio->state) {
      case IPP_JSTATE_HELD:
      case IPP_JSTATE_STOPPED: estado = EstadoTrabajo::Retenido; break;
      // A pending job on a stopped queue will not print until the queue is resumed.
      case IPP_JSTATE_PENDING: estado = ColaParada(impresora) ? EstadoTrabajo::Retenido : EstadoTrabajo::Aceptado; break;
      case IPP_JSTATE_PROCESSING:
      case IPP_JSTATE_COMPLETED: estado = EstadoTrabajo::Aceptado; break;
      default: estado = EstadoTrabajo::Rechazado; break;
    }
  }
  // propio points into this array, so it is freed only after the state has been read.
  cupsFreeJobs(n, trabajos);
  return estado;
}

#else

int UltimoTrabajo(const QString&) { return 0; }

EstadoTrabajo EstadoDelTrabajo(const QString&, const QString&, int) { return EstadoTrabajo::Aceptado; }

#endif

}  // namespace zev
