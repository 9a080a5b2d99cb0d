// The parquetry's results: the run as its results file, a stored file
// read back into the settings and the run, and the erase.

#include "FormParquetry.h"

#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelGiro.h"
#include "PanelResultadosEjercicio.h"
#include "PaginaInforme.h"
#include "InformeParquetry.h"
#include "PanelMensaje.h"

#include <QLabel>

namespace zev {

// The values come from the result labels' text and not from the run's fields, so the labels must
// be up to date before a summary is composed. A missing panel or label gives an empty string, and
// its line is still written.
QStringList FormParquetry::Resumen() const {
  const PanelResultadosEjercicio* r = FrmResultados();
  const auto valor = [r](int k) { return r && r->Resul(k) ? r->Resul(k)->text() : QString(); };
  const QString titulo = tituloPrograma();
  // Messages 21 to 23 right-aligned, message 24 the time unit, message 25
  // the presentation time's stem.
  const std::array<QString, 3> m = parquetry::AlineaResumen({Texto(167), Texto(364), Texto(140)});
  const QString unidad = QStringLiteral(" (") + Texto(184) + u')';
  const double p = m_ajustes.tiempoPresentacion;
  // A presentation time of 0 leaves the title alone; 1.5 adds ". ", the stem, " = ", two more
  // blanks and "1.5 s".
  const QString primera = p != 0 ? titulo + QStringLiteral(". ") + Texto(353) + QStringLiteral(" = ") +
                                       QStringLiteral("  ") + QString::number(static_cast<float>(p)) +
                                       QStringLiteral(" s")
                                 : titulo;
  // Label 2 is written before label 1: with "8" in label 1 and "6" in label 2, the second line
  // ends in "6 / 8".
  return {primera, m[0] + QStringLiteral(": ") + valor(0) + unidad,
          m[1] + QStringLiteral(": ") + valor(2) + QStringLiteral(" / ") + valor(1),
          m[2] + QStringLiteral(": ") + valor(3) + unidad};
}

// Gathers the settings from the form's fields and accessors, then adds the run. AplicaResultado
// puts back each setting taken here, so a new one has to be added in both places or it is lost
// when a stored file is read.
parquetry::ResultadoParquetry FormParquetry::ComponeCorrida() const {
  parquetry::AjustesResultado a;
  a.tiempoTrabajo = m_ajustes.tiempoTrabajo;
  a.tamanoPiezas = m_ajustes.tamanoPiezas;
  a.tiempoPresentacion = m_ajustes.tiempoPresentacion;
  a.grupo = m_ajustes.grupo;
  a.figura = m_ajustes.figura;
  a.opcionGiro = opcionGiro();
  a.sonido = sonido();
  a.modoSilueta = modoSilueta();
  a.juegoMesa = juegoMesa();
  a.ladoComandos = m_distribucion.ladoComandos;
  a.divisionHorizontal = m_distribucion.divisionHorizontal;
  a.modeloPrimero = m_distribucion.modeloPrimero;
  a.numeroColores = m_ajustes.numeroColores;
  a.ojo = codigoOjo();
  a.fondo = m_colores.fondo;
  a.silueta = m_colores.silueta;
  a.perfil = m_colores.perfil;
  a.piezas = m_colores.piezas;
  parquetry::CorridaParquetry c;
  c.tiempoTotal = m_tiempoTotal;
  c.juzgadas = m_juzgadas;
  c.registros = m_registros;
  return parquetry::ComponeResultado(IDPaciente(), ficheroResultados(), Resumen(), a, c);
}

// A file that does not read whole is told (message 12) and changes
// nothing.
bool FormParquetry::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Texto(41) + u'\n' + ficheroResultados());
    return false;
  }
  // Reached only with a file in hand, which is why a failed read leaves the settings and the run
  // as they were.
  AplicaResultado(parquetry::FormatoParquetry::DatosDe(*f));
  return true;
}

void FormParquetry::AplicaResultado(const parquetry::ResultadoParquetry& r) {
  const parquetry::AjustesResultado a = r.ajustesResultado();
  PanelDatos* datos = panelDatos();
  datos->EscribeValor(0, a.tiempoTrabajo);
  datos->EscribeValor(1, a.tiempoPresentacion);
  datos->EscribeValor(2, a.tamanoPiezas);
  datos->EscribeValor(3, a.numeroColores);
  datos->EscribeValor(4, a.grupo);
  // The figure's range depends on the group, so it is set for the file's group before the figure
  // is written. A count of 0 figures still gives a limit of 1.
  datos->FijaLimites(5, {static_cast<double>(std::max(1, FigurasDelGrupo(a.grupo))), 1});
  datos->EscribeValor(5, a.figura);
  m_giro->FijaOpcion(a.opcionGiro);
  PanelConmutadores* c = conmutadores();
  // Only a stored 1 turns a switch on; another number, such as 2, counts as off.
  c->FijaValorOpcion(Sonido, a.sonido == 1 ? 1 : 0);
  c->FijaValorOpcion(Silueta, a.modoSilueta == 1 ? 1 : 0);
  c->FijaValorOpcion(Mesa, a.juegoMesa == 1 ? 1 : 0);
  // Filled by position, so the order must follow the fields' declaration.
  m_distribucion = {a.ladoComandos, a.divisionHorizontal, a.modeloPrimero};
  m_colores.fondo = a.fondo;
  m_colores.silueta = a.silueta;
  m_colores.perfil = a.perfil;
  m_colores.piezas = a.piezas;
  FijaOjo(a.ojo);
  MuestraOjo();
  const parquetry::CorridaParquetry k = r.corrida();
  m_tiempoTotal = k.tiempoTotal;
  m_juzgadas = k.juzgadas;
  m_registros = k.registros;
  // Reset before LeeDatos runs, so that nothing of the figure read earlier remains in it.
  m_figuraLeida = {-1, -1, -1};
  LeeDatos();
  MuestraResultados();
  // An open report holds lines made from the previous records, so it is rebuilt, and only after
  // m_registros has the new ones.
  if (m_pizarra->isVisible()) CompilaInforme();
  FijaSinGrabar(false);
  AplicaColores();
  DibujaEsquema();
  ActualizaBotones();
}

void FormParquetry::BorraResultados() {
  // The base class erases its part first; the run's own fields and labels follow, and the settings
  // are not touched here.
  FormEjercicio::BorraResultados();
  m_registros.clear();
  m_juzgadas = 0;
  m_tiempoTotal = 0;
  // The labels are emptied along with the fields because Resumen would otherwise go on quoting the
  // old run.
  if (PanelResultadosEjercicio* r = FrmResultados())
    for (int k = 0; k < 4; ++k)
      if (QLabel* l = r->Resul(k)) l->clear();
}

// The report lines of the run on show, from its first page.
void FormParquetry::CompilaInforme() {
  TextoInforme t;
  // Message 11 the title, message 10 the heading, message 20 the yes.
  t.cabecera = parquetry::CabeceraInforme(Texto(144) + QStringLiteral(". ") + tituloPrograma(), IDPaciente(),
                                          fechaHoy(), QStringLiteral("    ") + Texto(544));
  // Lines are numbered from 1 while records are indexed from 0; with no records the report is its
  // heading alone.
  for (int k = 0; k < static_cast<int>(m_registros.size()); ++k)
    t.filas << parquetry::LineaInforme(k + 1, m_registros[k], Texto(91));
  m_pizarra->Muestra(std::move(t));
  m_pizarra->raise();
  TexCmd(kTipInforme)->hide();
}

// Shown, then a page further at each click, hidden after the last.
void FormParquetry::CmdInforme_Click() {
  OcultaPaneles();
  if (!m_pizarra->isVisible()) {
    CompilaInforme();
    return;
  }
  // PasaPagina hides the board after the last page, so testing its visibility again is how the end
  // is noticed and the sample redrawn.
  m_pizarra->PasaPagina();
  if (!m_pizarra->isVisible()) DibujaMuestra();
}

void FormParquetry::CmdPrintReport_Click() {
  m_pizarra->TipPrint()->hide();
  const Resultado r = m_pizarra->Imprime(QStringLiteral("report ") + IDPaciente());
  // A failed print is told with its own text and returns before the message below, which is for a
  // finished print.
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  // Message 2.
  MuestraMensaje({}, Texto(38), {});
  panelMensaje()->raise();
}

// Closes the report from whatever page it is on, without paging to the end.
void FormParquetry::Informe_Click() {
  m_pizarra->hide();
  DibujaMuestra();
}

}  // namespace zev
