#pragma once

// The stereo viewer's first pair, read and decoded on a worker thread while
// the start-up waits its second, and handed to the form when its start-up
// timer fires. The worker guesses the pair from the files the start-up
// reads (the preferences in force, the link file's caller letter, the set's
// folder); the form takes the pictures only for the very folder, level and
// figure it would load itself, and the preview's filtering only for those
// very pictures in the same mode, so a guess that no longer holds is
// loaded as ever.

#include "FiltrosAnaglifo.h"

#include <QFuture>
#include <QImage>
#include <QString>

#include <optional>

namespace zev::vision3d {

// The two pictures of a pair, 32-bit; a picture that cannot be read is the
// one of level 1, figure 1, and null when that cannot be read either.
struct ParejaImagenes {
  QImage izquierda;
  QImage derecha;
};

// The pair of the level and figure in the set's folder, its names found
// whatever their case and its format read from the content.
ParejaImagenes LeePareja(const QString& carpeta, const QString& extension, int nivel, int figura);

// Which pair: the set's folder and extension, the level and figure.
struct ClavePareja {
  QString carpeta;
  QString extension;
  int nivel = 0;
  int figura = 0;
  bool operator==(const ClavePareja&) const = default;
};

// A pair read ahead with the channel gains the form keeps beside it.
struct ParejaLeida {
  ParejaImagenes pareja;
  Ganancias ganancias;
};

// What the start-up reads the pair from.
struct OrigenPareja {
  QString rutaPrefe;        // the preferences file in force
  QString rutaEnlace;       // the link file, whose caller letter names the set
  QString carpetaPrograma;  // the program folder, ending in "/"
};

class ParejaAnticipada {
 public:
  // Starts reading on a worker thread.
  void Anticipa(const OrigenPareja& origen);
  // The pair read ahead for exactly that key, once; nullopt when none was
  // read or it is another pair. Waits for the worker if it is still
  // reading.
  std::optional<ParejaLeida> Toma(const ClavePareja& clave);
  // The preview's filtering made ahead for these very pictures (the ones
  // Toma gave) in that mode, balance and arrangement, once.
  std::optional<Filtradas> TomaFiltradas(const QImage& izquierda, const QImage& derecha, int modo, bool equilibrio,
                                         bool paralelo);
  // Lets whatever was not taken go.
  void Suelta();
  // Whether the worker has read the pair and it waits to be taken.
  bool Lista() const { return m_futuro.isValid() && m_futuro.isFinished(); }

  struct Preparada {
    std::optional<ClavePareja> clave;  // none when the set has no pair
    ParejaLeida leida;
    int modo = 0;
    bool equilibrio = false;
    std::optional<Filtradas> filtradas;  // with the arrangement on, for modes 1 to 5
  };

 private:
  QFuture<Preparada> m_futuro;
  std::optional<Preparada> m_preparada;
  qint64 m_claveI = 0;  // the cache keys of the pictures Toma gave
  qint64 m_claveD = 0;
};

}  // namespace zev::vision3d
