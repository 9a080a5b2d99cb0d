// The measurement-type switch of the data panel and the curve button that
// steps the acuity curve boxes through their views.

#include "FormAVP.h"

#include "EtiquetaClic.h"
#include "PanelCurvaAV.h"

#include "BuscaResultados.h"
#include "IconosBarra.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace zev {

void FormAVP::CreaCurva() {
  m_panelCurva = new av::PanelCurvaAV(this);
  // The frame behind the curve button on the toolbar.
  m_mCurva = new QLabel(this);
  m_mCurva->setObjectName(QStringLiteral("MCurva"));
  m_mCurva->setScaledContents(true);
  m_mCurva->hide();
  m_cmdCurva = new QPushButton(this);
  m_cmdCurva->setObjectName(QStringLiteral("CmdCurva"));
  // The picture follows the button's state: GraficoA enabled, GraficoD not.
  QIcon grafico;
  grafico.addPixmap(IconoCurva(true), QIcon::Normal);
  grafico.addPixmap(IconoCurva(false), QIcon::Disabled);
  m_cmdCurva->setIcon(grafico);
  m_cmdCurva->setEnabled(false);
  m_cmdCurva->setFlat(true);
  connect(m_cmdCurva, &QPushButton::clicked, this, &FormAVP::CmdCurva_Click);
  connect(m_lblPotencia, &EtiquetaClic::Click, this, &FormAVP::LblPotencia_Click);
  connect(m_panelCurva, &av::PanelCurvaAV::GrandeCambiado, this, [this](bool grande) { m_prefe.vistaGrande = grande; });
  connect(m_panelCurva, &av::PanelCurvaAV::Impreso, this, [this](const Resultado& r) {
    if (r) MuestraMensaje({}, Mensaje(2), {});
    else AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
  });
}

// Some power row holds an acuity for some eye.
bool FormAVP::HayCurva() const {
  for (const auto& ojo : av::PuntosDeSerie(m_medidas.series[static_cast<int>(av::TipoSerie::Potencia)]))
    if (!ojo.empty()) return true;
  return false;
}

void FormAVP::LblPotencia_Click() {
  m_prefe.seriePotencia = !m_prefe.seriePotencia;
  MuestraTipoMedida();
}

void FormAVP::MuestraTipoMedida() {
  const bool potencia = m_prefe.seriePotencia;
  m_estado.seriePotencia = potencia;
  m_lblPotencia->setText(textos().Idioma(potencia ? 112 : 113));
  m_lblConIni->setVisible(potencia);
  if (!potencia) m_cmdCurva->setEnabled(false);
  else if (HayCurva()) m_cmdCurva->setEnabled(true);
}

void FormAVP::CmdCurva_Click() {
  OcultaDeslizador();
  OcultaDiapositivas();
  PreparaCurva();
  m_panelCurva->CmdCurva_Click();
}

void FormAVP::CierraVistaGrande() {
  m_prefe.vistaGrande = false;
  if (m_panelCurva->mostrada()) DibujaCurvaContraste();
}

void FormAVP::DibujaCurvaContraste() {
  PreparaCurva();
  m_panelCurva->Dibuja();
}

// The boxes take the texts, the power series and the view size in use.
void FormAVP::PreparaCurva() {
  av::TextosCurva t;
  t.id = IDPaciente();
  t.fecha = m_fechaResultados.isEmpty() ? fechaHoy() : m_fechaResultados;
  t.tituloH = textos().Idioma(111);
  t.tituloV = tituloPrograma();
  t.etiquetasOjo = {textos().Idioma(32), textos().Idioma(33), textos().Idioma(34)};
  t.nombresOjo = {textos().Idioma(104), textos().Idioma(105), textos().Idioma(106)};
  m_panelCurva->FijaTextos(t);
  m_panelCurva->FijaSerie(m_medidas.series[static_cast<int>(av::TipoSerie::Potencia)]);
  m_panelCurva->FijaGrande(m_prefe.vistaGrande);
  m_panelCurva->FijaBuscaVisible(FrmBusca()->isVisible());
}

}  // namespace zev
