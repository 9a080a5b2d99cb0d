// The patients and doctors files as more than one workstation writes them:
// every change goes through the file's lock from the file as it stands, and
// a screen that opens takes the file again when another program wrote it.

#include "FormAdmin.h"

#include "CaptionsAdmin.h"

#include "ActualizaRegistros.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QHash>
#include <algorithm>
#include <QTimer>

namespace zev {
namespace {

constexpr int kEsperaEntreMiradasMs = 500;

}  // namespace

bool FormAdmin::EsperaMantenimiento() {
  // Programs of this workstation run one after another (the program that
  // started this one is ending); those of another workstation may be
  // writing results while the upkeep renames them.
  const OtrosProgramas otros = CuentaOtrosProgramas(m_carpetas.pref, m_puesto, m_presencia->ruta());
  if (otros.deOtros == 0) {
    m_mantenimiento = true;
    return false;
  }
  if (!m_esperaMantenimiento.isValid()) m_esperaMantenimiento.start();
  if (m_esperaMantenimiento.elapsed() >= m_entorno.esperaMantenimientoMs) {
    m_mantenimiento = false;
    return false;
  }
  m_aviso->setText(TextoPuestos(5) + u'\n' + TextoPuestos(6));
  // Two lines of the notice's large type are taller than the one-line
  // notices the label is sized for: it grows about its centre to hold them.
  const int alto = std::max(m_aviso->height(),
                            m_aviso->fontMetrics().boundingRect(QRect(0, 0, m_aviso->width(), 100000), Qt::AlignCenter, m_aviso->text()).height());
  m_aviso->setGeometry((width() - m_aviso->width()) / 2, (height() - alto) / 2, m_aviso->width(), alto);
  m_aviso->show();
  QTimer::singleShot(kEsperaEntreMiradasMs, this, &FormAdmin::RelojInicio_Timer);
  return true;
}

QString FormAdmin::TextoPuestos(int indice) const {
  // The start waits before the language tables are read: the built-in text.
  const QString objetivo = QStringLiteral("Puestos(%1)").arg(indice);
  if (const QString leido = Texto(QStringLiteral("Puestos"), indice); !leido.isEmpty()) return leido;
  for (const LineaCaption& l : LineasCaptions())
    if (objetivo == QLatin1String(l.objetivo)) return QString::fromUtf8(m_idioma == 0 ? l.espanol : l.ingles);
  return {};
}

void FormAdmin::TomaPacientes(std::vector<Paciente> pacientes) {
  // The test counts are the administrator's own: a patient keeps its count,
  // one another workstation added starts at 0 until the next count.
  QHash<QString, int16_t> pruebas;
  for (const Paciente& p : m_pacientes)
    if (!pruebas.contains(p.id)) pruebas.insert(p.id, p.pruebas);
  for (Paciente& p : pacientes) p.pruebas = pruebas.value(p.id, 0);
  // The table is kept by ID after every change, and the sort option says so.
  OrdenaPorID(pacientes);
  m_pacientes = std::move(pacientes);
  m_ordenadoPorID = true;
  MueveTw(m_opcion, GeometriaTw(m_opcion).izquierda, ATwips(height()) / 40);
  m_selloPacientes = SelloDe(m_ficheroPacientes);
}

void FormAdmin::RecargaPacientesSiCambiaron() {
  if (SelloDe(m_ficheroPacientes) == m_selloPacientes) return;
  LecturaPacientes lectura = LeePacientes(m_ficheroPacientes);
  if (lectura.estado != EstadoPacientes::Bien) return;
  LimpiaIDs(lectura.pacientes);
  TomaPacientes(std::move(lectura.pacientes));
}

void FormAdmin::RecargaDoctoresSiCambiaron() {
  if (SelloDe(m_ficheroDoctores) == m_selloDoctores) return;
  LecturaDoctores lectura = LeeDoctores(m_ficheroDoctores);
  if (lectura.estado != EstadoDoctores::Bien) return;
  TomaDoctores(std::move(lectura.fichero));
}

void FormAdmin::TomaDoctores(FicheroDoctores doctores) {
  // Shown by code, as every start shows them.
  OrdenaDoctores(doctores.doctores);
  m_doctores = std::move(doctores);
  m_selloDoctores = SelloDe(m_ficheroDoctores);
}

bool FormAdmin::DiceActualizacion(EstadoActualizacion estado, const Resultado& resultado) {
  switch (estado) {
    case EstadoActualizacion::Hecha:
      return true;
    case EstadoActualizacion::Rechazada:
      MuestraAviso(TextoPuestos(2), QString(), TextoPuestos(3));
      return false;
    case EstadoActualizacion::Ocupado:
      MuestraAviso(TextoPuestos(0), QString(), TextoPuestos(1));
      return false;
    case EstadoActualizacion::Fallo:
      MuestraAviso(TextoFallo(resultado, m_idioma), QString(), QString());
      return false;
  }
  return false;
}

FormAdmin::Aplicado FormAdmin::AplicaPacientes(const CambioPacientes& cambio) {
  // The administrator writes the table by ID after every change.
  ActualizacionPacientes a = ActualizaPacientes(m_ficheroPacientes, [&](std::vector<Paciente>& pacientes) {
    if (!cambio(pacientes)) return false;
    OrdenaPorID(pacientes);
    return true;
  });
  if (a.estado == EstadoActualizacion::Hecha || a.estado == EstadoActualizacion::Rechazada) {
    TomaPacientes(std::move(a.pacientes));
    LlenaListaPacientes();
  }
  if (a.estado == EstadoActualizacion::Rechazada) return Aplicado::Rechazado;
  return DiceActualizacion(a.estado, a.resultado) ? Aplicado::Si : Aplicado::No;
}

bool FormAdmin::AplicaDoctores(const CambioDoctores& cambio) {
  ActualizacionDoctores a = ActualizaDoctores(m_ficheroDoctores, cambio);
  if (a.estado == EstadoActualizacion::Hecha || a.estado == EstadoActualizacion::Rechazada)
    TomaDoctores(std::move(a.doctores));
  return DiceActualizacion(a.estado, a.resultado);
}

}  // namespace zev
