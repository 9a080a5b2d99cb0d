// The results files of the ping-pong game: the game on show as a file, the
// summary lines of a rewritten file, a file read back onto the screen, and
// the return button.

#include "FormPingPong.h"

#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"

#include "Numeros.h"
#include "Sonido.h"

#include <algorithm>

namespace zev {

FormPingPong::AjustesPartida FormPingPong::AjustesDeLosDatos() const {
  const auto v = panelDatos()->LeeValores();
  AjustesPartida a;
  if (v.size() < 4) return a;
  a.distancia = v[0];
  a.minutos = v[1];
  a.velocidad = static_cast<int>(v[2]);
  a.maxBolas = static_cast<int>(v[3]);
  return a;
}

pingpong::ColoresPingPong FormPingPong::ColoresEnUso() const {
  pingpong::ColoresPingPong c{};
  const TablaColores& tabla = tablaColores();
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 12; ++i) c[modo][i] = tabla[modo][i];
  return c;
}

QStringList FormPingPong::ComponeResumen(const pingpong::ResultadoPingPong& r) const {
  pingpong::Figuras f = pingpong::CalculaFiguras(static_cast<int64_t>(RedondeaPar(r.puntos())), r.segundos(), r.perdidas());
  f.porMinuto = static_cast<int64_t>(RedondeaPar(r.porMinuto()));
  const auto lineas = pingpong::LineasResumen(f, PalabrasDelResumen(r.modoColor()));
  return {lineas[0], lineas[1]};
}

pingpong::ResultadoPingPong FormPingPong::ComponeCorrida() const {
  const AjustesPartida a = m_partida.value_or(AjustesDeLosDatos());
  pingpong::JugadaPingPong j;
  j.id = IDPaciente();
  j.nombre = ficheroResultados();
  j.resumen = {m_resumen[0], m_resumen[1]};
  j.modoColor = std::clamp(modoColor(), 0, 2);
  j.ojo = std::clamp(codigoOjo(), 0, 2);
  j.tipoSonido = conmutadores()->valorOpcion(Tipo) == 0 ? 0 : 1;
  j.minutos = a.minutos;
  j.puntos = m_figuras.puntos;
  j.segundos = m_figuras.segundos;
  j.porMinuto = m_figuras.porMinuto;
  j.perdidas = m_figuras.perdidas;
  j.velocidad = a.velocidad;
  j.maxBolas = a.maxBolas;
  j.colores = ColoresEnUso();
  j.distancia = a.distancia;
  return pingpong::ResultadoDe(j);
}

// A file that does not read whole says so and changes nothing on screen.
// Otherwise its figures, colour mode, eye, sound type and colours are put
// in force; the data fields keep the settings of the next game.
bool FormPingPong::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  const pingpong::ResultadoPingPong& r = pingpong::FormatoPingPong::DatosDe(*f);
  if (ModosColor* modos = modosColor()) {
    const pingpong::ColoresPingPong c = r.ColoresSobre(ColoresEnUso());
    TablaColores tabla = modos->tabla();
    for (int modo = 0; modo < 3; ++modo)
      for (int i = 0; i < 12; ++i) tabla[modo][i] = c[modo][i];
    modos->tabla() = tabla;
  }
  FijaModoColor(r.modoColor());
  FijaOjo(r.ojo());
  MuestraOjo();
  conmutadores()->FijaValorOpcion(Tipo, r.tipoSonido());
  if (r.tieneColores()) FijaDistanciaTrabajo(static_cast<float>(r.distancia()));
  m_partida = AjustesPartida{r.minutos(), r.velocidad(), r.maxBolas(), r.distancia()};
  m_figuras = pingpong::CalculaFiguras(static_cast<int64_t>(RedondeaPar(r.puntos())), r.segundos(), r.perdidas());
  m_figuras.porMinuto = static_cast<int64_t>(RedondeaPar(r.porMinuto()));
  AplicaColores();
  CalculaResultados();
  ActualizaBotones();
  DibujaMuestra();
  FijaSinGrabar(false);
  return true;
}

// Every sound still open is closed before the end dialog or the end.
void FormPingPong::CmdVuelve_Click() {
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  FormEjercicio::CmdVuelve_Click();
}

}  // namespace zev
