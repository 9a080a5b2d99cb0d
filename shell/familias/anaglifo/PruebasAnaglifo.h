#pragma once

// What the two anaglyph tests (Hess-Lancaster and Worth lights) share
// beyond the shell's common forms: their preferences file (the patient ID,
// the 28 values, then one pair of limits a data field, each program with
// its own order in the pair), the head of their results files, the two
// colour rows of Color0, and the start-up steps around these files.

#include "FicheroPrefe.h"
#include "FormatoPrefe.h"

#include "Registro.h"
#include "Resultado.h"

#include <QByteArray>
#include <QColor>
#include <QCursor>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace zev {

class FormEjercicio;

// A value of a switch or a colour slot as a whole number, when it is one
// (a boolean as the programs convert it: true -1, false 0).
std::optional<int> EnteroDeValor(const Valor& v);

// How a preferences file stores each data field's limits.
enum class OrdenLimites { MaximoMinimo, MinimoMaximo };

struct FormaPrefeAnaglifo {
  OrdenLimites orden = OrdenLimites::MaximoMinimo;
  // Slots that become switches or colours: a file whose values there are
  // no whole numbers is damaged.
  std::vector<int> ranurasEnteras;
};

// The 28 values read, with the whole-number slots checked.
bool LeeValoresAnaglifo(LectorRegistros& l, ValoresPrefe& p, const FormaPrefeAnaglifo& forma);

struct LecturaPrefeAnaglifo {
  QString id;
  ValoresPrefe p;
  // False when the file ends after the values: `limites` is then untouched.
  bool conLimites = false;
};

// nullopt when the file ends early or a value is not of its kind; one pair
// is read into each entry of `limites`.
std::optional<LecturaPrefeAnaglifo> LeePrefeAnaglifo(const QByteArray& bytes, std::span<Limites> limites,
                                                     const FormaPrefeAnaglifo& forma);
// No limit lines when `limites` is empty.
QByteArray BytesPrefeAnaglifo(const QString& id, const ValoresPrefe& p, std::span<const Limites> limites,
                              OrdenLimites orden);

// A program's preferences file with its N data fields.
template <size_t N>
struct FicheroPrefeAnaglifo {
  QString id;
  ValoresPrefe p;
  // Empty when the file ends after line 4: the limits take their defaults.
  std::optional<std::array<Limites, N>> limites;
};

template <size_t N>
std::optional<FicheroPrefeAnaglifo<N>> LeeFicheroPrefeAnaglifo(const QByteArray& bytes,
                                                               const FormaPrefeAnaglifo& forma) {
  std::array<Limites, N> limites{};
  const auto l = LeePrefeAnaglifo(bytes, limites, forma);
  if (!l) return std::nullopt;
  FicheroPrefeAnaglifo<N> f{l->id, l->p, std::nullopt};
  if (l->conLimites) f.limites = limites;
  return f;
}

template <size_t N>
QByteArray BytesFicheroPrefeAnaglifo(const FicheroPrefeAnaglifo<N>& f, OrdenLimites orden) {
  return BytesPrefeAnaglifo(f.id, f.p, f.limites ? std::span<const Limites>(*f.limites) : std::span<const Limites>(),
                            orden);
}

// The head of a results file: line 1 the ID, the file name and the count T
// of summary lines; the T lines; the common line; the 28 values.
struct CabeceraResultadoAnaglifo {
  QString id;
  QString nombre;
  QStringList resumen;
  std::array<Valor, 6> comun;
  ValoresPrefe p;
};

bool LeeCabeceraResultado(LectorRegistros& l, CabeceraResultadoAnaglifo& c, const FormaPrefeAnaglifo& forma);
void EscribeCabeceraResultado(EscritorRegistros& e, const CabeceraResultadoAnaglifo& c);

// Nine colour values: background, colour A, colour B, R, G, B each.
using FilaColores = std::array<int, 9>;

// Slots 10 to 18 as whole numbers; a slot that is none gives 0.
FilaColores FilaDeValores(const ValoresPrefe& p);

// Color0 lines 1 to 3 into row 0, lines 4 to 6 into row 1. When the file
// cannot be read, row `filaPrueba` (the one the test draws with) takes
// `defecto` and the other row is left as it is; false then. The file is
// the menu's and is never written here.
bool LeeFilasColor0(const QString& ruta, std::array<FilaColores*, 2> filas, int filaPrueba, const FilaColores& defecto);

// The colour whose R, G and B stand in slots i to i + 2 of the row, each
// kept within 0..255.
QColor ColorDeFila(const FilaColores& fila, int i);

// The message for a Color0 that could not be read, in language 0 (Spanish) or another.
QString TextoFaltaColor0(int lengua);
// The message for a screen size in Comunes the field cannot be measured
// with, in language 0 (Spanish) or another.
QString TextoPantallaNoValida(int lengua);

// The field's pointer from a picture of the Graficos folder, its hot spot
// at the centre; a cross when the picture cannot be read.
QCursor PunteroDeGraficos(const QString& carpetaPrograma, const QString& nombre);

// The preferences file of an anaglyph test as the shell reads and writes
// it: the ID when the form has none and the data panel's limits come from
// the file; without a readable file the defaults (and the ID
// `idSinFichero`, when given). The values held are the test's own; it puts
// them in force and gathers them back in its steps. Its defaults are told
// after the texts and written one second later.
class PreferenciasAnaglifo final : public FormatoPrefe {
 public:
  struct Pasos {
    std::function<void()> antesDeLeer;
    // The values held into force, at start-up after the limits and the ID.
    std::function<void()> aplica;
    // The settings in force into the values held, before they are written.
    std::function<void()> recoge;
    std::function<void()> trasLeer;
    // After the search's or the chart's snapshot put the values back: what
    // the test derives from them.
    std::function<void()> repuesto;
  };
  PreferenciasAnaglifo(FormEjercicio& form, ValoresPrefe& valores, FormaPrefeAnaglifo forma, ValoresPrefe defecto,
                       std::optional<QString> idSinFichero, Pasos pasos);

  void AntesDeLeer(const QString&) override;
  bool Lee(const QByteArray& bytes) override;
  void PonDefecto() override;
  bool Aplica() override;
  // The preferences panel closes whether the write then succeeds or not.
  QByteArray Bytes() override;
  void TrasLeer() override;
  void Repuesto() override {
    if (m_pasos.repuesto) m_pasos.repuesto();
  }
  // Told after the texts, message 16, and written a second later.
  bool DiceDefecto() const override { return true; }

 private:
  FormEjercicio& m_form;
  ValoresPrefe& m_valores;
  FormaPrefeAnaglifo m_forma;
  ValoresPrefe m_defectoValores;
  std::optional<QString> m_idSinFichero;
  Pasos m_pasos;
  // As the file gave them: the ID, and the limits when it has them.
  std::optional<QString> m_idLeido;
  std::optional<std::vector<Limites>> m_limitesLeidos;
};

}  // namespace zev
