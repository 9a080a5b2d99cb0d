#include "PanelProgresoAV.h"

#include "Decimales.h"
#include "Impresion.h"
#include "Numeros.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace zev::av {
namespace {

class PizarraAV : public QWidget {
 public:
  PizarraAV(QWidget* padre, const PanelProgresoAV* panel) : QWidget(padre), m_panel(panel) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    DibujaProgresoAV(p, QSizeF(size()), m_panel->puntos(), m_panel->marcadas());
  }

 private:
  const PanelProgresoAV* m_panel;
};

}  // namespace

PanelProgresoAV::PanelProgresoAV(QWidget* ventana) : QWidget(ventana) {
  setObjectName(QStringLiteral("FrmProgreso"));
  setAutoFillBackground(true);
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, kFondoProgreso);
  setPalette(fondo);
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
    connect(m_chk[i], &QCheckBox::clicked, this, [this, i] { ChkProgreso_Click(i); });
  }
  m_pizarra = new PizarraAV(this, this);
  m_pizarra->setObjectName(QStringLiteral("Pizarra"));
  for (int i = 0; i < 2; ++i) {
    m_labelV[i] = new QLabel(this);
    m_labelV[i]->setObjectName(QStringLiteral("LabelV%1").arg(i));
  }
  m_close = new QPushButton(QStringLiteral("X"), this);
  m_close->setObjectName(QStringLiteral("CmdClose"));
  connect(m_close, &QPushButton::clicked, this, &PanelProgresoAV::CmdClose_Click);
  m_print = new QPushButton(QStringLiteral("Imprime"), this);
  m_print->setObjectName(QStringLiteral("CmdPrintProg"));
  connect(m_print, &QPushButton::clicked, this, &PanelProgresoAV::CmdPrintProg_Click);
  setMouseTracking(true);
  for (QPushButton* b : {m_close, m_print}) {
    b->setMouseTracking(true);
    b->installEventFilter(this);
  }
  hide();
}

bool PanelProgresoAV::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseMove) {
    if (objeto == m_close) emit CmdClose_MouseMove();
    else if (objeto == m_print) emit CmdPrintProg_MouseMove();
  }
  return QWidget::eventFilter(objeto, evento);
}

void PanelProgresoAV::mouseMoveEvent(QMouseEvent*) { emit FrmProgreso_MouseMove(); }

std::array<bool, 3> PanelProgresoAV::marcadas() const {
  return {m_chk[0]->isChecked(), m_chk[1]->isChecked(), m_chk[2]->isChecked()};
}

void PanelProgresoAV::Muestra(std::vector<PuntoProgreso> puntos, const QString& cabecera,
                              const std::array<QString, 3>& ojos) {
  m_puntos = std::move(puntos);
  for (PuntoProgreso& p : m_puntos) p.seleccionado = true;
  m_cabecera->setText(cabecera);
  for (int i = 0; i < 3; ++i) m_chk[i]->setText(ojos[i]);
  Coloca();
  LlenaListaProgreso();
  show();
  raise();
  DibujaProgreso();
}

void PanelProgresoAV::Coloca() {
  setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
  const int margen = width() / 40;
  m_cabecera->setGeometry(margen, margen, width() / 2, 24);
  m_lista->setGeometry(margen, margen + 30, width() * 2 / 5, height() - 3 * margen - 60);
  const int x = m_lista->geometry().right() + 3 * margen;
  for (int i = 0; i < 3; ++i) m_chk[i]->setGeometry(x + i * 120, margen, 110, 24);
  m_pizarra->setGeometry(x, margen + 60, width() - x - margen, height() - 3 * margen - 90);
  m_labelV[1]->setGeometry(x - 2 * margen, m_pizarra->y(), 2 * margen, 20);
  m_labelV[0]->setGeometry(x - 2 * margen, m_pizarra->geometry().bottom() - 20, 2 * margen, 20);
  m_close->setGeometry(width() - margen - 40, margen, 40, 28);
  m_print->setGeometry(width() - margen - 150, margen, 100, 28);
}

void PanelProgresoAV::LlenaListaProgreso() {
  m_lista->clear();
  for (const PuntoProgreso& p : m_puntos) m_lista->addItem(LineaListaProgreso(p, SignosActuales().local));
}

void PanelProgresoAV::DibujaProgreso() {
  const RangoProgreso r = CalculaRangoProgreso(m_puntos);
  m_labelV[1]->setText(TextoNumero(r.mayor));
  m_labelV[0]->setText(TextoNumero(r.menor));
  m_pizarra->update();
}

void PanelProgresoAV::ListProg_Click(int fila) {
  if (fila < 0 || fila >= static_cast<int>(m_puntos.size())) return;
  m_puntos[fila].seleccionado = !m_puntos[fila].seleccionado;
  LlenaListaProgreso();
  DibujaProgreso();
}

void PanelProgresoAV::ChkProgreso_Click(int i) {
  const std::array<bool, 3> m = av::ChkProgreso_Click(marcadas(), i);
  for (int k = 0; k < 3; ++k) m_chk[k]->setChecked(m[k]);
  DibujaProgreso();
}

void PanelProgresoAV::CmdClose_Click() {
  hide();
  emit Cerrado();
}

// The panel is printed as it shows, without its buttons.
void PanelProgresoAV::CmdPrintProg_Click() {
  m_close->hide();
  m_print->hide();
  const QImage captura = grab().toImage();
  m_close->show();
  m_print->show();
  const Resultado r = ImprimeImagenPagina(captura);
  emit Impreso(r.ok, r.mensaje);
}

}  // namespace zev::av
