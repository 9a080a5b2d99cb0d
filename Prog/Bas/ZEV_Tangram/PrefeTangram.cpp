/*
 * Converts the tangram's preferences between the bytes of their file and a PrefeTangram.
 * LeePrefeTangram starts from the defaults and replaces them field by field, giving nothing at all
 * if a needed field fails, while BytesPrefeTangram writes the same fields in the same order. The
 * two must change together, because fields are known by their position alone.
 */
#include "PrefeTangram.h"

#include "CamposPrefe.h"
#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::tangram {
namespace {

// Working time, piece size, group, figure, circle, zone: the largest and
// smallest value each. The piece size never goes below 1 %.
constexpr std::array<Limites, kDatos> kLimitesDefecto = {{{60, 0}, {100, 1}, {16, 1}, {1, 1}, {300, 3}, {100, 1}}};

constexpr ColoresTangram kColores = {{
    {0, 0, 192, 255, 18, 18, 128, 255, 128, 128, 128, 255, 255, 255, 0},
    {160, 160, 160, 164, 95, 95, 70, 140, 140, 164, 95, 95, 164, 95, 95},
    {180, 10, 40, 255, 15, 0, 255, 204, 0, 44, 0, 140, 153, 204, 255},
}};

// Negative values count as off and anything from 1 up as on, so a stored 3 is later written back
// as 1.
int Conmuta(int v) { return v >= 1 ? 1 : 0; }

int Digito(QChar c) { return c.isDigit() && c.digitValue() > 0 ? 1 : 0; }

}  // namespace

const ColoresTangram& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimitesDefecto; }

PrefeTangram PrefeDefecto() {
  PrefeTangram p;
  p.colores = kColores;
  p.limites = kLimitesDefecto;
  return p;
}

Opciones LeeOpciones(const QString& digitos) {
  if (digitos.size() < 2) {
    const Decimal d = Rdecimal(digitos, kDecimalVacio);
    return {d.numero && *d.numero > 0 ? 1 : 0, 0};
  }
  return {Digito(digitos[0]), Digito(digitos[1])};
}

QString DigitosOpciones(int mesa, int lineas) {
  return QString::number(Conmuta(mesa)) + QString::number(Conmuta(lineas));
}

// For example (255, 204, 0) gives 255 + 52224 + 0 = 52479.
int ValorRGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

std::optional<PrefeTangram> LeePrefeTangram(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeTangram p = PrefeDefecto();
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  const auto minutos = LeeRealCampo(l);
  const auto tamano = LeeRealCampo(l);
  const auto grupo = LeeEnteroCampo(l);
  const auto figura = LeeEnteroCampo(l);
  const auto circulo = LeeRealCampo(l);
  const auto zona = LeeRealCampo(l);
  const auto sonido = LeeEnteroCampo(l);
  const auto centro = LeeEnteroCampo(l);
  const auto ojo = LeeEnteroCampo(l);
  // Line 3: the sound again, the colour mode and the option digits; the
  // colours and sizes after them are the file's own copy, not read back.
  const auto sonido3 = LeeEnteroCampo(l);
  const auto modo = LeeEnteroCampo(l);
  const auto opciones = l.Lee();
  const auto resto = l.LeeVarios(4);
  // The missing fields are tested first, so the range test on the eye reads a value that is there.
  // The repeated sound and the four copied fields must be present too, though their values are not
  // used.
  if (!minutos || !tamano || !grupo || !figura || !circulo || !zona || !sonido || !centro || !ojo || !sonido3 ||
      !modo || !opciones || !resto || *ojo < 0 || *ojo > 2)
    return std::nullopt;
  for (auto& modoColores : p.colores)
    for (int& c : modoColores) {
      const auto v = LeeComponenteColor(l);
      if (!v) return std::nullopt;
      c = *v;
    }
  if (!l.AlFinal()) {
    // Reached only when something follows the colours; otherwise the limits set by PrefeDefecto
    // stay. The minimum is raised before the comparison below, so a piece-size pair of 0.5 and 0
    // is refused, its minimum having become 1.
    if (!LeeLimites(l, p.limites)) return std::nullopt;
    // A stored piece-size minimum below 1 % would give the pieces no size.
    p.limites[1].minimo = std::max(1.0, p.limites[1].minimo);
    for (const Limites& lim : p.limites)
      if (lim.minimo > lim.maximo) return std::nullopt;
  }
  p.id = id->texto();
  p.minutos = RedondeaPar(*minutos);
  p.tamano = RedondeaPar(*tamano);
  p.grupo = *grupo;
  p.figura = *figura;
  p.circulo = *circulo;
  p.zona = *zona;
  p.sonido = Conmuta(*sonido);
  p.centro = Conmuta(*centro);
  p.ojo = *ojo;
  p.modoColor = *modo == 1 ? 1 : 0;
  // The digits count by position, so a numeric field is taken as written: the plain number of "01"
  // would be 1 and would switch on the board game instead of the lines.
  const Opciones o = LeeOpciones(opciones->tipo() == TipoValor::Numero ? opciones->escrito() : opciones->texto());
  p.mesa = o.mesa;
  p.lineas = o.lineas;
  return p;
}

QByteArray BytesPrefeTangram(const PrefeTangram& p) {
  constexpr auto s = Precision::Simple;
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.minutos, s).Numero(p.tamano, s).Entero(p.grupo).Entero(p.figura).Numero(p.circulo, s);
  e.Numero(p.zona, s).Entero(p.sonido).Entero(p.centro).Entero(p.ojo).FinLinea();
  // The bound keeps the index inside the three modes. In a mode's row the model colour is at 9 to
  // 11 and the border at 12 to 14.
  const auto& modo = p.colores[qBound(0, p.modoColor, 2)];
  e.Entero(p.sonido).Entero(p.modoColor).Texto(DigitosOpciones(p.mesa, p.lineas));
  e.Entero(ValorRGB(modo[9], modo[10], modo[11])).Entero(ValorRGB(modo[12], modo[13], modo[14]));
  e.Numero(p.circulo, s).Numero(p.zona, s).FinLinea();
  for (const auto& m : p.colores)
    for (int rol = 0; rol < kRoles; ++rol) e.Entero(m[3 * rol]).Entero(m[3 * rol + 1]).Entero(m[3 * rol + 2]).FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

std::array<double, kDatos> ValoresDatos(const PrefeTangram& p) {
  return {p.minutos, p.tamano, static_cast<double>(p.grupo), static_cast<double>(p.figura), p.circulo, p.zona};
}

// The order matches ValoresDatos and the limits array, so one index serves a value and its limits.
// Group and figure are made whole here; time and size are stored as given and rounded only when a
// file is read.
void FijaValoresDatos(PrefeTangram& p, const std::array<double, kDatos>& v) {
  p.minutos = v[0];
  p.tamano = v[1];
  p.grupo = static_cast<int>(RedondeaPar(v[2]));
  p.figura = static_cast<int>(RedondeaPar(v[3]));
  p.circulo = v[4];
  p.zona = v[5];
}

}  // namespace zev::tangram
