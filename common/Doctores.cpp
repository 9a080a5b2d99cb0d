#include "Doctores.h"

#include "Codificador.h"
#include "OrdenaBurbuja.h"
#include "Registro.h"

#include <QFileInfo>

#include <cmath>
#include <optional>

namespace zev {
namespace {

QString Danado(const QString& ruta, const QString& motivo) {
  return QStringLiteral("Fichero de doctores dañado (%1): %2").arg(ruta, motivo);
}

LecturaDoctores LecturaDanada(const QString& ruta, const QString& motivo) {
  return {EstadoDoctores::Danado, {}, Danado(ruta, motivo)};
}

// The number of doctors of line 1: a whole number, bare or quoted.
std::optional<int> LeeNumeroDoctores(LectorRegistros& lector) {
  const auto campo = lector.Lee();
  if (!campo || (campo->tipo() != TipoValor::Numero && campo->tipo() != TipoValor::Texto)) return std::nullopt;
  const auto numero = campo->numero();
  if (!numero || *numero != std::floor(*numero) || *numero < 0 || *numero > 1e9) return std::nullopt;
  return static_cast<int>(*numero);
}

// A password from its carrier; nullopt when the field is missing or is no carrier.
std::optional<QString> LeeClave(LectorRegistros& lector) {
  const auto portador = lector.LeeTexto();
  if (!portador) return std::nullopt;
  QString clave = DescodificaClave(*portador);
  if (clave.isEmpty()) return std::nullopt;
  return clave;
}

std::optional<Doctor> LeeDoctor(LectorRegistros& lector) {
  const auto codigo = lector.LeeTexto();
  const auto clave = codigo ? LeeClave(lector) : std::nullopt;
  const auto nombre = clave ? lector.LeeTexto() : std::nullopt;
  if (!nombre) return std::nullopt;
  return Doctor{Descodifica(*codigo), Descodifica(*nombre), *clave};
}

}  // namespace

LecturaDoctores LeeDoctores(const QString& ruta) {
  if (!QFileInfo::exists(ruta)) return {EstadoDoctores::Falta, {}, {}};
  auto lector = LectorRegistros::Abre(ruta);
  if (!lector) return LecturaDanada(ruta, QStringLiteral("no se puede leer"));

  const auto n = LeeNumeroDoctores(*lector);
  if (!n) return LecturaDanada(ruta, QStringLiteral("falta el número de doctores"));
  if (*n > kMaximoDoctores)
    return LecturaDanada(ruta, QStringLiteral("%1 doctores, más de los %2 posibles").arg(*n).arg(kMaximoDoctores));
  FicheroDoctores fichero;
  const auto claveAdmin = LeeClave(*lector);
  if (!claveAdmin) return LecturaDanada(ruta, QStringLiteral("falta la clave del administrador"));
  fichero.claveAdmin = *claveAdmin;
  for (int i = 0; i < *n; ++i) {
    auto doctor = LeeDoctor(*lector);
    if (!doctor) return LecturaDanada(ruta, QStringLiteral("el doctor %1 de %2 está incompleto").arg(i + 1).arg(*n));
    fichero.doctores.push_back(std::move(*doctor));
  }
  return {EstadoDoctores::Bien, std::move(fichero), {}};
}

Resultado GrabaDoctores(const QString& ruta, const FicheroDoctores& fichero) {
  const auto n = static_cast<int64_t>(fichero.doctores.size());
  if (n > kMaximoDoctores)
    return Resultado::Fallo(QStringLiteral("No caben %1 doctores; el máximo es %2").arg(n).arg(kMaximoDoctores));
  EscritorRegistros e;
  e.Entero(n).Texto(CodificaClave(fichero.claveAdmin)).FinLinea();
  for (const Doctor& d : fichero.doctores)
    e.Texto(Codifica(d.codigo)).Texto(CodificaClave(d.clave)).Texto(Codifica(d.nombre)).FinLinea();
  return e.Guarda(ruta);
}

void OrdenaDoctores(std::vector<Doctor>& doctores) {
  OrdenaBurbuja(doctores, [](const Doctor& d) -> const QString& { return d.codigo; });
}

}  // namespace zev
