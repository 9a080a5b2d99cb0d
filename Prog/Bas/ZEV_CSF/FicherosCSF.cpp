/*
 * Composes the printed summary and converts the results file to and from DatosCSF. LeeDatosCSF
 * checks each count before looping on it and returns nullopt at the first field it cannot take, so
 * a caller never gets half a file. BytesDatosCSF mirrors its field order, and the two must change
 * together.
 */
#include "FicherosCSF.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

namespace zev::csf {
namespace {

// A text longer than 8 characters is kept whole, with no padding; the maximum stops the count from
// going negative.
QString AlineaOcho(const QString& texto) { return QString(std::max<qsizetype>(0, 8 - texto.size()), u' ') + texto; }

// A real of the rows or tables, bare or as a text in either decimal sign,
// in single precision; nullopt for a value no single holds, which would be
// written back as infinity, a text no reader takes.
std::optional<float> Real(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  const std::optional<double> n =
      v->tipo() == TipoValor::Numero ? v->numero() : Rdecimal(v->texto(), kDecimalComun).numero;
  if (!n) return std::nullopt;
  return ASimple(*n);
}

}  // namespace

QStringList ComponeInforme(const QString& titulo, const QString& sensibilidad, const std::array<QString, kOjos>& ojos,
                           const std::vector<FilaResultado>& filas) {
  QStringList lineas{titulo};
  // Four blanks, four letters and the point make 9 characters, as do five blanks and an eye name
  // of four, so the columns line up for names of that length.
  QString cabeza = QStringLiteral("    ") + sensibilidad.left(4) + u'.';
  for (const FilaResultado& f : filas) cabeza += AlineaOcho(TextoLocal(f.frecuencia));
  lineas << cabeza;
  for (int o = 0; o < kOjos; ++o) {
    QString linea = QStringLiteral("     ") + ojos[o];
    for (const FilaResultado& f : filas) linea += AlineaOcho(TextoLocal(f.sensibilidad[o]));
    lineas << linea;
  }
  return lineas;
}

std::optional<DatosCSF> LeeDatosCSF(const QByteArray& bytes, const PrefeCSF& enVigor) {
  LectorRegistros l(bytes);
  DatosCSF d;
  const auto id = l.Lee(), fecha = l.Lee(), cuenta = l.Lee();
  if (!id || !fecha || !cuenta) return std::nullopt;
  d.id = id->texto();
  d.fecha = fecha->texto();
  // A count that is not a number leaves the summary empty, and reading goes on with the row count.
  if (const auto t = cuenta->numero()) {
    if (*t < 0 || *t > 100) return std::nullopt;
    for (int k = 0; k < static_cast<int>(*t); ++k) {
      const auto linea = l.Lee();
      if (!linea) return std::nullopt;
      d.resumen << linea->texto();
    }
  }
  const auto n = l.LeeEntero();
  if (!n || *n < 0 || *n > kFilasResultado) return std::nullopt;
  for (int j = 0; j < *n; ++j) {
    FilaResultado f;
    const auto fr = Real(l);
    if (!fr) return std::nullopt;
    f.frecuencia = *fr;
    for (float& s : f.sensibilidad) {
      const auto v = Real(l);
      if (!v) return std::nullopt;
      s = *v;
    }
    d.filas.push_back(f);
  }
  const auto K = l.LeeEntero(), nC = l.LeeEntero();
  // The sign of K only marks the preferences block, so its range is checked on both sides and its
  // absolute value is the count.
  if (!K || !nC || *K < -kMaxFrecuencias || *K > kMaxFrecuencias || *nC < 0 || *nC > kMaxContrastes) return std::nullopt;
  d.nC = *nC;
  const int nF = std::abs(*K);
  if (nF > 0) {
    for (int i = 0; i < nF; ++i) {
      const auto v = Real(l);
      if (!v) return std::nullopt;
      d.frecuencias.push_back(*v);
    }
    for (int j = 0; j < d.nC; ++j) {
      const auto v = Real(l);
      if (!v) return std::nullopt;
      d.sensibilidades.push_back(*v);
    }
    // Contrasts run fastest: with 8 of them, frequency 2 at contrast 3 is element (2 - 1) * 8 + 2
    // = 10.
    for (int k = 0; k < nF * d.nC; ++k) {
      std::array<int, kOjos> c{};
      for (int& x : c) {
        const auto v = l.LeeEntero();
        if (!v) return std::nullopt;
        x = *v;
      }
      d.cuentas.push_back(c);
    }
  }
  if (*K < 0) {
    // The scores written with the block are kept: clearing them would lose
    // what the run counted.
    auto p = LeeBloquePrefeCSF(l, enVigor);
    if (!p) return std::nullopt;
    // The block is read over the settings in force, so the patient is set from this file's header.
    p->id = d.id;
    d.prefe = p;
  }
  return d;
}

QByteArray BytesDatosCSF(const DatosCSF& d) {
  EscritorRegistros e;
  e.Texto(d.id).Texto(d.fecha).Entero(d.resumen.size()).FinLinea();
  for (const QString& linea : d.resumen) e.Texto(linea).FinLinea();
  e.Entero(static_cast<int64_t>(d.filas.size())).FinLinea();
  for (const FilaResultado& f : d.filas) {
    e.Numero(f.frecuencia, Precision::Simple);
    for (float s : f.sensibilidad) e.Numero(s, Precision::Simple);
    e.FinLinea();
  }
  const int nF = static_cast<int>(d.frecuencias.size());
  // Zero has no negative, so a file without frequencies cannot mark a preferences block; that is
  // why the block is written only inside the branch below.
  e.Entero(d.prefe ? -nF : nF).Entero(d.nC).FinLinea();
  if (nF > 0) {
    for (float f : d.frecuencias) e.Numero(f, Precision::Simple).FinLinea();
    for (float s : d.sensibilidades) e.Numero(s, Precision::Simple).FinLinea();
    // The lists are written as they come: the reader expects nC sensitivities and nF * nC score
    // triples, so the caller must supply exactly those.
    for (const auto& c : d.cuentas) e.Entero(c[0]).Entero(c[1]).Entero(c[2]).FinLinea();
    if (d.prefe) EscribeBloquePrefeResultados(e, *d.prefe);
  }
  return e.Bytes();
}

}  // namespace zev::csf
