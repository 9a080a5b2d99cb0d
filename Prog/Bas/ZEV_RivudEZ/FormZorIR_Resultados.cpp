// The central tachistoscope's results view: the results panel from the
// counts, as counts or per cents, the settings summary and the corner
// chart; the switch between the settings and the results view; and the
// end of a standard session with its summary.

#include "FormZorIR.h"

#include "ResumenZorIR.h"
#include "ColorPeriZorIR.h"
#include "VistaResultadosZorIR.h"

#include "BotonVista.h"
#include "GraficoPolar.h"
#include "MedidasTema.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "LienzoEjercicio.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"

#include "BuscaResultados.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "Numeros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>

namespace zev {
namespace {

using namespace zorir;

// The view button's tip: a line of the shell's tips no button of this
// program uses.
constexpr int kTipVista = 19;

}  // namespace

void FormZorIR::CreaVistaResultados() {
  m_vista = new VistaResultadosZorIR(this);
  connect(m_vista, &VistaResultadosZorIR::PorCientoCambiado, this, &FormZorIR::ChkPorCiento_Click);
  m_botonVista = new BotonVista(this, TexCmd(kTipVista));
  connect(m_botonVista, &BotonVista::Click, this, &FormZorIR::Previsualiza_Click);
}

bool FormZorIR::porCiento() const { return m_vista->ChkPorCiento()->isChecked(); }

// The box is kept with the preferences, as the second digit of the frames value.
void FormZorIR::FijaPorCiento(bool porCiento) {
  m_vista->ChkPorCiento()->setChecked(porCiento);
  const QString marcos = m_prefe.p[kMarcos].texto();
  m_prefe.p[kMarcos] = Valor::Texto((marcos.isEmpty() ? QStringLiteral("0") : marcos.left(1)) + (porCiento ? u'1' : u'0'));
}

CaptionsZorIR FormZorIR::CaptionsResultados() const {
  return {tituloPrograma(),
          m_vista->LabelR(0)->text(),
          m_vista->LabelR(1)->text(),
          m_vista->LabelR(2)->text(),
          m_vista->LabelR(4)->text(),
          m_vista->LabelR(5)->text(),
          m_aciertosResumen};
}

void FormZorIR::CalculaResultados() {
  metronomo()->Para();
  Campo()->hide();
  m_corriendo = false;
  VistaResultadosZorIR& v = *m_vista;
  for (int i = 0; i < kDatos; ++i) v.SDato(i)->setText(TextoDato(i));
  v.SDato(9)->setText(m_lblLetra[0] + QStringLiteral(": ") + m_letra);
  v.SDato(10)->setText(m_lblLetra[1] + QStringLiteral(": ") + NombreContenido(Opcion(kContenidoCentro)));
  v.SDato(11)->setText(m_lblLetra[2] + QStringLiteral(": ") + NombreContenido(Opcion(kContenidoPeriferia)));
  const bool pc = porCiento();
  const PanelZorIR panel = CalculaPanelZorIR(m_c, pc, m_c.tiempoMedio, CaptionsResultados(),
                                             SignosActuales().local);
  for (int k = 0; k < 16; ++k) v.Resul(k)->setText(panel.resul[k]);
  for (int k = 0; k < 4; ++k) v.Label5(k)->setVisible(pc);
  v.Resul(15)->setVisible(panel.repeticionesVisibles);
  v.LabelR(3)->setVisible(panel.repeticionesVisibles);
  m_c.tiempoMedio = panel.tiempoMedio;
  FijaResumen(panel.resumen);
  DibujaGrafico();
}

// The corner chart on the shell's polar drawing: the four corners on the
// diagonals towards their screen corners; the centre is not drawn.
void FormZorIR::DibujaGrafico() {
  const std::array<int, 4> p = PorCientoEsquinas(m_c);
  DatosPolar d;
  for (int k = 0; k < 4; ++k) {
    d.porCiento[2 * k] = p[k];
    d.activa[2 * k] = true;
  }
  QLabel* grafico = m_vista->Grafico();
  const double ladoTw = ATwips(grafico->width());
  QPixmap lienzo(grafico->size() * devicePixelRatioF());
  lienzo.setDevicePixelRatio(devicePixelRatioF());
  QPainter pintor(&lienzo);
  pintor.scale(1 / ATwips(1), 1 / ATwips(1));
  DibujaGraficoPolar(pintor, ladoTw, d);
  pintor.end();
  grafico->setPixmap(lienzo);
}

void FormZorIR::MuestraVistaDatos(bool resultados) {
  m_vista->Muestra(resultados);
  FrmResultados()->hide();
  FrmDatos()->setVisible(!resultados);
  CTipo()->setVisible(!resultados);
  if (modosColor()) modosColor()->FrmColor()->setVisible(!resultados);
  if (resultados) conmutadores()->OcultaColumna();
  else conmutadores()->MuestraColumna();
  PintaColorPeri();
  if (resultados) ColocaVistaResultados();
}

void FormZorIR::CambiaVista() {
  const int antes = m_vistaDatos;
  m_vistaDatos = 1 - antes;
  if (antes != 0) CalculaResultados();
  MuestraVistaDatos(antes != 0);
  ActualizaBotones();
}

void FormZorIR::MuestraResultados() {
  m_vistaDatos = 1;
  CambiaVista();
  m_botonVista->tip()->setText(m_botonVista->Texto(m_vistaDatos));
}

void FormZorIR::Previsualiza_Click() {
  CambiaVista();
  m_botonVista->tip()->setText(m_botonVista->Texto(m_vistaDatos));
}

void FormZorIR::ChkPorCiento_Click() {
  FijaPorCiento(porCiento());
  CalculaResultados();
  MuestraResultados();
}

// Erasing empties the name of the file on show and shows the cleared results.
void FormZorIR::CmdBorra_Click() {
  FormEjercicio::CmdBorra_Click();
  FijaFicheroResultados(QString());
  CalculaResultados();
  MuestraResultados();
}

// The summary and the results file are written before the program ends;
// a run without a checked screen writes nothing.
void FormZorIR::GrabaStandard() {
  if (m_c.pantallasCorregidas == 0) {
    Termina();
    return;
  }
  CalculaResultados();
  ResumenSesion resumen = CabeceraResumen();
  for (const LineaPorCiento& l : LineasSesion(m_c, CaptionsResultados()))
    resumen.lineas.push_back({l.etiqueta, l.porCiento});
  if (!GrabaSesionEstandar(resumen, QStringLiteral("TaP"))) MuestraResultados();
}

// The results view left of the search panel, centred in the room there,
// from 120 twips when it is wider; its top is the data panel's. A screen
// larger than the design's has the view where the design's screen does, in
// fractions of the screen. The chart goes under the search where the row
// runs past the screen (ColocaGraficoVista).
void FormZorIR::ColocaVistaResultados() {
  const CrecimientoHuecos c = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
  const double ancho = VistaResultadosZorIR::kAnchoSDatosTw + 2 * VistaResultadosZorIR::kAnchoResultadosTw;
  const double L = AnchoPantallaTwips() / c.x - GeometriaTw(FrmBusca()).ancho - 120;
  double r = RedondeaPar((L - RedondeaPar(ancho + 480)) / 2);
  if (r < 0) r = 120;
  const double arriba = 3.2 * CalculaMedidasTema(AltoPantallaTwips()).Y;
  m_vista->Coloca(r * c.x, arriba, c.x);
  const double lado = VistaResultadosZorIR::kAnchoResultadosTw;
  const RectTw disenado{
      r * c.x + (VistaResultadosZorIR::kAnchoSDatosTw + VistaResultadosZorIR::kAnchoResultadosTw + 480) * c.x, arriba,
      lado, lado};
  const RectTw lugar =
      ColocaGraficoVista(disenado, GeometriaTw(FrmBusca()), AnchoPantallaTwips(), AltoPantallaTwips());
  const bool otroTamano = lugar.ancho != GeometriaTw(m_vista->Grafico()).ancho;
  m_vista->ColocaGrafico(lugar);
  if (otroTamano) DibujaGrafico();
}

// The shell's theme and layout, the view button at the end of the
// toolbar's line, and the settings view.
void FormZorIR::AplicaTema() {
  FormEjercicio::AplicaTema();
  m_botonVista->ColocaEnTema(AnchoPantallaTwips(), CalculaMedidasTema(AltoPantallaTwips()));
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_vista->Colorea(t.t1, t.t2, t.t3);
  // The notice over the values of the two content rows.
  const RectTw tipo = GeometriaTw(CTipo());
  ColocaTw(m_mensaT, {std::floor(tipo.ancho / 2), 1215, tipo.ancho - std::floor(tipo.ancho / 2), 1215});
  // The corner panel as high as the options panel, 240 right of the colour
  // panel, smaller where the screen leaves less room; on a screen larger
  // than the design's, where the design's screen has it, in fractions of
  // the screen.
  if (modosColor()) {
    const CrecimientoHuecos c = CalculaCrecimientoHuecos(AnchoPantallaTwips(), AltoPantallaTwips());
    const RectTw color = EnPantallaDiseno(GeometriaTw(modosColor()->FrmColor()), c);
    const double izquierda = color.Derecha() + 240;
    const double minimo = 2 * ColorPeriZorIR::kLadoSwatchTw + 3 * ColorPeriZorIR::kMargenTw;  // swatches shrink below it
    m_colorPeri->Dimensiona(std::max(minimo, std::min(tipo.alto, AnchoPantallaTwips() / c.x - 120 - izquierda)));
    RectTw peri = GeometriaTw(m_colorPeri);
    peri.izquierda = izquierda;
    peri.arriba = color.arriba;
    ColocaTw(m_colorPeri, DentroDePantalla(DesdePantallaDiseno(peri, c), AnchoPantallaTwips(), AltoPantallaTwips()));
  }
  m_vistaDatos = 1;
  MuestraVistaDatos(false);
  m_botonVista->MuestraTexto(m_vistaDatos);
}

}  // namespace zev
