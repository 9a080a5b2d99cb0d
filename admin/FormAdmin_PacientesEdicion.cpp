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
namespace {

// The same patient as this screen showed it; the test counts are not stored.
bool MismoPaciente(const Paciente& a, const Paciente& b) { return a.id == b.id && a.nombre == b.nombre; }

}  // namespace

// Delete is command 1 and save is command 2. Picture and caption are separate widgets that both
// take clicks, so each pair is switched together. Command 0, the new patient, needs no selection
// and is not touched.
void FormAdmin::ActivaComandosPaciente(bool borrar, bool guardar) {
  m_cmdM2[1]->setEnabled(borrar);
  m_lblM2[1]->setEnabled(borrar);
  m_cmdM2[2]->setEnabled(guardar);
  m_lblM2[2]->setEnabled(guardar);
}

// Labels 2 and 16 share one place in the editor, and labels 1 and 17 another, so one pair must be
// hidden whenever the other is shown.
void FormAdmin::MuestraPistasPaciente(bool elegido) {
  for (int n : {1, 2}) m_labelN.value(n)->setVisible(!elegido);
  for (int n : {16, 17}) m_labelN.value(n)->setVisible(elegido);
}

// The ID kept here is the one LogoPrograma_Click hands to a family. An empty ID means no current
// patient: it clears the known mark and hides the label on the main menu.
void FormAdmin::FijaPacienteActual(const QString& id) {
  m_idActual = id;
  m_pacienteConocido = !id.isEmpty();
  m_paciente->setText(QStringLiteral("ID: ") + id);
  m_paciente->adjustSize();
  m_paciente->setVisible(!id.isEmpty());
}

// Adds one line per patient in the order of m_pacientes, because ListPac_Click uses the row as an
// index into that vector. The selection is dropped and the four edit boxes are emptied, so a
// caller that needs what was typed must read it beforehand. The current patient, m_idActual, is
// left as it was.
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

// Choosing a line fills the editor, makes that patient the current one and enables delete and
// save. A row outside the vector is ignored.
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

// All eight headings lead here, but only 6 (by ID) and 7 (by name) act, and only when they change
// the order. The list is filled again after sorting because the old selection index would now
// point at another patient.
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
  // The mark stands beside the active option, at the same heights DisponeMenuPacientes uses: with
  // H = 11520, 288 for the ID and 864 for the name.
  MueveTw(m_opcion, GeometriaTw(m_opcion).izquierda, m_ordenadoPorID ? H / 40 : 3 * H / 40);
}

// Clicking the mark asks for the order not in use, so it works as a switch.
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
      // The question panel and its buttons are shared with the doctors screen; CmdBorra_Click
      // reads this flag to know which of the two to delete.
      m_borrandoDoctor = false;
      m_lineas[3]->setText(Textos(12) + u' ' + m_pacientes[m_pacienteElegido].id);
      m_frmBorra->show();
      m_frmBorra->raise();
      break;
    case 2:
      // GuardaPaciente writes the cleaned ID into the new-patient box as well, so those boxes are
      // emptied after it and not before.
      GuardaPaciente();
      m_dni1->clear();
      m_nombre1->clear();
      break;
    case 3:
      m_menu[2]->hide();
      // The delete question is a child of the form, not of this screen, so hiding the screen would
      // leave it standing.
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

// Labels 3 and 4 belong to the editor's panel, 6 and 7 to the new-patient one, and each pair
// shares one place. Both panels are shown together; the one whose screen is hidden does not
// appear.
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

void FormAdmin::CmdIncluye_Click() {
  m_idActual = m_dni1->text();
  m_nombreActual = m_nombre1->text();
  IncluyePaciente();
}

// Checks in order for a quotation mark in the name, an invalid ID and an ID already in use, and
// only then adds the patient. Each failed check leaves the screen open with its warning.
void FormAdmin::IncluyePaciente() {
  const ResultadoValidaID v = ValidaID(m_idActual, m_pacientes);
  if (m_nombreActual.contains(u'"')) return AvisaComillas();
  if (!v.valido) {
    AvisaID(true);
    return;
  }
  // The checked ID can differ from what was typed, so it replaces the text in the boxes and is the
  // one stored.
  m_idActual = v.id;
  m_dni1->setText(v.id);
  m_dni0->setText(v.id);
  if (v.conocido) {
    for (const Paciente& p : m_pacientes)
      if (p.id == v.id) m_nombre1->setText(p.nombre);
    AvisaID(false);
    return;
  }
  int posicion = 0;
  const Paciente nuevo{v.id, m_nombreActual, 0};
  // The function given to AplicaPacientes decides on the list it receives: returning false gives
  // Rechazado and true asks for the change to be kept. Any result other than Si ends here, so
  // nothing is noted as a change that was not made.
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    // Another workstation may have given the ID to a patient meanwhile.
    if (std::any_of(pacientes.begin(), pacientes.end(), [&](const Paciente& p) { return p.id == nuevo.id; }))
      return false;
    pacientes.push_back(nuevo);
    // Taken after the addition, this is the new patient's position counted from 1: added to a list
    // of 12, it is 13.
    posicion = static_cast<int>(pacientes.size());
    return true;
  });
  if (hecho == Aplicado::Rechazado) {
    m_dni1->setText(v.id);
    for (const Paciente& p : m_pacientes)
      if (p.id == v.id) m_nombre1->setText(p.nombre);
    AvisaID(false);
    return;
  }
  if (hecho != Aplicado::Si) return;
  AnotaCambio(1, posicion, Codifica(v.id), Codifica(m_nombreActual), QString());
  m_dni0->clear();
  m_nombre0->clear();
  m_menu[1]->hide();
  MuestraPantalla(2);
  MuestraMensaje(Textos(17), QString(), Textos(18));
}

// Saves the editor over the chosen patient. The same ID means a change of name only; a new free ID
// changes the entry and then renames the results files; an ID held by another patient opens the
// merge question and changes nothing yet.
void FormAdmin::GuardaPaciente() {
  if (m_pacienteElegido < 0) return;
  // This is a copy because the list may be reloaded below, after which the index could point at
  // someone else. The copy, the old ID and m_idActual must also last until the merge question is
  // answered, since UnePacientes works from them.
  m_original = m_pacientes[m_pacienteElegido];
  m_idAnterior = m_original.id;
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
  RecargaPacientesSiCambiaron();
  const auto elegido = std::find_if(m_pacientes.begin(), m_pacientes.end(),
                                    [this](const Paciente& p) { return MismoPaciente(p, m_original); });
  if (elegido == m_pacientes.end()) return AvisaPacienteCambiado();
  // The reloaded list may have another order or length, so the selection is set to where the same
  // ID and name stand now.
  m_pacienteElegido = static_cast<int>(elegido - m_pacientes.begin());
  bool otro = false;
  for (int i = 0; i < static_cast<int>(m_pacientes.size()); ++i)
    if (i != m_pacienteElegido && m_pacientes[i].id == v.id) otro = true;
  if (otro) {
    // Control returns to the screen here; the work goes on in CmdUnePac_Click or ends in
    // CmdCancelUne_Click.
    m_unePacientes->show();
    m_unePacientes->raise();
    return;
  }
  // The entry is changed before the files: if the list refuses the change, no results file is
  // renamed.
  if (!ActualizaPaciente(8, m_idAnterior)) return;
  MuestraRenombre(zev::RenombraResultados(m_carpetas.resultados, m_idAnterior, m_idActual), Textos(15), Textos(16));
}

bool FormAdmin::ActualizaPaciente(int codigo, const QString& texto3) {
  // The patient is found in the file as it stands by its ID and name as this
  // screen showed them; a patient another workstation changed, renamed or
  // deleted meanwhile is not changed here. A new ID another workstation gave
  // to a patient meanwhile makes the change a merge nobody was asked about.
  const Paciente original = m_original;
  // The count of 0 is never used: only the ID and the name are copied into the stored entry, which
  // keeps its own count.
  const Paciente cambiado{m_idActual, m_nombreActual, 0};
  int indice = 0;
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    auto p = std::find_if(pacientes.begin(), pacientes.end(), [&](const Paciente& x) {
      return x.id == original.id && (codigo == 5 || x.nombre == original.nombre);
    });
    if (p == pacientes.end()) return false;
    // The search for a duplicate is made only when the ID changes, since an unchanged ID would
    // find the patient itself.
    if (cambiado.id != original.id &&
        std::any_of(pacientes.begin(), pacientes.end(), [&](const Paciente& x) { return x.id == cambiado.id; }))
      return false;
    // The position noted in the change record counts from 1, as in the other operations.
    indice = static_cast<int>(p - pacientes.begin()) + 1;
    p->id = cambiado.id;
    p->nombre = cambiado.nombre;
    return true;
  });
  // A rejection is explained to the user here; the other failures only return false, and the
  // caller then goes no further.
  if (hecho == Aplicado::Rechazado) AvisaPacienteCambiado();
  if (hecho != Aplicado::Si) return false;
  FijaPacienteActual(m_idActual);
  AnotaCambio(codigo, indice, Codifica(m_idActual), Codifica(m_nombreActual), texto3);
  m_menu[1]->hide();
  MuestraPantalla(2);
  m_lineas[3]->hide();
  MuestraMensaje(Textos(15), QString(), Textos(16));
  return true;
}

// The list is filled again first, which drops the selection, so the user must choose from the list
// as it now stands before trying again.
void FormAdmin::AvisaPacienteCambiado() {
  LlenaListaPacientes();
  MuestraAviso(TextoPuestos(2), QString(), TextoPuestos(3));
}

// An incomplete rename is described with m_idAnterior and m_idActual, so both must still hold the
// old and the new ID when this is called.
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
  // The selection can have been dropped while the question was open, for instance by a new sort;
  // then there is nothing to merge.
  if (m_pacienteElegido < 0) return;
  UnePacientes();
}

// Removes the chosen entry and passes its results files to the ID that remains. If A1 stands third
// and its ID is changed to B7, held by the sixth entry, the third is erased, position 3 is noted,
// and B7 keeps its own name, not the one typed in the editor.
void FormAdmin::UnePacientes() {
  // The merged entry is removed: one entry per ID remains, with its own name.
  // Both patients must still stand as this screen showed them.
  const Paciente original = m_original;
  const QString queda = m_idActual;
  int indice = 0;
  QString nombre;
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    const auto p = std::find_if(pacientes.begin(), pacientes.end(),
                                [&](const Paciente& x) { return MismoPaciente(x, original); });
    // The original is excluded, so a match is truly a second entry; if either of the two is gone,
    // the merge is rejected.
    const auto otro = std::find_if(pacientes.begin(), pacientes.end(),
                                   [&](const Paciente& x) { return x.id == queda && !MismoPaciente(x, original); });
    if (p == pacientes.end() || otro == pacientes.end()) return false;
    // The name and the position are taken before the erase, which makes the iterators from that
    // point on invalid.
    nombre = otro->nombre;
    indice = static_cast<int>(p - pacientes.begin()) + 1;
    pacientes.erase(p);
    return true;
  });
  // The index refers to the list before the merge, so it is dropped whatever the result.
  m_pacienteElegido = -1;
  if (hecho == Aplicado::Rechazado) return AvisaPacienteCambiado();
  if (hecho != Aplicado::Si) return;
  AnotaCambio(8, indice, Codifica(queda), Codifica(nombre), queda);
  const ResultadoRenombre r = zev::RenombraResultados(m_carpetas.resultados, m_idAnterior, queda);
  // The test counts are not stored, so the remaining patient's count is raised in memory: 4 tests
  // and 3 renamed files give 7. This must come before the list is filled, or its line would show
  // the old count.
  for (Paciente& p : m_pacientes)
    if (p.id == queda) p.pruebas = static_cast<int16_t>(p.pruebas + r.renombrados);
  LlenaListaPacientes();
  FijaPacienteActual(queda);
  MuestraRenombre(r, Textos(1), Textos(2));
}

// Filling the list also empties the editor and drops the selection, so a refused merge must be
// started again from the list.
void FormAdmin::CmdCancelUne_Click() {
  m_unePacientes->hide();
  LlenaListaPacientes();
}

// Serves both screens that share the question. For a patient, the entry is looked up again by ID
// and name, so one changed meanwhile is reported and not deleted.
void FormAdmin::CmdBorra_Click() {
  if (m_borrandoDoctor) {
    BorraDoctorElegido();
    return;
  }
  m_frmBorra->hide();
  if (m_pacienteElegido < 0) return;
  // A copy is needed because the entry itself is erased, while its ID and name are still used for
  // the change record and the message.
  const Paciente borrado = m_pacientes[m_pacienteElegido];
  int indice = 0;
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    const auto p = std::find_if(pacientes.begin(), pacientes.end(),
                                [&](const Paciente& x) { return MismoPaciente(x, borrado); });
    if (p == pacientes.end()) return false;
    indice = static_cast<int>(p - pacientes.begin()) + 1;
    pacientes.erase(p);
    return true;
  });
  if (hecho == Aplicado::Rechazado) return AvisaPacienteCambiado();
  if (hecho != Aplicado::Si) return;
  // A deleted patient is no longer the one a family launch hands over.
  const bool quedaID = std::any_of(m_pacientes.begin(), m_pacientes.end(),
                                   [&](const Paciente& p) { return p.id == borrado.id; });
  // Another entry may carry the same ID; while one remains, the current patient is kept.
  if (m_idActual == borrado.id && !quedaID) FijaPacienteActual(QString());
  AnotaCambio(2, indice, Codifica(borrado.id), Codifica(borrado.nombre), QString());
  MuestraMensaje(Textos(13) + u' ' + borrado.id, QString(), Textos(14));
}

// Only the question closes: the selection stays, so the deletion can be asked for again at once.
void FormAdmin::CmdCancelB_Click() { m_frmBorra->hide(); }

// Prints the patients in the order on screen, with the titles taken from the headings and so in
// the current language.
void FormAdmin::CmdPrintPacientes_Click() {
  QStringList lineas;
  // The printed lines are whole, however narrow the screen's list is.
  for (const Paciente& p : m_pacientes) lineas << LineaPaciente(p);
  const CabeceraImpresion c{m_cabePac[0]->text(), m_fechaHoy, {m_cabePac[1]->text(), m_cabePac[2]->text(), m_cabePac[3]->text()}};
  Impresion impresion(Orientacion::Vertical, QStringLiteral("patient list"));
  // A font of fixed width keeps the columns, which are made with characters, in line on paper.
  impresion.FijaFuente(QStringLiteral("Courier New"), 10, false);
  for (const QString& l : LineasImpresionPacientes(c, lineas)) impresion.Imprime(l);
  // The result is looked at once, when the job is closed; a failure is shown as a warning.
  if (const Resultado r = impresion.Termina(); !r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

}  // namespace zev
