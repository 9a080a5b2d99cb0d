#pragma once

// A printer as the printing code drives it: the page it paints on, the
// document's title, the page's orientation, a new page, and what became of
// a document sent to its print queue. The print support behind it is made
// by the printing module (see Modulos.h), which holds the print libraries,
// so that a program loads them only once it prints.

#include <QString>

class QPaintDevice;

namespace zev {

// The page's orientation for one document; the printer is put back to
// portrait when the document ends.
enum class Orientacion { Vertical, Apaisada };

enum class EstadoTrabajo { Aceptado, Rechazado, Retenido };

class Impresora {
 public:
  virtual ~Impresora() = default;

  virtual QPaintDevice* Dispositivo() = 0;
  virtual void FijaTitulo(const QString& titulo) = 0;
  virtual QString Titulo() const = 0;
  virtual void FijaOrientacion(Orientacion orientacion) = 0;
  virtual bool NuevaPagina() = 0;
  virtual QString Nombre() const = 0;
  // The queue's newest job number, taken before a document is sent, so that
  // the document's job is told from the older ones; 0 where the print system
  // cannot be asked.
  virtual int UltimoTrabajo() const = 0;
  // What became of the document with this printer's title sent after the
  // job number anterior. Only a document sent to a queue is asked after; one
  // written to a file counts as accepted.
  virtual EstadoTrabajo EstadoDelTrabajo(int anterior) const = 0;
};

}  // namespace zev
