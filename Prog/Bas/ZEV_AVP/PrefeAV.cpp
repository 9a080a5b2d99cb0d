/*
 * Turns the preferences record into a PrefeAV and back. The path overload only loads the bytes;
 * the byte overload reads the fields strictly in sequence, and BytesPrefeAV writes them in that
 * same sequence, so a field added to one must be added to the other. Missing fields reject the
 * whole record, while out-of-range ones are mostly clamped or replaced.
 */
#include "PrefeAV.h"

#include "Decimales.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QFile>

#include <limits>

namespace zev::av {
namespace {

// A boolean met where a number is expected counts as -1 for true and 0 for false.
std::optional<double> Numero(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  if (const auto n = v->numero()) return *n;
  const auto b = v->booleano();
  if (b) return *b ? -1.0 : 0.0;
  return std::nullopt;
}

std::optional<bool> Booleano(LectorRegistros& l) {
  const auto v = l.Lee();
  if (!v) return std::nullopt;
  if (const auto b = v->booleano()) return *b;
  if (const auto n = v->numero()) return *n != 0;
  return std::nullopt;
}

}  // namespace

std::optional<PrefeAV> LeePrefeAV(const QString& ruta) {
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return LeePrefeAV(f.readAll());
}

std::optional<PrefeAV> LeePrefeAV(const QByteArray& bytes) {
  std::optional<LectorRegistros> lector(std::in_place, bytes);
  PrefeAV p;
  const auto id = lector->LeeTexto();
  // Declarators in one declaration are evaluated left to right, so these calls take the fields in
  // file order.
  const auto d = Numero(*lector), div = Numero(*lector), fila = Numero(*lector), con = Numero(*lector);
  const auto pot = Booleano(*lector);
  const auto letra = Numero(*lector);
  const auto grande = Booleano(*lector);
  const auto filas = Numero(*lector), sonido = Numero(*lector);
  const auto ojo = lector->Lee();
  if (!id || !d || !div || !fila || !con || !pot || !letra || !grande || !filas || !sonido || !ojo) return std::nullopt;
  p.id = *id;
  p.distanciaCm = *d == 0 ? 500 : *d;
  p.divisor = *div;
  p.filaAjuste = AcotaEntero(*fila, 1, 12);
  p.contrastePorCien = AcotaEntero(*con, 1, 100);
  p.seriePotencia = *pot;
  p.letraCurva = AcotaEntero(*letra, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  p.vistaGrande = *grande;
  p.filasAltura = AcotaEntero(*filas, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  p.sonido = *sonido != 0;
  const auto nOjo = ojo->numero();
  // An eye that is not a number from 0 to 2 becomes 0; a fraction is cut, so 1.7 gives 1.
  p.ojo = nOjo && *nOjo >= 0 && *nOjo <= 2 ? static_cast<int>(*nOjo) : 0;
  if (!lector->AlFinal()) {
    std::array<LimitesDato, 3> leidos{};
    bool bien = true;
    // The limits are taken all or none: one bad pair leaves the defaults of all three. The maximum
    // comes first.
    for (auto& l : leidos) {
      const auto mx = Numero(*lector), mn = Numero(*lector);
      if (!mx || !mn || *mx == *mn) bien = false;
      else l = {*mx, *mn};
    }
    if (bien) p.limites = leidos;
  }
  return p;
}

QByteArray BytesPrefeAV(const PrefeAV& p) {
  EscritorRegistros e;
  e.Texto(p.id).FinLinea();
  e.Numero(p.distanciaCm).Numero(p.divisor).Numero(p.filaAjuste).Entero(p.contrastePorCien);
  e.Booleano(p.seriePotencia).Entero(p.letraCurva).Booleano(p.vistaGrande).Entero(p.filasAltura);
  e.Entero(p.sonido ? 1 : 0).Entero(p.ojo).FinLinea();
  // The limits are singles, as the slider's editors read them.
  for (const auto& l : p.limites)
    e.Numero(l.maximo, Precision::Simple).Numero(l.minimo, Precision::Simple).FinLinea();
  return e.Bytes();
}

Resultado GrabaPrefeAV(const QString& ruta, const PrefeAV& p) { return GuardaBytes(ruta, BytesPrefeAV(p)); }

}  // namespace zev::av
