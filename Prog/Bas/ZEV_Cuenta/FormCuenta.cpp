// The counting program's description, start-up with the standard presets
// named in Enlace, its preference slots and its texts.

#include "FormCuenta.h"

#include "PanelTeclado.h"

#include "PrefeComun.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"
#include "Metronomo.h"
#include "PanelConmutadores.h"
#include "PanelColores.h"
#include "PanelDatos.h"

#include "CaracteresID.h"
#include "Decimales.h"
#include "Enlace.h"
#include "Numeros.h"
#include "Registro.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>

namespace zev {
namespace {

// Lines the installed tables hold with another program's text; this
// program shows its own.
const std::vector<TextoPropio>& TextosCuenta() {
  // Built on the first call and shared afterwards. Each entry names a table line with its Spanish
  // and English text, so a line number here must match the one that CargaIdioma or the shell asks
  // for.
  static const std::vector<TextoPropio> t = {
      {TextoPropio::Tabla::Idioma, 39, "¿Quiere grabar los datos en ", "      Saving Results in File:"},
      {TextoPropio::Tabla::Idioma, 42, "Error en lectura de preferencias", "Error in preference reading"},
      {TextoPropio::Tabla::Idioma, 65, "Inicia", "Start"},
      {TextoPropio::Tabla::Idioma, 66, "Inicializa resultados", "Erase Results"},
      {TextoPropio::Tabla::Idioma, 67, "Graba resultados", "Save Results"},
      {TextoPropio::Tabla::Idioma, 68, "Lee resultados", "Load Results"},
      {TextoPropio::Tabla::Idioma, 70, "Imprime pantalla", "Print Screen"},
      {TextoPropio::Tabla::Idioma, 71, "Graba preferencias", "Save Preferences"},
      {TextoPropio::Tabla::Idioma, 72, "Binaural", "Binaural"},
      {TextoPropio::Tabla::Idioma, 75, "Menú", "Menu"},
      {TextoPropio::Tabla::Idioma, 88, "Fin del programa", "Program End"},
      {TextoPropio::Tabla::Idioma, 89, "¿Graba resultados en", "Save results in"},
      {TextoPropio::Tabla::Idioma, 115, "para hacer el gráfico de progreso", "to make the progress graph"},
      {TextoPropio::Tabla::Idioma, 152, "Tiempo medio", "Average Time"},
      {TextoPropio::Tabla::Idioma, 202, "Leyendas", "Legends"},
      {TextoPropio::Tabla::Idioma, 234, "Pulse para continuar", "Click to continue"},
      {TextoPropio::Tabla::Idioma, 235, "Selección de tipos de letra", "Font name selection"},
      {TextoPropio::Tabla::Idioma, 241, "Tamaño de caracteres (mm)", "Letter size (mm)"},
  };
  return t;
}

// Everything the shell needs to know about this program, filled in once and handed to the base
// constructor. The row, slot and default tables depend on each other and on the slot numbers used
// in AplicaPreferencias and ValoresActuales, so a change in one has to be carried to the others.
DescripcionEjercicio DescripcionCuenta() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Cuenta");
  d.carpetaResultados = QStringLiteral("Cuenta");
  d.programaLector = QStringLiteral("RdCuenta");
  d.ayuda.subcarpeta = QStringLiteral("ZEV_Cuenta");
  d.lineaTitulo = 131;
  d.minimoGeneral = 307;
  d.minimoIdioma = 452;
  d.intervaloInicioMs = 50;
  d.idDesdePrefe = false;
  d.serie = 0;
  // Rows 0 to 6 and the font row; typed values are free of the limits,
  // which serve the slider.
  d.panelDatos.campos = {{64, 600, 0, 10},  {240, 100, 0, 1}, {231, 100, 1, 1}, {232, 10, 1, 1},
                         {241, 70, 1, 1},   {242, 300, 0, 1}, {243, 300, 0, 1}};
  // Preference slot of each row. Row 0, the working distance, has none here; rows 1 to 6 use the
  // same slots as the ranuras tables in AplicaPreferencias and ValoresActuales.
  const std::array<int, 7> ranuras = {-1, 0, 2, 3, 6, 7, 8};
  for (int k = 0; k < 7; ++k) d.panelDatos.campos[k].slot = ranuras[k];
  // Row 4 is the letter size in mm; 1 is also the size below which AjustaMedidas gives up.
  d.panelDatos.campos[4].sueloEscrito = 1;
  d.panelDatos.filaOrden = false;
  d.panelDatos.escritura = DescripcionPanelDatos::Escritura::Libre;
  // Two frames in from the left, eight rows and the title band of 615
  // twips; the slider measured in rows.
  d.panelDatos.izquierdaMarcos = 2;
  d.panelDatos.altoFilaTwips = 615;
  d.panelDatos.unidadDeslizadorTw = 615;
  d.disposicionPrefe = {DisposicionPrefe::Colores::PorModo, 8, {{90, 10}}};
  d.panelResultados.filas = {{0, 1, 5}, {1, 2, 6}, {2, 4}, {3, 3}, {4, 0}};
  d.modosColor.roles = {{0, 171}, {3, 173}, {6, 233}, {9, 245}};
  d.modosColor.captionSigueColor = false;
  d.modosColor.modoOlvidaEleccion = true;
  d.modosColor.asignaYMuestraPaleta = true;
  d.ocultaPaneles = {false, true, true};
  d.conmutadores.visibles = {Conmutador::Pausa,   Conmutador::Sonido,  Conmutador::Leyendas, Conmutador::Capital,
                             Conmutador::Negrita, Conmutador::Italica, Conmutador::Dislexia};
  d.conmutadores.izquierdaTw = 461;
  d.conmutadores.arribaTw = 1845;
  d.preguntaGrabar = {{33, 1}, {33, 1}, true, false};
  d.busca.reescribeTodos = true;
  d.busca.preguntaSinGrabar = true;
  d.textosPropios = TextosCuenta();
  // Defaults of slots 0 to 9. Through the slot table above, row 2 starts at 3, row 3 at 13 and row
  // 4 at 20 mm.
  const std::array<double, 10> ejercicio = {10, 14, 3, 13, 6, 16, 20, 20, 4, 0};
  for (int i = 0; i < 10; ++i) d.prefeDefecto[i] = Valor::Numero(ejercicio[i]);
  d.prefeDefecto[10] = Valor::Texto(kEtiquetaFormato);
  for (int i = 11; i <= 18; ++i) d.prefeDefecto[i] = Valor::Texto(QString());
  d.prefeDefecto[19] = Valor::Numero(15);
  // Toggles are kept as texts of digits, one per toggle: here italic, bold and capital, all off.
  // Slot 22 begins with the legends, which start on, and slot 24 holds sound and dyslexia, both
  // off. None of the three may be empty, or AplicaPreferencias refuses the whole set.
  d.prefeDefecto[20] = Valor::Texto(QStringLiteral("000"));
  d.prefeDefecto[21] = Valor::Numero(0);
  d.prefeDefecto[22] = Valor::Texto(QStringLiteral("10"));
  d.prefeDefecto[23] = Valor::Numero(0);
  d.prefeDefecto[24] = Valor::Texto(QStringLiteral("00"));
  // Slot 25 is the eye and slot 26 the colour mode; slot 27 is written as 0 by ValoresActuales.
  for (int i = 25; i <= 27; ++i) d.prefeDefecto[i] = Valor::Numero(0);
  return d;
}

// The colours a new installation of this program starts with.
TablaColores ColoresCuenta() {
  return {{{0, 0, 100, 240, 240, 180, 255, 255, 0, 180, 180, 255},
           {86, 86, 86, 180, 82, 82, 70, 140, 140, 70, 140, 140},
           {180, 10, 40, 255, 255, 102, 102, 255, 51, 0, 204, 102}}};
}

// A preference slot may hold a number or a text; a text is trimmed and its decimal sign adapted
// before it is read. Both a failed reading and a failed conversion to an integer give nullopt, so
// callers need a single test.
std::optional<int> EnteroDe(const Valor& v) {
  const auto n = v.tipo() == TipoValor::Numero ? v.numero() : LeeNumero(CambiaSigno(v.texto().trimmed(), SignosActuales()), SignosActuales().local);
  if (!n) return std::nullopt;
  const auto e = AEntero16(*n);
  if (!e) return std::nullopt;
  return *e;
}

// Digit k of a text of digits as a toggle value; 0 past its end.
std::optional<int> DigitoDe(const QString& texto, int k) {
  // A short text still loads: "1" in slot 24 means sound on and dyslexia off. A wholly empty text
  // also gives 0 here, which is why AplicaPreferencias tests for that itself.
  if (k >= texto.size()) return 0;
  const QChar c = texto.at(k);
  // A character that is no digit is an error, while a digit other than 1 just counts as off.
  if (!c.isDigit()) return std::nullopt;
  return c == u'1' ? 1 : 0;
}

}  // namespace

// PrefeCuenta in the shell's layout, always the program's own file, also
// while a preset is in force; the values are this program's and a new
// installation starts with its own colours.
class FormCuenta::Prefe final : public FormEjercicio::PrefeComun {
 public:
  explicit Prefe(FormCuenta& form) : PrefeComun(form), m_cuenta(form) {}

 protected:
  void AplicaDefecto() override {
    PrefeComun::AplicaDefecto();
    // Comes after the shell's defaults so that this program's colours are the ones that remain.
    m_cuenta.FijaTablaColores(ColoresCuenta());
  }
  void Rellena(ValoresPrefe& p) override {
    // ValoresActuales covers only rows 1 to 6, so the distance in row 0 is passed to the shell
    // separately.
    m_cuenta.FijaDistanciaTrabajo(Rdecimal(m_cuenta.TextoDato(0)));
    p = m_cuenta.ValoresActuales(kEtiquetaFormato);
  }
  // The defaults written after a start without a readable file are the
  // built-in ones whatever the screen: the lines and the maxima of rows 2
  // and 3 that the controls hold are what fits this screen.
  QByteArray Bytes() override {
    // An ordinary save takes the shell's path; the rest serves only the writing of defaults.
    if (!m_cuenta.grabandoDefectos()) return PrefeComun::Bytes();
    const DescripcionEjercicio& d = m_cuenta.descripcion();
    ValoresPrefe p = m_cuenta.prefe();
    // Replaces the whole of p with the values of the controls, so the default for slot 2 has to be
    // put in after it.
    Rellena(p);
    p[2] = Valor::Texto(TextoLocal(Rdecimal(d.prefeDefecto[2].texto())));
    // The corrected values are stored in the form before the file is built, so that memory and
    // file agree.
    m_cuenta.FijaValores(p);
    FicheroPrefe f = FicheroActual(p);
    // In this range slot and row numbers coincide, so k serves both the limits and the fields.
    for (int k : {2, 3}) f.limites[k] = {d.panelDatos.campos[k].maximo, d.panelDatos.campos[k].minimo};
    return BytesFicheroPrefe(f, d.disposicionPrefe);
  }

 private:
  FormCuenta& m_cuenta;
};

FormCuenta::FormCuenta(EntornoEjercicio entorno, QWidget* padre)
    : FormEjercicio(DescripcionCuenta(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormCuenta"));
  m_fases.FijaSuperficie(Campo());
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  // Both functions ask the form when they are called, so a summary uses the labels and colours of
  // that moment, not those at construction.
  usaFormatoResultados(std::make_unique<FormatoCuenta>([this](const DatosCuenta& d) { return ResumenDe(d); },
                                                       [this] { return tablaColores(); }));
  // CargaIdioma writes to m_espera and m_teclado without a null check, so the counting controls
  // have to exist before the texts are loaded.
  CreaPantallaCuenta();
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormCuenta::Campo_MouseDown);
  connect(Campo(), &LienzoEjercicio::MouseArrastra, this, [this](int, double x, double) { Campo_MouseMove(x); });
  // A confirmed field may leave too many characters for the width.
  connect(panelDatos(), &PanelDatos::datoEscrito, this, [this] {
    // The limit is applied first so that the sample is drawn with the lowered value. During a run
    // the sample is left out, because the field then shows the run's own screen.
    LimitaCaracteres();
    if (!m_corriendo) DibujaMuestra();
  });
}

FormCuenta::~FormCuenta() = default;

// The fifth item of Enlace names a standard preset Pref/StaCuen<n>; any
// other item (a flag, a letter, 0 or less) leaves the program's own file.
void FormCuenta::LeeEnlaceInicio() {
  FormEjercicio::LeeEnlaceInicio();
  // Cleared before reading, so that each early return below leaves no preset in force. LeeEnlace
  // and RelojInicio_Timer both decide by this number, so it has to be set before they use it.
  m_preset = 0;
  const auto quinto = QuintoCampoEnlace(rutaPuesto(QStringLiteral("Enlace")));
  if (!quinto) return;
  const auto n = LeeNumero(CambiaSigno(quinto->trimmed(), SignosActuales()), SignosActuales().local);
  const auto e = n ? AEntero16(*n) : std::nullopt;
  // Covers an item that is no number as well as 0 and negatives; an item of 3 goes on and selects
  // StaCuen3.
  if (!e || *e <= 0) return;
  m_preset = *e;
  FijaRutaPreferencias(carpetas().pref + QStringLiteral("StaCuen") + QString::number(m_preset));
}

// With a preset in force the load flag of Enlace is ignored: only the
// patient is taken.
void FormCuenta::LeeEnlace() {
  if (m_preset <= 0) {
    FormEjercicio::LeeEnlace();
    return;
  }
  // The zev:: prefix selects the free function; inside the class its name is hidden by this
  // method.
  const auto enlace = zev::LeeEnlace(rutaPuesto(QStringLiteral("Enlace")));
  const bool seguro = enlace && EsIDSeguro(enlace->paciente);
  // Patient "0" stands in both when Enlace could not be read and when its I.D. is refused, but
  // only the refusal is reported to the user.
  FijaIDPaciente(seguro ? enlace->paciente : QStringLiteral("0"));
  if (enlace && !seguro)
    AvisaError(textos().Propio("El I.D. del paciente recibido no es válido", "The patient I.D. received is not valid"));
}

void FormCuenta::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  // A preset starts the run without a click on the start button, though only if the shell's own
  // step has completed the start-up and has not ended the program.
  if (m_preset > 0 && arrancado() && !terminado()) IniciaPrueba();
}

// Everything is checked before anything is applied: a value that cannot
// be used leaves the controls as they were.
bool FormCuenta::AplicaPreferencias(const ValoresPrefe& p) {
  // Digit order in the slots: italic, bold, capital in 20; legends in 22; sound, dyslexia in 24.
  // ValoresActuales writes them in the same order.
  const QString estilo = p[20].texto();
  const QString sonido = p[24].texto();
  const auto letra = EnteroDe(p[19]);
  const auto pausa = EnteroDe(p[21]);
  const auto ojo = EnteroDe(p[25]);
  const auto italica = DigitoDe(estilo, 0), negrita = DigitoDe(estilo, 1), capital = DigitoDe(estilo, 2);
  const auto leyendas = DigitoDe(p[22].texto(), 0);
  const auto conSonido = DigitoDe(sonido, 0), dislexia = DigitoDe(sonido, 1);
  // Slots 19, 21 and 25 and the toggle texts can refuse the set. The numbers of rows 1 to 6 are
  // not tested here, and an unreadable colour mode merely leaves the current one.
  if (!letra || !pausa || !ojo || estilo.isEmpty() || !italica || !negrita || !capital || !leyendas ||
      p[22].texto().isEmpty() || sonido.isEmpty() || !conSonido || !dislexia)
    return false;
  // The earlier state is restored at the end instead of false, so that a call made during a wider
  // load does not end that load's flag. The refusal above returns before the flag is touched.
  const bool cargandoAntes = cargando();
  FijaCargando(true);
  FijaTextoDato(0, TextoLocal(distanciaTrabajo()));
  const std::array<int, 6> ranuras = {0, 2, 3, 6, 7, 8};
  // Each value is read as a number and written again in local form, so a file saved with the other
  // decimal sign shows the user's own.
  for (int k = 1; k <= 6; ++k) FijaTextoDato(k, TextoLocal(Rdecimal(p[ranuras[k - 1]].texto())));
  PanelConmutadores* c = conmutadores();
  c->FijaValor(Conmutador::Italica, *italica);
  c->FijaValor(Conmutador::Negrita, *negrita);
  c->FijaValor(Conmutador::Capital, *capital);
  FijaIndiceLetra(*letra);
  ColocaTipoLetra();
  c->FijaValor(Conmutador::Pausa, *pausa == 1 ? 1 : 0);
  c->FijaValor(Conmutador::Leyendas, *leyendas);
  c->FijaValor(Conmutador::Sonido, *conSonido);
  c->FijaValor(Conmutador::Dislexia, *dislexia);
  // An integer outside 0 to 2 falls back to 0, so 3 gives 0, whereas a value that is no integer
  // has already refused the set. The colour mode below has the same range.
  FijaOjo(*ojo < 0 || *ojo > 2 ? 0 : *ojo);
  MuestraOjo();
  if (const auto modo = EnteroDe(p[26])) FijaModoColor(*modo < 0 || *modo > 2 ? 0 : *modo);
  if (panelColores()) panelColores()->OcultaPaletas();
  FijaCargando(cargandoAntes);
  return true;
}

ValoresPrefe FormCuenta::ValoresActuales(const QString& etiqueta) const {
  // Starts from the values in force because slots 1, 4, 5 and 9 have no control here and must keep
  // what they held.
  ValoresPrefe p = prefe();
  const std::array<int, 6> ranuras = {0, 2, 3, 6, 7, 8};
  for (int k = 1; k <= 6; ++k) p[ranuras[k - 1]] = Valor::Texto(TextoDato(k));
  p[10] = Valor::Texto(etiqueta);
  for (int i = 11; i <= 18; ++i) p[i] = Valor::Texto(QString());
  const auto d = [this](Conmutador c) { return QString::number(conmutador(c)); };
  p[19] = Valor::Numero(indiceLetra());
  // With italic off and bold and capital on this gives "011", which AplicaPreferencias takes apart
  // by position.
  p[20] = Valor::Texto(d(Conmutador::Italica) + d(Conmutador::Negrita) + d(Conmutador::Capital));
  p[21] = Valor::Numero(conmutador(Conmutador::Pausa));
  p[22] = Valor::Texto(d(Conmutador::Leyendas) + u'0');
  p[23] = Valor::Numero(0);
  p[24] = Valor::Texto(d(Conmutador::Sonido) + d(Conmutador::Dislexia));
  p[25] = Valor::Numero(codigoOjo());
  p[26] = Valor::Numero(modoColor());
  p[27] = Valor::Numero(0);
  return p;
}

bool FormCuenta::CargaIdioma() {
  // The shell loads the tables first; if that fails, the messages and labels of this form stay
  // untouched.
  if (!FormEjercicio::CargaIdioma()) return false;
  const TextosEjercicio& t = textos();
  // Old messages are dropped before the new language is filled in, so none is left over from the
  // previous one.
  VaciaMensajes();
  // Pairs of message number and line in the language table; the messages that are joined from
  // pieces or come from the general table follow separately.
  const std::array<std::pair<int, int>, 15> lineas = {
      {{0, 36}, {1, 37}, {2, 38}, {3, 39}, {4, 40}, {5, 41}, {6, 42}, {10, 51}, {16, 52}, {17, 452}, {18, 258},
       {19, 259}, {20, 260}, {21, 114}, {22, 115}}};
  for (const auto& [k, linea] : lineas) FijaMensaje(k, t.Idioma(linea));
  FijaMensaje(8, t.Idioma(227) + u'\r' + t.Idioma(228));
  // The blanks at the ends belong to the messages, as they are joined directly to values:
  // ResumenDe adds message 25 right after a number.
  FijaMensaje(11, t.Idioma(231) + u' ');
  FijaMensaje(12, t.Idioma(232) + u' ');
  FijaMensaje(23, u' ' + t.Idioma(262));
  FijaMensaje(24, u' ' + t.Idioma(263));
  FijaMensaje(25, u' ' + t.Idioma(261));
  FijaMensaje(28, t.General(307));
  FijaMensaje(29, t.General(284));
  FijaMensaje(30, t.General(306));
  // ResumenDe takes its captions from these labels, so a change here also changes the summary
  // lines.
  LabelR(3)->setText(t.Idioma(152) + QStringLiteral(" (s)"));
  LabelR(4)->setText(t.Idioma(238));
  m_espera->setText(t.Idioma(234));
  m_teclado->FijaTextos(QStringLiteral("OK"), QStringLiteral("Exit"));
  return true;
}

QStringList FormCuenta::ResumenDe(const DatosCuenta& d) const {
  QStringList r{tituloPrograma() + u':'};
  const int respuestas = d.serie.aciertos + d.serie.fallos;
  // Without answers only the title line is returned, which also keeps the divisions below from a
  // zero divisor.
  if (respuestas <= 0) return r;
  const QChar signo = SignosActuales().local;
  const auto indice = EnteroDe(d.p[19]);
  // The font name is left empty when there is no data panel or slot 19 holds no integer; the other
  // lines are still built.
  const QString fuente = panelDatos() && indice ? FuenteDeIndice(*indice) : QString();
  r << QStringLiteral("  ") + fuente + u' ' + d.p[6].texto() + u' ' + d.p[2].texto() + Mensaje(25);
  r << QStringLiteral("  ") + LabelR(0)->text() + QStringLiteral(" = ") + QString::number(d.serie.aciertos) +
           QStringLiteral("    ") + LabelR(1)->text() + QStringLiteral(" = ") + QString::number(d.serie.fallos);
  // Means per answer: a summed error of 3 over 12 answers shows 0.25.
  r << QStringLiteral("  ") + LabelR(4)->text() + QStringLiteral(" = ") +
           Formatea(d.serie.sumaErrores / respuestas, QStringLiteral("0.00"), signo) + QStringLiteral("    ") +
           LabelR(3)->text() + QStringLiteral(" = ") +
           Formatea(d.serie.tiempoTotal / respuestas, QStringLiteral("##0.00"), signo) + QStringLiteral(" s");
  return r;
}

void FormCuenta::CreaResultados() {
  // Prepares only the folder, and only when it does not exist yet.
  if (!ExisteCarpeta(CarpetaResultadosEjercicio())) CreaCarpeta(CarpetaResultadosEjercicio());
}

// The end of a run and every refresh of the panel: the seven values and
// the summary lines; results to keep once a screen was answered.
void FormCuenta::CalculaResultados() {
  metronomo()->Para();
  Funciones()->hide();
  Campo()->hide();
  DevuelveEntra();
  // A reference to the shell's series, so the screen count and mean time set below stay in it
  // after the return.
  SerieResultados& s = serieEjercicio();
  // Counts answered screens: one that was shown but not answered adds nothing.
  s.pantallas = static_cast<int16_t>(s.aciertos + s.fallos);
  const auto valores = cuenta::ValoresPanel(s, SignosActuales().local);
  for (int k = 0; k < 7; ++k) Resul(k)->setText(valores[k]);
  if (panelColores()) panelColores()->OcultaPaletas();
  // The panel has already been blanked by the empty values; the summary goes too, and the unsaved
  // mark is left as it was.
  if (s.pantallas <= 0) {
    FijaResumen({});
    return;
  }
  s.tiempoMedio = s.tiempoTotal / s.pantallas;
  DatosCuenta d;
  // Carries the results tag in slot 10, where a preference file has kEtiquetaFormato.
  d.p = ValoresActuales(kEtiquetaCuenta);
  d.p[19] = Valor::Numero(indiceLetra());
  // Copied after the mean time is set, so that the copy includes it.
  d.serie = s;
  FijaResumen(ResumenDe(d));
  FijaSinGrabar(true);
}

}  // namespace zev
