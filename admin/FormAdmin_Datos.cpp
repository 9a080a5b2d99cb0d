// The administrator's files: common settings, patients and doctors, the
// session handed over by a family, and the month file of the change log.

#include "FormAdmin.h"

#include "ActualizaRegistros.h"

#include "CaracteresID.h"
#include "Programa.h"
#include "RegistroCambios.h"

#include "Reloj.h"
#include "SistemaFicheros.h"

namespace zev {
namespace {

// The temporary copies that writes cut off by the end of their process left
// beside the results, the patients and doctors, the settings and the
// session presets: the file beside each is the one in force. The results sub-folders are taken from
// the start-up's listing, which then no longer holds the names removed.
void BorraTemporales(const Carpetas& carpetas, ListadoResultados& listado) {
  const QDateTime inicio = InicioDelProceso();
  BorraTemporalesDeEscritura(carpetas.resultados, inicio);
  for (const QString& sub : ListaCarpetas(carpetas.resultados)) {
    const QString carpeta = carpetas.resultados + u'/' + sub;
    QStringList nombres = listado.Ficheros(carpeta);
    if (BorraTemporalesDeEscritura(carpeta, inicio, nombres) > 0) listado.FijaFicheros(carpeta, std::move(nombres));
  }
  BorraTemporalesDeEscritura(carpetas.pref, inicio);
  if (const auto sta = BuscaNombre(carpetas.pref, QStringLiteral("Sta")))
    BorraTemporalesDeEscritura(carpetas.pref + *sta, inicio);
}

}  // namespace

void FormAdmin::LeeComunes() {
  // A missing file is written with the first-run values; a damaged one is
  // kept aside and mended, and the user is told to check the screen size.
  if (!ExisteCarpeta(m_carpetas.pref)) CreaCarpeta(m_carpetas.pref);
  CargaDeComunes carga = CargaComunes(RutaPuesto(QStringLiteral("Comunes")));
  m_comunes = carga.comunes;
  m_idioma = m_comunes.Idioma();
  if (!carga.aviso.isEmpty()) m_entorno.avisaError(this, carga.aviso);
}

void FormAdmin::GrabaComunes() {
  m_comunes.FijaIdioma(m_idioma);
  const Resultado r = zev::GrabaComunes(RutaPuesto(QStringLiteral("Comunes")), m_comunes);
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

bool FormAdmin::CargaPacientes() {
  // Before the patients file is read a failure reports its own sub-step;
  // once it is read, the start-up's step 2.
  m_tablaCaracteresID = PreparaCaracteresID();
  m_ayudaCreada = false;
  CargaIdioma();
  if (m_terminado) return false;
  if (!m_listadoInicio) m_listadoInicio = std::make_unique<ListadoResultados>();
  // The renames, migrations and clean-ups of the results folder run only
  // while no other program holds the installation.
  if (m_mantenimiento) {
    BorraTemporales(m_carpetas, *m_listadoInicio);
    if (!FechaResultados() || !CreaResultadosCaracteres()) return false;
  }
  CargaAyuda();
  m_mensaje->move((width() - m_mensaje->width()) / 2, (height() - m_mensaje->height()) / 2);
  m_aviso->setText(Textos(4));
  if (!ExisteFichero(m_ficheroPacientes) && !GrabaPacientesPorDefecto(m_ficheroPacientes)) {
    FallaInicio(QStringLiteral("13"));
    return false;
  }
  if (!LeeFicheroPacientes() || !LeeFicheroDoctores()) {
    FallaInicio(QString::number(m_pasoInicio));
    return false;
  }
  LlenaListaDoctores();
  return true;
}

bool FormAdmin::LeeFicheroPacientes() {
  // A file that exists but reads as empty or damaged is reported and kept as
  // it is: a default written over it could hide patients a failed read or a
  // damaged disk left unseen.
  LecturaPacientes lectura = m_pacientesInicio.Toma(m_ficheroPacientes);
  if (lectura.estado != EstadoPacientes::Bien) return false;
  m_pacientes = std::move(lectura.pacientes);
  const std::vector<Paciente> leidos = m_pacientes;
  std::vector<Paciente> quitados;
  LimpiaIDs(m_pacientes, &quitados);
  AvisaPacientesQuitados(quitados);
  m_ordenadoPorID = true;
  OrdenaPorID(m_pacientes);
  m_selloPacientes = SelloDe(m_ficheroPacientes);
  if (m_pacientes == leidos) return true;
  // The clean rewrite is made on the file as it stands under its lock, so
  // that a patient another workstation added since the reading stays.
  const ActualizacionPacientes a = ActualizaPacientes(m_ficheroPacientes, [](std::vector<Paciente>& pacientes) {
    LimpiaIDs(pacientes);
    OrdenaPorID(pacientes);
    return true;
  });
  if (a.estado != EstadoActualizacion::Hecha) return false;
  m_pacientes = a.pacientes;
  m_selloPacientes = SelloDe(m_ficheroPacientes);
  return true;
}

void FormAdmin::AvisaPacientesQuitados(const std::vector<Paciente>& quitados) {
  // The clean-up drops a line whose ID has no allowed character; the user
  // is told which one, since the rewrite that follows no longer holds it.
  for (const Paciente& p : quitados)
    m_entorno.avisaError(this, (m_idioma == 0 ? QStringLiteral("Se quita del fichero de pacientes la línea con el ID "
                                                               "\"%1\" y el nombre \"%2\": su ID no tiene ningún "
                                                               "carácter válido.")
                                              : QStringLiteral("The line with the ID \"%1\" and the name \"%2\" is "
                                                               "removed from the patients file: its ID has no valid "
                                                               "character."))
                                   .arg(p.id, p.nombre));
}

bool FormAdmin::LeeFicheroDoctores() {
  m_aviso->setText(Textos(4));
  if (!ExisteFichero(m_ficheroDoctores)) {
    if (m_ajustes.claveAdmin.isEmpty()) return false;
    if (!GrabaDoctores(m_ficheroDoctores, FicheroDoctores{m_ajustes.claveAdmin, {}})) return false;
  }
  LecturaDoctores lectura = LeeDoctores(m_ficheroDoctores);
  if (lectura.estado != EstadoDoctores::Bien) return false;
  m_doctores = std::move(lectura.fichero);
  m_selloDoctores = SelloDe(m_ficheroDoctores);
  OrdenaDoctores(m_doctores.doctores);
  return true;
}

void FormAdmin::LeePrograma() {
  // Only a patient handed over with the flag true stays chosen; an ID that
  // is not a clean ID counts as no patient.
  m_idActual.clear();
  m_pacienteConocido = false;
  m_paciente->hide();
  const auto programa = zev::LeePrograma(RutaPuesto(QStringLiteral("Programa")));
  if (!programa || !programa->enSesion || !EsIDSeguro(programa->paciente)) return;
  m_idActual = programa->paciente;
  m_pacienteConocido = true;
  m_paciente->setText(QStringLiteral("ID: ") + m_idActual);
  m_paciente->adjustSize();
  m_paciente->show();
}

void FormAdmin::IniciaCambios() {
  const QDate hoy = Reloj::Actual().Ahora().date();
  m_fechaHoy = TextoFecha(hoy);
  m_anioHoy = m_fechaHoy.left(4);
  m_mesHoy = m_fechaHoy.mid(5, 2);
  m_tFecha->setText(m_fechaHoy);
  const QString carpetaCambio = m_carpetas.resultados + QStringLiteral("/Cambio");
  if (!m_mantenimiento) {
    CreaCarpeta(carpetaCambio);
  } else if (const Resultado r = ReuneFicherosCambios(m_carpetas.resultados, carpetaCambio); !r) {
    MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  }
  m_ficheroCambios = carpetaCambio + QStringLiteral("/Cam-") + m_anioHoy + u'-' + m_mesHoy;
}

void FormAdmin::CreaFicheroCambios() { zev::CreaFicheroCambios(m_ficheroCambios, m_fechaHoy); }

void FormAdmin::AnotaCambio(int codigo, int indice, const QString& texto1, const QString& texto2,
                            const QString& texto3) {
  const RegistroCambio registro{m_fechaHoy,
                                TextoHora(Reloj::Actual().Ahora().time()),
                                static_cast<int16_t>(codigo),
                                static_cast<int16_t>(indice),
                                texto1,
                                texto2,
                                texto3};
  const Resultado r = zev::AnotaCambio(m_ficheroCambios, m_fechaHoy, registro);
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

}  // namespace zev
