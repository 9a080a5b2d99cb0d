// The patient manager's searches, the patient list, the bars and the new
// patient. Every ID that becomes current is a clean ID: a typed one passes
// ValidaID, one taken from the list is an ID of the table.

#include "FormVision.h"

#include "DisposicionMenu.h"
#include "PacientesMenu.h"

#include "CaracteresID.h"
#include "Codificador.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "RegistroCambios.h"
#include "Reloj.h"
#include "Twips.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace zev {
namespace {

constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kComillas = 34;

}  // namespace

void FormVision::PreparaGestion() {
  // Called by AbreGestion once the password has opened the manager.
  RecargaPacientesSiCambiaron();
  const RectTw id = GeometriaTw(m_frmID);
  ColocaTw(m_frmID, {id.izquierda, id.arriba, id.ancho, ATwips(height()) - id.arriba - 120});
  DisponeGestion();
  MuestraControlesGestion(true);
  if (QWidget* botones2 = findChild<QWidget*>(QStringLiteral("Botones2"))) botones2->hide();
  m_g.botones3->hide();
  m_botones1->show();
  const RectTw b1 = GeometriaTw(m_botones1);
  MueveTw(m_lbM[4], b1.izquierda, b1.Abajo());
  FijaComando(m_g.cmdPrinter, false);
  FijaComando(m_g.cmdInforme, false);
  FijaEditorPermitido(!m_idActual.isEmpty());
  m_g.listaCompleta = false;
  m_g.listaID->clear();
  ActivaComandosPaciente(m_pacienteConocido);
  m_g.modoSesiones ? CmdCambio_Click(0) : CmdCambio_Click(1);
  OcultaRotulos();
  OcultaAyuda();
}

// The manager's own controls share FrmID with the preferences bar. They show
// only in the manager, where they are laid out: elsewhere, never placed yet,
// they would pile up over the bar's commands.
void FormVision::MuestraControlesGestion(bool visibles) {
  for (QWidget* w : std::initializer_list<QWidget*>{m_dni2, m_g.nombre1, m_g.lbl3, m_g.label3[0], m_g.label12, m_g.listaID,
                                                    m_g.optOrden[0], m_g.optOrden[1]})
    w->setVisible(visibles);
  if (!visibles) m_g.cambia->hide();
}

bool FormVision::ValidaIDActual() {
  RecargaPacientesSiCambiaron();
  const ResultadoValidaID v = ValidaID(m_idActual, m_pacientes);
  m_g.idValido = v.valido;
  m_pacienteConocido = v.conocido;
  if (!v.valido) return false;
  m_idActual = v.id;
  m_dni1->setText(v.id);
  m_dni2->setText(v.id);
  m_g.nombreActual.clear();
  for (const Paciente& p : m_pacientes)
    if (p.id == v.id) {
      m_g.nombreActual = p.nombre;
      break;
    }
  return true;
}

void FormVision::FijaComando(EtiquetaClic* comando, bool activo) {
  if (comando) comando->setEnabled(activo);
}

void FormVision::FijaEdicion(bool activa) {
  m_g.edicionActiva = activa;
  FijaComando(m_g.cmdActualiza, activa);
}

void FormVision::FijaEditorPermitido(bool permitido) {
  m_g.editorPermitido = permitido;
  FijaComando(m_g.cmdEditor, permitido);
}

void FormVision::ActivaComandosPaciente(bool activos) {
  FijaEdicion(activos);
  FijaComando(m_g.cmdBorra, activos);
  FijaComando(m_g.cmdCambiaID, activos);
}

void FormVision::OrdenaTabla() {
  if (m_ordenPorID)
    OrdenaPorID(m_pacientes);
  else
    OrdenaPorNombre(m_pacientes);
}

void FormVision::AnotaCambioMenu(int16_t codigo, int16_t indice, const QString& t1, const QString& t2,
                                 const QString& t3) {
  const RegistroCambio registro{m_fechaHoy, TextoHora(Reloj::Actual().Ahora().time()), codigo, indice, t1, t2, t3};
  const Resultado r = AnotaCambio(m_g.ficheroCambios, m_fechaHoy, registro);
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

void FormVision::LlenaListaID() {
  m_nuevoPaciente->hide();
  OcultaAyuda();
  OrdenaTabla();
  m_g.listaID->clear();
  for (const Paciente& p : m_pacientes) m_g.listaID->addItem(LineaPaciente(p.id, p.nombre, 9));
  m_g.listaID->setEnabled(true);
}

void FormVision::LlenaListaOrden() {
  OrdenaTabla();
  m_g.listaID->clear();
  for (const Paciente& p : m_pacientes) m_g.listaID->addItem(LineaPaciente(p.id, p.nombre, 10));
}

void FormVision::MuestraListasPaciente() {
  if (m_g.modoSesiones)
    BuscaFechasSesiones();
  else
    BuscaPruebasPaciente();
}

void FormVision::MuestraAvisoID(QLabel* aviso) {
  // Under the ID box it answers, so that the typed ID stays in sight: 120
  // twips right of the new-patient frame's left or of the manager's box.
  QWidget* marco = aviso->parentWidget();
  const bool nuevo = m_nuevoPaciente->isVisible();
  QWidget* izquierda = nuevo ? m_frmNuevo : m_dni2;
  QWidget* caja = nuevo ? m_dni1 : m_dni2;
  const QPoint debajo = caja->mapTo(this, QPoint(0, caja->height()));
  MueveTw(marco, ATwips(izquierda->mapTo(this, QPoint(0, 0)).x()) + 120, ATwips(debajo.y()) + 60);
  marco->show();
  marco->raise();
  m_g.relojYaesta->start();
}

void FormVision::RelojYaesta_Timer() {
  m_g.relojYaesta->stop();
  m_g.noVale->parentWidget()->hide();
  m_g.yaEsta->parentWidget()->hide();
}

bool FormVision::DNI2_KeyPress(int keyAscii) {
  if (keyAscii == kEsc) {
    m_dni2->clear();
    m_idActual.clear();
    OlvidaDatosPaciente();
    MuestraID();
    FijaComando(m_g.cmdCambiaID, false);
    return false;
  }
  if (keyAscii != kEnter) return false;
  m_idActual = m_dni2->text();
  if (!ValidaIDActual()) {
    MuestraAvisoID(m_g.noVale);
    return true;
  }
  if (!m_pacienteConocido) {
    OlvidaDatosPaciente();
    MuestraNuevoPaciente(m_idActual, QString(), false);
    return true;
  }
  EligePaciente(m_idActual, m_g.nombreActual);
  m_g.listaID->clear();
  m_g.listaID->addItem(LineaPaciente(m_idActual, m_g.nombreActual, 10));
  return true;
}

void FormVision::OlvidaDatosPaciente() {
  // Whatever showed the previous patient's data goes: the lists, the report
  // board and the commands that would build or print it from them.
  VaciaListas();
  m_g.listaFechas.clear();
  m_g.fechaElegida.clear();
  m_g.posicionFecha = -1;
  CierraInforme();
  FijaComando(m_g.cmdInforme, false);
}

void FormVision::EligePaciente(const QString& id, const QString& nombre) {
  OlvidaDatosPaciente();
  m_idActual = id;
  m_g.nombreActual = nombre;
  m_dni2->setText(id);
  m_g.nombre1->setText(nombre);
  MuestraID();
  FijaComando(m_g.cmdCambiaID, true);
  FijaEditorPermitido(true);
  MuestraListasPaciente();
}

void FormVision::DNI2_Click() {
  FijaEdicion(true);
  FijaComando(m_g.cmdBorra, true);
  FijaComando(m_g.cmdCambiaID, true);
}

void FormVision::Nombre1_Click() { DNI2_Click(); }

bool FormVision::Nombre1_KeyPress(int keyAscii) {
  if (keyAscii == kComillas) {
    AvisaComillas();
    return true;
  }
  if (keyAscii == kEsc) {
    m_g.nombre1->clear();
    return true;
  }
  if (keyAscii != kEnter) return false;
  CmdBuscaNom_Click();
  return true;
}

void FormVision::CmdBusca_Click() {
  const QString texto = m_dni2->text();
  if (texto.isEmpty()) return LlenaListaID();
  OlvidaDatosPaciente();
  m_idActual = texto;
  m_g.nombreActual = m_g.nombre1->text();
  // The text becomes current only as far as it names a patient: a launch
  // passes it on only then.
  m_pacienteConocido = ValidaID(texto, m_pacientes).conocido && ValidaID(texto, m_pacientes).id == texto;
  ActivaComandosPaciente(false);
  m_g.listaID->clear();
  m_g.listaID->addItems(BuscaPorID(m_pacientes, texto));
}

void FormVision::CmdBuscaNom_Click() {
  OlvidaDatosPaciente();
  m_nuevoPaciente->hide();
  OcultaAyuda();
  const QString texto = m_g.nombre1->text();
  m_g.nombreActual = texto;
  m_dni2->clear();
  if (texto.isEmpty()) return LlenaListaOrden();
  const BusquedaNombre b = BuscaPorNombre(m_pacientes, texto);
  m_g.listaID->clear();
  m_g.listaID->addItems(b.lineas);
  if (!b.ultimoID.isEmpty()) {
    m_dni2->setText(b.ultimoID);
    m_idActual = b.ultimoID;
  }
}

void FormVision::CmdListaID_Click() {
  m_g.listaCompleta = !m_g.listaCompleta;
  if (m_g.listaCompleta)
    LlenaListaID();
  else
    m_g.listaID->clear();
  VaciaListas();
}

void FormVision::OptOrden_Click(int index) {
  m_g.optOrden[index]->setChecked(true);
  m_ordenPorID = index == 0;
  LlenaListaOrden();
}

void FormVision::ListaID_Click() {
  m_frmGestion->show();
  CierraInforme();
  VaciaListas();
  FijaComando(m_g.cmdInforme, false);
  FijaComando(m_g.cmdPrinter, false);
  FijaComando(m_g.cmdBorra, true);
  QListWidgetItem* item = m_g.listaID->currentItem();
  if (!item || !m_g.listaID->selectionModel()->hasSelection()) return;
  const QString id = IDDeLinea(item->text());
  if (!EsIDSeguro(id)) return;
  EligePaciente(id, NombreDeLinea(item->text()));
  m_pacienteConocido = true;
}

void FormVision::CmdEditor_Click() {
  if (!m_g.editorPermitido) return;
  FijaEdicion(false);
  const bool aEdicion = m_botones1->isVisible();
  m_botones1->setVisible(!aEdicion);
  m_g.botones3->setVisible(aEdicion);
  // The help tip follows the help command of the bar in view.
  const RectTw barra = GeometriaTw(aEdicion ? m_g.botones3 : m_botones1);
  const RectTw ayuda = GeometriaTw(aEdicion ? m_g.cmdAyuda2 : m_g.cmdAyuda);
  const double ancho = GeometriaTw(m_lbM[3]).ancho;
  MueveTw(m_lbM[3], RedondeaPar(barra.izquierda + ayuda.izquierda + (ayuda.ancho - ancho) / 2), barra.Abajo());
  if (!aEdicion) {
    const RectTw vale = GeometriaTw(m_g.cmdVale);
    MueveTw(m_lbM[4], RedondeaPar(barra.izquierda + vale.izquierda + (vale.ancho - GeometriaTw(m_lbM[4]).ancho) / 2),
            barra.Abajo());
  }
}

void FormVision::CmdExit_Click() {
  if (m_g.botones3->isVisible()) CmdEditor_Click();
}

void FormVision::MuestraNuevoPaciente(const QString& id, const QString& nombre, bool cursorEnID) {
  m_dni1->setText(id);
  m_g.nombre2->setText(nombre);
  m_g.label8[1]->show();
  m_nuevoPaciente->show();
  m_nuevoPaciente->raise();
  m_mensaje->raise();
  (cursorEnID ? static_cast<QWidget*>(m_dni1) : m_g.nombre2)->setFocus();
}

// Every opening of the panel but the one for an ID typed in the manager
// starts from empty boxes with the cursor in the ID box, so a text typed
// earlier is never taken for the new patient's.
void FormVision::CmdNuevo_Click() { MuestraNuevoPaciente(QString(), QString(), true); }

void FormVision::CmdCancelN_Click() { m_nuevoPaciente->hide(); }

bool FormVision::DNI1_KeyPress(int keyAscii) {
  if (keyAscii == kEsc) {
    m_dni1->clear();
    m_idActual.clear();
    m_pacienteConocido = false;
    OlvidaDatosPaciente();
    MuestraID();
    return true;
  }
  if (keyAscii != kEnter) return false;
  const QString previo = m_idActual;
  m_idActual = m_dni1->text();
  if (!ValidaIDActual()) {
    // Refused with the same notice the include command gives, so the user
    // sees why nothing happened.
    m_idActual = previo;
    MuestraAvisoID(m_g.noVale);
    return true;
  }
  if (m_idActual != previo) OlvidaDatosPaciente();
  MuestraID();
  if (m_pacienteConocido) {
    LlenaListaID();
  } else {
    m_menu[kPrincipal]->hide();
  }
  return true;
}

void FormVision::CmdIncluye_Click() {
  m_idActual = m_dni1->text();
  if (!ValidaIDActual()) return MuestraAvisoID(m_g.noVale);
  if (m_pacienteConocido) {
    // The check made that patient the current one, which the next launch
    // passes on: the headers show it.
    MuestraID();
    m_g.noVale->parentWidget()->hide();
    return MuestraAvisoID(m_g.yaEsta);
  }
  const QString id = m_idActual;
  const QString nombre = m_g.nombre2->text();
  if (!EsNombreValido(nombre)) return AvisaComillas();
  int16_t indice = 0;
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    // Another workstation may have given the ID to a patient meanwhile.
    if (std::any_of(pacientes.begin(), pacientes.end(), [&](const Paciente& p) { return p.id == id; })) return false;
    pacientes.push_back({id, nombre, 0});
    indice = static_cast<int16_t>(pacientes.size());
    OrdenaComoMenu(pacientes);
    return true;
  });
  if (hecho == Aplicado::Rechazado) {
    ValidaIDActual();
    MuestraID();
    return MuestraAvisoID(m_g.yaEsta);
  }
  if (hecho != Aplicado::Si) return;
  AnotaCambioMenu(1, indice, Codifica(id), Codifica(nombre), QString());
  m_nuevoPaciente->hide();
  m_dni2->setFocus();
  MuestraMensaje(Texto(QStringLiteral("Men"), 17), QString(), Texto(QStringLiteral("Men"), 18));
  OlvidaDatosPaciente();
  LlenaListaID();
  m_idActual = id;
  m_dni2->setText(id);
  MuestraID();
  m_g.nombre1->setText(nombre);
  m_g.nombreActual = nombre;
  // The added patient is in the table now and is the one the screen shows,
  // so the next launch passes it on instead of asking for a new patient.
  m_pacienteConocido = true;
}

void FormVision::CmdActualiza_Click() {
  if (!m_g.edicionActiva) return;
  CierraInforme();
  FijaComando(m_g.cmdInforme, false);
  const QString nombre = m_g.nombre1->text();
  if (m_dni2->text().isEmpty() || nombre.isEmpty() || !EsNombreValido(nombre)) {
    m_entorno.avisaError(this, Texto(QStringLiteral("Men"), 4) + u'\n' + Texto(QStringLiteral("Men"), 5));
    return;
  }
  // The selected line names the patient; without one, the ID box does.
  QListWidgetItem* item = m_g.listaID->currentItem();
  const QString id = item && item->isSelected() ? IDDeLinea(item->text()) : m_dni2->text();
  const auto p = std::find_if(m_pacientes.begin(), m_pacientes.end(), [&](const Paciente& x) { return x.id == id; });
  if (p == m_pacientes.end()) return MuestraNuevoPaciente(id, nombre, true);
  const QString anterior = p->nombre;
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    const auto x = std::find_if(pacientes.begin(), pacientes.end(), [&](const Paciente& q) { return q.id == id; });
    if (x == pacientes.end()) return false;
    x->nombre = nombre;
    OrdenaComoMenu(pacientes);
    return true;
  });
  if (hecho == Aplicado::Rechazado) return AvisaPacienteCambiado();
  if (hecho != Aplicado::Si) return;
  AnotaCambioMenu(5, 0, Codifica(id), Codifica(nombre), Codifica(anterior));
  MuestraMensaje(Texto(QStringLiteral("Men"), 6), QString(), Texto(QStringLiteral("Men"), 7));
  m_idActual = id;
  LlenaListaOrden();
  for (int i = 0; i < m_g.listaID->count(); ++i)
    if (IDDeLinea(m_g.listaID->item(i)->text()) == id) m_g.listaID->setCurrentRow(i);
  ListaID_Click();
}

void FormVision::CmdVale_Click() {
  OcultaAyuda();
  for (QWidget* w : std::initializer_list<QWidget*>{m_fotoOculta, m_frmPrefe, m_labelPrefe, m_nuevoPaciente,
                                                    m_frmGestion, m_frmID, m_gestion, m_g.cambia, m_g.frmElimina})
    w->hide();
  for (const char* nombre : {"Binaurales", "Syntonic", "FrmLetra"})
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(nombre))) w->hide();
  CierraInforme();
  FijaComando(m_g.cmdInforme, false);
  MuestraPagina(kPrincipal);
}

void FormVision::LabelGestion_Click() { CmdVale_Click(); }

void FormVision::Gestion_Click() { CmdVale_Click(); }

}  // namespace zev
