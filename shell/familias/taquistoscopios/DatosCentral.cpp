/*
 * Keeps the table of letter, corner and digit entries that a run takes its sequences from.
 * CargaDatosCentral reads it from disk, or draws a new one and saves it when reading fails.
 * Reading is all or nothing: one bad field rejects the whole table, so entries that were read have
 * the lengths that Secuencia indexes into.
 */
#include "DatosCentral.h"

#include "FicheroDanado.h"

#include "Azar.h"
#include "Registro.h"

#include <QFileInfo>

namespace zev {
namespace {

// Both bounds are inclusive, and a null otra admits no extra character.
bool SoloDe(const QString& texto, int largo, QChar desde, QChar hasta, QChar otra = QChar()) {
  if (texto.size() != largo) return false;
  for (QChar c : texto)
    if ((c < desde || c > hasta) && (otra.isNull() || c != otra)) return false;
  return true;
}

// The product is truncated, so 0.5 with range 26 and base 'A' gives 13, the letter N. The draw
// must stay below 1, or the character would fall past the range.
QString Dibuja(Azar& azar, int cuantos, int base, int rango) {
  QString s;
  for (int i = 0; i < cuantos; ++i) s += QChar(static_cast<char16_t>(static_cast<int>(azar.Siguiente() * rango) + base));
  return s;
}

}  // namespace

// Here k counts from 1, and a k outside the table gives an empty string. Any tipo but 0 and 1
// mixes both kinds: letters ABCDE and digits 12345 give A1B23 for an odd k and 1A23B for an even
// one.
QString DatosCentral::Secuencia(int k, int tipo) const {
  if (k < 1 || k > Cuenta()) return {};
  const EntradaCentral& e = entradas[k - 1];
  if (tipo == 0) return e.digitos;
  if (tipo == 1) return e.letras;
  const QString& l = e.letras;
  const QString& d = e.digitos;
  if (k % 2 == 1) return QString(l[0]) + d[0] + l[1] + d[1] + d[2];
  return QString(d[0]) + l[0] + d[1] + d[2] + l[1];
}

namespace {

// The field order, letters, corners, digits, must match BytesDatosCentral.
std::optional<DatosCentral> LeeEntradas(LectorRegistros* lector) {
  const auto cuenta = lector->LeeEntero();
  if (!cuenta || *cuenta < 1 || *cuenta > kEntradasDatosCentral) return std::nullopt;
  DatosCentral datos;
  for (int k = 0; k < *cuenta; ++k) {
    EntradaCentral e;
    const auto letras = lector->LeeTexto();
    // A file edited by hand may hold the Spanish capital Ñ, which the screens show
    // (as ñ with capitals off); new files never draw it.
    if (!letras || !SoloDe(*letras, 5, u'A', u'Z', QChar(0x00D1))) return std::nullopt;
    e.letras = *letras;
    for (QString& esquina : e.esquinas) {
      const auto v = lector->LeeTexto();
      if (!v || !SoloDe(*v, 1, u'0', u'9')) return std::nullopt;
      esquina = *v;
    }
    const auto digitos = lector->LeeTexto();
    if (!digitos || !SoloDe(*digitos, 5, u'0', u'9')) return std::nullopt;
    e.digitos = *digitos;
    datos.entradas.push_back(e);
  }
  return datos;
}

}  // namespace

std::optional<DatosCentral> LeeDatosCentral(const QString& ruta) {
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return std::nullopt;
  return LeeEntradas(&*lector);
}

std::optional<DatosCentral> LeeDatosCentral(const QByteArray& bytes) {
  LectorRegistros lector(bytes);
  return LeeEntradas(&lector);
}

DatosCentral GeneraDatosCentral(Azar& azar) {
  DatosCentral datos;
  for (int k = 0; k < kEntradasDatosCentral; ++k) {
    EntradaCentral e;
    e.letras = Dibuja(azar, 5, 'A', 26);
    for (QString& esquina : e.esquinas) esquina = Dibuja(azar, 1, '0', 10);
    e.digitos = Dibuja(azar, 5, '0', 10);
    datos.entradas.push_back(e);
  }
  return datos;
}

QByteArray BytesDatosCentral(const DatosCentral& datos) {
  EscritorRegistros e;
  e.Entero(datos.Cuenta()).FinLinea();
  for (const EntradaCentral& entrada : datos.entradas) {
    e.Texto(entrada.letras);
    for (const QString& esquina : entrada.esquinas) e.Texto(esquina);
    e.Texto(entrada.digitos).FinLinea();
  }
  return e.Bytes();
}

// A file that exists but does not read is handed to GuardaDanado first; if that fails, nothing is
// written and its result is returned.
Resultado GrabaDatosCentral(const QString& ruta, const DatosCentral& datos) {
  if (QFileInfo::exists(ruta) && !LeeDatosCentral(ruta)) {
    const Resultado aparte = GuardaDanado(ruta);
    if (!aparte) return aparte;
  }
  return GuardaBytes(ruta, BytesDatosCentral(datos));
}

// Random numbers are drawn only when the file gives no table.
DatosCentral CargaDatosCentral(const QString& ruta, Azar& azar) {
  if (auto leidos = LeeDatosCentral(ruta)) return *leidos;
  DatosCentral nuevos = GeneraDatosCentral(azar);
  // A failed write still gives the run its sequences; the next start tries again.
  GrabaDatosCentral(ruta, nuevos);
  return nuevos;
}

}  // namespace zev
