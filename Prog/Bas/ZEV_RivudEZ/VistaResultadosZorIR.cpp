/*
 * Builds three sibling widgets on the form, the results panel, the settings summary and the corner
 * chart's label, and shows, places and colours them. The constructor creates and lays out the
 * children once; most labels get no text here and are reached through the accessors. Style sheets
 * take a deferred path: Colorea stores them and marks them pending, and AplicaHojas sets them once
 * the view is shown or about to be. Coloca moves the summary and the panel, ColocaGrafico the
 * chart.
 */
#include "VistaResultadosZorIR.h"

#include "PaletaTema.h"
#include "Twips.h"

#include <QCheckBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zev {
namespace {

// The parent owns the label. Its object name is what findChild and a style sheet's # selector
// match.
QLabel* Etiqueta(QWidget* padre, const QString& nombre, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  l->setAlignment(alineacion);
  return l;
}

}  // namespace

// The form is the Qt parent of this object and of the three top widgets, so it deletes them and
// the pointers kept here own nothing.
VistaResultadosZorIR::VistaResultadosZorIR(QWidget* form) : QObject(form) {
  m_panel = new QWidget(form);
  m_panel->setObjectName(QStringLiteral("FrmResultadosZorIR"));
  m_panel->setAutoFillBackground(true);
  m_panel->setFixedSize(APixeles(kAnchoResultadosTw), APixeles(kAltoResultadosTw));
  auto* columna = new QVBoxLayout(m_panel);
  // The indexes follow PanelZorIR::resul: 0 to 4 right, 5 to 9 wrong, 10 to 13 groups and
  // characters, 14 the mean time, 15 the repeats. Labels 0 to 13 move to a group box further down.
  for (int k = 0; k < 16; ++k)
    m_resul[k] = Etiqueta(m_panel, QStringLiteral("Resul%1").arg(k), Qt::AlignRight | Qt::AlignVCenter);
  for (int k = 0; k < 7; ++k) m_labelR[k] = Etiqueta(m_panel, QStringLiteral("LabelR%1").arg(k));
  m_labelR[6]->setText(QStringLiteral("s"));
  // Right and wrong characters: the centre, then the corners clockwise
  // from the top left, as they are typed.
  auto* fila = new QHBoxLayout;
  const std::array<QString, 5> posiciones = {QStringLiteral("●"), QStringLiteral("↖"), QStringLiteral("↗"),
                                             QStringLiteral("↘"), QStringLiteral("↙")};
  for (int f = 0; f < 2; ++f) {
    m_frame2[f] = new QGroupBox(m_panel);
    m_frame2[f]->setObjectName(QStringLiteral("Frame2_%1").arg(f));
    auto* rejilla = new QGridLayout(m_frame2[f]);
    for (int i = 0; i < 5; ++i) {
      rejilla->addWidget(new QLabel(posiciones[i], m_frame2[f]), i, 0);
      // Box 0 takes Resul 0 to 4 and box 1 takes 5 to 9: f = 1, i = 2 is Resul 7, the wrong
      // characters at the top right.
      m_resul[5 * f + i]->setParent(m_frame2[f]);
      rejilla->addWidget(m_resul[5 * f + i], i, 1);
    }
    fila->addWidget(m_frame2[f]);
  }
  columna->addLayout(fila);
  m_frame8 = new QGroupBox(m_panel);
  m_frame8->setObjectName(QStringLiteral("Frame8"));
  auto* rejilla = new QGridLayout(m_frame8);
  m_chkPorCiento = new QCheckBox(m_frame8);
  m_chkPorCiento->setObjectName(QStringLiteral("ChkPorCiento"));
  rejilla->addWidget(m_chkPorCiento, 0, 0, 1, 5);
  for (int k : {0, 1, 4, 5}) m_labelR[k]->setParent(m_frame8);
  rejilla->addWidget(m_labelR[4], 1, 1);
  rejilla->addWidget(m_labelR[5], 1, 3);
  rejilla->addWidget(m_labelR[0], 2, 0);
  rejilla->addWidget(m_labelR[1], 3, 0);
  for (int k = 0; k < 4; ++k) {
    m_label5[k] = Etiqueta(m_frame8, QStringLiteral("Label5_%1").arg(k));
    m_label5[k]->setText(QStringLiteral("%"));
    m_resul[10 + k]->setParent(m_frame8);
    // k / 2 picks the row and k % 2 the pair of columns: k = 3 puts its value at row 3, column 3,
    // and its per cent sign in column 4.
    rejilla->addWidget(m_resul[10 + k], 2 + k / 2, 1 + 2 * (k % 2));
    rejilla->addWidget(m_label5[k], 2 + k / 2, 2 + 2 * (k % 2));
  }
  columna->addWidget(m_frame8);
  auto* tiempo = new QGridLayout;
  tiempo->addWidget(m_labelR[2], 0, 0);
  tiempo->addWidget(m_resul[14], 0, 1);
  tiempo->addWidget(m_labelR[6], 0, 2);
  tiempo->addWidget(m_labelR[3], 1, 0);
  tiempo->addWidget(m_resul[15], 1, 1);
  columna->addLayout(tiempo);
  // clicked comes from the user's action alone, so setting the box from code with setChecked does
  // not emit PorCientoCambiado.
  connect(m_chkPorCiento, &QCheckBox::clicked, this, &VistaResultadosZorIR::PorCientoCambiado);

  m_sDatos = new QWidget(form);
  m_sDatos->setObjectName(QStringLiteral("SDatos"));
  m_sDatos->setAutoFillBackground(true);
  m_sDatos->setFixedSize(APixeles(kAnchoSDatosTw), APixeles(kAltoSDatosTw));
  // The summary is read from across the room: 16 points.
  QFont resumenLetra = m_sDatos->font();
  resumenLetra.setPointSizeF(16);
  m_sDatos->setFont(resumenLetra);
  auto* resumen = new QGridLayout(m_sDatos);
  // The captions take most of the width, so that a long one wraps on two
  // lines at most and stays whole in its row.
  resumen->setColumnStretch(0, 4);
  resumen->setColumnStretch(1, 1);
  resumen->setVerticalSpacing(0);
  for (int k = 0; k < 12; ++k) {
    // The first nine are values beside a caption; the last three have no caption and span both
    // columns.
    m_sDato[k] = Etiqueta(m_sDatos, QStringLiteral("SDato%1").arg(k), k < 9 ? Qt::AlignRight | Qt::AlignVCenter
                                                                             : Qt::AlignLeft | Qt::AlignVCenter);
    if (k < 9) {
      m_labelS[k] = Etiqueta(m_sDatos, QStringLiteral("LabelS%1").arg(k));
      m_labelS[k]->setWordWrap(true);
      resumen->addWidget(m_labelS[k], k, 0);
      resumen->addWidget(m_sDato[k], k, 1);
    } else {
      resumen->addWidget(m_sDato[k], k, 0, 1, 2);
    }
  }

  m_grafico = new QLabel(form);
  m_grafico->setObjectName(QStringLiteral("Grafico"));
  // A square as wide as the panel, until ColocaGrafico gives it another size.
  m_grafico->setFixedSize(APixeles(kAnchoResultadosTw), APixeles(kAnchoResultadosTw));
  // Hidden explicitly, or the children would appear together with the form.
  Muestra(false);
}

void VistaResultadosZorIR::Muestra(bool visible) {
  // Pending sheets are set before the widgets become visible, so the first paint already has the
  // theme's colours.
  if (visible) AplicaHojas();
  for (QWidget* w : {m_panel, m_sDatos, static_cast<QWidget*>(m_grafico)}) {
    w->setVisible(visible);
    // Raised in list order, so the chart ends above the other two where they overlap.
    if (visible) w->raise();
  }
}

void VistaResultadosZorIR::Coloca(double izquierdaTw, double arribaTw, double crecimientoHuecos) {
  MueveTw(m_sDatos, izquierdaTw, arribaTw);
  // The growth multiplies the whole step, not the gap alone: at 1 the panel starts 6495 twips to
  // the right, at 1.2 it starts 7794, and as the summary keeps its width the gap becomes 1539.
  MueveTw(m_panel, izquierdaTw + (kAnchoSDatosTw + 240) * crecimientoHuecos, arribaTw);
}

void VistaResultadosZorIR::ColocaGrafico(const RectTw& lugar) {
  m_grafico->setFixedSize(APixeles(lugar.ancho), APixeles(lugar.alto));
  MueveTw(m_grafico, lugar.izquierda, lugar.arriba);
}

void VistaResultadosZorIR::Colorea(const QColor& fondo, const QColor& franja, const QColor& texto) {
  // The # selector keeps the background to the container itself, while the text colour reaches the
  // labels, check box and group boxes inside it.
  const QString hoja = QStringLiteral("#%1{background:%2;} QLabel,QCheckBox,QGroupBox{color:%3;}");
  m_hojaPanel = hoja.arg(m_panel->objectName(), fondo.name(), texto.name());
  m_hojaSDatos = hoja.arg(m_sDatos->objectName(), fondo.name(), texto.name()) +
                 QStringLiteral(" QLabel{border-bottom:1px solid %1;}").arg(franja.name());
  m_hojasPendientes = true;
  // isHidden reads the widget's own flag, so a view already shown on a form that is not yet on
  // screen gets its sheets at once.
  if (!m_panel->isHidden() || !m_sDatos->isHidden()) AplicaHojas();
}

void VistaResultadosZorIR::AplicaHojas() {
  // Showing the view again without a new Colorea sets no sheet a second time.
  if (!m_hojasPendientes) return;
  m_hojasPendientes = false;
  FijaHojaConLetras(m_panel, m_hojaPanel);
  FijaHojaConLetras(m_sDatos, m_hojaSDatos);
}

}  // namespace zev
