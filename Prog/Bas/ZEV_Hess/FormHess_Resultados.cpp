// The results of the Hess test: the panel in prism dioptres or
// millimetres, the summary lines, the two charts, clearing, the results
// files, the heading rewrite of listed files and the search's snapshot.

#include "FormHess.h"

#include "GraficoHess.h"
#include "PanelResultadosHess.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPulsable.h"
#include "Parpadeo.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>

namespace zev {

void FormHess::MuestraResultados() {
  if (m_sinDibujo) return;
  const QChar signo = SignosActuales().local;
  std::array<bool, 2> completo{};
  for (int e = 0; e < 2; ++e) {
    completo[e] = hess::OjoCompleto(m_puntos[e]);
    DibujaGraficoHess(e, false);
    for (int k = 1; k <= 9; ++k) {
      m_panel->Resul(k + 18 * e)->clear();
      m_panel->Resul(k + 18 * e + 9)->clear();
    }
  }
  FijaResumen(hess::Resumen(m_puntos, m_etiquetasOjo, Mensaje(7)));
  if (!completo[0] && !completo[1]) return;
  FijaTitulosResultados();
  for (int e = 0; e < 2; ++e) {
    if (!completo[e]) continue;
    for (int k = 1; k <= 9; ++k) {
      const hess::Punto& q = m_puntos[e][k];
      QString h, v;
      if (m_unidad == 1) {
        h = hess::TextoDioptrias(q.h, signo);
        v = hess::TextoDioptrias(q.v, signo);
      } else if (m_geo) {
        h = hess::TextoMmH(q.dx, *m_geo, signo);
        v = hess::TextoMmV(q.dy, *m_geo, signo);
      }
      m_panel->Resul(k + 18 * e)->setText(h);
      m_panel->Resul(k + 18 * e + 9)->setText(v);
    }
    DibujaGraficoHess(e, true);
  }
}

// The chart boxes share the room right of the data panel; enlarged, one
// covers the data panel. On a screen larger than the design's the data
// panel's width counts among the gaps, which grow with the screen, so the
// boxes keep the fractions of the screen they have on 1920 x 1080.
void FormHess::DibujaGraficoHess(int ojo, bool conPuntos) {
  EtiquetaClic* figura = m_figura[ojo];
  const double W = ATwips(width()), H = ATwips(height());
  const RectTw datos = GeometriaTw(FrmDatos());
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(W, H);
  RectTw caja;
  if (m_ampliado) {
    caja = {datos.izquierda, datos.arriba, 0.8 * W, 0};
  } else {
    const double cw = Int((W - datos.izquierda - (datos.ancho + 360) * g.x) / 2);
    const double izquierda = datos.izquierda + (datos.ancho + 120) * g.x + (ojo == 0 ? cw + 120 * g.x : 0);
    caja = {izquierda, 0, cw, 0};
    caja.alto = RedondeaPar(caja.ancho * H / W);
    caja.arriba = H - caja.alto - 120 * g.y;
    // Where the results panel reaches into the search's column and the
    // boxes leave the search no band of its shortest under that panel (a
    // small screen), both boxes stand side by side left of that column,
    // narrower; a click still enlarges either.
    const RectTw busca = GeometriaTw(FrmBusca());
    const RectTw resultados = GeometriaTw(m_panel);
    const double izquierdaIzquierda = datos.izquierda + (datos.ancho + 120) * g.x;
    const double derechaCajas = izquierdaIzquierda + 2 * cw + 120 * g.x;
    if (resultados.Derecha() + 120 > busca.izquierda && derechaCajas + 120 > busca.izquierda &&
        caja.arriba - resultados.Abajo() - 240 < FrmBusca()->AltoMinimoTw()) {
      const double estrecho = Int((busca.izquierda - 120 - izquierdaIzquierda - 120 * g.x) / 2);
      if (estrecho > 0) {
        caja.ancho = estrecho;
        caja.izquierda = izquierdaIzquierda + (ojo == 0 ? estrecho + 120 * g.x : 0);
      }
    }
  }
  caja.alto = RedondeaPar(caja.ancho * H / W);
  if (!m_ampliado) caja.arriba = H - caja.alto - 120 * g.y;
  ColocaTw(figura, caja);
  hess::DatosGrafico d;
  d.titulo = m_etiquetasOjo[ojo];
  d.anchoVentanaTw = W;
  d.altoVentanaTw = H;
  d.horizontal = Rdecimal(TextoDato(3));
  d.vertical = Rdecimal(TextoDato(4));
  d.puntos = conPuntos ? &m_puntos[ojo] : nullptr;
  d.ampliado = m_ampliado;
  d.musculos = hess::Musculos(ojo);
  figura->setPixmap(QPixmap::fromImage(hess::DibujaGrafico(figura->size(), devicePixelRatioF(), d)));
  figura->show();
  figura->raise();
}

void FormHess::Figura_Click(int i) {
  m_ampliado = !m_ampliado;
  if (m_ampliado) {
    m_figura[1 - i]->hide();
    DibujaGraficoHess(i, true);
    return;
  }
  DibujaGraficoHess(0, true);
  DibujaGraficoHess(1, true);
}

void FormHess::Resul_Click(int i) {
  FijaOjoHess(i >= 19 ? 1 : 0);
  ActualizaBotones();
}

void FormHess::LbResul_Click(int i) {
  FijaOjoHess(i);
  ActualizaBotones();
}

void FormHess::Frame3_Click(int i) {
  FijaOjoHess(i > 1 ? 1 : 0);
  ActualizaBotones();
}

void FormHess::BorraResultados() {
  FormEjercicio::BorraResultados();
  for (auto& ojo : m_puntos) ojo = {};
  if (m_panel)
    for (int i = 1; i <= 36; ++i) m_panel->Resul(i)->clear();
  m_ojo = 0;
  FijaSinGrabar(false);
}

void FormHess::CmdBorra_Click() {
  FormEjercicio::CmdBorra_Click();
  MuestraOjo();
  ActualizaBotones();
}

// The run on show in the results layout: the switches of the run are
// written as they are, and the measured eye.
hess::ResultadoHess FormHess::Corrida() const {
  hess::ResultadoHess r;
  r.id = IDPaciente();
  r.nombre = ficheroResultados();
  r.resumen = hess::Resumen(m_puntos, m_etiquetasOjo, Mensaje(7));
  r.comun = {Valor::Texto(TextoLocal(14.33)),           Valor::Numero(duracionPitidoMs(), Precision::Simple),
             Valor::Texto(TextoLocal(Rdecimal(TextoDato(0)))), Valor::Texto(TextoLocal(anchoPantalla())),
             Valor::Booleano(enPulgadas()),              Valor::Texto(TextoLocal(1))};
  ValoresPrefe p = m_valores;
  RellenaValores(p);
  p[2] = Valor::Texto(hess::kVersion);
  p[20] = Valor::Numero(m_ojo);
  p[26] = Valor::Numero(altoPantalla(), Precision::Simple);
  r.p = p;
  for (int e = 0; e < 2; ++e)
    for (int k = 1; k <= 9; ++k) {
      const hess::Punto& q = m_puntos[e][k];
      r.puntos[e][k - 1] = {Valor::Numero(q.dx, Precision::Simple), Valor::Numero(q.dy, Precision::Simple), q.h, q.v};
    }
  return r;
}

bool FormHess::GrabaResultados() {
  const auto& formato = static_cast<const hess::FormatoHess&>(formatoResultados());
  const hess::ResultadoHess r = Corrida();
  if (!GrabaBytesResultados(formato.BytesResultado(r))) return false;
  FijaResumen(r.resumen);
  return true;
}

// A file that does not read whole changes nothing and says so.
bool FormHess::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5).isEmpty() ? QStringLiteral("Error\n") + ficheroResultados() : Mensaje(5));
    return false;
  }
  AplicaResultado(hess::FormatoHess::DatosDe(*f));
  return true;
}

// The settings of the file into the fields, its older layout brought to
// this screen; the filter, the sound, the fixation mode, the results unit
// and the measured eye of the program stay.
void FormHess::AplicaResultado(const hess::ResultadoHess& r) {
  const double W = ATwips(width()), H = ATwips(height());
  hess::Factores fg;
  if (!r.Actual()) {
    const auto ancho = r.comun[3].numero() ? r.comun[3].numero() : Rdecimal(r.comun[3].texto(), kDecimalVacio).numero;
    fg = hess::FactoresViejo(ancho.value_or(0), r.comun[4].booleano().value_or(false), W, H);
  }
  const auto n = [&](int i) { return static_cast<double>(Rdecimal(r.p[i].texto())); };
  const auto entero = [](double x) { return RedondeaPar(x); };
  FijaCargando(true);
  FijaTextoDato(0, TextoLocal(n(0)));
  FijaTextoDato(1, TextoLocal(n(1)));
  FijaTextoDato(2, TextoLocal(entero(n(3) * 10 * fg.f) / 10));
  FijaTextoDato(3, TextoLocal(entero(n(8) * fg.f)));
  FijaTextoDato(4, TextoLocal(fg.g * entero(n(9) * fg.f)));
  FijaTextoDato(5, TextoLocal(n(4)));
  FijaTextoDato(6, TextoLocal(n(5)));
  for (int i = 0; i < 9; ++i) m_color[i] = hess::EnteroDeValor(r.p[10 + i]).value_or(m_color[i]);
  const auto flash = hess::EnteroDeValor(r.p[19]);
  conmutadores()->FijaValorOpcion(Flash, flash && *flash >= 0 && *flash <= 3 ? *flash : 0);
  for (int e = 0; e < 2; ++e)
    for (int k = 1; k <= 9; ++k) {
      const hess::PuntoGuardado& q = r.puntos[e][k - 1];
      m_puntos[e][k] = {q.dx.numero().value_or(0), q.dy.numero().value_or(0), q.h, q.v};
    }
  FijaResumen(r.resumen);
  FijaCargando(false);
  CalculaGeometria();
  m_contador = 9;
  FijaOjoHess(0);
  m_ampliado = false;
  ActualizaBotones();
  FijaSinGrabar(false);
}

// Each listing of every patient's files writes their heading lines again
// in the language in use; a file that does not read whole is left as it
// is, and every write is atomic.
void FormHess::ActualizaInforme() {
  const QStringList nombres = busqueda().Nombres();
  if (nombres.isEmpty()) return;
  panelMensaje()->Muestra(Mensaje(28), {}, Mensaje(29));
  panelMensaje()->repaint();
  const InformeFormato paso =
      PasaAFormatoActual(formatoResultados(), CarpetaResultadosEjercicio(), nombres, Reescritura::Todos);
  panelMensaje()->Muestra({}, Mensaje(30), {});
  if (!paso.fallos.isEmpty()) AvisaError(QStringLiteral("Error\n") + paso.fallos.join(u'\n'));
}

BuscaHess::BuscaHess(FormHess& form) : BuscaEjercicio(form), m_hess(form) {}

void BuscaHess::Acepta() {
  BuscaEjercicio::Acepta();
  FormHess& f = m_hess;
  if (f.FrmBusca()->isVisible()) return;
  f.DibujaGraficoHess(0, true);
  f.DibujaGraficoHess(1, true);
}

void BuscaHess::Cancela() {
  m_hess.RestauraEstado();
  m_hess.FrmBusca()->hide();
}

}  // namespace zev
