#pragma once

// The groups of the group tachistoscope: the program's own small random
// generator (reset and seeded by a sequence number, so that one number
// always draws the same series), the arrow table that turns keypad digits
// into arrows, the one case change of shown and typed letters, the word
// table, and the making of each new group by character type and level,
// at random, from the stored sequences or from the word table.

#include "SecuenciasRuvev.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <cstdint>
#include <vector>

namespace zev::zodivu {

// The answer row holds this many boxes: no group is longer.
inline constexpr int kCajas = 24;
inline constexpr int kLargoMaximoPalabra = 16;
inline constexpr int kCandidatosPalabra = 100;

// A linear congruential generator of 32 bits: small, fixed in the code,
// the same on every machine.
class AzarZodivu {
 public:
  // The fixed state every sequence run starts from.
  void Reinicia() { m_estado = kEstadoInicial; }
  void Siembra(uint32_t semilla);
  // A number in [0, 1).
  double Siguiente();
  uint32_t estado() const { return m_estado; }

 private:
  static constexpr uint32_t kEstadoInicial = 0x2F6B1D35u;
  uint32_t m_estado = kEstadoInicial;
};

// Character types of the toolbar and the groups a run makes of them.
enum class TipoCaracteres { Flechas = 0, Numeros = 1, Letras = 2, Alfanumerico = 3, Palabras = 4 };

// The Wingdings code of the arrow of keypad key tecla (1..9) at a level
// (0 four straight directions, 1 solid arrows, 2 outlined arrows); 42 for
// key 5 at levels 0 and 2, 0 outside the table.
int CodigoFlecha(int nivel, int tecla);
// The arrow as a character to draw (the glyph table's Unicode counterpart
// of the Wingdings code) and as the code itself.
QChar GlifoFlecha(int nivel, int tecla);
QChar CaracterFlecha(int nivel, int tecla);

// The case of a run, for shown and typed characters alike: with capitals
// the small letters (a..z and the accented ones, ñ and ç among them)
// become capitals, without them the capitals become small letters; every
// other character stays.
QChar CambiaCaso(QChar c, bool capitales);
QString CambiaCaso(const QString& texto, bool capitales);

// The word list in memory: words at places 1..n in file order (sorted by
// length), and the place of the first word of each length 0..16.
struct TablaPalabras {
  std::vector<QString> palabras{QString()};  // place 0 unused
  std::array<int, kLargoMaximoPalabra + 1> primera{};

  static TablaPalabras DesdeLista(const QStringList& lista);
  int Cuenta() const { return static_cast<int>(palabras.size()) - 1; }
};

// The most words a list may hold.
inline constexpr int kPalabrasMaximo = 1100;

// A word list file: a count (not used), then one word a field, as many as
// the file holds. nullopt without the count, with a word of more than 16
// characters or with more than 1100 words.
std::optional<QStringList> LeeListaPalabras(const QByteArray& bytes);

// What a run fixes at its start.
struct AjustesCorrida {
  TipoCaracteres tipo = TipoCaracteres::Letras;
  int tipoGrupo = 0;  // 1 digits, 2 letters, 3 letter-digits-letter, 4 mixed, 5 symbol-mixed-symbol
  bool flechas = false;
  int nivelFlecha = 0;
  bool azar = true;
  bool capitales = false;
  bool cero5 = true;
  // The length field as a whole number (0: five or seven at random).
  int largoCampo = 0;
};

// The group and where the run stands; the sequence index lives across runs.
struct EstadoGrupos {
  QString grupo;
  int n = 0;
  int indiceSecuencia = 0;
  std::vector<QString> usadas;
};

// The group type of a character type and level, or the old one for words.
int TipoGrupoDe(TipoCaracteres tipo, int nivel, int anterior);
// The length a run starts with: the field's, at least 9 for words, within
// the answer row.
int LargoInicial(const AjustesCorrida& a);
// The sequence index one step on in the block of the run's group type.
void AvanzaSecuencia(EstadoGrupos& e, const AjustesCorrida& a, const TablaSecuencias& t);

// Makes the next group; false when no word could be found (the previous
// group and length stay).
bool GeneraGrupo(const AjustesCorrida& a, const TablaSecuencias& secuencias, const TablaPalabras& palabras,
                 AzarZodivu& azar, EstadoGrupos& e);

}  // namespace zev::zodivu
