#pragma once

// Record text files: the settings, link and results files of the suite.
// Each line is a record of comma-separated fields: texts in double quotes,
// numbers bare with "." as the decimal sign, booleans #TRUE# / #FALSE#; lines
// end with CR LF; bytes are Windows-1252. Fields are read in order across
// line ends. A value remembers the form it was read in, so that a value
// carried through unchanged is written back byte for byte.

#include "Numeros.h"
#include "Resultado.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zev {

enum class TipoValor { Vacio, Texto, Numero, Booleano };

class Valor {
 public:
  Valor() = default;
  static Valor Texto(QString texto);
  static Valor Numero(double numero, Precision p = Precision::Doble);
  static Valor Booleano(bool valor);
  // A bare token as it stood in the file ("12", ".5", "#TRUE#", "abc").
  static Valor Bruto(const QString& token);

  TipoValor tipo() const { return m_tipo; }
  bool esTexto() const { return m_tipo == TipoValor::Texto; }

  // The value as a text variable receives it: a text as it is, a number as
  // it was written, a boolean as "#TRUE#" or "#FALSE#", an empty field "".
  QString texto() const;
  // The value as a number: a number field, or a text holding a plain number
  // with "."; a boolean is -1 or 0; an empty field is 0.
  std::optional<double> numero() const;
  // A boolean field, or a text "#TRUE#" / "#FALSE#" (either form counts).
  std::optional<bool> booleano() const;

  // The field as it is written back.
  QString escrito() const;

  bool operator==(const Valor&) const = default;

 private:
  TipoValor m_tipo = TipoValor::Vacio;
  QString m_texto;  // the text, or the number or boolean token as written
  bool m_desnudo = false;  // a text that stood without quotes
};

class LectorRegistros {
 public:
  explicit LectorRegistros(const QByteArray& bytes);

  // Reads a whole file; nullopt when it does not exist or cannot be read.
  static std::optional<LectorRegistros> Abre(const QString& ruta);

  // The next field, or nullopt past the end of the file or on a quoted text
  // that is never closed (a damaged file).
  std::optional<Valor> Lee();
  std::optional<QString> LeeTexto();
  std::optional<double> LeeNumero();
  // A number rounded half to even to a whole number that fits 32 bits.
  std::optional<int32_t> LeeEntero();
  std::optional<bool> LeeBooleano();

  // Reads n fields; nullopt when the file ends before or n is negative.
  std::optional<std::vector<Valor>> LeeVarios(int n);

  // True when nothing but blanks and line ends is left.
  bool AlFinal() const;
  // 1-based line of the next field.
  int Linea() const { return m_linea; }

 private:
  void SaltaBlancos();
  void SaltaFinLinea();
  bool EsFinLinea() const;

  QString m_texto;
  qsizetype m_pos = 0;
  int m_linea = 1;
  bool m_trasComa = false;
};

// Whether a write whose bytes equal the file's replaces it all the same.
enum class Escritura { Siempre, SiCambia };

class EscritorRegistros {
 public:
  EscritorRegistros& Texto(const QString& texto);
  EscritorRegistros& Numero(double numero, Precision p = Precision::Doble);
  EscritorRegistros& Entero(int64_t numero);
  EscritorRegistros& Booleano(bool valor);
  // Quoted text "#TRUE#" / "#FALSE#", as the link files carry their flags.
  EscritorRegistros& BooleanoTexto(bool valor);
  EscritorRegistros& Campo(const Valor& valor);
  EscritorRegistros& FinLinea();

  // The bytes so far; an unfinished line is ended first.
  QByteArray Bytes() const;

  // Writes the file atomically: a failure leaves any old file whole.
  Resultado Guarda(const QString& ruta, Escritura escritura = Escritura::Siempre) const;

 private:
  EscritorRegistros& Escribe(const QString& campo);

  QString m_texto;
  bool m_lineaEmpezada = false;
};

// Atomic write of bytes to a file (QSaveFile); the message says what failed.
// SiCambia leaves a file that already holds exactly these bytes as it is:
// a file rewritten at every start unchanged would only wait for the disk.
Resultado GuardaBytes(const QString& ruta, const QByteArray& bytes, Escritura escritura = Escritura::Siempre);

}  // namespace zev
