// The results files of the contrast test: the run on show as a file, its
// write and read, the summary lines, the search with its snapshot, and
// the summary of a standard session.

#include "FormCSF.h"

#include "BuscaCSF.h"
#include "FormatoCSF.h"

#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Decimales.h"

#include <QLabel>
#include <QLineEdit>

namespace zev {

QStringList FormCSF::ComponeInforme(const std::vector<csf::FilaResultado>& filas) const {
  return csf::ComponeInforme(tituloPrograma(), Idioma(187), {Idioma(32), Idioma(33), Idioma(34)}, filas);
}

csf::DatosCSF FormCSF::DatosCorrida() const {
  csf::DatosCSF d;
  d.id = IDPaciente();
  d.fecha = fechaHoy();
  for (int j = 1; j <= m_biseccion.filas(); ++j) d.filas.push_back(m_biseccion.fila(j));
  d.resumen = ComponeInforme(d.filas);
  const csf::TablasCSF& t = m_prefe.tablas;
  for (int i = 1; i <= t.nF; ++i) d.frecuencias.push_back(t.frecuencias[i]);
  for (int j = 1; j <= t.nC; ++j) d.sensibilidades.push_back(t.sensibilidades[j]);
  d.nC = t.nC;
  for (int i = 1; i <= t.nF; ++i)
    for (int j = 1; j <= t.nC; ++j)
      d.cuentas.push_back({m_biseccion.cuenta(0, j, i), m_biseccion.cuenta(1, j, i), m_biseccion.cuenta(2, j, i)});
  d.prefe = PrefeActual();
  return d;
}

// The summary lines are composed from the rows just before the write; the
// run stays unsaved when the write fails.
bool FormCSF::GrabaResultados() {
  const std::unique_ptr<FicheroLeido> corrida = formatoResultados().Corrida();
  const Resultado r = formatoResultados().Graba(*corrida, CarpetaResultadosEjercicio(), ficheroResultados());
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  FijaResumen(csf::FormatoCSF::DatosDe(*corrida).resumen);
  FijaSinGrabar(false);
  return true;
}

// The file is read whole before anything changes; then its rows, scores,
// tables and settings are put in force and the graph shows it. A file that
// does not read changes no setting, is named in the message, and leaves no
// other file's results on show.
bool FormCSF::LeeResultados() {
  const QString nombre = ficheroResultados();
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), nombre);
  if (!f) {
    AvisaError(textos().Propio("Error de lectura de datos", "Reading data error") + u'\n' + nombre);
    OlvidaFicheroIlegible();
    LlenaTablaValores();
    return false;
  }
  AplicaDatos(csf::FormatoCSF::DatosDe(*f));
  FijaSinGrabar(false);
  m_grafico->show();
  for (QLineEdit* c : m_edCurva) c->setStyleSheet(QStringLiteral("background:rgb(192,192,255);color:black;"));
  LlenaTablaValores();
  DibujaGraficoCSF();
  return true;
}

void FormCSF::AplicaDatos(const csf::DatosCSF& d) {
  m_fechaResultados = d.fecha;
  FijaResumen(d.resumen);
  const int n = std::min<int>(static_cast<int>(d.filas.size()), csf::kFilasResultado);
  m_biseccion.FijaFilas(n);
  for (int j = 1; j <= n; ++j) m_biseccion.fila(j) = d.filas[j - 1];
  csf::PrefeCSF p = m_prefe;
  const int nF = static_cast<int>(d.frecuencias.size());
  std::array<std::array<std::array<int, csf::kMaxFrecuencias + 1>, csf::kMaxContrastes + 1>, csf::kOjos + 1> cuentas{};
  if (nF > 0) {
    p.tablas.nF = nF;
    for (int i = 1; i <= nF; ++i) p.tablas.frecuencias[i] = d.frecuencias[i - 1];
    p.tablas.nC = d.nC;
    for (int j = 1; j <= d.nC && j <= static_cast<int>(d.sensibilidades.size()); ++j) {
      p.tablas.sensibilidades[j] = d.sensibilidades[j - 1];
      p.tablas.contrastes[j] = csf::Inversa100(d.sensibilidades[j - 1]);
    }
    for (int i = 1; i <= nF; ++i)
      for (int j = 1; j <= d.nC; ++j)
        for (int o = 0; o < csf::kOjos; ++o) cuentas[o][j][i] = d.cuentas[(i - 1) * d.nC + (j - 1)][o];
  }
  m_biseccion.FijaCuentas(cuentas);
  if (d.prefe) {
    FijaCargando(true);
    AplicaPrefe(*d.prefe);
    FijaCargando(false);
    CalculaEscala();
    ActualizaBotones();
  } else {
    m_prefe = p;
  }
  DimensionaFigura();
}

bool FormCSF::GrabaStandard() {
  bool alguna = false;
  for (int j = 1; j <= m_biseccion.filas(); ++j)
    for (float s : m_biseccion.fila(j).sensibilidad) alguna = alguna || s != 0;
  if (alguna) {
    ResumenSesion r = CabeceraResumen();
    r.fecha = m_fechaResultados;
    for (int o = 0; o < csf::kOjos; ++o)
      for (int j = 1; j <= m_biseccion.filas(); ++j) {
        const csf::FilaResultado& f = m_biseccion.fila(j);
        r.lineas.push_back({QStringLiteral("CSF(") + TextoLocal(f.frecuencia) + u')' + EtiquetaDeOjo(o), f.sensibilidad[o]});
      }
    // Ends the program once the results file and the summary are written;
    // otherwise the run stays on show, unsaved, for a later save.
    return GrabaSesionEstandar(r, QStringLiteral("CSF"));
  }
  Termina();
  return true;
}

BuscaCSF::BuscaCSF(FormCSF& form) : BuscaEjercicio(form), m_csf(form) {}

void BuscaCSF::Abre() {
  FormCSF& f = m_csf;
  f.Grafico()->hide();
  BuscaEjercicio::Abre();
  f.CierraEditor();
  f.Leyenda()->hide();
  f.FrmDatos()->show();
}

// The run that was on show comes back whole, scores and unsaved mark
// included, and the graph shows the session's date again.
void BuscaCSF::Cancela() {
  FormCSF& f = m_csf;
  const bool grafico = !f.Grafico()->isHidden();
  f.RestauraEstado();
  f.FrmBusca()->hide();
  if (grafico) f.DibujaGraficoCSF();
}

}  // namespace zev
