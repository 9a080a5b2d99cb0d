// The results view of the tachistoscope: the counts per position of right
// and wrong characters and groups, the per cents, the mean answer time and
// the repeats, the summary lines kept with a results file, and the polar
// chart of the right characters per position.

#include "FormZedU.h"

#include "BotonVista.h"
#include "GraficoPolar.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"
#include "PanelCamposZedU.h"
#include "PanelOpciones.h"
#include "PanelPulsable.h"
#include "ResumenDatos.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

namespace zev {

void FormZedU::CreaResultadosZ() {
  m_frmResultadosZ = new QWidget(this);
  m_frmResultadosZ->setObjectName(QStringLiteral("FrmResultadosZedU"));
  m_frmResultadosZ->setAutoFillBackground(true);
  auto* rejilla = new QGridLayout(m_frmResultadosZ);
  m_titCaracteres = new QLabel(m_frmResultadosZ);
  m_titCaracteres->setObjectName(QStringLiteral("FrmCaracteres"));
  rejilla->addWidget(m_titCaracteres, 0, 0, 1, 3);
  // Rows: positions 0..7 and the total; columns: right, wrong characters.
  for (int k = 0; k < 41; ++k) {
    m_resulZ[k] = new QLabel(m_frmResultadosZ);
    m_resulZ[k]->setObjectName(QStringLiteral("Resul%1").arg(k));
    m_resulZ[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (int p = 0; p < 9; ++p) {
    auto* pos = new QLabel(p < 8 ? QString::number(p + 1) : QStringLiteral("Σ"), m_frmResultadosZ);
    rejilla->addWidget(pos, 1 + p, 0);
    rejilla->addWidget(m_resulZ[p], 1 + p, 1);
    rejilla->addWidget(m_resulZ[p + 10], 1 + p, 2);
  }
  // Groups are counted all the same, kept out of sight with their frame.
  for (int k = 20; k < 39; ++k)
    if (k != 29) m_resulZ[k]->hide();
  for (int k = 0; k < 5; ++k) {
    m_labelRZ[k] = new QLabel(m_frmResultadosZ);
    m_labelRZ[k]->setObjectName(QStringLiteral("LabelR%1").arg(k));
    rejilla->addWidget(m_labelRZ[k], 11 + k, 0);
  }
  for (int k = 1; k < 4; ++k) {
    m_label3[k] = new QLabel(m_frmResultadosZ);
    m_label3[k]->setObjectName(QStringLiteral("Label3%1").arg(k));
  }
  m_label3[0] = nullptr;
  // Right screens, groups, characters with their per cents; mean time; repeats.
  rejilla->addWidget(m_resulZ[9], 11, 1);
  rejilla->addWidget(m_label3[1], 11, 2);
  rejilla->addWidget(m_resulZ[19], 12, 1);
  rejilla->addWidget(m_label3[2], 12, 2);
  rejilla->addWidget(m_resulZ[29], 13, 1);
  rejilla->addWidget(m_label3[3], 13, 2);
  rejilla->addWidget(m_resulZ[39], 14, 1);
  rejilla->addWidget(m_resulZ[40], 15, 1);
  m_grafico = new QLabel(this);
  m_grafico->setObjectName(QStringLiteral("Grafico"));
  m_grafico->resize(APixeles(kAnchoGraficoTw), APixeles(kAnchoGraficoTw));
  m_grafico->hide();
  m_frmResultadosZ->hide();
}

void FormZedU::BorraResultados() {
  FormEjercicio::BorraResultados();
  const double ultima = m_c.tiempoUltima;
  m_c = {};
  m_c.tiempoUltima = ultima;
  m_activa = {};
  m_indiceSecuencia = 1;
  for (int k = 1; k < 4; ++k) m_label3[k]->clear();
  for (QLabel* r : m_resulZ) {
    r->clear();
    r->setVisible(true);
  }
  FijaResumen({});
  FijaCaptionPrograma(TextoGeneral(136));
  FijaSinGrabar(false);
}

void FormZedU::CalculaResultados() {
  metronomo()->Para();
  Campo()->hide();
  zedu::PanelResultados panel = zedu::CalculaPanel(m_c, m_lista, SignosActuales().local);
  m_activa = panel.activa;
  for (int k = 0; k < 41; ++k) {
    m_resulZ[k]->setText(panel.resul[k]);
    // The group counts stay out of sight with their frame.
    const bool grupo = k >= 20 && k < 39 && k != 29;
    m_resulZ[k]->setVisible(panel.visible[k] && !grupo && m_frmResultadosZ->isVisible());
  }
  m_label3[1]->setText(panel.pctPantallas);
  m_label3[2]->setText(panel.pctGrupos);
  m_label3[3]->setText(panel.pctCaracteres);
  FijaResumen(zedu::TextoResumen(TextoGeneral(136), m_captionR, panel));
  LlenaResumenDatos();
  DibujaGrafico();
}

// The settings the run had: the data fields under the data panel's
// captions (the group length under its own), the font and the content.
void FormZedU::LlenaResumenDatos() {
  PanelDatos* p = panelDatos();
  m_sDatos->Titulo()->setText(p->LblDatos()->text());
  for (int k = 0; k < zedu::kDatos; ++k)
    m_sDatos->Fija(k, k == 3 ? TextoIdioma(419) : p->LabelD(k)->text(), TextoDato(k));
  QString letra = TextoIdioma(244);
  letra.chop(1);
  m_sDatos->Fija(zedu::kDatos, {}, letra + QStringLiteral(": ") + m_letra);
  m_sDatos->Fija(zedu::kDatos + 1, {},
                 TextoIdioma(472) + QStringLiteral(": ") + m_nombreContenido[std::clamp(tipoContenido(), 0, 2)]);
}

// The results view: the results panel and the chart in the place of the
// settings panels; the view button then names the data view.
void FormZedU::MuestraResultados() {
  FrmDatos()->hide();
  FrmResultados()->hide();
  modosColor()->FrmColor()->hide();
  panelOpciones()->CTipo()->hide();
  m_frmCampos->hide();
  m_sDatos->show();
  m_sDatos->raise();
  m_frmResultadosZ->show();
  m_frmResultadosZ->raise();
  CalculaResultados();
  ColocaFilaResultados();
  m_grafico->show();
  m_grafico->raise();
  m_vistaDatos = 0;
  m_botonVista->tip()->setText(m_botonVista->Texto(0));
}

void FormZedU::GrabaStandard() {
  const int pantallas = m_c.pantallasBien + m_c.pantallasMal;
  if (pantallas == 0) {
    Termina();
    return;
  }
  int rc = 0, wc = 0, rg = 0, wg = 0;
  for (int i = 0; i < m_lista.cuenta; ++i) {
    const int p = m_lista.posiciones[i];
    rc += m_c.caracteresBien[p];
    wc += m_c.caracteresMal[p];
    rg += m_c.gruposBien[p];
    wg += m_c.gruposMal[p];
  }
  const auto porCiento = [](int parte, int total) { return total > 0 ? RedondeaPar(100.0 * parte / total) : 0.0; };
  m_c.tiempoMedio = RedondeaPar(100 * m_c.tiempoTotal / pantallas) / 100;
  ResumenSesion resumen = CabeceraResumen();
  resumen.lineas = {{m_captionR[3], m_c.tiempoMedio},
                    {QStringLiteral("% ") + m_captionR[0], porCiento(m_c.pantallasBien, pantallas)},
                    {QStringLiteral("% ") + m_captionR[1], porCiento(rg, rg + wg)},
                    {QStringLiteral("% ") + m_captionR[2], porCiento(rc, rc + wc)}};
  if (!GrabaSesionEstandar(resumen, QStringLiteral("TaP"))) MuestraResultados();
}

void FormZedU::DibujaGrafico() {
  DatosPolar d;
  d.porCiento = zedu::PorCientoPosiciones(m_c, m_activa);
  for (int p = 0; p < 8; ++p) d.activa[p] = m_activa[p];
  d.titulo = m_titCaracteres->text();
  const double lado = ATwips(m_grafico->width());
  QPixmap lienzo(m_grafico->size());
  QPainter p(&lienzo);
  p.scale(1 / ATwips(1), 1 / ATwips(1));
  if (d.activa[0] || d.activa[1]) DibujaGraficoPolar(p, lado, d);
  else p.fillRect(QRectF(0, 0, lado, lado), QColor(233, 237, 244));
  p.end();
  m_grafico->setPixmap(lienzo);
}

}  // namespace zev
