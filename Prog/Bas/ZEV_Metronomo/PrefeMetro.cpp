/*
 * Reads and writes the preferences and converts their packed colours and option digits.
 * LeePrefeMetro and BytesPrefeMetro go through the fields in the same order and must change
 * together. The option text is kept as read and split only by DivideOpciones, so an odd character
 * there falls back to a preset instead of rejecting the whole file.
 */
#include "PrefeMetro.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::metronomo {
namespace {

constexpr std::array<FilaDatos, kFilas> kFilasDefecto = {
    {{0, 600, 10, 0}, {0, 60, 1, 0}, {0, 30, 1, 0}, {1, 20, 1, 0}, {5, 100, 1, 0}}};

// A position past the end, a character that is no digit (digitValue gives -1) and a digit above
// the maximum all yield the preset.
int Digito(const QString& texto, qsizetype i, int maximo, int preset) {
  if (i >= texto.size()) return preset;
  const int d = texto.at(i).digitValue();
  return d >= 0 && d <= maximo ? d : preset;
}

std::optional<int64_t> LeeColor(LectorRegistros& l) {
  const auto v = l.LeeNumero();
  // A fraction such as 255.5 is refused, not rounded.
  if (!v || *v != std::floor(*v) || !ColorDeLargo(static_cast<int64_t>(*v))) return std::nullopt;
  return static_cast<int64_t>(*v);
}

}  // namespace

// Red is the lowest byte, the reverse of the usual RRGGBB order: navy (0, 0, 128) becomes 65536 ×
// 128 = 8388608.
int64_t ColorLargo(const QColor& c) { return c.red() + 256LL * c.green() + 65536LL * c.blue(); }

std::optional<QColor> ColorDeLargo(int64_t v) {
  if (v < 0 || v > 0xFFFFFF) return std::nullopt;
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

const std::array<FilaDatos, kFilas>& FilasDefecto() { return kFilasDefecto; }

const std::array<QColor, 4>& ColoresEsquinas() {
  static const std::array<QColor, 4> c = {QColor(0, 192, 0), QColor(255, 0, 0), QColor(0, 0, 255),
                                          QColor(255, 255, 0)};
  return c;
}

PrefeMetro PrefeDefecto() {
  PrefeMetro p;
  p.colores[0] = ColorLargo(QColor(0, 0, 128));
  for (int i = 0; i < 4; ++i) p.colores[i + 1] = ColorLargo(ColoresEsquinas()[i]);
  p.filas = kFilasDefecto;
  return p;
}

std::optional<PrefeMetro> LeePrefeMetro(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  // Starting from the defaults is what fills the squares and limits when the older layout returns
  // early.
  PrefeMetro p = PrefeDefecto();
  for (int& d : p.datos) {
    const auto v = l.LeeEntero();
    if (!v) return std::nullopt;
    d = *v;
  }
  const auto opciones = l.Lee();
  if (!opciones) return std::nullopt;
  p.opciones = opciones->texto();
  const auto fondo = LeeColor(l);
  const auto segundo = LeeColor(l);
  // The second colour must be valid even in the older layout, which then drops it.
  if (!fondo || !segundo) return std::nullopt;
  p.colores[0] = *fondo;
  // The older layout: the second colour and the limits give way to the
  // defaults.
  if (l.AlFinal()) return p;
  p.colores[1] = *segundo;
  for (int i = 2; i < 5; ++i) {
    const auto c = LeeColor(l);
    if (!c) return std::nullopt;
    p.colores[i] = *c;
  }
  for (FilaDatos& f : p.filas) {
    const auto minimo = l.LeeNumero();
    const auto maximo = l.LeeNumero();
    const auto paso = l.LeeNumero();
    const auto marca = l.LeeEntero();
    if (!minimo || !maximo || !paso || !marca) return std::nullopt;
    f = {*minimo, *maximo, *paso, *marca};
  }
  return p;
}

QByteArray BytesPrefeMetro(const PrefeMetro& p) {
  EscritorRegistros e;
  for (int d : p.datos) e.Entero(d);
  e.FinLinea();
  e.Texto(p.opciones).FinLinea();
  for (int64_t c : p.colores) e.Entero(c);
  e.FinLinea();
  for (const FilaDatos& f : p.filas)
    e.Numero(f.minimo, Precision::Simple).Numero(f.maximo, Precision::Simple).Numero(f.paso, Precision::Simple)
        .Entero(f.marca)
        .FinLinea();
  return e.Bytes();
}

// "1203-50" gives pointer 1, eye 2, sound 0, test 3 and volume 50. A text of three characters or
// fewer leaves the test type and volume at the struct's own defaults, 2 and 100.
OpcionesMetro DivideOpciones(const QString& texto) {
  OpcionesMetro o;
  o.puntero = Digito(texto, 0, 1, 1);
  o.ojo = Digito(texto, 1, 2, 2);
  o.sonido = Digito(texto, 2, 5, 0);
  if (texto.size() > 3) {
    o.prueba = Digito(texto, 3, 3, 2);
    const qsizetype guion = texto.indexOf(u'-');
    o.volumen = 100;
    if (guion >= 0) o.volumen = Rdecimal(texto.mid(guion + 1));
  }
  return o;
}

// DivideOpciones finds each digit by its position, so every field must be a single digit.
QString ComponeOpciones(const OpcionesMetro& o) {
  return QString::number(o.puntero) + QString::number(o.ojo) + QString::number(o.sonido) +
         QString::number(o.prueba) + QStringLiteral("-0");
}

}  // namespace zev::metronomo
