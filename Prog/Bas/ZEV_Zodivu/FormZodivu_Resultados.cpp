// The group tachistoscope's results: the panel and summary from the
// counts, the results file written and read back (the older layout too),
// erasing the results and leaving with the end dialog.

#include "FormZodivu.h"

#include "ResultadosZodivu.h"

#include "CajaEntrada.h"
#include "Metronomo.h"
#include "PanelColores.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Sonido.h"

#include <QLabel>

namespace zev {
namespace {

using zodivu::kDatos;

std::optional<int> EnteroEntre(const Valor& v, int minimo, int maximo) {
  const auto n = v.numero();
  if (!n || *n != std::floor(*n) || *n < minimo || *n > maximo) return std::nullopt;
  return static_cast<int>(*n);
}

bool DigitosValidos(const QString& t) {
  return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace

// The colour table is the shell's, which the colour panel edits; the
// program's files hold the first nine values of each mode.
zodivu::ColoresZodivu FormZodivu::ColoresZ() const {
  zodivu::ColoresZodivu c{};
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 9; ++k) c[m][k] = tablaColores()[m][k];
  return c;
}

void FormZodivu::FijaColoresZ(const zodivu::ColoresZodivu& colores) {
  TablaColores t = tablaColores();
  for (int m = 0; m < 3; ++m)
    for (int k = 0; k < 9; ++k) t[m][k] = colores[m][k];
  FijaTablaColores(t);
}

std::array<QString, 4> FormZodivu::CaptionsResultados() const {
  return {LabelR(0)->text(), LabelR(1)->text(), LabelR(2)->text(), LabelR(3)->text()};
}

void FormZodivu::CalculaResultados() {
  if (corriendo()) {
    ParaRelojes();
    m_fila.Cierra();
    m_fases.Para();
    m_corriendo = false;
    // The window keeps the keys: a hidden answer box would hand the focus on
    // to a data box, where a late answer key would replace a setting.
    const bool conFoco = Entra()->hasFocus();
    Entra()->hide();
    if (conFoco) setFocus();
  }
  metronomo()->Para();
  if (Syntonic()->campoGris()) Syntonic()->Limpia();
  const zodivu::PanelZodivu p = zodivu::CalculaPanel(
      {m_c.gruposBien, m_c.gruposMostrados, m_c.caracteresBien, m_c.caracteresMostrados, m_c.tiempoTotal,
       m_c.repeticiones},
      tituloPrograma(), CaptionsResultados());
  for (int k = 0; k < 4; ++k) Resul(k)->setText(p.resul[k]);
  Resul(4)->setText(p.porcentajeGrupos);
  Resul(5)->setText(p.porcentajeCaracteres);
  m_porcentajeGrupos = p.porcentajeGrupos;
  m_porcentajeCaracteres = p.porcentajeCaracteres;
  m_tiempoMedio = p.tiempoMedio;
  if (m_c.gruposMostrados > 0) {
    FijaSinGrabar(true);
    // A run's totals always land in the first row of the per-font table,
    // where the files of earlier versions have them.
    m_porFuente[0] = {static_cast<double>(m_c.gruposBien), static_cast<double>(m_c.caracteresBien), p.tiempoMedio,
                      static_cast<double>(m_c.repeticiones)};
  }
  FijaResumen(p.resumen);
  m_vistaGrande = false;
  DibujaMuestra();
}

zodivu::DatosResultadosZodivu FormZodivu::CorridaZodivu() const {
  zodivu::DatosResultadosZodivu d;
  d.id = IDPaciente();
  d.nombre = ficheroResultados();
  d.resumen = resumen();
  d.comun = {Valor::Texto(TextoLocal(kDivisorLetra)),     Valor::Numero(duracionPitidoMs()),
             Valor::Texto(TextoDato(0)),                   Valor::Texto(TextoLocal(anchoPantalla())),
             Valor::Booleano(enPulgadas()),                Valor::Texto(QStringLiteral("1"))};
  d.p = m_prefe.p;
  for (int k = 0; k < panelDatos()->campos(); ++k) d.p[k] = Valor::Texto(TextoDato(k));
  for (int k = panelDatos()->campos(); k < kDatos; ++k) d.p[k] = Valor::Texto(TextoLocal(Rdecimal(m_prefe.p[k].texto())));
  d.p[9] = Valor::Texto(m_letra);
  d.p[10] = Valor::Texto(QStringLiteral("v2.5"));
  for (int k = 11; k < 19; ++k) d.p[k] = Valor::Texto(QString());
  const std::array<int, 7> ajustes = {m_ajustes.seleccion,
                                      m_ajustes.tipo,
                                      conmutador(Conmutador::Negrita),
                                      conmutador(Conmutador::Capital),
                                      m_ajustes.marco,
                                      conmutador(Conmutador::Pausa),
                                      conmutador(Conmutador::Sonido)};
  for (int k = 0; k < 7; ++k) d.p[19 + k] = Valor::Texto(QString::number(ajustes[k]));
  d.p[26] = Valor::Texto(QString::number(std::clamp(modoColor(), 0, 2)) + QString::number(std::clamp(codigoOjo(), 0, 2)));
  d.p[27] = Valor::Texto(QString::number(m_ajustes.secuencia));
  d.caracteresBien = m_c.caracteresBien;
  d.caracteresMostrados = m_c.caracteresMostrados;
  d.gruposBien = m_c.gruposBien;
  d.gruposMostrados = m_c.gruposMostrados;
  d.tiempoTotal = m_c.tiempoTotal;
  d.tiempoMedio = m_tiempoMedio;
  d.repeticiones = m_c.repeticiones;
  for (int k = 0; k < 4; ++k) d.resul[k] = Resul(k)->text();
  d.porcentajeCaracteres = m_porcentajeCaracteres;
  d.porcentajeGrupos = m_porcentajeGrupos;
  d.conFuentes = zodivu::LlevaFilasFuente(d.p);
  for (int f = 0; f < zodivu::kFilasFicheroPalabras; ++f) d.porFuente[f] = m_porFuente[f];
  d.colores = ColoresZ();
  return d;
}

// The unsaved mark is cleared only once the file is safely on disk; a
// failed write is reported and the run stays unsaved.
bool FormZodivu::GrabaResultados() {
  const zodivu::DatosResultadosZodivu d = CorridaZodivu();
  if (!GrabaBytesResultados(zodivu::BytesResultadosZodivu(d))) return false;
  m_prefe.p[0] = d.p[0];
  return true;
}

// The whole file is read and every value checked before anything is
// applied: a file that fails leaves the settings and the run as they were.
bool FormZodivu::LeeResultados() {
  const QString nombre = ficheroResultados();
  const auto leido = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), nombre);
  if (!leido || !AplicaResultadosZodivu(zodivu::FormatoZodivu::DatosDe(*leido))) {
    AvisaError(QStringLiteral("Error en la lectura del fichero\n\n") + nombre + u'\n');
    OlvidaFicheroIlegible();
    return false;
  }
  return true;
}

bool FormZodivu::AplicaResultadosZodivu(const zodivu::DatosResultadosZodivu& d) {
  for (int k = 19; k < 26; ++k)
    if (!EnteroEntre(d.p[k], 0, 32767)) return false;
  const auto secuencia = EnteroEntre(d.p[27], 0, 32767);
  const QString modoOjo = d.p[26].texto().trimmed();
  if (!secuencia || !DigitosValidos(modoOjo)) return false;
  zodivu::PrefeZodivu p = m_prefe;
  p.p = d.p;
  zodivu::AjustesPrefe a = zodivu::AjustesDe(p, tipoMaximo());
  a.secuencia = *secuencia;
  zodivu::ColoresZodivu colores = ColoresZ();
  if (d.formatoActual) colores = d.colores;
  else colores[0] = zodivu::ColoresViejos(d);

  FijaCargando(true);
  for (int k = 0; k < panelDatos()->campos(); ++k) FijaTextoDato(k, TextoLocal(Rdecimal(d.p[k].texto())));
  for (int k = 6; k < 9; ++k) m_prefe.p[k] = d.p[k];
  m_letra = d.p[9].texto();
  BuscaTipoLetra();
  m_ajustes.seleccion = a.seleccion;
  m_ajustes.tipo = a.tipo;
  m_ajustes.negrita = a.negrita;
  m_ajustes.capitales = a.capitales;
  m_ajustes.marco = a.marco;
  m_ajustes.pausa = a.pausa;
  m_ajustes.sonido = a.sonido;
  m_ajustes.secuencia = a.secuencia;
  m_ajustes.modoColor = a.modoColor;
  SincronizaConmutadores();
  FijaOjo(a.ojo);
  MuestraOjo();
  FijaColoresZ(colores);
  FijaModoColor(a.modoColor);
  if (d.conFuentes)
    for (int f = 0; f < zodivu::kFilasFicheroPalabras; ++f) m_porFuente[f] = d.porFuente[f];
  m_c.caracteresBien = d.caracteresBien;
  m_c.caracteresMostrados = d.caracteresMostrados;
  m_c.gruposBien = d.gruposBien;
  m_c.gruposMostrados = d.gruposMostrados;
  m_c.tiempoTotal = d.tiempoTotal;
  m_c.repeticiones = d.repeticiones;
  LimitaDatosZ();
  FijaCargando(false);
  AplicaColores();
  ActualizaBotones();
  CalculaResultados();
  FijaSinGrabar(false);
  return true;
}

// Each field outside its limits takes the limit.
void FormZodivu::LimitaDatosZ() {
  for (int k = 0; k < panelDatos()->campos(); ++k) {
    const Limites l = panelDatos()->limites(k);
    const double v = Rdecimal(TextoDato(k));
    if (v < l.minimo) FijaTextoDato(k, TextoLocal(static_cast<float>(l.minimo)));
    else if (v > l.maximo) FijaTextoDato(k, TextoLocal(static_cast<float>(l.maximo)));
  }
}

// The counts are cleared; the repeats of the last run stay.
void FormZodivu::BorraResultados() {
  FormEjercicio::BorraResultados();
  const int repeticiones = m_c.repeticiones;
  m_c = {};
  m_c.repeticiones = repeticiones;
  m_grupos.indiceSecuencia = 0;
  m_porcentajeGrupos.clear();
  m_porcentajeCaracteres.clear();
  CalculaResultados();
  FijaSinGrabar(false);
}

void FormZodivu::CmdBorra_Click() {
  FijaFicheroResultados({});
  FormEjercicio::CmdBorra_Click();
}

// Every multimedia device closes, the binaural sound among them, before
// the end dialog or the end.
void FormZodivu::CmdVuelve_Click() {
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  FormEjercicio::CmdVuelve_Click();
}

}  // namespace zev
