// The menu's files at start-up: the first-run defaults, the common
// settings, doctors and patients, the session handed over in Programa, the
// monthly copy of the patients file and the menu's own preference files.

#include "FormVision.h"

#include "CaracteresID.h"
#include "Enlace.h"
#include "FechaResultados.h"
#include "Fuentes.h"
#include "Programa.h"
#include "RegistroCambios.h"

#include "Reloj.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QLineEdit>

namespace zev {

void FormVision::CreaPrimerosFicheros() {
  // A new results folder, seeded as the administrator seeds it; failures
  // surface when the files are read.
  if (!CreaCarpeta(m_carpetas.resultados)) return;
  if (!m_ajustes.claveAdmin.isEmpty())
    zev::GrabaDoctores(m_ficheroDoctores, FicheroDoctores{m_ajustes.claveAdmin, {}});
  GrabaPacientesPorDefecto(m_ficheroPacientes);
}

void FormVision::CreaPrimerasPreferencias() {
  if (!CreaCarpeta(m_carpetas.pref)) return;
  // An existing doctors file keeps its doctors; only a missing one gets the
  // first-run administrator with one empty doctor.
  if (!ExisteFichero(m_ficheroDoctores) && !m_ajustes.claveAdmin.isEmpty())
    zev::GrabaDoctores(m_ficheroDoctores, FicheroDoctores{m_ajustes.claveAdmin, {Doctor{}}});
  m_prefe = PreferenciasVision{};
  m_fuentes = FuentesIniciales();
  GrabaPreferencias();
  zev::GrabaComunes(RutaPuesto(QStringLiteral("Comunes")), ComunesIniciales());
  zev::GrabaColorSyntonic(m_carpetas.pref + QStringLiteral("ColorSyntonic"), PaletaSyntonicPorDefecto(), m_fechaHoy);
  zev::GrabaColorNormal(m_carpetas.pref + QStringLiteral("ColorNormal"), PaletaNormalPorDefecto(), m_fechaHoy);
  GrabaPrograma(RutaPuesto(QStringLiteral("Programa")), Programa{}, FormaMarca::Texto);
  GrabaCUE(m_carpetas.pref + QStringLiteral("CUE"));
}

bool FormVision::CreaPreferenciasQueFaltan() {
  // The menu's first start after an installation: its own preferences take
  // the screen, language and sounds that Comunes holds, and only the files
  // that are missing are written, so that the administrator's Comunes and
  // the patient handed over in Programa stand.
  const QString pref = m_carpetas.pref;
  const auto falta = [&](const char* nombre) { return !ExisteFichero(pref + QLatin1String(nombre)); };
  // Every write is checked: a file that could not be written stops the
  // start with the same message, never left for a later step to find.
  const auto fallo = [&](const Resultado& r) {
    if (r) return false;
    m_entorno.avisaError(this, Texto(QStringLiteral("Men"), 14) + u'\n' + TextoFallo(r, m_idioma));
    return true;
  };
  if (m_doctoresLeidos && fallo(zev::GrabaDoctores(m_ficheroDoctores, m_doctores))) return false;
  m_prefe = PreferenciasDeComunes(m_comunes);
  m_fuentes = FuentesIniciales();
  m_idioma = m_prefe.idioma;
  std::vector<Resultado> escritos{GrabaPrefeZEVV(pref + QStringLiteral("PrefeZEVV"), m_prefe, m_fechaHoy)};
  if (falta("Fuentes")) escritos.push_back(GrabaFuentes(pref + QStringLiteral("Fuentes"), m_fuentes));
  if (falta("ColorZV")) escritos.push_back(GrabaColorZV(pref + QStringLiteral("ColorZV"), m_prefe.cajas));
  if (falta("Color0")) escritos.push_back(GrabaColor0(pref + QStringLiteral("Color0"), m_prefe.cajas));
  for (const Resultado& r : escritos)
    if (fallo(r)) return false;
  m_prefeGuardada = m_prefe;
  escritos.clear();
  if (!ExisteFichero(RutaPuesto(QStringLiteral("Comunes")))) escritos.push_back(EscribeComunes());
  if (falta("ColorSyntonic"))
    escritos.push_back(
        zev::GrabaColorSyntonic(pref + QStringLiteral("ColorSyntonic"), PaletaSyntonicPorDefecto(), m_fechaHoy));
  if (falta("ColorNormal"))
    escritos.push_back(
        zev::GrabaColorNormal(pref + QStringLiteral("ColorNormal"), PaletaNormalPorDefecto(), m_fechaHoy));
  if (!ExisteFichero(RutaPuesto(QStringLiteral("Programa"))))
    escritos.push_back(GrabaPrograma(RutaPuesto(QStringLiteral("Programa")), Programa{}, FormaMarca::Texto));
  if (falta("CUE")) escritos.push_back(GrabaCUE(pref + QStringLiteral("CUE")));
  for (const Resultado& r : escritos)
    if (fallo(r)) return false;
  return true;
}

bool FormVision::GrabaPreferencias() {
  const QString pref = m_carpetas.pref;
  for (const Resultado& r : {GrabaPrefeZEVV(pref + QStringLiteral("PrefeZEVV"), m_prefe, m_fechaHoy),
                             GrabaFuentes(pref + QStringLiteral("Fuentes"), m_fuentes),
                             GrabaColorZV(pref + QStringLiteral("ColorZV"), m_prefe.cajas),
                             GrabaColor0(pref + QStringLiteral("Color0"), m_prefe.cajas)}) {
    if (!r) {
      m_entorno.avisaError(this, Texto(QStringLiteral("Men"), 14) + u'\n' + TextoFallo(r, m_idioma));
      return false;
    }
  }
  m_prefeGuardada = m_prefe;
  return true;
}

void FormVision::LeeComunes() {
  // A damaged file is kept aside and mended; the user is told to check the
  // screen size before measuring.
  CargaDeComunes carga = CargaComunes(RutaPuesto(QStringLiteral("Comunes")));
  m_comunes = carga.comunes;
  m_idioma = m_comunes.Idioma();
  if (!carga.aviso.isEmpty()) m_entorno.avisaError(this, carga.aviso);
  m_prefe.ancho = m_comunes.AnchoPantalla();
  m_prefe.alto = m_comunes.AltoPantalla();
  m_prefe.pulgadas = m_comunes.EnPulgadas();
  m_prefe.divisor = 14.33f;
  const QString doctor = m_comunes.Doctor();
  m_doctor = EsIDSeguro(doctor) ? doctor : QString();
}

void FormVision::GrabaIdiomaComun() {
  // Only the language changes: the other values wait for the preferences'
  // own save.
  Comunes c = m_comunes;
  c.FijaIdioma(m_idioma);
  if (const Resultado r = zev::GrabaComunes(RutaPuesto(QStringLiteral("Comunes")), c); !r)
    MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  else
    m_comunes = c;
}

bool FormVision::GrabaComunes() {
  const Resultado r = EscribeComunes();
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  return static_cast<bool>(r);
}

Resultado FormVision::EscribeComunes() {
  // The values of the last save, the language and the doctor in force now.
  const PreferenciasVision& g = m_prefeGuardada;
  Comunes c = m_comunes;
  c.linea1 = {Valor::Texto(TextoLocal(g.ancho)), Valor::Texto(TextoLocal(g.alto)), Valor::Booleano(g.pulgadas),
              Valor::Numero(m_idioma), Valor::Texto(m_doctor)};
  c.linea2 = {Valor::Numero(g.reservado, Precision::Simple), Valor::Numero(g.ritmo),
              Valor::Numero(g.paso),  Valor::Numero(g.duracion, Precision::Simple),
              Valor::Numero(g.agudo), Valor::Numero(g.grave)};
  const Resultado r = zev::GrabaComunes(RutaPuesto(QStringLiteral("Comunes")), c);
  if (r) m_comunes = c;
  return r;
}

void FormVision::CreaDoctores() {
  if (ExisteFichero(m_ficheroDoctores)) return;
  if (m_ajustes.claveAdminMenu.isEmpty()) return;
  FicheroDoctores f{m_ajustes.claveAdminMenu,
                    {Doctor{QStringLiteral("0"), QStringLiteral("General"), m_ajustes.claveDoctorMenu}}};
  zev::GrabaDoctores(m_ficheroDoctores, f);
}

void FormVision::LeeFicheroDoctores() {
  // The menu keeps the doctors in file order. A missing or damaged file
  // leaves no password but the master code.
  LecturaDoctores lectura = LeeDoctores(m_ficheroDoctores);
  m_doctoresLeidos = lectura.estado == EstadoDoctores::Bien;
  if (m_doctoresLeidos)
    m_doctores = std::move(lectura.fichero);
  else
    MuestraAviso(lectura.mensaje, QString(), QString());
}

void FormVision::CaptionDoctor() {
  QString caption = QStringLiteral("Admin.");
  for (const Doctor& d : m_doctores.doctores)
    if (d.codigo == m_comunes.Doctor()) caption = QStringLiteral("Dr. ") + d.nombre;
  m_tdoctor->setText(caption);
  m_tdoctor1->setText(caption);
}

void FormVision::LeePrograma() {
  // A patient handed over must be a clean ID of the patients table, and a
  // doctor code a clean code: both reach file names.
  const auto programa = zev::LeePrograma(RutaPuesto(QStringLiteral("Programa")));
  if (!programa) {
    m_idActual.clear();
    m_doctor.clear();
    m_pacienteConocido = false;
    m_dni2->clear();
    m_dni1->clear();
    MuestraID();
    return;
  }
  if (programa->enSesion) {
    const ResultadoValidaID v = ValidaID(programa->paciente, m_pacientes);
    const bool idDelTabla = v.conocido && v.id == programa->paciente;
    m_idActual = idDelTabla ? v.id : QString();
    m_pacienteConocido = idDelTabla;
    // A patient handed over that another workstation deleted or renamed
    // meanwhile is said to be gone, not taken for the test patient.
    const bool ausente = !idDelTabla && !programa->paciente.isEmpty() && EsIDSeguro(programa->paciente);
    if (ausente) AvisaPacienteAusente(programa->paciente);
    m_doctor = EsIDSeguro(programa->doctor) ? programa->doctor : QString();
    bool doctorConocido = false;
    if (m_doctor.isEmpty()) {
      m_tdoctor->setText(QStringLiteral("Admin."));
    } else {
      for (int i = 0; i < static_cast<int>(m_doctores.doctores.size()); ++i) {
        if (m_doctores.doctores[i].codigo != m_doctor) continue;
        m_tdoctor->setText(QStringLiteral("Dr. ") + m_doctores.doctores[i].nombre);
        m_indiceDoctor = i + 1;
        doctorConocido = true;
      }
    }
    if (m_idActual.isEmpty() && !doctorConocido) {
      if (!ausente) m_idActual = QStringLiteral("0");
      m_doctor.clear();
    }
    m_tdoctor1->setText(m_tdoctor->text());
  } else {
    m_idActual = QStringLiteral("0");
    m_doctor.clear();
    m_pacienteConocido = false;
  }
  m_dni2->setText(m_idActual);
  m_dni1->setText(m_idActual);
  MuestraID();
}

void FormVision::CopiaPacientes() {
  if (m_ficheroCopia.isEmpty() || ExisteFichero(m_ficheroCopia)) return;
  const Resultado r = zev::GrabaPacientes(m_ficheroCopia, m_pacientes);
  if (!r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

void FormVision::IniciaCambios() {
  m_fechaHoy = TextoFecha(Reloj::Actual().Ahora().date());
  m_ficheroCopia = m_carpetas.resultados + QStringLiteral("/Copy-") + m_fechaHoy.left(7);
  m_tfecha0->setText(m_fechaHoy);
  // The menu keeps its month file in the results folder itself; the
  // administrator gathers it into its change folder.
  const QDate hoy = Reloj::Actual().Ahora().date();
  m_g.ficheroCambios = m_carpetas.resultados + u'/' + NombreFicheroCambios(hoy.year(), hoy.month());
  CreaFicheroCambios(m_g.ficheroCambios, m_fechaHoy);
}

void FormVision::FechaResultadosMenu() {
  QStringList carpetas;
  for (const ProgramaMenu& p : TablaProgramas()) carpetas << QString::fromLatin1(p.carpeta);
  const InformeFechas informe =
      m_mantenimiento ? zev::FechaResultados(m_carpetas.resultados, carpetas, m_listadoInicio.get()) : InformeFechas{};
  if (!informe.Bien()) MuestraAviso(informe.fallos.first(), QString(), QString());
}

bool FormVision::CargaPacientesMenu() {
  LecturaPacientes lectura = m_pacientesInicio.Toma(m_ficheroPacientes);
  if (lectura.estado != EstadoPacientes::Bien) return false;
  m_pacientes = std::move(lectura.pacientes);
  m_selloPacientes = SelloDe(m_ficheroPacientes);
  // A stored ID with a character outside the table is cleaned; only then
  // is the file sorted and written again, on the file as it stands under
  // its lock.
  if (!LimpiaIDs(m_pacientes)) return true;
  const ActualizacionPacientes a = ActualizaPacientes(m_ficheroPacientes, [this](std::vector<Paciente>& pacientes) {
    LimpiaIDs(pacientes);
    OrdenaComoMenu(pacientes);
    return true;
  });
  if (a.estado != EstadoActualizacion::Hecha) return false;
  TomaPacientes(a.pacientes);
  return true;
}

void FormVision::CreaResultadosCaracteres() {
  // The split of the old combined folders never loses a file: what it could
  // not move stays and is tried again at the next start.
  AjustesMigracion ajustes;
  ajustes.resultados = m_carpetas.resultados;
  ajustes.ficheroFuentes = m_carpetas.pref + QStringLiteral("Fuentes");
  ajustes.textos = m_textosMigracion;
  ajustes.listado = m_listadoInicio.get();
  const InformeMigracion informe = zev::CreaResultadosCaracteres(ajustes);
  const QStringList problemas = informe.graves + informe.fallos;
  if (!problemas.isEmpty()) m_entorno.avisaError(this, QStringLiteral("Error: ") + problemas.mid(0, 3).join(u'\n'));
}

bool FormVision::MenuInicio() {
  m_frmID->move(APixeles(40), APixeles(860));
  CargaIdioma();
  CargaAyuda();
  m_mantenimiento = !m_presencia || CuentaOtrosProgramas(m_carpetas.pref, m_puesto, m_presencia->ruta()).deOtros == 0;
  if (m_mantenimiento) CreaResultadosCaracteres();
  if (!CreaCarpetasResultados() || !CargaPacientesMenu()) {
    FallaCarga(QStringLiteral("Error de carga"));
    return false;
  }
  m_agenda->hide();
  const QString pref = m_carpetas.pref;
  // The reset is the same file at every start but the first after a launch;
  // a file that holds it already is not written and synced again. A reset
  // that cannot be written would leave a launch's link in place for the next
  // exercise, so the start-up stops with the step number and nothing read yet.
  if (!zev::GrabaEnlace(RutaPuesto(QStringLiteral("Enlace")),
                        Enlace{QStringLiteral("0"), QString(), false, QStringLiteral("V")}, Escritura::SiCambia)) {
    FallaCarga(QStringLiteral("Error: 0\r"));
    return false;
  }

  const QString prefeZEVV = pref + QStringLiteral("PrefeZEVV");
  if (!ExisteFichero(prefeZEVV) && !CreaPreferenciasQueFaltan()) {
    Termina();
    return false;
  }
  const auto prefe = LeePrefeZEVV(prefeZEVV);
  const auto fuentes = LeeFuentes(pref + QStringLiteral("Fuentes"));
  if (!prefe || !fuentes) {
    FallaCarga(QStringLiteral("Error: 0\r"));
    return false;
  }
  m_prefe = *prefe;
  // The language is the one Comunes holds, the last chosen in the
  // administrator or here, so that the menu and every program it starts
  // speak the same one.
  m_prefe.idioma = m_idioma;
  m_fuentes = *fuentes;
  IniciaCambios();
  const auto cajas = LeeColorZV(pref + QStringLiteral("ColorZV"));
  if (!cajas) {
    FallaCarga(QStringLiteral("Error: 1\r") + m_fuentes.back());
    return false;
  }
  m_prefe.cajas = *cajas;
  m_prefeGuardada = m_prefe;

  CompruebaFuentes(GrabaCambiadas::Si);
  m_sonidoError = m_carpetas.Sonidos() + QStringLiteral("Plop.wav");
  Sonido::Actual().ReproduceOnda(QString(), ModoOnda::Asincrono);
  m_binaurales.clear();
  const QString carpetaBinaural = m_carpetas.base + QStringLiteral("/Binaural");
  for (const QString& nombre : ListaFicheros(carpetaBinaural))
    m_binaurales.emplace_back(carpetaBinaural + u'/' + nombre, nombre.section(u'.', 0, 0));

  const auto syntonic = LeeColorSyntonic(pref + QStringLiteral("ColorSyntonic"));
  const auto normal = LeeColorNormal(pref + QStringLiteral("ColorNormal"));
  if (!syntonic || !normal) {
    FallaCarga(QStringLiteral("Error: 4\r"));
    return false;
  }
  m_paletaSyntonic = *syntonic;
  m_paletaNormal = *normal;
  PreparaPreferencias();
  return true;
}

}  // namespace zev
