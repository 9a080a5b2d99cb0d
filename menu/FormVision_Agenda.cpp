// The calendar under the main page's date: one month a page, the week
// starting on Sunday for the language indexes 1 and 4, on Monday for the
// others. A click anywhere on it but on the month steps closes it.

#include "FormVision.h"

#include "EventosMenu.h"

#include "Calendario.h"
#include "Disposicion.h"
#include "RegistroCambios.h"
#include "Reloj.h"

#include <QMouseEvent>

namespace zev {
namespace {

constexpr double kAnchoAgendaTw = 3600;
constexpr double kArribaMesPTw = 600;
constexpr double kAltoFilaTw = 480;

void Colorea(QLabel* l, const QColor& texto, const QColor& fondo) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Window, fondo);
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

}  // namespace

void FormVision::CreaAgenda() {
  QPalette gris = m_agenda->palette();
  gris.setColor(QPalette::Window, QColor(200, 200, 200));
  m_agenda->setPalette(gris);
  AlEvento(m_agenda, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) Agenda_Click();
    return false;
  });
  m_g.frmCalendar = new QWidget(m_agenda);
  m_g.frmCalendar->setObjectName(QStringLiteral("FrmCalendar"));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  arial.setBold(true);
  for (const char* nombre : {"CmdMesMenos", "CmdMesMas"}) {
    QLabel* c = CreaEtiqueta(m_g.frmCalendar, QString::fromLatin1(nombre));
    const bool mas = QLatin1String(nombre) == QLatin1String("CmdMesMas");
    c->setText(mas ? QStringLiteral(">") : QStringLiteral("<"));
    c->setAlignment(Qt::AlignCenter);
    c->setCursor(Qt::PointingHandCursor);
    ColocaTw(c, {mas ? 2880.0 : 0.0, 60, 480, 480});
    // The month steps keep their clicks: the calendar stays open.
    AlEvento(c, [this, c, mas](QEvent* e) {
      if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonPress) return false;
      auto* raton = static_cast<QMouseEvent*>(e);
      if (e->type() == QEvent::MouseButtonRelease && raton->button() == Qt::LeftButton &&
          c->rect().contains(raton->position().toPoint()))
        mas ? CmdMesMas_Click() : CmdMesMenos_Click();
      return true;
    });
  }
  m_g.lblMes = CreaEtiqueta(m_g.frmCalendar, QStringLiteral("LblMes"));
  m_g.lblMes->setAlignment(Qt::AlignCenter);
  ColocaTw(m_g.lblMes, {480, 60, 2400, 480});
  m_g.mesP = new QWidget(m_g.frmCalendar);
  m_g.mesP->setObjectName(QStringLiteral("MesP"));
  m_g.mesP->setAutoFillBackground(true);
  QPalette blanco = m_g.mesP->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  m_g.mesP->setPalette(blanco);
  for (int i = 0; i < 7; ++i) {
    QLabel* s = CreaEtiqueta(m_g.mesP, QStringLiteral("LblS(%1)").arg(i));
    s->setAlignment(Qt::AlignCenter);
    ColocaTw(s, {i * kAnchoDiaTw, 0, kAnchoDiaTw, kAltoDiaTw});
  }
  for (int d = 1; d <= 31; ++d) {
    m_g.dias[d] = CreaEtiqueta(m_g.mesP, QStringLiteral("Dias(%1)").arg(d));
    m_g.dias[d]->setText(QString::number(d));
    m_g.dias[d]->setAlignment(Qt::AlignCenter);
    DimensionaTw(m_g.dias[d], kAnchoDiaTw, kAltoDiaTw);
  }
  m_g.lblHora = CreaEtiqueta(m_g.frmCalendar, QStringLiteral("LblHora"));
  m_g.lblHora->setAlignment(Qt::AlignCenter);
  for (QWidget* w : m_g.frmCalendar->findChildren<QWidget*>()) w->setFont(arial);
  ColocaTw(m_g.mesP, {0, kArribaMesPTw, 7 * kAnchoDiaTw, 2300});
  m_agenda->hide();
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
  m_g.lblHora->setText(TextoHora(Reloj::Actual().Ahora().time()));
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
  const bool valido = m_g.mesAgenda >= 1 && m_g.mesAgenda <= 12;
  m_g.lblMes->setText(Texto(QStringLiteral("Meses"), m_g.mesAgenda) + u' ' + QString::number(m_g.anioAgenda));
  if (!valido) return;
  const bool mesInicio =
      m_g.anioAgenda == m_fechaHoy.left(4).toInt() && m_g.mesAgenda == m_fechaHoy.mid(5, 2).toInt();
  const InicioSemana inicio = m_idioma == 1 || m_idioma == 4 ? InicioSemana::Domingo : InicioSemana::Lunes;
  const MesCalendario mes = DisponeMes(m_g.anioAgenda, m_g.mesAgenda, inicio,
                                       mesInicio ? std::optional<int>(m_g.diaAgenda) : std::nullopt);
  for (int d = 1; d <= 31; ++d) {
    if (d > static_cast<int>(mes.dias.size())) {
      m_g.dias[d]->hide();
      continue;
    }
    const DiaCalendario& dia = mes.dias[d - 1];
    MueveTw(m_g.dias[d], (dia.columna - 1) * kAnchoDiaTw, dia.fila * kAltoDiaTw);
    Colorea(m_g.dias[d], dia.texto, dia.fondo);
    m_g.dias[d]->show();
  }
  DimensionaTw(m_g.mesP, 7 * kAnchoDiaTw, mes.altoTw);
  ColocaTw(m_g.lblHora, {0, kArribaMesPTw + mes.altoTw, 7 * kAnchoDiaTw, kAltoFilaTw});
  const double altoMarco = kArribaMesPTw + mes.altoTw + kAltoFilaTw;
  ColocaTw(m_g.frmCalendar, {120, 120, 7 * kAnchoDiaTw, altoMarco});
  DimensionaTw(m_agenda, kAnchoAgendaTw, altoMarco + 240);
}

}  // namespace zev
