#pragma once

// The acuity program's results files, one per run in the folder AV of the
// results root. Line 1: the patient ID, the header ("v2.5" + the file name)
// and the number T of text lines; the T text lines (title, column header,
// one line per row of the series on show); the common line (divisor, screen
// height, working distance, screen width as texts in the locale's notation,
// then the inches flag); then for each of the two series its row count and
// its rows (A.V. O.D., O.I., A.O. and the key, all texts). Older files have
// no count lines: their T - 2 rows of the contrast series follow the common
// line directly. The file keeps the texts as read, so a rewrite loses
// nothing; the table in memory is derived from them through Rdecimal.

#include "MedidasAV.h"

#include "ResumenSesion.h"

#include "Decimales.h"
#include "FormatoResultados.h"
#include "Resultado.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace zev::av {

inline const QString kCarpetaResultadosAV = QStringLiteral("AV");

struct ComunAV {
  QString divisor;
  QString alto;
  QString distancia;
  QString ancho;
  bool pulgadas = false;
  bool operator==(const ComunAV&) const = default;
};

// The common line of the values in force, each number as its locale text.
ComunAV ComponeComunAV(double divisor, double alto, double distancia, double ancho, bool pulgadas,
                       const SignosDecimales& signos = SignosActuales());

// A.V. O.D., A.V. O.I., A.V. A.O., key.
using TextosFila = std::array<QString, 4>;

struct FicheroAV {
  QString id;
  QString cabecera;
  QStringList lineas;
  ComunAV comun;
  std::array<std::vector<TextosFila>, 2> series;
  bool FormatoActual() const;
  bool operator==(const FicheroAV&) const = default;
};

inline const QString kFormatoAV = QStringLiteral("v2.5");

// Always the "v2.5" layout with both count lines.
QByteArray BytesFicheroAV(const FicheroAV& f);
// nullopt when a field is missing or not of the kind its place needs.
std::optional<FicheroAV> LeeFicheroAV(const QByteArray& bytes);

// What opening a results file sets.
struct LecturaAV {
  FicheroAV fichero;
  TablaMedidas tabla;
  double distanciaCm = 0;  // 0: the working distance stays as it is
  TipoSerie serie = TipoSerie::Contraste;
  bool vistaTodos = false;  // the curve view of all eyes (view 3)
};

// The table of the file: each field through Rdecimal (0 for a text that is
// not a number); a series keeps at most its 30 rows in memory.
LecturaAV InterpretaFicheroAV(const FicheroAV& f, const SignosDecimales& signos = SignosActuales());

// The captions of the results panel that the text lines are made of.
struct TextosPanel {
  QString titulo;     // the program title
  QString conIni;     // "C = ..." in the power series, empty otherwise
  QString columna;    // the column title
  std::array<QString, 3> ojos;
  std::vector<std::array<QString, 4>> filas;  // key, O.D., O.I., A.O.
};
QStringList LineasResultados(const TextosPanel& t);

// A file of the table in memory: both series, the A.V. in the panel's
// format ("0.00", or "0.000" with cifras 3) and the key in "#0.00".
FicheroAV ComponeFicheroAV(const QString& id, const QString& nombre, const QStringList& lineas, const ComunAV& comun,
                           const TablaMedidas& tabla, int cifras, const SignosDecimales& signos = SignosActuales());

// Reads and writes <carpeta>/<nombre>; the name must be a plain file name.
std::optional<FicheroAV> LeeResultadosAV(const QString& carpeta, const QString& nombre);
Resultado GrabaResultadosAV(const QString& carpeta, const QString& nombre, const FicheroAV& f);

// The date of a run from its file name: the ten characters after "(", or
// `otra` when the name holds no "(" followed by ten characters.
QString FechaDeNombre(const QString& nombre, const QString& otra);
// The progress-chart session of a file: the three A.V. of its row of
// contrast 1 (the last one), or else of its first power row of power 0.
std::optional<SesionProgreso> PuntoDe(const LecturaAV& lectura, const QString& nombre);
// True when the column header names lens powers: its character after the
// last blank is "P" or "p".
bool CabeceraPotencia(const FicheroAV& f);

inline constexpr int kMaximoFicherosProgreso = 31;
inline constexpr int kMinimoFicherosProgreso = 3;

// The session summary of the self-test ("AVi"): nullopt when no eye has a
// result, else three lines A.O., O.D., O.I., each labelled with the A.V.
// word ("A.V.", "V.A." in English) and the eye label in brackets.
inline const QString kEtiquetaResumenAV = QStringLiteral("AVi");
std::optional<ResumenSesion> ResumenAutoTest(ResumenSesion cabecera, const std::array<double, 3>& av,
                                             const std::array<QString, 3>& etiquetasOjo, int idioma);

}  // namespace zev::av
