#pragma once

// The administrator: the entry program of the suite. One full-screen form
// whose screens are panels shown one at a time: the cover with the password,
// the main menu and the screens it opens. This class owns the shared state
// (folders, settings, patients, doctors, texts) and the pieces every screen
// uses (notice label, message panel, timers, interface colours); screens
// with many controls of their own are panel classes of their own files.

#include "ActualizaRegistros.h"
#include "AjustesClaves.h"
#include "Calendario.h"
#include "Carpetas.h"
#include "CarpetasFamilias.h"
#include "Comunes.h"
#include "Disposicion.h"
#include "ListadoResultados.h"
#include "Doctores.h"
#include "Entorno.h"
#include "Pacientes.h"
#include "PanelCalendario.h"
#include "PanelImagen.h"
#include "PanelMensaje.h"
#include "Puestos.h"
#include "TablaCaptions.h"
#include "RenombraResultados.h"
#include "SelloFichero.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCloseEvent;
class QLineEdit;
class QListWidget;

namespace zev {

class CasillaClave;
class EtiquetaClic;

// The outside world of the administrator: the suite's one structure.
using EntornoAdmin = Entorno;

class FormAdmin final : public QWidget {
  Q_OBJECT
 public:
  explicit FormAdmin(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormAdmin() override;

  // Start-up.
  void Form_Load();
  void RelojInicio_Timer();
  void mensajero_Timer();
  void RelojYaesta_Timer();
  void AplicaTema();

  // Language.
  void CargaIdioma();
  void Lengua_Click(int index);
  void ListIdioma_Click(int posicion);

  // Cover and password.
  void Clave_KeyPress(int index, int keyAscii);
  void Clave_KeyDown(int index, int keyCode);
  void Portada_Click();
  void ImgFin_Click();
  void LblClave_Click(int index);

  // Main menu and hand-over.
  void MenuPrincipal(int index);
  void LogoPrograma_Click(int index);
  void LogoPrograma_MouseMove(int index);
  void Menu_MouseMove(int index);
  void CmdM4_Click();
  void CmdM5_Click();
  void CmdM6_Click();
  void CmdM7_Click();

  // Password change.
  void ClaveE_KeyPress(int index, int keyAscii);
  void ClaveE_KeyDown(int index, int keyCode);
  void ClaveR_KeyPress(int index, int keyAscii);
  void ClaveR_KeyDown(int index, int keyCode);

  // Patients (new-patient screen Menu(1), patients screen Menu(2)).
  void LlenaListaPacientes();
  void ListPac_Click(int posicion);
  void CabePac_Click(int index);
  void Opcion_Click();
  void CmdM2_Click(int index);
  void CmdM1_Click();
  void CmdIncluye_Click();
  void IncluyePaciente();
  void GuardaPaciente();
  void CmdUnePac_Click();
  void CmdCancelUne_Click();
  void CmdBorra_Click();
  void CmdCancelB_Click();
  void CmdPrintPacientes_Click();

  // Doctors (Menu(3)).
  void LlenaListaDoctores();
  void ListDoc_Click(int posicion);
  void CmdM3_Click(int index);
  void DatDoc_KeyPress(int index, int keyAscii);
  void GuardaDoctor();
  bool CompruebaDoctor();
  void CmdPrintDoctores_Click();

  // Change list (Menu(5)).
  void AbreMesCambios();
  void MuestraCambios();
  void CmdBajaMes_Click();
  void CmdSubeMes_Click();

  // Calendar and clock.
  void TFecha_Click();
  void Agenda_Click();
  void CmdMesMas_Click();
  void CmdMesMenos_Click();
  void DibujaMes();

  // Test counts, results-export list (Menu(6)) and backups (Menu(7)).
  void CuentaPruebas();
  void ListaExcel();
  void DisponeMenuExcel();
  void ProgramaExcel_Click(int index);
  void ProgramaExcel_MouseMove(int index);
  void DisponeMenuCopias();
  void BuscaCopias();
  void CmdCreaCopia_Click();
  void CmdRecuperaCopia_Click();
  void ListaCopias_Click(int posicion);
  void CmdCopiaResul_Click();
  void CmdRecuperaResul_Click();
  const std::vector<EntradaExportacion>& listaExportacion() const { return m_listaExportacion; }
  bool hayExportacion() const { return m_hayExportacion; }
  const QStringList& nombresCopia() const { return m_nombresCopia; }

  // Help slides.
  void CargaAyuda();
  void ImgAyuda_MouseDown(int index, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  void Ayuda_MouseDown(int index, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  void OcultaAyuda();

  // Shared services of the screens.
  // Shows the message panel with up to three lines (an empty line is hidden).
  void MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2);
  // A failure or a collision: stays until it is clicked away.
  void MuestraAviso(const QString& linea0, const QString& linea1, const QString& linea2);
  // A text of a text table: Texto("Textos", 26).
  QString Texto(const QString& tabla, int indice) const;
  QString Textos(int indice) const { return Texto(QStringLiteral("Textos"), indice); }
  // The caption a control of that name takes; controls made later ask here.
  QString Caption(const QString& objetivo) const { return m_captions.Caption(objetivo); }
  void AnotaCambio(int codigo, int indice, const QString& texto1, const QString& texto2, const QString& texto3);
  // A message the language tables do not hold, in the program's language.
  QString EnLengua(const char* espanol, const char* ingles) const;

  const Carpetas& carpetas() const { return m_carpetas; }
  const Comunes& comunes() const { return m_comunes; }
  const std::vector<Paciente>& pacientes() const { return m_pacientes; }
  const FicheroDoctores& doctores() const { return m_doctores; }
  const QString& idActual() const { return m_idActual; }
  bool pacienteConocido() const { return m_pacienteConocido; }
  int16_t pasoInicio() const { return m_pasoInicio; }
  // The screens reached from the main menu are still to be laid out.
  bool disposicionPendiente() const { return m_disposicionPendiente; }
  int16_t fallosClave() const { return m_fallosClave; }
  int16_t idioma() const { return m_idioma; }
  bool terminado() const { return m_terminado; }
  // The system's session ends: the exit's writes now (FormAdmin_Cierre.cpp).
  void TerminaSesion();
  const QString& fechaHoy() const { return m_fechaHoy; }
  const QString& ficheroCambios() const { return m_ficheroCambios; }
  const std::array<bool, 5>& familiaInstalada() const { return m_familiaInstalada; }
  QWidget* menu(int k) const { return m_menu[k]; }
  QWidget* portada() const { return m_portada; }
  bool ordenadoPorID() const { return m_ordenadoPorID; }
  int pacienteElegido() const { return m_pacienteElegido; }
  int doctorElegido() const { return m_doctorElegido; }
  bool doctorNuevo() const { return m_doctorNuevo; }
  int anioCambios() const { return m_anioCambios; }
  int mesCambios() const { return m_mesCambios; }
  int ultimaAyuda() const { return m_ultimaAyuda; }
  int ayudaActual() const { return m_ayudaActual; }
  int anioAgenda() const { return m_agendaMes.anio; }
  int mesAgenda() const { return m_agendaMes.mes; }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  // A close request from outside takes the road of the program's own exit.
  void closeEvent(QCloseEvent* evento) override;

 private:
  struct ColoresTema {
    QColor texto{233, 237, 244};
    QColor panel{90, 71, 112};
    QColor caja{71, 78, 112};
    QColor marco{4, 25, 44};
  };

  // FormAdmin_Cierre.cpp
  // Past the password: one of the screens shows, not the cover.
  bool EnPantallas() const;
  void GrabaSalida();

  // FormAdmin.cpp
  void CreaControles();
  void CompletaControles();
  void CreaPantallas();
  void CargaImagenes();
  void PonImagenesComandos();
  QString Base() const;
  void CreaPrimerosFicheros();
  void FallaInicio(const QString& paso);
  void Termina();
  void MuestraPantalla(int k);
  QLabel* CreaEtiqueta(QWidget* padre, const QString& nombre);
  // One of the hint labels LabelN(n) of the patient and doctor screens.
  QLabel* CreaLabelN(QWidget* padre, int n, const QString& texto, const RectTw& r);
  EtiquetaClic* CreaImagen(QWidget* padre, const QString& nombre, const QPixmap& imagen);

  // FormAdmin_Datos.cpp
  void LeeComunes();
  void GrabaComunes();
  bool CargaPacientes();
  bool LeeFicheroPacientes();
  bool LeeFicheroDoctores();
  void AvisaPacientesQuitados(const std::vector<Paciente>& quitados);
  void LeePrograma();
  void IniciaCambios();
  void CreaFicheroCambios();

  // FormAdmin_Idioma.cpp
  void FijaCaption(const QString& objetivo, const QString& texto);
  void AplicaCaptionsSustitutas(bool espanol);
  bool AplicaCaptions(const QStringList& general, const QStringList& idioma);
  void ReparaGeneral(QStringList& general);

  // FormAdmin_Portada.cpp
  void CreaPortada();
  void DisponePortada();
  void PonImagenesRedondasPortada();
  void LimpiaClaves(const std::array<CasillaClave*, 4>& fila);

  void DisponePantallas();
  void DisponePantallasInicio();
  void DisponePantallasPendientes();
  // FormAdmin_Menu.cpp
  void CreaMenuPrincipal();
  void DisponeMenuPrincipal();
  void DetectaFamilias();

  // FormAdmin_Cambios.cpp
  void CreaMenuCambios();
  void DisponeMenuCambios();

  // FormAdmin_Pacientes.cpp, FormAdmin_PacientesEdicion.cpp
  void CreaMenuNuevo();
  void CreaMenuPacientes();
  void CreaFrmBorra();
  void DisponeMenuNuevo();
  void DisponeMenuPacientes();
  void ColocaColumnasPacientes();
  void AbrePacientes();
  void AvisaID(bool invalido);
  // A name box refused a typed double quote.
  void AvisaComillas();
  bool ActualizaPaciente(int codigo, const QString& texto3);
  void UnePacientes();
  // The patient this screen acts on no longer stands in the file as shown.
  void AvisaPacienteCambiado();

  // The file of Pref as this workstation uses it (Puestos).
  QString RutaPuesto(const QString& nombre) const { return RutaPrefPuesto(m_carpetas.pref, m_puesto, nombre); }

  // FormAdmin_Registros.cpp
  // True while the start waits, saying so, for the programs of other
  // workstations on the installation to end; it then runs the upkeep, or leaves it to a later
  // start once the wait is over.
  bool EsperaMantenimiento();
  QString TextoPuestos(int indice) const;
  enum class Aplicado { Si, No, Rechazado };
  // The change made under the file's lock on the file as it stands; the
  // table shown becomes the file's. Anything but Si was told to the user,
  // but for Rechazado, which the caller tells.
  Aplicado AplicaPacientes(const CambioPacientes& cambio);
  bool AplicaDoctores(const CambioDoctores& cambio);
  bool DiceActualizacion(EstadoActualizacion estado, const Resultado& resultado);
  void TomaPacientes(std::vector<Paciente> pacientes);
  void TomaDoctores(FicheroDoctores doctores);
  void RecargaPacientesSiCambiaron();
  void RecargaDoctoresSiCambiaron();
  void FijaPacienteActual(const QString& id);
  void MuestraRenombre(const ResultadoRenombre& r, const QString& linea0, const QString& linea2);
  void ActivaComandosPaciente(bool borrar, bool guardar);
  void MuestraPistasPaciente(bool elegido);

  // FormAdmin_Doctores.cpp
  void CreaMenuDoctores();
  void DisponeMenuDoctores();
  void AbreDoctores();
  void ActivaComandosDoctor(bool borrar, bool guardar);
  void MuestraPistasDoctor(bool editando, bool nuevo);
  void VaciaDatosDoctor();
  bool ValidaDatosDoctor();
  void BorraDoctorElegido();

  // FormAdmin_Calendario.cpp
  void CreaAgenda();

  // FormAdmin_Ayuda.cpp
  void CreaAyuda();

  // FormAdmin_Resultados.cpp, FormAdmin_Excel.cpp, FormAdmin_Copias.cpp
  bool FechaResultados();
  bool CreaResultadosCaracteres();
  void ReiniciaExcel();
  void CreaMenuCopias();
  void ColoreaModoCopia(bool copia);
  QString PropuestaCopia() const;
  void IniciaProgreso(int pasos);
  void AvanzaProgreso();
  void TerminaProgreso();
  Resultado CopiaPorEntradas(const QString& origen, const QString& destino);
  Resultado RestauraCopia(const QString& origen);
  void RecargaTablas();

  // FormAdmin_Clave.cpp
  void CreaMenuClave();
  void DisponeMenuClave();
  void AbreCambioClave();
  bool TeclaFila(const std::array<CasillaClave*, 4>& fila, QString& texto, int keyAscii);
  void BorraEnFila(const std::array<CasillaClave*, 4>& fila, QString& texto);
  void VaciaFila(const std::array<CasillaClave*, 4>& fila, QString& texto);

  Entorno m_entorno;
  QString m_puesto;
  std::unique_ptr<PresenciaPrograma> m_presencia;
  bool m_mantenimiento = true;
  QElapsedTimer m_esperaMantenimiento;
  Carpetas m_carpetas;
  QString m_ficheroPacientes;
  QString m_ficheroDoctores;
  QString m_sonidoError;
  AjustesClaves m_ajustes;

  Comunes m_comunes;
  int16_t m_idioma = 0;
  std::vector<Paciente> m_pacientes;
  // The start-up's one listing of the results folders, shared by the date
  // rename, the character split and the test counts; gone once the start
  // is done, so later counts read the folders as they are then.
  std::unique_ptr<ListadoResultados> m_listadoInicio;
  PacientesAnticipados m_pacientesInicio;
  FicheroDoctores m_doctores;
  // The files as this program last read or wrote them.
  SelloFichero m_selloPacientes;
  SelloFichero m_selloDoctores;
  std::array<bool, 256> m_tablaCaracteresID{};
  QString m_idActual;
  bool m_pacienteConocido = false;
  bool m_ordenadoPorID = true;
  bool m_ayudaCreada = false;
  TablaCaptions m_captions;
  QString m_rutaAyuda;
  QString m_fechaHoy;
  QString m_anioHoy;
  QString m_mesHoy;
  QString m_ficheroCambios;

  int16_t m_pasoInicio = 0;
  int16_t m_fallosClave = 0;
  bool m_terminado = false;
  bool m_esperandoClave = false;
  ColoresTema m_paletaTema;

  // Password rows: the cover's, and the change screen's new and confirmation.
  QString m_claveEscrita;
  QString m_claveNueva;
  int16_t m_casillaClave = 0;

  std::array<bool, 5> m_familiaInstalada{};

  std::array<ImagenDiferida, 6> m_fondito;
  ImagenDiferida m_marca;
  void PonFondo(PanelImagen* panel, int fondito);
  ImagenesAnticipadas m_imagenesInicio;
  QPixmap m_imagenBoton;
  QPixmap m_imagenAyuda;
  QPixmap m_imagenFin;
  QLabel* m_aviso = nullptr;
  PanelMensaje* m_mensaje = nullptr;
  QWidget* m_mensajito = nullptr;
  std::array<QLabel*, 5> m_lineas{};
  QTimer* m_mensajero = nullptr;
  QTimer* m_relojYaesta = nullptr;
  QTimer* m_relojInicio = nullptr;
  bool m_controlesCompletos = false;
  bool m_disposicionPendiente = false;
  PanelImagen* m_portada = nullptr;
  std::array<PanelImagen*, 8> m_menu{};
  std::array<QLabel*, 10> m_lbPortada{};
  std::array<QLabel*, 6> m_lblClave{};
  std::array<EtiquetaClic*, 9> m_imgAyuda{};
  QWidget* m_conClave = nullptr;
  std::array<CasillaClave*, 4> m_clave{};
  EtiquetaClic* m_imgFin = nullptr;
  std::array<EtiquetaClic*, 2> m_lengua{};
  QListWidget* m_listIdioma = nullptr;
  std::array<QLabel*, 4> m_label1{};
  QLabel* m_logo = nullptr;
  QPixmap m_imagenLogo;

  std::array<EtiquetaClic*, 8> m_cmdM0{};
  std::array<EtiquetaClic*, 7> m_lblM0{};
  QLabel* m_tFecha = nullptr;
  QLabel* m_paciente = nullptr;
  std::array<EtiquetaClic*, 5> m_logoPrograma{};
  std::array<QLabel*, 5> m_lbProg{};

  QWidget* m_cuadroClaveE = nullptr;
  QWidget* m_cuadroClaveR = nullptr;
  std::array<CasillaClave*, 4> m_claveE{};
  std::array<CasillaClave*, 4> m_claveR{};
  std::array<EtiquetaClic*, 8> m_cmdVuelta{};  // CmdM4 .. CmdM7 by screen index

  // Patients.
  // The chosen patient as the screen showed it when its save began.
  Paciente m_original;
  int m_pacienteElegido = -1;  // position in m_pacientes, -1: none chosen
  QString m_nombreActual;
  QString m_idAnterior;
  QListWidget* m_listPac = nullptr;
  int m_columnasPac = 1000;  // characters the list shows on one line, set by the layout
  QLineEdit* m_dni0 = nullptr;
  QLineEdit* m_nombre0 = nullptr;
  QLineEdit* m_dni1 = nullptr;
  QLineEdit* m_nombre1 = nullptr;
  QLabel* m_numPruebas = nullptr;
  QHash<int, QLabel*> m_labelN;
  std::array<QLabel*, 8> m_cabePac{};
  EtiquetaClic* m_opcion = nullptr;
  std::array<EtiquetaClic*, 3> m_cmdM2{};
  std::array<EtiquetaClic*, 3> m_lblM2{};
  QWidget* m_unePacientes = nullptr;
  QWidget* m_frmBorra = nullptr;
  bool m_borrandoDoctor = false;

  // Doctors.
  int m_doctorElegido = -1;  // position in m_doctores.doctores, -1: none chosen
  bool m_doctorNuevo = false;
  QListWidget* m_listDoc = nullptr;
  std::array<QLineEdit*, 3> m_datDoc{};
  std::array<EtiquetaClic*, 3> m_cmdM3{};
  std::array<EtiquetaClic*, 3> m_lblM3{};

  // Change list.
  int m_anioCambios = 0;
  int m_mesCambios = 0;
  int m_anioPrevio = 0;
  int m_mesPrevio = 0;

  // Calendar.
  AnioMes m_agendaMes;
  int m_diaAgenda = 0;
  PanelCalendario* m_agenda = nullptr;

  // Help.
  std::vector<QLabel*> m_ayuda;
  int m_ultimaAyuda = -1;
  int m_ayudaActual = 0;
  std::array<int, 21> m_mapaAyuda{};

  // Test counts, export list and backups.
  std::vector<EntradaExportacion> m_listaExportacion;
  bool m_hayExportacion = false;
  std::vector<QLabel*> m_programaExcel;
  std::vector<QWidget*> m_forma;
  QStringList m_nombresCopia;
  int m_pasoProgreso = 0;
  int m_anchoProgreso = 0;
  int m_avanceProgreso = 0;
};

}  // namespace zev
