/*
 * Words the known kinds of failure in Spanish or English from one table. Fallo composes the
 * Spanish message at once and keeps the kind and its names beside it, so that TextoFallo can
 * compose the same failure again in another language.
 */
#include "Resultado.h"

#include <array>

namespace zev {
namespace {

struct TextosCausa {
  CausaFallo causa;
  const char* espanol;
  const char* ingles;
};

// Each kind but Otra has one row; a new kind without a row would give an empty message. %1 and %2
// take datos in order, so both wordings must number them alike.
constexpr std::array kTextos{
    TextosCausa{CausaFallo::Escritura, "No se puede escribir %1: %2", "Cannot write %1: %2"},
    TextosCausa{CausaFallo::NoSeEncuentra, "No se encuentra %1", "Cannot find %1"},
    TextosCausa{CausaFallo::NoSeInicia, "No se puede iniciar %1", "Cannot start %1"},
    TextosCausa{CausaFallo::SinImpresora, "No hay impresora instalada", "No printer is installed"},
    TextosCausa{CausaFallo::NoSeImprime, "No se puede imprimir", "Cannot print"},
    TextosCausa{CausaFallo::ImpresionSinTerminar, "No se ha podido terminar la impresión",
                "The printout could not be finished"},
    TextosCausa{CausaFallo::ImpresoraRechaza, "La impresora %1 ha rechazado el trabajo: no se ha impreso",
                "The printer %1 refused the job: nothing was printed"},
    TextosCausa{CausaFallo::TrabajoRetenido, "El trabajo está retenido en la cola de %1: aún no se ha impreso",
                "The job is held in the queue of %1: it has not been printed yet"},
    TextosCausa{CausaFallo::SinImagen, "No hay imagen que imprimir", "There is no picture to print"},
    TextosCausa{CausaFallo::YaExiste, "Ya existe el fichero %1: no se sustituye",
                "The file %1 already exists: it is not replaced"},
    TextosCausa{CausaFallo::NoEsCarpeta, "%1 existe y no es una carpeta", "%1 exists and is not a folder"},
    TextosCausa{CausaFallo::CarpetaNoExiste, "No existe la carpeta %1", "The folder %1 does not exist"},
    TextosCausa{CausaFallo::NoSeCreaCarpeta, "No se puede crear la carpeta %1", "Cannot create the folder %1"},
};

QString Compone(CausaFallo causa, const QStringList& datos, int lengua) {
  for (const TextosCausa& t : kTextos) {
    if (t.causa != causa) continue;
    const QString texto = QString::fromUtf8(lengua == 0 ? t.espanol : t.ingles);
    // Both names at once, so that a "%2" inside a file name stays as it is.
    if (datos.size() >= 2) return texto.arg(datos[0], datos[1]);
    // With one name for a text that has two marks, "%2" stays in the message as it is.
    if (datos.size() == 1) return texto.arg(datos[0]);
    return texto;
  }
  // Reached by Otra, which has no row.
  return {};
}

}  // namespace

Resultado Resultado::Fallo(CausaFallo causa, QStringList datos) {
  // The braces evaluate left to right, so Compone reads datos before it is moved away; the move
  // must stay last.
  return {false, Compone(causa, datos, 0), causa, std::move(datos)};
}

QString TextoFallo(const Resultado& r, int lengua) {
  // Composing here would lose the message, as Otra has no wording; a success also comes this way
  // and gives its empty message.
  if (r.causa == CausaFallo::Otra) return r.mensaje;
  return Compone(r.causa, r.datos, lengua);
}

}  // namespace zev
