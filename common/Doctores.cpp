/*
 * Reads and writes the doctors file, and sorts the doctors by code. LeeDoctores works from the top
 * down: existence, readability, the header with its count and administrator password, the number
 * of lines, then each doctor. The first check that fails ends the reading with a state and a
 * message, so a partly read list is not returned. GrabaDoctores writes the same layout, with texts
 * through Codifica and passwords through CodificaClave.
 */
#include "Doctores.h"

#include "Codificador.h"
#include "LineasRegistro.h"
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
std::optional<int> NumeroDoctores(const Valor& campo) {
  if (campo.tipo() != TipoValor::Numero && campo.tipo() != TipoValor::Texto) return std::nullopt;
  const auto numero = campo.numero();
  // The range is checked before the cast, as converting a double too large for int is undefined;
  // 1e9 still fits.
  if (!numero || *numero != std::floor(*numero) || *numero < 0 || *numero > 1e9) return std::nullopt;
  return static_cast<int>(*numero);
}

// A password from its carrier; nullopt when the field is no carrier.
std::optional<QString> Clave(const Valor& portador) {
  // An empty result is taken as a failed decoding, so an empty password cannot be read from the
  // file.
  QString clave = DescodificaClave(portador.texto());
  if (clave.isEmpty()) return std::nullopt;
  return clave;
}

// One doctor, alone on its line: code, carrier and name, all quoted texts.
std::optional<Doctor> LeeDoctor(const LineaRegistro& linea) {
  const auto campos = CamposDeLinea(linea, 3, SoloTextos::Si);
  if (!campos) return std::nullopt;
  const auto clave = Clave((*campos)[1]);
  if (!clave) return std::nullopt;
  // The file's order is code, password, name, but Doctor declares nombre before clave, so field 2
  // goes ahead of the password.
  return Doctor{Descodifica((*campos)[0].texto()), Descodifica((*campos)[2].texto()), *clave};
}

}  // namespace

LecturaDoctores LeeDoctores(const QString& ruta) {
  // A missing file is told apart from a damaged one and carries no message.
  if (!QFileInfo::exists(ruta)) return {EstadoDoctores::Falta, {}, {}};
  const auto lineas = LeeLineasRegistro(ruta);
  if (!lineas) return LecturaDanada(ruta, QStringLiteral("no se puede leer"));

  const auto cabecera =
      lineas->empty() || lineas->front().numero != 1 ? std::nullopt : CamposDeLinea(lineas->front(), 2, SoloTextos::No);
  const auto n = cabecera ? NumeroDoctores((*cabecera)[0]) : std::nullopt;
  if (!n) return LecturaDanada(ruta, QStringLiteral("falta el número de doctores"));
  if (*n > kMaximoDoctores)
    return LecturaDanada(ruta, QStringLiteral("%1 doctores, más de los %2 posibles").arg(*n).arg(kMaximoDoctores));
  FicheroDoctores fichero;
  const auto claveAdmin = (*cabecera)[1].esTexto() ? Clave((*cabecera)[1]) : std::nullopt;
  if (!claveAdmin) return LecturaDanada(ruta, QStringLiteral("falta la clave del administrador"));
  fichero.claveAdmin = *claveAdmin;
  // One header plus one line for each doctor, exactly: a count of 3 needs 4 lines, and both
  // missing and surplus lines make the file damaged. It also keeps the index i + 1 below within
  // the list.
  if (lineas->size() != static_cast<size_t>(*n) + 1)
    return LecturaDanada(ruta, QStringLiteral("%1 líneas de doctores para %2 doctores").arg(lineas->size() - 1).arg(*n));
  for (int i = 0; i < *n; ++i) {
    const LineaRegistro& linea = (*lineas)[static_cast<size_t>(i) + 1];
    auto doctor = LeeDoctor(linea);
    if (!doctor) return LecturaDanada(ruta, QStringLiteral("la línea %1 no es un doctor").arg(linea.numero));
    fichero.doctores.push_back(std::move(*doctor));
  }
  return {EstadoDoctores::Bien, std::move(fichero), {}};
}

Resultado GrabaDoctores(const QString& ruta, const FicheroDoctores& fichero) {
  // The limit is checked before anything is written, so a refused list leaves the file on disk as
  // it was.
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
  // The explicit return type hands the sort a reference; without it the lambda would copy the code
  // at each call.
  OrdenaBurbuja(doctores, [](const Doctor& d) -> const QString& { return d.codigo; });
}

}  // namespace zev
