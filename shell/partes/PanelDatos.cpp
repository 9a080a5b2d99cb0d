// The data panel: its rows, captions and fields, their layout and colours,
// and what a press on a row means.

#include "PanelDatos.h"

#include "MedidasTema.h"
#include "PaletaTema.h"
#include "PanelPulsable.h"
#include "TextosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace zev {

int PanelDatos::CodigoTecla(const QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) return 27;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Space) return 32;
  return 0;
}

PanelDatos::PanelDatos(DescripcionPanelDatos descripcion, QWidget* ventana)
    : m_descripcion(std::move(descripcion)), m_ventana(ventana) {
  RestableceLimites();
  CreaFilas();
  CreaDeslizador();
  OcultaDeslizador();
  if (!m_descripcion.camposEnTurno.empty()) FijaCampoEnTurno(m_descripcion.camposEnTurno.front());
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

bool PanelDatos::FueraDeTurno(int fila) const {
  const auto& turno = m_descripcion.camposEnTurno;
  return fila != m_enTurno && std::find(turno.begin(), turno.end(), fila) != turno.end();
}

PanelDatos::PuestoFila PanelDatos::Puesto(int fila) const {
  const int primero = CamposPrimero();
  if (fila >= primero && fila < campos()) return {1, fila - primero + 1};
  int banda = fila < primero ? fila + 1 : fila - (campos() - primero) + 1;
  const auto& turno = m_descripcion.camposEnTurno;
  if (!turno.empty()) {
    const auto [menor, mayor] = std::minmax_element(turno.begin(), turno.end());
    if (fila >= *menor && fila <= *mayor) banda = *menor + 1;
    else if (fila > *mayor) banda -= static_cast<int>(turno.size()) - 1;
  }
  return {0, banda};
}

void PanelDatos::FijaCampoEnTurno(int k) {
  const auto& turno = m_descripcion.camposEnTurno;
  if (std::find(turno.begin(), turno.end(), k) == turno.end()) return;
  m_enTurno = k;
  for (int j : turno) {
    m_caption[j]->setVisible(j == k);
    m_dato[j]->setVisible(j == k);
  }
}

int PanelDatos::FilaEn(int panel, int banda) const {
  for (int k = 0; k < filas(); ++k) {
    if (FueraDeTurno(k)) continue;
    const PuestoFila p = Puesto(k);
    if (p.panel == panel && p.banda == banda) return k;
  }
  return -1;
}

// The rows' lowest band and the title: the fields taking turns share one
// band whichever is in force, also while the panel is first laid out,
// before the exercise names one.
int PanelDatos::Bandas(int panel) const {
  int filasPanel = 0;
  for (int k = 0; k < filas(); ++k) {
    const PuestoFila p = Puesto(k);
    if (p.panel == panel) filasPanel = std::max(filasPanel, p.banda);
  }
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
    dato->setReadOnly(m_descripcion.campos[k].soloCalculado);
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

QString PanelDatos::Texto(int k) const { return m_dato[k]->text(); }
void PanelDatos::FijaTexto(int k, const QString& texto) { m_dato[k]->setText(texto); }
double PanelDatos::Valor(int k) const { return Rdecimal(m_dato[k]->text()); }

double PanelDatos::ValorTipado(int k) const {
  const double v = Valor(k);
  if (m_descripcion.campos[k].tipo == TipoDato::Real) return v;
  if (!std::isfinite(v)) return 0;
  return std::clamp(RedondeaPar(v), -2147483648.0, 2147483647.0);
}

std::vector<double> PanelDatos::LeeValores() const {
  std::vector<double> valores;
  for (int k = 0; k < campos(); ++k) valores.push_back(ValorTipado(k));
  return valores;
}

void PanelDatos::EscribeValor(int k, double valor) {
  if (k < 0 || k >= campos()) return;
  const Limites& l = m_limites[k];
  m_dato[k]->setText(TextoLocal(valor));
  if (Valor(k) > l.maximo) m_dato[k]->setText(TextoLocal(l.maximo));
  if (Valor(k) < l.minimo) m_dato[k]->setText(TextoLocal(l.minimo));
}

void PanelDatos::EscribeValores(const std::vector<double>& valores) {
  for (int k = 0; k < static_cast<int>(valores.size()); ++k) EscribeValor(k, valores[k]);
}

bool PanelDatos::FijaLimites(int k, const Limites& l) {
  if (k < 0 || k >= campos() || !(l.minimo <= l.maximo)) return false;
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
  const double izquierda = m_descripcion.izquierdaUnidades > 0 ? m_descripcion.izquierdaUnidades * m.b
                           : marcos > 0                         ? marcos * m.Z
                                                                : 3.0 * m.b;
  const double arriba = m_descripcion.arribaUnidades > 0 ? m_descripcion.arribaUnidades * m.b : 3.2 * m.Y;
  MueveTw(m_frmDatos, izquierda, arriba);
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

// Each size tried loads a font. A line grows with its size, so the size is
// first estimated from the line at 20 points and then moved up or down one
// size at a time to the largest that fits, instead of trying every size
// from 20 down: three sizes loaded where the walk down loaded six or seven.
QFont LetraMedidaCaptions(QFont letra, double altoFila, double& alto) {
  const double tope = 0.6 * altoFila;
  const auto altoA = [&letra](int puntos) {
    letra.setPointSize(puntos);
    return static_cast<double>(ATwips(QFontMetrics(letra).height()));
  };
  alto = altoA(20);
  if (alto <= tope) return letra;
  int puntos = std::clamp(static_cast<int>(20 * tope / alto), 1, 19);
  alto = altoA(puntos);
  if (alto <= tope) {
    while (puntos < 19) {
      const double siguiente = altoA(puntos + 1);
      if (siguiente > tope) break;
      ++puntos;
      alto = siguiente;
    }
  } else {
    while (puntos > 1) {
      alto = altoA(--puntos);
      if (alto <= tope) break;
    }
  }
  letra.setPointSize(puntos);
  return letra;
}

void PanelDatos::AnticipaMedidas(const QFont& letra) const {
  if (!m_descripcion.anchoPorCaptions) return;
  double th = 0;
  LetraMedidaCaptions(letra, m_descripcion.altoFilaTwips, th);
}

// The measuring font is the largest, from 20 points down, whose line is at
// most 0.6 of a row; the captions are measured in it but drawn at 16
// points, like the title and the fields. Each caption stands e = (row -
// line) \ 2 into its band, so its line sits centred there.
double PanelDatos::ColocaPorCaptions() {
  constexpr double kPuntosPanel = 16;
  const double R = m_descripcion.altoFilaTwips;
  double th = 0;
  QFont medida = LetraMedidaCaptions(m_frmDatos->font(), R, th);
  const QFontMetrics metrica(medida);
  double maxW = 0;
  const MargenCaptions& margen = m_descripcion.margenCaptions;
  // With a margin the option rows' captions count too, as the panel ends
  // that margin after the widest caption of any row.
  const auto cuentaFila = [&](int k) { return margen.ancho > 0 ? Puesto(k).panel == 0 && k != filaLetra() : true; };
  for (int k = 0; k < (margen.ancho > 0 ? filas() : campos()); ++k)
    if (cuentaFila(k))
      maxW = std::max(maxW, static_cast<double>(ATwips(metrica.horizontalAdvance(m_caption[k]->text()))));
  AnchoPorCaptions a = CalculaAnchoPorCaptions(maxW, R, m_descripcion.filasSobreCaptions);
  if (margen.ancho > 0) {
    a.ancho = maxW + margen.ancho;
    a.divisor = maxW + margen.divisor;
    a.centroCampos = maxW + margen.centroCampos;
  }
  if (m_ajusteAncho) {
    // The exercise's width where it gives more: the divider
    // and the fields keep their places from the right edge.
    const double ancho = m_ajusteAncho(medida, a.ancho);
    if (ancho > a.ancho) {
      a.divisor += ancho - a.ancho;
      a.centroCampos += ancho - a.ancho;
      a.ancho = ancho;
    }
  }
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
  // A field stands inside its band: with a margin narrower than a row
  // either side of the fields' centre, it narrows to fit.
  const double anchoCampo =
      margen.ancho > 0 ? std::min(2 * R - 120, 2 * (a.ancho - 25 - a.centroCampos) - 60) : 2 * R - 120;
  for (int k = 0; k < filas(); ++k) {
    const PuestoFila p = Puesto(k);
    if (p.panel != 0) continue;
    const double arriba = p.banda * R;
    ColocaTw(m_bandas[p.banda - 1], {0, arriba, a.ancho - 25, R});
    a16(m_caption[k]);
    m_caption[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Each caption ends at the divider (or, without a field, at the panel's
    // right edge).
    const double izquierdaCaption = margen.izquierdaCaption > 0 ? margen.izquierdaCaption : 2 * e;
    const double anchoCaption = (k < campos() ? a.divisor : a.ancho) - izquierdaCaption;
    ColocaTw(m_caption[k], {izquierdaCaption, arriba + e, anchoCaption, R - e});
    if (k < campos()) {
      a16(m_dato[k]);
      ColocaTw(m_dato[k], {a.centroCampos - std::floor(anchoCampo / 2), arriba + e, anchoCampo, R - e - 30});
    }
  }
  ColocaTw(m_bandas.back(), {0, 0, a.ancho - m_descripcion.recorteBandaTituloTw, R});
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
  if (fila < 0 || (fila < campos() && m_descripcion.campos[fila].soloCalculado)) {
    OcultaDeslizador();
    emit filaSinDeslizador();
  } else if (fila < campos()) Dato_Click(fila);
  else if (fila == filaLetra()) emit letraPulsada();
  else if (m_descripcion.opcionesBandaAparte && fila != filaOrden()) {
    for (int j = 0; j < static_cast<int>(m_descripcion.opciones.size()); ++j)
      if (fila == filaOpcion(j)) emit opcionBandaPulsada(j);
  } else LabelD_Click(fila);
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
  if (m_descripcion.campos[k].soloCalculado) return OcultaDeslizador();
  m_elegido = k;
  MuestraDeslizador();
}

void PanelDatos::LblDatos_Click() {
  OcultaDeslizador();
  emit tituloPulsado();
}

void PanelDatos::TipoLetra_MouseDown() { emit letraPulsada(); }

}  // namespace zev
