// The self-test of a session on the acuity chart: the notice before each
// eye, the lines of five letters with the arrow under the letter to name,
// the patient's keys and the skip button; the staircase itself is
// AutoTestAV.

#include "FormAVP.h"

#include "AvisoAutoTestAV.h"

#include "LienzoEjercicio.h"

#include "Twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace zev {

void FormAVP::IniciaAutoTest() {
  if (!m_maviso) {
    m_maviso = new av::AvisoAutoTestAV(this);
    connect(m_maviso, &av::AvisoAutoTestAV::Pulsado, this, &FormAVP::IniciaOjo);
    connect(m_maviso, &av::AvisoAutoTestAV::Salta, this, &FormAVP::CmdSalta_Click);
  }
  m_autoTest = av::AutoTestAV(sesionEstandar() ? av::Sesion::Estandar : av::Sesion::Normal);
  m_vista = VistaAV::Linea;
  AplicaPasoAutoTest(m_autoTest.Inicia());
}

void FormAVP::MuestraAvisoOjo() {
  av::LineasAviso l{textos().General(119), textos().Idioma(95), textos().Idioma(666), textos().Idioma(705),
                    textos().Idioma(234), {}};
  for (int k = 300; k <= 317; ++k)
    if (k <= m_grupos.size()) l.grupos[k - 300] = m_grupos.at(k - 1);
  const av::DatosAviso d{m_prefe.distanciaCm, anchoPantalla(), altoPantalla(), m_autoTest.ojo(), m_autoTest.resultados()};
  m_maviso->FijaTextoSalta(textos().Propio("Salta medida", "Skip this eye"));
  m_maviso->Muestra(av::TextosAviso(l, d), m_autoTest.ojo(), m_autoTest.avisoResultados());
}

void FormAVP::IniciaOjo() { AplicaPasoAutoTest(m_autoTest.IniciaOjo()); }

void FormAVP::CmdSalta_Click() { AplicaPasoAutoTest(m_autoTest.Salta()); }

void FormAVP::AutoTest_KeyDown(int keyCode) {
  if (!m_maviso) return;
  AplicaPasoAutoTest(m_autoTest.Pulsa(keyCode));
}

void FormAVP::AplicaPasoAutoTest(av::PasoAutoTest paso) {
  using av::PasoAutoTest;
  switch (paso) {
    case PasoAutoTest::Nada:
      return;
    case PasoAutoTest::MuestraAviso:
      MuestraAvisoOjo();
      return;
    case PasoAutoTest::DibujaFila:
      m_maviso->hide();
      DibujaFilaAutoTest();
      return;
    case PasoAutoTest::MueveFlecha:
      DibujaFlechaAutoTest(m_autoTest.posicionAnterior(), false);
      DibujaFlechaAutoTest(m_autoTest.posicion(), true);
      Campo()->repaint();
      return;
    case PasoAutoTest::MuestraTabla:
      m_maviso->hide();
      Campo()->hide();
      MuestraResultados();
      FijaSinGrabar(true);
      return;
    case PasoAutoTest::GuardaYCierra:
      m_maviso->hide();
      Campo()->hide();
      GrabaStandard(m_autoTest.resultados());
      return;
    case PasoAutoTest::Cierra:
      m_maviso->hide();
      Campo()->hide();
      return;
  }
}

// The line of the staircase's row in the 10-letter set, its letters handed
// to the staircase, and the arrow under the first.
void FormAVP::DibujaFilaAutoTest() {
  m_estado.optotipo = av::Optotipo::Letras;
  m_estado.hovt = false;
  m_vista = VistaAV::Linea;
  m_unico = false;
  m_indiceVista = m_autoTest.fila();
  // The chart's eye label names the eye under test, not the operator's eye.
  m_labelOjo->setText(m_ojos[std::clamp(m_autoTest.ojo(), 0, 2)]);
  RedibujaVista();
  m_autoTest.FijaLetras(m_dibujo.letras);
  DibujaFlechaAutoTest(1, true);
  Campo()->repaint();
}

void FormAVP::DibujaFlechaAutoTest(int posicion, bool dibuja) {
  if (posicion < 1 || posicion > static_cast<int>(m_dibujo.centrosX.size())) return;
  const double tpp = TwipsPorPixel();
  const double x = m_dibujo.centrosX[posicion - 1];
  const double hw = m_dibujo.medioAncho;
  const double punta = m_dibujo.puntaFlecha;
  const double alto = ATwips(Campo()->height());
  QPainter p(&Campo()->Imagen());
  if (!dibuja) {
    p.fillRect(QRectF(QPointF((x - hw - 2) / tpp, (punta - 2) / tpp), QPointF((x + hw + 2) / tpp, (0.7 * alto + 2) / tpp)),
               Qt::white);
    return;
  }
  p.setPen(QPen(QColor(255, 0, 0), 3));
  const QPointF tip(x / tpp, punta / tpp);
  p.drawLine(tip, QPointF(x / tpp, 0.6 * alto / tpp));
  p.drawLine(tip, QPointF((x - hw) / tpp, (punta + 3 * hw) / tpp));
  p.drawLine(tip, QPointF((x + hw) / tpp, (punta + 3 * hw) / tpp));
}

}  // namespace zev
