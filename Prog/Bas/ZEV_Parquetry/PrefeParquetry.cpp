/*
 * Reads, checks and writes the preferences, and supplies the built-in ones. LeePrefeParquetry
 * starts from PrefeDefecto, takes the fields strictly in file order and gives either a complete
 * set or nullopt, never a half-read one. BytesPrefeParquetry writes the same order, so a change to
 * one needs the same change to the other. ValoresDatos and FijaValoresDatos carry the six data
 * fields to and from an array whose order is that of the limits.
 */
#include "PrefeParquetry.h"

#include "CamposPrefe.h"
#include "FicheroPrefe.h"

#include "Decimales.h"
#include "Numeros.h"
#include "Registro.h"

#include <cmath>

namespace zev::parquetry {
namespace {

// Working time, presentation time, piece size, colours, group, figure.
constexpr std::array<Limites, kDatos> kLimitesDefecto = {{{150, 0}, {150, 0}, {150, 1}, {4, 1}, {10, 1}, {50, 1}}};

const ColoresParquetry kColores = {ValorRGB(180, 180, 180),
                                   ValorRGB(255, 222, 173),
                                   ValorRGB(0, 0, 0),
                                   {ValorRGB(255, 0, 0), ValorRGB(0, 255, 0), ValorRGB(0, 0, 255),
                                    ValorRGB(255, 255, 0)}};

// The value is rounded before the range check, so 16777215.4 is still taken as 0xFFFFFF, while
// 16777216 is refused.
std::optional<int> LeeColor(LectorRegistros& l) {
  const auto n = LeeRealCampo(l);
  if (!n) return std::nullopt;
  const double r = RedondeaPar(*n);
  if (r < 0 || r > 0xFFFFFF) return std::nullopt;
  return static_cast<int>(r);
}

int Conmuta(int v) { return v >= 1 ? 1 : 0; }

}  // namespace

// The channels are not clamped, so each must be in 0..255 or it spills into the next. For example
// (255, 222, 173) gives 255 + 56832 + 11337728 = 11394815.
int ValorRGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

const ColoresParquetry& ColoresDefecto() { return kColores; }
const std::array<Limites, kDatos>& LimitesDefecto() { return kLimitesDefecto; }

PrefeParquetry PrefeDefecto() {
  PrefeParquetry p;
  p.colores = kColores;
  p.limites = kLimitesDefecto;
  return p;
}

// The fields are all read first and tested together afterwards. The values are checked against
// fixed ranges only, not against the limits stored in the same file.
std::optional<PrefeParquetry> LeePrefeParquetry(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  PrefeParquetry p = PrefeDefecto();
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  const auto trabajo = LeeRealCampo(l);
  const auto tamano = LeeRealCampo(l);
  const auto presentacion = LeeRealCampo(l);
  const auto grupo = LeeEnteroCampo(l);
  const auto figura = LeeEnteroCampo(l);
  const auto giro = LeeEnteroCampo(l);
  const auto sonido = LeeEnteroCampo(l);
  const auto lado = LeeEnteroCampo(l);
  const auto division = LeeEnteroCampo(l);
  const auto colores = LeeEnteroCampo(l);
  const auto primero = LeeEnteroCampo(l);
  const auto ojo = LeeEnteroCampo(l);
  // Read as a raw value, not as a whole number, because the digits count by position and a leading
  // zero matters.
  const auto opciones = l.Lee();
  if (!trabajo || !tamano || !presentacion || !grupo || !figura || !giro || !sonido || !lado || !division ||
      !colores || !primero || !ojo || !opciones)
    return std::nullopt;
  if (*ojo < 0 || *ojo > 2 || *giro < 0 || *giro >= kOpcionesGiro || *colores < 1 || *colores > 4 || *grupo < 1 ||
      *figura < 1 || *trabajo < 0 || *presentacion < 0 || *tamano <= 0)
    return std::nullopt;
  // The option digits: the silhouette, then the board game when there is
  // a second one. A bare number is taken as it was written.
  const QString digitos = opciones->tipo() == TipoValor::Numero ? opciones->escrito() : opciones->texto();
  // With 01 the first digit turns the silhouette off and the second turns the board game on; taken
  // as the number 1 it would mean the opposite. Only the first digit is compulsory.
  if (digitos.isEmpty() || !digitos[0].isDigit()) return std::nullopt;
  std::array<int*, 3> fondo = {&p.colores.fondo, &p.colores.silueta, &p.colores.perfil};
  for (int* c : fondo) {
    const auto v = LeeColor(l);
    if (!v) return std::nullopt;
    *c = *v;
  }
  for (int& c : p.colores.piezas) {
    const auto v = LeeColor(l);
    if (!v) return std::nullopt;
    c = *v;
  }
  // The limits are optional as a block: once anything follows the piece colours, they must be
  // readable and in order.
  if (!l.AlFinal()) {
    if (!LeeLimites(l, p.limites)) return std::nullopt;
    // Writing the test as a negated <= also refuses NaN, for which every comparison is false; the
    // finite checks then refuse infinities.
    for (const Limites& lim : p.limites)
      if (!(lim.minimo <= lim.maximo) || !std::isfinite(lim.minimo) || !std::isfinite(lim.maximo))
        return std::nullopt;
  }
  p.id = id->texto();
  p.tiempoTrabajo = *trabajo;
  p.tamanoPiezas = *tamano;
  p.tiempoPresentacion = *presentacion;
  p.grupo = *grupo;
  p.figura = *figura;
  p.opcionGiro = *giro;
  // The sound counts as on from 1 upwards, whereas the yes/no fields below need exactly 1, so a 2
  // there reads as false.
  p.sonido = Conmuta(*sonido);
  p.ladoComandos = *lado == 1;
  p.divisionHorizontal = *division == 1;
  p.numeroColores = *colores;
  p.modeloPrimero = *primero == 1;
  p.ojo = *ojo;
  p.modoSilueta = digitos[0].digitValue() > 0 ? 1 : 0;
  // A missing second digit, or a second character that is no digit, leaves the board game off.
  p.juegoMesa = digitos.size() > 1 && digitos[1].isDigit() && digitos[1].digitValue() > 0 ? 1 : 0;
  return p;
}

// Nothing is checked here: an eye of 3, say, would be written and then refused by
// LeePrefeParquetry. The limits are always written, so a file that ended after the piece colours
// gains them when saved again.
QByteArray BytesPrefeParquetry(const PrefeParquetry& p) {
  constexpr auto s = Precision::Simple;
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.tiempoTrabajo, s).Numero(p.tamanoPiezas, s).Numero(p.tiempoPresentacion, s);
  e.Entero(p.grupo).Entero(p.figura).Entero(p.opcionGiro).FinLinea();
  e.Entero(Conmuta(p.sonido)).Entero(p.ladoComandos ? 1 : 0).Entero(p.divisionHorizontal ? 1 : 0);
  e.Entero(p.numeroColores).Entero(p.modeloPrimero ? 1 : 0).Entero(p.ojo);
  e.Texto(QString::number(Conmuta(p.modoSilueta)) + QString::number(Conmuta(p.juegoMesa))).FinLinea();
  e.Entero(p.colores.fondo).Entero(p.colores.silueta).Entero(p.colores.perfil).FinLinea();
  for (int c : p.colores.piezas) e.Entero(c);
  e.FinLinea();
  EscribeLimites(e, p.limites);
  return e.Bytes();
}

// The presentation time comes before the piece size here, the reverse of the file. Index i must
// stay the field that limites[i] bounds.
std::array<double, kDatos> ValoresDatos(const PrefeParquetry& p) {
  return {p.tiempoTrabajo,           p.tiempoPresentacion,     p.tamanoPiezas,
          double(p.numeroColores), double(p.grupo), double(p.figura)};
}

void FijaValoresDatos(PrefeParquetry& p, const std::array<double, kDatos>& v) {
  p.tiempoTrabajo = v[0];
  p.tiempoPresentacion = v[1];
  p.tamanoPiezas = v[2];
  // The three counts come back as doubles and are rounded, halves to even: 2.5 colours become 2.
  // No limit is applied here.
  p.numeroColores = static_cast<int>(RedondeaPar(v[3]));
  p.grupo = static_cast<int>(RedondeaPar(v[4]));
  p.figura = static_cast<int>(RedondeaPar(v[5]));
}

}  // namespace zev::parquetry
