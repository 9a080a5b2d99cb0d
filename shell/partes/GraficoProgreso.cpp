/*
 * Works out and shows the progress chart: a list of sessions, a board with a line per shown
 * series, and boxes that pick the series. The reckoning is in free functions that touch no widget:
 * the scale, the points, the list's text and what a click leaves chosen. Clicks on the list and on
 * the boxes end in DibujaProgreso, which computes the scale from the current choice and hands the
 * board pointers to the panel's config and sessions. The controls are made in CreaControles, after
 * the constructor, so texts and heading given earlier are kept and applied then.
 */
#include "GraficoProgreso.h"

#include "IconosBarra.h"
#include "ImprimeVertical.h"
#include "TextosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

const QColor kColorPorcentaje(0, 0, 192);
const QColor kColorTiempo(0, 128, 0);

}  // namespace

// Gives the bottom and top of the scale for the kind set in the config. The kinds differ in what
// they look at: some take the chosen sessions, others all of them, and some ignore which series
// are shown. A change of choice therefore does not move the scale in every kind.
RangoProgreso CalculaRango(const ConfigProgreso& c, const std::vector<SesionProgreso>& sesiones,
                           const std::vector<bool>& mostradas) {
  RangoProgreso r{c.menor, c.mayor};
  if (c.escala == EscalaProgreso::Fija) return r;
  if (c.escala == EscalaProgreso::Rango) {
    // Starts from the configured limits and only widens them, with the values of all series of the
    // chosen sessions, shown or not. Limits 0 and 100 with a value of 120 give 0 to 120.
    for (const SesionProgreso& s : sesiones) {
      if (!s.elegida) continue;
      for (double v : s.valores) {
        r.menor = std::min(r.menor, v);
        r.mayor = std::max(r.mayor, v);
      }
    }
    return r;
  }
  if (c.escala == EscalaProgreso::EnterosPorSeries) {
    // Counts unchosen sessions too, so choosing sessions leaves this scale still. Both ends start
    // at 0, which keeps zero inside the scale.
    double menor = 0;
    double mayor = 0;
    for (const SesionProgreso& s : sesiones)
      for (size_t k = 0; k < s.valores.size() && k < mostradas.size(); ++k) {
        if (!mostradas[k]) continue;
        menor = std::min(menor, s.valores[k]);
        mayor = std::max(mayor, s.valores[k]);
      }
    const double abajo = Int(menor);
    // At least one unit high, so that the points can be divided by the height even when all values
    // are 0. A highest value of 7.3 gives 8.2 and so a top of 8.
    return {abajo, std::max(abajo + 1, static_cast<double>(Int(mayor + 0.9)))};
  }
  if (c.escala == EscalaProgreso::EnteraConCero) {
    double menor = 0;
    double mayor = 0;
    for (const SesionProgreso& s : sesiones) {
      if (!s.elegida) continue;
      for (size_t k = 0; k < s.valores.size(); ++k) {
        // The first series counts even when it is not shown; the others count only when ticked.
        if (k > 0 && (k >= mostradas.size() || !mostradas[k])) continue;
        menor = std::min(menor, s.valores[k]);
        mayor = std::max(mayor, s.valores[k]);
      }
    }
    // A whole highest value stays as it is, 7 giving 7, while 7.3 goes up to 8. With nothing but
    // zeros the scale has no height, and LineaProgreso then gives no points.
    return {static_cast<double>(Int(menor)), static_cast<double>(Int(mayor + 0.9999))};
  }
  // The remaining kind stands on 0 and takes the shown series of all sessions, chosen or not;
  // topeMinimo keeps the top from falling too low when the values are small.
  double alto = 0;
  for (const SesionProgreso& s : sesiones)
    for (size_t k = 0; k < s.valores.size() && k < mostradas.size(); ++k)
      if (mostradas[k]) alto = std::max(alto, s.valores[k]);
  return {0, std::max(c.topeMinimo, static_cast<double>(Int(alto + c.subeTope)))};
}

// Takes the boxes as they stand after the click and gives the ticks they should have. A click
// outside the boxes changes nothing.
std::vector<bool> EligeSeries(const ConfigProgreso& c, std::vector<bool> marcadas, int pulsada) {
  const int n = static_cast<int>(marcadas.size());
  if (pulsada < 0 || pulsada >= n) return marcadas;
  if (c.eleccion == EleccionSeries::Una) {
    // Ticking a box makes it the sole one; unticking it passes the tick to the next, going round
    // at the end. With three boxes, unticking box 2 gives (2 + 1) % 3 = 0.
    const int sola = marcadas[pulsada] ? pulsada : (pulsada + 1) % n;
    for (int k = 0; k < n; ++k) marcadas[k] = k == sola;
  } else if (std::none_of(marcadas.begin(), marcadas.end(), [](bool m) { return m; }) && n > 1) {
    // When the click emptied the last ticked box another takes over: the one the config names for
    // the clicked box or, without one, box 1 after box 0 and box 0 after the others. A configured
    // number out of range falls back to box 0. A lone box may stay empty.
    const int k = pulsada < static_cast<int>(c.trasVaciar.size()) ? c.trasVaciar[pulsada] : (pulsada == 0 ? 1 : 0);
    marcadas[k >= 0 && k < n ? k : 0] = true;
  }
  return marcadas;
}

// The choice after a click on a row, or nullopt when the click is refused and nothing needs
// drawing again.
std::optional<std::vector<bool>> EligeSesion(const ConfigProgreso& c, std::vector<bool> elegidas, int fila) {
  if (fila < 0 || fila >= static_cast<int>(elegidas.size())) return std::nullopt;
  // With DejaDos a session cannot be taken away when two or fewer are chosen; adding one is still
  // possible.
  if (elegidas[fila] && c.sesiones == EleccionSesiones::DejaDos &&
      std::count(elegidas.begin(), elegidas.end(), true) <= 2)
    return std::nullopt;
  elegidas[fila] = !elegidas[fila];
  return elegidas;
}

QString LineaListaProgreso(const ConfigProgreso& c, const SesionProgreso& s, QChar signo) {
  QString linea = (s.elegida ? QStringLiteral("\u2022 ") : QStringLiteral("  ")) + s.etiqueta;
  for (size_t k = 0; k < c.series.size() && k < s.valores.size(); ++k) {
    // Each value is padded to end at its series' column, measured from the text so far. The label
    // with its mark takes 22 characters, so a value at column 30 has 8 places and "75.0" gets four
    // spaces before it. A value too long for its place is not cut but pushes the line on.
    const QString valor = Formatea(s.valores[k], c.series[k].patron, signo);
    linea += valor.rightJustified(std::max<qsizetype>(valor.size(), c.series[k].columna - linea.size()), u' ');
  }
  return linea;
}

namespace {

// The chosen sessions in their own order. The pointers go into the caller's vector and hold only
// while it is not changed.
std::vector<const SesionProgreso*> Elegidas(const std::vector<SesionProgreso>& sesiones) {
  std::vector<const SesionProgreso*> e;
  for (const SesionProgreso& s : sesiones)
    if (s.elegida) e.push_back(&s);
  return e;
}

}  // namespace

// The points of series k inside an area of the given size, one per chosen session that has a value
// to draw. Empty when no session is chosen or the scale has no height, which also keeps the
// division below from a zero.
std::vector<QPointF> LineaProgreso(const ConfigProgreso& c, const std::vector<SesionProgreso>& sesiones, int k,
                                   QSizeF area, RangoProgreso r) {
  const std::vector<const SesionProgreso*> e = Elegidas(sesiones);
  std::vector<QPointF> linea;
  const double alto = r.mayor - r.menor;
  if (e.empty() || alto <= 0) return linea;
  // The first and last sessions stand on the two edges: five sessions over 400 give steps of 100.
  // One session alone has no step and goes in the middle.
  const double paso = e.size() > 1 ? area.width() / static_cast<double>(e.size() - 1) : 0;
  for (size_t i = 0; i < e.size(); ++i) {
    if (k < 0 || static_cast<size_t>(k) >= e[i]->valores.size()) continue;
    const double v = e[i]->valores[k];
    // A skipped session keeps its place across the chart, as x comes from its position among the
    // chosen ones; the line then joins its neighbours directly.
    if (v == 0 && c.ceroEsHueco) continue;
    const double x = e.size() > 1 ? static_cast<double>(i) * paso : area.width() / 2;
    // The top of the scale is at y 0 and the bottom at the full height. On a scale of 0 to 100 and
    // a height of 200, a value of 75 stands at 200 * 25 / 100 = 50.
    linea.emplace_back(x, area.height() * (r.mayor - v) / alto);
  }
  return linea;
}

bool SinGrafico(const ConfigProgreso& c, const std::vector<SesionProgreso>& sesiones, RangoProgreso r) {
  // An empty notice turns this check off, and the board then draws whatever points there are.
  if (c.sinGrafico.isEmpty()) return false;
  return Elegidas(sesiones).size() < 2 || r.mayor - r.menor <= 0;
}

PizarraProgreso::PizarraProgreso(QWidget* padre) : QWidget(padre) { setObjectName(QStringLiteral("Pizarra")); }

void PizarraProgreso::Muestra(const ConfigProgreso* c, const std::vector<SesionProgreso>* sesiones,
                              std::vector<bool> mostradas, RangoProgreso r) {
  // Config and sessions are held as pointers, not copied, and read at each paint, so they must
  // outlive the board's use of them. The ticks and the scale are copies: after a change in the
  // sessions Muestra has to be called again to bring them up to date.
  m_config = c;
  m_sesiones = sesiones;
  m_mostradas = std::move(mostradas);
  m_rango = r;
  update();
}

// The lines span the last pixel row and column: a point at the top of the
// scale stands on the area's first row, one at the bottom on its last.
void PizarraProgreso::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (!m_config || !m_sesiones) return;
  p.fillRect(rect(), m_config->fondo);
  if (SinGrafico(*m_config, *m_sesiones, m_rango)) {
    p.setPen(QColor(0, 0, 128));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, m_config->sinGrafico);
    return;
  }
  p.setRenderHint(QPainter::Antialiasing, m_config->suavizada);
  const QSizeF area(width() - 1, height() - 1);
  const double alto = m_rango.mayor - m_rango.menor;
  if (m_config->lineaCero && alto > 0) {
    // On a scale of -5 to 15 and a height of 200 the zero line stands at 200 * 15 / 20 = 150.
    const double y = area.height() * m_rango.mayor / alto;
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(0, y), QPointF(area.width(), y));
  }
  for (size_t k = 0; k < m_config->series.size() && k < m_mostradas.size(); ++k) {
    if (!m_mostradas[k]) continue;
    const std::vector<QPointF> linea = LineaProgreso(*m_config, *m_sesiones, static_cast<int>(k), area, m_rango);
    p.setPen(QPen(m_config->series[k].color, 2));
    // A polyline of one point draws nothing, so a lone session is drawn as a point.
    if (linea.size() == 1) p.drawPoint(linea.front());
    else p.drawPolyline(QPolygonF(QList<QPointF>(linea.begin(), linea.end())));
  }
}

PanelProgreso::PanelProgreso(QWidget* padre) : VistaProgreso(padre) {
  setObjectName(QStringLiteral("FrmProgreso"));
  setAttribute(Qt::WA_StyledBackground);
  // The style sheet is set with the panel, as it always was: from then on
  // the panel keeps the font it had, whatever the window takes later.
  setStyleSheet(QStringLiteral("#FrmProgreso, #Progreso{background:rgb(233,237,244);} QLabel{color:rgb(0,0,128);}"));
  setMouseTracking(true);
  hide();
}

void PanelProgreso::CreaControles() {
  const auto etiqueta = [](QWidget* padre, const QString& nombre) {
    auto* l = new QLabel(padre);
    l->setObjectName(nombre);
    return l;
  };
  m_textoProgreso = new QWidget(this);
  m_textoProgreso->setObjectName(QStringLiteral("TextoProgreso"));
  m_lblTexProg = etiqueta(m_textoProgreso, QStringLiteral("LblTexProg"));
  m_lblIDProg = etiqueta(m_textoProgreso, QStringLiteral("LblIDProg"));
  m_progreso = new QWidget(this);
  m_progreso->setObjectName(QStringLiteral("Progreso"));
  m_progreso->setAttribute(Qt::WA_StyledBackground);
  // The filter draws the vertical axis title on this widget's paint events.
  m_progreso->installEventFilter(this);
  QFont catorce(QStringLiteral("Arial"), 14);
  m_progreso->setFont(catorce);
  m_lista = new QListWidget(m_progreso);
  m_lista->setObjectName(QStringLiteral("ListProg"));
  m_lista->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The row number is taken first, because the handler refills the list and that deletes the
  // clicked item.
  connect(m_lista, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { ListProg_Click(m_lista->row(i)); });
  for (int i = 0; i < 4; ++i) m_lblFicheros[i] = etiqueta(m_progreso, QStringLiteral("LblFicheros%1").arg(i));
  m_lblFicheros[3]->hide();
  m_pizarra = new PizarraProgreso(m_progreso);
  m_chkHorizontal = new QCheckBox(m_progreso);
  m_chkHorizontal->setObjectName(QStringLiteral("ChkHorizontal"));
  // One box starts ticked, so the first drawing has a series to show.
  m_chkHorizontal->setChecked(true);
  m_chkHorizontal->setStyleSheet(QStringLiteral("color:rgb(0,0,192);"));
  m_chkVertical = new QCheckBox(m_progreso);
  m_chkVertical->setObjectName(QStringLiteral("ChkVertical"));
  m_chkVertical->setStyleSheet(QStringLiteral("color:rgb(0,128,0);"));
  // The boxes answer to clicked, which setChecked does not emit; EligeCurva can therefore set them
  // without being called again.
  connect(m_chkHorizontal, &QCheckBox::clicked, this, &PanelProgreso::ChkHorizontal_Click);
  connect(m_chkVertical, &QCheckBox::clicked, this, &PanelProgreso::ChkVertical_Click);
  m_chkTercera = new QCheckBox(m_progreso);
  m_chkTercera->setObjectName(QStringLiteral("ChkTercera"));
  m_chkTercera->hide();
  connect(m_chkTercera, &QCheckBox::clicked, this, &PanelProgreso::ChkTercera_Click);
  for (int i = 0; i < 2; ++i) m_labelV[i] = etiqueta(m_progreso, QStringLiteral("LabelV%1").arg(i));
  m_labelCero = etiqueta(m_progreso, QStringLiteral("LabelCero"));
  m_labelCero->setText(QStringLiteral("0"));
  m_labelCero->hide();
  for (int i = 0; i < 3; ++i) m_lblProg[i] = etiqueta(m_progreso, QStringLiteral("LblProg%1").arg(i));
  m_cmdClose = new EtiquetaClic(this);
  m_cmdClose->setObjectName(QStringLiteral("CmdClose"));
  m_cmdPrintProg = new EtiquetaClic(this);
  m_cmdPrintProg->setObjectName(QStringLiteral("CmdPrintProg"));
  for (auto* b : {m_cmdClose, m_cmdPrintProg}) {
    b->setAlignment(Qt::AlignCenter);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("border:1px solid rgb(0,0,128);color:rgb(0,0,128);"));
  }
  connect(m_cmdClose, &EtiquetaClic::Click, this, &VistaProgreso::Cerrado);
  connect(m_cmdPrintProg, &EtiquetaClic::Click, this, &PanelProgreso::CmdPrintProg_Click);
  // A move over a button shows its tip; a move elsewhere on the panel goes
  // on to the window, which takes the tip away.
  for (auto* b : {m_cmdClose, m_cmdPrintProg}) b->setAttribute(Qt::WA_NoMousePropagation);
  connect(m_cmdClose, &EtiquetaClic::MouseMove, this, &PanelProgreso::CmdClose_MouseMove);
  connect(m_cmdPrintProg, &EtiquetaClic::MouseMove, this, &PanelProgreso::CmdPrintProg_MouseMove);
  m_progreso->setMouseTracking(true);
  m_lblFicheros[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int i = 1; i < 4; ++i) m_lblFicheros[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Texts and heading given before the controls existed reach them here, so this stays after the
  // last control is made.
  AplicaTextos();
}

// Shown oldest first, every session chosen.
void PanelProgreso::Muestra(const QString& titulo, const QString& id) {
  // The heading goes in before Coloca, which centres it by the width of its text. The panel needs
  // a parent, whose size it takes.
  FijaCabecera(titulo, id);
  for (auto& e : m_sesiones) e.elegida = true;
  Coloca(parentWidget()->size());
  LlenaListaProgreso();
  show();
  raise();
  DibujaProgreso();
}

void PanelProgreso::FijaTextos(const TextosEjercicio& t) {
  FijaTextos(t.Idioma(236), t.Idioma(152), {t.Idioma(256), t.Idioma(257), t.Idioma(121)},
             {t.Idioma(122), t.Idioma(123), t.Idioma(121)},
             t.Propio("No hay datos suficientes para dibujar el gráfico", "There are not enough data to draw the graph"));
  if (!m_ajuste) return;
  // Runs after the standard series are set, since each change of texts builds them again and would
  // drop what the adjustment changed. The captions may have changed too, so the texts are applied
  // once more.
  m_ajuste(t, m_config, m_textosFicheros);
  AplicaTextos();
}

void PanelProgreso::Ajusta(AjusteProgreso ajuste) { m_ajuste = std::move(ajuste); }

void PanelProgreso::FijaTextos(const QString& porcentaje, const QString& tiempo, const std::array<QString, 3>& ficheros,
                               const std::array<QString, 3>& eje, const QString& sinGrafico) {
  // The columns are character positions in the list's lines: the first value ends at 30 and the
  // second at 38.
  m_config.series = {{porcentaje, kColorPorcentaje, QStringLiteral("##0.0"), 30},
                     {tiempo, kColorTiempo, QStringLiteral("##0.0"), 38}};
  m_config.sinGrafico = sinGrafico;
  m_textosFicheros = ficheros;
  m_textosEje = eje;
  m_conTextos = true;
  AplicaTextos();
}

void PanelProgreso::AplicaTextos() {
  // Does nothing until both the controls and the texts are there; whichever comes second calls it
  // again.
  if (!m_progreso || !m_conTextos) return;
  // The caption of a third series is not among these: DibujaProgreso sets it from the config.
  for (int i = 0; i < 3; ++i) {
    m_lblFicheros[i]->setText(m_textosFicheros[i]);
    m_lblProg[i]->setText(m_textosEje[i]);
  }
  m_cmdClose->setText(QStringLiteral("X"));
  // The toolbar's printer picture: no installed font has a printer sign.
  m_cmdPrintProg->FijaImagen(IconoBoton(Boton::Imprime));
  if (m_cabecera) {
    m_lblTexProg->setText(m_cabecera->first);
    m_lblIDProg->setText(m_cabecera->second);
  }
}

void PanelProgreso::FijaCabecera(const QString& titulo, const QString& id) {
  m_cabecera = {titulo, id};
  if (!m_progreso) return;
  m_lblTexProg->setText(titulo);
  m_lblIDProg->setText(id);
}

void PanelProgreso::FijaSelector(const QStringList& textos) {
  // The options are children of m_progreso, which must exist first. They get their place and are
  // shown in Coloca, so a new set needs a Coloca after it.
  Construye();
  for (QRadioButton* b : m_selector) delete b;
  m_selector.clear();
  for (int k = 0; k < textos.size(); ++k) {
    auto* b = new QRadioButton(textos[k], m_progreso);
    b->setObjectName(QStringLiteral("OptCual%1").arg(k));
    b->setStyleSheet(QStringLiteral("color:rgb(0,0,128);"));
    // The program marks the option it shows: a refused choice goes back.
    b->setAutoExclusive(false);
    connect(b, &QRadioButton::clicked, this, [this, k] { emit SelectorPulsado(k); });
    m_selector.push_back(b);
  }
}

void PanelProgreso::EligeSelector(int k) {
  // A number outside the options unticks them all, and selector() then gives -1.
  for (int i = 0; i < opcionesSelector(); ++i) m_selector[i]->setChecked(i == k);
}

int PanelProgreso::selector() const {
  for (int i = 0; i < opcionesSelector(); ++i)
    if (m_selector[i]->isChecked()) return i;
  return -1;
}

QRadioButton* PanelProgreso::OptSelector(int k) const {
  return k >= 0 && k < opcionesSelector() ? m_selector[k] : nullptr;
}

// Lays the panel out over the given size, in twips. The order matters: the heading is fitted to
// its text before it is centred, and the board is placed before the labels, boxes and options that
// take their position from it.
void PanelProgreso::Coloca(const QSize& pantalla) {
  Construye();
  setGeometry(0, 0, pantalla.width(), pantalla.height());
  const double W = ATwips(pantalla.width());
  const double H = ATwips(pantalla.height());
  for (QLabel* l : {m_lblTexProg, m_lblIDProg}) AjustaATexto(l);
  const double anchoTexto = std::max(GeometriaTw(m_lblTexProg).ancho, GeometriaTw(m_lblIDProg).ancho);
  ColocaTw(m_textoProgreso, {Centrado(W, anchoTexto), 120, anchoTexto, 900});
  MueveTw(m_lblTexProg, Centrado(anchoTexto, GeometriaTw(m_lblTexProg).ancho), 0);
  MueveTw(m_lblIDProg, Centrado(anchoTexto, GeometriaTw(m_lblIDProg).ancho), 450);
  const double ancho = std::floor(W * 0.94);
  const double alto = std::floor(H - 2400);
  // The 2400 twips left over are split as 1500 above and 900 below, which leaves the heading and
  // the two buttons their room at the top.
  ColocaTw(m_progreso, {Int((W - ancho) / 2), Int((H - alto) / 2) + 300, ancho, alto});
  // The list takes 42% of the width up to 6600 twips, a limit reached when the inner panel is
  // about 15714 wide; beyond that the chart gets the rest.
  const double anchoLista = std::min(6600.0, ancho * 0.42);
  ColocaTw(m_lista, {120, 640, anchoLista, alto - 880});
  ColocaCaptionsLista();
  // Of these 1500 twips the scale labels take 700 next to the chart and the list's left margin
  // 120; the 680 left hold the vertical title that eventFilter draws.
  const double izquierda = anchoLista + 1500;
  // The chart ends 1260 twips above the panel's bottom edge: the axis captions start 60 below it
  // and the boxes 500 below, ending 340 short of the edge.
  ColocaTw(m_pizarra, {izquierda, 640, ancho - izquierda - 240, alto - 1900});
  const RectTw piz = GeometriaTw(m_pizarra);
  ColocaTw(m_labelV[1], {piz.izquierda - 700, piz.arriba - 120, 600, 360});
  ColocaTw(m_labelV[0], {piz.izquierda - 700, piz.Abajo() - 240, 600, 360});
  ColocaTw(m_lblProg[0], {piz.izquierda, piz.Abajo() + 60, 1500, 360});
  ColocaTw(m_lblProg[1], {piz.Derecha() - 1500, piz.Abajo() + 60, 1500, 360});
  m_lblProg[1]->setAlignment(Qt::AlignRight);
  m_lblProg[2]->hide();
  const int cajas = numeroSeries();
  for (int k = 0; k < cajas; ++k)
    ColocaTw(ChkSerie(k), {piz.izquierda + k * piz.ancho / cajas, piz.Abajo() + 500, piz.ancho / cajas, 420});
  // The options share the band over the chart.
  for (int k = 0; k < opcionesSelector(); ++k) {
    const double anchoOpcion = piz.ancho / opcionesSelector();
    ColocaTw(m_selector[k], {piz.izquierda + k * anchoOpcion, 120, anchoOpcion, 420});
    m_selector[k]->show();
  }
  ColocaTw(m_cmdPrintProg, {W - 2 * 840, 120, 600, 600});
  ColocaTw(m_cmdClose, {W - 840, 120, 600, 600});
}

// The first ticked box, or 0 when none is; its series is the one drawn when the config shows one
// at a time.
int PanelProgreso::curva() const {
  Construye();
  for (int k = 0; k < numeroSeries(); ++k)
    if (ChkSerie(k)->isChecked()) return k;
  return 0;
}

// Two boxes, or three with a third series.
int PanelProgreso::numeroSeries() const { return m_config.series.size() >= 3 ? 3 : 2; }

QCheckBox* PanelProgreso::ChkSerie(int k) const {
  Construye();
  return k == 0 ? m_chkHorizontal : k == 1 ? m_chkVertical : k == 2 ? m_chkTercera : nullptr;
}

// One entry per box, two or three. The board draws no series beyond this size, even if the config
// has more.
std::vector<bool> PanelProgreso::Marcadas() const {
  std::vector<bool> m;
  for (int k = 0; k < numeroSeries(); ++k) m.push_back(ChkSerie(k)->isChecked());
  return m;
}

void PanelProgreso::MuestraBotones(bool si) {
  Construye();
  m_cmdClose->setVisible(si);
  m_cmdPrintProg->setVisible(si);
}

void PanelProgreso::MuestraTip(QLabel* tip, bool deImprime) const {
  const QWidget* boton = deImprime ? static_cast<QWidget*>(CmdPrintProg()) : static_cast<QWidget*>(CmdClose());
  tip->adjustSize();
  // The tip hangs from the button's lower right corner with its right edge level with the
  // button's, moved right if it would start before 0. The tip's parent must be an ancestor of the
  // button, as mapTo requires.
  const QPoint abajo = boton->mapTo(tip->parentWidget(), QPoint(boton->width(), boton->height()));
  tip->move(std::max(0, abajo.x() - tip->width()), abajo.y());
  tip->show();
  tip->raise();
}

QPixmap PanelProgreso::Captura() {
  // The buttons are hidden so that they stay out of the picture, and are shown afterwards whether
  // or not they were before.
  MuestraBotones(false);
  repaint();
  const QPixmap captura = grab(QRect(0, 0, width() - 4, height() - 4));
  MuestraBotones(true);
  repaint();
  return captura;
}

void PanelProgreso::LlenaListaProgreso() {
  Construye();
  m_lista->clear();
  // Row i stands for m_sesiones[i], and ListProg_Click relies on that.
  for (const auto& e : m_sesiones) m_lista->addItem(LineaListaProgreso(m_config, e, SignosActuales().local));
}

// The captions stand over the list's text columns: the file names from
// the third character, each series ending at its column. A caption wider
// than its eight columns (a bold "Aciertos%") reaches further left instead
// of being cut.
void PanelProgreso::ColocaCaptionsLista() {
  const QFontMetrics letra(m_lista->font());
  // The list uses a fixed-width font, so a column number times this width is its distance in
  // pixels. At 8 pixels a character, column 30 ends 240 pixels from x0 and its caption starts at
  // 176 or further left.
  const int paso = letra.horizontalAdvance(u'0');
  const int x0 = m_lista->x() + m_lista->frameWidth() + 4;
  const int alto0 = APixeles(400);
  const int arriba0 = APixeles(240);
  m_lblFicheros[0]->setGeometry(x0 + 2 * paso, arriba0, 20 * paso, alto0);
  for (int i = 1; i < 4; ++i) {
    const int fin = i - 1 < static_cast<int>(m_config.series.size()) ? m_config.series[i - 1].columna : 0;
    QLabel* l = m_lblFicheros[i];
    const int anchoCaption = std::max(8 * paso, l->fontMetrics().horizontalAdvance(l->text()) + 2);
    l->setGeometry(x0 + fin * paso - anchoCaption, arriba0, anchoCaption, alto0);
  }
}

void PanelProgreso::DibujaProgreso() {
  Construye();
  // Needs at least two series in the config, as FijaTextos puts there.
  m_chkHorizontal->setText(m_config.series[0].nombre);
  m_chkVertical->setText(m_config.series[1].nombre);
  const bool tercera = numeroSeries() == 3;
  m_chkTercera->setVisible(tercera);
  m_lblFicheros[3]->setVisible(tercera);
  if (tercera) {
    const QColor c = m_config.series[2].color;
    m_chkTercera->setText(m_config.series[2].nombre);
    m_chkTercera->setStyleSheet(QStringLiteral("color:rgb(%1,%2,%3);").arg(c.red()).arg(c.green()).arg(c.blue()));
    m_lblFicheros[3]->setText(m_config.series[2].cabecera.isEmpty() ? m_config.series[2].nombre
                                                                     : m_config.series[2].cabecera);
    // The third caption's text has just been set and its width depends on it, so the captions are
    // placed again.
    ColocaCaptionsLista();
  }
  // One series shows, or every ticked one.
  std::vector<bool> mostradas = Marcadas();
  // With one series at a time the first ticked box decides, even if more are ticked.
  if (m_config.eleccion == EleccionSeries::Una)
    for (int k = 0; k < numeroSeries(); ++k) mostradas[k] = k == curva();
  m_rango = CalculaRango(m_config, m_sesiones, mostradas);
  m_pizarra->Muestra(&m_config, &m_sesiones, mostradas, m_rango);
  m_labelV[1]->setText(QString::number(tope()));
  m_labelV[0]->setText(QString::number(fondo()));
  // The "0" stands level with the zero line, its distance down the chart
  // from the top label's in proportion.
  const bool cero = m_config.lineaCero && fondo() != 0 && tope() != fondo();
  // With a top of 15, a bottom of -5 and a board 200 high, the "0" goes 200 * 15 / 20 = 150 below
  // the top label.
  if (cero)
    m_labelCero->move(m_labelV[1]->x(), m_labelV[1]->y() + m_pizarra->height() * tope() / (tope() - fondo()));
  m_labelCero->setGeometry(QRect(m_labelCero->pos(), m_labelV[1]->size()));
  m_labelCero->setVisible(cero);
  m_pizarra->update();
  m_progreso->update();
}

void PanelProgreso::ListProg_Click(int fila) {
  std::vector<bool> elegidas;
  for (const SesionProgreso& s : m_sesiones) elegidas.push_back(s.elegida);
  // A refused click leaves list and chart as they are. Otherwise the list is filled again to move
  // the bullet, and the chart is drawn with its scale worked out anew.
  const auto nuevas = EligeSesion(m_config, std::move(elegidas), fila);
  if (!nuevas) return;
  for (size_t k = 0; k < m_sesiones.size(); ++k) m_sesiones[k].elegida = (*nuevas)[k];
  LlenaListaProgreso();
  DibujaProgreso();
}

void PanelProgreso::MarcaCurva(int k) {
  Construye();
  // Setting the boxes from code draws nothing; the chart changes at the next DibujaProgreso.
  m_chkHorizontal->setChecked(k == 0);
  m_chkVertical->setChecked(k == 1);
}

void PanelProgreso::ChkHorizontal_Click() { EligeCurva(0); }
void PanelProgreso::ChkVertical_Click() { EligeCurva(1); }
void PanelProgreso::ChkTercera_Click() { EligeCurva(2); }

void PanelProgreso::EligeCurva(int pulsada) {
  Construye();
  // Qt has already switched the clicked box when this runs, so Marcadas gives the state after the
  // click, as EligeSeries expects.
  const std::vector<bool> m = EligeSeries(m_config, Marcadas(), pulsada);
  for (int k = 0; k < numeroSeries(); ++k) ChkSerie(k)->setChecked(m[k]);
  DibujaProgreso();
}

bool PanelProgreso::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto != m_progreso || evento->type() != QEvent::Paint) return QWidget::eventFilter(objeto, evento);
  QPainter p(m_progreso);
  p.setPen(Qt::black);
  int mostradas = 0;
  for (int k = 0; k < numeroSeries(); ++k) mostradas += ChkSerie(k)->isChecked() ? 1 : 0;
  // Several ticked series take the shared title if there is one, then the axis title, and at last
  // the name of the first ticked series.
  const QString titulo = mostradas > 1 && !m_config.tituloVarias.isEmpty() ? m_config.tituloVarias
                         : !m_config.tituloEje.isEmpty()                    ? m_config.tituloEje
                         : m_config.series.empty()      ? QString()
                                                        : m_config.series[curva()].nombre;
  QFont letra(QStringLiteral("Arial"), 14, QFont::Bold);
  const double w = QFontMetricsF(letra).horizontalAdvance(titulo);
  const QRect piz = m_pizarra->geometry();
  const double x = (m_lista->geometry().right() + m_labelV[0]->geometry().left()) / 2.0 - QFontMetricsF(letra).height() / 2;
  // The text runs upwards from its starting point, so half the sum of both lengths centres it: a
  // title 100 long beside a board 300 high starts 200 below the top and ends 100 below it.
  ImprimeVertical(p, titulo, QPointF(x, piz.top() + (w + piz.height()) / 2), 14, 90);
  // False lets the paint event go on to the widget itself.
  return false;
}

}  // namespace zev
