/*
 * Converts exercise results between bytes and ResultadoVisPeri, and the option texts between
 * strings and numbers. LeeResultadoVisPeri and BytesResultadoVisPeri must keep the same field
 * order, because fields are told apart by position alone. The option texts are stored as read and
 * interpreted separately by LeeOpcionesResultado, so an odd one does not make the reader refuse
 * the file.
 */
#include "ResultadosVisPeri.h"

#include "Numeros.h"
#include "Registro.h"

#include <algorithm>

namespace zev::visperi {
namespace {

constexpr int kResumenMaximo = 20;
constexpr int kColorMaximo = 0xFFFFFF;

bool SoloDigitos(const QString& s) {
  // The empty text needs its own test, since all_of is true for an empty range and callers go on
  // to read character 0.
  return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

int Digito(const QString& s, qsizetype i) { return s.at(i).unicode() - u'0'; }
int Bandera(int v) { return v > 1 ? 1 : v; }

// Colours before a bad one are already overwritten on failure, so the caller must drop the whole
// result.
bool LeeColores(LectorRegistros& l, std::array<int, kRoles>& colores) {
  for (int& c : colores) {
    const auto v = l.LeeEntero();
    if (!v || *v < 0 || *v > kColorMaximo) return false;
    c = *v;
  }
  return true;
}

}  // namespace

QString OpcionAResultado(const OpcionesResultado& o) {
  // Set 10, eye 1, legends 0 gives "1010". The reader knows a two-digit set by the length of four,
  // which holds only while eye and legends are one digit each.
  return QString::number(o.grupoFotos) + QString::number(o.ojo) + QString::number(o.leyendas);
}

QString OpcionBResultado(const OpcionesResultado& o) {
  return QString::number(o.sonido) + QString::number(o.puntero) + QString::number(o.letras);
}

OpcionesResultado LeeOpcionesResultado(const QString& a, const QString& b, const OpcionesResultado& antes) {
  OpcionesResultado o = antes;
  // Set and eye start from fixed values, not from antes; legends, sound and pointer keep theirs
  // when the texts do not supply them.
  o.grupoFotos = 1;
  o.ojo = 0;
  if (SoloDigitos(a)) {
    // "201" is set 2, eye 0, legends 1, while "2011" is read as set 20, which is too high and
    // becomes 1.
    const int grupo = a.left(a.size() < 4 ? 1 : 2).toInt();
    o.grupoFotos = grupo > kGruposFotos ? 1 : grupo;
    // The eye follows the set: after one digit, or after two in a text of
    // four or more. A text that ends with the eye leaves the legends as
    // they were.
    const qsizetype ojo = a.size() > 3 ? 2 : 1;
    if (a.size() > ojo) {
      o.ojo = Digito(a, ojo);
      if (o.ojo > 2) o.ojo = 0;
      if (a.size() > ojo + 1) o.leyendas = Bandera(Digito(a, ojo + 1));
    }
  }
  o.letras = 1;
  if (SoloDigitos(b)) {
    o.sonido = Bandera(Digito(b, 0));
    if (b.size() > 1) o.puntero = Bandera(Digito(b, 1));
    if (b.size() > 2) o.letras = Bandera(Digito(b, 2));
  }
  return o;
}

// For example 0.125 s becomes 12.5 hundredths, then 12, and is stored as 0.12.
double TiempoGrabado(double segundos) { return RedondeaPar(100 * segundos) / 100; }

std::optional<ResultadoVisPeri> LeeResultadoVisPeri(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  ResultadoVisPeri r;
  const auto id = l.Lee();
  // Each read waits for the one before it, so testing the last value covers the whole chain.
  const auto nombre = id ? l.Lee() : std::nullopt;
  const auto n = nombre ? l.LeeEntero() : std::nullopt;
  if (!n || *n < 0 || *n > kResumenMaximo) return std::nullopt;
  r.id = id->texto();
  r.nombre = nombre->texto();
  for (int k = 0; k < *n; ++k) {
    const auto linea = l.Lee();
    if (!linea) return std::nullopt;
    r.resumen << linea->texto();
  }
  for (QString& d : r.datos) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    d = v->texto();
  }
  const auto a = l.Lee();
  const auto b = a ? l.Lee() : std::nullopt;
  if (!b) return std::nullopt;
  r.opcionA = a->texto();
  r.opcionB = b->texto();
  const auto aciertos = l.LeeEntero();
  const auto fallos = aciertos ? l.LeeEntero() : std::nullopt;
  const auto puntos = fallos ? l.LeeNumero() : std::nullopt;
  const auto tiempo = puntos ? l.LeeNumero() : std::nullopt;
  if (!tiempo) return std::nullopt;
  r.aciertos = *aciertos;
  r.fallos = *fallos;
  r.puntos = *puntos;
  r.tiempoS = *tiempo;
  // Ending here marks the older layout; the flag makes BytesResultadoVisPeri leave out the same
  // lines again.
  if (l.AlFinal()) {
    r.conColores = false;
    return r;
  }
  const auto distancia = l.Lee();
  const auto modo = distancia ? l.LeeEntero() : std::nullopt;
  if (!modo || *modo < 0 || *modo >= kModos) return std::nullopt;
  r.distancia = distancia->texto();
  r.modoColor = *modo;
  if (!LeeColores(l, r.colores[1]) || !LeeColores(l, r.colores[0]) || !l.AlFinal()) return std::nullopt;
  return r;
}

QByteArray BytesResultadoVisPeri(const ResultadoVisPeri& r) {
  EscritorRegistros e;
  e.Texto(r.id).Texto(r.nombre).Entero(r.resumen.size()).FinLinea();
  for (const QString& linea : r.resumen) e.Texto(linea).FinLinea();
  for (const QString& d : r.datos) e.Texto(d);
  e.FinLinea();
  e.Texto(r.opcionA).Texto(r.opcionB).FinLinea();
  e.Entero(r.aciertos).Entero(r.fallos).Numero(r.puntos).Numero(r.tiempoS).FinLinea();
  if (r.conColores) {
    e.Texto(r.distancia).Entero(r.modoColor).FinLinea();
    // Mode 1 goes before mode 0, as the reader expects; swapping them would exchange the two
    // palettes unnoticed.
    for (int m : {1, 0}) {
      for (int c : r.colores[m]) e.Entero(c);
      e.FinLinea();
    }
  }
  return e.Bytes();
}

}  // namespace zev::visperi
