// The calendar under the main menu's date and its clock: one month a page,
// the week starting on Monday, or on Sunday in English.

#include "FormAdmin.h"

#include "ControlesAdmin.h"

#include "Disposicion.h"
#include "Reloj.h"
#include "RegistroCambios.h"
#include "Twips.h"

#include <QMouseEvent>

namespace zev {
namespace {

constexpr double kAnchoAgendaTw = 3600;
constexpr double kArribaMesPTw = 600;
constexpr double kAltoFilaMesTw = 480;

void Colorea(QLabel* l, const QColor& texto, const QColor& fondo) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Window, fondo);
  l->setPalette(p);
  l->setAutoFillBackground(true);
}

QFont FuenteArial() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(10);
  f.setBold(true);
  return f;
}

}  // namespace

void FormAdmin::CreaAgenda() {
  // A click anywhere on the calendar closes it, except on the month steps:
  // clicks on its labels reach the panel, and the steps keep theirs.
  m_agenda = new QWidget(m_menu[0]);
  m_agenda->setObjectName(QStringLiteral("Agenda"));
  m_agenda->setAutoFillBackground(true);
  QPalette gris = m_agenda->palette();
  gris.setColor(QPalette::Window, QColor(200, 200, 200));
  m_agenda->setPalette(gris);
  AlEvento(m_agenda, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) Agenda_Click();
    return false;
  });
  auto* marco = new QWidget(m_agenda);
  marco->setObjectName(QStringLiteral("FrmCalendar"));
  QLabel* menos = CreaEtiqueta(marco, QStringLiteral("CmdMesMenos"));
  QLabel* mas = CreaEtiqueta(marco, QStringLiteral("CmdMesMas"));
  menos->setText(QStringLiteral("<"));
  mas->setText(QStringLiteral(">"));
  for (QLabel* c : {menos, mas}) {
    c->setAlignment(Qt::AlignCenter);
    c->setCursor(Qt::PointingHandCursor);
    AlEvento(c, [this, c](QEvent* e) {
      if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonPress) return false;
      auto* raton = static_cast<QMouseEvent*>(e);
      if (e->type() == QEvent::MouseButtonRelease && raton->button() == Qt::LeftButton &&
          c->rect().contains(raton->position().toPoint()))
        c->objectName() == u"CmdMesMas" ? CmdMesMas_Click() : CmdMesMenos_Click();
      return true;
    });
  }
  QLabel* mes = CreaEtiqueta(marco, QStringLiteral("LblMes"));
  mes->setAlignment(Qt::AlignCenter);
  auto* mesP = new QWidget(marco);
  mesP->setObjectName(QStringLiteral("MesP"));
  mesP->setAutoFillBackground(true);
  QPalette blanco = mesP->palette();
  blanco.setColor(QPalette::Window, Qt::white);
  mesP->setPalette(blanco);
  for (int i = 0; i < 7; ++i) {
    QLabel* s = CreaEtiqueta(mesP, QStringLiteral("LblS(%1)").arg(i));
    s->setAlignment(Qt::AlignCenter);
    ColocaTw(s, {i * kAnchoDiaTw, 0, kAnchoDiaTw, kAltoDiaTw});
  }
  for (int d = 1; d <= 31; ++d) {
    m_dias[d] = CreaEtiqueta(mesP, QStringLiteral("Dias(%1)").arg(d));
    m_dias[d]->setText(QString::number(d));
    m_dias[d]->setAlignment(Qt::AlignCenter);
    DimensionaTw(m_dias[d], kAnchoDiaTw, kAltoDiaTw);
  }
  QLabel* hora = CreaEtiqueta(marco, QStringLiteral("LblHora"));
  hora->setAlignment(Qt::AlignCenter);
  for (QWidget* w : marco->findChildren<QWidget*>()) w->setFont(FuenteArial());
  ColocaTw(menos, {0, 60, 480, 480});
  ColocaTw(mes, {480, 60, 2400, 480});
  ColocaTw(mas, {2880, 60, 480, 480});
  ColocaTw(mesP, {0, kArribaMesPTw, 7 * kAnchoDiaTw, 2300});
  m_agenda->hide();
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
  m_diaAgenda = m_fechaHoy.mid(8, 2).toInt();
  DibujaMes();
  const double alto = GeometriaTw(m_agenda).alto;
  ColocaTw(m_agenda, {ATwips(width()) - kAnchoAgendaTw - 120, fecha.arriba + 2 * fecha.alto, kAnchoAgendaTw, alto});
  auto* hora = m_agenda->findChild<QLabel*>(QStringLiteral("LblHora"));
  hora->setText(TextoHora(Reloj::Actual().Ahora().time()));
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
  m_agenda->findChild<QLabel*>(QStringLiteral("LblMes"))
      ->setText(Texto(QStringLiteral("NombresMes"), m_agendaMes.mes) + u' ' + QString::number(m_agendaMes.anio));
  const bool mesInicio = m_agendaMes.anio == m_anioHoy.toInt() && m_agendaMes.mes == m_mesHoy.toInt();
  const MesCalendario mes = DisponeMes(m_agendaMes.anio, m_agendaMes.mes,
                                       m_idioma == 1 ? InicioSemana::Domingo : InicioSemana::Lunes,
                                       mesInicio ? std::optional<int>(m_diaAgenda) : std::nullopt);
  for (int d = 1; d <= 31; ++d) {
    if (d > static_cast<int>(mes.dias.size())) {
      m_dias[d]->hide();
      continue;
    }
    const DiaCalendario& dia = mes.dias[d - 1];
    MueveTw(m_dias[d], (dia.columna - 1) * kAnchoDiaTw, dia.fila * kAltoDiaTw);
    Colorea(m_dias[d], dia.texto, dia.fondo);
    m_dias[d]->show();
  }
  auto* mesP = m_agenda->findChild<QWidget*>(QStringLiteral("MesP"));
  DimensionaTw(mesP, 7 * kAnchoDiaTw, mes.altoTw);
  auto* hora = m_agenda->findChild<QLabel*>(QStringLiteral("LblHora"));
  ColocaTw(hora, {0, kArribaMesPTw + mes.altoTw, 7 * kAnchoDiaTw, kAltoFilaMesTw});
  auto* marco = m_agenda->findChild<QWidget*>(QStringLiteral("FrmCalendar"));
  const double altoMarco = kArribaMesPTw + mes.altoTw + kAltoFilaMesTw;
  ColocaTw(marco, {120, 120, 7 * kAnchoDiaTw, altoMarco});
  DimensionaTw(m_agenda, kAnchoAgendaTw, altoMarco + 240);
}

}  // namespace zev
