/*
 * Shows a patient's sessions as a list beside a chart of the eyes' acuity over time. Muestra
 * builds the controls, fills in the texts, lays everything out and draws; FijaTextos should have
 * run before it, since labels are filled only there. The list, the check boxes and the chart share
 * m_sesiones and m_config: a click on a session flips its elegida mark, a click on a box changes
 * the series drawn, and both end in DibujaProgreso, which works out the range again before the
 * chart is redrawn.
 */
#include "PanelProgresoAV.h"

#include "Decimales.h"
#include "Impresion.h"
#include "Numeros.h"

#include "ImprimeVertical.h"
#include "TextosEjercicio.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace zev::av {

PanelProgresoAV::PanelProgresoAV(QWidget* ventana) : VistaProgreso(ventana) {
  setObjectName(QStringLiteral("FrmProgreso"));
  setAutoFillBackground(true);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, kFondoProgreso);
  // Dark words on the light panel, whatever the window's theme.
  fondo.setColor(QPalette::WindowText, QColor(20, 20, 70));
  fondo.setColor(QPalette::Text, QColor(20, 20, 70));
  fondo.setColor(QPalette::Base, Qt::white);
  setPalette(fondo);
  // Without tracking, Qt sends move events only while a button is held, and the signals for the
  // tips would not fire on a plain hover.
  setMouseTracking(true);
  hide();
}

void PanelProgresoAV::CreaControles() {
  m_cabecera = new QLabel(this);
  m_cabecera->setObjectName(QStringLiteral("LblIDProg"));
  m_lista = new QListWidget(this);
  m_lista->setObjectName(QStringLiteral("ListProg"));
  m_lista->setFont(QFont(QStringLiteral("Courier New")));
  connect(m_lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ListProg_Click(m_lista->row(item)); });
  for (int i = 0; i < 3; ++i) {
    m_chk[i] = new QCheckBox(this);
    m_chk[i]->setObjectName(QStringLiteral("ChkProgreso%1").arg(i));
    m_chk[i]->setChecked(true);
    QPalette muestra = m_chk[i]->palette();
    muestra.setColor(QPalette::WindowText, kColoresProgreso[i]);
    m_chk[i]->setPalette(muestra);
    // The clicked signal comes from the user's clicks and not from setChecked, so
    // ChkProgreso_Click can set the boxes again without calling itself.
    connect(m_chk[i], &QCheckBox::clicked, this, [this, i] { ChkProgreso_Click(i); });
  }
  m_pizarra = new PizarraProgreso(this);
  for (int i = 0; i < 2; ++i) {
    m_labelV[i] = new QLabel(this);
    m_labelV[i]->setObjectName(QStringLiteral("LabelV%1").arg(i));
  }
  m_lblFecha = new QLabel(this);
  m_lblFecha->setObjectName(QStringLiteral("LblTexProg1"));
  for (int i = 0; i < 4; ++i) {
    m_lblFicheros[i] = new QLabel(this);
    m_lblFicheros[i]->setObjectName(QStringLiteral("LblFicheros%1").arg(i));
    m_lblFicheros[i]->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int i = 0; i < 3; ++i) {
    m_lblProg[i] = new QLabel(this);
    m_lblProg[i]->setObjectName(QStringLiteral("LblProg%1").arg(i));
  }
  m_lblProg[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_lblProg[2]->setAlignment(Qt::AlignCenter);
  m_close = new QPushButton(QStringLiteral("X"), this);
  m_close->setObjectName(QStringLiteral("CmdClose"));
  connect(m_close, &QPushButton::clicked, this, &PanelProgresoAV::CmdClose_Click);
  m_print = new QPushButton(QStringLiteral("Imprime"), this);
  m_print->setObjectName(QStringLiteral("CmdPrintProg"));
  connect(m_print, &QPushButton::clicked, this, &PanelProgresoAV::CmdPrintProg_Click);
  // The buttons take their own mouse moves, so the panel's mouseMoveEvent does not see them; the
  // filter turns them into the buttons' signals.
  for (QPushButton* b : {m_close, m_print}) {
    b->setMouseTracking(true);
    b->installEventFilter(this);
  }
}

bool PanelProgresoAV::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) {
    if (objeto == m_close) emit CmdClose_MouseMove();
    else if (objeto == m_print) emit CmdPrintProg_MouseMove();
  }
  // Moves are only reported, not consumed, so the buttons go on behaving normally.
  return QWidget::eventFilter(objeto, evento);
}

void PanelProgresoAV::mouseMoveEvent(QMouseEvent*) { emit FrmProgreso_MouseMove(); }

// Upwards in the gap between the list and the chart, centred on the
// chart's height.
void PanelProgresoAV::paintEvent(QPaintEvent* evento) {
  QWidget::paintEvent(evento);
  // The list and the chart area, whose positions are used below, do not exist until the controls
  // have been built.
  if (!construido() || m_textos.titulo.isEmpty()) return;
  QPainter p(this);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSizeF(14);
  letra.setBold(true);
  const QFontMetricsF medida(letra, this);
  const QRect pizarra = m_pizarra->geometry();
  // Turned by 90 degrees, the text is as wide as its font height, so half of that is taken off the
  // middle of the gap.
  const double x = (m_lista->geometry().right() + pizarra.left()) / 2.0 - medida.height() / 2;
  p.setPen(QColor(20, 20, 70));
  // The text runs upwards from its starting point, which therefore lies half the text's length
  // below the chart's centre: with the centre at 400 and a text 200 long it starts at 500.
  ImprimeVertical(p, m_textos.titulo, QPointF(x, pizarra.center().y() + medida.horizontalAdvance(m_textos.titulo) / 2),
                  14, 90);
}

std::array<bool, 3> PanelProgresoAV::marcadas() const {
  return {m_chk[0]->isChecked(), m_chk[1]->isChecked(), m_chk[2]->isChecked()};
}

void PanelProgresoAV::FijaTextos(const TextosEjercicio& t) {
  // The title is carried over because it comes from Muestra and not from the language table.
  // Labels already on show keep their words until the next Muestra.
  m_textos = {m_textos.titulo, t.Idioma(124), t.Idioma(125), {t.Idioma(32), t.Idioma(33), t.Idioma(34)},
              t.Idioma(122),   t.Idioma(123), t.Idioma(121)};
}

void PanelProgresoAV::Muestra(const QString& titulo, const QString& cabecera) {
  Construye();
  // A session switched off in an earlier showing comes back switched on.
  for (SesionProgreso& s : m_sesiones) s.elegida = true;
  m_textos.titulo = titulo;
  const TextosProgresoAV& textos = m_textos;
  m_config = ConfigProgresoAV(textos.ojos);
  m_cabecera->setText(cabecera);
  m_lblFecha->setText(textos.fecha);
  m_lblFicheros[0]->setText(textos.columna);
  for (int i = 0; i < 3; ++i) {
    m_chk[i]->setText(textos.ojos[i]);
    m_lblFicheros[i + 1]->setText(textos.ojos[i]);
  }
  m_lblProg[0]->setText(textos.antes);
  m_lblProg[1]->setText(textos.despues);
  m_lblProg[2]->setText(textos.tiempo);
  // The layout depends on the number of sessions, so it is worked out anew at each showing.
  Coloca();
  LlenaListaProgreso();
  show();
  raise();
  DibujaProgreso();
}

// The list is as tall as its lines need, centred on the panel's height
// under its column captions; a list taller than the panel fills it.
void PanelProgresoAV::Coloca() {
  setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
  const int margen = width() / 40;
  m_cabecera->setGeometry(margen, margen, width() / 2, 24);
  const QFontMetrics letra(m_lista->font());
  const int titulo = letra.height() + 6;
  int alto = (letra.height() + 2) * (static_cast<int>(m_sesiones.size()) + 1) + 2 * m_lista->frameWidth();
  int arriba = (height() - (alto + titulo)) / 2;
  // With a height of 1000, margen 40 and titulo 22, the limit is 142. A list that would start
  // higher gets arriba = 142 and alto = 1000 - 240 - 44 = 716, so it runs from 164 to 880.
  if (arriba < 3 * margen + titulo) {
    alto = height() - 6 * margen - 2 * titulo;
    arriba = 3 * margen + titulo;
  }
  // Wide enough for 48 characters of the fixed-width font, but no more than two fifths of the
  // panel.
  const int ancho = std::min(width() * 2 / 5, letra.horizontalAdvance(QString(48, u'0')) + 2 * m_lista->frameWidth());
  m_lblFecha->setGeometry(margen, arriba - titulo, ancho, titulo);
  // The captions stand over the list's text columns: the date from the
  // third character, the eyes ending at columns 30, 38 and 46.
  const int x0 = margen + m_lista->frameWidth() + 4;
  const int paso = letra.horizontalAdvance(u'0');
  m_lblFicheros[0]->setGeometry(x0 + 2 * paso, arriba, 20 * paso, titulo);
  // The captions are right-aligned in boxes of eight characters: for i = 2 the box goes from
  // column 30 to column 38.
  for (int i = 1; i <= 3; ++i) m_lblFicheros[i]->setGeometry(x0 + (22 + 8 * (i - 1)) * paso, arriba, 8 * paso, titulo);
  m_lista->setGeometry(margen, arriba + titulo, ancho, alto);
  const int x = m_lista->geometry().right() + 4 * margen;
  for (int i = 0; i < 3; ++i) m_chk[i]->setGeometry(x + i * 120, margen, 110, 24);
  // The chart ends 2 * margen + 30 above the panel's bottom, which leaves room for the 24-pixel
  // axis labels under it.
  m_pizarra->setGeometry(x, margen + 60, width() - x - margen, height() - 3 * margen - 90);
  // LabelV(1) stands at the top of the chart for the highest value, LabelV(0) at the bottom for
  // the lowest.
  m_labelV[1]->setGeometry(x - 2 * margen, m_pizarra->y(), 2 * margen, 20);
  m_labelV[0]->setGeometry(x - 2 * margen, m_pizarra->geometry().bottom() - 20, 2 * margen, 20);
  const QRect p = m_pizarra->geometry();
  m_lblProg[0]->setGeometry(p.left(), p.bottom() + 4, p.width() / 3, 24);
  m_lblProg[1]->setGeometry(p.right() - p.width() / 3, p.bottom() + 4, p.width() / 3, 24);
  m_lblProg[2]->setGeometry(p.left() + p.width() / 3, p.bottom() + 4, p.width() / 3, 24);
  m_close->setGeometry(width() - margen - 40, margen, 40, 28);
  m_print->setGeometry(width() - margen - 150, margen, 100, 28);
}

void PanelProgresoAV::LlenaListaProgreso() {
  m_lista->clear();
  for (const SesionProgreso& s : m_sesiones) m_lista->addItem(LineaListaProgreso(m_config, s, SignosActuales().local));
}

void PanelProgresoAV::DibujaProgreso() {
  const std::array<bool, 3> a = marcadas();
  const std::vector<bool> m(a.begin(), a.end());
  const RangoProgreso r = CalculaRango(m_config, m_sesiones, m);
  m_labelV[1]->setText(TextoNumero(r.mayor, Precision::Simple));
  m_labelV[0]->setText(TextoNumero(r.menor, Precision::Simple));
  // The chart area is handed pointers to the panel's own members, not to locals.
  m_pizarra->Muestra(&m_config, &m_sesiones, m, r);
}

void PanelProgresoAV::ListProg_Click(int fila) {
  if (fila < 0 || fila >= static_cast<int>(m_sesiones.size())) return;
  // The row number is all that is kept of the click, since refilling the list deletes the clicked
  // item.
  m_sesiones[fila].elegida = !m_sesiones[fila].elegida;
  LlenaListaProgreso();
  DibujaProgreso();
}

void PanelProgresoAV::ChkProgreso_Click(int i) {
  // The clicked box has already changed when this runs, so antes holds the new state; EligeSeries
  // has the last word on which boxes stay ticked.
  const std::array<bool, 3> antes = marcadas();
  const std::vector<bool> m = EligeSeries(m_config, std::vector<bool>(antes.begin(), antes.end()), i);
  for (int k = 0; k < 3; ++k) m_chk[k]->setChecked(m[k]);
  DibujaProgreso();
}

void PanelProgresoAV::CmdClose_Click() {
  hide();
  emit Cerrado();
}

// The panel is printed as it shows, without its buttons.
void PanelProgresoAV::CmdPrintProg_Click() {
  // The buttons are hidden only while the picture is taken, and return before printing starts,
  // whatever its result.
  m_close->hide();
  m_print->hide();
  const QImage captura = grab().toImage();
  m_close->show();
  m_print->show();
  const Resultado r = ImprimeImagenPagina(captura, Orientacion::Apaisada, QStringLiteral("progress chart"));
  emit Impreso(r);
}

}  // namespace zev::av
