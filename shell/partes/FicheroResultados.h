#pragma once

// The results file of one run, <results root>/<folder>/<name>: line 1 the
// patient ID, "v2.5" joined to the file name and the number T of summary
// lines; the T summary lines; the common line; the 28 preference values on
// three lines; the result set; the colours of the three modes (without the
// frame colours). Older files have no colour lines: their P[10] to P[18]
// hold the nine colours of one mode.

#include "FicheroPrefe.h"
#include "Registro.h"
#include "Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace zev {

struct SerieResultados {
  int16_t pantallas = 0;
  int16_t aciertos = 0;
  int16_t fallos = 0;
  float sumaErrores = 0;
  float tiempoTotal = 0;  // seconds
  float tiempoMedio = 0;  // seconds per screen

  bool operator==(const SerieResultados&) const = default;
};

// Background, colour A, colour B of one mode, R, G, B each.
using ColoresResultado = std::array<std::array<int, 9>, 3>;

// The colours of the three modes as the results files of the shell and of
// the programs built on it carry them: one line a mode, nine whole numbers
// 0..255. False when a field is missing or out of range; the colours are
// then partly read and the caller drops them with the rest of the file.
bool LeeColoresResultado(LectorRegistros& lector, ColoresResultado& colores);
void EscribeColoresResultado(EscritorRegistros& e, const ColoresResultado& colores);
// The same colours as the tachistoscopes' preferences files write them:
// one line a colour, R, G, B, the three of mode 0 first. They read back
// with LeeColoresResultado, which reads across line ends.
void EscribeColoresPorPapel(EscritorRegistros& e, const ColoresResultado& colores);

// Line 1 of every results file of the suite (the patient ID, the name field
// as it stands, a format tag included, and the count T of summary lines)
// and the T summary lines after it. The programs check the count and the
// texts each in its own way, and their files keep reading as they did.
struct AjustesCabecera {
  enum class Cuenta {
    Redondeada,     // any field read as a number, rounded half to even
    Entera,         // any field read as a number, a whole one only
    NumeroEscrito,  // a bare number only, within the range before it is rounded
  };
  int minimoResumen = 0;
  int maximoResumen = 1000;
  Cuenta cuenta = Cuenta::Redondeada;
  int largoTexto = 0;  // the longest ID, name or summary line taken; 0 takes any
};

struct LineasCabecera {
  QString id;
  QString nombre;
  QStringList resumen;
};

// nullopt when a field is missing, T is not a count the settings take, or a
// text is longer than they allow.
std::optional<LineasCabecera> LeeLineasCabecera(LectorRegistros& lector, const AjustesCabecera& ajustes);
void EscribeLineasCabecera(EscritorRegistros& e, const QString& id, const QString& nombre,
                           const QStringList& resumen);

// The head of the files whose common line follows the summary: line 1, the
// T summary lines, the common line.
struct CabeceraResultados {
  QString id;
  QString nombre;
  QStringList resumen;
  LineaComun comun;
};

// nullopt when a field is missing or T is outside 0..maximoResumen.
std::optional<CabeceraResultados> LeeCabeceraResultados(LectorRegistros& lector, int maximoResumen);
void EscribeCabeceraResultados(EscritorRegistros& e, const QString& id, const QString& nombre,
                               const QStringList& resumen, const LineaComun& comun);

struct DatosResultados {
  QString id;
  QString nombre;  // the file name line 1 carries after the tag
  QStringList resumen;
  LineaComun comun;
  ValoresPrefe p;
  SerieResultados serie;
  ColoresResultado colores{};
  // False for an older file: no colour lines, the colours are in P[10..18].
  bool formatoActual = true;
};

inline const QString kEtiquetaFormato = QStringLiteral("v2.5");

// The pieces of a results file that every layout built on this one shares,
// read field by field; false or nullopt when a field is missing or not of
// its kind.
std::optional<int16_t> LeeEntero16(LectorRegistros& lector);
bool LeeSerie(LectorRegistros& lector, SerieResultados& s);

// nullopt when a field is missing or not of the kind its place needs.
std::optional<DatosResultados> LeeDatosResultados(const QByteArray& bytes);
std::optional<DatosResultados> LeeDatosResultados(const QString& ruta);

// Everything of a results file before its colour lines: the ID and the
// tagged name, the summary, the common line, the preference values and the
// series. The layouts built on this one write their colours after it.
void EscribeCuerpoResultados(EscritorRegistros& e, const QString& id, const QString& nombreEtiquetado,
                             const QStringList& resumen, const LineaComun& comun, const ValoresPrefe& p,
                             const SerieResultados& s);

// Always the current layout.
QByteArray BytesResultados(const DatosResultados& d);

}  // namespace zev
