#pragma once

// The two language tables an exercise reads at start-up, General<N> and
// Idioma<N>, numbered from 1 (line k is the k-th text after the count), and
// the small table of texts the shell needs that the installed tables do not
// hold, by language.

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>
#include <span>

namespace zev {

class TextosEjercicio {
 public:
  TextosEjercicio() = default;
  TextosEjercicio(QStringList general, QStringList idioma, int lengua)
      : m_general(std::move(general)), m_idioma(std::move(idioma)), m_lengua(lengua) {}

  // Empty outside the table.
  QString General(int k) const { return k >= 1 && k <= m_general.size() ? m_general[k - 1] : QString(); }
  QString Idioma(int k) const { return k >= 1 && k <= m_idioma.size() ? m_idioma[k - 1] : QString(); }
  // A program's own text for a line of a table that holds another
  // program's; a line outside the table is left alone.
  void SustituyeGeneral(int k, const QString& texto) {
    if (k >= 1 && k <= m_general.size()) m_general[k - 1] = texto;
  }
  void SustituyeIdioma(int k, const QString& texto) {
    if (k >= 1 && k <= m_idioma.size()) m_idioma[k - 1] = texto;
  }
  int Lengua() const { return m_lengua; }
  // The number of texts each table holds.
  int LineasGeneral() const { return static_cast<int>(m_general.size()); }
  int LineasIdioma() const { return static_cast<int>(m_idioma.size()); }
  // Spanish for language 0, English for any other.
  QString Propio(const char* espanol, const char* ingles) const {
    return QString::fromUtf8(m_lengua == 0 ? espanol : ingles);
  }

 private:
  QStringList m_general;
  QStringList m_idioma;
  int m_lengua = 0;
};

// One line of a program's built-in tables: its table, its number as the
// installed table counts it, and its Spanish and English texts.
struct LineaIncorporada {
  enum class Tabla { General, Idioma };
  Tabla tabla;
  int numero;
  const char* espanol;
  const char* ingles;
};

// The built-in tables of a program: tables of the given lengths, empty but
// for the lines given, in the language (Spanish for 0, English for any
// other). The lists are laid one over the other, the shared ones first: a
// line of a later list replaces the same line of an earlier one. A line
// outside its table is left out.
TextosEjercicio TextosDeLineas(std::initializer_list<std::span<const LineaIncorporada>> listas, int lineasGeneral,
                               int lineasIdioma, int lengua);

// True when each of the tables (General, Idioma, Grupos...) of the language
// reads whole: a count and that many texts.
bool TablasLegibles(const QString& carpetaPref, int lengua, const QStringList& tablas);

// nullopt when a table is missing, damaged, or shorter than the minimum.
std::optional<TextosEjercicio> LeeTextosEjercicio(const QString& carpetaPref, int lengua, int minimoGeneral,
                                                  int minimoIdioma);

}  // namespace zev
