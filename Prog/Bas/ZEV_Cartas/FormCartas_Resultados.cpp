// The results file of the cards game: the game on show composed for the
// shell's save, its summary lines, a file read back into the live game,
// and what the search's and the chart's snapshot keep.

#include "FormCartas.h"

#include "FicheroCartas.h"

#include "GraficoProgreso.h"
#include "PanelDatos.h"
#include "TextosEjercicio.h"
#include "PanelConmutadores.h"

#include "Decimales.h"
#include "Numeros.h"

namespace zev {

using cartas::FormatoCartas;
using cartas::ResultadoCartas;

void FormCartas::ConectaResultados() {
  auto formato = std::make_unique<FormatoCartas>();
  formato->FijaCorrida([this] { return ComponeCorrida(); });
  formato->FijaResumen([this](const ResultadoCartas& r) { return ComponeResumen(r.registro()); });
  usaFormatoResultados(std::move(formato));
  // One series at a time, points or mean time per play, on whole numbers
  // around 0 over every listed game.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>& ficheros) {
    c.series = {{t.Idioma(151), QColor(0, 0, 192), QStringLiteral("0"), 28},
                {t.Idioma(152), QColor(192, 0, 0), QStringLiteral("0.00"), 38}};
    c.escala = EscalaProgreso::EnterosPorSeries;
    c.eleccion = EleccionSeries::Una;
    c.suavizada = false;
    c.fondo = QColor(233, 237, 244);
    ficheros = {t.Idioma(125), t.Idioma(151), t.Idioma(153)};
  });
  // The settings in force and the game on show; the colour mode and the
  // roles are this program's own.
  ConservaEnInstantanea([this] { return Recoge(); }, [this](const cartas::PrefeCartas& p) { m_repuesto = p; });
  ConservaEnInstantanea([this] { return m_juego->registro(); },
                        [this](const cartas::RegistroPartida& r) { m_juego->CargaRegistro(r); });
}

// The lines of the results panel, each label beside the value it names.
QStringList FormCartas::ComponeResumen(const cartas::RegistroPartida& r) const {
  const cartas::Puntuacion p = cartas::PuntuaJugadas(r.jugadas);
  const QChar signo = SignosActuales().local;
  const QString dos = QStringLiteral("  ");
  const QString media = Formatea(p.tiempoMedio, QStringLiteral("0.00"), signo);
  return {tituloPrograma(),
          dos + Texto(167) + QStringLiteral(": ") + TextoMinutosSegundos(r.tiempoTotal, signo) + QStringLiteral(" (m:s)"),
          dos + Texto(156) + QStringLiteral(": ") + QString::number(r.trios) + QStringLiteral(" / ") + Texto(158) +
              QStringLiteral(": ") + QString::number(p.triosMal) + QStringLiteral(" / ") + Texto(155) +
              QStringLiteral(": ") + QString::number(r.bloqueos),
          dos + Texto(151) + QStringLiteral(": ") + QString::number(p.puntos) + QStringLiteral("     ") + Texto(152) +
              QStringLiteral(": ") + media + QStringLiteral(" (s)")};
}

ResultadoCartas FormCartas::ComponeCorrida() const {
  cartas::AjustesFichero a;
  a.distancia = TextoDato(0);
  a.nivel = nivel();
  a.modoColor = m_modo;
  a.sonido = sonidoActivo();
  a.movimiento = TextoDato(2);
  a.banderaOjo = prefe().reservadoBandera.texto() + QString::number(codigoOjo());
  const cartas::RegistroPartida r = m_juego->registro();
  return cartas::ComponeResultado(IDPaciente(), ficheroResultados(), ComponeResumen(r), a, m_colores, r);
}

// A file that does not read whole is named and changes nothing; the
// unsaved flag stays as it was.
bool FormCartas::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  AplicaResultado(FormatoCartas::DatosDe(*f));
  return true;
}

void FormCartas::AplicaResultado(const ResultadoCartas& r) {
  const bool sinGrabar = resultadosSinGrabar();
  FijaTextoDato(0, r.ajustes[0].texto());
  FijaTextoDato(2, QString::number(r.movimiento(static_cast<int>(panelDatos()->limites(2).minimo))));
  conmutadores()->FijaValorOpcion(Nivel, r.nivel());
  conmutadores()->FijaValor(Conmutador::Sonido, r.sonido() ? 1 : 0);
  m_modo = r.modoColor();
  m_colores = r.coloresCartas();
  FijaOjo(r.ojo(codigoOjo()));
  MuestraOjo();
  cartas::RegistroPartida registro = r.registro();
  registro.errores = m_juego->errores();
  m_juego->CargaRegistro(registro);
  FijaResumen(r.resumen);
  AplicaColores();
  CalculaResultados();
  ActualizaBotones();
  FijaSinGrabar(sinGrabar);
}

}  // namespace zev
