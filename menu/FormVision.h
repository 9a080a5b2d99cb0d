#pragma once

// The family menu: the 30 programs of the vision family on five pages, the
// launch of an exercise with the current patient in Enlace, the password
// that opens the patient manager and the preferences editor, and the switch
// to another program family. One full-screen form whose pages and panels
// are shown one at a time; each concern has its own file.

#include "ActualizaRegistros.h"
#include "AjustesClaves.h"
#include "Carpetas.h"
#include "Comunes.h"
#include "ControlesGestion.h"
#include "ControlesPrefe.h"
#include "Disposicion.h"
#include "Doctores.h"
#include "Entorno.h"
#include "FicherosMenu.h"
#include "ListadoResultados.h"
#include "MigracionCaracteres.h"
#include "Pacientes.h"
#include "PanelMensaje.h"
#include "Puestos.h"
#include "TablaCaptions.h"
#include "PanelCalendario.h"
#include "PanelImagen.h"
#include "SelloFichero.h"

#include <QColor>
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
class QListWidget;
class QLineEdit;
class QPushButton;

namespace zev {

class CasillaClave;
class EtiquetaClic;

// The outside world of the menu: the suite's one structure.
using EntornoVision = Entorno;

// One program of the family: its executable under the program folder and
// the sub-folder of the results folder that holds its results files.
struct ProgramaMenu {
  const char* ejecutable;
  const char* carpeta;
};
inline constexpr int kUltimoPrograma = 29;
const std::array<ProgramaMenu, kUltimoPrograma + 1>& TablaProgramas();
// The programs of the characters page (entries 0 to 3) and of the three
// groups of the group page (entries 3g + 1 to 3g + 3).
const std::array<int16_t, 14>& TablaGrupos();

class FormVision final : public QWidget {
  Q_OBJECT
 public:
  explicit FormVision(Entorno entorno = {}, QWidget* padre = nullptr);
  ~FormVision() override;

  // Start-up.
  void Form_Load();
  void RelojInicio_Timer();
  void mensajero_Timer();

  // Language.
  void CargaIdioma();
  void LblIdioma_Click();
  void ListIdioma_Click(int posicion);

  // Program launch and the pages.
  void GrabaEnlace();
  void LanzaPrograma(int k, int espere);
  void Respere_Timer();
  void PulsaMenuPrincipal(int index);
  void PulsaDiagnostico(int index);
  void PulsaTratamiento(int index);
  void PulsaGrupo(int index);
  void PulsaCaracteres(int index);
  void PulsaCoordinacion(int index);

  // Password.
  void Clave_KeyPress(int index, int keyAscii);
  void Clave_KeyDown(int index, int keyCode);
  void Tecla_Click(int index);
  void FrmClave_Click();
  bool CompruebaClave(const QString& texto);

  // Families and exit.
  void LogoPrograma_Click(int index);
  void LogoPrograma_MouseMove(int index);
  void Menu_MouseMove(int index);
  void RelojFinal_Timer();

  // Window handlers.
  void Mensaje_Click();
  void Form_Click();
  void Menu_Click(int index);
  void OcultaRotulos();

  // Patient manager (FormVision_Gestion*.cpp).
  bool DNI2_KeyPress(int keyAscii);
  void DNI2_Click();
  bool Nombre1_KeyPress(int keyAscii);
  void Nombre1_Click();
  void ListaID_Click();
  void OptOrden_Click(int index);
  void CmdBusca_Click();
  void CmdBuscaNom_Click();
  void CmdListaID_Click();
  void CmdNuevo_Click();
  bool DNI1_KeyPress(int keyAscii);
  void CmdIncluye_Click();
  void CmdCancelN_Click();
  void CmdEditor_Click();
  void CmdExit_Click();
  void CmdActualiza_Click();
  void CmdCambiaID_Click();
  void CmdCambia_Click();
  void CmdCancelC_Click();
  void CmdBorra_Click();
  void CmdSiElimina_Click();
  void CmdNoElimina_Click();
  void CmdVale_Click();
  void LabelGestion_Click();
  void Gestion_Click();
  void RelojYaesta_Timer();
  void MouseMoveComando(const QString& comando);

  // Tests and sessions lists and the report board (FormVision_Sesiones.cpp,
  // FormVision_Informe.cpp).
  void CmdCambio_Click(int index);
  void ListaPruebas_Click();
  void ListaSesiones_Click();
  void Lbl_Click(int index);
  void CmdInforme_Click();
  void CmdPagina_Click();
  void Pizarra_MouseDown(Qt::MouseButton boton);
  void CmdPrinter_Click();

  // Calendar and help slides (FormVision_Agenda.cpp, FormVision_Ayuda.cpp).
  void MuestraAgenda();
  void Agenda_Click();
  void CmdMesMas_Click();
  void CmdMesMenos_Click();
  void CargaAyuda();
  void CmdAyuda_Click();
  void CmdAyudaP_Click();
  void CmdAyuda2_Click();
  void Ayuda_MouseDown(int index, Qt::MouseButton boton, Qt::KeyboardModifiers teclas);
  const ControlesGestion& gestion() const { return m_g; }

  // Preferences editor (FormVision_Prefe.cpp, _Sonidos, _Deslizador,
  // _Colores, _Fuentes). Key handlers return true when they eat the key.
  void MuestraPreferencias();
  void OcultaPaneles();
  bool Prefe_KeyPress(int index, int keyAscii);
  void Prefe_LostFocus(int index);
  void Prefe_Click(int index);
  void Label1_Click(int index);
  void LblP_Click(int index);
  void LblJuntos_Click(int index);
  void LbInches_Click();
  void CmdGuardaPrefe_Click();
  void CmdDefecto_Click();
  void LabelPrefe_MouseDown();
  void CmdValeP_Click();
  void CmdMetro_Click();
  void FrmSonidos_Click();
  bool Soni_KeyPress(int index, int keyAscii);
  void Soni_LostFocus(int index);
  void Soni_Click(int index);
  void Label4_Click(int index);
  void CmdMetronomo_Click();
  void Metro_Timer();
  void CmdAlto_Click();
  void CmdBajo_Click();
  void Campo_MouseDown(double yPixeles);
  void CmdBinaural_Click();
  void Binaurales_Click(int fila);
  void Deslizador_MouseDown(double xTwips);
  void Deslizador_MouseMove(double xTwips);
  void Deslizador_MouseUp();
  void DatMas_Click();
  void DatMenos_Click();
  void TexMin_Click(int index);
  void TexMax_Click(int index);
  bool minValor_KeyPress(int keyAscii);
  bool maxValor_KeyPress(int keyAscii);
  void minValor_LostFocus();
  void maxValor_LostFocus();
  void LabelM_Click(int index);
  void ValorMinimo_Click();
  void ValorMaximo_Click();
  void OptColor_Click(int index);
  void OptAna_Click(int index);
  void ColNor_Click(int index);
  void ColSyn_Click(int index);
  void FrmColNor_Click(int index);
  void PFN_Click(int index);
  void FrmSyn_Click(int index);
  void PFS_Click(int index);
  void CmdVerNor_Click();
  void CmdVerSyn_Click();
  void Syntonic_Click();
  void CmdOKNorm_Click();
  void CmdOKSyn_Click();
  void FrmColorNormal_DblClick();
  void Frame5_DblClick();
  void LbSyn_Click(int index);
  void TipoLetra_Click();
  void OptLetraLoca_Click(int index);
  void CmdOKL_Click();
  // Lbl_Click(4): opens or closes the list of the system's fonts.
  void MuestraListaFonts();
  void ListaFonts_Click(int fila);
  const ControlesPrefe& prefeEditor() const { return m_p; }
  const std::vector<ColorPaleta>& paletaNormal() const { return m_paletaNormal; }
  const std::vector<ColorPaleta>& paletaSyntonic() const { return m_paletaSyntonic; }
  const QString& fechaHoy() const { return m_fechaHoy; }

  // Shared services of the panels.
  // Shows the message panel: the menu writes its first and third line.
  void MuestraMensaje(const QString& linea0, const QString& linea1, const QString& linea2);
  // A failure or a collision: stays until it is clicked away.
  void MuestraAviso(const QString& linea0, const QString& linea1, const QString& linea2);
  // A name box refused a typed double quote.
  void AvisaComillas();
  // A text of a text table: Texto("Men", 26), Texto("Cabe", 3).
  QString Texto(const QString& tabla, int indice) const;
  QString Caption(const QString& objetivo) const { return m_captions.Caption(objetivo); }

  const Carpetas& carpetas() const { return m_carpetas; }
  const Comunes& comunes() const { return m_comunes; }
  const PreferenciasVision& preferencias() const { return m_prefe; }
  const std::vector<Paciente>& pacientes() const { return m_pacientes; }
  const FicheroDoctores& doctores() const { return m_doctores; }
  const std::vector<QString>& fuentes() const { return m_fuentes; }
  const QString& idActual() const { return m_idActual; }
  bool pacienteConocido() const { return m_pacienteConocido; }
  const QString& doctorActual() const { return m_doctor; }
  int16_t idioma() const { return m_idioma; }
  int grupo() const { return m_grupo; }
  bool terminado() const { return m_terminado; }
  // The system's session ends: the exit's writes now (FormVision_Familias.cpp).
  void TerminaSesion();
  bool iniciado() const { return m_iniciado; }
  const std::array<bool, 4>& familiaPresente() const { return m_familiaPresente; }
  QWidget* menu(int k) const { return m_menu[k]; }
  // The background the cover, the password screen and the new-patient
  // panel show.
  const ImagenDiferida& fondito() const { return m_fondito; }
  QWidget* portada() const { return m_portada; }

 protected:
  void paintEvent(QPaintEvent* evento) override;
  // A close request from outside (the window manager, a task bar, the
  // session) starts the exit as the exit entries do.
  void closeEvent(QCloseEvent* evento) override;
  void mousePressEvent(QMouseEvent* evento) override;
  void mouseReleaseEvent(QMouseEvent* evento) override;

 private:
  // FormVision.cpp
  void CreaControles();
  void CompletaControles();
  void CreaPantallas();
  void CreaMensaje();
  void CreaTimers();
  QTimer* CreaTimer(const char* nombre, int ms, void (FormVision::*manejador)());
  void CargaImagenes();
  void PonLogosProgramas();
  // Whether family k's executable lies in the installation folder base
  // (FormVision_Familias.cpp).
  static bool FamiliaInstalada(const QString& base, int familia);
  QString Base() const;
  void Termina();
  // The exit's link files: Enlace reset, the in-session flag cleared.
  void GrabaSalida();
  void FallaCarga(const QString& texto);
  void MuestraPagina(int k);
  QLabel* CreaEtiqueta(QWidget* padre, const QString& nombre);
  EtiquetaClic* CreaImagen(QWidget* padre, const QString& nombre);
  QWidget* CreaMarco(QWidget* padre, const QString& nombre);

  // FormVision_Datos.cpp
  void CreaPrimerosFicheros();
  void CreaPrimerasPreferencias();
  bool GrabaPreferencias();
  bool CreaPreferenciasQueFaltan();
  void LeeComunes();
  // Comunes with the language in force now and nothing else changed.
  void GrabaIdiomaComun();
  bool GrabaComunes();
  // Writes Comunes without a message: the caller words a failure.
  Resultado EscribeComunes();
  void CreaDoctores();
  void LeeFicheroDoctores();
  void CaptionDoctor();
  void LeePrograma();
  void CopiaPacientes();
  bool MenuInicio();
  void CreaResultadosCaracteres();
  bool CargaPacientesMenu();
  void LeePreferencias();
  void LeeColores();
  void IniciaCambios();
  void FechaResultadosMenu();

  // FormVision_Programas.cpp
  bool CreaCarpetasResultados();
  void IniciaPrograma(int k);

  // FormVision_Idioma.cpp
  void FijaCaption(const QString& objetivo, const QString& texto);

  // FormVision_Paginas.cpp
  void CreaPaginas();
  void CreaEntradas(int pagina, const QString& prefijo, int n, std::function<void(int)> pulsa);
  void DisponePaginas();
  void DisponePagina(int pagina, const QString& prefijo, int n);
  // Lays out a program page that is not laid out for the texts in force,
  // before it shows.
  void DisponePaginaPendiente(int pagina);
  void AbreGrupo(int g);
  void PoneTextosGrupo();
  void MuestraEspere(int n);

  // FormVision_Clave.cpp
  void CreaClave();
  void AbreClave(bool destinoGestion);
  void DisponeClave();
  void MuestraModoClave();
  // The physical keyboard or the on-screen keypad.
  enum class OrigenClave { Fisico, Pantalla };
  void TomaCaracterClave(int keyAscii, OrigenClave origen);
  void BorraCaracterClave();
  void CierraClave();
  void AbreGestion();
  void EsperaClave();

  // FormVision_Gestion*.cpp, FormVision_Sesiones.cpp, FormVision_Informe.cpp,
  // FormVision_Agenda.cpp, FormVision_Ayuda.cpp
  void CreaGestion();
  void CreaNuevoPaciente();
  void CreaCambiaID();
  void CreaListas();
  void CreaAgenda();
  void DisponeGestion();
  void DisponeNuevoPaciente();
  void ColocaRotulos();
  void PreparaGestion();
  void MuestraControlesGestion(bool visibles);
  bool ValidaIDActual();
  void LlenaListaID();
  void LlenaListaOrden();
  void OrdenaTabla();
  // The file of Pref as this workstation uses it (Puestos).
  QString RutaPuesto(const QString& nombre) const { return RutaPrefPuesto(m_carpetas.pref, m_puesto, nombre); }

  // FormVision_Registros.cpp: a change made under the file's lock on the
  // file as it stands; the table becomes the file's. No was told to the
  // user; Rechazado (the change no longer applies) the caller tells.
  enum class Aplicado { Si, No, Rechazado };
  Aplicado AplicaPacientes(const CambioPacientes& cambio);
  void TomaPacientes(std::vector<Paciente> pacientes);
  void OrdenaComoMenu(std::vector<Paciente>& pacientes) const;
  void RecargaPacientesSiCambiaron();
  void AvisaPacienteCambiado();
  void AvisaPacienteAusente(const QString& id);
  void ActivaComandosPaciente(bool activos);
  void FijaEdicion(bool activa);
  void FijaEditorPermitido(bool permitido);
  void EligePaciente(const QString& id, const QString& nombre);
  void OlvidaDatosPaciente();
  void MuestraNuevoPaciente(const QString& id, const QString& nombre, bool cursorEnID);
  // A notice about the typed ID, under the ID box it answers.
  void MuestraAvisoID(QLabel* aviso);
  void AnotaCambioMenu(int16_t codigo, int16_t indice, const QString& t1, const QString& t2, const QString& t3);
  void BuscaPruebasPaciente();
  void BuscaSesionesPrueba();
  void BuscaFechasSesiones();
  void BuscaPruebasSesion();
  void ColocaListas();
  void VaciaListas();
  void MuestraListasPaciente();
  void AbreSesion(const EntradaEnlace& entrada);
  void CierraInforme();
  void DibujaInforme(int pagina);
  void FijaComando(EtiquetaClic* comando, bool activo);
  void DibujaMes();
  void OcultaAyuda();
  void PulsaAyuda(int diapositiva);

  // FormVision_Familias.cpp
  void CreaFamilias();
  void MuestraFamilias();

  // FormVision_Disposicion.cpp
  void CreaPaneles();
  void AplicaTema();
  void DisponePaneles();
  void DisponeMenuPrincipal();
  void DisponeLetrerosPrincipal();
  void MuestraID();

  Entorno m_entorno;
  QString m_puesto;
  std::unique_ptr<PresenciaPrograma> m_presencia;
  // The start-up renames and the split of the old folders run only while no
  // program of another workstation holds the installation; else they are
  // left to a later start.
  bool m_mantenimiento = true;
  Carpetas m_carpetas;
  QString m_ficheroPacientes;
  QString m_ficheroDoctores;
  QString m_ficheroCopia;
  QString m_sonidoError;
  AjustesClaves m_ajustes;

  Comunes m_comunes;
  // What the last save left in the files; the password check writes these,
  // never edits of the preference boxes that were not saved.
  PreferenciasVision m_prefe;
  PreferenciasVision m_prefeGuardada;
  int16_t m_idioma = 0;
  std::vector<QString> m_fuentes;
  std::vector<ColorPaleta> m_paletaNormal;
  std::vector<ColorPaleta> m_paletaSyntonic;
  std::vector<std::pair<QString, QString>> m_binaurales;  // path, display name

  std::vector<Paciente> m_pacientes;
  // The patients file as this program last read or wrote it.
  SelloFichero m_selloPacientes;
  // The labels of the character-results split, composed by CargaIdioma.
  TextosMigracion m_textosMigracion;
  FicheroDoctores m_doctores;
  bool m_doctoresLeidos = false;  // the doctors file read whole at start
  QString m_idActual;
  bool m_pacienteConocido = false;
  QString m_doctor;
  int m_indiceDoctor = 0;
  bool m_ordenPorID = true;
  bool m_primeraGestion = true;
  bool m_preferenciasCreadas = false;

  TablaCaptions m_captions;
  QString m_rutaAyuda;
  QString m_fechaHoy;
  std::array<QColor, 6> m_paletaTema{};
  double m_factorFila = 6.25;
  // The proportion of the patient manager and the preferences editor to
  // their design size across and down: the screen's proportion to the
  // design screen, never below 1. Both lay out their design twips through
  // EnProporcion, EnX and EnY.
  double m_fxGestion = 1;
  double m_fyGestion = 1;
  RectTw EnProporcion(const RectTw& r) const {
    return {r.izquierda * m_fxGestion, r.arriba * m_fyGestion, r.ancho * m_fxGestion, r.alto * m_fyGestion};
  }
  double EnX(double twips) const { return twips * m_fxGestion; }
  double EnY(double twips) const { return twips * m_fyGestion; }
  int m_tamanoLetrero = 18;
  int m_grupo = 1;
  bool m_terminado = false;
  bool m_iniciado = false;

  QString m_claveEscrita;
  int16_t m_casillaClave = 0;
  bool m_destinoGestion = true;
  bool m_comprobandoClave = false;

  std::array<bool, 4> m_familiaPresente{};

  ImagenDiferida m_fondito;
  QPixmap m_escudo;
  std::array<ImagenDiferida, 6> m_imgMenu;
  ImagenDiferida m_marca;
  void PonFondito(PanelImagen* panel);
  ImagenesAnticipadas m_imagenesInicio;
  // The start-up's one reading of the results sub-folders, for the
  // character split and the date rename; gone once the start is done.
  std::unique_ptr<ListadoResultados> m_listadoInicio;
  PacientesAnticipados m_pacientesInicio;
  PanelImagen* m_portada = nullptr;
  QLabel* m_avisoPortada = nullptr;
  QLabel* m_escudoPortada = nullptr;
  std::array<PanelImagen*, 6> m_menu{};
  // The program pages laid out for the captions in force: a page is laid
  // out as it first shows, not at the start (FormVision_Paginas.cpp).
  std::array<bool, 6> m_paginaDispuesta{};
  std::array<QLabel*, 7> m_lbPortada{};
  PanelMensaje* m_mensaje = nullptr;
  QWidget* m_mensajito = nullptr;
  std::array<EtiquetaClic*, 3> m_lineas{};
  QTimer* m_mensajero = nullptr;
  QTimer* m_relojInicio = nullptr;
  bool m_controlesCompletos = false;
  QTimer* m_respere = nullptr;
  QTimer* m_relojFinal = nullptr;

  // Pages: zones and captions by page (0 main, 1 diagnosis, 2 treatment,
  // 3 group, 4 coordination, 5 characters).
  std::array<std::vector<EtiquetaClic*>, 6> m_icmd;
  std::array<std::vector<EtiquetaClic*>, 6> m_letrero;
  std::array<QLabel*, 6> m_titulo{};
  std::array<QLabel*, 5> m_ident{};
  std::array<QLabel*, 6> m_espere{};  // 1..5
  QLabel* m_dni0 = nullptr;
  QLabel* m_tdoctor = nullptr;
  QLabel* m_tfecha0 = nullptr;
  QLabel* m_escudo0 = nullptr;

  // Password panel.
  PanelImagen* m_frmClave = nullptr;
  QWidget* m_conClave = nullptr;
  std::array<CasillaClave*, 4> m_clave{};
  std::array<QLabel*, 5> m_lblClave{};
  QWidget* m_teclado = nullptr;
  std::array<EtiquetaClic*, 12> m_tecla{};
  QLabel* m_errorClave = nullptr;
  QLabel* m_espereClave = nullptr;
  QWidget* m_picture2 = nullptr;
  QWidget* m_picture3 = nullptr;

  // Families.
  std::array<EtiquetaClic*, 4> m_logoPrograma{};
  std::array<QLabel*, 5> m_lbProg{};

  // Patient manager and preferences frames, as far as this form shows them.
  QWidget* m_gestion = nullptr;
  QLabel* m_labelGestion = nullptr;
  EtiquetaClic* m_labelPrefe = nullptr;
  QWidget* m_frmID = nullptr;
  QWidget* m_frmGestion = nullptr;
  QWidget* m_frmPrefe = nullptr;
  QWidget* m_frame8 = nullptr;
  QWidget* m_botones1 = nullptr;
  QLineEdit* m_dni2 = nullptr;
  QLineEdit* m_dni1 = nullptr;
  QLabel* m_tdoctor1 = nullptr;
  // The doctor's caption stands aside while a command's tip covers it.
  bool m_doctorBajoRotulo = false;
  PanelImagen* m_nuevoPaciente = nullptr;
  QWidget* m_frmNuevo = nullptr;
  PanelCalendario* m_agenda = nullptr;
  QWidget* m_fotoOculta = nullptr;
  EtiquetaClic* m_lblIdioma = nullptr;
  QListWidget* m_listIdioma = nullptr;
  std::array<QLabel*, 15> m_lbM{};

  // Patient manager, lists, report board, calendar and help.
  ControlesGestion m_g;

  // FormVision_Prefe.cpp, _Sonidos, _Deslizador, _Colores, _Fuentes
  enum class GrabaCambiadas { Si, No };
  void CreaPreferencias();
  void CreaColores();
  void CreaComponentes(QWidget* padre, int primera);
  void CreaPaletas();
  void CreaFuentesPrefe();
  void CreaSonidos();
  void CreaDeslizador();
  void EnlazaCaja(QLineEdit* caja, std::function<bool(int)> tecla, std::function<void()> pierde,
                  std::function<void()> pulsa);
  void DisponePreferencias();
  void DisponeColores();
  void AjustaAnchoPaleta();
  void DisponeFuentesPrefe();
  void DisponeSonidos();
  void DisponeDeslizador();
  void AplicaTemaPrefe();
  void PreparaPreferencias();
  void ColocaRotulosPrefe();
  void MuestraRotuloPrefe(int i);
  QString AvisoPrefe(int i) const;
  void AvisaPrefe(int i);
  static void PintaFondo(QWidget* w, const QColor& color);
  void MuestraCajas();
  bool TomaCaja(int index);
  void AplicaPantalla();
  void PintaMuestras();
  void CalculaMedidas();
  void PreferenciasDefecto();
  void MuestraSonidos();
  bool TomaSonido(int index);
  bool LeeSonidos();
  void ParaMetronomo();
  void Pitido(QPushButton* boton, int frecuenciaHz);
  void EligeDeslizador(ObjetoDeslizador objeto, int indice);
  void MuestraDeslizador();
  void OcultaDeslizador();
  double ValorDeslizado() const;
  std::pair<int16_t, int16_t>* ParLimites();
  void ColocaBoton(double valor);
  void FijaValorDeslizado(double valor);
  void PasoDeslizador(int paso);
  void AbreLimite(bool maximo);
  void TomaLimite(bool maximo);
  void MuestraModoColor();
  void PintaPaletas();
  std::optional<QColor> ColorNormal(int k) const;
  void AsignaColorNormal(int a);
  void AsignaColorSyntonic(int p);
  void ComponeNombresColores();
  void DibujaMuestraColores();
  void CompruebaFuentes(GrabaCambiadas graba);
  void MuestraOpcionesLetra();
  void MuestraLetraActual();

  ControlesPrefe m_p;
};

}  // namespace zev
