/*
 * Turns a FicheroIgualdad into record bytes and back, in one fixed field order that writer and
 * reader must share. Reading goes through Lectura, which holds the record reader and the first
 * error met; Lee takes the blocks one after another and gives up at the first that fails, and
 * LeeFicheroIgualdad hands that error to the caller. A field added on one side alone shifts those
 * that follow it.
 */
#include "FicheroIgualdad.h"

#include "Numeros.h"

namespace zev {
namespace {

constexpr int kMaximoResumen = 100;

// Reads fields in order; the first failure is kept as the message.
struct Lectura {
  LectorRegistros registros;
  QString error;

  std::optional<std::vector<Valor>> Varios(int n, const char* que) {
    auto v = registros.LeeVarios(n);
    if (!v && error.isEmpty())
      error = QStringLiteral("el fichero termina antes de %1 (línea %2)").arg(QLatin1String(que)).arg(registros.Linea());
    return v;
  }
  // An empty field is refused before numero() is asked, so a blank never passes as a number. A
  // value that AEntero16 cannot fit fails with the same message.
  std::optional<int16_t> Entero16(const Valor& v, const char* que) {
    const auto n = v.tipo() == TipoValor::Vacio ? std::nullopt : v.numero();
    const auto e = n ? AEntero16(*n) : std::nullopt;
    if (!e && error.isEmpty()) error = QStringLiteral("%1 no es un número entero: “%2”").arg(QLatin1String(que), v.texto());
    return e;
  }
  std::optional<float> Real(const Valor& v, const char* que) {
    const auto n = v.tipo() == TipoValor::Vacio ? std::nullopt : v.numero();
    if (!n && error.isEmpty()) error = QStringLiteral("%1 no es un número: “%2”").arg(QLatin1String(que), v.texto());
    return n ? std::optional<float>(static_cast<float>(*n)) : std::nullopt;
  }
};

std::optional<FicheroIgualdad> Lee(Lectura& l) {
  FicheroIgualdad f;
  const auto registro1 = l.Varios(3, "la cabecera");
  if (!registro1) return std::nullopt;
  f.id = (*registro1)[0];
  f.nombre = (*registro1)[1];
  const auto t = l.Entero16((*registro1)[2], "el número de líneas de resumen");
  if (!t) return std::nullopt;
  // The count is checked before it sets how many fields are read next: 100 passes, 101 and -1 do
  // not.
  if (*t < 0 || *t > kMaximoResumen) {
    l.error = QStringLiteral("%1 líneas de resumen (a lo sumo %2)").arg(*t).arg(kMaximoResumen);
    return std::nullopt;
  }
  const auto resumen = l.Varios(*t, "las líneas de resumen");
  // Each block is read only if the one before it succeeded, so testing ajustes alone covers all
  // three, and the message names the first block cut short.
  const auto comun = resumen ? l.Varios(kComunIgualdad, "la línea común") : std::nullopt;
  const auto ajustes = comun ? l.Varios(kAjustesIgualdad, "los ajustes") : std::nullopt;
  if (!ajustes) return std::nullopt;
  for (const Valor& v : *resumen) f.resumen << v.texto();
  std::copy(comun->begin(), comun->end(), f.comun.begin());
  std::copy(ajustes->begin(), ajustes->end(), f.ajustes.begin());
  for (ResultadoIgualdad& r : f.resultados) {
    const auto v = l.Varios(5, "los resultados");
    if (!v) return std::nullopt;
    const auto pantallas = l.Entero16((*v)[0], "un resultado");
    const auto aciertos = l.Entero16((*v)[1], "un resultado");
    const auto fallos = l.Entero16((*v)[2], "un resultado");
    const auto total = l.Real((*v)[3], "un tiempo");
    const auto medio = l.Real((*v)[4], "un tiempo");
    if (!pantallas || !aciertos || !fallos || !total || !medio) return std::nullopt;
    r = {*pantallas, *aciertos, *fallos, *total, *medio};
  }
  const auto colores = l.Varios(27, "los colores");
  if (!colores) return std::nullopt;
  for (int i = 0; i < 27; ++i) {
    const auto c = l.Entero16((*colores)[i], "un color");
    if (!c) return std::nullopt;
    // Nine components a mode: i = 13 goes to mode 1, component 4, the green of its text colour.
    f.colores[i / 9][i % 9] = *c;
  }
  return f;
}

}  // namespace

QByteArray BytesFicheroIgualdad(const FicheroIgualdad& f) {
  EscritorRegistros e;
  e.Campo(f.id).Campo(f.nombre).Entero(f.resumen.size()).FinLinea();
  for (const QString& linea : f.resumen) e.Texto(linea).FinLinea();
  for (const Valor& v : f.comun) e.Campo(v);
  e.FinLinea();
  for (int i = 0; i < kAjustesIgualdad; ++i) {
    e.Campo(f.ajustes[i]);
    // Closes the line after settings 6, 13 and 20, giving three lines of seven.
    if (i % 7 == 6) e.FinLinea();
  }
  for (const ResultadoIgualdad& r : f.resultados) {
    e.Entero(r.pantallas).Entero(r.aciertos).Entero(r.fallos);
    e.Numero(r.tiempoTotal, Precision::Simple).Numero(r.tiempoMedio, Precision::Simple).FinLinea();
  }
  for (const ColoresModo& modo : f.colores) {
    for (int16_t v : modo) e.Entero(v);
    e.FinLinea();
  }
  return e.Bytes();
}

std::optional<FicheroIgualdad> LeeFicheroIgualdad(const QByteArray& bytes, QString* error) {
  Lectura l{LectorRegistros(bytes), {}};
  auto f = Lee(l);
  // The caller's string is touched only on failure, and error may be null.
  if (!f && error) *error = l.error;
  return f;
}

}  // namespace zev
