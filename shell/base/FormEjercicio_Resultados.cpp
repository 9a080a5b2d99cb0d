// The results of a run: the file name, the writer and the reader of the
// results file, the save panel, the end dialog and leaving the exercise.

#include "FormEjercicio.h"

#include "ListaBinaural.h"

#include "CuadroFinal.h"
#include "ModosColor.h"
#include "PanelPregunta.h"
#include "PanelMensaje.h"

#include "CaracteresID.h"
#include "Decimales.h"
#include "EtiquetaClic.h"
#include "NombreResultados.h"
#include "ReservaNombre.h"
#include "Numeros.h"
#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Sonido.h"

#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

// How many minutes on a save looks for a free name.
constexpr int kMinutosNombreLibre = 60;

}  // namespace

QString FormEjercicio::ComponeNombreFichero() {
  m_ficheroResultados = NombreFicheroALas(Reloj::Actual().Ahora().time());
  return m_ficheroResultados;
}

QString FormEjercicio::NombreFicheroALas(const QTime& hora) const {
  const QString id = EsIDSeguro(IDPaciente()) ? IDPaciente() : QStringLiteral("0");
  const QString sufijo = EsIDSeguro(m_valoresComunes.sufijo) ? m_valoresComunes.sufijo : QString();
  return NombreResultados::Compone(id, m_fechaHoy, hora, sufijo).Texto();
}

ResumenSesion FormEjercicio::CabeceraResumen() const {
  return {IDPaciente(), m_fechaHoy, codigoSesion(), EsIDSeguro(m_valoresComunes.sufijo) ? m_valoresComunes.sufijo : QString(), {}};
}

bool FormEjercicio::GrabaResumenSesion(const ResumenSesion& resumen, const QString& etiquetaPrograma) {
  const Resultado r = GrabaResumen(m_carpetas.resultados, resumen, Reloj::Actual().Ahora().time(), etiquetaPrograma);
  if (!r) AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
  return r.ok;
}

// The name a save offers: a new one, or the results file a pending session
// end has already written, whose summary is what is left to write.
QString FormEjercicio::ComponeNombreParaGrabar() {
  const QString escrito = m_finSesion.FicheroYaEscrito();
  if (escrito.isEmpty()) return ComponeNombreFichero();
  return m_ficheroResultados = escrito;
}

// The run on show in the shell's own layout.
DatosResultados FormEjercicio::DatosCorrida() const {
  DatosResultados d;
  d.id = IDPaciente();
  d.nombre = m_ficheroResultados;
  d.resumen = m_resumen;
  d.comun = LineaComunActual();
  d.p = m_p;
  d.serie = m_series[m_descripcion.serie];
  for (int modo = 0; modo < 3; ++modo)
    for (int i = 0; i < 9; ++i) d.colores[modo][i] = tablaColores()[modo][i];
  return d;
}

// The run is written in the program's results format. The unsaved flag is
// cleared only once the file is safely on disk; a failed write is reported
// and the run stays unsaved.
bool FormEjercicio::GrabaResultados() {
  RellenaPrefe(m_p);
  const std::unique_ptr<FicheroLeido> corrida = m_formato->Corrida();
  const Resultado r = corrida ? m_formato->Graba(*corrida, CarpetaResultadosEjercicio(), m_ficheroResultados)
                              : Resultado::Fallo(m_textos.Propio("El formato de resultados no compone la corrida",
                                                                 "The results format does not compose the run"));
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  m_sinGrabar = false;
  return true;
}

bool FormEjercicio::GrabaBytesResultados(const QByteArray& bytes) {
  // The name may have come from outside (the link file): it must stay in
  // the exercise's results folder.
  const auto ruta = RutaDentroDe(CarpetaResultadosEjercicio(), m_ficheroResultados);
  const Resultado r = ruta ? GuardaBytes(*ruta, bytes)
                           : Resultado::Fallo(QStringLiteral("Nombre de fichero no válido: ") + m_ficheroResultados);
  if (!r) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
    return false;
  }
  m_sinGrabar = false;
  return true;
}

bool FormEjercicio::LeeResultados() {
  const auto ruta = RutaDentroDe(CarpetaResultadosEjercicio(), m_ficheroResultados);
  const auto d = ruta ? LeeDatosResultados(*ruta) : std::optional<DatosResultados>();
  if (!d || !AplicaResultados(*d)) {
    AvisaError(Mensaje(5) + u'\n' + m_ficheroResultados);
    return false;
  }
  m_nombresPropios.insert(m_ficheroResultados);
  return true;
}

// Everything is checked before anything is applied: a file that fails
// leaves the settings and results as they were.
bool FormEjercicio::AplicaResultados(const DatosResultados& d) {
  TablaColores tabla = tablaColores();
  const int modo = qBound(0, modoColor(), 2);
  for (int i = 0; i < 9; ++i) {
    if (d.formatoActual) {
      for (int m = 0; m < 3; ++m) tabla[m][i] = d.colores[m][i];
    } else {
      const auto n = d.p[10 + i].numero();
      if (!n || !AEntero16(*n)) return false;
      tabla[modo][i] = *AEntero16(*n);
    }
  }
  SerieResultados serie = d.serie;
  if (m_descripcion.divisorPantallas > 0) {
    const double tope = RedondeaPar((serie.aciertos + serie.fallos) / static_cast<double>(m_descripcion.divisorPantallas));
    if (serie.pantallas > tope) serie.pantallas = static_cast<int16_t>(tope);
  }
  const float distanciaAntes = m_distancia;
  m_distancia = Rdecimal(d.comun[2].texto());
  if (!AplicaPreferencias(d.p)) {
    m_distancia = distanciaAntes;
    return false;
  }
  m_p = d.p;
  if (m_modosColor) m_modosColor->tabla() = tabla;
  serieEjercicio() = serie;
  m_resumen = d.resumen;
  CalculaResultados();
  ActualizaBotones();
  DibujaMuestra();
  m_sinGrabar = false;
  return true;
}

void FormEjercicio::usaPanelResultados(std::unique_ptr<PanelResultadosEjercicio> panel) {
  if (m_frmResultados) {
    const std::vector<QLabel*> viejas = m_frmResultados->etiquetas();
    std::erase_if(m_controles, [&viejas](QWidget* w) { return std::ranges::find(viejas, w) != viejas.end(); });
    delete m_frmResultados;
  }
  m_frmResultados = panel.release();
  for (QLabel* l : m_frmResultados->etiquetas()) RegistraControl(l);
  connect(m_frmResultados, &PanelPulsable::MouseMove, this, &FormEjercicio::Form_MouseMove);
  // A caption is a plain label: its press reaches the panel, which handles
  // it once.
  connect(m_frmResultados, &PanelPulsable::MouseDown, this, [this] {
    if (m_descripcion.panelResultados.pulsarMuestra) FrmResultados_Click();
  });
}

void FormEjercicio::FrmResultados_Click() { DibujaMuestra(); }

void FormEjercicio::BorraResultados() {
  m_finSesion.Descarta();
  m_series = {};
  m_frmResultados->Borra();
  m_sinGrabar = false;
}

// A standard session whose files are not written yet keeps its run on
// show: clearing it would lose the measurement.
void FormEjercicio::OlvidaFicheroIlegible() {
  if (!m_finSesion.pendiente()) BorraResultados();
  m_ficheroResultados.clear();
  m_frmBusca->FileBusca()->clear();
  m_frmBusca->HabilitaElegir(false);
}

void FormEjercicio::CmdBorra_Click() {
  OcultaPaneles();
  BorraResultados();
  FijaCaptionPrograma(m_titulo);
}

// The save question; a program whose results need a patient asks nothing
// and writes nothing without one.
void FormEjercicio::CmdGraba_Click() {
  emit GrabarPedido();
  const PreguntaGrabar& g = m_descripcion.preguntaGrabar;
  if (g.requiereID && m_idPaciente.isEmpty()) {
    AvisaError(Mensaje(1));
    m_frmGraba->hide();
    return;
  }
  const bool visible = m_frmGraba->isVisible();
  OcultaPaneles();
  if (visible) return;
  m_frmGraba->show();
  m_frmGraba->raise();
  ComponeNombreParaGrabar();
  m_frmGraba->EscribeLineas(g.pregunta.Aplica(Mensaje(3)),
                            g.nombre.Aplica(m_ficheroResultados) + (g.interrogacion ? QStringLiteral(" ?") : QString()));
}

FormEjercicio::NombreGrabar FormEjercicio::TomaNombreGrabar(Sustitucion sustitucion) {
  const QString carpeta = CarpetaResultadosEjercicio();
  const QString nombre = m_ficheroResultados;
  const bool propio = m_nombresPropios.contains(nombre);
  if (sustitucion == Sustitucion::Pregunta && propio && ExisteFichero(RutaDentroDe(carpeta, nombre).value_or(QString())))
    return NombreGrabar::Propio;
  // A folder that cannot be made or written is left to the write, which
  // says why it failed. Another program's save in the same minute, at this
  // workstation or at another one, keeps its file: this run takes the next
  // minute's name.
  if (!CreaCarpeta(carpeta)) return NombreGrabar::Libre;
  const std::optional<QString> tomado = ReservaNombreResultados(carpeta, nombre, kMinutosNombreLibre);
  if (!tomado && !ExisteFichero(RutaDentroDe(carpeta, nombre).value_or(QString()))) return NombreGrabar::Libre;
  if (!tomado) {
    AvisaError(QStringLiteral("Error\n") + TextoFallo(Resultado::Fallo(CausaFallo::YaExiste, {nombre})));
    return NombreGrabar::Ninguno;
  }
  m_ficheroResultados = *tomado;
  m_nombresPropios.insert(*tomado);
  return NombreGrabar::Libre;
}

// Two saves of this program within one minute give the same name: its
// older file is only replaced when the user says so.
bool FormEjercicio::PuedeGrabar() {
  switch (TomaNombreGrabar(Sustitucion::Pregunta)) {
    case NombreGrabar::Libre:
      return true;
    case NombreGrabar::Ninguno:
      return false;
    case NombreGrabar::Propio:
      break;
  }
  return Pregunta(m_textos.Propio("Ya existe el fichero\n%1\n¿Desea sustituirlo?", "The file\n%1\nalready exists. Replace it?")
                      .arg(m_ficheroResultados));
}

bool FormEjercicio::GrabaEnNombreLibre() {
  if (TomaNombreGrabar(Sustitucion::Nunca) == NombreGrabar::Ninguno) return false;
  if (GrabaResultados()) return true;
  SueltaNombreReservado(CarpetaResultadosEjercicio(), m_ficheroResultados);
  return false;
}

bool FormEjercicio::GrabaConNombreTomado() {
  if (!PuedeGrabar()) return false;
  if (GrabaResultados()) return true;
  SueltaNombreReservado(CarpetaResultadosEjercicio(), m_ficheroResultados);
  return false;
}

void FormEjercicio::CmdOKGraba_Click() {
  if (m_finSesion.pendiente()) {
    if (m_finSesion.Completa()) m_frmGraba->hide();
    return;
  }
  if (!GrabaConNombreTomado()) return;
  FijaCaptionPrograma(m_titulo + m_descripcion.preguntaGrabar.separadorFichero + m_ficheroResultados);
  MuestraMensaje(Mensaje(4), {}, m_ficheroResultados);
  m_frmGraba->hide();
}

void FormEjercicio::CmdCancelaG_Click() { m_frmGraba->hide(); }

void FormEjercicio::CmdVuelve_Click() {
  OcultaPaneles();
  m_binaural->AlSalir();
  if (m_sinGrabar) {
    ComponeNombreParaGrabar();
    if (!m_descripcion.preguntaSalida.cajaSiNo) {
      m_cuadroFinal->Pregunta(m_ficheroResultados);
      return;
    }
    const QString texto = QStringLiteral("\n  ") + Mensaje(3) + QStringLiteral("\n\n") +
                          m_descripcion.preguntaSalida.nombre.Aplica(m_ficheroResultados) + QStringLiteral(" ?");
    switch (PreguntaSiNo(texto)) {
      case RespuestaSiNo::Cancela: return;
      // A save that failed has said so; the run stays, still unsaved.
      case RespuestaSiNo::Si: if (!GrabaConNombreTomado()) return; break;
      case RespuestaSiNo::No: break;
    }
  }
  Sonido::Actual().EnviaOrden(QStringLiteral("close music1 "));
  Termina();
}

void FormEjercicio::CmdSiF_Click() {
  if (m_finSesion.pendiente()) {
    m_finSesion.Completa();
    return;
  }
  if (!GrabaConNombreTomado()) return;
  if (m_descripcion.preguntaSalida.terminaTrasMensaje) {
    m_cuadroFinal->hide();
    m_frmGraba->hide();
    MuestraMensaje(Mensaje(4), {}, m_ficheroResultados);
    m_mensaje->PendienteAlOcultar([this] { Termina(); });
    return;
  }
  Termina();
}

void FormEjercicio::CmdNoF_Click() { Termina(); }
void FormEjercicio::CmdCancelF_Click() { m_cuadroFinal->hide(); }

}  // namespace zev
