// The identification exercise's progress chart: the shell's chart with
// three values (per cent of hits, a mean time, the spread between the
// slowest and the fastest division), over the runs of one stimulus type
// and grid chosen in the box panel beside it.

#include "FormIdentif.h"

#include "CajasProgresoIdentif.h"
#include "PanelOpcionesIdentif.h"

#include "GraficoProgreso.h"
#include "PanelMensaje.h"
#include "EtiquetaClic.h"

#include "Disposicion.h"
#include "NombreResultados.h"
#include "Reloj.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace zev {
namespace {

constexpr int kMinimoSesiones = 3;
constexpr int kCajas = 8;

int Caja(int rejilla, int tipo) { return tipo + 4 * rejilla; }

}  // namespace

void FormIdentif::ConfiguraProgreso() {
  FrmProgreso()->Ajusta([this](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    // The program's own texts, where they stand in for the tables, name
    // the mean time and the list's columns in words of their own.
    const bool propios = textosIncorporadosEnUso();
    const QString tiempo = propios ? t.Propio("Tiempo medio de respuesta", "Average of response time") : t.Idioma(152);
    c.series = {{t.Idioma(236), QColor(0, 0, 192), QStringLiteral("##0.0"), 30},
                {tiempo, QColor(0, 128, 0), QStringLiteral("##0.00"), 38},
                {t.Idioma(600), QColor(192, 0, 0), QStringLiteral("##0.00"), 46,
                 propios ? t.Propio("Difer.", "MaxDif") : QStringLiteral("Dif.")}};
    c.escala = EscalaProgreso::DesdeCero;
    c.subeTope = 0.99;
    c.topeMinimo = 1;
    c.eleccion = EleccionSeries::Una;
    c.sesiones = EleccionSesiones::DejaDos;
    c.suavizada = false;
    c.fondo = QColor(233, 237, 244);
    ficheros = propios ? std::array<QString, 3>{t.Idioma(256), t.Propio("Porcent", "Percent"), t.Propio("Tiempo", "AvTime")}
                       : std::array<QString, 3>{t.Idioma(256), t.Idioma(237) + u'%', t.Idioma(153)};
  });
  m_cajas = new identif::CajasProgresoIdentif(FrmProgreso());
  connect(m_cajas, &identif::CajasProgresoIdentif::casillaPulsada, this, &FormIdentif::Casilla_Click);
  connect(m_cajas, &identif::CajasProgresoIdentif::numeroPulsado, this, &FormIdentif::NumD_Click);
  connect(m_cajas, &identif::CajasProgresoIdentif::fallosPulsado, this, &FormIdentif::OptFallos_Click);
}

// The runs of the box on show, oldest first.
void FormIdentif::LlenaSesionesCaja() {
  identif::FormatoIdentif& f = *m_formatoIdentif;
  f.FijaCaja(m_rejillaProgreso, m_tipoProgreso);
  f.FijaTiempoSinFallos(m_tiempoSinFallos);
  const auto leidas =
      LeeSesiones(f, CarpetaResultadosEjercicio(), busqueda().Nombres().mid(0, m_ficherosProgreso + 1)).sesiones;
  FrmProgreso()->entradas().assign(leidas.rbegin(), leidas.rend());
}

// The counts of every box; the box of the type and grid on show when it
// has three runs, else the one with the most (the first of equals).
void FormIdentif::LeeProgreso(int n) {
  m_ficherosProgreso = n;
  identif::FormatoIdentif& f = *m_formatoIdentif;
  const QStringList nombres = busqueda().Nombres().mid(0, n + 1);
  std::array<int, kCajas> cuentas{};
  int mayor = 0;
  for (int g = 0; g < 2; ++g)
    for (int t = 0; t < 4; ++t) {
      f.FijaCaja(g, t);
      cuentas[Caja(g, t)] = static_cast<int>(LeeSesiones(f, CarpetaResultadosEjercicio(), nombres).sesiones.size());
      if (cuentas[Caja(g, t)] > cuentas[mayor]) mayor = Caja(g, t);
    }
  m_cajas->FijaCuentas(cuentas);
  const int actual = Caja(m_rejilla, static_cast<int>(m_opciones.tipo));
  const int elegida = cuentas[actual] >= kMinimoSesiones ? actual : mayor;
  m_rejillaProgreso = elegida / 4;
  m_tipoProgreso = elegida % 4;
  LlenaSesionesCaja();
}

void FormIdentif::CmdProgreso_Click() {
  FormEjercicio::CmdProgreso_Click();
  if (!FrmProgreso()->isVisible()) return;
  if (FrmProgreso()->sesiones().size() < kMinimoSesiones) {
    CmdClose_Click();
    MuestraMensaje(Mensaje(21), {}, Mensaje(22));
    return;
  }
  MuestraCajas();
}

void FormIdentif::MuestraCajas() {
  identif::CajasProgresoIdentif* c = m_cajas;
  for (int t = 0; t < 4; ++t) c->LblOpcion(t)->setText(TextoTipo(t).trimmed());
  c->OptFallos(0)->setText(Texto(415));
  c->OptFallos(1)->setText(Texto(414));
  c->OptFallos(m_tiempoSinFallos ? 1 : 0)->setChecked(true);
  c->Resalta(Caja(m_rejillaProgreso, m_tipoProgreso), c->palette().color(QPalette::Window));
  c->LblTipoProg()->setText(TextoTipo(m_tipoProgreso).trimmed() + QStringLiteral("  ") +
                            (m_rejillaProgreso == 1 ? QStringLiteral(" 3x3 ") : QStringLiteral(" 2x2 ")));
  // At the top right, clear of the chart's print and close buttons.
  const RectTw panel = GeometriaTw(FrmProgreso());
  const double botones = std::min(GeometriaTw(FrmProgreso()->CmdPrintProg()).izquierda,
                                  GeometriaTw(FrmProgreso()->CmdClose()).izquierda);
  MueveTw(c, std::min(panel.ancho, botones) - GeometriaTw(c).ancho - 240, 240);
  c->show();
  c->raise();
}

// The box's runs, every one chosen; fewer than three: the message, and the
// box on show stays.
void FormIdentif::MuestraProgreso() {
  const int rejilla = m_rejillaProgreso, tipo = m_tipoProgreso;
  LlenaSesionesCaja();
  if (FrmProgreso()->sesiones().size() < kMinimoSesiones) {
    m_rejillaProgreso = rejilla;
    m_tipoProgreso = tipo;
    LlenaSesionesCaja();
    MuestraMensaje(Mensaje(21), {}, Mensaje(22));
    return;
  }
  FrmProgreso()->Muestra(tituloPrograma(), QStringLiteral("ID: ") + IDPaciente() + QStringLiteral("    (") +
                                               NombreResultados::TextoFecha(Reloj::Actual().Ahora().date()) + u')');
  MuestraCajas();
}

void FormIdentif::Casilla_Click(int index) {
  if (m_cajas->cuenta(index) < kMinimoSesiones) {
    MuestraMensaje(Mensaje(21), {}, Mensaje(22));
    return;
  }
  const int rejilla = m_rejillaProgreso, tipo = m_tipoProgreso;
  m_rejillaProgreso = index / 4;
  m_tipoProgreso = index % 4;
  MuestraProgreso();
  if (FrmProgreso()->sesiones().size() < kMinimoSesiones) {
    m_rejillaProgreso = rejilla;
    m_tipoProgreso = tipo;
  }
}

void FormIdentif::NumD_Click(int index) { Casilla_Click(index); }

// The value shown: per cent of hits, the mean time, or the spread.
void FormIdentif::OptValor_Click(int index) {
  PanelProgreso* p = FrmProgreso();
  for (int k = 0; k < 3; ++k) p->ChkSerie(k)->setChecked(k == index);
  p->DibujaProgreso();
}

// The mean time with errors (0) or without (1): the list and the chart
// take the other time of each run, its choice kept.
void FormIdentif::OptFallos_Click(int index) {
  const bool sinFallos = index == 1;
  if (sinFallos == m_tiempoSinFallos) return;
  m_tiempoSinFallos = sinFallos;
  for (SesionProgreso& s : FrmProgreso()->entradas())
    if (s.valores.size() >= 4) std::swap(s.valores[1], s.valores[3]);
  FrmProgreso()->LlenaListaProgreso();
  FrmProgreso()->DibujaProgreso();
}

}  // namespace zev
