/*
 * Builds the labels of a month calendar once and then moves, recolours or hides them for the month
 * to show. DibujaMes takes the layout from DisponeMes and fits the frame and the panel to its
 * height, with the time row below the days. Clicks leave as the signals MesMenos, MesMas and
 * Pulsado; the panel itself changes neither month nor visibility in answer to them. It starts
 * hidden.
 */
#include "PanelCalendario.h"

#include "Disposicion.h"
#include "FiltroEventos.h"

#include <QLabel>
#include <QMouseEvent>

namespace zev {
namespace {

constexpr double kArribaMesPTw = 600;
constexpr double kAltoFilaTw = 480;

void Colorea(QWidget* w, const QColor& texto, const QColor& fondo) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Window, fondo);
  w->setPalette(p);
  // A plain child widget does not paint its Window colour unless this is set.
  w->setAutoFillBackground(true);
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

PanelCalendario::PanelCalendario(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("Agenda"));
  Colorea(this, Qt::black, QColor(200, 200, 200));
  // Clicks on the labels reach the panel: a click anywhere closes it.
  AlEvento(this, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) emit Pulsado();
    return false;
  });
  m_marco = new QWidget(this);
  m_marco->setObjectName(QStringLiteral("FrmCalendar"));
  for (const bool mas : {false, true}) {
    QLabel* c = Etiqueta(m_marco, mas ? QStringLiteral("CmdMesMas") : QStringLiteral("CmdMesMenos"));
    c->setText(mas ? QStringLiteral(">") : QStringLiteral("<"));
    c->setCursor(Qt::PointingHandCursor);
    ColocaTw(c, {mas ? 2880.0 : 0.0, 60, 480, 480});
    // The month steps keep their clicks: the calendar stays open.
    AlEvento(c, [this, c, mas](QEvent* e) {
      // Press and release are both held back; a release let through would reach the panel and emit
      // Pulsado.
      if (e->type() != QEvent::MouseButtonRelease && e->type() != QEvent::MouseButtonPress) return false;
      auto* raton = static_cast<QMouseEvent*>(e);
      // A step counts only if the left button is released over the label, so sliding off it
      // cancels the click.
      if (e->type() == QEvent::MouseButtonRelease && raton->button() == Qt::LeftButton &&
          c->rect().contains(raton->position().toPoint()))
        mas ? emit MesMas() : emit MesMenos();
      return true;
    });
  }
  m_mes = Etiqueta(m_marco, QStringLiteral("LblMes"));
  ColocaTw(m_mes, {480, 60, 2400, 480});
  m_mesP = new QWidget(m_marco);
  m_mesP->setObjectName(QStringLiteral("MesP"));
  Colorea(m_mesP, Qt::black, Qt::white);
  for (int i = 0; i < 7; ++i) ColocaTw(Etiqueta(m_mesP, QStringLiteral("LblS(%1)").arg(i)), {i * kAnchoDiaTw, 0, kAnchoDiaTw, kAltoDiaTw});
  for (int d = 1; d <= 31; ++d) {
    // The index is the day number itself, 1 to 31.
    m_dias[d] = Etiqueta(m_mesP, QStringLiteral("Dias(%1)").arg(d));
    m_dias[d]->setText(QString::number(d));
    DimensionaTw(m_dias[d], kAnchoDiaTw, kAltoDiaTw);
  }
  m_hora = Etiqueta(m_marco, QStringLiteral("LblHora"));
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  arial.setBold(true);
  // findChildren also goes into m_mesP, but it finds only what exists by now: a label created
  // after this loop would miss the font.
  for (QWidget* w : m_marco->findChildren<QWidget*>()) w->setFont(arial);
  // The height 2300 is provisional; DibujaMes sets it from the month.
  ColocaTw(m_mesP, {0, kArribaMesPTw, 7 * kAnchoDiaTw, 2300});
  hide();
}

void PanelCalendario::DibujaMes(const QString& titulo, int anio, int mes, InicioSemana inicio, std::optional<int> hoy) {
  m_mes->setText(titulo);
  // For a month out of range only the title changes, and the days stay as last drawn.
  if (mes < 1 || mes > 12) return;
  const MesCalendario m = DisponeMes(anio, mes, inicio, hoy);
  for (int d = 1; d <= 31; ++d) {
    if (d > static_cast<int>(m.dias.size())) {
      m_dias[d]->hide();
      continue;
    }
    const DiaCalendario& dia = m.dias[d - 1];
    // columna counts from 1, while row 0 belongs to the LblS labels: columna 3, fila 2 lies two
    // widths across and two heights down.
    MueveTw(m_dias[d], (dia.columna - 1) * kAnchoDiaTw, dia.fila * kAltoDiaTw);
    Colorea(m_dias[d], dia.texto, dia.fondo);
    m_dias[d]->show();
  }
  DimensionaTw(m_mesP, 7 * kAnchoDiaTw, m.altoTw);
  ColocaTw(m_hora, {0, kArribaMesPTw + m.altoTw, 7 * kAnchoDiaTw, kAltoFilaTw});
  const double altoMarco = kArribaMesPTw + m.altoTw + kAltoFilaTw;
  ColocaTw(m_marco, {120, 120, 7 * kAnchoDiaTw, altoMarco});
  // 240 is the frame's offset of 120, above and below. With altoTw 2300 the frame is 600 + 2300 +
  // 480 = 3380 high and the panel 3620.
  DimensionaTw(this, kAnchoTw, altoMarco + 240);
}

void PanelCalendario::FijaHora(const QString& hora) { m_hora->setText(hora); }

}  // namespace zev
