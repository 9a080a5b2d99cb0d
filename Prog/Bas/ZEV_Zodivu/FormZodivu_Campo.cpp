// The field of the group tachistoscope: the character size in millimetres
// made a font size from the screen size of Comunes, the run layout (the
// answer row, the shown row above it, the frame, the labels, the counter
// and the two pads) and the preview between runs, small or large.

#include "FormZodivu.h"

#include "IconosBarra.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "CajaEntrada.h"
#include "ModosColor.h"
#include "PanelPulsable.h"
#include "PanelTeclado.h"

#include "EtiquetaClic.h"

#include "Decimales.h"
#include "Glifos.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

using zodivu::kCajas;
using zodivu::TipoCaracteres;

const QString kWingdings = QStringLiteral("Wingdings");
const QString kMayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVXYZ");
const QString kMinusculas = QStringLiteral("abcdefghijklmnopqrstuvxyz");

void Colorea(QWidget* w, const QColor& fondo, const QColor& texto) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::WindowText, texto);
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, texto);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void Coloca(QWidget* w, double izquierda, double arriba, double ancho, double alto) {
  w->setGeometry(APixeles(izquierda), APixeles(arriba), std::max(1, APixeles(ancho)), std::max(1, APixeles(alto)));
}

// Letters and digits stand their height in millimetres in the installed
// font; arrows, drawn from a glyph table's stand-in, keep the rule's size.
void PoneTamano(QFont& letra, double puntos, bool flechas) {
  if (flechas) letra.setPointSizeF(std::max(1.0, puntos));
  else FijaPuntosReales(letra, puntos);
}

QFont LetraEtiqueta(double puntos) {
  QFont f(QStringLiteral("Microsoft Sans Serif"));
  f.setPointSizeF(puntos);
  f.setBold(true);
  return f;
}

}  // namespace

int FormZodivu::TwipsAncho() const { return static_cast<int>(RedondeaPar(ATwips(width()))); }
int FormZodivu::TwipsAlto() const { return static_cast<int>(RedondeaPar(ATwips(height()))); }

// Background, text and frame of the mode in force; with the swap flag off
// the text takes the frame's colour and the frame the text's.
QColor FormZodivu::ColorZ(int papel) const {
  const auto c = ColoresZ()[std::clamp(modoColor(), 0, 2)];
  if (!cambioColores() && papel > 0) papel = 3 - papel;
  return QColor(c[3 * papel], c[3 * papel + 1], c[3 * papel + 2]);
}

double FormZodivu::Segundos() const { return Reloj::Actual().MonotonicoNs() / 1e9; }

void FormZodivu::CreaCampo() {
  LienzoEjercicio* campo = Campo();
  campo->setMouseTracking(true);
  for (int i = 0; i < kCajas; ++i) {
    for (auto [fila, nombre] : {std::pair{&m_te, "TE"}, std::pair{&m_ts, "TS"}}) {
      auto* caja = new QLabel(campo);
      caja->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(nombre)).arg(i + 1));
      caja->setAlignment(Qt::AlignCenter);
      caja->setAttribute(Qt::WA_TransparentForMouseEvents);
      caja->hide();
      (*fila)[i] = caja;
    }
  }
  m_shT = new QFrame(campo);
  m_shT->setObjectName(QStringLiteral("ShT"));
  m_shT->setAttribute(Qt::WA_TransparentForMouseEvents);
  m_shT->hide();
  m_listo = new QLabel(campo);
  m_listo->setObjectName(QStringLiteral("Listo"));
  m_correcto = new EtiquetaClic(campo);
  m_correcto->setObjectName(QStringLiteral("Correcto"));
  m_incorrecto = new EtiquetaClic(campo);
  m_incorrecto->setObjectName(QStringLiteral("Incorrecto"));
  m_espera = new EtiquetaClic(campo);
  m_espera->setObjectName(QStringLiteral("Espera"));
  m_cuenta = new QLabel(campo);
  m_cuenta->setObjectName(QStringLiteral("Cuenta"));
  for (QLabel* l : {m_listo, static_cast<QLabel*>(m_correcto), static_cast<QLabel*>(m_incorrecto)}) {
    l->setFont(LetraEtiqueta(24));
    l->setAlignment(Qt::AlignCenter);
    l->hide();
  }
  m_espera->setFont(LetraEtiqueta(13.5));
  m_espera->setAlignment(Qt::AlignCenter);
  m_espera->hide();
  m_cuenta->setFont(LetraEtiqueta(13.5));
  m_cuenta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_cuenta->hide();
  // A click on a label over the field is a click on the field.
  for (EtiquetaClic* e : {m_correcto, m_incorrecto, m_espera})
    connect(e, &EtiquetaClic::Click, this, [this] { Campo_MouseDown(1, TwipsAncho() / 2.0, TwipsAlto() / 2.0); });
  m_fases.FijaSuperficie(campo);
  connect(campo, &LienzoEjercicio::MouseDown, this, &FormZodivu::Campo_MouseDown);
  connect(campo, &LienzoEjercicio::MouseArrastra, this, [this](int, double x, double) { Campo_MouseMove(x); });
}

// The numeric keypad (7 8 9, 4 5 6, 1 2 3, back 0 repeat) and the arrow
// pad (the level-1 arrows round an empty middle, back and repeat below).
void FormZodivu::CreaTeclados() {
  m_teclado = new PanelTeclado(Campo(), PanelTeclado::Forma::ConRepite);
  m_flechado = new PanelTeclado(Campo(), PanelTeclado::Forma::Flechas);
  QFont digitos(QStringLiteral("Microsoft Sans Serif"));
  digitos.setPointSize(24);
  digitos.setBold(true);
  for (int d = 0; d <= 9; ++d) m_teclado->Tecla(d)->setFont(digitos);
  QFont glifos(FuenteSustituta(kWingdings));
  glifos.setPointSize(24);
  glifos.setBold(true);
  for (int d = 1; d <= 9; ++d) {
    if (d == PanelTeclado::kFlechaBorra) continue;
    m_flechado->Tecla(d)->setFont(glifos);
    m_flechado->Tecla(d)->setText(QString(zodivu::GlifoFlecha(1, d)));
  }
  connect(m_teclado, &PanelTeclado::Tecla_Click, this, &FormZodivu::Tecla_Click);
  connect(m_flechado, &PanelTeclado::Tecla_Click, this, &FormZodivu::Flecha_Click);
}

// Twips per millimetre across the screen from the window's width and the
// screen width of Comunes; the font size of the character height; the
// spacing in twips.
void FormZodivu::CalculaMedidas() {
  m_escala = EscalaPantalla(TwipsAncho(), TwipsAlto(), anchoPantalla(), altoPantalla(), enPulgadas());
  if (!m_escala) {
    m_puntos = 12;
    m_espacioTw = 0;
    return;
  }
  m_puntos = PuntosLetra(Rdecimal(TextoDato(4)), *m_escala);
  m_espacioTw = m_escala->twipsPorMmH * Rdecimal(TextoDato(5));
}

void FormZodivu::MuestraCaracter(QLabel* caja, QChar c) {
  caja->setText(m_corrida.flechas ? QString(GlifoUnicode(kWingdings, c)) : QString(c));
}

void FormZodivu::DisponePantalla() {
  m_disposicionCorrida = true;
  m_vistaGrande = false;
  const QColor fondo = ColorZ(0), texto = ColorZ(1), marco = ColorZ(2);
  const double W = TwipsAncho(), H = TwipsAlto();
  Campo()->setGeometry(rect());
  Campo()->Limpia(fondo);
  Campo()->show();
  Campo()->raise();
  for (PanelTeclado* pad : {m_teclado, m_flechado}) {
    pad->hide();
    pad->Colorea(fondo, texto);
    const double ancho = ATwips(pad->width()), alto = ATwips(pad->height());
    pad->move(APixeles(W - ancho), APixeles((H - alto) / 2));
  }
  for (QLabel* l : {m_listo, static_cast<QLabel*>(m_correcto), static_cast<QLabel*>(m_incorrecto)}) {
    l->setFont(LetraEtiqueta(24));
    Coloca(l, RedondeaPar((W - 3500) / 2), RedondeaPar(H / 8), 3495, 615);
  }
  Colorea(m_listo, fondo, Qt::white);
  Colorea(m_correcto, fondo, QColor(255, 255, 0));
  Colorea(m_incorrecto, fondo, QColor(255, 0, 0));
  Colorea(m_espera, fondo, texto);
  m_espera->adjustSize();
  m_espera->move(APixeles(W / 2 - ATwips(m_espera->width()) / 2), APixeles(0.8 * H));
  m_shT->setStyleSheet(QStringLiteral("#ShT{border:4px solid %1;background:transparent;}").arg(marco.name()));
  CalculaMedidas();
  const int n = std::clamp(m_grupos.n, 0, kCajas);
  const FilaGrupo fila = MideFila(m_corrida.flechas, n);
  const QFont& letra = fila.letra;
  Campo()->setFont(letra);
  const double cw = fila.cw, ch = fila.ch, u = fila.u, x0 = fila.x0;
  QFont normal = letra;
  normal.setBold(false);
  for (int i = 0; i < kCajas; ++i) {
    QLabel* te = m_te[i];
    QLabel* ts = m_ts[i];
    te->clear();
    ts->clear();
    te->setFont(letra);
    ts->setFont(normal);
    Colorea(te, fondo, texto);
    Colorea(ts, fondo, texto);
    Coloca(te, x0 + cw * i, u, cw, ch);
    Coloca(ts, x0 + cw * i, u - ch - 400, cw, ch);
    te->hide();
    ts->hide();
    if (i >= n) te->move(Campo()->width(), te->y());
  }
  m_anchoCaja = cw;
  m_altoCaja = ch;
  Coloca(m_shT, x0 - 200, u - 200, n * cw + 500, 2 * ch);
  m_shT->setVisible(m_ajustes.marco == 1);
  m_sonido = conmutador(Conmutador::Sonido) == 1;
  CajaEntrada* entra = Entra();
  entra->setFont(letra);
  Colorea(entra, fondo, texto);
  entra->setFrame(false);
  Coloca(entra, x0, u, cw, ch);
  entra->hide();
  Colorea(m_cuenta, fondo, marco);
  m_cuenta->adjustSize();
  m_cuenta->move(APixeles(0.98 * W - ATwips(m_cuenta->width())), APixeles(0.02 * H));
  m_cuenta->show();
}

// The answer row of n characters in the run's font, centred on the whole
// window; arrows stand a little lower in wider boxes.
FormZodivu::FilaGrupo FormZodivu::MideFila(bool flechas, int n) const {
  const double W = TwipsAncho(), H = TwipsAlto();
  FilaGrupo f;
  f.letra = QFont(flechas ? FuenteSustituta(kWingdings) : m_letra);
  f.letra.setBold(conmutador(Conmutador::Negrita) == 1);
  PoneTamano(f.letra, m_puntos, flechas);
  const QFontMetricsF metrica(f.letra, Campo());
  f.cw = metrica.horizontalAdvance(u'W') * ATwips(1);
  f.ch = metrica.height() * ATwips(1);
  f.u = RedondeaPar(H / 2 - f.ch / 2);
  if (flechas) {
    f.u = RedondeaPar(f.u + 0.2 * f.ch);
    f.cw = 1.1 * f.cw;
  }
  f.x0 = RedondeaPar((W - f.cw * n) / 2);
  return f;
}

// The longest group of the run, its answer row and the shown row above it,
// against the field's edges and the labels shown with them: the verdict
// over the rows and, with the pause, the wait text under them. Without
// the screen's size, nothing to tell.
EncajeCampo FormZodivu::EncajeCorrida() {
  CalculaMedidas();
  if (!m_escala) return {};
  const double W = TwipsAncho(), H = TwipsAlto();
  const int largo = m_corrida.largoCampo;
  const int n = m_corrida.tipo == TipoCaracteres::Palabras ? (largo == 0 ? 12 : std::max(largo, 9))
                                                           : (largo == 0 ? 7 : largo);
  const FilaGrupo f = MideFila(m_corrida.flechas, std::clamp(n, 1, kCajas));
  std::vector<QRectF> cajas;
  for (int i = 0; i < std::clamp(n, 1, kCajas); ++i) {
    cajas.emplace_back(f.x0 + f.cw * i, f.u, f.cw, f.ch);
    cajas.emplace_back(f.x0 + f.cw * i, f.u - f.ch - 400, f.cw, f.ch);
  }
  std::vector<QRectF> otras = {QRectF(RedondeaPar((W - 3500) / 2), RedondeaPar(H / 8), 3495, 615)};
  if (conmutador(Conmutador::Pausa) == 1)
    otras.emplace_back(W / 2 - ATwips(m_espera->width()) / 2, 0.8 * H, ATwips(m_espera->width()),
                       ATwips(m_espera->height()));
  return EncajaCajas(cajas, W, H, otras);
}

// The preview: the sample group at the size, font, colours and frame of
// the settings, in a box under the colour and results panels with the
// screen's proportions and inside the screen, or in the right half of the
// screen. On a screen larger than the design's the box keeps its size and
// stands as far under the colour panel, in fractions of the screen, as on
// the design's.
void FormZodivu::DibujaMuestra() {
  if (cargando()) return;
  for (QWidget* w : {static_cast<QWidget*>(m_listo), static_cast<QWidget*>(m_correcto),
                     static_cast<QWidget*>(m_incorrecto), static_cast<QWidget*>(m_espera),
                     static_cast<QWidget*>(m_teclado), static_cast<QWidget*>(m_flechado),
                     static_cast<QWidget*>(m_cuenta)})
    w->hide();
  const bool flechas = m_ajustes.tipo == static_cast<int>(TipoCaracteres::Flechas);
  const double W = TwipsAncho(), H = TwipsAlto();
  double izquierda = W / 2, arriba = 0, ancho = W / 2, alto = H;
  if (!m_vistaGrande) {
    const QWidget* color = modosColor() ? static_cast<QWidget*>(modosColor()->FrmColor()) : nullptr;
    const QWidget* resultados = FrmResultados();
    if (color && resultados) {
      const CrecimientoHuecos c = CalculaCrecimientoHuecos(W, H);
      izquierda = ATwips(color->x());
      arriba = ATwips(color->y()) + (ATwips(color->height()) + 240) * c.y;
      // As wide as the two panels, but never past the screen's right or
      // bottom edge (where the results panel stands under the data panel,
      // the two panels' width runs past the right edge).
      ancho = std::min({ATwips(color->width() + resultados->width()) + 240, W - 120 - izquierda,
                        (H - 120 - arriba) * W / H});
      alto = H * ancho / W;
    }
  }
  const QColor fondo = ColorZ(0), texto = ColorZ(1), marco = ColorZ(2);
  Coloca(Campo(), izquierda, arriba, ancho, alto);
  Campo()->Limpia(fondo);
  Campo()->show();
  Entra()->hide();
  CalculaMedidas();
  QFont letra(flechas ? FuenteSustituta(kWingdings) : m_letra);
  letra.setBold(conmutador(Conmutador::Negrita) == 1);
  PoneTamano(letra, m_puntos, flechas);
  Campo()->setFont(letra);
  const QFontMetricsF metrica(letra, Campo());
  const bool numeros = m_ajustes.tipo == static_cast<int>(TipoCaracteres::Numeros);
  const double cw = metrica.horizontalAdvance(numeros ? u'4' : u'W') * ATwips(1);
  const double ch = metrica.height() * ATwips(1);
  const int campo3 = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(3))));
  const int n = std::clamp(campo3 == 0 ? 7 : campo3, 1, kCajas);
  const double d = cw + m_espacioTw;
  const double anchoCampo = ATwips(Campo()->width()), altoCampo = ATwips(Campo()->height());
  const double x0 = RedondeaPar((anchoCampo - n * d) / 2);
  double g = RedondeaPar(altoCampo / 2 - ch / 2);
  if (flechas) g = RedondeaPar(g + 0.1 * ch);
  const QString& letras = conmutador(Conmutador::Capital) == 1 ? kMayusculas : kMinusculas;
  double x = x0;
  for (int i = 0; i < kCajas; ++i) {
    QLabel* te = m_te[i];
    m_ts[i]->hide();
    te->hide();
    if (i >= n) continue;
    te->setFont(letra);
    Colorea(te, fondo, texto);
    Coloca(te, x, g, d, ch);
    if (numeros) te->setText(QString::number(i + 1));
    else if (flechas) te->setText(QString(zodivu::GlifoFlecha(m_nivel, i % 4 + 1)));
    else te->setText(i < letras.size() ? QString(letras[i]) : QString());
    // A box the preview cannot hold whole stays hidden: the preview shows
    // fewer letters, never a cut one.
    te->setVisible(Campo()->rect().contains(te->geometry()));
    x = RedondeaPar(x + d);
  }
  m_shT->setStyleSheet(QStringLiteral("#ShT{border:4px solid %1;background:transparent;}").arg(marco.name()));
  Coloca(m_shT, RedondeaPar(anchoCampo - n * d) / 2 - d / 4, g - ch / 2, n * d + d / 2, 2 * ch);
  m_shT->setVisible(m_ajustes.marco == 1);
  m_shT->raise();
}

void FormZodivu::CmdAjustes_Click() {
  m_vistaGrande = !m_vistaGrande;
  m_disposicionCorrida = false;
  DibujaMuestra();
}

}  // namespace zev
