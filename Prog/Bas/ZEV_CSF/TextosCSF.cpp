#include "TextosCSF.h"

#include <array>

namespace zev::csf {
namespace {

struct TextoPropio {
  int linea;
  const char* espanol;
  const char* ingles;
};

// Idioma 705 holds the acuity test's "Ojo a medir"; here it titles the
// panel shown when an eye has been measured.
constexpr std::array<TextoPropio, 1> kIdiomaPropio = {{{705, "Se ha medido", "measured"}}};

}  // namespace

QString IdiomaCSF(const TextosEjercicio& t, int linea) {
  for (const TextoPropio& p : kIdiomaPropio)
    if (p.linea == linea) return t.Propio(p.espanol, p.ingles);
  return t.Idioma(linea);
}

}  // namespace zev::csf
