// The results file of the stereo acuity test: the run on show in its
// layout, reading a file back into the window, the table of the counts,
// and the end of an automatic run.

#include "FormEstereo.h"

#include "ResultadosEstereo.h"
#include "TablaEstereo.h"

#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "ResumenSesion.h"

#include "Decimales.h"
#include "Numeros.h"

#include <QLabel>

namespace zev {
namespace {

using estereo::kNiveles;

int Digito(const QString& t, int i) { return i < t.size() && t[i] == u'1' ? 1 : 0; }

int Bandera(const Valor& v) {
  const auto n = v.numero();
  return n && *n == 1 ? 1 : 0;
}

}  // namespace

void FormEstereo::UsaFormatoResultados() {
  auto formato = std::make_unique<estereo::FormatoEstereo>(
      [this] { return estereo::TextosResumen{tituloPrograma(), m_etiquetas}; });
  formato->FijaCorrida([this] { return Corrida(); });
  usaFormatoResultados(std::move(formato));
}

estereo::DatosEstereo FormEstereo::Corrida() const {
  estereo::DatosEstereo d;
  d.id = IDPaciente();
  d.nombre = ficheroResultados();
  d.resumen = resumen();
  d.ajustes[0] = Valor::Texto(TextoDato(0));
  d.ajustes[1] = Valor::Numero(m_angulos[m_escalera.nivel()]);
  for (int k = 1; k < estereo::kDatos; ++k) d.ajustes[k + 1] = Valor::Texto(TextoDato(k));
  d.ajustes[6] = Valor::Texto(QString::number(opcion(Leyendas)) + QString::number(opcion(Sonidos)) +
                              QString::number(opcion(Auto)));
  d.comun = LineaComunActual();
  d.angulos = m_angulos;
  d.conteos = m_conteos;
  return d;
}

bool FormEstereo::GrabaResultados() {
  CreaResultados();
  return FormEjercicio::GrabaResultados();
}

// A file that does not read whole changes nothing on screen: "File
// Error", then the question whether to delete it.
bool FormEstereo::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(QStringLiteral("File Error"));
    CmdBasura_Click();
    return false;
  }
  const estereo::DatosEstereo& d = estereo::FormatoEstereo::DatosDe(*f);
  const auto& a = d.ajustes;
  if (d.resumen.size() == 4) {
    if (d.ajustesViejos()) {
      FijaTextoDato(0, TextoLocal(Rdecimal(a[0].texto())));
      FijaTextoDato(1, TextoLocal(Rdecimal(a[2].texto())));
      FijaTextoDato(2, a[3].texto());
      FijaTextoDato(3, QStringLiteral("1"));
      conmutadores()->FijaValorOpcion(Leyendas, Bandera(a[4]));
      conmutadores()->FijaValorOpcion(Sonidos, Bandera(a[5]));
      conmutadores()->FijaValorOpcion(Auto, a[6].booleano().value_or(true) ? 0 : 1);
    } else {
      FijaTextoDato(0, a[0].texto());
      for (int k = 1; k < estereo::kDatos; ++k) FijaTextoDato(k, TextoLocal(Rdecimal(a[k + 1].texto())));
      const QString digitos = a[6].texto();
      conmutadores()->FijaValorOpcion(Leyendas, Digito(digitos, 0));
      conmutadores()->FijaValorOpcion(Sonidos, Digito(digitos, 1));
      conmutadores()->FijaValorOpcion(Auto, Digito(digitos, 2));
    }
  }
  const double distancia = RedondeaPar(Rdecimal(d.comun[2].texto()));
  FijaTextoDato(0, QString::number(distancia == 0 ? 25 : distancia));
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
  m_conteos = d.conteos;
  std::array<int, kNiveles> angulos = d.angulos;
  if (angulos[0] == 0) angulos[0] = 20;
  if (d.ajustesViejos()) FijaTextoDato(3, QString::number(angulos[0]));
  // The minimum is the file's; the angles follow this screen.
  const int minimo = estereo::MinimoSinError(angulos, m_conteos);
  FijaResumen(d.resumen);
  CalculaGeometria();
  ActualizaBotones();
  MuestraConteos();
  m_minimo = minimo;
  m_tabla->LblMinimo()->setText(m_textoMinimo + u' ' + QString::number(m_minimo));
  FijaCaptionPrograma(tituloPrograma() + QStringLiteral(" - ") + ficheroResultados());
  FijaSinGrabar(false);
  return true;
}

void FormEstereo::MuestraConteos() {
  for (int i = 0; i < kNiveles; ++i) {
    m_tabla->Resul(3 * i + 1)->setText(QString::number(m_conteos[i].aciertos));
    m_tabla->Resul(3 * i + 2)->setText(QString::number(m_conteos[i].fallos));
  }
}

// The table from the counts, the smallest disparity seen without error
// and the summary lines; unsaved when a level has counts.
void FormEstereo::CalculaResultados() {
  MuestraConteos();
  m_minimo = estereo::MinimoSinError(m_angulos, m_conteos);
  m_tabla->LblMinimo()->setText(m_textoMinimo + u' ' + QString::number(m_minimo));
  FijaResumen(estereo::LineasResumen(tituloPrograma(), m_etiquetas, m_angulos, m_conteos));
  bool hay = false;
  for (const estereo::Conteo& c : m_conteos) hay = hay || c.aciertos != 0 || c.fallos != 0;
  FijaSinGrabar(hay);
}

// The end of an automatic run: a run with answers always leaves its
// results file; the summary in Standard only when a disparity was seen
// without error. The program then ends.
void FormEstereo::GrabaStandard() {
  bool hay = false;
  for (const estereo::Conteo& c : m_conteos) hay = hay || c.aciertos != 0 || c.fallos != 0;
  if (m_minimo != 0) {
    ResumenSesion r = CabeceraResumen();
    r.lineas = {{m_textoMinimo, static_cast<double>(m_minimo)}};
    CreaResultados();
    // The end follows once both files are written.
    GrabaSesionEstandar(r, QStringLiteral("Est"));
    return;
  }
  if (hay) {
    ComponeNombreFichero();
    if (!GrabaResultados()) return;
  }
  FijaSinGrabar(false);
  Termina();
}

}  // namespace zev
