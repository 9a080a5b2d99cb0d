/*
 * Reads, converts and writes the patients table: a file becomes lines, its first line a count
 * whose sign tells the format, and the rest patients. LeeFichero drives a reading; a positive
 * count means the old plain format, which is either rewritten by ConviertePacientes and read again
 * or, for a reading ahead, left untouched. The reading ahead runs on a worker thread and hands its
 * result over through a future, which Toma accepts only if the path and the file's stamp still
 * match. Cleaning and sorting work on the table in memory and write nothing.
 */
#include "Pacientes.h"

#include "CaracteresID.h"
#include "Codificador.h"
#include "LineasRegistro.h"
#include "OrdenaBurbuja.h"
#include "Registro.h"

#include <QDateTime>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>
#include <optional>

namespace zev {
namespace {

// How the name field stands in the file: plain in the old format, scrambled in the current one.
enum class Nombres { Planos, Codificados };

struct Cuenta {
  std::optional<int32_t> valor;  // nullopt: the count is damaged
  QString mensaje;
};

// The count of line 1, alone on its line: a whole number, bare or quoted.
Cuenta LeeCuenta(const std::vector<LineaRegistro>& lineas) {
  if (lineas.empty()) return {std::nullopt, QStringLiteral("falta la cuenta de pacientes")};
  const auto campos = CamposDeLinea(lineas.front(), 1, SoloTextos::No);
  if (!campos || lineas.front().numero != 1)
    return {std::nullopt, QStringLiteral("la línea 1 no es una cuenta de pacientes")};
  const Valor& campo = campos->front();
  const auto numero = campo.numero();
  const bool admitido = campo.tipo() == TipoValor::Numero || campo.tipo() == TipoValor::Texto;
  // The limit of 1e9 keeps the cast to int32_t, the negation in LeeFichero and the + 1 in
  // ConviertePacientes from overflowing.
  if (!admitido || !numero || *numero != std::floor(*numero) || std::abs(*numero) > 1e9)
    return {std::nullopt, QStringLiteral("la cuenta de pacientes \"%1\" no es un número entero").arg(campo.texto())};
  return {static_cast<int32_t>(*numero), {}};
}

// The n records that follow the count, one whole line each (ID and name,
// both quoted texts), and nothing after them; nullopt on any other line, so
// that no patient is dropped, shifted or paired with another's name.
std::optional<std::vector<Paciente>> LeeRegistros(const std::vector<LineaRegistro>& lineas, int32_t n,
                                                  Nombres nombres, QString& mensaje) {
  std::vector<Paciente> pacientes;
  for (int32_t i = 0; i < n; ++i) {
    // Record i stands at index i + 1, behind the count. With n = 3 and only three lines, i = 2
    // asks for index 3 and is reported as patient 3 of 3.
    if (static_cast<size_t>(i) + 1 >= lineas.size()) {
      mensaje = QStringLiteral("el fichero acaba en el paciente %1 de %2").arg(i + 1).arg(n);
      return std::nullopt;
    }
    const LineaRegistro& linea = lineas[static_cast<size_t>(i) + 1];
    const auto campos = CamposDeLinea(linea, 2, SoloTextos::Si);
    if (!campos) {
      mensaje = QStringLiteral("la línea %1 no es un paciente").arg(linea.numero);
      return std::nullopt;
    }
    const QString nombre = (*campos)[1].texto();
    pacientes.push_back({(*campos)[0].texto(), nombres == Nombres::Codificados ? Descodifica(nombre) : nombre});
  }
  if (lineas.size() > static_cast<size_t>(n) + 1) {
    mensaje = QStringLiteral("la línea %1 sigue a los %2 pacientes de la cuenta")
                  .arg(lineas[static_cast<size_t>(n) + 1].numero)
                  .arg(n);
    return std::nullopt;
  }
  return pacientes;
}

QString Danado(const QString& ruta, const QString& motivo) {
  return QStringLiteral("Fichero de pacientes dañado (%1): %2").arg(ruta, motivo);
}

LecturaPacientes LecturaDanada(const QString& ruta, const QString& motivo) {
  return {EstadoPacientes::Danado, {}, false, Danado(ruta, motivo)};
}

enum class Conversion { Convierte, NoEscribe };

// nullopt only with Conversion::NoEscribe, for a file in the old format.
std::optional<LecturaPacientes> LeeFichero(const QString& ruta, bool convertido, Conversion conversion) {
  // Tested before reading, so that a missing file is told apart from one that exists but cannot be
  // read.
  if (!QFileInfo::exists(ruta)) return LecturaPacientes{EstadoPacientes::Falta, {}, false, {}};
  const auto lineas = LeeLineasRegistro(ruta);
  if (!lineas) return LecturaDanada(ruta, QStringLiteral("no se puede leer"));
  if (lineas->empty()) return LecturaPacientes{EstadoPacientes::Vacio, {}, false, {}};

  const Cuenta cuenta = LeeCuenta(*lineas);
  if (!cuenta.valor) return LecturaDanada(ruta, cuenta.mensaje);
  if (*cuenta.valor > 0) {
    // A converted file always starts with a count below 0, so this happens once.
    if (convertido) return LecturaDanada(ruta, QStringLiteral("la conversión no dio el formato nuevo"));
    if (conversion == Conversion::NoEscribe) return std::nullopt;
    const Resultado r = ConviertePacientes(ruta);
    // ConviertePacientes already words its reading errors with Danado, so the message goes on as
    // it is; LecturaDanada would repeat the prefix.
    if (!r) return LecturaPacientes{EstadoPacientes::Danado, {}, false, r.mensaje};
    return LeeFichero(ruta, true, conversion);
  }

  QString mensaje;
  auto pacientes = LeeRegistros(*lineas, -*cuenta.valor, Nombres::Codificados, mensaje);
  if (!pacientes) return LecturaDanada(ruta, mensaje);
  return LecturaPacientes{EstadoPacientes::Bien, std::move(*pacientes), convertido, {}};
}

}  // namespace

// The dereference relies on Conversion::Convierte, with which LeeFichero always returns a reading.
LecturaPacientes LeePacientes(const QString& ruta) { return *LeeFichero(ruta, false, Conversion::Convierte); }

PacientesAnticipados::PacientesAnticipados() = default;

PacientesAnticipados::~PacientesAnticipados() {
  if (m_anticipada.isValid()) m_anticipada.waitForFinished();
}

void PacientesAnticipados::Anticipa(const QString& ruta) {
  if (m_anticipada.isValid()) m_anticipada.waitForFinished();
  m_anticipada = QtConcurrent::run([ruta] {
    // The stamp is taken before the reading; taken only afterwards, it would hide a write made in
    // between.
    Anticipada a{ruta, SelloDe(ruta), std::nullopt};
    a.lectura = LeeFichero(ruta, false, Conversion::NoEscribe);
    // A file that changed while it was read is read again by the step.
    if (SelloDe(ruta) != a.sello) a.lectura.reset();
    return a;
  });
}

// Also false before Anticipa is called and after Toma has emptied the future.
bool PacientesAnticipados::Leida() const { return m_anticipada.isValid() && m_anticipada.isFinished(); }

LecturaPacientes PacientesAnticipados::Toma(const QString& ruta) {
  if (m_anticipada.isValid()) {
    // result() blocks until the worker ends, so Toma may be called before Leida is true. Swapping
    // in an empty future makes the reading good for one call, and later calls go to the file.
    Anticipada a = std::exchange(m_anticipada, {}).result();
    if (a.ruta == ruta && a.lectura && a.sello == SelloDe(ruta)) return std::move(*a.lectura);
  }
  return LeePacientes(ruta);
}

Resultado GrabaPacientes(const QString& ruta, const std::vector<Paciente>& pacientes, Escritura escritura) {
  EscritorRegistros e;
  // size() is unsigned, so the cast has to come before the minus sign: three patients give -3, an
  // empty table 0.
  e.Entero(-static_cast<int64_t>(pacientes.size())).FinLinea();
  for (const Paciente& p : pacientes) e.Texto(p.id).Texto(Codifica(p.nombre)).FinLinea();
  return e.Guarda(ruta, escritura);
}

Resultado GrabaPacientesPorDefecto(const QString& ruta) {
  return GrabaPacientes(ruta, {Paciente{QStringLiteral("0"), QStringLiteral("Test")}});
}

Resultado ConviertePacientes(const QString& ruta) {
  const auto lineas = LeeLineasRegistro(ruta);
  if (!lineas) return Resultado::Fallo(Danado(ruta, QStringLiteral("no se puede leer")));
  const Cuenta cuenta = LeeCuenta(*lineas);
  if (!cuenta.valor) return Resultado::Fallo(Danado(ruta, cuenta.mensaje));
  // Without this check a current file with count -3 would ask for -2 records, come out as an empty
  // table and be written back without its patients.
  if (*cuenta.valor <= 0) return Resultado::Fallo(Danado(ruta, QStringLiteral("no está en el formato antiguo")));

  // The old count is the last index of records 0 to M.
  QString mensaje;
  // A count of 2 reads three records, and the new file then starts with -3. Nothing is written
  // until the whole table has been read, so a damaged file keeps its contents.
  const auto pacientes = LeeRegistros(*lineas, *cuenta.valor + 1, Nombres::Planos, mensaje);
  if (!pacientes) return Resultado::Fallo(Danado(ruta, mensaje));
  return GrabaPacientes(ruta, *pacientes);
}

bool LimpiaIDs(std::vector<Paciente>& pacientes, std::vector<Paciente>* quitados) {
  bool cambiado = false;
  std::vector<Paciente> limpios;
  limpios.reserve(pacientes.size());
  for (Paciente& p : pacientes) {
    QString id = LimpiaID(p.id);
    if (id != p.id) cambiado = true;
    if (id.isEmpty()) {
      // p still has its ID as stored, since p.id is replaced only for patients that are kept.
      if (quitados) quitados->push_back(p);
      continue;
    }
    p.id = std::move(id);
    // IDs that become equal through the cleaning are both kept; duplicates are not looked for.
    limpios.push_back(std::move(p));
  }
  pacientes = std::move(limpios);
  return cambiado;
}

void OrdenaPorID(std::vector<Paciente>& pacientes) {
  OrdenaBurbuja(pacientes, [](const Paciente& p) -> const QString& { return p.id; });
}

// The sort is stable, so calling OrdenaPorID first leaves patients of the same name in ID order.
void OrdenaPorNombre(std::vector<Paciente>& pacientes) {
  OrdenaBurbuja(pacientes, [](const Paciente& p) -> const QString& { return p.nombre; });
}

}  // namespace zev
