// The metronome's results files: the run on show as a file, a file read
// back onto the screen, the snapshot the search takes, and the report
// board of a patient's runs with its print.

#include "FormMetronomo.h"

#include "FicherosMetronomo.h"
#include "PizarraMetronomo.h"

#include "AyudaEjercicio.h"
#include "BuscaResultados.h"
#include "InformeTexto.h"
#include "PanelDatos.h"

#include "Decimales.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "CaracteresID.h"
#include "Twips.h"
#include "Disposicion.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace zev {

using namespace metronomo;

namespace {

int EnteroCaja(const QString& caption) {
  const double n = Rdecimal(caption);
  return std::isfinite(n) && std::fabs(n) < 1e9 ? static_cast<int>(RedondeaPar(n)) : 0;
}

}  // namespace

// The summary words: the program caption, the tests' labels, the training
// table's column heads.
TextosResumen FormMetronomo::TextosDelResumen() const {
  TextosResumen t;
  t.caption = tituloPrograma();
  const int lineas[4] = {523, 524, 533, 328};
  const char* const kEspanol[4] = {"5 pasos", "4 esquinas", "Toca esquinas", "Secuencia"};
  const char* const kIngles[4] = {"5 steps", "4 corners", "Touch corners", "Sequence"};
  for (int k = 0; k < 4; ++k) {
    const QString linea = textos().Idioma(lineas[k]);
    t.etiquetas[k] = u' ' + (linea.isEmpty() ? textos().Propio(kEspanol[k], kIngles[k]) : linea) + QStringLiteral(": ");
  }
  t.cuadros = m_resultados->LabelR(3)->text();
  t.tiempo = m_resultados->LabelR(4)->text();
  return t;
}

PantallaMetronomo FormMetronomo::PantallaActual() const {
  PantallaMetronomo p;
  for (int k = 0; k < kCajas; ++k) p.resul[k] = m_resultados->Resul(k)->text();
  p.hechas = m_hechas;
  for (int k = 0; k < 4; ++k) p.datos[k] = TextoDato(k);
  p.opciones = m_opciones;
  p.opciones.ojo = codigoOjo();
  for (int i = 0; i < 5; ++i) p.colores[i] = ColorLargo(m_colFig[i]);
  return p;
}

ResultadoMetronomo FormMetronomo::ComponeCorrida() const {
  const PantallaMetronomo p = PantallaActual();
  return ComponeResultado(p, LineasResumen(TextosDelResumen(), p), IDPaciente(), ficheroResultados());
}

// The boxes, flags, data fields, options, eye and colours of a file; the
// volume stays the system's.
void FormMetronomo::AplicaPantalla(const PantallaMetronomo& p) {
  for (int k = 0; k < kCajas; ++k) m_resultados->Resul(k)->setText(p.resul[k]);
  m_hechas = p.hechas;
  m_mejor = EnteroCaja(p.resul[10]);
  m_resumen.total = EnteroCaja(p.resul[5]);
  m_ritmoEsquinas = p.resul[11].isEmpty() ? std::nullopt : std::optional<int>(EnteroCaja(p.resul[11]));
  m_ritmoPasos = p.resul[12].isEmpty() ? std::nullopt : std::optional<int>(EnteroCaja(p.resul[12]));
  for (int k = 0; k < 4; ++k) FijaTextoDato(k, p.datos[k]);
  const double volumen = m_opciones.volumen;
  m_opciones = p.opciones;
  m_opciones.volumen = volumen;
  FijaOjo(m_opciones.ojo);
  MuestraOjo();
  for (int i = 0; i < 5; ++i)
    if (const auto c = ColorDeLargo(p.colores[i])) m_colFig[i] = *c;
  MuestraColores();
  ActualizaBotones();
}

// A file that does not read whole, or whose name gives no valid patient,
// says so and changes nothing on screen.
bool FormMetronomo::LeeResultados() {
  const QString nombre = ficheroResultados();
  const QString id = nombre.section(u'(', 0, 0);
  const auto f = nombre.contains(u'(') && EsIDSeguro(id)
                     ? LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), nombre)
                     : nullptr;
  if (!f) {
    AvisaError(MensajeLectura() + u'\n' + nombre);
    return false;
  }
  AplicaPantalla(PantallaDe(FormatoMetronomo::DatosDe(*f)));
  FijaIDPaciente(id);
  FrmBusca()->IDBusca()->setText(id);
  FijaSinGrabar(false);
  return true;
}

QString FormMetronomo::MensajeLectura() const {
  const QString linea = textos().Idioma(341);
  return linea.isEmpty() ? textos().Propio("Error en lectura de datos", "Data reading error") : linea;
}

// The search shows other files over the run: what the snapshot keeps of
// it besides the shell's (the ID, the data fields, the options' pictures).
void FormMetronomo::ConservaCorrida() {
  ConservaEnInstantanea(m_opciones.puntero);
  ConservaEnInstantanea(m_opciones.prueba);
  ConservaEnInstantanea(
      [this] {
        std::array<QString, kCajas> c;
        for (int k = 0; k < kCajas; ++k) c[k] = m_resultados->Resul(k)->text();
        return c;
      },
      [this](const std::array<QString, kCajas>& c) {
        for (int k = 0; k < kCajas; ++k) m_resultados->Resul(k)->setText(c[k]);
      });
}

// The board is shown or hidden in turn; shown, it lists the patient's
// runs, reading their files and writing none.
void FormMetronomo::CmdInforme_Click() {
  if (m_pizarra->isVisible()) {
    m_pizarra->hide();
    return;
  }
  m_pizarra->show();
  m_pizarra->raise();
  PreparaInforme();
}

void FormMetronomo::PreparaInforme() {
  OcultaDiapositivas();
  const Busqueda b = BuscaEnCarpeta(CarpetaResultadosEjercicio(), IDPaciente());
  // The rows oldest first: the names in the folder's order.
  QStringList nombres = b.Nombres();
  nombres.sort(Qt::CaseInsensitive);
  QStringList filas;
  for (const QString& nombre : nombres) {
    if (IDPaciente().isEmpty()) break;
    const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), nombre);
    if (!f) continue;
    if (const auto fila = FilaDe(FormatoMetronomo::DatosDe(*f), nombre)) filas << TextoFila(*fila);
  }
  if (filas.size() < 2) {
    m_pizarra->hide();
    const QString linea = textos().Idioma(514);
    MuestraMensaje({}, linea.isEmpty() ? textos().Propio("No hay registros con este ID", "No registers with this ID") : linea,
                   {});
    return;
  }
  const QString titulo = TituloInforme();
  const QString fecha = fechaHoy();
  QStringList lineas;
  lineas << QString((54 - titulo.size()) / 2 > 0 ? (54 - titulo.size()) / 2 : 0, u' ') + titulo;
  lineas << IDPaciente() + QString(std::max<qsizetype>(0, 42 - fecha.size() - IDPaciente().size()), u' ') + fecha;
  lineas << CabeceraInforme();
  lineas << filas;
  ColocaPizarra();
  m_pizarra->Muestra(lineas, IDPaciente(), fecha);
  m_pizarra->show();
  m_pizarra->raise();
}

// A portrait page over the screen's left: its height 240 twips short of
// the form's, its width that height over the square root of two.
void FormMetronomo::ColocaPizarra() {
  const double alto = AltoPantallaTwips() - 240;
  ColocaTw(m_pizarra, {120, 120, alto / 1.4142, alto});
}

QString FormMetronomo::TituloInforme() const {
  const QString informe = textos().Idioma(144);
  if (informe.isEmpty()) return textos().Propio("Informe del Metrónomo", "Metronome Report");
  return informe + QStringLiteral(". ") + tituloPrograma();
}

// The header from its six words, or the program's own when a word is
// missing or longer than its column.
QString FormMetronomo::CabeceraInforme() const {
  const TextosEjercicio& t = textos();
  const auto primera = [](const QString& s) { return s.section(u' ', 0, 0); };
  const QStringList palabras{primera(t.Idioma(584)), t.General(288), t.Idioma(450), t.Idioma(524),
                             primera(t.Idioma(301)), t.Idioma(328)};
  if (!palabras.contains(QString()))
    if (const auto c = ComponeCabecera(palabras[0], palabras[1], palabras[2], palabras[3], palabras[4], palabras[5]))
      return *c;
  return t.Propio("    Dia     Hora  Pasos Esquinas Pulsos Secuencia", "    Day       Hour    steps    Corners   Beats");
}

void FormMetronomo::CmdPrintReport_Click() {
  const Resultado r = ImprimeInformeTexto(m_pizarra->lineas(), {}, TituloInforme());
  if (!r) AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
}

}  // namespace zev
