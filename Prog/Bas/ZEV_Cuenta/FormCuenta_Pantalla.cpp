// One counting screen: its controls on the field, the fitting of the
// letters to the window, the layout for a run, the presentation of a
// screen with its blank, its colours, and the preview of the letter set.

#include "FormCuenta.h"

#include "PanelTeclado.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "TamanoReal.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "ModosColor.h"

#include "Azar.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace zev {
namespace {

int Redondo(double x) { return static_cast<int>(RedondeaPar(x)); }
double Segundos() { return Reloj::Actual().MonotonicoMs() / 1000.0; }

QString Color(const QColor& c) { return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

void Pinta(QLabel* l, const QColor& texto, const QColor& fondo) {
  l->setStyleSheet(QStringLiteral("color:%1;background:%2;").arg(Color(texto), Color(fondo)));
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, int puntos) {
  auto* l = new QLabel(padre);
  l->setObjectName(nombre);
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(puntos);
  letra.setBold(true);
  l->setFont(letra);
  l->hide();
  return l;
}

}  // namespace

void FormCuenta::CreaPantallaCuenta() {
  LienzoEjercicio* campo = Campo();
  campo->setMouseTracking(true);
  for (int k = 0; k < 2; ++k) {
    m_shpLoca[k] = new QFrame(campo);
    m_shpLoca[k]->setObjectName(QStringLiteral("ShpLoca%1").arg(k));
    m_shpLoca[k]->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shpLoca[k]->hide();
  }
  for (int k = 0; k < 4; ++k) m_labelLoca[k] = Etiqueta(campo, QStringLiteral("LabelLoca%1").arg(k), 16);
  m_labelLoca[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_sacaL = Etiqueta(campo, QStringLiteral("SacaL"), 16);
  m_sacaL->setAlignment(Qt::AlignCenter);
  m_letrita = Etiqueta(campo, QStringLiteral("Letrita"), 16);
  m_letrita->setAlignment(Qt::AlignCenter);
  m_labelCorrecto = Etiqueta(campo, QStringLiteral("LabelCorrecto"), 20);
  m_labelIncorrecto = Etiqueta(campo, QStringLiteral("LabelIncorrecto"), 20);
  m_cuenta = Etiqueta(campo, QStringLiteral("Cuenta"), 16);
  auto* espera = new EtiquetaClic(campo);
  espera->setObjectName(QStringLiteral("Espera"));
  espera->setFont(m_cuenta->font());
  espera->setCursor(Qt::PointingHandCursor);
  espera->hide();
  connect(espera, &EtiquetaClic::Click, this, &FormCuenta::Espera_Click);
  m_espera = espera;
  for (QLabel* l : {m_sacaL, m_letrita, m_labelCorrecto, m_labelIncorrecto, m_cuenta, m_espera,
                    m_labelLoca[0], m_labelLoca[1], m_labelLoca[2], m_labelLoca[3]})
    l->setAttribute(Qt::WA_TransparentForMouseEvents, l != m_espera);
  m_esperaL = new CajaEntrada(campo);
  m_esperaL->setObjectName(QStringLiteral("EsperaL"));
  m_esperaL->setFixedSize(2, 2);
  m_esperaL->hide();
  connect(m_esperaL, &CajaEntrada::KeyPress, this, [this](int k, bool* tragada) {
    *tragada = true;
    EsperaL_KeyPress(k);
  });
  m_teclado = new PanelTeclado(campo);
  connect(m_teclado, &PanelTeclado::Tecla_Click, this, &FormCuenta::Tecla_Click);
}

QFont FormCuenta::LetraCampo() const {
  QFont letra(fuenteLetra());
  letra.setBold(negrita());
  letra.setItalic(italica());
  FijaPuntosReales(letra, m_ajuste.puntos);
  return letra;
}

std::array<double, 2> FormCuenta::MideLetra(double puntos) const {
  QFont letra(fuenteLetra());
  letra.setBold(negrita());
  letra.setItalic(italica());
  FijaPuntosReales(letra, puntos, 0.5);
  const QFontMetrics m(letra);
  return {ATwips(m.horizontalAdvance(QStringLiteral("W"))), ATwips(m.height())};
}

bool FormCuenta::EscalaValida() const { return m_escala.has_value(); }

// Sizes from the physical screen of Comunes; a letter size that leaves no
// room comes down 1 mm at a time, lines and characters to what fits.
void FormCuenta::CalculaMedidas() {
  const double W = RedondeaPar(ATwips(width()));
  const double H = RedondeaPar(ATwips(height()));
  m_escala = EscalaPantalla(W, H, anchoPantalla(), altoPantalla(), enPulgadas());
  if (!m_escala) return;
  PanelDatos* datos = panelDatos();
  const cuenta::Ajuste ajuste = cuenta::AjustaMedidas(
      W, H, *m_escala, Rdecimal(TextoDato(4)), Rdecimal(TextoDato(5)), Rdecimal(TextoDato(6)),
      Redondo(Rdecimal(TextoDato(2))), Redondo(Rdecimal(TextoDato(3))), [this](double p) { return MideLetra(p); });
  if (ajuste.error) {
    // No letter of 1 mm fits: the panel keeps the last size that fitted,
    // its limit and the maxima of lines and characters.
    AvisaError(QStringLiteral("Text size error"));
    return;
  }
  m_ajuste = ajuste;
  if (m_ajuste.maximoTamano) {
    datos->FijaLimites(4, {*m_ajuste.maximoTamano, datos->limites(4).minimo});
    FijaTextoDato(4, TextoLocal(m_ajuste.tamanoMm));
  }
  if (m_ajuste.lineas != Redondo(Rdecimal(TextoDato(2)))) FijaTextoDato(2, QString::number(m_ajuste.lineas));
  if (m_ajuste.caracteres != Redondo(Rdecimal(TextoDato(3)))) FijaTextoDato(3, QString::number(m_ajuste.caracteres));
  // The slider of these rows reaches what fits the screen.
  datos->FijaLimites(2, {static_cast<double>(m_ajuste.maximoLineas), datos->limites(2).minimo});
  datos->FijaLimites(3, {static_cast<double>(m_ajuste.maximoCaracteres), datos->limites(3).minimo});
  datos->FijaCaption(2, Mensaje(11) + QString::number(m_ajuste.maximoLineas) + u')');
  datos->FijaCaption(3, Mensaje(12) + QString::number(m_ajuste.maximoCaracteres) + u')');
  Campo0()->setFont(LetraCampo());
}

void FormCuenta::LimitaCaracteres() {
  if (cargando() || Rdecimal(TextoDato(3)) == 0) return;
  int C = Redondo(Rdecimal(TextoDato(3)));
  CalculaMedidas();
  const double w = ATwips(QFontMetrics(Campo()->font()).horizontalAdvance(QStringLiteral("M"))) + m_ajuste.espacioH;
  const double W = ATwips(width());
  if (w > 0 && (C + 2) * w > W) {
    C = Redondo(W / w) - 2;
    FijaTextoDato(3, QString::number(C));
  }
}

void FormCuenta::GeneraTexto() {
  m_texto = cuenta::GeneraTexto(
      cuenta::JuegoLetras(conmutador(Conmutador::Capital) == 1, conmutador(Conmutador::Dislexia) == 1), m_L, m_C,
      m_objetivoAnterior, Azar::Actual());
  if (m_texto.objetivo.isEmpty()) m_texto.objetivo = m_objetivoAnterior;
  m_objetivoAnterior = m_texto.objetivo;
  m_sacaL->setText(m_texto.objetivo);
  // The screen was laid out for the letter asked before; a wider one ("m"
  // after "i") takes its own width about the same centre.
  const RectTw antes = GeometriaTw(m_letrita);
  m_letrita->setText(m_texto.objetivo);
  AjustaATexto(m_letrita);
  MueveTw(m_letrita, antes.izquierda + (antes.ancho - GeometriaTw(m_letrita).ancho) / 2, antes.arriba);
}

// A legend right of its box stands at its designed distance from the asked
// letter, or a gap right of the box where a narrow screen or a large letter
// would put it against the box's frame.
double FormCuenta::IzquierdaLeyenda(const QWidget* caja) const {
  const RectTw c = GeometriaTw(caja);
  return std::max(GeometriaTw(m_letrita).izquierda + m_W / 10, c.izquierda + c.ancho + kHuecoLeyenda);
}

// The time and count legends of a checked screen beside their boxes, and
// the verdict, on the time legend's line, a gap past its end where the
// legend had to move right.
void FormCuenta::ColocaLeyendas() {
  MueveTw(m_labelLoca[3], IzquierdaLeyenda(m_shpLoca[0]), GeometriaTw(m_labelLoca[3]).arriba);
  MueveTw(m_labelLoca[2], IzquierdaLeyenda(m_shpLoca[1]), GeometriaTw(m_labelLoca[2]).arriba);
  const RectTw tiempo = GeometriaTw(m_labelLoca[3]);
  const double izquierda =
      std::max(GeometriaTw(m_letrita).izquierda + m_W / 5, tiempo.izquierda + tiempo.ancho + kHuecoLeyenda);
  for (QLabel* v : {m_labelCorrecto, m_labelIncorrecto}) MueveTw(v, izquierda, GeometriaTw(v).arriba);
}

void FormCuenta::DisponePantalla() {
  AplicaColores();
  m_vistaPrevia = false;
  Campo0()->hide();
  LienzoEjercicio* campo = Campo();
  campo->setGeometry(0, 0, width(), height());
  campo->show();
  campo->raise();
  m_W = RedondeaPar(ATwips(campo->width()));
  m_H = RedondeaPar(ATwips(campo->height()));
  const double W = m_W, H = m_H;
  m_labelLoca[0]->setText(Mensaje(17));
  m_labelCorrecto->setText(Mensaje(18));
  m_labelIncorrecto->setText(Mensaje(19));
  m_labelLoca[1]->setText(Mensaje(20));
  m_leyendas = conmutador(Conmutador::Leyendas) == 1;
  const int borde = m_leyendas ? 5 : 1;
  CalculaMedidas();
  const QFont letra = LetraCampo();
  campo->setFont(letra);
  const double eh = m_ajuste.espacioH;
  const double cw = ATwips(QFontMetrics(letra).horizontalAdvance(QStringLiteral("W"))) + eh;
  const double ch = ATwips(QFontMetrics(letra).height()) + m_ajuste.espacioV;
  const double b = RedondeaPar(H / 26);
  m_esquinaAncho = Redondo(W / 15);
  m_esquinaAlto = Redondo(H / 10);
  m_L = Redondo(Rdecimal(TextoDato(2)));
  if (m_L == 0) m_L = m_ajuste.maximoLineas;
  m_C = Redondo(Rdecimal(TextoDato(3)));
  if (m_C == 0) m_C = cw > 0 ? Redondo(W / cw - 2) : 1;
  m_L = std::max(m_L, 1);
  m_C = std::max(m_C, 1);
  m_disposicion = cuenta::DisponeLetras(W, H, m_L, m_C, cw, ch, eh);
  const double t0 = m_disposicion.arriba;
  const double yb = m_disposicion.abajo;
  AjustaATexto(m_cuenta);
  m_cuenta->setText(QStringLiteral("99 / 100"));
  AjustaATexto(m_cuenta);
  MueveTw(m_cuenta, W - GeometriaTw(m_cuenta).ancho - 120, 100);
  m_cuenta->clear();
  // The target row.
  const double xc = W / 2 - 4000;
  AjustaATexto(m_labelLoca[0]);
  MueveTw(m_labelLoca[0], xc + 4500, t0);
  QFont grande = letra;
  m_sacaL->setFont(grande);
  ColocaTw(m_shpLoca[0], {xc + 5820, t0, cw + 300, ch + 120});
  const RectTw caja = GeometriaTw(m_shpLoca[0]);
  const RectTw etiqueta0 = GeometriaTw(m_labelLoca[0]);
  ColocaTw(m_sacaL, {caja.izquierda, etiqueta0.arriba + etiqueta0.alto / 2 - ch / 2, caja.ancho, ch});
  MueveTw(m_shpLoca[0], caja.izquierda, GeometriaTw(m_sacaL).arriba + ch / 2 - caja.alto / 2);
  // The answer row.
  const double ya = yb + 0.75 * b;
  ColocaTw(m_labelLoca[1], {xc - 400, ya, 5500, 600});
  QFont respuesta(QStringLiteral("Arial"));
  respuesta.setPointSize(20);
  respuesta.setBold(true);
  CajaEntrada* entra = Entra();
  entra->setFont(respuesta);
  entra->setAlignment(Qt::AlignCenter);
  entra->setMaxLength(8);
  entra->setFixedSize(APixeles(1200), QFontMetrics(respuesta).height() + 8);
  MueveTw(entra, xc + 5940, ya);
  const RectTw e = GeometriaTw(entra);
  ColocaTw(m_shpLoca[1], {xc + 5820, ya - 160, e.ancho + 240, e.alto + 320});
  m_letrita->setFont(m_labelLoca[1]->font());
  AjustaATexto(m_letrita);
  MueveTw(m_letrita, xc + GeometriaTw(m_labelLoca[1]).ancho - GeometriaTw(m_letrita).ancho / 2, ya);
  const double xl = GeometriaTw(m_letrita).izquierda;
  // The verdicts as wide as their texts at their 20 points, never clipped.
  AjustaATexto(m_labelCorrecto);
  AjustaATexto(m_labelIncorrecto);
  MueveTw(m_labelCorrecto, xl + W / 5, t0 - 80);
  MueveTw(m_labelIncorrecto, xl + W / 5, t0 - 80);
  MueveTw(m_labelLoca[3], xl + W / 10, t0);
  MueveTw(m_labelLoca[2], xl + W / 10, ya);
  AjustaATexto(m_espera);
  const bool lleno = m_L >= m_ajuste.maximoLineas;
  MueveTw(m_espera, lleno ? 1200 : Centrado(W, GeometriaTw(m_espera).ancho), lleno ? b : ya + 3 * b);
  for (QFrame* f : m_shpLoca) f->setLineWidth(borde);
  const QColor fondo = colores().fondo;
  for (QLabel* l : {m_labelLoca[0], m_labelLoca[1], m_labelLoca[2], m_labelLoca[3], m_sacaL, m_letrita, m_espera})
    Pinta(l, colores().texto, fondo);
  Pinta(m_cuenta, colores().marco, fondo);
  Pinta(m_labelCorrecto, QColor(192, 255, 255), fondo);
  Pinta(m_labelIncorrecto, QColor(255, 0, 0), fondo);
  MueveTw(m_teclado, W - GeometriaTw(m_teclado).ancho, (H - GeometriaTw(m_teclado).alto) / 2);
  m_teclado->Colorea(fondo, colores().texto);
  m_teclado->hide();
  ColoreaCuenta();
  MueveTw(m_esperaL, W, H);
  m_esperaL->setEnabled(false);
}

void FormCuenta::ColoreaCuenta() {
  const QColor marco = colores().marco;
  const QColor texto = colores().texto;
  const QColor fondo = colores().fondo;
  for (QFrame* f : m_shpLoca)
    f->setStyleSheet(QStringLiteral("QFrame{border:%1px solid %2;background:transparent;}")
                         .arg(std::max(1, APixeles(15.0 * f->lineWidth())))
                         .arg(Color(marco)));
  for (QLabel* l : {m_labelLoca[0], m_labelLoca[1], m_labelLoca[2], m_labelLoca[3], m_sacaL, m_letrita})
    Pinta(l, texto, fondo);
  Entra()->setStyleSheet(QStringLiteral("color:%1;background:%2;border:none;").arg(Color(texto), Color(fondo)));
  // The target stands inside its box without covering the box's sides.
  m_sacaL->setStyleSheet(QStringLiteral("color:%1;background:transparent;").arg(Color(texto)));
}

void FormCuenta::DibujaLetras(bool resaltaObjetivo) {
  QPainter p(&Campo()->Imagen());
  const QFont letra = LetraCampo();
  p.setFont(letra);
  const int ascenso = QFontMetrics(letra).ascent();
  for (int k = 0; k < m_texto.letras.size() && k < static_cast<int>(m_disposicion.lugares.size()); ++k) {
    const bool objetivo = resaltaObjetivo && m_texto.letras[k] == m_texto.objetivo;
    p.setPen(objetivo ? colores().resalte : colores().texto);
    const cuenta::Lugar& l = m_disposicion.lugares[k];
    p.drawText(APixeles(l.x), APixeles(l.y) + ascenso, m_texto.letras[k]);
  }
}

// The screen shows after a blank of 0.1 s held on the clock; its time
// starts once the letters stand.
void FormCuenta::PresentaCuenta(bool pausaBlanca) {
  for (QWidget* w : {static_cast<QWidget*>(m_espera), static_cast<QWidget*>(m_labelLoca[2]),
                     static_cast<QWidget*>(m_labelLoca[3]), static_cast<QWidget*>(m_shpLoca[1]),
                     static_cast<QWidget*>(m_labelCorrecto), static_cast<QWidget*>(m_labelIncorrecto)})
    w->hide();
  m_sacaL->show();
  m_shpLoca[0]->show();
  for (QLabel* l : {m_labelLoca[0], m_labelLoca[1], m_letrita}) l->setVisible(m_leyendas);
  m_cuenta->setText(QStringLiteral("%1 / %2").arg(m_pantalla).arg(m_numeroPantallas));
  AjustaATexto(m_cuenta);
  MueveTw(m_cuenta, m_W - GeometriaTw(m_cuenta).ancho - 120, 100);
  m_cuenta->show();
  Entra()->clear();
  const Exposicion& exposicion = m_fases.exposicion();
  if (pausaBlanca) {
    // The blank field is on the screen for 0.1 s before the letters.
    exposicion.Muestra([this] { Campo()->Limpia(colores().fondo); }, 0.1);
  } else {
    ColoreaCuenta();
    Campo()->Limpia(colores().fondo);
  }
  exposicion.Presenta([this] { DibujaLetras(false); });
  Entra()->show();
  Entra()->raise();
  m_sacaL->show();
  m_shpLoca[1]->show();
  m_respondida = false;
  if (m_corriendo) m_fases.Entra(FaseCuenta::Responde);
  m_inicioPantalla = Segundos();
  Entra()->clear();
  Entra()->setFocus();
}

// The letter set, seven to a row, in the settings in force, in the box
// under the results panel.
void FormCuenta::DibujaMuestra() {
  if (cargando()) return;
  m_vistaPrevia = true;
  m_espera->hide();
  m_sacaL->hide();
  m_esperaL->hide();
  AplicaColores();
  const RectTw resultados = GeometriaTw(FrmResultados());
  const RectTw color = modosColor() ? GeometriaTw(modosColor()->FrmColor()) : resultados;
  // Under the colour and results panels, across both wherever the screen
  // has them stand, and under the lower of the two where a small screen
  // puts the colour panel under the results panel.
  const double arriba = std::max(resultados.Abajo(), color.Abajo()) + 120;
  const double alto = ATwips(height()) - arriba - 240;
  const double ancho = std::max(color.Derecha(), resultados.Derecha()) - color.izquierda;
  ColocaTw(Campo0(), {color.izquierda, arriba, ancho, std::max(0.0, alto)});
  LienzoEjercicio* caja = Campo0();
  caja->show();
  caja->lower();
  for (QLabel* l : m_labelLoca) l->hide();
  CalculaMedidas();
  caja->Limpia(colores().fondo);
  if (!m_escala) {
    caja->update();
    return;
  }
  const QFont letra = LetraCampo();
  const QFontMetrics m(letra);
  const double cw = ATwips(m.horizontalAdvance(QStringLiteral("W"))) + m_ajuste.espacioH;
  const double ch = ATwips(m.height()) + m_ajuste.espacioV;
  const double w0 = ATwips(caja->width());
  const double h0 = ATwips(caja->height());
  const QString juego =
      cuenta::LetrasMuestra(conmutador(Conmutador::Capital) == 1, conmutador(Conmutador::Dislexia) == 1);
  QPainter p(&caja->Imagen());
  p.setFont(letra);
  p.setPen(colores().texto);
  // The rows the set takes are centred in the box (five rows stand as
  // the design has them); a box too low for them all shows the first rows
  // from its top, so the preview always begins with the set's first letter.
  const int letras = static_cast<int>(std::min<qsizetype>(juego.size(), 35));
  const int filas = (letras + 6) / 7;
  const double primera = std::max(0.0, (h0 - filas * ch) / 2);
  for (int q = 1; q <= letras; ++q) {
    const int r = (q - 1) / 7;
    const int c = (q - 1) % 7 + 1;
    const QString l = juego.mid(q - 1, 1);
    const double x = (w0 - 6 * cw) / 2 + (c - 1) * cw - ATwips(m.horizontalAdvance(l)) / 2;
    const double y = primera + r * ch;
    // A letter the box cannot hold whole is left out: the preview shows
    // fewer letters, never a cut one (a slanted font's ink may reach past
    // the letter's advance).
    const QPoint origen(APixeles(x), APixeles(y));
    const QRect ocupa = QRect(origen, QSize(m.horizontalAdvance(l), m.height())) |
                        m.boundingRect(l).translated(origen + QPoint(0, m.ascent()));
    if (!caja->rect().contains(ocupa)) continue;
    p.drawText(APixeles(x), APixeles(y) + m.ascent(), l);
  }
  p.end();
  caja->update();
}

}  // namespace zev
