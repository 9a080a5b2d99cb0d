// The field of the equal and different groups exercises: the letter size
// in millimetres from the screen size of Comunes, the arrangement of a
// screen, the slots and labels, one screen drawn with its frames, and the
// preview of the character set beside the settings panels.

#include "FormIguales.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "CajaEntrada.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Glifos.h"
#include "Numeros.h"
#include "Twips.h"

#include "Azar.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zev {
namespace {

using namespace iguales;

const QString kSimbolos = QStringLiteral("Wingdings");

void Colorea(QWidget* w, const QColor& fondo, const QColor& texto) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, fondo);
  p.setColor(QPalette::WindowText, texto);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

double Tw(double px) { return ATwips(px); }

QColor ColorDe(const TablaColores& t, int modo, int i) {
  const auto& c = t[std::clamp(modo, 0, 2)];
  return QColor(c[i], c[i + 1], c[i + 2]);
}

}  // namespace

int FormGrupos::TwipsAncho() const { return static_cast<int>(RedondeaPar(ATwips(width()))); }
int FormGrupos::TwipsAlto() const { return static_cast<int>(RedondeaPar(ATwips(height()))); }

// Background, text and frame of the mode in force; with the roles swapped
// the text takes the frame's colour and the frame the text's; a right click
// during a screen swaps them until the next screen.
QColor FormGrupos::ColorFondo() const { return ColorDe(tablaColores(), modoColor(), 0); }
// The roles flag exchanges the colour panel's captions only; the right
// button exchanges the colours on the screen until the next one.
QColor FormGrupos::ColorTexto() const { return ColorDe(tablaColores(), modoColor(), m_colorCambiado ? 6 : 3); }
QColor FormGrupos::ColorMarco() const { return ColorDe(tablaColores(), modoColor(), m_colorCambiado ? 3 : 6); }

void FormGrupos::CreaCampo() {
  LienzoEjercicio* campo = Campo();
  const auto etiqueta = [campo](const char* nombre) {
    auto* l = new QLabel(campo);
    l->setObjectName(QString::fromLatin1(nombre));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(20);
    f.setBold(true);
    l->setFont(f);
    l->hide();
    return l;
  };
  m_lbm = etiqueta("LBM");
  m_lblCon = etiqueta("LblCon");
  m_lbc = etiqueta("LBC");
  m_lbi = etiqueta("LBI");
  m_cuenta = new EtiquetaClic(campo);
  m_cuenta->setObjectName(QStringLiteral("Cuenta"));
  m_cuenta->setFont(m_lbm->font());
  m_cuenta->hide();
  // A click on the counter boxes the right group; it is no click on the
  // field's hint corner under it.
  m_cuenta->setAttribute(Qt::WA_NoMousePropagation);
  connect(m_cuenta, &EtiquetaClic::Click, this, &FormGrupos::RodeaGrupo);
  // The hints used, beside the heads of the results table.
  m_pulsar = new QLabel(FrmResultados());
  m_pulsar->setObjectName(QStringLiteral("Pulsar"));
  ColocaTw(m_pulsar, {120, 720, 2700, 450});
  m_pulsar->hide();
}

QFont FormGrupos::LetraGrupos() const {
  const bool simbolos = m_ajustes[kTipo] == static_cast<int>(TipoCaracter::Simbolos);
  QFont letra(simbolos ? FuenteSustituta(kSimbolos) : FuenteDeIndice(indiceLetra()));
  letra.setBold(negrita());
  letra.setItalic(italica());
  // Letters and digits stand their height in millimetres in the installed
  // font; the symbols keep the rule's size.
  if (simbolos) letra.setPointSizeF(std::max(1.0, m_medidas.puntos));
  else FijaPuntosReales(letra, m_medidas.puntos);
  return letra;
}

void FormGrupos::CalculaMedidas() { m_medidas = MedidasLetraDeCampos(kTamano, kEspacioH, kEspacioV); }

// How many groups fit, in which arrangement; the most groups becomes the
// caption of the groups row.
void FormGrupos::CalculaDisposicion() {
  if (cargando()) return;
  const double W = TwipsAncho(), H = TwipsAlto();
  CalculaMedidas();
  const QFontMetricsF m(LetraGrupos(), this);
  m_celda = Tw(m.horizontalAdvance(u'W')) + m_medidas.espacioH;
  m_altoLinea = Tw(m.height()) + m_medidas.espacioV;
  const int n = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kGrupos))), 0, 32767);
  const int largo = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kCaracteres))), 0, 32767);
  m_anchoGrupo = RedondeaPar(m_celda * largo);
  const double paso = RedondeaPar(m_altoLinea * 1.25);
  if (m_anchoGrupo <= 0 || paso <= 0) return;
  const int c = std::min(6, static_cast<int>(RedondeaPar(0.8 * W) / m_anchoGrupo));
  const int N = static_cast<int>(RedondeaPar(H * 22 / 26 / paso));
  m_disposicion = iguales::CalculaDisposicion(n, c, N);
  panelDatos()->FijaCaption(kGrupos, textos().Idioma(418) + u' ' + QString::number(m_disposicion.maximo) + u')');
}

// The field over the whole screen, the slots of the arrangement, the model
// and the labels; false when the groups do not fit.
bool FormGrupos::DisponePantalla() {
  m_colorCambiado = false;
  AplicaColores();
  const double W = TwipsAncho(), H = TwipsAlto();
  LienzoEjercicio* campo = Campo();
  campo->setGeometry(0, 0, width(), height());
  campo->show();
  campo->raise();
  CalculaMedidas();
  const QFont letra = LetraGrupos();
  campo->setFont(letra);
  const bool simbolos = m_ajustes[kTipo] == static_cast<int>(TipoCaracter::Simbolos);
  m_juego = JuegoActivo(static_cast<TipoCaracter>(m_ajustes[kTipo]), conmutador(Conmutador::Capital) == 1,
                        conmutador(Conmutador::Dislexia) == 1);
  const QFontMetricsF metrica(letra, campo);
  m_celda = Tw(metrica.horizontalAdvance(u'W')) + m_medidas.espacioH;
  m_altoLinea = Tw(metrica.height()) + m_medidas.espacioV;
  const int largo = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kCaracteres))), 0, 32767);
  m_anchoGrupo = RedondeaPar(m_celda * largo);
  m_colocacion = ColocaRanuras({W, H, m_celda, m_altoLinea, largo}, m_disposicion);
  m_cabe = m_colocacion.cabe;
  m_pistaVista = false;
  m_pasoCaracter = Tw(metrica.horizontalAdvance(simbolos ? QChar(GlifoUnicode(kSimbolos, QChar(77))) : QChar(u'M'))) +
                   m_medidas.puntos;
  m_medioAncho = (m_anchoGrupo + m_pasoCaracter / 4) / 2;
  m_medioAlto = m_colocacion.paso / 2;
  if (!m_cabe) return false;
  ColocaEtiquetas();
  return true;
}

void FormGrupos::ColocaEtiquetas() {
  const double W = TwipsAncho(), H = TwipsAlto();
  const double u = RedondeaPar(H / 26);
  const QColor fondo = ColorFondo(), texto = ColorTexto();
  m_lbc->setText(Mensaje(17));
  m_lbi->setText(Mensaje(18));
  m_cuenta->setText(QStringLiteral("99 / 100"));
  for (QLabel* l : {m_lbm, m_lblCon, m_lbc, m_lbi, static_cast<QLabel*>(m_cuenta)}) {
    Colorea(l, fondo, texto);
    l->adjustSize();
  }
  m_cuenta->move(APixeles(W - Tw(m_cuenta->width()) - 120), APixeles(u));
  m_cuenta->clear();
  const auto centraEn = [](QLabel* l, double x, double yCentro) {
    l->move(APixeles(x), APixeles(yCentro - Tw(l->height()) / 2));
  };
  centraEn(m_lbc, W / 15, 2 * u);
  centraEn(m_lbi, W / 15, 2 * u);
  m_lblCon->move(APixeles((W - Tw(m_lblCon->width())) / 2), APixeles(H - 1.5 * u));
  m_lblCon->hide();
  ColocaHerciosEnEsquina();
  const bool leyendas = conmutador(Conmutador::Leyendas) == 1;
  m_lbm->setText(leyendas ? Mensaje(m_modo.igual ? 24 : 23) : QString());
  m_lbm->adjustSize();
  centraEn(m_lbm, (W - Tw(m_lbm->width())) / 2, 2 * u);
  m_lbm->setVisible(leyendas);
  // The slots of the groups; in equal mode the model after the caption (or
  // centred without it).
  m_ranuras.assign(1, {});
  const std::vector<Ranura>& r = m_colocacion.ranuras;
  m_ranuras.insert(m_ranuras.end(), r.begin(), r.end());
  if (m_modo.igual) {
    const double x0 = leyendas ? RedondeaPar(Tw(m_lbm->x() + m_lbm->width()) + RedondeaPar(m_celda) / 2)
                               : W / 2 - m_anchoGrupo / 2;
    const double y0 = RedondeaPar(2 * u - RedondeaPar(m_colocacion.altoLinea) / 3);
    m_ranuras[0] = {x0, y0, RedondeaPar(x0 - m_celda / 2 + 100), y0 - 140};
  }
}

void FormGrupos::GeneraGrupos() {
  const int n = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kGrupos))), 0, 32767);
  const int largo = AcotaEntero(RedondeaPar(Rdecimal(TextoDato(kCaracteres))), 0, 32767);
  const int anterior = m_pantalla.respuesta;
  const int puestos = static_cast<int>(m_ranuras.size()) - 1;
  m_pantalla = iguales::GeneraGrupos(m_juego, std::min(n, puestos), largo, m_modo.igual, m_ajustes[kNivel] == 1,
                                     anterior, [] { return Azar::Actual().Siguiente(); });
}

void FormGrupos::PintaCampo(const std::function<void(QPainter&)>& pinta) {
  QPainter p(&Campo()->Imagen());
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  pinta(p);
  p.end();
  Campo()->update();
}

void FormGrupos::DibujaGrupo(int i, const QColor& color) {
  const QFont letra = LetraGrupos();
  const QFontMetricsF metrica(letra, Campo());
  PintaCampo([&](QPainter& p) { PintaGrupo(p, i, color, letra, metrica); });
}

// Character by character at the drawing pitch, each centred in its cell.
void FormGrupos::PintaGrupo(QPainter& p, int i, const QColor& color, const QFont& letra,
                            const QFontMetricsF& metrica) const {
  if (i < 0 || i >= m_pantalla.grupos.size() || i >= static_cast<int>(m_ranuras.size())) return;
  const bool simbolos = m_ajustes[kTipo] == static_cast<int>(TipoCaracter::Simbolos);
  const Ranura& r = m_ranuras[i];
  p.setFont(letra);
  p.setPen(color);
  double a = 0;
  for (QChar c : m_pantalla.grupos[i]) {
    const QChar dibujo = simbolos ? GlifoUnicode(kSimbolos, CodigoSimbolo(c)) : c;
    const double ancho = Tw(metrica.horizontalAdvance(dibujo));
    const double x = r.x + a + RedondeaPar((m_pasoCaracter - ancho) / 2);
    p.drawText(QPointF(APixeles(x), APixeles(r.y) + metrica.ascent()), QString(dibujo));
    a = RedondeaPar(a + m_pasoCaracter);
  }
}

void FormGrupos::PintaMarco(QPainter& p, int i, const QColor& color) const {
  if (i < 0 || i >= static_cast<int>(m_marcos.size())) return;
  const Marco& m = m_marcos[i];
  p.setPen(QPen(color, 5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(QPointF(APixeles(m.izquierda), APixeles(m.arriba)), QPointF(APixeles(m.derecha), APixeles(m.abajo))));
}

// Every group of the screen with its frame, on a cleared field.
void FormGrupos::PintaPantalla() {
  Campo()->Limpia(ColorFondo());
  const QFont letra = LetraGrupos();
  const QFontMetricsF metrica(letra, Campo());
  const QColor texto = ColorTexto(), marco = ColorMarco();
  const bool marcos = m_ajustes[kMarcos] == 1;
  PintaCampo([&](QPainter& p) {
    const int n = static_cast<int>(m_pantalla.grupos.size()) - 1;
    for (int i = m_modo.igual ? 0 : 1; i <= n; ++i) {
      PintaGrupo(p, i, texto, letra, metrica);
      if (marcos) PintaMarco(p, i, marco);
    }
  });
}

void FormGrupos::DibujaMarco(int i, const QColor& color) {
  PintaCampo([&](QPainter& p) { PintaMarco(p, i, color); });
}

// The screen: the counter, a blank field held a tenth of a second, then
// every group with its frame; the screen's clock starts when it is on the
// screen.
void FormGrupos::PresentaGrupos() {
  const bool leyendas = conmutador(Conmutador::Leyendas) == 1;
  m_lbm->setVisible(leyendas);
  for (QLabel* l : {m_lblCon, m_lbc, m_lbi}) l->hide();
  Entra()->hide();
  m_cuenta->setText(QString::number(m_numero) + QStringLiteral(" / ") + QString::number(m_presentaciones));
  m_cuenta->adjustSize();
  m_cuenta->move(APixeles(TwipsAncho() - Tw(m_cuenta->width()) - 120), m_cuenta->y());
  m_cuenta->show();
  m_fases.Presenta([this] { Campo()->Limpia(ColorFondo()); });
  Exposicion::Espera(0.1);
  const int largo = m_pantalla.grupos.isEmpty() ? 0 : m_pantalla.grupos[0].size();
  m_marcos.assign(m_ranuras.size(), {});
  for (int i = 0; i < static_cast<int>(m_ranuras.size()); ++i)
    m_marcos[i] = MarcoGrupo(m_ranuras[i], largo, m_pasoCaracter, m_anchoGrupo, m_colocacion.altoLinea,
                             m_colocacion.paso);
  const int64_t inicio = m_fases.Presenta([this] { PintaPantalla(); });
  m_inicioPantalla = inicio / 1e9;
  Entra()->move(width() + 100, height() + 100);
  Entra()->show();
  Entra()->setFocus();
  m_fases.Entra(Fase::Responde);
}

// The preview: the character set in a grid, at the size, font, colours and
// frame of the settings, under the colour and results panels.
void FormGrupos::DibujaMuestra() {
  if (cargando() || m_corriendo) return;
  m_vistaPrevia = true;
  CalculaDisposicion();
  AplicaColores();
  m_colorCambiado = false;
  for (QWidget* w : {static_cast<QWidget*>(m_lbm), static_cast<QWidget*>(m_lblCon),
                     static_cast<QWidget*>(m_cuenta), static_cast<QWidget*>(m_lbc), static_cast<QWidget*>(m_lbi)})
    w->hide();
  const double W = TwipsAncho(), H = TwipsAlto();
  const QWidget* color = modosColor() ? static_cast<QWidget*>(modosColor()->FrmColor()) : nullptr;
  const RectTw c = color ? GeometriaTw(color) : RectTw{W / 2, 0, 0, 0};
  const RectTw r = GeometriaTw(FrmResultados());
  const double izquierda = c.izquierda;
  const double arriba = std::max(r.Abajo() + 120, c.Abajo());
  const double ancho = std::max(240.0, W - 240 - izquierda - c.ancho);
  const double alto = std::max(240.0, H - arriba - 120);
  LienzoEjercicio* campo = Campo();
  campo->setGeometry(APixeles(izquierda), APixeles(arriba), APixeles(ancho), APixeles(alto));
  campo->Limpia(ColorFondo());
  campo->show();
  const TipoCaracter tipo = static_cast<TipoCaracter>(m_ajustes[kTipo]);
  const bool dislexia = conmutador(Conmutador::Dislexia) == 1;
  const QString juego = JuegoActivo(tipo, conmutador(Conmutador::Capital) == 1, dislexia);
  int columnas = 7, filas = 4;
  if (tipo == TipoCaracter::Simbolos) columnas = filas = 5;
  else if (tipo == TipoCaracter::Numeros) columnas = 5, filas = 2;
  else if (dislexia) columnas = 4, filas = 5;
  const QFont letra = LetraGrupos();
  const QFontMetricsF metrica(letra, campo);
  const double celda = Tw(metrica.horizontalAdvance(u'M')) + m_medidas.espacioH;
  const double fila = Tw(metrica.height()) + m_medidas.espacioV;
  const bool simbolos = tipo == TipoCaracter::Simbolos;
  // A field the screen has shortened shows fewer columns and rows, each
  // letter whole at its true size, never one cut by the field's edge. A
  // field too small for even one letter keeps the whole grid.
  double tinta = 0;
  for (const QChar ch : juego) {
    const QChar dibujo = simbolos ? GlifoUnicode(kSimbolos, CodigoSimbolo(ch)) : ch;
    const double mitad = metrica.horizontalAdvance(dibujo) / 2;
    const QRectF caja = metrica.boundingRect(QString(dibujo));
    tinta = std::max({tinta, Tw(mitad - caja.left()), Tw(caja.right() - mitad)});
  }
  constexpr double kMargen = 30;
  const auto cabenColumnas = [&](int n) { return (n - 1) * celda + 2 * (tinta + kMargen) <= ancho; };
  if (cabenColumnas(1))
    while (!cabenColumnas(columnas)) --columnas;
  const double altoLetra = Tw(metrica.height());
  // y0 is the second row's top; the rows kept on a shortened field stand
  // centred in it.
  const auto cabenFilas = [&](double y, int n) {
    return y - fila >= kMargen && y - fila + (n - 1) * fila + altoLetra <= alto - kMargen;
  };
  const auto centradas = [&](int n) { return RedondeaPar((alto - ((n - 1) * fila + altoLetra)) / 2) + fila; };
  double y0 = RedondeaPar((alto - (filas - 3) * fila) / 2);
  if (!cabenFilas(y0, filas) && cabenFilas(centradas(1), 1)) {
    while (!cabenFilas(centradas(filas), filas)) --filas;
    y0 = centradas(filas);
  }
  const double x0 = RedondeaPar((ancho - (columnas - 1) * celda) / 2);
  const QColor texto = ColorTexto(), marco = ColorMarco();
  const bool conMarcos = m_ajustes[kMarcos] == 1;
  PintaCampo([&](QPainter& p) {
    if (conMarcos) {
      p.setPen(QPen(marco, 4));
      p.drawRect(QRectF(QPointF(APixeles(x0 - celda - 200), APixeles(y0 - fila - 200)),
                        QPointF(APixeles(x0 + columnas * celda + 200), APixeles(y0 + (filas - 1) * fila + 200))));
    }
    p.setFont(letra);
    p.setPen(texto);
    for (int i = 0; i < filas; ++i)
      for (int u = 1; u <= columnas; ++u) {
        const int k = u + columnas * i;
        if (k > juego.size()) continue;
        const QChar ch = juego[k - 1];
        const QChar dibujo = simbolos ? GlifoUnicode(kSimbolos, CodigoSimbolo(ch)) : ch;
        const double centro = x0 + (u - 1) * celda;
        const double x = centro - Tw(metrica.horizontalAdvance(dibujo)) / 2;
        p.drawText(QPointF(APixeles(x), APixeles(y0 + (i - 1) * fila) + metrica.ascent()), QString(dibujo));
      }
  });
}

// One sample screen that counts nothing; a click on it ends it.
void FormGrupos::CmdAjustes_Click() {
  OcultaPaneles();
  m_corriendo = false;
  m_vistaPrevia = false;
  m_numero = 1;
  m_presentaciones = 1;
  CalculaDisposicion();
  if (!DisponePantalla()) {
    Campo()->hide();
    MuestraMensaje(Mensaje(13), {}, Mensaje(14));
    return;
  }
  GeneraGrupos();
  PresentaGrupos();
  m_fases.Entra(Fase::Parado);
}

}  // namespace zev
