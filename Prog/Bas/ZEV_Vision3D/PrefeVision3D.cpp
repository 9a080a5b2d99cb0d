/*
 * Converts the viewer's preferences between file bytes and Prefe3D. LeePrefe3D takes seven records
 * in order, the ID and six fields, and turns five of them into bounded whole numbers through
 * EnteroDe; BytesPrefe3D writes the same order back. The two must change together, since fields
 * are known only by position.
 */
#include "PrefeVision3D.h"

#include "Decimales.h"

#include "Numeros.h"
#include "Registro.h"

#include <array>

namespace zev::vision3d {
namespace {

// A number stored as text: plain with ".", or in the locale's notation of
// the machine that wrote it.
std::optional<double> NumeroDe(const Valor& v) {
  // The plain notation is tried first, so the machine's local signs matter only for text it
  // rejects.
  if (const auto n = v.numero()) return n;
  const QString t = v.texto().trimmed();
  if (const auto n = LeeNumero(t, SignosActuales().local)) return n;
  return std::nullopt;
}

std::optional<int> EnteroDe(const Valor& v, int minimo, int maximo) {
  const auto n = NumeroDe(v);
  if (!n) return std::nullopt;
  // Rounding comes before clamping: 2.5 gives 2 and 3.5 gives 4, and only then do the bounds
  // apply.
  return AcotaEntero(RedondeaPar(*n), minimo, maximo);
}

}  // namespace

Prefe3D Prefe3DDefecto() { return Prefe3D{}; }

std::optional<Prefe3D> LeePrefe3D(const QByteArray& bytes) {
  LectorRegistros l(bytes);
  const auto id = l.Lee();
  if (!id) return std::nullopt;
  std::array<Valor, 6> campos;
  for (Valor& c : campos) {
    const auto v = l.Lee();
    if (!v) return std::nullopt;
    c = *v;
  }
  const auto distancia = EnteroDe(campos[0], 0, 100000);
  // The bounds are one wider than the valid modes on each side, so a stored 12 is clamped to 8 and
  // then becomes 0 below, not mode 7.
  const auto modo = EnteroDe(campos[1], -1, 8);
  const auto nivel = EnteroDe(campos[2], 0, kNivelMaximo);
  const auto figura = EnteroDe(campos[3], 0, kNivelMaximo);
  const auto paso = EnteroDe(campos[4], kPasoMinimo, kPasoMaximo);
  if (!distancia || !modo || !nivel || !figura || !paso) return std::nullopt;
  Prefe3D p;
  p.id = id->texto();
  p.distancia = *distancia;
  p.modo = *modo >= 0 && *modo <= 7 ? *modo : 0;
  p.nivel = *nivel;
  p.figura = *figura;
  p.paso = *paso;
  // One character carries the balance only; longer strings carry all three.
  const QString banderas = campos[5].texto();
  p.equilibrio = banderas.size() >= 1 && banderas[0] == u'1';
  p.panelIzquierda = banderas.size() >= 2 && banderas[1] == u'1';
  p.ajuste = banderas.size() >= 3 && banderas[2] == u'1';
  return p;
}

QString TextoBanderas(const Prefe3D& p) {
  QString t;
  // Balance and window fit on with the panel on the right gives "101"; LeePrefe3D reads the flags
  // by these positions.
  for (bool b : {p.equilibrio, p.panelIzquierda, p.ajuste}) t += b ? u'1' : u'0';
  return t;
}

QByteArray BytesPrefe3D(const Prefe3D& p) {
  EscritorRegistros e;
  e.Texto(QStringLiteral("A0")).FinLinea();
  for (int n : {p.distancia, p.modo, p.nivel, p.figura, p.paso}) e.Texto(QString::number(n));
  e.Texto(TextoBanderas(p)).FinLinea();
  return e.Bytes();
}

}  // namespace zev::vision3d
