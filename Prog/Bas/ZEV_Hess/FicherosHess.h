#pragma once

// The Hess test's files: its preferences file Pref/PrefeHess (the ID, the
// 28 preference values and the (maximum, minimum) pairs of the seven data
// fields) and its results files (summary lines, the common line, the 28
// values and, per eye and point, the deviation in twips and its two
// prism-dioptre texts). Values keep the form they were read in, so a file
// read and written again without changes is the same bytes.

#include "GeometriaHess.h"

#include "DescripcionEjercicio.h"
#include "FicheroPrefe.h"
#include "FormatoResultados.h"
#include "PruebasAnaglifo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace zev::hess {

inline constexpr int kCamposHess = 7;
inline const QString kVersion = QStringLiteral("v2.5");

// P[0] to P[27] of a first start (or of a file that cannot be read).
ValoresPrefe PrefeDefecto();
// The default (maximum, minimum) of each data field.
const std::array<Limites, kCamposHess>& LimitesDefecto();

using PrefeHess = FicheroPrefeAnaglifo<kCamposHess>;

// The pairs stored maximum first; the colours and the switches (slots 10
// to 25 but for the carried 22 and 23) are whole numbers.
const FormaPrefeAnaglifo& FormaPrefe();

// nullopt when the file ends early, or a value that becomes a switch or a
// colour is not a whole number.
std::optional<PrefeHess> LeePrefeHess(const QByteArray& bytes);
// Without limits, those of the defaults are written.
QByteArray BytesPrefeHess(const PrefeHess& f);

// One point as stored: the two deviations as read (reals) and the texts.
struct PuntoGuardado {
  Valor dx, dy;
  QString h, v;
};

// The common line: 14.33, beep duration, working distance, screen width,
// inches flag, 1.
struct ResultadoHess : CabeceraResultadoAnaglifo {
  std::array<std::array<PuntoGuardado, 9>, 2> puntos;
  bool Actual() const { return p[2].texto() == kVersion; }
  bool OjoCompleto(int e) const;
};

// The heading of each complete eye, in the words of the language in use.
struct CabecerasHess {
  std::array<QString, 2> ojos;
  QString desviacion;
};

// The format pass of this program rewrites the heading lines of every
// listed file in the language in use; nothing else of a file changes.
class FormatoHess final : public FormatoDe<ResultadoHess> {
 public:
  void FijaCabeceras(CabecerasHess c) { m_cabeceras = std::move(c); }
  QByteArray BytesResultado(const ResultadoHess& r) const { return BytesDe(r); }
  // The heading lines of r rewritten with the given headings.
  static void CambiaCabeceras(ResultadoHess& r, const CabecerasHess& c);

 protected:
  std::optional<ResultadoHess> LeeDatos(const QByteArray& bytes) const override;
  QByteArray BytesDe(const ResultadoHess& r) const override;
  bool EsViejoDe(const ResultadoHess& r) const override { return !r.Actual(); }
  void ActualizaDe(ResultadoHess& r, const QString&) const override { CambiaCabeceras(r, m_cabeceras); }
  std::optional<SesionProgreso> SesionDe(const ResultadoHess&, const QString&) const override {
    return std::nullopt;
  }

 private:
  CabecerasHess m_cabeceras;
};

using zev::EnteroDeValor;

}  // namespace zev::hess
