// The change of a patient's ID, with the rename of the patient's results
// files, and the deletion of a patient with, on request, the patient's
// results files.

#include "FormVision.h"

#include "ListasSesiones.h"
#include "PacientesMenu.h"

#include "CaracteresID.h"
#include "Codificador.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "RenombraResultados.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace zev {
namespace {

void Colorea(QPushButton* b, const QColor& fondo) {
  QPalette p = b->palette();
  p.setColor(QPalette::Button, fondo);
  b->setPalette(p);
}

}  // namespace

void FormVision::CmdCambiaID_Click() {
  m_g.confirmaCambio = false;
  Colorea(m_g.cmdCambia, QColor(192, 192, 255));
  // Beside the header strip and just below the search bar, inside FrmID.
  const RectTw id = GeometriaTw(m_frmID);
  const RectTw b1 = GeometriaTw(m_botones1);
  MueveTw(m_g.cambia, GeometriaTw(m_gestion).izquierda + 120 - id.izquierda, b1.arriba + b1.alto);
  m_g.id1->setText(m_idActual);
  m_g.id2->clear();
  CmdCancelC_Click();
  m_g.cambia->show();
  m_g.cambia->raise();
  m_g.id2->setFocus();
}

void FormVision::CmdCancelC_Click() {
  m_g.cambia->hide();
  m_g.label8x[1]->show();
  m_g.label8x[2]->hide();
  m_g.label8x[3]->hide();
}

void FormVision::CmdCambia_Click() {
  OcultaAyuda();
  const ResultadoValidaID v = ValidaID(m_g.id2->text(), m_pacientes);
  const QString viejo = m_g.id1->text();
  if (!v.valido || !EsIDSeguro(viejo)) {
    m_g.id2->setFocus();
    return;
  }
  if (v.conocido && !m_g.confirmaCambio) {
    m_g.label8x[2]->show();
    m_g.label8x[3]->show();
    m_g.label8x[1]->hide();
    m_g.confirmaCambio = true;
    Colorea(m_g.cmdCambia, QColor(255, 255, 0));
    return;
  }
  m_g.label8x[2]->hide();
  m_g.label8x[3]->hide();
  m_g.label8x[1]->show();
  setCursor(Qt::WaitCursor);
  const QString nuevo = v.id;
  // The patient must still stand in the file as this screen showed it, and
  // an ID another workstation gave to a patient meanwhile would make the
  // change a merge nobody was asked about. The results files are renamed
  // under the file's lock, so that no other program undoes the change.
  const auto propio = std::find_if(m_pacientes.begin(), m_pacientes.end(), [&](const Paciente& p) { return p.id == viejo; });
  const std::optional<QString> nombre = propio == m_pacientes.end() ? std::nullopt : std::optional(propio->nombre);
  const bool preguntado = m_g.confirmaCambio;
  ResultadoRenombre r;
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    const auto p = std::find_if(pacientes.begin(), pacientes.end(), [&](const Paciente& x) { return x.id == viejo; });
    if (p == pacientes.end() || (nombre && p->nombre != *nombre)) return false;
    const bool existe =
        std::any_of(pacientes.begin(), pacientes.end(), [&](const Paciente& x) { return x.id == nuevo; });
    if (existe && !preguntado && viejo != nuevo) return false;
    r = viejo == nuevo ? ResultadoRenombre{} : RenombraResultados(m_carpetas.resultados, viejo, nuevo);
    CambiaIDEnTabla(pacientes, viejo, nuevo, r.Completo());
    OrdenaComoMenu(pacientes);
    return true;
  });
  const bool grabado = hecho == Aplicado::Si;
  if (hecho == Aplicado::Rechazado) {
    AvisaPacienteCambiado();
  } else if (grabado && r.Completo()) {
    MuestraMensaje(Texto(QStringLiteral("Men"), 12), QString(), Texto(QStringLiteral("Men"), 13));
  } else if (grabado) {
    // Files whose new name was taken keep the old ID, and so does a
    // patient entry, so that they can still be found.
    const std::array<QString, 3> lineas = TextoRenombreIncompleto(r, viejo, nuevo, m_idioma);
    MuestraAviso(lineas[0], lineas[1], lineas[2]);
  }
  m_g.cambia->hide();
  if (grabado) {
    m_idActual = nuevo;
    m_dni2->setText(nuevo);
    m_g.nombre1->clear();
    MuestraID();
    LlenaListaID();
    OlvidaDatosPaciente();
    MuestraListasPaciente();
  }
  FijaComando(m_g.cmdBorra, true);
  FijaComando(m_g.cmdCambiaID, true);
  FijaEdicion(true);
  unsetCursor();
}

void FormVision::CmdBorra_Click() {
  const QString id = m_dni2->text();
  if (!m_entorno.confirma(this, Texto(QStringLiteral("Men"), 9), QStringLiteral("ZEV Vision"))) return;
  int i = -1;
  for (int k = 0; k < static_cast<int>(m_pacientes.size()); ++k)
    if (m_pacientes[k].id == id) i = k;
  if (i < 0) return;
  const Paciente borrado = m_pacientes[i];
  const Aplicado hecho = AplicaPacientes([&](std::vector<Paciente>& pacientes) {
    i = -1;
    for (int k = 0; k < static_cast<int>(pacientes.size()); ++k)
      if (pacientes[k].id == borrado.id && pacientes[k].nombre == borrado.nombre) i = k;
    if (i < 0) return false;
    pacientes.erase(pacientes.begin() + i);
    OrdenaPorNombre(pacientes);
    return true;
  });
  if (hecho == Aplicado::Rechazado) {
    AvisaPacienteCambiado();
    LlenaListaID();
    return;
  }
  if (hecho != Aplicado::Si) return;
  AnotaCambioMenu(2, static_cast<int16_t>(i + 1), Codifica(borrado.id), Codifica(borrado.nombre),
                  m_doctor.isEmpty() ? QString() : Codifica(m_doctor));
  m_dni2->clear();
  m_g.nombre1->clear();
  LlenaListaID();
  MuestraMensaje(Texto(QStringLiteral("Men"), 10), QString(), Texto(QStringLiteral("Men"), 11));
  m_idActual = id;
  m_pacienteConocido = false;
  ActivaComandosPaciente(false);
  OlvidaDatosPaciente();
  // Results of an ID that another entry of the table still bears belong to
  // that patient: they are not offered for deletion.
  const bool otro = std::any_of(m_pacientes.begin(), m_pacientes.end(), [&](const Paciente& p) { return p.id == id; });
  if (otro || !EsIDSeguro(id)) return;
  m_g.lblElimina->setText(Caption(QStringLiteral("PreguntaElimina")) + id + u'?');
  m_g.frmElimina->show();
  m_g.frmElimina->raise();
}

void FormVision::CmdSiElimina_Click() {
  const QString id = m_idActual;
  if (!EsIDSeguro(id)) return CmdNoElimina_Click();
  const InformeBorrado informe = BorraResultadosPaciente(m_carpetas.resultados, id);
  CmdNoElimina_Click();
  if (informe.fallos.isEmpty())
    MuestraMensaje(Texto(QStringLiteral("Men"), 24) + id + Texto(QStringLiteral("Men"), 25), QString(), QString());
  else
    MuestraAviso(m_idioma == 0 ? QStringLiteral("No se pueden borrar") : QStringLiteral("Unable to delete"),
                 QString(), informe.fallos.first());
}

void FormVision::CmdNoElimina_Click() {
  m_mensaje->hide();
  m_g.frmElimina->hide();
  m_idActual.clear();
  m_dni2->clear();
  MuestraID();
  LlenaListaID();
}

}  // namespace zev
