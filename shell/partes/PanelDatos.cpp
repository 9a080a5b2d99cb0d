#include "PanelDatos.h"

#include "MedidasTema.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"
#include "TextosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EscalaDeslizador.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace zev {
namespace {

int CodigoTecla(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return 27;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Space) return 32;
  return 0;
}

QString TextoReal(double x) { return TextoLocal(x); }

}  // namespace

PanelDatos::PanelDatos(DescripcionPanelDatos descripcion, QWidget* ventana)
    : m_descripcion(std::move(descripcion)), m_ventana(ventana) {
  RestableceLimites();
  CreaFilas();
  CreaDeslizador();
  OcultaDeslizador();
}

// The filters go first: a box losing the focus while it is deleted must not
// reach the handlers of a panel half destroyed.
PanelDatos::~PanelDatos() {
  const QObjectList hijos = children();
  for (QObject* hijo : hijos)
    if (auto* filtro = dynamic_cast<FiltroEventos*>(hijo)) delete filtro;
  for (const QPointer<QWidget>& w : m_propios) delete w.data();
}

EtiquetaClic* PanelDatos::CreaBotonTexto(QWidget* padre, const QString& nombre) {
  auto* b = new EtiquetaClic(padre);
  b->setObjectName(nombre);
  b->setAlignment(Qt::AlignCenter);
  b->setCursor(Qt::PointingHandCursor);
  m_controles.push_back(b);
  return b;
}

QLabel* PanelDatos::CreaEtiqueta(QWidget* padre, const QString& nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  m_controles.push_back(l);
  return l;
}

int PanelDatos::filaOpcion(int j) const {
  if (j < 0 || j >= static_cast<int>(m_descripcion.opciones.size())) return -1;
  const bool letraAntes = m_descripcion.filaLetra && m_descripcion.letraAntesDeOpciones;
  return campos() + (m_descripcion.filaOrden ? 1 : 0) + (letraAntes ? 1 : 0) + j;
}

int PanelDatos::filaLetra() const {
  if (!m_descripcion.filaLetra) return -1;
  if (m_descripcion.letraAntesDeOpciones) return campos() + (m_descripcion.filaOrden ? 1 : 0);
  return filas() - 1;
}

int PanelDatos::CamposPrimero() const {
  const int desde = m_descripcion.segundo.desdeCampo;
  return desde >= 0 && desde < campos() ? desde : campos();
}

PanelDatos::PuestoFila PanelDatos::Puesto(int fila) const {
  const int primero = CamposPrimero();
  if (fila >= primero && fila < campos()) return {1, fila - primero + 1};
  return {0, fila < primero ? fila + 1 : fila - (campos() - primero) + 1};
}

int PanelDatos::FilaEn(int panel, int banda) const {
  for (int k = 0; k < filas(); ++k) {
    const PuestoFila p = Puesto(k);
    if (p.panel == panel && p.banda == banda) return k;
  }
  return -1;
}

int PanelDatos::Bandas(int panel) const {
  int filasPanel = 0;
  for (int k = 0; k < filas(); ++k) filasPanel += Puesto(k).panel == panel ? 1 : 0;
  const int pedidas = panel == 0 ? m_descripcion.bandas : m_descripcion.segundo.bandas;
  return std::max(pedidas, filasPanel + 1);
}

void PanelDatos::CreaFilas() {
  const int filas = campos() + (m_descripcion.filaOrden ? 1 : 0) + static_cast<int>(m_descripcion.opciones.size()) +
                    (m_descripcion.filaLetra ? 1 : 0);
  m_frmDatos = new PanelPulsable(QStringLiteral("FrmDatos"), m_ventana);
  m_propios.emplace_back(m_frmDatos);
  connect(m_frmDatos, &PanelPulsable::MouseDown, this, [this](double, double y) { FrmDatos_MouseDown(y); });
  const auto creaBandas = [](QWidget* panel, const QString& prefijo, int n, std::vector<QWidget*>& bandas) {
    for (int i = 0; i < n; ++i) {
      auto* banda = new QWidget(panel);
      banda->setObjectName(prefijo + QString::number(i));
      banda->setAttribute(Qt::WA_StyledBackground);
      banda->setAttribute(Qt::WA_TransparentForMouseEvents);
      bandas.push_back(banda);
    }
  };
  const SegundoPanelDatos& segundo = m_descripcion.segundo;
  const bool conSegundo = segundo.desdeCampo >= 0 && segundo.desdeCampo < campos();
  creaBandas(m_frmDatos, QStringLiteral("ShD"), filas + 1 - (conSegundo ? campos() - segundo.desdeCampo : 0), m_bandas);
  m_lblDatos = CreaBotonTexto(m_frmDatos, QStringLiteral("LblDatos"));
  connect(m_lblDatos, &EtiquetaClic::Click, this, &PanelDatos::LblDatos_Click);
  if (conSegundo) {
    m_frmSegundo = new PanelPulsable(segundo.nombre, m_ventana);
    m_frmSegundo->hide();
    m_propios.emplace_back(m_frmSegundo);
    connect(m_frmSegundo, &PanelPulsable::MouseDown, this, [this](double, double y) { FrmSegundo_MouseDown(y); });
    creaBandas(m_frmSegundo, QStringLiteral("ShS"), campos() - segundo.desdeCampo + 1, m_bandasSegundo);
    m_lblSegundo = CreaBotonTexto(m_frmSegundo, segundo.nombreTitulo);
    connect(m_lblSegundo, &EtiquetaClic::Click, this, &PanelDatos::LblDatos_Click);
  }
  for (int k = 0; k < filas; ++k) {
    const bool enSegundo = conSegundo && k >= segundo.desdeCampo && k < campos();
    EtiquetaClic* caption = CreaBotonTexto(enSegundo ? m_frmSegundo : m_frmDatos, QStringLiteral("LabelD%1").arg(k));
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click on a caption is its own alone; passed on to the panel it
    // would also count as a press on its row, and a switch would turn twice.
    caption->setAttribute(Qt::WA_NoMousePropagation);
    connect(caption, &EtiquetaClic::Click, this, [this, k] { LabelD_Click(k); });
    m_caption.push_back(caption);
  }
  auto* filtroDato = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    const auto it = std::find(m_dato.begin(), m_dato.end(), o);
    if (it == m_dato.end()) return false;
    const int k = static_cast<int>(it - m_dato.begin());
    if (e->type() == QEvent::KeyPress) {
      const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
      return codigo != 0 && Dato_KeyPress(k, codigo);
    }
    if (e->type() == QEvent::FocusOut) Dato_LostFocus(k);
    if (e->type() == QEvent::MouseButtonPress) Dato_Click(k);
    return false;
  });
  for (int k = 0; k < campos(); ++k) {
    auto* dato = new QLineEdit(conSegundo && k >= segundo.desdeCampo ? m_frmSegundo : m_frmDatos);
    dato->setObjectName(QStringLiteral("Dato%1").arg(k));
    dato->setAlignment(Qt::AlignCenter);
    dato->setFrame(false);
    dato->installEventFilter(filtroDato);
    m_controles.push_back(dato);
    m_dato.push_back(dato);
    // The last number the program or an accepted entry put in the field,
    // not what is being typed: a refused entry goes back to it.
    m_vigente.emplace_back();
    connect(dato, &QLineEdit::textChanged, this, [this, k, dato](const QString& texto) {
      if (!dato->isModified() && EsNumeroDato(texto)) m_vigente[k] = texto;
    });
  }
  if (m_descripcion.filaLetra) {
    m_tipoLetra = CreaEtiqueta(m_frmDatos, QStringLiteral("TipoLetra"));
    // The press opens the chooser; passed on to the panel, its row would
    // open it a second time, which closes it again.
    m_tipoLetra->setAttribute(Qt::WA_NoMousePropagation);
    m_tipoLetra->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
      if (e->type() == QEvent::MouseButtonPress) TipoLetra_MouseDown();
      return false;
    }));
  }
  if (m_descripcion.anchoPorCaptions) {
    m_linDat1 = new QWidget(m_frmDatos);
    m_linDat1->setObjectName(QStringLiteral("LinDat1"));
    m_linDat1->setAttribute(Qt::WA_StyledBackground);
    m_linDat1->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  ColocaFilas(m_descripcion.altoFilaTwips);
}

// Each row's band stands under it; the last band of each panel is its
// title band at the top.
void PanelDatos::ColocaFilas(double altoFila) {
  const double ancho = m_descripcion.anchoTwips;
  DimensionaTw(m_frmDatos, ancho, m_descripcion.altoTwips > 0 ? m_descripcion.altoTwips : Bandas(0) * altoFila);
  if (m_frmSegundo) DimensionaTw(m_frmSegundo, ancho, Bandas(1) * altoFila);
  for (int k = 0; k < filas(); ++k) {
    const PuestoFila p = Puesto(k);
    const double arriba = altoFila * p.banda;
    std::vector<QWidget*>& bandas = p.panel == 0 ? m_bandas : m_bandasSegundo;
    ColocaTw(bandas[p.banda - 1], {0, arriba, ancho, altoFila});
    ColocaTw(m_caption[k], {120, arriba + 60, k == filaOrden() ? ancho - 240 : 4200, altoFila - 120});
    if (k < campos()) ColocaTw(m_dato[k], {4440, arriba + 90, 1680, altoFila - 180});
  }
  ColocaTw(m_bandas.back(), {0, 0, ancho, altoFila});
  if (m_frmSegundo) ColocaTw(m_bandasSegundo.back(), {0, 0, ancho, altoFila});
}

void PanelDatos::CreaDeslizador() {
  m_linDes = new QWidget(m_ventana);
  m_linDes->setObjectName(QStringLiteral("LinDes"));
  m_linDes->setAttribute(Qt::WA_StyledBackground);
  m_linDes->setStyleSheet(QStringLiteral("background:rgb(200,200,200);"));
  m_deslizador = new QWidget(m_ventana);
  m_deslizador->setObjectName(QStringLiteral("Deslizador"));
  m_deslizador->setAttribute(Qt::WA_StyledBackground);
  m_deslizador->setStyleSheet(QStringLiteral("background:rgb(233,237,244);border:1px solid rgb(20,20,70);"));
  m_deslizador->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
    const auto x = [e] { return ATwips(qRound(static_cast<QMouseEvent*>(e)->position().x())); };
    if (e->type() == QEvent::MouseButtonPress) Deslizador_MouseDown(x());
    else if (e->type() == QEvent::MouseMove) Deslizador_MouseMove(x());
    else if (e->type() == QEvent::MouseButtonRelease) Deslizador_MouseUp();
    return false;
  }));
  m_datMas = CreaBotonTexto(m_ventana, QStringLiteral("DatMas"));
  m_datMas->setText(QStringLiteral("+"));
  connect(m_datMas, &EtiquetaClic::Click, this, &PanelDatos::DatMas_Click);
  m_datMenos = CreaBotonTexto(m_ventana, QStringLiteral("DatMenos"));
  m_datMenos->setText(QStringLiteral("\u2212"));
  connect(m_datMenos, &EtiquetaClic::Click, this, &PanelDatos::DatMenos_Click);
  m_lblMin = CreaBotonTexto(m_ventana, QStringLiteral("LblMin"));
  connect(m_lblMin, &EtiquetaClic::Click, this, &PanelDatos::LblMin_Click);
  m_lblMax = CreaBotonTexto(m_ventana, QStringLiteral("LblMax"));
  connect(m_lblMax, &EtiquetaClic::Click, this, &PanelDatos::LblMax_Click);
  auto* filtroLimite = new FiltroEventos(this, [this](QObject* o, QEvent* e) {
    const bool esMin = o == m_minValor;
    if (e->type() == QEvent::KeyPress) {
      const int codigo = CodigoTecla(static_cast<QKeyEvent*>(e));
      return codigo != 0 && (esMin ? MinValor_KeyPress(codigo) : MaxValor_KeyPress(codigo));
    }
    if (e->type() == QEvent::FocusOut) esMin ? MinValor_LostFocus() : MaxValor_LostFocus();
    return false;
  });
  for (int i = 0; i < 2; ++i) {
    QWidget*& caja = i == 0 ? m_valorMin : m_valorMax;
    QLineEdit*& valor = i == 0 ? m_minValor : m_maxValor;
    caja = new QWidget(m_ventana);
    caja->setObjectName(i == 0 ? QStringLiteral("ValorMin") : QStringLiteral("ValorMax"));
    caja->setAttribute(Qt::WA_StyledBackground);
    DimensionaTw(caja, 2175, 1215);
    m_labelM[i] = CreaEtiqueta(caja, QStringLiteral("LabelM%1").arg(i));
    ColocaTw(m_labelM[i], {60, 60, 2055, 450});
    valor = new QLineEdit(caja);
    valor->setObjectName(i == 0 ? QStringLiteral("MinValor") : QStringLiteral("MaxValor"));
    valor->setAlignment(Qt::AlignCenter);
    ColocaTw(valor, {240, 600, 1695, 480});
    valor->installEventFilter(filtroLimite);
    m_controles.push_back(valor);
  }
  for (QWidget* w : {m_linDes, m_deslizador, static_cast<QWidget*>(m_datMas), static_cast<QWidget*>(m_datMenos),
                     static_cast<QWidget*>(m_lblMin), static_cast<QWidget*>(m_lblMax), m_valorMin, m_valorMax})
    m_propios.emplace_back(w);
}

QString PanelDatos::Texto(int k) const { return m_dato[k]->text(); }
void PanelDatos::FijaTexto(int k, const QString& texto) { m_dato[k]->setText(texto); }
double PanelDatos::Valor(int k) const { return Rdecimal(m_dato[k]->text()); }

bool PanelDatos::FijaLimites(int k, const Limites& l) {
  if (k < 0 || k >= campos() || !(l.minimo < l.maximo)) return false;
  m_limites[k] = l;
  return true;
}

void PanelDatos::RestableceLimites() {
  m_limites.clear();
  for (const CampoDato& c : m_descripcion.campos) m_limites.push_back({c.maximo, c.minimo});
}

bool PanelDatos::deslizadorVisible() const { return !m_deslizador->isHidden(); }

void PanelDatos::FijaTextos(const TextosEjercicio& t) {
  m_lblDatos->setText(t.Idioma(129));
  if (m_lblSegundo) m_lblSegundo->setText(t.Idioma(m_descripcion.segundo.lineaTitulo));
  for (int k = 0; k < campos(); ++k) m_caption[k]->setText(t.Idioma(m_descripcion.campos[k].lineaCaption));
  for (int j = 0; j < static_cast<int>(m_descripcion.opciones.size()); ++j)
    m_caption[filaOpcion(j)]->setText(t.Idioma(m_descripcion.opciones[j]));
  if (filaLetra() >= 0) m_caption[filaLetra()]->setText(t.Idioma(244) + u' ');
  m_labelM[0]->setText(t.Idioma(53));
  m_labelM[1]->setText(t.Idioma(54));
}

void PanelDatos::FijaCaption(int fila, const QString& texto) {
  if (fila >= 0 && fila < filas()) m_caption[fila]->setText(texto);
}

void PanelDatos::AplicaTema(const PaletaTema& t, bool oscuro) {
  m_oscuro = oscuro;
  for (std::vector<QWidget*>* bandas : {&m_bandas, &m_bandasSegundo}) {
    if (bandas->empty()) continue;
    PintaFondo(bandas->back(), t.t6);
    for (int i = 0; i + 1 < static_cast<int>(bandas->size()); ++i) PintaFondo((*bandas)[i], i % 2 == 0 ? t.t1 : t.t2);
  }
  PintaTexto(m_lblDatos, QColor(233, 237, 244));
  if (m_lblSegundo) PintaTexto(m_lblSegundo, QColor(233, 237, 244));
  m_frmDatos->FijaColor(t.t0);
  if (m_linDat1) PintaFondo(m_linDat1, t.t3);
  if (m_frmSegundo) m_frmSegundo->FijaColor(t.t0);
  Colorea(-1);
  if (m_tipoLetra) PintaTexto(m_tipoLetra, t.t3);
  for (auto* l : {m_lblMin, m_lblMax}) PintaTexto(l, t.t3);
  for (QWidget* w : {m_valorMin, m_valorMax}) PintaPregunta(w);
}

void PanelDatos::Colorea(int resaltada) {
  const QColor texto = m_oscuro ? QColor(233, 237, 244) : QColor(20, 20, 70);
  const QColor resalte = m_oscuro ? QColor(255, 255, 0) : QColor(255, 0, 0);
  for (int k = 0; k < filas(); ++k) {
    const QColor color = k == resaltada ? resalte : texto;
    PintaTexto(m_caption[k], color);
    if (k < campos()) PintaCampo(m_dato[k], color);
  }
}

void PanelDatos::Desmarca() {
  m_arrastrando = false;
  Colorea(-1);
}

void PanelDatos::Coloca() {
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  const double marcos = m_descripcion.izquierdaMarcos;
  MueveTw(m_frmDatos, marcos > 0 ? marcos * m.Z : 3.0 * m.b, 3.2 * m.Y);
  if (m_descripcion.anchoPorCaptions) {
    const double th = ColocaPorCaptions();
    const double R = m_descripcion.altoFilaTwips;
    MueveTw(m_lblDatos, Centrado(GeometriaTw(m_frmDatos).ancho, GeometriaTw(m_lblDatos).ancho),
            static_cast<double>(DivEntera(R, 2).value_or(0) - DivEntera(th, 2).value_or(0)));
  } else {
    AjustaATexto(m_lblDatos);
    const QFontMetrics medida(m_frmDatos->font());
    MueveTw(m_lblDatos, Centrado(GeometriaTw(m_frmDatos).ancho, GeometriaTw(m_lblDatos).ancho),
            0.2 * ATwips(medida.height()) + 40);
  }
  ColocaDeslizadorShell();
  OcultaDeslizador();
  m_frmDatos->show();
}

// The measuring font is the largest, from 20 points down, whose line is at
// most 0.6 of a row; the captions are measured in it but drawn at 16
// points, like the title and the fields. Each caption stands e = (row -
// line) \ 2 into its band, so its line sits centred there.
double PanelDatos::ColocaPorCaptions() {
  constexpr double kPuntosPanel = 16;
  const double R = m_descripcion.altoFilaTwips;
  QFont medida = m_frmDatos->font();
  double th = 0;
  for (int z = 20; z >= 1; --z) {
    medida.setPointSize(z);
    th = ATwips(QFontMetrics(medida).height());
    if (th <= 0.6 * R) break;
  }
  const QFontMetrics metrica(medida);
  double maxW = 0;
  for (int k = 0; k < campos(); ++k)
    maxW = std::max(maxW, static_cast<double>(ATwips(metrica.horizontalAdvance(m_caption[k]->text()))));
  const AnchoPorCaptions a = CalculaAnchoPorCaptions(maxW, R);
  const double alto = m_descripcion.altoTwips > 0 ? m_descripcion.altoTwips : Bandas(0) * R;
  DimensionaTw(m_frmDatos, a.ancho, alto);
  const auto a16 = [](QWidget* w) {
    QFont f = w->font();
    f.setPointSizeF(kPuntosPanel);
    w->setFont(f);
  };
  a16(m_lblDatos);
  AjustaATexto(m_lblDatos);
  const double e = static_cast<double>(DivEntera(R - th, 2).value_or(0));
  const double anchoCampo = 2 * R - 120;
  for (int k = 0; k < filas(); ++k) {
    const PuestoFila p = Puesto(k);
    if (p.panel != 0) continue;
    const double arriba = p.banda * R;
    ColocaTw(m_bandas[p.banda - 1], {0, arriba, a.ancho - 25, R});
    a16(m_caption[k]);
    m_caption[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const double anchoCaption = k < campos() ? a.divisor - 2 * e : a.ancho - 2 * e;
    ColocaTw(m_caption[k], {2 * e, arriba + e, anchoCaption, R - e});
    if (k < campos()) {
      a16(m_dato[k]);
      ColocaTw(m_dato[k], {a.centroCampos - std::floor(anchoCampo / 2), arriba + e, anchoCampo, R - e - 30});
    }
  }
  ColocaTw(m_bandas.back(), {0, 0, a.ancho - 25, R});
  // The divider is two pixels wide, from under the title to the bottom.
  ColocaTw(m_linDat1, {a.divisor, R, ATwips(2), alto - R});
  m_linDat1->raise();
  return th;
}

void PanelDatos::MueveA(double izquierdaTw, double arribaTw) {
  MueveTw(m_frmDatos, izquierdaTw, arribaTw);
  ColocaDeslizadorShell();
  if (deslizadorVisible()) ColocaDeslizador();
}

void PanelDatos::ColocaDeslizadorShell() { ColocaDeslizadorBajo(GeometriaTw(m_frmDatos)); }

void PanelDatos::ColocaDeslizadorBajo(const RectTw& panel) {
  // The slider's unit follows the screen up to the 1080-pixel height of the
  // design and no further: the panel above it keeps its design width, so a
  // larger unit would leave the track no length (none at all on 3840 x 2160).
  constexpr int kAltoDisenoTw = 1080 * 15;
  const double unidad = m_descripcion.unidadDeslizadorTw;
  const double b = unidad > 0 ? unidad
                              : std::min(CalculaMedidasTema(AltoPantallaTwips()).b, CalculaMedidasTema(kAltoDisenoTw).b);
  ColocaTw(m_linDes, {panel.izquierda + 2 * b, panel.Abajo() + b, panel.ancho - 4 * b, 240});
  const RectTw pista = GeometriaTw(m_linDes);
  const double altoMando =
      m_descripcion.altoMandoTw ? m_descripcion.altoMandoTw(AltoPantallaTwips()) : RedondeaPar(1.2 * b);
  const double anchoMando = RedondeaPar(0.4 * altoMando);
  const double arribaMando = RedondeaPar(pista.arriba + (pista.alto - altoMando) / 2);
  ColocaTw(m_deslizador, {panel.izquierda, arribaMando, anchoMando, altoMando});
  const double lado = RedondeaPar(1.5 * b);
  ColocaTw(m_datMenos, {panel.izquierda, arribaMando - RedondeaPar(0.15 * b), lado, lado});
  ColocaTw(m_datMas, {panel.Derecha() - lado, arribaMando - RedondeaPar(0.15 * b), lado, lado});
  ColocaTw(m_lblMin, {panel.izquierda, pista.arriba + b, 2400, 400});
  ColocaTw(m_lblMax, {panel.Derecha() - 2400, pista.arriba + b, 2400, 400});
  m_lblMax->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_lblMin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // The limit editors under the limits, kept on the screen (over the
  // limits, where the panel stands low on a short screen).
  const double arribaEditor = pista.arriba + 2 * GeometriaTw(m_lblMin).alto;
  const auto editor = [this, arribaEditor](QWidget* w, double izquierda) {
    RectTw r = GeometriaTw(w);
    r.izquierda = izquierda;
    r.arriba = arribaEditor;
    ColocaTw(w, DentroDePantalla(r, AnchoPantallaTwips(), AltoPantallaTwips()));
  };
  editor(m_valorMin, panel.izquierda);
  editor(m_valorMax, panel.Derecha() - GeometriaTw(m_valorMax).ancho);
}

void PanelDatos::MuestraLetra(const QFont& letra, const QString& nombre) {
  if (!m_tipoLetra) return;
  m_tipoLetra->setText(nombre);
  m_tipoLetra->setFont(letra);
  EtiquetaClic* caption = m_caption[filaLetra()];
  AjustaATexto(m_tipoLetra);
  AjustaATexto(caption);
  const RectTw c = GeometriaTw(caption);
  const RectTw l = GeometriaTw(m_tipoLetra);
  MueveTw(m_tipoLetra, c.Derecha() + 120, c.arriba + static_cast<int>(RedondeaPar(c.alto - l.alto)) / 2);
}

void PanelDatos::FrmDatos_MouseDown(double yTwips) { PulsaBanda(0, yTwips); }
void PanelDatos::FrmSegundo_MouseDown(double yTwips) { PulsaBanda(1, yTwips); }

// The band under the press: its row, or none (the title band and the
// bands the exercise uses) to hide the slider.
void PanelDatos::PulsaBanda(int panel, double yTwips) {
  const double alto = GeometriaTw(panel == 0 ? m_frmDatos : m_frmSegundo).alto;
  if (alto <= 0) return;
  const int fila = FilaEn(panel, static_cast<int>(Int(Bandas(panel) * yTwips / alto)));
  if (fila < 0) OcultaDeslizador();
  else if (fila < campos()) Dato_Click(fila);
  else if (fila == filaLetra()) emit letraPulsada();
  else LabelD_Click(fila);
}

void PanelDatos::LabelD_Click(int fila) {
  if (fila >= 0 && fila < campos()) {
    Dato_Click(fila);
  } else if (fila == filaLetra()) {
    emit letraPulsada();
    OcultaDeslizador();
  } else if (fila == filaOrden()) {
    emit ordenPulsado();
  } else {
    for (int j = 0; j < static_cast<int>(m_descripcion.opciones.size()); ++j)
      if (fila == filaOpcion(j)) emit opcionPulsada(j);
  }
}

void PanelDatos::Dato_Click(int k) {
  m_elegido = k;
  MuestraDeslizador();
}

void PanelDatos::LblDatos_Click() {
  OcultaDeslizador();
  emit tituloPulsado();
}

void PanelDatos::MuestraDeslizador() {
  const Limites& l = m_limites[m_elegido];
  m_minimoDeslizador = l.minimo;
  m_maximoDeslizador = l.maximo;
  m_lblMin->setText(QStringLiteral("min ") + TextoReal(l.minimo));
  m_lblMax->setText(QStringLiteral("max ") + TextoReal(l.maximo));
  ColocaDeslizador();
  m_valorMin->hide();
  m_valorMax->hide();
  Colorea(m_elegido);
  // The track first, so the knob is drawn over it.
  for (QWidget* w : {m_linDes, m_deslizador, static_cast<QWidget*>(m_lblMin), static_cast<QWidget*>(m_lblMax),
                     static_cast<QWidget*>(m_datMenos), static_cast<QWidget*>(m_datMas)}) {
    w->show();
    w->raise();
  }
  emit datoElegido(m_elegido);
}

void PanelDatos::ColocaDeslizador() {
  const RectTw pista = GeometriaTw(m_linDes);
  const RectTw mando = GeometriaTw(m_deslizador);
  // Limits whose minimum is not below the maximum give no scale.
  const auto e = CalculaEscala(m_minimoDeslizador, m_maximoDeslizador, pista.izquierda, pista.ancho, mando.ancho / 2);
  if (!e) return;
  m_escala = e->escala;
  m_desplazamiento = e->desplazamiento;
  MueveTw(m_deslizador, e->IzquierdaMando(Valor(m_elegido)), mando.arriba);
  m_arrastrando = false;
}

void PanelDatos::OcultaDeslizador() {
  m_arrastrando = false;
  Colorea(-1);
  for (QWidget* w : {m_valorMin, m_valorMax, m_deslizador, m_linDes, static_cast<QWidget*>(m_lblMin),
                     static_cast<QWidget*>(m_lblMax), static_cast<QWidget*>(m_datMenos),
                     static_cast<QWidget*>(m_datMas)})
    w->hide();
  emit deslizadorOculto();
}

bool PanelDatos::Dato_KeyPress(int k, int keyAscii) {
  if (keyAscii == 27) {
    m_dato[k]->clear();
    return true;
  }
  if (keyAscii == 13) {
    LimitaDato(k);
    return true;
  }
  return false;
}

void PanelDatos::Dato_LostFocus(int k) { LimitaDato(k); }

// A number in either decimal sign, or nothing.
bool PanelDatos::EsNumeroDato(const QString& texto) {
  return texto.trimmed().isEmpty() || EsNumerico(CambiaSigno(texto, SignosActuales()), SignosActuales().local);
}

void PanelDatos::LimitaDato(int k) {
  // A typed text that is not a number ("300abc") is refused, never read as
  // its leading digits; an emptied field still goes to the minimum.
  const QString texto = m_dato[k]->text();
  if (!EsNumeroDato(texto)) {
    m_dato[k]->setText(m_vigente[k]);
    emit datoRechazado(k);
    return;
  }
  m_vigente[k] = texto;
  if (m_descripcion.escritura == DescripcionPanelDatos::Escritura::Libre) {
    m_dato[k]->setText(TextoReal(std::max(Valor(k), m_descripcion.campos[k].sueloEscrito)));
    emit datoEscrito(k);
    return;
  }
  const Limites& l = m_limites[k];
  const double valor = std::clamp(Valor(k), l.minimo, l.maximo);
  m_dato[k]->setText(TextoReal(valor));
  if (k == m_elegido && deslizadorVisible())
    MueveTw(m_deslizador, RedondeaPar(valor * m_escala + m_desplazamiento), GeometriaTw(m_deslizador).arriba);
  emit datoEscrito(k);
}

void PanelDatos::Deslizador_MouseDown(double xTwips) {
  m_arrastrando = true;
  m_pulsadoX = RedondeaPar(xTwips);
}

void PanelDatos::Deslizador_MouseMove(double xTwips) {
  if (!m_arrastrando) return;
  const RectTw mando = GeometriaTw(m_deslizador);
  double izquierda = mando.izquierda + (xTwips - m_pulsadoX);
  const double valor =
      RedondeaDecimales((izquierda - m_desplazamiento) / m_escala, m_descripcion.campos[m_elegido].decimales);
  double texto = valor;
  if (valor < m_minimoDeslizador) {
    texto = m_minimoDeslizador;
    izquierda = m_minimoDeslizador * m_escala + m_desplazamiento;
  } else if (valor > m_maximoDeslizador) {
    texto = m_maximoDeslizador;
    izquierda = m_maximoDeslizador * m_escala + m_desplazamiento;
  }
  m_dato[m_elegido]->setText(TextoReal(texto));
  MueveTw(m_deslizador, RedondeaPar(izquierda), mando.arriba);
  emit datoDeslizado(m_elegido);
}

void PanelDatos::Deslizador_MouseUp() {
  m_arrastrando = false;
  emit deslizadorSoltado(m_elegido);
}

void PanelDatos::DatMenos_Click() { Paso(-1); }
void PanelDatos::DatMas_Click() { Paso(+1); }

// A field that stops at its limits takes a step larger than the distance to
// the limit only up to the limit, and none past it.
void PanelDatos::Paso(int sentido) {
  const int k = m_elegido;
  const CampoDato& c = m_descripcion.campos[k];
  const Limites& l = m_limites[k];
  const double valor = Valor(k);
  if (c.pasoPropio) emit pasoPedido(k, sentido);
  else if (!c.limitaPaso) FijaTexto(k, TextoReal(valor + sentido * c.paso));
  else if (sentido < 0 && valor > l.minimo) FijaTexto(k, TextoReal(std::max(valor - c.paso, l.minimo)));
  else if (sentido > 0 && valor < l.maximo) FijaTexto(k, TextoReal(std::min(valor + c.paso, l.maximo)));
  emit datoPasado(k);
  MuestraDeslizador();
}

void PanelDatos::LblMin_Click() {
  if (m_descripcion.limitesAlternan && m_valorMin->isVisible()) {
    m_valorMin->hide();
    return;
  }
  m_valorMin->show();
  m_valorMin->raise();
  m_minValor->setText(TextoReal(m_limites[m_elegido].minimo));
  m_minValor->setFocus();
}

void PanelDatos::LblMax_Click() {
  if (m_descripcion.limitesAlternan && m_valorMax->isVisible()) {
    m_valorMax->hide();
    return;
  }
  m_valorMax->show();
  m_valorMax->raise();
  m_maxValor->setText(TextoReal(m_limites[m_elegido].maximo));
  m_maxValor->setFocus();
}

// The value typed as a new limit, when it is a number in either decimal
// sign that keeps the minimum below the maximum.
std::optional<double> PanelDatos::LimiteValido(const QString& tecleado, bool minimo) const {
  const Limites& l = m_limites[m_elegido];
  const QString texto = CambiaSigno(tecleado, SignosActuales());
  if (!EsNumerico(texto, SignosActuales().local)) return std::nullopt;
  const double v = Rdecimal(texto);
  if (minimo ? v >= l.maximo : v <= l.minimo) return std::nullopt;
  if (minimo && v <= 0 && m_descripcion.campos[m_elegido].minimoPositivo) return std::nullopt;
  return v;
}

bool PanelDatos::MinValor_KeyPress(int keyAscii) { return LimiteTecla(true, keyAscii); }
bool PanelDatos::MaxValor_KeyPress(int keyAscii) { return LimiteTecla(false, keyAscii); }

// Esc or Space empties the editor; Enter takes the limit and rescales the
// slider, or puts the old limit back.
bool PanelDatos::LimiteTecla(bool minimo, int keyAscii) {
  QLineEdit* caja = minimo ? m_minValor : m_maxValor;
  if (keyAscii == 27 || keyAscii == 32) {
    caja->clear();
    return keyAscii == 27;
  }
  if (keyAscii != 13) return false;
  Limites& l = m_limites[m_elegido];
  double& limite = minimo ? l.minimo : l.maximo;
  if (const auto v = LimiteValido(caja->text(), minimo)) {
    limite = *v;
    MuestraDeslizador();
  } else {
    caja->setText(TextoReal(limite));
  }
  return true;
}

void PanelDatos::MinValor_LostFocus() { LimiteDejado(true); }
void PanelDatos::MaxValor_LostFocus() { LimiteDejado(false); }

// Leaving an editor takes a number as the limit, with the same refusal of
// inverted limits; the slider is rescaled at the next Enter or row choice.
void PanelDatos::LimiteDejado(bool minimo) {
  const auto v = LimiteValido((minimo ? m_minValor : m_maxValor)->text(), minimo);
  if (!v) return;
  Limites& l = m_limites[m_elegido];
  double& limite = minimo ? l.minimo : l.maximo;
  limite = *v;
  (minimo ? m_minimoDeslizador : m_maximoDeslizador) = limite;
  (minimo ? m_minValor : m_maxValor)->setText(TextoReal(limite));
}

void PanelDatos::TipoLetra_MouseDown() { emit letraPulsada(); }

}  // namespace zev
