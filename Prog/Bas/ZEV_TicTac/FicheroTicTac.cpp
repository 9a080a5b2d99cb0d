/*
 * Carries a session between the bytes of its file, a FicheroTicTac and the exercise's own options
 * and results. LeeFicheroTicTac checks the fields as it reads them, and BytesFicheroTicTac writes
 * them in the same order, so the two must change together. ComponeFichero turns a run into the
 * file form; AplicaOpciones and Resultados go the other way. Options stay as text and counts as
 * Valor until they are used.
 */
#include "FicheroTicTac.h"

#include "FicheroPrefe.h"

#include <cmath>

namespace zev::tictac {
namespace {

constexpr int kMaximoResumen = 1000;
// A run of this many trials would take days; a count beyond is no count.
constexpr double kMaximoPruebas = 32767;

// Gives nothing for a missing, infinite, fractional or out-of-range number, and leaves the caller
// to refuse it or fall back: with 0 to 32767, 3.0 gives 3 while 2.5 and 40000 give nothing. The
// cast comes after the range test, as an oversized double has no defined int value.
std::optional<int> EnteroEn(const Valor& v, double minimo, double maximo) {
  const auto n = v.numero();
  if (!n || !std::isfinite(*n) || *n != std::floor(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return static_cast<int>(*n);
}

bool EsNumero(const Valor& v) {
  const auto n = v.numero();
  return n && std::isfinite(*n);
}

// Takes one to five characters from '0' to '9' only; AplicaOpciones gets each digit by subtracting
// '0', which digits of other scripts would upset.
bool DigitosValidos(const QString& t) {
  if (t.isEmpty() || t.size() > 5) return false;
  for (QChar c : t)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

int FicheroTicTac::presentaciones() const { return EnteroEn(sumario[0], 0, kMaximoPruebas).value_or(0); }

void FicheroTicTac::AplicaOpciones(OpcionesTicTac& o, std::array<QString, kDatos>& /*datos*/, bool permisoEstandar) const {
  const QString& modo = opciones[0];
  // A blank mode means 1, but one that is not a whole number from 0 to 2 means 0.
  o.modo = modo.trimmed().isEmpty() ? 1 : EnteroEn(Valor::Bruto(modo), 0, 2).value_or(0);
  if (o.modo == 2 && !permisoEstandar) o.modo = 0;
  // Both an unfit value and one above 6 end as 6: 42 is cut to 6, and -1 falls back to it.
  o.giro = std::min(EnteroEn(Valor::Bruto(opciones[1]), 0, 99).value_or(6), 6);
  o.forma = EnteroEn(Valor::Bruto(opciones[2]), 0, 2).value_or(2);
  const QString& t = opciones[3];
  const auto digito = [&](int k) { return t.at(k).unicode() - u'0'; };
  // With fewer than two characters the help, pause, colour mode and eye in force are left alone. A
  // full text such as "10120" gives help 1, pause 0, sound 1, colour mode 2 and eye 0.
  if (t.size() < 2) {
    o.sonido = t == QStringLiteral("1") ? 1 : 0;
    return;
  }
  o.ayuda = digito(0) == 1 ? 1 : 0;
  o.pausa = digito(1) == 1 ? 1 : 0;
  o.sonido = t.size() >= 3 && digito(2) == 1 ? 1 : 0;
  o.modoColor = 0;
  o.ojo = 0;
  // A short text leaves the working distance as the file gives it.
  if (t.size() < 4) return;
  o.modoColor = digito(3) <= 2 ? digito(3) : 0;
  if (t.size() >= 5) o.ojo = digito(4) <= 2 ? digito(4) : 0;
}

ResultadosTicTac FicheroTicTac::Resultados() const {
  ResultadosTicTac r;
  r.presentaciones = presentaciones();
  // The mean time, sumario[2], is not taken over; ComponeFichero works it out again from the
  // total.
  r.tiempoTotal = static_cast<float>(sumario[1].numero().value_or(0));
  r.aciertos = EnteroEn(sumario[3], 0, kMaximoPruebas).value_or(0);
  r.fallos = EnteroEn(sumario[4], 0, kMaximoPruebas).value_or(0);
  r.errores = static_cast<int16_t>(EnteroEn(sumario[5], 0, 32767).value_or(0));
  r.repeticiones = EnteroEn(sumario[6], 0, 32767).value_or(0);
  for (const auto& linea : pruebas) {
    ResultadoPresentacion p;
    p.objetivo = EnteroEn(linea[0], 0, 999999999).value_or(0);
    p.respuesta = EnteroEn(linea[1], 0, 999999999).value_or(0);
    p.operacion = EnteroEn(linea[2], 0, 5).value_or(0);
    p.errores = static_cast<int16_t>(EnteroEn(linea[3], 0, 32767).value_or(0));
    p.repeticiones = static_cast<int16_t>(EnteroEn(linea[4], 0, 32767).value_or(0));
    p.tiempo = static_cast<float>(linea[5].numero().value_or(0));
    r.registros.push_back(p);
    // The file holds no standard lines, so an empty one is added with each record to keep the two
    // lists in step.
    r.lineasEstandar.append(QString());
  }
  r.informe = !pruebas.empty();
  return r;
}

FicheroTicTac ComponeFichero(const QString& id, const QString& nombre, const QStringList& resumen,
                             const std::array<QString, kDatos>& datos, const OpcionesTicTac& o,
                             const ColoresTicTac& colores, const ResultadosTicTac& r) {
  FicheroTicTac f;
  f.id = id;
  f.nombre = nombre;
  f.resumen = resumen;
  f.datos = datos;
  // The last five values are read back by position, so each must be a single digit.
  f.opciones = {QString::number(o.modo), QString::number(o.giro), QString::number(o.forma),
                QString::number(o.ayuda) + QString::number(o.pausa) + QString::number(o.sonido) +
                    QString::number(o.modoColor) + QString::number(o.ojo)};
  f.colores = colores;
  const int a = r.aciertos + r.fallos;
  // The mean is over answered trials: a total of 90 with 20 right and 10 wrong gives 3. With none
  // answered it is 0, which avoids dividing by zero.
  const double medio = a > 0 ? r.tiempoTotal / a : 0;
  f.sumario = {Valor::Numero(r.presentaciones), Valor::Numero(r.tiempoTotal, Precision::Simple),
               Valor::Numero(medio, Precision::Simple), Valor::Numero(r.aciertos), Valor::Numero(r.fallos),
               Valor::Numero(r.errores), Valor::Numero(r.repeticiones)};
  // The reader takes as many trial lines as the summary counts, so records beyond that are left
  // out: 12 records with a count of 10 write 10. A negative count becomes 0 first, or the unsigned
  // cast would make it huge.
  const size_t n = std::min<size_t>(r.registros.size(), static_cast<size_t>(std::max(r.presentaciones, 0)));
  for (size_t k = 0; k < n; ++k) {
    const ResultadoPresentacion& p = r.registros[k];
    f.pruebas.push_back({Valor::Numero(p.objetivo), Valor::Numero(p.respuesta), Valor::Numero(p.operacion),
                         Valor::Numero(p.errores), Valor::Numero(p.repeticiones),
                         Valor::Numero(p.tiempo, Precision::Simple)});
  }
  return f;
}

// The flag is set on failure but never cleared, so the caller must start it at false.
std::optional<FicheroTicTac> LeeFicheroTicTac(const QByteArray& bytes, bool* falloEnPruebas) {
  LectorRegistros l(bytes);
  FicheroTicTac f;
  const auto id = l.LeeTexto();
  const auto version = l.LeeTexto();
  const auto k = l.Lee();
  if (!id || !version || !k) return std::nullopt;
  const auto cuenta = EnteroEn(*k, 0, kMaximoResumen);
  if (!cuenta) return std::nullopt;
  f.id = *id;
  // "v2.5ana" is the current layout with the name "ana"; plain "ana" is the older one, and the
  // whole text is the name.
  f.actual = version->startsWith(kVersionTicTac);
  f.nombre = f.actual ? version->mid(kVersionTicTac.size()) : *version;
  for (int i = 0; i < *cuenta; ++i) {
    const auto linea = l.LeeTexto();
    if (!linea) return std::nullopt;
    f.resumen.append(*linea);
  }
  // Dato(0) comes last in the file; the writer uses the same order.
  for (int k2 : {1, 2, 3, 4, 0}) {
    const auto v = l.LeeTexto();
    if (!v) return std::nullopt;
    f.datos[k2] = *v;
  }
  for (QString& o : f.opciones) {
    const auto v = l.LeeTexto();
    if (!v) return std::nullopt;
    o = *v;
  }
  if (!f.opciones[0].trimmed().isEmpty() && !EnteroEn(Valor::Bruto(f.opciones[0]), 0, 2)) return std::nullopt;
  if (!EnteroEn(Valor::Bruto(f.opciones[1]), 0, 6) || !EnteroEn(Valor::Bruto(f.opciones[2]), 0, 2) ||
      !DigitosValidos(f.opciones[3]))
    return std::nullopt;
  const int modos = f.actual ? 3 : 1;
  for (int m = 0; m < modos; ++m)
    for (int& c : f.colores[m]) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      c = *v;
    }
  if (!LeeValores(l, f.sumario)) return std::nullopt;
  const auto n = EnteroEn(f.sumario[0], 0, kMaximoPruebas);
  if (!n) return std::nullopt;
  for (int i : {3, 4, 5, 6})
    if (!EnteroEn(f.sumario[i], 0, kMaximoPruebas)) return std::nullopt;
  for (int i : {1, 2})
    if (!EsNumero(f.sumario[i]) || *f.sumario[i].numero() < 0) return std::nullopt;
  // This test must precede the loop, or a file without trial lines but with a count above 0 would
  // be refused.
  if (l.AlFinal()) return f;
  const auto falla = [falloEnPruebas] {
    if (falloEnPruebas) *falloEnPruebas = true;
    return std::nullopt;
  };
  for (int i = 0; i < *n; ++i) {
    std::array<Valor, 6> linea;
    if (!LeeValores(l, linea)) return falla();
    if (!EnteroEn(linea[0], 0, 999999999) || !EnteroEn(linea[1], 0, 999999999) || !EnteroEn(linea[2], 0, 5) ||
        !EnteroEn(linea[3], 0, 32767) || !EnteroEn(linea[4], 0, 32767) || !EsNumero(linea[5]))
      return falla();
    f.pruebas.push_back(linea);
  }
  return f;
}

QByteArray BytesFicheroTicTac(const FicheroTicTac& f) {
  EscritorRegistros e;
  e.Texto(f.id).Texto(f.actual ? kVersionTicTac + f.nombre : f.nombre).Entero(f.resumen.size()).FinLinea();
  for (const QString& linea : f.resumen) e.Texto(linea).FinLinea();
  for (int k : {1, 2, 3, 4, 0}) e.Texto(f.datos[k]);
  e.FinLinea();
  for (const QString& o : f.opciones) e.Texto(o);
  e.FinLinea();
  // An older file gets back just row 0, three lines, since writing nine would change its layout.
  const int modos = f.actual ? 3 : 1;
  for (int m = 0; m < modos; ++m)
    for (int k = 0; k < 3; ++k)
      e.Entero(f.colores[m][3 * k]).Entero(f.colores[m][3 * k + 1]).Entero(f.colores[m][3 * k + 2]).FinLinea();
  for (const Valor& v : f.sumario) e.Campo(v);
  e.FinLinea();
  for (const auto& linea : f.pruebas) {
    for (const Valor& v : linea) e.Campo(v);
    e.FinLinea();
  }
  return e.Bytes();
}

}  // namespace zev::tictac
