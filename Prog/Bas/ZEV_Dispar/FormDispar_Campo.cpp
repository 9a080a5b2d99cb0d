// The field of the fixation disparity test: the preview, the instruction
// screen, a series of presentations with its keys and mouse, the flash, the
// readings, the results panel and the session summary.

#include "FormDispar.h"

#include "CurvaDispar.h"

#include "Aviso.h"
#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"
#include "PaletaTema.h"
#include "Parpadeo.h"
#include "Prismas.h"
#include "ResumenSesion.h"

#include "Azar.h"
#include "Decimales.h"
#include "Disposicion.h"
#include "Glifos.h"
#include "Numeros.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cmath>

namespace zev {
namespace {

int SumaRGB(const FilaColores& c, int i) { return c[i] + c[i + 1] + c[i + 2]; }

}  // namespace

void FormDispar::CalculaGeometria() {
  m_escala = dispar::CalculaEscala(ATwips(width()), ATwips(height()), CentimetrosPantalla(anchoPantalla(), enPulgadas()),
                                   CentimetrosPantalla(altoPantalla(), enPulgadas()), m_distanciaCm);
  if (!m_escala) return;
  m_figura = dispar::CalculaFigura(Rdecimal(TextoDato(2)), Rdecimal(TextoDato(3)), Rdecimal(TextoDato(6)),
                                   Rdecimal(TextoDato(7)), m_escala->twipsPorMmX);
}

// The field in its colours: the background, the letters when they are on,
// the cross and the arrow of the phase, each as the flash leaves it; the
// frame is flushed at once and not held, so keys are read while it flashes.
void FormDispar::PintaCampo() {
  if (!m_escala) return;
  LienzoEjercicio* campo = Campo();
  const QColor fondo = ColorDeFila(m_color1, 0);
  const QColor a = ColorDeFila(m_color1, 3), b = ColorDeFila(m_color1, 6);
  dispar::Vista v;
  v.fondo = fondo;
  v.flecha = opcion(Flecha) == 0 ? a : b;
  v.cruz = opcion(Flecha) == 0 ? b : a;
  v.cruzVisible = m_cruzVisible;
  v.flechaArriba = m_faseH && m_flechaVisible;
  v.flechaDerecha = m_faseV && m_flechaVisible;
  const dispar::Trazos t = dispar::ColocaTrazos(m_figura, {m_pos.cx, m_pos.cy}, m_pos.ax, m_pos.ay);
  const RectTw c = GeometriaTw(campo);
  Exposicion(campo).Presenta([&] {
    campo->Limpia(fondo);
    if (m_conFondo && m_corriendo)
      dispar::DibujaFondoTexto(campo->Imagen(), ATwips(1), c.ancho, c.alto, {m_pos.cx, m_pos.cy}, m_fondoTexto);
    dispar::DibujaEstimulo(campo->Imagen(), ATwips(1), m_figura, t, v);
    campo->update();
  });
}

void FormDispar::DibujaMuestra() {
  if (m_ocupado || !arrancado()) return;
  m_corriendo = false;
  const RectTw r = GeometriaTw(FrmResultados());
  ColocaTw(Campo(), {r.izquierda, r.arriba + r.alto + 120, r.ancho, r.ancho});
  CalculaGeometria();
  if (!m_escala) return;
  const RectTw c = GeometriaTw(Campo());
  m_pos.cx = c.ancho / 2;
  m_pos.cy = c.alto / 2;
  if (m_recentra) {
    m_pos.ax = m_pos.cx;
    m_pos.ay = m_pos.cy;
    m_recentra = false;
  }
  for (QLabel* l : {m_cuenta, m_lblH, m_lblV}) l->hide();
  const int o = opcion(Orientacion);
  m_faseH = o != 1;
  m_faseV = o != 0;
  m_cruzVisible = m_flechaVisible = true;
  m_parpadeo->Para();
  m_parpadeo->FijaRitmo(Rdecimal(TextoDato(4)), Rdecimal(TextoDato(5)));
  PintaCampo();
  if (opcion(Flash) != 0) m_parpadeo->Arranca();
}

void FormDispar::CmdInicio_Click() { MuestraAviso(); }

void FormDispar::CmdAjustes_Click() {
  OcultaPaneles();
  Campo()->show();
  m_recentra = true;
  DibujaMuestra();
  MuestraEscalaPrismas();
}

// A scale in prism dioptres across the screen at the working distance, one
// tick a dioptre, with the arrow above its centre pointing down at it.
void FormDispar::MuestraEscalaPrismas() {
  const double W = ATwips(width()), H = ATwips(height());
  ColocaTw(m_campoA, {0, 0, W, H});
  const QColor fondo = ColorDeFila(m_color1, 0);
  const QColor a = ColorDeFila(m_color1, 3), b = ColorDeFila(m_color1, 6);
  const QColor flecha = opcion(Flecha) == 0 ? a : b, escala = opcion(Flecha) == 0 ? b : a;
  m_campoA->Limpia(fondo);
  m_campoA->show();
  m_campoA->raise();
  CalculaGeometria();
  if (!m_escala) return;
  const double k = m_escala->kH;
  const int m = static_cast<int>(RedondeaPar(k * W / 2));
  const double paso = RedondeaPar(1 / k);
  const double h = m_figura.s;
  const double largo = Rdecimal(TextoDato(7)) * h / 50, hueco = Rdecimal(TextoDato(6)) * h / 50;
  const double cx = W / 2, cy = H / 2, t = ATwips(1);
  QPainter p(&m_campoA->Imagen());
  p.setPen(QPen(escala, m_figura.w, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(0, cy / t), QPointF(W / t, cy / t));
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(m > 20 ? 10 : m > 15 ? 14 : m > 10 ? 20 : 28);
  p.setFont(letra);
  const QFontMetricsF medida(letra);
  for (int i = -m; i <= m; ++i) {
    const double x = (cx + paso * i) / t;
    p.drawLine(QPointF(x, cy / t), QPointF(x, (cy + largo) / t));
    const QString numero = QString::number(i);
    p.drawText(QPointF(x - medida.horizontalAdvance(numero) / 2, (cy + largo) / t + medida.ascent()), numero);
  }
  p.setPen(QPen(flecha, m_figura.w, Qt::SolidLine, Qt::FlatCap));
  const QPointF punta(cx / t, (cy - hueco) / t);
  p.drawLine(QPointF(cx / t, (cy - largo - hueco) / t), punta);
  p.drawLine(punta, QPointF((cx - largo / 8) / t, (cy - hueco - largo / 5) / t));
  p.drawLine(punta, QPointF((cx + largo / 8) / t, (cy - hueco - largo / 5) / t));
  p.end();
  m_campoA->update();
}

// The instruction screen: on the left a cross with the arrow under it and
// the word for horizontal between the glyphs for left and right; on the
// right a cross with the arrow left of it and the word for vertical between
// the glyphs for down and up. The arrows take colour A and the crosses
// colour B, whatever the arrow-colour setting.
void FormDispar::MuestraAviso() {
  OcultaPaneles();
  m_parpadeo->Para();
  const QColor fondo = ColorDeFila(m_color1, 0);
  const QColor a = ColorDeFila(m_color1, 3), b = ColorDeFila(m_color1, 6);
  const QString wingdings = QStringLiteral("Wingdings");
  m_aviso->FijaTexto(4, GlifoUnicode(wingdings, QChar(0xE7)) + u' ' + textos().Idioma(277) + u' ' +
                            GlifoUnicode(wingdings, QChar(0xE8)));
  m_aviso->FijaTexto(5, GlifoUnicode(wingdings, QChar(0xEA)) + u' ' + textos().Idioma(278) + u' ' +
                            GlifoUnicode(wingdings, QChar(0xE9)));
  m_aviso->FijaCentroLinea(4, 0.3);
  m_aviso->FijaCentroLinea(5, 0.7);
  const double W = ATwips(width()), H = ATwips(height());
  const double s = 0.05 * H, L = 1.06 * s, g = 0.4 * s, y = 0.55 * H;
  std::vector<Aviso::Trazo> cruces, flechas;
  for (const double x : {0.3 * W, 0.7 * W}) {
    cruces.push_back({x, y - s, x, y + s});
    cruces.push_back({x - s, y, x + s, y});
  }
  const double xh = 0.3 * W, ty = y + s + g;
  flechas.push_back({xh, ty, xh, ty + L});
  flechas.push_back({xh, ty, xh - 0.25 * L, ty + 0.433 * L});
  flechas.push_back({xh, ty, xh + 0.25 * L, ty + 0.433 * L});
  const double ux = 0.7 * W - s - g;
  flechas.push_back({ux, y, ux - L, y});
  flechas.push_back({ux, y, ux - 0.433 * L, y - 0.25 * L});
  flechas.push_back({ux, y, ux - 0.433 * L, y + 0.25 * L});
  m_aviso->FijaTrazos(std::move(cruces), 3, b);
  m_aviso->AnadeTrazos(std::move(flechas), 3, a);
  m_aviso->Muestra(fondo, b);
  for (int k : {4, 5}) {
    QPalette p = m_aviso->LblAviso(k)->palette();
    p.setColor(QPalette::WindowText, a);
    m_aviso->LblAviso(k)->setPalette(p);
  }
}

void FormDispar::IniciaSerie() {
  m_parpadeo->Para();
  OcultaPaneles();
  m_hechas = 0;
  m_n = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(1))));
  if (m_n <= 0) return;
  // Each series sums its own readings; the totals of earlier series stay
  // until the results are cleared, so a new series adds to those shown.
  m_sumaH = m_sumaV = 0;
  m_cuentaH = m_cuentaV = 0;
  if (m_totalH > 0) m_sumaH = m_mediaH * m_totalH;
  if (m_totalV > 0) m_sumaV = m_mediaV * m_totalV;
  // With the curve toggle on the series is a curve run: it starts at prism
  // 0, and its points take the sign of the prism's base.
  m_serieCurva = opcion(Curva) == 1;
  m_midiendo = m_bloqueado = false;
  m_prisma = 0;
  m_hueco = -1;
  m_factorCurva = dispar::FactorSignoCurva(SumaRGB(m_color1, 0) < SumaRGB(m_color1, 3), opcion(Flecha) == opcion(Filtro));
  IniciaPrueba();
}

void FormDispar::IniciaPrueba() {
  m_corriendo = true;
  const double W = ATwips(width()), H = ATwips(height());
  ColocaTw(Campo(), {0, 0, W, H + 240});
  Campo()->show();
  Campo()->raise();
  m_rotulo->hide();
  m_conFondo = opcion(Periferia) == 1;
  m_leyendas = opcion(Leyendas) == 1;
  const QColor fondo = ColorDeFila(m_color1, 0);
  const QColor texto = ColorDeFila(m_color1, 3);
  for (QLabel* l : {m_cuenta, m_lblH, m_lblV})
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(texto.name()));
  m_lblH->setText(Mensaje(8));
  m_lblV->setText(Mensaje(9));
  m_cuenta->setVisible(m_leyendas);
  const int o = opcion(Orientacion);
  m_usaH = o != 1;
  // A curve run with both orientations reads the horizontal only.
  m_usaV = o != 0 && !(m_serieCurva && o == 2);
  m_lblH->setVisible(m_leyendas && m_usaH);
  m_lblV->setVisible(m_leyendas && m_usaV);
  PintaFondo(Entra(), fondo);
  MueveTw(Entra(), W + 20, H + 20);
  CalculaGeometria();
  if (!m_escala) {
    m_corriendo = false;
    AvisaError(TextoPantallaNoValida(lengua()));
    return;
  }
  m_parpadeo->FijaRitmo(Rdecimal(TextoDato(4)), Rdecimal(TextoDato(5)));
  if (m_serieCurva) {
    MuestraEligePrismas();
    return;
  }
  PresentaNueva();
}

void FormDispar::PresentaNueva() {
  const RectTw c = GeometriaTw(Campo());
  m_pos = dispar::SorteaPosicion(Azar::Actual(), c.ancho, c.alto);
  m_faseH = m_usaH;
  m_faseV = !m_usaH;
  DibujaCruzFlecha();
}

void FormDispar::DibujaCruzFlecha() {
  const double W = ATwips(width()), H = ATwips(height());
  m_cuenta->setText(QString::number(m_hechas) + u'/' + QString::number(m_n));
  AjustaATexto(m_cuenta);
  const RectTw c = GeometriaTw(Campo());
  MueveTw(m_cuenta, c.ancho - 300 - GeometriaTw(m_cuenta).ancho, 300);
  for (QLabel* l : {m_lblH, m_lblV}) AjustaATexto(l);
  MueveTw(m_lblH, 0.2 * W - GeometriaTw(m_lblH).ancho, 0.9 * H);
  MueveTw(m_lblV, 0.2 * W - GeometriaTw(m_lblV).ancho, 0.94 * H);
  m_cruzVisible = m_flechaVisible = true;
  PintaCampo();
  Entra()->show();
  DevuelveFoco();
  if (opcion(Flash) != 0) m_parpadeo->Arranca();
}

void FormDispar::DevuelveFoco() {
  if (m_corriendo && Campo()->isVisible()) Entra()->setFocus();
}

// Characters typed into the key box stay out of it.
void FormDispar::Entra_KeyPress(int, bool* tragada) {
  if (m_corriendo) *tragada = true;
}

void FormDispar::Entra_KeyDown(int keyCode) {
  if (!m_corriendo) {
    FormEjercicio::Entra_KeyDown(keyCode);
    return;
  }
  TeclaSerie(Entra()->CodigoTecla());
}

// The keys of a running series, by their codes: the arrows and the main
// row's digits 4, 6, 8 and 2 step the arrow by 10000 times the dioptres
// per twip of their axis, as the test was designed; Enter reads, Esc ends.
void FormDispar::TeclaSerie(int codigo) {
  // While the prism chooser waits the field takes no keys.
  if (!m_escala || m_bloqueado) return;
  bool redibuja = false;
  switch (codigo) {
    case 114:  // F3
      m_conFondo = !m_conFondo;
      redibuja = true;
      break;
    case 112:  // F1
      MuestraRotulo();
      break;
    case 115: case 116:  // F4, F5
      if (m_conFondo) m_fondoTexto.letraPuntos = std::max(5.0, m_fondoTexto.letraPuntos + (codigo == 115 ? -1 : 1));
      break;
    case 117: case 118:  // F6, F7
      if (m_conFondo)
        m_fondoTexto.radioPorCien = std::clamp(m_fondoTexto.radioPorCien + (codigo == 117 ? -2 : 2), 15.0, 80.0);
      break;
    case 119: case 120:  // F8, F9
      if (m_conFondo) m_fondoTexto.gris = std::clamp(m_fondoTexto.gris + (codigo == 119 ? -10 : 10), 0, 255);
      break;
    case 76:  // L
      m_leyendas = !m_leyendas;
      m_cuenta->setVisible(m_leyendas);
      m_lblH->setVisible(m_leyendas && m_usaH);
      m_lblV->setVisible(m_leyendas && m_usaV);
      break;
    case 37: case 52:
      if (m_usaH) m_pos.ax -= 10000 * m_escala->kH, redibuja = true;
      break;
    case 39: case 54:
      if (m_usaH) m_pos.ax += 10000 * m_escala->kH, redibuja = true;
      break;
    case 38: case 56:
      if (m_usaV) m_pos.ay -= 10000 * m_escala->kV, redibuja = true;
      break;
    case 40: case 50:
      if (m_usaV) m_pos.ay += 10000 * m_escala->kV, redibuja = true;
      break;
    case 27:
      m_parpadeo->Para();
      TerminaSerie();
      return;
    case 13:
      AnotaMedida();
      break;
    default:
      break;
  }
  if (!m_corriendo) return;
  if (opcion(Flash) != 0) {
    m_cruzVisible = m_flechaVisible = true;
    m_parpadeo->Arranca();
    redibuja = true;
  } else {
    m_parpadeo->Para();
  }
  if (redibuja || m_conFondo) PintaCampo();
  DevuelveFoco();
}

// The in-test help: the slide before the last for a plain series, the
// last one for a curve run.
void FormDispar::MuestraRotulo() {
  if (m_rotulo->isVisible()) {
    m_rotulo->hide();
    return;
  }
  const int n = numeroDiapositivas();
  if (n < 2) return;
  const QPixmap imagen(carpetaAyuda() + QStringLiteral("/Diapositiva%1.jpg").arg(m_serieCurva ? n : n - 1));
  if (imagen.isNull()) return;
  m_rotulo->setPixmap(imagen);
  m_rotulo->resize(imagen.size());
  m_rotulo->move((width() - imagen.width()) / 2, (height() - imagen.height()) / 2);
  m_rotulo->show();
  m_rotulo->raise();
}

void FormDispar::Campo_MouseMove(double xTwips, double yTwips) {
  if (m_faseH) m_pos.ax = xTwips;
  if (m_faseV) m_pos.ay = yTwips;
  PintaCampo();
  DevuelveFoco();
}

void FormDispar::Campo_MouseDown(int boton, double, double) {
  if (m_bloqueado) return;
  if (m_corriendo) {
    AnotaMedida();
    DevuelveFoco();
    return;
  }
  if (boton == 2) {
    m_faseH = !m_faseH;
    m_faseV = !m_faseV;
    PintaCampo();
  }
}

QString FormDispar::TextoValor(double dioptrias) const {
  return Formatea(dioptrias, QStringLiteral("##0.00"), SignosActuales().local);
}

void FormDispar::AnotaMedida() {
  if (!m_corriendo || !m_escala || m_bloqueado) return;
  bool completa = true;
  if (m_faseV) {
    const double lectura = dispar::LecturaVertical(m_pos.ay, m_pos.cy, m_escala->kV);
    m_sumaV += lectura;
    ++m_cuentaV;
    m_lblV->setText(Mensaje(9) + QStringLiteral(" = ") + TextoValor(lectura) + Mensaje(10));
  } else {
    const double lectura = dispar::LecturaHorizontal(m_pos.ax, m_pos.cx, m_escala->kH);
    m_sumaH += lectura;
    ++m_cuentaH;
    m_lblH->setText(Mensaje(8) + QStringLiteral(" = ") + TextoValor(lectura) + Mensaje(10));
    if (m_usaV) {
      completa = false;
      m_faseH = false;
      m_faseV = true;
      PintaCampo();
    }
  }
  for (QLabel* l : {m_lblH, m_lblV}) AjustaATexto(l);
  if (opcion(SonidoOpcion) == 1) Exposicion::Pita(frecuenciaAcierto(), duracionPitidoMs());
  if (completa) m_espera->start();
}

void FormDispar::Espera_Timer() {
  m_espera->stop();
  if (!m_corriendo) return;
  ++m_hechas;
  if (m_hechas >= m_n) {
    TerminaSerie();
    return;
  }
  PresentaNueva();
}

void FormDispar::TerminaSerie() {
  m_parpadeo->Para();
  m_espera->stop();
  m_rotulo->hide();
  if (m_serieCurva) {
    GuardaPuntoCurva();
    return;
  }
  if (enSesion() && sesionEstandar()) {
    MuestraResultados();
    GrabaStandard();
    return;
  }
  m_corriendo = false;
  MuestraResultados();
  m_recentra = true;
  update();
}

// The means of every series since the last clear, signed, with the base
// direction each corresponds to.
void FormDispar::MuestraResultados() {
  LabelR(5)->setText(textos().Idioma(80) + QStringLiteral(" (") + textos().Idioma(m_minutos ? 297 : 296) + u')');
  for (int k = 0; k < 4; ++k) Resul(k)->clear();
  m_totalH += m_cuentaH;
  m_cuentaH = 0;
  m_totalV += m_cuentaV;
  m_cuentaV = 0;
  const auto muestra = [&](double suma, int total, double& media, QLabel* valor, QLabel* cuenta) {
    if (total <= 0) return;
    media = suma / total;
    valor->setText(TextoMedia(media));
    cuenta->setText(QString::number(total));
    FijaSinGrabar(true);
  };
  muestra(m_sumaH, m_totalH, m_mediaH, Resul(0), Resul(2));
  muestra(m_sumaV, m_totalV, m_mediaV, Resul(1), Resul(3));
  const bool oscuro = SumaRGB(m_color1, 0) < SumaRGB(m_color1, 3);
  const bool igual = opcion(Flecha) == opcion(Filtro);
  m_baseH = m_totalH > 0 ? dispar::CodigoBase(m_mediaH, oscuro, igual) : 0;
  m_baseV = m_totalV > 0 ? dispar::CodigoBase(m_mediaV, oscuro, igual) : 0;
  m_lblDispar[0]->setText(m_totalH > 0 && m_mediaH != 0 ? (m_baseH == 0 ? QStringLiteral("B Ext") : QStringLiteral("B Int"))
                                                       : QString());
  m_lblDispar[1]->setText(m_totalV > 0 && m_mediaV != 0 ? (m_baseV == 0 ? QStringLiteral("B Sup") : QStringLiteral("B Inf"))
                                                       : QString());
  m_recentra = true;
  DibujaMuestra();
}

void FormDispar::LblResultados_Click() {
  m_minutos = !m_minutos;
  MuestraResultados();
}

// The end of an automatic run: the results file with its signed means,
// then the absolute means in the units shown in the summary in Standard;
// the program ends once both are written, and at once with no reading.
void FormDispar::GrabaStandard() {
  const auto valor = [this](double suma, int total) {
    const double media = total > 0 ? std::abs(suma / total) : 0;
    return m_minutos ? RedondeaDecimales(PasaAMinutos(static_cast<float>(media)), 1) : RedondeaDecimales(media, 2);
  };
  if (m_totalH > 0 || m_totalV > 0) {
    ResumenSesion r = CabeceraResumen();
    const QString disparidad = textos().Idioma(80);
    r.lineas = {{disparidad + u' ' + Mensaje(8), valor(m_sumaH, m_totalH)},
                {disparidad + u' ' + Mensaje(9), valor(m_sumaV, m_totalV)}};
    GrabaSesionEstandar(r, QStringLiteral("Dis"));
    return;
  }
  FijaSinGrabar(false);
  Termina();
}

}  // namespace zev
