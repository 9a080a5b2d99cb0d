// The calendar under the main page's date: one month a page, the week
// starting on Sunday for the language indexes 1 and 4, on Monday for the
// others. A click anywhere on it but on the month steps closes it.

#include "FormVision.h"

#include "Calendario.h"
#include "Disposicion.h"
#include "PanelCalendario.h"
#include "RegistroCambios.h"
#include "Reloj.h"

namespace zev {

void FormVision::CreaAgenda() {
  connect(m_agenda, &PanelCalendario::Pulsado, this, &FormVision::Agenda_Click);
  connect(m_agenda, &PanelCalendario::MesMas, this, &FormVision::CmdMesMas_Click);
  connect(m_agenda, &PanelCalendario::MesMenos, this, &FormVision::CmdMesMenos_Click);
}

void FormVision::MuestraAgenda() {
  m_agenda->setVisible(!m_agenda->isVisible());
  if (!m_agenda->isVisible()) return;
  m_g.anioAgenda = m_fechaHoy.left(4).toInt();
  m_g.mesAgenda = m_fechaHoy.mid(5, 2).toInt();
  m_g.diaAgenda = m_fechaHoy.mid(8, 2).toInt();
  DibujaMes();
  const RectTw fecha = GeometriaTw(m_tfecha0);
  const double ancho = GeometriaTw(m_agenda).ancho;
  MueveTw(m_agenda, RedondeaPar(fecha.izquierda + (fecha.ancho - ancho) / 2), fecha.arriba + 2 * fecha.alto);
  m_agenda->FijaHora(TextoHora(Reloj::Actual().Ahora().time()));
  m_agenda->raise();
}

void FormVision::Agenda_Click() { m_agenda->hide(); }

void FormVision::CmdMesMas_Click() {
  const AnioMes am = MesSiguiente({m_g.anioAgenda, m_g.mesAgenda});
  m_g.anioAgenda = am.anio;
  m_g.mesAgenda = am.mes;
  DibujaMes();
}

void FormVision::CmdMesMenos_Click() {
  const AnioMes am = MesAnterior({m_g.anioAgenda, m_g.mesAgenda});
  m_g.anioAgenda = am.anio;
  m_g.mesAgenda = am.mes;
  DibujaMes();
}

void FormVision::DibujaMes() {
  // Until the calendar is first opened it holds month 0 of year 0.
  const bool mesInicio =
      m_g.anioAgenda == m_fechaHoy.left(4).toInt() && m_g.mesAgenda == m_fechaHoy.mid(5, 2).toInt();
  const InicioSemana inicio = m_idioma == 1 || m_idioma == 4 ? InicioSemana::Domingo : InicioSemana::Lunes;
  m_agenda->DibujaMes(Texto(QStringLiteral("Meses"), m_g.mesAgenda) + u' ' + QString::number(m_g.anioAgenda),
                      m_g.anioAgenda, m_g.mesAgenda, inicio, mesInicio ? std::optional<int>(m_g.diaAgenda) : std::nullopt);
}

}  // namespace zev
