// The patients screen's handlers: choosing, sorting, adding, saving a name
// or an ID (with the rename of the results files), merging, deleting and
// printing the list.

#include "FormAdmin.h"

#include "ListasAdmin.h"

#include "CaracteresID.h"
#include "Codificador.h"
#include "EtiquetaClic.h"
#include "Disposicion.h"
#include "Impresion.h"
#include "Twips.h"

#include <QLineEdit>
#include <QListWidget>

#include <algorithm>

namespace zev {

void FormAdmin::ActivaComandosPaciente(bool borrar, bool guardar) {
  m_cmdM2[1]->setEnabled(borrar);
  m_lblM2[1]->setEnabled(borrar);
  m_cmdM2[2]->setEnabled(guardar);
  m_lblM2[2]->setEnabled(guardar);
}

void FormAdmin::MuestraPistasPaciente(bool elegido) {
  for (int n : {1, 2}) m_labelN.value(n)->setVisible(!elegido);
  for (int n : {16, 17}) m_labelN.value(n)->setVisible(elegido);
}

void FormAdmin::FijaPacienteActual(const QString& id) {
  m_idActual = id;
  m_pacienteConocido = !id.isEmpty();
  m_paciente->setText(QStringLiteral("ID: ") + id);
  m_paciente->adjustSize();
  m_paciente->setVisible(!id.isEmpty());
}

void FormAdmin::LlenaListaPacientes() {
  m_listPac->clear();
  m_numPruebas->clear();
  for (const Paciente& p : m_pacientes) m_listPac->addItem(LineaPacientePantalla(p, m_columnasPac));
  m_cabePac[4]->setText(QString::number(m_pacientes.size()) + u' ' + Textos(0));
  m_pacienteElegido = -1;
  ActivaComandosPaciente(false, false);
  MuestraPistasPaciente(false);
  for (QLineEdit* c : {m_dni0, m_nombre0, m_dni1, m_nombre1}) c->clear();
}

void FormAdmin::ListPac_Click(int posicion) {
  if (posicion < 0 || posicion >= static_cast<int>(m_pacientes.size())) return;
  m_pacienteElegido = posicion;
  const Paciente& p = m_pacientes[posicion];
  m_dni0->setText(p.id);
  m_nombre0->setText(p.nombre);
  FijaPacienteActual(p.id);
  m_numPruebas->setText(Textos(25) + QString::number(p.pruebas));
  ActivaComandosPaciente(true, true);
  MuestraPistasPaciente(true);
}

void FormAdmin::CabePac_Click(int index) {
  const double H = ATwips(height());
  if (index == 6 && !m_ordenadoPorID) {
    m_ordenadoPorID = true;
    OrdenaPorID(m_pacientes);
  } else if (index == 7 && m_ordenadoPorID) {
    m_ordenadoPorID = false;
    OrdenaPorNombre(m_pacientes);
  } else {
    return;
  }
  LlenaListaPacientes();
  MueveTw(m_opcion, GeometriaTw(m_opcion).izquierda, m_ordenadoPorID ? H / 40 : 3 * H / 40);
}

void FormAdmin::Opcion_Click() { CabePac_Click(m_ordenadoPorID ? 7 : 6); }

void FormAdmin::CmdM2_Click(int index) {
  switch (index) {
    case 0:
      m_menu[2]->hide();
      MuestraPantalla(1);
      m_dni1->clear();
      m_nombre1->clear();
      m_dni1->setFocus();
      break;
    case 1:
      if (m_pacienteElegido < 0) return;
      m_borrandoDoctor = false;
      m_lineas[3]->setText(Textos(12) + u' ' + m_pacientes[m_pacienteElegido].id);
      m_frmBorra->show();
      m_frmBorra->raise();
      break;
    case 2:
      GuardaPaciente();
      m_dni1->clear();
      m_nombre1->clear();
      break;
    case 3:
      m_menu[2]->hide();
      m_frmBorra->hide();
      MuestraPantalla(0);
      OcultaAyuda();
      break;
    default:
      break;
  }
}

void FormAdmin::CmdM1_Click() {
  m_menu[1]->hide();
  MuestraPantalla(2);
}

void FormAdmin::AvisaID(bool invalido) {
  // The invalid-ID and the exists warnings share the two warning panels.
  for (int n : {3, 6}) m_labelN.value(n)->setVisible(!invalido);
  for (int n : {4, 7}) m_labelN.value(n)->setVisible(invalido);
  for (const char* nombre : {"YaEsta", "YaEsta2"})
    if (auto* w = findChild<QWidget*>(QLatin1String(nombre))) {
      w->show();
      w->raise();
    }
  m_relojYaesta->start();
}

bool FormAdmin::OrdenaYGrabaPacientes(const std::vector<Paciente>& anterior) {
  // The table is kept by ID after every change, and the sort option says so.
  // A failed write puts the table back as the file still has it.
  OrdenaPorID(m_pacientes);
  m_ordenadoPorID = true;
  MueveTw(m_opcion, GeometriaTw(m_opcion).izquierda, ATwips(height()) / 40);
  const Resultado r = GrabaPacientes(m_ficheroPacientes, m_pacientes);
  if (r) return true;
  m_pacientes = anterior;
  MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  return false;
}

void FormAdmin::CmdIncluye_Click() {
  m_idActual = m_dni1->text();
  m_nombreActual = m_nombre1->text();
  IncluyePaciente();
}

void FormAdmin::IncluyePaciente() {
  const ResultadoValidaID v = ValidaID(m_idActual, m_pacientes);
  if (m_nombreActual.contains(u'"')) return AvisaComillas();
  if (!v.valido) {
    AvisaID(true);
    return;
  }
  m_idActual = v.id;
  m_dni1->setText(v.id);
  m_dni0->setText(v.id);
  if (v.conocido) {
    for (const Paciente& p : m_pacientes)
      if (p.id == v.id) m_nombre1->setText(p.nombre);
    AvisaID(false);
    return;
  }
  const std::vector<Paciente> anterior = m_pacientes;
  m_pacientes.push_back({v.id, m_nombreActual, 0});
  const int posicion = static_cast<int>(m_pacientes.size());
  if (!OrdenaYGrabaPacientes(anterior)) return;
  LlenaListaPacientes();
  AnotaCambio(1, posicion, Codifica(v.id), Codifica(m_nombreActual), QString());
  m_dni0->clear();
  m_nombre0->clear();
  m_menu[1]->hide();
  MuestraPantalla(2);
  MuestraMensaje(Textos(17), QString(), Textos(18));
}

void FormAdmin::GuardaPaciente() {
  if (m_pacienteElegido < 0) return;
  m_idAnterior = m_pacientes[m_pacienteElegido].id;
  const QString escrito = m_dni0->text();
  m_nombreActual = m_nombre0->text();
  const ResultadoValidaID v = ValidaID(escrito, m_pacientes);
  if (m_nombreActual.contains(u'"')) return AvisaComillas();
  if (!v.valido) {
    AvisaID(true);
    return;
  }
  m_idActual = v.id;
  m_dni1->setText(v.id);
  m_dni0->setText(v.id);
  // The cleaned ID decides: an ID typed with a stray blank is still the
  // patient's own, and a patient is never merged with itself.
  if (v.id == m_idAnterior) {
    ActualizaPaciente(5, Codifica(m_nombreActual));
    return;
  }
  bool otro = false;
  for (int i = 0; i < static_cast<int>(m_pacientes.size()); ++i)
    if (i != m_pacienteElegido && m_pacientes[i].id == v.id) otro = true;
  if (otro) {
    m_unePacientes->show();
    m_unePacientes->raise();
    return;
  }
  if (!ActualizaPaciente(8, m_idAnterior)) return;
  MuestraRenombre(zev::RenombraResultados(m_carpetas.resultados, m_idAnterior, m_idActual), Textos(15), Textos(16));
}

bool FormAdmin::ActualizaPaciente(int codigo, const QString& texto3) {
  const std::vector<Paciente> anterior = m_pacientes;
  const int indice = m_pacienteElegido + 1;
  Paciente& p = m_pacientes[m_pacienteElegido];
  p.id = m_idActual;
  p.nombre = m_nombreActual;
  if (!OrdenaYGrabaPacientes(anterior)) return false;
  LlenaListaPacientes();
  FijaPacienteActual(m_idActual);
  AnotaCambio(codigo, indice, Codifica(m_idActual), Codifica(m_nombreActual), texto3);
  m_menu[1]->hide();
  MuestraPantalla(2);
  m_lineas[3]->hide();
  MuestraMensaje(Textos(15), QString(), Textos(16));
  return true;
}

void FormAdmin::MuestraRenombre(const ResultadoRenombre& r, const QString& linea0, const QString& linea2) {
  if (r.Completo()) {
    MuestraMensaje(linea0, QString(), linea2);
    return;
  }
  // A file of the new name existed already: neither file was touched.
  const std::array<QString, 3> lineas = TextoRenombreIncompleto(r, m_idAnterior, m_idActual, m_idioma);
  MuestraAviso(lineas[0], lineas[1], lineas[2]);
}

void FormAdmin::CmdUnePac_Click() {
  m_unePacientes->hide();
  if (m_pacienteElegido < 0) return;
  UnePacientes();
}

void FormAdmin::UnePacientes() {
  // The merged entry is removed: one entry per ID remains, with its own name.
  const std::vector<Paciente> anterior = m_pacientes;
  const int indice = m_pacienteElegido + 1;
  m_pacientes.erase(m_pacientes.begin() + m_pacienteElegido);
  m_pacienteElegido = -1;
  const auto queda =
      std::find_if(m_pacientes.begin(), m_pacientes.end(), [this](const Paciente& p) { return p.id == m_idActual; });
  if (queda == m_pacientes.end()) {
    m_pacientes = anterior;
    return;
  }
  const QString nombre = queda->nombre;
  if (!OrdenaYGrabaPacientes(anterior)) return;
  AnotaCambio(8, indice, Codifica(m_idActual), Codifica(nombre), m_idActual);
  const ResultadoRenombre r = zev::RenombraResultados(m_carpetas.resultados, m_idAnterior, m_idActual);
  for (Paciente& p : m_pacientes)
    if (p.id == m_idActual) p.pruebas = static_cast<int16_t>(p.pruebas + r.renombrados);
  LlenaListaPacientes();
  FijaPacienteActual(m_idActual);
  MuestraRenombre(r, Textos(1), Textos(2));
}

void FormAdmin::CmdCancelUne_Click() {
  m_unePacientes->hide();
  LlenaListaPacientes();
}

void FormAdmin::CmdBorra_Click() {
  if (m_borrandoDoctor) {
    BorraDoctorElegido();
    return;
  }
  m_frmBorra->hide();
  if (m_pacienteElegido < 0) return;
  const std::vector<Paciente> anterior = m_pacientes;
  const Paciente borrado = m_pacientes[m_pacienteElegido];
  const int indice = m_pacienteElegido + 1;
  m_pacientes.erase(m_pacientes.begin() + m_pacienteElegido);
  if (const Resultado r = GrabaPacientes(m_ficheroPacientes, m_pacientes); !r) {
    m_pacientes = anterior;
    MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
    return;
  }
  LlenaListaPacientes();
  // A deleted patient is no longer the one a family launch hands over.
  const bool quedaID = std::any_of(m_pacientes.begin(), m_pacientes.end(),
                                   [&](const Paciente& p) { return p.id == borrado.id; });
  if (m_idActual == borrado.id && !quedaID) FijaPacienteActual(QString());
  AnotaCambio(2, indice, Codifica(borrado.id), Codifica(borrado.nombre), QString());
  MuestraMensaje(Textos(13) + u' ' + borrado.id, QString(), Textos(14));
}

void FormAdmin::CmdCancelB_Click() { m_frmBorra->hide(); }

void FormAdmin::CmdPrintPacientes_Click() {
  QStringList lineas;
  // The printed lines are whole, however narrow the screen's list is.
  for (const Paciente& p : m_pacientes) lineas << LineaPaciente(p);
  const CabeceraImpresion c{m_cabePac[0]->text(), m_fechaHoy, {m_cabePac[1]->text(), m_cabePac[2]->text(), m_cabePac[3]->text()}};
  Impresion impresion(Orientacion::Vertical, QStringLiteral("patient list"));
  impresion.FijaFuente(QStringLiteral("Courier New"), 10, false);
  for (const QString& l : LineasImpresionPacientes(c, lineas)) impresion.Imprime(l);
  if (const Resultado r = impresion.Termina(); !r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

}  // namespace zev
