// One marking screen: the letter sets and their shuffles, the places of the
// border letters and of the grid, and the run: clicks scored against the
// current target, the red flash of a wrong click, the wait between screens.

#include "FormMarca.h"

#include "CajaEntrada.h"
#include "Exposicion.h"
#include "LienzoEjercicio.h"
#include "TamanoReal.h"
#include "ModosColor.h"

#include "Azar.h"
#include "Decimales.h"
#include "Numeros.h"
#include "Reloj.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QPainter>

namespace zev {
namespace marca {
namespace {

int Redondo(double x) { return static_cast<int>(RedondeaPar(x)); }
// The result counts from 1, which is why the callers index with a - 1. It stays within 1 to n as
// long as the draw is at least 0 and below 1: 0.5 with n = 26 gives 14.
int Azaroso(Azar& azar, int n) { return static_cast<int>(Int(azar.Siguiente() * n)) + 1; }

}  // namespace

// An odd n puts the extra letter on the second side of the pair. The default split ignores n and
// adds up to 27 places, at least as many as either letter set needs.
std::array<int, 4> ReparteLados(int modo, int n) {
  switch (modo) {
    case 1: return {n, 0, 0, 0};
    case 2: return {0, n, 0, 0};
    case 3: return {0, 0, n, 0};
    case 4: return {0, 0, 0, n};
    case 5: return {n / 2, 0, n - n / 2, 0};
    case 6: return {0, n / 2, 0, n - n / 2};
    default: return {8, 6, 8, 5};
  }
}

void BarajaCadena(QString& cadena, Azar& azar) {
  const int L = static_cast<int>(cadena.size());
  for (int i = 0; i < L; ++i) {
    const int a = Azaroso(azar, L);
    int b = Azaroso(azar, L);
    // The second draw may match again; the swap then changes nothing. Swapping keeps the same
    // letters in the string, so the border and the grid still hold equal sets.
    if (a == b) b = Azaroso(azar, L);
    std::swap(cadena[a - 1], cadena[b - 1]);
  }
}

void BarajaOrden(std::vector<int>& orden, Azar& azar) {
  const int n = static_cast<int>(orden.size());
  for (int i = 0; i < n; ++i) {
    const int a = Azaroso(azar, n);
    int b = Azaroso(azar, n);
    // The modulo wraps the last position round to the first: with n = 26, a = 26 gives b = 1.
    if (a == b) b = a % n + 1;
    std::swap(orden[a - 1], orden[b - 1]);
  }
}

std::vector<LugarBorde> ColocaBorde(const QString& borde, int modo, double W, double H, double g, const Metrica& m) {
  const std::array<int, 4> k = ReparteLados(modo, static_cast<int>(borde.size()));
  std::vector<LugarBorde> lugares;
  const auto anade = [&](auto fx, auto fy) {
    LugarBorde l;
    // The number of places made so far is the index of the next letter, so the four sides share
    // one string in the order of the loops below. Past its end mid() gives an empty letter, but
    // the place is still added.
    l.letra = borde.mid(static_cast<int>(lugares.size()), 1);
    const double tw = l.letra.isEmpty() ? 0 : m.ancho(l.letra);
    const double th = l.letra.isEmpty() ? 0 : m.alto(l.letra);
    l.x = Redondo(fx(tw));
    l.y = Redondo(fy(th));
    lugares.push_back(l);
  };
  const double cw = m.cw;
  const double ch = m.ch;
  // u is the step between letter centres, and the row is laid out evenly about W / 2 - cw / 2.
  // With W = 12000, g = 1000 and 8 letters, u = 1000 and the centres run from 2500 to 9500, each
  // less cw / 2.
  double u = (W - g) / (k[0] + 3);
  for (int i = 1; i <= k[0]; ++i)
    anade([&](double tw) { return W / 2 - k[0] * u / 2 + u / 2 - cw / 2 + u * (i - 1) - tw / 2; },
          [&](double) { return g + ch / 2; });
  double v = (H - 2 * g) / (k[1] + 2);
  for (int j = 1; j <= k[1]; ++j)
    anade([&](double) { return W - g - 1.2 * cw; },
          [&](double th) { return H / 2 - k[1] * v / 2 + ch / 2 + v * (j - 1) - th / 2; });
  // The bottom row has its own step, with the margin taken off both ends. It starts at the right
  // and subtracts, as the left side below starts at the bottom, so the string reads on round the
  // screen.
  u = (W - 2 * g) / (k[2] + 3);
  for (int j = 1; j <= k[2]; ++j)
    anade([&](double tw) { return W / 2 + k[2] * u / 2 - cw / 2 - u * (j - 1) - tw / 2; },
          [&](double) { return H - g - 1.2 * ch; });
  v = (H - 2 * g) / (k[3] + 3);
  for (int j = 1; j <= k[3]; ++j)
    anade([&](double) { return g + cw; },
          [&](double th) { return H / 2 + k[3] * v / 2 - ch / 2 - v * (j - 1) - th / 2; });
  return lugares;
}

std::vector<CeldaRejilla> ColocaRejilla(const QString& rejilla, double W, double H, const Metrica& m) {
  const double gx = (W - 5 * m.cw) / 2;
  // gy is the top of a row centred in the height. Row r = 1 stands there, r = 0 one step above it
  // and r = 2 and 3 below. Cell q = 9 gives r = 1, c = 2.
  const double gy = (H - m.ch) / 2;
  std::vector<CeldaRejilla> celdas;
  for (int q = 1; q <= rejilla.size() && q <= 28; ++q) {
    const int r = (q - 1) / 7;
    const int c = (q - 1) % 7 + 1;
    CeldaRejilla celda;
    celda.letra = rejilla.mid(q - 1, 1);
    const double x = gx + (c - 1) * m.cw - m.ancho(celda.letra) / 2;
    const double y = gy + (r - 1) * m.ch;
    celda.x = Redondo(x);
    celda.y = Redondo(y);
    // The hit centre is taken from the rounded corner of the letter, so it shifts with the
    // letter's width. With cw = 600, a letter 200 wide followed by one 400 wide has centres only
    // 500 apart, and their areas overlap by 100.
    celda.cx = Redondo(celda.x + m.cw / 4);
    celda.cy = Redondo(celda.y + m.ch / 2);
    celdas.push_back(celda);
  }
  return celdas;
}

// The loop runs on after a hit, so where neighbouring areas overlap the later cell wins. A point
// exactly on the edge of an area is outside it.
int CeldaTocada(const std::vector<CeldaRejilla>& rejilla, double x, double y, double cw, double ch) {
  int tocada = 0;
  for (size_t q = 0; q < rejilla.size(); ++q)
    if (std::abs(x - rejilla[q].cx) < cw / 2 && std::abs(y - rejilla[q].cy) < ch / 2) tocada = static_cast<int>(q) + 1;
  return tocada;
}

QString JuegoLetras(bool capital, bool dislexia) {
  // Six letters repeated four times, whatever the capital toggle says. Equal letters are therefore
  // normal in a screen, and a click has to be judged by letter, not by cell.
  if (dislexia) return QStringLiteral("bpdqnubpdqnubpdqnubpdqnu");
  return capital ? QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") : QStringLiteral("abcdefghijklmnopqrstuvwxyz");
}

bool RejillaYBordeSeparados(const QString& juego, double W, double H, double g, const Metrica& m) {
  const QRectF pantalla(0, 0, W, H);
  std::vector<QRectF> celdas;
  for (const CeldaRejilla& c : ColocaRejilla(juego, W, H, m)) {
    const QRectF letra(c.x, c.y, m.ancho(c.letra), m.alto(c.letra));
    if (!pantalla.contains(letra)) return false;
    // The hit area is joined to the letter because a border letter lying over it would turn clicks
    // on the target into clicks on a cell.
    celdas.push_back(letra.united(QRectF(c.cx - m.cw / 2, c.cy - m.ch / 2, m.cw, m.ch)));
  }
  // All seven modes are tried, not just the current one, because FormMarca::FrmMarca_Click changes
  // the mode without checking the fit again.
  for (int modo = 0; modo <= 6; ++modo)
    for (const LugarBorde& l : ColocaBorde(juego, modo, W, H, g, m)) {
      if (l.letra.isEmpty()) continue;
      const QRectF letra(l.x, l.y, m.ancho(l.letra), m.alto(l.letra));
      if (!pantalla.contains(letra)) return false;
      for (const QRectF& c : celdas)
        if (c.intersects(letra)) return false;
    }
  return true;
}

}  // namespace marca

namespace {
constexpr QColor kColorError{255, 50, 50};
double Segundos() { return Reloj::Actual().MonotonicoMs() / 1000.0; }
}  // namespace

// The size comes from m_tamanoLetra, so CalculaMedidas must run before this; the spacings
// MideCeldas adds come from the same call.
QFont FormMarca::LetraCampo() const {
  QFont letra(fuenteLetra());
  letra.setBold(negrita());
  letra.setItalic(italica());
  FijaPuntosReales(letra, m_tamanoLetra);
  return letra;
}

void FormMarca::MideCeldas(const QFont& letra) {
  const QFontMetrics medida(letra);
  // The fit check and the preview ask for the same few letters hundreds of
  // times (every place of every periphery mode): each is measured once in
  // a letter.
  if (letra != m_letraMedida) {
    // The widths are keyed by text alone, so they hold for one font only. The spacings are added
    // outside the cache and may change without emptying it.
    m_anchosLetra.clear();
    m_letraMedida = letra;
  }
  // The font metrics are captured by value because the function outlives this call; the cache is
  // reached through this.
  m_metrica.ancho = [this, medida](const QString& t) {
    auto it = m_anchosLetra.constFind(t);
    if (it == m_anchosLetra.constEnd()) it = m_anchosLetra.insert(t, ATwips(medida.horizontalAdvance(t)));
    return *it;
  };
  const double alto = ATwips(medida.height());
  m_metrica.alto = [alto](const QString&) { return alto; };
  m_metrica.cw = m_metrica.ancho(QStringLiteral("W")) + m_espacioH;
  m_metrica.ch = m_metrica.alto(QStringLiteral("J")) + m_espacioV;
}

void FormMarca::DibujaLetra(const QString& letra, int x, int y, const QColor& color) {
  QPainter p(&Campo()->Imagen());
  p.setFont(LetraCampo());
  p.setPen(color);
  // drawText places the baseline, while x and y are the top-left corner, hence the ascent.
  p.drawText(APixeles(x), APixeles(y) + p.fontMetrics().ascent(), letra);
}

QString FormMarca::Objetivo() const {
  if (m_paso < 1 || m_paso > static_cast<int>(m_orden.size())) return {};
  // Both lookups count from 1: with m_orden = {3, 1, 2} and m_paso = 1 the target is the third
  // border place, m_borde[2].
  return m_borde[m_orden[m_paso - 1] - 1].letra;
}

void FormMarca::CmdInicio_Click() {
  OcultaPaneles();
  m_numeroPantallas = static_cast<int>(RedondeaPar(Rdecimal(TextoDato(1))));
  m_fases.Entra(FaseMarca::Busca);
  m_corriendo = true;
  m_sonido = conmutador(Conmutador::Sonido) == 1;
  m_pantalla = 1;
  Campo0()->hide();
  CreaPantalla(true);
}

void FormMarca::CmdAjustes_Click() {
  OcultaPaneles();
  // Shows the run screen without a run: with m_corriendo false, the first click on the field goes
  // straight to TerminaCorrida.
  m_corriendo = false;
  CreaPantalla(true);
}

// With nueva false both strings are kept, so the letters stay in their places, but the target
// order, the step and the clock start again. Such a call must follow one with true, as m_orden[0]
// below needs a letter set.
void FormMarca::CreaPantalla(bool nueva) {
  m_vistaPrevia = false;
  AplicaColores();
  LienzoEjercicio* campo = Campo();
  campo->setGeometry(0, 0, width(), height());
  campo->show();
  campo->raise();
  const double W = RedondeaPar(ATwips(campo->width()));
  const double H = RedondeaPar(ATwips(campo->height()));
  // A click in this top-left corner ends the run: on a field of 19200 by 10800 twips it measures
  // 1920 by 720.
  m_esquinaAncho = static_cast<int>(RedondeaPar(W / 10));
  m_esquinaAlto = static_cast<int>(RedondeaPar(H / 15));
  CalculaMedidas();
  MideCeldas(LetraCampo());
  campo->Limpia(colores().fondo);
  if (nueva) {
    m_cadenaBorde = marca::JuegoLetras(conmutador(Conmutador::Capital) == 1, conmutador(Conmutador::Dislexia) == 1);
    m_cadenaRejilla = m_cadenaBorde;
    marca::BarajaCadena(m_cadenaBorde, Azar::Actual());
  }
  const int n = static_cast<int>(m_cadenaBorde.size());
  m_orden.resize(n);
  for (int k = 0; k < n; ++k) m_orden[k] = k + 1;
  if (ordenAlfabeto() == 1) marca::BarajaOrden(m_orden, Azar::Actual());
  // Field 5 is a percentage of half the width: 4 on a width of 20000 twips gives a margin of 400.
  const double g = W * Rdecimal(TextoDato(5)) / 200;
  m_borde = marca::ColocaBorde(m_cadenaBorde, modoEjercicio(), W, H, g, m_metrica);
  if (nueva) marca::BarajaCadena(m_cadenaRejilla, Azar::Actual());
  m_rejilla = marca::ColocaRejilla(m_cadenaRejilla, W, H, m_metrica);
  for (const auto& celda : m_rejilla) DibujaLetra(celda.letra, celda.x, celda.y, colores().texto);
  m_paso = 1;
  m_inicioPantalla = Segundos();
  const auto& primero = m_borde[m_orden[0] - 1];
  DibujaLetra(primero.letra, primero.x, primero.y, colores().marco);
  campo->update();
  Entra()->show();
  // The key box is moved just past the form's bottom-right corner instead of being hidden, since a
  // hidden widget cannot hold the keyboard focus.
  Entra()->move(width(), height());
  Entra()->setFocus();
}

void FormMarca::Campo_MouseDown(int boton, double xTwips, double yTwips) {
  if (!m_corriendo || (xTwips < m_esquinaAncho && yTwips < m_esquinaAlto)) {
    TerminaCorrida();
    return;
  }
  // The time is read before any drawing or sound, so that their cost does not count in the
  // patient's time.
  const double clic = Segundos();
  if (m_fases.fase() == FaseMarca::EsperaClic) {
    AvanzaPantalla();
    Entra()->setFocus();
    return;
  }
  const int celda = marca::CeldaTocada(m_rejilla, xTwips, yTwips, m_metrica.cw, m_metrica.ch);
  if (celda > 0) {
    // Letters are compared, so any cell with the target's letter is a hit. A click outside every
    // cell counts neither way.
    if (m_rejilla[celda - 1].letra == Objetivo()) Acierto(clic);
    else Fallo(celda);
  }
  Entra()->setFocus();
}

// The clicked letter turns red at once for 0.2 s; clicks made meanwhile
// wait in the queue and are scored after it, each once.
void FormMarca::Fallo(int celda) {
  SerieResultados& s = serieEjercicio();
  // m_paso stays as it is: the same target remains until it is found.
  ++s.fallos;
  if (m_sonido) Exposicion::Pita(frecuenciaFallo(), duracionPitidoMs());
  const auto& c = m_rejilla[celda - 1];
  m_fases.Expone([&] { DibujaLetra(c.letra, c.x, c.y, kColorError); }, 0.2,
                 [&] { DibujaLetra(c.letra, c.x, c.y, colores().texto); });
}

void FormMarca::Acierto(double tiempo) {
  SerieResultados& s = serieEjercicio();
  ++s.aciertos;
  if (m_sonido) Exposicion::Pita(frecuenciaAcierto(), duracionPitidoMs());
  const auto& hallado = m_borde[m_orden[m_paso - 1] - 1];
  DibujaLetra(hallado.letra, hallado.x, hallado.y, colores().resalte);
  ++m_paso;
  if (m_paso <= static_cast<int>(m_orden.size())) {
    const auto& siguiente = m_borde[m_orden[m_paso - 1] - 1];
    DibujaLetra(siguiente.letra, siguiente.x, siguiente.y, colores().marco);
    Campo()->update();
    return;
  }
  const double duracion = tiempo - m_inicioPantalla;
  m_tiempoPantalla = Formatea(duracion, QStringLiteral("####.000"), SignosActuales().local);
  // Time is added only for a completed screen, along with the screen count, so CalculaResultados
  // can divide one by the other. Hits and misses of an unfinished screen still count.
  s.tiempoTotal += static_cast<float>(duracion);
  ++s.pantallas;
  const QString aviso = textos().Idioma(167) + u' ' + m_tiempoPantalla + u' ' + textos().Idioma(50);
  // Only one painter may be active on an image, so this one is opened after the DibujaLetra calls,
  // which open their own.
  QPainter p(&Campo()->Imagen());
  p.setFont(font());
  p.setPen(colores().texto);
  const double W = ATwips(Campo()->width());
  const double H = ATwips(Campo()->height());
  p.drawText(QRect(0, APixeles(H * 7 / 10), APixeles(W), APixeles(600)), Qt::AlignHCenter, aviso);
  if (conmutador(Conmutador::Pausa) == 1) {
    p.drawText(QRect(0, APixeles(H / 4), APixeles(W), APixeles(600)), Qt::AlignHCenter, textos().Idioma(234));
    m_fases.Entra(FaseMarca::EsperaClic);
  } else {
    m_fases.Programa(FaseMarca::Aviso, 2000);
  }
  p.end();
  Campo()->update();
}

void FormMarca::AvanzaPantalla() {
  m_fases.Entra(FaseMarca::Busca);
  ++m_pantalla;
  // Zero screens means a run without end. With 3 set, m_pantalla reaches 4 after the third screen
  // and the run stops.
  if (m_numeroPantallas != 0 && m_pantalla > m_numeroPantallas) TerminaCorrida();
  else CreaPantalla(true);
}

// The end of the two seconds of the time notice.
void FormMarca::RelojEspera_Timer() { m_fases.Vence(); }

void FormMarca::PasoFase(FaseMarca fase) {
  switch (fase) {
    case FaseMarca::Aviso:
      AvanzaPantalla();
      break;
    case FaseMarca::Parada:
    case FaseMarca::Busca:
    case FaseMarca::EsperaClic:
      break;
  }
}

// The run ends here: from now on every edit of a field redraws the preview.
void FormMarca::TerminaCorrida() {
  // Cleared first because CompruebaTamano and ActualizaBotones do nothing while a run is on.
  m_corriendo = false;
  CalculaResultados();
  DibujaMuestra();
}

void FormMarca::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (keyAscii == 27) {
    TerminaCorrida();
    Entra()->clear();
    *tragada = true;
  } else if (keyAscii == 32) {
    *tragada = true;
    // The space key is swallowed in every colour mode but swaps the colours only in mode 1,
    // redrawing the same letters.
    if (modoColor() == 1) {
      FijaCambioColores(!cambioColores());
      CreaPantalla(false);
    }
  }
}

}  // namespace zev
