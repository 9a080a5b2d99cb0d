// The identification exercise's results: the table of the grid and type on
// show, the type marks, the polar chart of the mean times per division,
// the erase, and the switch between the settings and the results view.

#include "FormIdentif.h"

#include "PanelOpcionesIdentif.h"
#include "PanelResultadosIdentif.h"

#include "GraficoPolar.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"
#include "PanelColores.h"
#include "PanelPulsable.h"
#include "BuscaResultados.h"
#include "BotonVista.h"
#include "BarraHerramientas.h"
#include "PanelConmutadores.h"
#include "PaletaTema.h"
#include "ResumenDatos.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>

namespace zev {
namespace {

// The chart's eight directions clockwise from the top left, by division.
constexpr std::array<int, 8> kOrdenGrafico = {1, 2, 3, 6, 9, 8, 7, 4};

}  // namespace

bool FormIdentif::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == m_m3o2 && evento->type() == QEvent::MouseMove) MuestraTipRejilla();
  if (objeto == m_panel->Titulo(2) && evento->type() == QEvent::MouseButtonPress) {
    Label2_Click(8);
    return true;
  }
  if (objeto == m_grafico && evento->type() == QEvent::MouseButtonPress) {
    Grafico_MouseDown(static_cast<QMouseEvent*>(evento)->button());
    return true;
  }
  if (m_sDatos && objeto == m_sDatos->LabelS(6) && evento->type() == QEvent::MouseButtonPress) {
    LabelS_Click(6);
    return true;
  }
  // A press on the summary, or on a caption of it, which passes it on.
  if (objeto == m_sDatos && evento->type() == QEvent::MouseButtonPress) {
    SDatos_MouseDown(ATwips(static_cast<int>(static_cast<QMouseEvent*>(evento)->position().y())));
    return true;
  }
  const bool cambia = evento->type() == QEvent::Show || evento->type() == QEvent::Hide;
  // The results panel stands only in the results view, whatever the
  // shell's layout shows.
  if (objeto == FrmResultados() && evento->type() == QEvent::Show && m_vista == 0) QTimer::singleShot(0, FrmResultados(), &QWidget::hide);
  if (cambia && objeto != m_grafico && objeto != FrmResultados()) QTimer::singleShot(0, this, &FormIdentif::MuestraPanelOpciones);
  if (cambia && objeto == FrmBusca()) QTimer::singleShot(0, this, [this] { DibujaMuestra(); });
  // The results view makes room for the search as it opens and closes.
  if (cambia && objeto == FrmBusca() && m_vista == 1)
    QTimer::singleShot(0, this, [this] {
      if (m_vista == 1) CambiaVista();
    });
  return FormEjercicio::eventFilter(objeto, evento);
}

// The options panel stands under the data panel in the settings view, the
// slider under it; on a screen too short for the slider there, the slider
// stands right under the data panel and the options panel steps aside
// while it shows.
void FormIdentif::MuestraPanelOpciones() {
  PanelDatos* datos = panelDatos();
  QRect deslizador;
  for (const QWidget* w : {datos->LinDes(), datos->Deslizador(), static_cast<QWidget*>(datos->DatMenos()),
                           static_cast<QWidget*>(datos->DatMas()), static_cast<QWidget*>(datos->LblMin()),
                           static_cast<QWidget*>(datos->LblMax())})
    deslizador |= w->geometry();
  const bool tapado = datos->LinDes()->isVisible() && deslizador.intersects(m_panel->geometry());
  m_panel->setVisible(m_vista == 0 && !m_corriendo && !tapado);
  m_panel->FrmBlanco()->setVisible(BlancoVisible());
}

// The target chooser in the settings view, away while a run or the search
// stands there.
bool FormIdentif::BlancoVisible() const {
  const bool busca = FrmBusca() && FrmBusca()->isVisible();
  return m_vista == 0 && !m_corriendo && !busca && modosColor();
}

void FormIdentif::MarcaTipos() {
  for (int t = 0; t < 4; ++t) m_panel->FijaMarca(t, identif::RespuestasTipo(m_conjuntos, m_rejilla, t, m_divisiones) > 0);
}

void FormIdentif::CalculaResultados() {
  if (metronomo()) metronomo()->Para();
  m_fpunto->hide();
  MarcaTipos();
  const int tipo = static_cast<int>(m_opciones.tipo);
  m_tabla->LblResultados()->setText(Texto(94) + QStringLiteral(" (") + m_panel->OptTipo(tipo)->text() + u')');
  m_tabla->MuestraCuadricula(m_rejilla);
  const identif::Evaluacion e = identif::EvaluaTipo(m_conjuntos, m_rejilla, tipo, m_divisiones);
  for (int k = 0; k <= 30; ++k) m_tabla->Valor(k)->clear();
  if (!e.conRespuestas) {
    FijaResumen(ComponeInforme());
    DibujaGrafico();
    return;
  }
  m_conjuntos.descripcion[m_rejilla][tipo] = u' ' + TextoTipo(tipo) + u' ' + QStringLiteral(" Tmax: ") + TextoDato(2) +
                                             QStringLiteral(" s Div: ") + TextoDato(3) + QStringLiteral(" NumDistr: ") +
                                             TextoDato(4);
  const bool fallos = m_tabla->ChkFallos()->isChecked();
  const QChar signo = SignosActuales().local;
  for (int i = 0; i <= identif::kDivisiones; ++i) {
    if (i > 0 && !m_divisiones.activa[i]) continue;
    const double media = fallos ? e.mediaRespuestas[i] : e.mediaAciertos[i];
    m_tabla->Valor(i)->setText(Formatea(media, QStringLiteral("#0.000"), signo));
    m_tabla->Valor(10 + i)->setText(QString::number(e.aciertos[i]));
    m_tabla->Valor(20 + i)->setText(QString::number(e.fallos[i]));
  }
  m_tabla->Valor(30)->setText(TextoLocal(e.maxMin));
  FijaResumen(ComponeInforme());
  DibujaGrafico();
}

void FormIdentif::DibujaGrafico() {
  const int tipo = static_cast<int>(m_opciones.tipo);
  const bool automatica = m_escala.trimmed().compare(QStringLiteral("auto"), Qt::CaseInsensitive) == 0;
  const identif::EscalaGrafico g =
      identif::CalculaEscala(identif::PicoMedias(m_conjuntos, m_rejilla, tipo), automatica ? 0 : Rdecimal(m_escala), automatica);
  ValoresPolar v;
  v.escala.limite = g.limite;
  v.escala.margen = 0.2;
  v.escala.paso = 0.1;
  v.escala.textoLimite = TextoLocal(g.limite);
  v.escala.prefijoTitulo.clear();
  v.escala.fondo = Qt::white;
  v.escala.tituloNegrita = false;
  v.escala.anchoLinea = m_pluma;
  v.escala.radioInicio = 0;
  v.escala.saltaCeros = true;
  v.conDatos = g.conDatos;
  v.titulo = TextoTipo(tipo);
  const bool fallos = m_tabla->ChkFallos()->isChecked();
  const identif::ConjuntoTipo& c = m_conjuntos.de(m_rejilla, tipo);
  for (int p = 0; p < 8; ++p) {
    const int d = kOrdenGrafico[p];
    v.activa[p] = m_divisiones.activa[d];
    v.valor[p] = fallos ? c[d].mediaRespuestas : c[d].mediaAciertos;
  }
  const int lado = std::max(FrmResultados()->width(), 16);
  QPixmap lienzo(lado, lado);
  QPainter p(&lienzo);
  p.scale(1 / ATwips(1), 1 / ATwips(1));
  DibujaGraficoPolar(p, ATwips(lado), v);
  p.end();
  m_grafico->setFixedSize(lado, lado);
  m_ladoGraficoTw = ATwips(lado);
  m_grafico->setPixmap(lienzo);
}

void FormIdentif::Grafico_MouseDown(Qt::MouseButton boton) {
  m_pluma = boton == Qt::LeftButton ? m_pluma + 1 : std::max(m_pluma - 1, 1);
  DibujaGrafico();
}

void FormIdentif::mousePressEvent(QMouseEvent* evento) {
  if (!childAt(evento->position().toPoint()))
    Form_MouseDown(evento->button(), ATwips(static_cast<int>(evento->position().x())),
                   ATwips(static_cast<int>(evento->position().y())));
  FormEjercicio::mousePressEvent(evento);
}

// Inside the square of the chart's side from the window's top left, a
// left press thickens the chart's line and any other thins it (never
// below 1); every press on the background draws the chart again.
void FormIdentif::Form_MouseDown(Qt::MouseButton boton, double xTw, double yTw) {
  if (m_ladoGraficoTw > 0 && xTw <= m_ladoGraficoTw && yTw <= m_ladoGraficoTw)
    m_pluma = boton == Qt::LeftButton ? m_pluma + 1 : std::max(m_pluma - 1, 1);
  DibujaGrafico();
}

void FormIdentif::Label2_Click(int index) {
  if (index != 8) return;
  // The grid toggle follows in ActualizaBotones.
  m_rejilla = 1 - m_rejilla;
  ActualizaBotones();
}

void FormIdentif::ChkFallos_Click() {
  DibujaGrafico();
  CalculaResultados();
}

void FormIdentif::LblResultados_Click() {
  SeleccionaTipo(static_cast<identif::TipoEstimulo>((static_cast<int>(m_opciones.tipo) + 1) % 4));
  CalculaResultados();
}

void FormIdentif::LabelS_Click(int index) {
  if (index != 6) return;
  LblResultados_Click();
  LlenaResumenDatos();
}

// The lowest ninth of the summary, its type line's band, steps the type.
void FormIdentif::SDatos_MouseDown(double yTw) {
  const double alto = ATwips(m_sDatos->height());
  if (alto <= 0 || static_cast<int>(9 * yTw / alto) - 1 < 7) return;
  LabelS_Click(6);
}

void FormIdentif::Lbl3o2_Click() {
  m_rejilla = 1 - m_rejilla;
  m_lbl3o2->setText(m_rejilla == 1 ? QStringLiteral("3x3") : QStringLiteral("2x2"));
  CalculaResultados();
}

void FormIdentif::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_conjuntos = {};
  for (int t = 0; t < 4; ++t) m_panel->FijaMarca(t, false);
  if (m_tabla)
    for (int k = 0; k <= 30; ++k) m_tabla->Valor(k)->clear();
  FijaSinGrabar(false);
}

void FormIdentif::CmdBorra_Click() {
  OcultaDeslizador();
  m_aviso->hide();
  BorraResultados();
  DibujaGrafico();
}

void FormIdentif::Previsualiza_Click() {
  m_vista = 1 - m_vista;
  CambiaVista();
}

// The settings summary, the table right of it and the chart beside the
// table, centred in the room the search's column leaves, so that the
// search opens clear of them.
// Where the screen lacks the room (a small screen with the search open),
// the summary stays away.
RectTw FormIdentif::LugarTablaResultados() const {
  const RectTw tabla = GeometriaTw(FrmResultados());
  const double busca = FrmBusca() && FrmBusca()->isVisible() ? GeometriaTw(FrmBusca()).ancho + 240 : 0;
  const RectTw datos = GeometriaTw(panelDatos()->FrmDatos());
  const double libre = AnchoPantallaTwips() - 2 * tabla.ancho - 240 - busca;
  const double resumen = GeometriaTw(m_sDatos).ancho + 240;
  if (ResumenCabe()) return {(libre - resumen) / 2 + resumen, datos.arriba, tabla.ancho, tabla.alto};
  return {std::max(datos.izquierda, libre / 2), datos.arriba, tabla.ancho, tabla.alto};
}

bool FormIdentif::ResumenCabe() const {
  const double busca = FrmBusca() && FrmBusca()->isVisible() ? GeometriaTw(FrmBusca()).ancho + 240 : 0;
  const double libre = AnchoPantallaTwips() - 2 * GeometriaTw(FrmResultados()).ancho - 240 - busca;
  return (libre - GeometriaTw(m_sDatos).ancho - 240) / 2 >= 240;
}

// The data fields as they stand, the shape and the type.
void FormIdentif::LlenaResumenDatos() {
  PanelDatos* datos = panelDatos();
  m_sDatos->Titulo()->setText(datos->LblDatos()->text());
  m_sDatos->Titulo()->setFont(datos->LblDatos()->font());
  for (int k = 0; k < identif::kDatos; ++k) m_sDatos->Fija(k, datos->LabelD(k)->text(), TextoDato(k));
  m_sDatos->Fija(5, Texto(163) + u':' + m_panel->OptForma(static_cast<int>(m_opciones.forma))->text(), {});
  m_sDatos->Fija(6, Texto(46) + u':' + TextoTipo(static_cast<int>(m_opciones.tipo)), {});
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_sDatos->Colorea(t.t1, t.t2, t.t3);
}

// The results view's grid frame on the toolbar's row, over the side
// column's place, with its grid caption centred on it and its tip under it.
void FormIdentif::ColocaM3o2() {
  const MedidasBarra m = MedidasBarraCeldas(AnchoPantallaTwips(), AltoPantallaTwips(), 10);
  const int lado = static_cast<int>(m.lado);
  const RectTw marco{static_cast<double>(lado / 2), m.arriba, m.lado, m.lado};
  m_m3o2->setPixmap(conmutadores()->CeldaOpcion(0)->pixmap());
  ColocaTw(m_m3o2, marco);
  AjustaATexto(m_lbl3o2);
  const RectTw c = GeometriaTw(m_lbl3o2);
  MueveTw(m_lbl3o2, marco.izquierda + (marco.ancho - c.ancho) / 2, marco.arriba + (marco.alto - c.alto) / 2);
  m_lbl3o2->raise();
  AjustaATexto(TexCmd(18));
  MueveTw(TexCmd(18), marco.izquierda + (marco.ancho - GeometriaTw(TexCmd(18)).ancho) / 2, marco.Abajo());
}

// Tip 18 over the grid frame, the one tip on show.
void FormIdentif::MuestraTipRejilla() {
  for (int k = 0; k <= 18; ++k)
    if (TexCmd(k)) TexCmd(k)->hide();
  conmutadores()->OcultaTips();
  TexCmd(18)->show();
  TexCmd(18)->raise();
}

EtiquetaClic* FormIdentif::Previsualiza() const { return m_botonVista->boton(); }
QLabel* FormIdentif::TipVista() const { return m_botonVista->tip(); }

// The toolbar's option buttons stand in the settings view only.
void FormIdentif::MuestraOpcionesBarra(bool visibles) {
  PanelConmutadores* c = conmutadores();
  for (int k = 0; k < c->numeroOpciones(); ++k) {
    c->CeldaOpcion(k)->setVisible(visibles);
    c->BotonOpcion(k)->setVisible(visibles);
  }
  if (!visibles) c->OcultaTips();
}

// The results view: the table and the chart beside it in place of the
// settings panels; the settings view puts them back with the preview.
void FormIdentif::CambiaVista() {
  OcultaDeslizador();
  const bool resultados = m_vista == 1;
  if (resultados) CalculaResultados();
  panelDatos()->FrmDatos()->setVisible(!resultados);
  if (modosColor()) modosColor()->FrmColor()->setVisible(!resultados);
  MuestraPanelOpciones();
  Campo()->setVisible(!resultados);
  FrmResultados()->setVisible(resultados);
  m_grafico->setVisible(resultados);
  m_lbl3o2->setVisible(resultados);
  m_m3o2->setVisible(resultados);
  if (!resultados) TexCmd(18)->hide();
  m_botonVista->MuestraTexto(m_vista);
  MuestraOpcionesBarra(!resultados);
  m_sDatos->hide();
  if (resultados) {
    // The summary as wide as the data panel, as high as the table.
    m_sDatos->setFixedSize(panelDatos()->FrmDatos()->width(), FrmResultados()->height());
    m_sDatos->setVisible(ResumenCabe());
    const RectTw tabla = LugarTablaResultados();
    const double izquierda = tabla.izquierda, arriba = tabla.arriba;
    LlenaResumenDatos();
    if (m_sDatos->isVisible()) {
      MueveTw(m_sDatos, izquierda - GeometriaTw(m_sDatos).ancho - 240, arriba);
      m_sDatos->raise();
    }
    MueveTw(FrmResultados(), izquierda, arriba);
    DibujaGrafico();
    MueveTw(m_grafico, izquierda + tabla.ancho + 240, arriba);
    m_lbl3o2->setText(m_rejilla == 1 ? QStringLiteral("3x3") : QStringLiteral("2x2"));
    ColocaM3o2();
    FrmResultados()->raise();
    m_grafico->raise();
  } else {
    ColocaPaneles();
    ReparteOpciones();
    DibujaMuestra();
  }
}

// The preview beside the colour panel, as high as the data panel; while
// the search is open, under the colour panel in the room the search
// leaves. False when there is no room.
bool FormIdentif::ColocaMuestra() {
  QWidget* blanco = m_panel->FrmBlanco();
  if (!modosColor()) {
    blanco->hide();
    return false;
  }
  const RectTw color = GeometriaTw(modosColor()->FrmColor());
  const double W = AnchoPantallaTwips(), H = AltoPantallaTwips();
  // The target chooser 120 under the colour panel, as wide.
  m_panel->DimensionaBlanco(color.ancho);
  MueveTw(blanco, color.izquierda, color.Abajo() + 120);
  blanco->setVisible(BlancoVisible());
  const bool busca = FrmBusca() && FrmBusca()->isVisible();
  double izquierda = color.Derecha() + 240, arriba = color.arriba;
  double lado = GeometriaTw(panelDatos()->FrmDatos()).alto + GeometriaTw(blanco).alto;
  if (busca) {
    izquierda = color.izquierda;
    arriba = color.Abajo() + 240;
    lado = std::min(W - GeometriaTw(FrmBusca()).ancho - izquierda - 360, H - arriba - 240);
  } else {
    lado = std::min({lado, W - izquierda - 240, H - arriba - 240});
  }
  if (lado <= 0) {
    Campo()->hide();
    return false;
  }
  ColocaTw(Campo(), {izquierda, arriba, lado, lado});
  return true;
}

// The target at the size it will have in the run, centred in the preview.
void FormIdentif::DibujaMuestra() {
  if (cargando() || m_corriendo || !Campo()) return;
  m_vistaPrevia = true;
  const int lado = m_rejilla == 1 ? 3 : 2;
  const identif::Cuadricula q = identif::CalculaCuadricula(ATwips(width()), ATwips(height()), lado, ValorDato(3));
  m_estimulo = identif::PreparaEstimulo(m_opciones.tipo, m_blanco.digito, m_blanco.letra, m_blanco.color,
                                        m_blanco.simbolo);
  m_figuras = identif::CampoFiguras(q, 0);
  LienzoEjercicio* campo = Campo();
  if (!ColocaMuestra()) return;
  campo->setVisible(m_vista == 0);
  campo->Limpia(ColorFondo());
  if (q.anchoCeldaTw > 0 && q.altoCeldaTw > 0) {
    QPainter p(&campo->Imagen());
    p.scale(1 / ATwips(1), 1 / ATwips(1));
    const double ancho = ATwips(campo->width()), alto = ATwips(campo->height());
    PintaFigura(p, 0, QRectF((ancho - q.anchoCeldaTw) / 2, (alto - q.altoCeldaTw) / 2, q.anchoCeldaTw, q.altoCeldaTw));
  }
  campo->update();
}

}  // namespace zev
