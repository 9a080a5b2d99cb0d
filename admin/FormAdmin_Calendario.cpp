// The calendar under the main menu's date and its clock: one month a page,
// the week starting on Monday, or on Sunday in English.

#include "FormAdmin.h"

#include "ControlesAdmin.h"

#include "Disposicion.h"
#include "PanelCalendario.h"
#include "Reloj.h"
#include "RegistroCambios.h"
#include "Twips.h"

namespace zev {

// Toggles the month panel from a click on the date label and pages it by month. Opening sets
// m_agendaMes back to today's month, the two paging handlers only step that field, and both ways
// end in DibujaMes, which draws from it. CreaAgenda has to run first, since the other methods use
// m_agenda unchecked.
void FormAdmin::CreaAgenda() {
  m_agenda = new PanelCalendario(m_menu[0]);
  connect(m_agenda, &PanelCalendario::Pulsado, this, &FormAdmin::Agenda_Click);
  connect(m_agenda, &PanelCalendario::MesMas, this, &FormAdmin::CmdMesMas_Click);
  connect(m_agenda, &PanelCalendario::MesMenos, this, &FormAdmin::CmdMesMenos_Click);
  AlEvento(m_tFecha, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) TFecha_Click();
    return false;
  });
}

void FormAdmin::TFecha_Click() {
  m_agenda->setVisible(!m_agenda->isVisible());
  if (!m_agenda->isVisible()) return;
  const RectTw fecha = GeometriaTw(m_tFecha);
  m_agendaMes = {m_anioHoy.toInt(), m_mesHoy.toInt()};
  // The day is the two characters from position 8, so "07" gives 7.
  m_diaAgenda = m_fechaHoy.mid(8, 2).toInt();
  DibujaMes();
  // Read after the month is drawn and passed back unchanged: only place and width are set here.
  const double alto = GeometriaTw(m_agenda).alto;
  ColocaTw(m_agenda, {ATwips(width()) - PanelCalendario::kAnchoTw - 120, fecha.arriba + 2 * fecha.alto,
                      PanelCalendario::kAnchoTw, alto});
  m_agenda->FijaHora(TextoHora(Reloj::Actual().Ahora().time()));
  m_agenda->raise();
}

void FormAdmin::Agenda_Click() { m_agenda->hide(); }

void FormAdmin::CmdMesMas_Click() {
  m_agendaMes = MesSiguiente(m_agendaMes);
  DibujaMes();
}

void FormAdmin::CmdMesMenos_Click() {
  m_agendaMes = MesAnterior(m_agendaMes);
  DibujaMes();
}

void FormAdmin::DibujaMes() {
  // The day is marked only on the page of the current month and year; other pages pass nullopt.
  const bool mesInicio = m_agendaMes.anio == m_anioHoy.toInt() && m_agendaMes.mes == m_mesHoy.toInt();
  m_agenda->DibujaMes(Texto(QStringLiteral("NombresMes"), m_agendaMes.mes) + u' ' + QString::number(m_agendaMes.anio),
                      m_agendaMes.anio, m_agendaMes.mes, m_idioma == 1 ? InicioSemana::Domingo : InicioSemana::Lunes,
                      mesInicio ? std::optional<int>(m_diaAgenda) : std::nullopt);
}

}  // namespace zev
