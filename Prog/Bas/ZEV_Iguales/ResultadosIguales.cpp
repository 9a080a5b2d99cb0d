/*
 * Turns a results file into checked values and back, and derives its summary and progress session.
 * ValoresDeFichero is the gate: FormatoIguales accepts a file only if it converts, and the rewrite
 * and the session start from those values. AjustesEscritos, ResultadosDe and ColoresDe go the
 * other way, fitting values into the types the file stores. Whether a file is old is decided by
 * composing its rewrite and comparing the two.
 */
#include "ResultadosIguales.h"

#include "Numeros.h"

#include <cmath>
#include <limits>

namespace zev::iguales {
namespace {

// A setting as the number its text holds; "," is taken for ".".
std::optional<double> Numero(const Valor& v) {
  QString t = v.texto().trimmed();
  t.replace(u',', u'.');
  if (t.isEmpty()) return std::nullopt;
  const auto n = LeeNumero(t, u'.');
  if (!n || !std::isfinite(*n)) return std::nullopt;
  return n;
}

// Two decimals: 66.6667 becomes 6667 hundredths, then 66.67.
double Redondea2(double x) { return RedondeaPar(x * 100) / 100; }

}  // namespace

std::optional<ValoresFichero> ValoresDeFichero(const FicheroIgualdad& f) {
  ValoresFichero v;
  for (int k = 0; k < kAjustes; ++k) {
    auto n = Numero(f.ajustes[k]);
    // Only italic is forgiven for holding no number; one that holds a number beyond 16 bits still
    // refuses the file.
    if (!n && k == kItalica) n = 0;
    const auto e = n ? AEntero16(*n) : std::nullopt;
    if (!e) return std::nullopt;
    v.ajustes[k] = *e;
    // The data fields keep their fraction where the settings do not: "40.5" gives 40 in ajustes
    // and 40.5 in datos.
    if (k < kDatos) v.datos[k] = *n;
  }
  // A save writes the distance rounded in the settings and whole in the
  // common line: for a whole setting the common line's value is taken when
  // it rounds to it, so a saved run reads back with its own distance.
  if (const auto comun = Numero(f.comun[2]);
      comun && v.datos[kDistancia] == v.ajustes[kDistancia] && RedondeaPar(*comun) == v.ajustes[kDistancia])
    v.datos[kDistancia] = *comun;
  for (int t = 0; t < 3; ++t) {
    const ResultadoIgualdad& r = f.resultados[t];
    v.series[t] = {r.pantallas, r.aciertos, r.fallos, r.tiempoTotal, r.tiempoMedio};
  }
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 9; ++i) {
      const int c = f.colores[m][i];
      if (c < 0 || c > 255) return std::nullopt;
      v.colores[m][i] = c;
    }
  return v;
}

std::array<Valor, kAjustes> AjustesEscritos(const std::array<int, kAjustes>& ajustes) {
  std::array<Valor, kAjustes> a;
  for (int k = 0; k < kAjustes; ++k) a[k] = Valor::Bruto(QString::number(ajustes[k]));
  return a;
}

ResultadosIgualdad ResultadosDe(const Series& s) {
  ResultadosIgualdad r;
  // Clamped before narrowing, so 40000 is stored as 32767 instead of wrapping to a negative count.
  const auto e16 = [](int x) { return static_cast<int16_t>(std::clamp(x, -32768, 32767)); };
  for (int t = 0; t < 3; ++t)
    r[t] = {e16(s[t].pantallas), e16(s[t].aciertos), e16(s[t].fallos), static_cast<float>(s[t].tiempoTotal),
            static_cast<float>(s[t].tiempoMedio)};
  return r;
}

TablaColoresMigracion ColoresDe(const ColoresGrupos& c) {
  TablaColoresMigracion t{};
  // Held to 0..255 because ValoresDeFichero refuses a file with a component outside that range.
  for (int m = 0; m < 3; ++m)
    for (int i = 0; i < 9; ++i) t[m][i] = static_cast<int16_t>(std::clamp(c[m][i], 0, 255));
  return t;
}

QStringList ComponeInforme(const TextosResumen& t, const QString& fuente, const std::array<int, kAjustes>& ajustes,
                           const Series& s) {
  QStringList lineas;
  lineas << t.titulo + u':';
  // The characters caption loses its last five characters, the open " (max" that ends it in both
  // languages; a text shorter than five becomes empty.
  lineas << QStringLiteral("  ") + fuente + u' ' + QString::number(ajustes[kTamano]) + QStringLiteral("  ") + t.grupos +
                QStringLiteral(": ") + QString::number(ajustes[kGrupos]) + QStringLiteral("  ") +
                t.caracteres.left(std::max<qsizetype>(0, t.caracteres.size() - 5)) + QStringLiteral(": ") +
                QString::number(ajustes[kCaracteres]);
  for (int k = 0; k < 3; ++k) {
    const Serie& r = s[k];
    if (r.aciertos + r.fallos <= 0) continue;
    lineas << QStringLiteral("  ") + t.tipos[k] + QStringLiteral(": ") + t.aciertos + QStringLiteral(" = ") +
                  QString::number(r.aciertos) + QStringLiteral("  ") + t.fallos + QStringLiteral(" = ") +
                  QString::number(r.fallos) + QStringLiteral("  ") + t.tiempo + QStringLiteral(" = ") +
                  Formatea(r.tiempoMedio, QStringLiteral("##0.00"), t.signo) + QStringLiteral(" s");
  }
  return lineas;
}

std::optional<SesionProgreso> SesionIguales(const ValoresFichero& v, const QString& nombre) {
  SesionProgreso s;
  s.etiqueta = EtiquetaSesion(nombre);
  bool alguna = false;
  for (const Serie& r : v.series) {
    const int respuestas = r.aciertos + r.fallos;
    if (respuestas <= 0) {
      // Two NaN hold the places of a type without answers, so the values stay six and each type
      // keeps its position.
      s.valores.push_back(std::numeric_limits<double>::quiet_NaN());
      s.valores.push_back(std::numeric_limits<double>::quiet_NaN());
      continue;
    }
    alguna = true;
    s.valores.push_back(Redondea2(r.aciertos * 100.0 / respuestas));
    // Narrowed to float first, as ResultadosDe stores it, so a mean gives the same figure before
    // and after being saved.
    s.valores.push_back(Redondea2(static_cast<float>(r.tiempoMedio)));
  }
  if (!alguna) return std::nullopt;
  return s;
}

// The converted values are thrown away here; the conversion serves as the test that later calls
// will find values to work with.
std::optional<FicheroIgualdad> FormatoIguales::LeeDatos(const QByteArray& bytes) const {
  auto f = LeeFicheroIgualdad(bytes);
  if (!f || !ValoresDeFichero(*f)) return std::nullopt;
  return f;
}

FicheroIgualdad FormatoIguales::Reescrito(const FicheroIgualdad& d) const {
  FicheroIgualdad r = d;
  const auto v = ValoresDeFichero(d);
  // Without values there is nothing to compose from, so the file comes back as it was and
  // EsViejoDe finds no difference.
  if (!v) return r;
  for (Valor& a : r.ajustes) a = Valor::Texto(a.texto());
  r.resumen = ComponeInforme(m_textos(), m_fuente(v->ajustes[kLetra]), v->ajustes, v->series);
  return r;
}

// Compares with the summary in the language and font names in force, so changing either can make a
// file old again. Once rewritten it compares equal until they change.
bool FormatoIguales::EsViejoDe(const FicheroIgualdad& d) const { return !(Reescrito(d) == d); }

void FormatoIguales::ActualizaDe(FicheroIgualdad& d, const QString&) const { d = Reescrito(d); }

std::optional<SesionProgreso> FormatoIguales::SesionDe(const FicheroIgualdad& d, const QString& nombre) const {
  const auto v = ValoresDeFichero(d);
  return v ? SesionIguales(*v, nombre) : std::nullopt;
}

}  // namespace zev::iguales
