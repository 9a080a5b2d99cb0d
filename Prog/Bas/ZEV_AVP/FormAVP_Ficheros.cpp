// The acuity program's results files and session summary: writing and
// reading a run, the rewrite of every listed file, and the summary of a
// standard session.

#include "FormAVP.h"

#include "FicherosAV.h"
#include "FormatoAV.h"
#include "PanelProgresoAV.h"

#include "BuscaResultados.h"
#include "PanelMensaje.h"
#include "ResumenSesion.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "NombreResultados.h"
#include "Numeros.h"
#include "Reloj.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace zev {

bool FormAVP::GrabaResultados() {
  FijaSinGrabar(false);
  av::TextosPanel t;
  t.titulo = tituloPrograma();
  t.conIni = m_lblConIni->text();
  t.columna = m_salida[0]->text();
  t.ojos = m_ojos;
  const int filas = static_cast<int>(m_medidas.series[static_cast<int>(tipoSerie())].filas.size());
  for (int i = 1; i <= filas; ++i)
    t.filas.push_back({m_salida[i]->text(), m_avOjo[0][i]->text(), m_avOjo[1][i]->text(), m_avOjo[2][i]->text()});
  const av::ComunAV comun =
      av::ComponeComunAV(m_prefe.divisor, altoPantalla(), Rdecimal(TextoDato(0)), anchoPantalla(), enPulgadas());
  const int cifras = m_vision == av::Vision::Baja ? 3 : 2;
  const av::FicheroAV f = av::ComponeFicheroAV(IDPaciente(), ficheroResultados(), av::LineasResultados(t), comun,
                                               m_medidas, cifras);
  const Resultado r = av::GrabaResultadosAV(CarpetaResultadosEjercicio(), ficheroResultados(), f);
  if (!r) {
    // The run stays marked unsaved, so leaving still offers to save it.
    FijaSinGrabar(true);
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  return true;
}

// A file that cannot be read changes nothing: the table, the distance and
// the series stay as they were.
bool FormAVP::LeeResultados() {
  const auto f = av::LeeResultadosAV(CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(QStringLiteral("Reading data error"));
    return false;
  }
  const av::LecturaAV l = av::InterpretaFicheroAV(*f);
  if (l.distanciaCm != 0) {
    m_prefe.distanciaCm = l.distanciaCm;
    FijaTextoDato(0, TextoNumero(l.distanciaCm).trimmed());
  } else {
    m_prefe.distanciaCm = Rdecimal(TextoDato(0));
  }
  m_medidas = l.tabla;
  m_prefe.seriePotencia = l.serie == av::TipoSerie::Potencia;
  MuestraTipoMedida();
  MuestraResultados();
  ActualizaBotones();
  FijaSinGrabar(false);
  return true;
}

// Every listed file is brought to the current layout with its own ID,
// common line and values; the results on show are not touched, and the
// snapshot of the open panel is put back.
void FormAVP::ActualizaInforme() {
  MuestraMensaje(textos().General(307), {}, textos().General(284));
  panelMensaje()->repaint();
  const InformeFormato informe =
      PasaAFormatoActual(formatoResultados(), CarpetaResultadosEjercicio(), busqueda().Nombres(), Reescritura::Todos);
  RestauraEstado();
  MuestraMensaje({}, textos().General(306), {});
  QStringList problemas = informe.ilegibles;
  problemas << informe.fallos;
  if (!problemas.isEmpty()) AvisaError(QStringLiteral("Reading data error\n") + problemas.join(u'\n'));
}

void FormAVP::FijaFechaDeFichero(const QString& nombre) { m_fechaResultados = av::FechaDeNombre(nombre, m_fechaResultados); }

// The end of a standard session: the self-test's row becomes the contrast
// series; when some eye has a result the results file and the summary are
// written and the program ends, or, when either cannot be written, the run
// stays on show unsaved for a later save. Without a result it just ends.
void FormAVP::GrabaStandard(const std::array<double, 3>& av) {
  m_medidas.series[0].filas = {{1, av}};
  m_medidas.series[1].filas.clear();
  m_prefe.seriePotencia = false;
  MuestraResultados();
  if (const auto resumen = av::ResumenAutoTest(CabeceraResumen(), av, m_ojos, lengua())) {
    GrabaSesionEstandar(*resumen, av::kEtiquetaResumenAV);
    return;
  }
  Termina();
}

// The measurement type follows the files read while the chart shows; the
// snapshot the shell takes before puts it back when the chart is closed.
void FormAVP::LeeProgreso(int n) {
  const av::Progreso p = av::LeeProgresoAV(CarpetaResultadosEjercicio(), busqueda().Nombres().mid(0, n + 1));
  if (p.tipo) {
    m_prefe.seriePotencia = *p.tipo == av::TipoSerie::Potencia;
    MuestraTipoMedida();
  }
  progreso()->entradas() = p.sesiones;
}

// The part's own signals: its tips and its print. The shell puts the
// snapshot back once it is closed, after its tips are put away here.
void FormAVP::ConectaProgresoAV() {
  connect(m_frmProgresoAV, &VistaProgreso::Cerrado, this, &FormAVP::FrmProgreso_MouseMove);
  connect(m_frmProgresoAV, &av::PanelProgresoAV::Impreso, this, [this](const Resultado& r) {
    TexCmd(19)->hide();
    if (r) MuestraMensaje({}, Mensaje(2), {});
    else AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
  });
  connect(m_frmProgresoAV, &av::PanelProgresoAV::FrmProgreso_MouseMove, this, &FormAVP::FrmProgreso_MouseMove);
  connect(m_frmProgresoAV, &av::PanelProgresoAV::CmdClose_MouseMove, this, &FormAVP::CmdClose_MouseMove);
  connect(m_frmProgresoAV, &av::PanelProgresoAV::CmdPrintProg_MouseMove, this, &FormAVP::CmdPrintProg_MouseMove);
}

}  // namespace zev
