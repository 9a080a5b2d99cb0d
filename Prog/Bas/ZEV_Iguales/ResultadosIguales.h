#pragma once

// The results file of the equal and different groups exercises (the
// layout of FicheroIgualdad) as the programs use it: its settings turned
// into values, the summary lines, the rewrite of a listed file and its
// progress-chart session.

#include "GruposIguales.h"
#include "PrefeIguales.h"

#include "FicheroIgualdad.h"
#include "FormatoResultados.h"

#include <QChar>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace zev::iguales {

// What a file holds, as the form takes it: the settings as whole numbers
// (halves to even), the seven data fields as the numbers they hold (the
// working distance a real: a whole setting takes the common line's value
// when that rounds to it), the result sets and the colours.
struct ValoresFichero {
  std::array<int, kAjustes> ajustes{};
  std::array<double, kDatos> datos{};
  Series series{};
  ColoresGrupos colores{};
};

// Every setting is read as text and converted, so bare numbers and quoted
// texts read alike, with "." or "," as the decimal sign; an italic value
// that is no number reads as 0. nullopt when another setting is no number,
// or a colour is outside 0..255.
std::optional<ValoresFichero> ValoresDeFichero(const FicheroIgualdad& f);

// The settings as a save writes them: bare whole numbers.
std::array<Valor, kAjustes> AjustesEscritos(const std::array<int, kAjustes>& ajustes);
ResultadosIgualdad ResultadosDe(const Series& s);
TablaColoresMigracion ColoresDe(const ColoresGrupos& c);

// The words of the summary lines, from the language in force.
struct TextosResumen {
  QString titulo;                // the program caption
  QString grupos;                // Idioma line 463
  QString caracteres;            // Idioma line 419
  std::array<QString, 3> tipos;  // Idioma lines 135, 157, 408
  QString aciertos;              // line 237
  QString fallos;                // line 158
  QString tiempo;                // line 153
  QChar signo = u'.';
};

// The title; the font, character size, groups and characters per group;
// one line per character type with answers: right, wrong, mean time.
QStringList ComponeInforme(const TextosResumen& t, const QString& fuente, const std::array<int, kAjustes>& ajustes,
                           const Series& s);

// Percentage right and mean time of each type (two decimals), NaN for a
// type without answers; nullopt for a file without any answer.
inline constexpr int kValoresSesion = 6;
std::optional<SesionProgreso> SesionIguales(const ValoresFichero& v, const QString& nombre);

class FormatoIguales final : public FormatoDe<FicheroIgualdad> {
 public:
  // The summary texts in force and the font name of a font index, asked
  // for at each rewrite.
  FormatoIguales(std::function<TextosResumen()> textos, std::function<QString(int)> fuente)
      : m_textos(std::move(textos)), m_fuente(std::move(fuente)) {}

 protected:
  std::optional<FicheroIgualdad> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const FicheroIgualdad& d) const override { return BytesFicheroIgualdad(d); }
  // A file the rewrite would change: its settings not yet quoted texts, or
  // its summary not the one composed from its values now.
  bool EsViejoDe(const FicheroIgualdad& d) const override;
  // The file from its own values: ID, name, common line, settings (italic
  // included), results and colours kept; the settings as quoted texts, the
  // summary composed again in the language in force.
  void ActualizaDe(FicheroIgualdad& d, const QString& nombre) const override;
  std::optional<SesionProgreso> SesionDe(const FicheroIgualdad& d, const QString& nombre) const override;

 private:
  FicheroIgualdad Reescrito(const FicheroIgualdad& d) const;

  std::function<TextosResumen()> m_textos;
  std::function<QString(int)> m_fuente;
};

}  // namespace zev::iguales
