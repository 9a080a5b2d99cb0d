#include "FinSesion.h"

#include "NotaCierre.h"

#include "Reloj.h"
#include "SistemaFicheros.h"

#include <QFile>
#include <QTime>

namespace zev {
namespace {

// Two saves within one minute give the same name; a run saved while the
// session ends takes the next free minute instead of replacing a file.
constexpr int kMinutosBuscados = 60;

}  // namespace

FinSesion::FinSesion(Acciones acciones, const TextosEjercicio& textos)
    : m_acciones(std::move(acciones)), m_textos(textos) {}

bool FinSesion::GrabaSesionEstandar(std::optional<ResumenSesion> resumen, const QString& etiqueta, Orden orden) {
  m_pendiente = Pendiente{std::move(resumen), etiqueta, {}, orden, false};
  *m_acciones.fichero = m_acciones.nombreALas(Reloj::Actual().Ahora().time());
  return Completa();
}

// The results file under the name on show (not replacing a file of that
// name) and the summary, in the program's order. The run stays unsaved
// until both are on disk; then the program ends.
bool FinSesion::Completa() {
  if (!m_pendiente) return false;
  QString& fichero = *m_acciones.fichero;
  *m_acciones.sinGrabar = true;
  Pendiente& s = *m_pendiente;
  const auto grabaResumen = [&] {
    if (!s.resumen || s.resumenEscrito) return true;
    s.resumenEscrito = m_acciones.grabaResumen(*s.resumen, s.etiqueta);
    return s.resumenEscrito;
  };
  if (s.orden == Orden::ResumenPrimero && !grabaResumen()) return false;
  if (s.resultadosEscritos.isEmpty()) {
    const QString carpeta = m_acciones.carpeta();
    Resultado r = CreaCarpeta(carpeta);
    if (r && ExisteFichero(RutaDentroDe(carpeta, fichero).value_or(QString())))
      r = Resultado::Fallo(CausaFallo::YaExiste, {fichero});
    if (!r) {
      m_acciones.avisaError(QStringLiteral("Error\n") + TextoFallo(r, m_textos.Lengua()));
      return false;
    }
    if (!m_acciones.grabaResultados()) {
      *m_acciones.sinGrabar = true;
      return false;
    }
    s.resultadosEscritos = fichero;
    *m_acciones.sinGrabar = true;
  }
  fichero = s.resultadosEscritos;
  if (!grabaResumen()) return false;
  m_pendiente.reset();
  *m_acciones.sinGrabar = false;
  m_acciones.termina();
  return true;
}

void FinSesion::TerminaSesion(bool terminado) {
  m_terminando = true;
  if (terminado || !*m_acciones.sinGrabar) return;
  GrabaAlTerminar();
}

bool FinSesion::GuardaFallo(const QString& texto) {
  if (!m_terminando) return false;
  m_fallos << texto;
  return true;
}

void FinSesion::GrabaAlTerminar() {
  m_fallos.clear();
  // A standard session end that already wrote its results file lacks only
  // its summary: that file keeps its name and is not written twice.
  const bool resultadosEscritos = !FicheroYaEscrito().isEmpty();
  const QTime ahora = Reloj::Actual().Ahora().time();
  const QString carpeta = m_acciones.carpeta();
  for (int k = 0; !resultadosEscritos && k < kMinutosBuscados; ++k) {
    *m_acciones.fichero = m_acciones.nombreALas(ahora.addSecs(60 * k));
    if (!ExisteFichero(RutaDentroDe(carpeta, *m_acciones.fichero).value_or(QString()))) break;
  }
  NotaCierre nota;
  if (m_pendiente ? Completa() : m_acciones.grabaResultados()) {
    nota.fichero = *m_acciones.fichero;
  } else {
    nota.motivo = m_fallos.join(u'\n');
    if (nota.motivo.isEmpty()) nota.motivo = m_textos.Propio("Error", "Error");
  }
  // Nothing can be told now; the note is all the next start has.
  GrabaNotaCierre(m_acciones.rutaNota(), nota);
}

std::optional<QString> FinSesion::TomaNota() const {
  const QString ruta = m_acciones.rutaNota();
  if (!ExisteFichero(ruta)) return std::nullopt;
  const std::optional<NotaCierre> nota = LeeNotaCierre(ruta);
  QFile::remove(ruta);
  if (!nota) return std::nullopt;
  return nota->fichero.isEmpty()
             ? m_textos.Propio("La sesión del sistema terminó con resultados sin grabar, que no se pudieron grabar:\n%1",
                               "The system session ended with unsaved results, which could not be saved:\n%1")
                   .arg(nota->motivo)
             : m_textos.Propio("La sesión del sistema terminó con resultados sin grabar; se grabaron en\n%1",
                               "The system session ended with unsaved results; they were saved as\n%1")
                   .arg(nota->fichero);
}

}  // namespace zev
