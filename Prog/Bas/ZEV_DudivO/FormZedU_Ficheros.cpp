// The tachistoscope's results files: the run on show written in this
// program's layout, a file read back into the settings and counts (the
// older layout too), the save panel's confirm, and the view a file chosen
// in the search opens in.

#include "FormZedU.h"

#include "ResultadosZedU.h"

#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PanelConmutadores.h"
#include "PanelPulsable.h"
#include "PanelPregunta.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"

#include <QLabel>

namespace zev {
namespace {

using zedu::kDatos;

// A whole number of [minimo, maximo] as a file writes it, bare or as text.
std::optional<int> EnteroEntre(const Valor& v, int minimo, int maximo) {
  const auto n = v.numero();
  if (!n || *n != std::floor(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return static_cast<int>(*n);
}

// A count of the results panel: empty after a run without an answered
// screen, else a whole number a 16-bit count holds.
std::optional<int> CuentaDe(const QString& caption) {
  if (caption.trimmed().isEmpty()) return 0;
  return EnteroEntre(Valor::Texto(caption.trimmed()), 0, 32767);
}

}  // namespace

int FormZedU::ModoColorZ() const { return modoColor(); }
void FormZedU::FijaModoColorZ(int modo) { FijaModoColor(std::clamp(modo, 0, 2)); }

void FormZedU::AsignaPosiciones() {
  if (auto l = zedu::PosicionesDe(m_conjunto)) m_lista = *l;
}

zedu::DatosResultadosZedU FormZedU::CorridaZedU() const {
  zedu::DatosResultadosZedU d;
  d.id = IDPaciente();
  d.nombre = ficheroResultados();
  d.resumen = resumen();
  d.comun = {Valor::Texto(TextoLocal(kDivisorLetra)), Valor::Numero(duracionPitidoMs()),
             Valor::Texto(TextoLocal(Rdecimal(TextoDato(0)))), Valor::Texto(TextoLocal(anchoPantalla())),
             Valor::Booleano(enPulgadas()), Valor::Texto(QStringLiteral("1"))};
  for (int k = 0; k < kDatos; ++k) d.p[k] = Valor::Texto(TextoDato(k));
  d.p[8] = Valor::Texto(m_letra);
  d.p[9] = Valor::Texto(QString::number(m_indiceFuente));
  d.p[10] = Valor::Texto(QStringLiteral("v2.5"));
  for (int k = 11; k < 19; ++k) d.p[k] = Valor::Texto(QString());
  const std::array<int, 8> opciones = {azar() ? 1 : 0,       conmutador(Conmutador::Negrita),
                                       conmutador(Conmutador::Capital), conmutador(Conmutador::Sonido),
                                       conmutador(Conmutador::Pausa),   marcos() ? 1 : 0,
                                       m_conjunto,                      tipoContenido()};
  for (int i = 0; i < 8; ++i) d.p[19 + i] = Valor::Texto(QString::number(opciones[i]));
  d.p[27] = Valor::Texto(QString::number(ModoColorZ()) + QString::number(std::clamp(codigoOjo(), 0, 2)));
  for (int p = 0; p < 8; ++p) d.activa[p] = m_activa[p];
  for (int k = 0; k < 41; ++k) d.resul[k] = ResulZ(k)->text();
  d.tiempoTotal = m_c.tiempoTotal;
  d.pantallas = m_c.pantallasContestadas;
  d.repeticiones = m_c.repeticiones;
  d.colores = ColoresZ();
  return d;
}

// The unsaved mark is cleared only once the file is safely on disk; a
// failed write is reported and the run stays unsaved.
bool FormZedU::GrabaResultados() {
  const zedu::DatosResultadosZedU d = CorridaZedU();
  if (!GrabaBytesResultados(zedu::BytesResultadosZedU(d))) return false;
  // The values a preferences file passes through are those of the file last written.
  for (int k = 10; k < 19; ++k) m_prefe.p[k] = d.p[k];
  return true;
}

// The whole file is read and every value checked before anything is
// applied: a file that fails leaves the settings and the run as they were.
bool FormZedU::LeeResultados() {
  const QString nombre = ficheroResultados();
  const auto leido = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), nombre);
  if (!leido || !AplicaResultadosZedU(zedu::FormatoZedU::DatosDe(*leido))) {
    AvisaError(QStringLiteral("Error en la lectura del fichero\n\n") + nombre + u'\n');
    OlvidaFicheroIlegible();
    return false;
  }
  return true;
}

bool FormZedU::AplicaResultadosZedU(const zedu::DatosResultadosZedU& d) {
  std::array<int, 6> opciones{};
  for (int i = 0; i < 6; ++i) {
    const auto o = EnteroEntre(d.p[19 + i], 0, 1);
    if (!o) return false;
    opciones[i] = *o;
  }
  const auto conjunto = EnteroEntre(d.p[25], 0, 5);
  const auto contenido = EnteroEntre(d.p[26], 0, 2);
  const QString modoOjo = d.p[27].texto().trimmed();
  if (!conjunto || !contenido || modoOjo.isEmpty() || modoOjo.size() > 2) return false;
  const auto modo = EnteroEntre(Valor::Texto(modoOjo.left(1)), 0, 2);
  const auto ojo = modoOjo.size() > 1 ? EnteroEntre(Valor::Texto(modoOjo.mid(1)), 0, 2) : std::optional<int>(0);
  if (!modo || !ojo) return false;
  // The counts stand in the captions of the results panel.
  zedu::ContadoresRuvev c;
  c.tiempoUltima = m_c.tiempoUltima;
  std::array<bool, 9> activa{};
  for (int p = 0; p < 8; ++p) {
    activa[p] = d.activa[p];
    if (!d.activa[p]) continue;
    const auto cb = CuentaDe(d.resul[p]), cm = CuentaDe(d.resul[p + 10]);
    const auto gb = CuentaDe(d.resul[p + 20]), gm = CuentaDe(d.resul[p + 30]);
    if (!cb || !cm || !gb || !gm) return false;
    c.caracteresBien[p] = *cb;
    c.caracteresMal[p] = *cm;
    c.gruposBien[p] = *gb;
    c.gruposMal[p] = *gm;
  }
  const auto rc = CuentaDe(d.resul[8]), wc = CuentaDe(d.resul[18]), rg = CuentaDe(d.resul[28]), wg = CuentaDe(d.resul[38]);
  const auto bien = CuentaDe(d.resul[9]), repite = CuentaDe(d.resul[40]);
  if (!rc || !wc || !rg || !wg || !bien || !repite) return false;
  if (d.pantallas < *bien || d.pantallas > 32767 || d.repeticiones < 0 || !(d.tiempoTotal >= 0) ||
      !std::isfinite(d.tiempoTotal))
    return false;
  c.totalCaracteresBien = *rc;
  c.totalCaracteresMal = *wc;
  c.totalGruposBien = *rg;
  c.totalGruposMal = *wg;
  c.pantallasBien = *bien;
  c.pantallasMal = d.pantallas - *bien;
  c.pantallasContestadas = d.pantallas;
  c.repeticiones = *repite;
  c.tiempoTotal = d.tiempoTotal;
  // An older file's colours go to the mode in force before the file's own is set.
  zedu::ColoresZedU colores = ColoresZ();
  if (d.formatoActual) colores = d.colores;
  else colores[ModoColorZ()] = zedu::ColoresViejos(d);

  FijaCargando(true);
  for (int k = 0; k < kDatos; ++k) FijaTextoDato(k, TextoLocal(Rdecimal(d.p[k].texto())));
  FijaDistanciaTrabajo(Rdecimal(TextoDato(0)));
  for (int k = 10; k < 19; ++k) m_prefe.p[k] = d.p[k];
  FijaColoresZ(colores);
  m_letra = d.p[8].texto();
  BuscaTipoLetra();
  FijaAzar(opciones[0] == 1);
  const std::array<Conmutador, 4> estilo = {Conmutador::Negrita, Conmutador::Capital, Conmutador::Sonido,
                                            Conmutador::Pausa};
  for (int i = 0; i < 4; ++i) conmutadores()->FijaValor(estilo[i], opciones[1 + i]);
  FijaMarcos(opciones[5] == 1);
  FijaConjuntoPosiciones(*conjunto);
  FijaTipoContenido(*contenido);
  FijaModoColorZ(*modo);
  FijaOjo(*ojo);
  MuestraOjo();
  FijaCargando(false);
  AplicaColores();
  LimitaDatos();
  AsignaPosiciones();
  m_c = c;
  m_activa = activa;
  for (int k = 0; k < 41; ++k) m_resulZ[k]->setText(d.resul[k]);
  CalculaResultados();
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

void FormZedU::CmdOKGraba_Click() {
  FormEjercicio::CmdOKGraba_Click();
  if (!FrmGraba()->isVisible()) FrmPrefe()->hide();
}

void FormZedU::MuestraVistaAjustes() {
  m_vistaDatos = 0;
  CambiaVista();
}

}  // namespace zev
