// The equal and different groups exercises' description, start-up,
// preferences (with the older files of the equal groups exercise), texts
// and the toggles that shape the groups.

#include "FormIguales.h"

#include "TextosIguales.h"

#include "GraficoProgreso.h"
#include "LienzoEjercicio.h"
#include "ModosColor.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "BuscaResultados.h"

#include "Decimales.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Registro.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <algorithm>

namespace zev {
namespace {

using namespace iguales;

// Everything the shell needs to know of the exercise before the form exists. What differs between
// the two programs comes from the mode; the rest is common, so a change here reaches both.
DescripcionEjercicio DescripcionGrupos(const ModoGrupos& m) {
  DescripcionEjercicio d;
  d.codigoPrefe = m.codigo;
  d.carpetaResultados = m.codigo;
  d.programaLector = QStringLiteral("RdIgual");
  d.ayuda.subcarpeta = m.ayuda;
  d.lineaTitulo = m.lineaTitulo;
  // The larger of the two title lines, 133 and 134, so one value serves both programs.
  d.minimoGeneral = 134;
  d.minimoIdioma = 463;
  d.intervaloInicioMs = 50;
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma")}, &TextosIncorporadosIguales};
  // Working distance, presentations, groups, characters, size, spacings;
  // then the character type and the font.
  d.panelDatos.campos = {{64, 600, 0, 10}, {240, 100, 0, 1}, {418, 100, 1, 1}, {419, 300, 1, 1},
                         {241, 300, 1, 1}, {242, 500, 0, 1}, {243, 500, 0, 1}};
  d.panelDatos.filaOrden = false;
  // The character type row. ActualizaBotones rewrites its caption with the type in force, and a
  // click on it goes to LabelTipo_Click.
  d.panelDatos.opciones = {425};
  d.panelDatos.altoFilaTwips = 600;
  // Background, then text and frame, their captions followed by a space.
  d.modosColor.roles = {{0, 171}, {3, 173, -1, {}, QStringLiteral(" ")}, {6, 233, -1, {}, QStringLiteral(" ")}};
  // The text and frame roles flag exchanges the two captions only; a change
  // of mode or a role's caption shows or hides the mode's palette.
  d.modosColor.cambioSoloCaptions = true;
  d.modosColor.alternaPaleta = true;
  // The binaural sound has no wave fallback, and leaving stops it.
  d.binaural.respaldo = ConRespaldoOnda::No;
  d.binaural.cierraAlSalir = true;
  d.conmutadores.visibles = {Conmutador::Pausa,   Conmutador::Sonido,  Conmutador::Leyendas, Conmutador::Capital,
                             Conmutador::Negrita, Conmutador::Italica, Conmutador::Dislexia};
  // The order has to match OpcionGrupos, frames first and level second: the toggles are read and
  // set by that index, so swapping the rows would swap the two settings.
  d.conmutadores.opciones = {
      {QStringLiteral("CmdMarcos"), {ValorDe("IgualesMar0.png", "□", 426), ValorDe("IgualesMar1.png", "▣", 245)}},
      {QStringLiteral("CmdNivel"), {ValorDe("IgualesNiv0.png", "N1", 47), ValorDe("IgualesNiv1.png", "N2", 47)}},
  };
  // Right, wrong, mean and total time of each character type, a column a
  // type under the type's name; the hints used beside the heads.
  d.panelResultados.filas = {{-1, -1, -1, {12, 13, 14}}, {0, -1, -1, {0, 3, 6}}, {1, -1, -1, {1, 4, 7}},
                             {2, -1, -1, {2, 5, 8}},     {3, -1, -1, {9, 10, 11}}};
  // Three type columns of 1150 twips plus 3000 for the rest, 6450 in all; the 1150 is the column
  // width set below, and the two change together.
  d.panelResultados.anchoTwips = 2880 + 3 * 1150 + 120;
  d.panelResultados.altoTwips = 3840;
  d.panelResultados.anchoColumnaTwips = 1150;
  d.preguntaGrabar = {{33, 1}, {30, 1}, false, true};
  d.rellenoPreguntas = m.relleno;
  // A search of every patient writes each listed file again from its own
  // values; a file that does not read is named.
  d.busca.paso = AjustesBusca::Paso::MientrasBuscaTodos;
  d.busca.nombraIlegibles = true;
  d.progreso.maximoFicheros = m.maximoSesiones;
  // The chart first shows the mean time per screen.
  d.progreso.serieInicial = 1;
  d.textosPropios = {
      {TextoPropio::Tabla::Idioma, 233, "Cuadro", "Frame"},
      {TextoPropio::Tabla::Idioma, 234, "Pulse para continuar", "Click to continue"},
      {TextoPropio::Tabla::Idioma, 241, "Tamaño de caracteres (mm)", "Letter size (mm)"},
      {TextoPropio::Tabla::Idioma, 245, "Marcos", "Frames"},
      {TextoPropio::Tabla::Idioma, 419, "Caracteres por grupo (max", "Characters per group (max"},
  };
  return d;
}

// Rounds and then clamps to the 16-bit range, so a field holding 40000 is gathered as 32767.
int Entero(double x) { return AcotaEntero(RedondeaPar(x), -32768, 32767); }

}  // namespace

// What is not set here keeps the defaults of ModoGrupos: up to 101 sessions on the chart and the
// theme's own colours.
ModoGrupos ModoIguales() {
  ModoGrupos m;
  m.igual = true;
  m.codigo = QStringLiteral("Iguales");
  m.ayuda = QStringLiteral("ZEV_Iguales");
  m.lineaTitulo = 133;
  m.convierteAntiguos = true;
  m.grabaDefectoAlArrancar = true;
  m.relleno = {18, 2};
  return m;
}

// Older files and the write at start-up stay off by default, so here a missing preferences file is
// not created by TrasLeer.
ModoGrupos ModoDistintos() {
  ModoGrupos m;
  m.igual = false;
  m.codigo = QStringLiteral("Distintos");
  m.ayuda = QStringLiteral("ZEV_Distintos");
  m.lineaTitulo = 134;
  m.relleno = {31, 1};
  m.maximoSesiones = 51;
  m.panelColorUniforme = true;
  m.colorPulsar = QColor(128, 255, 255);
  return m;
}

// The program's preferences file as the shell reads, writes and snapshots
// it; the equal groups exercise first turns an older file into it.
class FormGrupos::Prefe final : public FormatoPrefeDe<PrefeGrupos> {
 public:
  explicit Prefe(FormGrupos& form) : m_form(form) {}
  // The conversion has to come before the read, so that the read already finds the new file.
  void AntesDeLeer(const QString&) override { m_form.ConvierteAntiguos(); }
  void TrasLeer() override {
    // Reached after ConvierteAntiguos, so the file is still missing only when there was nothing to
    // convert or the conversion failed; the state written is then the one the format holds. An
    // existing file is left alone.
    if (!m_form.m_modo.grabaDefectoAlArrancar || QFile::exists(m_form.RutaPrefePropia())) return;
    const Resultado r = GuardaBytes(m_form.RutaPrefePropia(), Bytes());
    if (r) Grabado();
    else m_form.AvisaError(QStringLiteral("Error\n") + m_form.TextoFallo(r));
  }
  bool DiceDefecto() const override { return true; }
  Destino destino() const override { return Destino::Propio; }

 protected:
  std::optional<PrefeGrupos> LeeDe(const QByteArray& bytes) const override { return LeePrefeGrupos(bytes); }
  QByteArray BytesDe(const PrefeGrupos& p) const override {
    LineaComun comun = m_form.LineaComunActual();
    // The common line comes from the form, but its distance is taken from the settings being
    // written, so the two places in the file that carry it agree.
    comun[2] = zev::Valor::Texto(QString::number(p.ajustes[kDistancia]));
    return BytesPrefeGrupos(p, comun);
  }
  PrefeGrupos Defecto() const override { return PrefeDefecto(); }
  bool AplicaDe(const PrefeGrupos& p) override {
    m_form.AplicaPrefe(p);
    return true;
  }
  PrefeGrupos Recoge() const override { return m_form.Recoge(); }

 private:
  FormGrupos& m_form;
};

// The description is built from the mode before the mode is moved into m_modo: the base class is
// initialised first, whatever the order written. The body may then rely on m_modo but no longer on
// the parameter.
FormGrupos::FormGrupos(ModoGrupos modo, Entorno entorno, QWidget* padre)
    : FormEjercicio(DescripcionGrupos(modo), std::move(entorno), padre), m_modo(std::move(modo)) {
  auto formato = std::make_unique<Prefe>(*this);
  // The shell takes ownership on the next line; this plain pointer is taken before the move, which
  // empties the unique_ptr, and is not to be deleted here.
  m_formatoPrefe = formato.get();
  usaFormatoPrefe(std::move(formato));
  UsaFicheroResultados();
  m_fases.FijaSuperficie(Campo());
  // The settings and the series join the shell's snapshot, so that RestauraEstado can bring them
  // back with the rest of the run.
  ConservaEnInstantanea(m_ajustes);
  ConservaEnInstantanea(m_series);
  CreaCampo();
  // The column steps an option toggle's value itself.
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int, int) { ActualizaBotones(); });
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, [this](int) { LabelTipo_Click(); });
  connect(panelDatos(), &PanelDatos::letraPulsada, this, [this] { OcultaDeslizador(); });
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado})
    connect(panelDatos(), senal, this, [this](int) {
      // During a run the fields do not trigger a new arrangement, which would move the groups of
      // the screen being answered.
      if (!m_corriendo) ActualizaBotones();
    });
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormGrupos::Campo_MouseDown);
  if (FrmProgreso()) connect(FrmProgreso(), &PanelProgreso::SelectorPulsado, this, &FormGrupos::OptCual_Click);
}

FormGrupos::~FormGrupos() = default;

// The state held by the format object, which can lag behind the controls; Recoge gathers the live
// values.
const PrefeGrupos& FormGrupos::prefeGrupos() const { return m_formatoPrefe->estado(); }

FormIguales::FormIguales(Entorno entorno, QWidget* padre) : FormGrupos(ModoIguales(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormIguales"));
}

FormDistintos::FormDistintos(Entorno entorno, QWidget* padre)
    : FormGrupos(ModoDistintos(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormDistintos"));
}

// PrefeIgualCar, else PrefeCaracter with Color8, becomes PrefeIguales with
// the patient "0" when that file is missing; the older files stay. One that
// does not read leaves the defaults to the start-up, with their message.
void FormGrupos::ConvierteAntiguos() {
  const QString propia = RutaPrefePropia();
  if (!m_modo.convierteAntiguos || QFile::exists(propia)) return;
  const QString pref = carpetas().pref;
  // Empty optional when the file does not open; an empty file that opens gives an empty array,
  // which goes on to the parser.
  const auto lee = [](const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? std::optional<QByteArray>(f.readAll()) : std::nullopt;
  };
  std::optional<PrefeGrupos> p;
  // Existence alone decides: when PrefeIgualCar is there but does not read, PrefeCaracter is not
  // tried.
  if (QFile::exists(pref + QStringLiteral("PrefeIgualCar"))) {
    if (const auto b = lee(pref + QStringLiteral("PrefeIgualCar"))) p = LeePrefeIgualCar(*b);
  } else if (QFile::exists(pref + QStringLiteral("PrefeCaracter"))) {
    const auto b = lee(pref + QStringLiteral("PrefeCaracter"));
    const auto c = lee(pref + QStringLiteral("Color8"));
    // The settings and the colours come from separate files, and both have to open before either
    // is used.
    if (b && c) p = LeePrefeCaracter(*b, *c);
  } else {
    return;
  }
  if (!p) return;
  QDir().mkpath(CarpetaResultadosEjercicio());
  p->id = QStringLiteral("0");
  LineaComun comun = LineaComunActual();
  comun[2] = zev::Valor::Texto(QString::number(p->ajustes[kDistancia]));
  const Resultado r = GuardaBytes(propia, BytesPrefeGrupos(*p, comun));
  if (!r) AvisaError(QStringLiteral("Error\n") + TextoFallo(r));
  // True only once the new file has been written, not merely when an older one was understood.
  m_antiguoConvertido = static_cast<bool>(r);
}

// Puts a set of preferences into the controls and m_ajustes. The loading flag is up meanwhile and
// then goes back to its earlier value, not to false, so a call made within a larger load does not
// end that load.
void FormGrupos::AplicaPrefe(const PrefeGrupos& p) {
  const bool antes = cargando();
  FijaCargando(true);
  m_ajustes = p.ajustes;
  // The first kDatos settings are the data panel's fields in row order, so k serves both as
  // setting and as row.
  for (int k = 0; k < kDatos; ++k) {
    panelDatos()->FijaLimites(k, p.limites[k]);
    FijaTextoDato(k, QString::number(p.ajustes[k]));
  }
  FijaDistanciaTrabajo(static_cast<float>(p.ajustes[kDistancia]));
  // The file's patient only fills an empty ID; one already entered is kept.
  if (IDPaciente().isEmpty()) FijaIDPaciente(p.id);
  // Values out of range are not treated alike: a font index outside 0..15 becomes 2, a bad eye or
  // colour mode becomes 0, but the type is clamped, so 5 gives 2.
  FijaIndiceLetra(p.ajustes[kLetra] >= 0 && p.ajustes[kLetra] <= 15 ? p.ajustes[kLetra] : 2);
  m_ajustes[kTipo] = std::clamp(p.ajustes[kTipo], 0, 2);
  FijaOjo(p.ajustes[kOjo] >= 0 && p.ajustes[kOjo] <= 2 ? p.ajustes[kOjo] : 0);
  if (modosColor()) {
    TablaColores& t = modosColor()->tabla();
    for (int m = 0; m < 3; ++m) {
      for (int i = 0; i < 9; ++i) t[m][i] = p.colores[m][i];
      // The preferences hold nine values per mode and the table here takes twelve: entries 9 to 11
      // repeat the frame's 6 to 8. Recoge reads back the first nine alone, so the copies are not
      // stored.
      for (int i = 0; i < 3; ++i) t[m][9 + i] = p.colores[m][6 + i];
    }
  }
  FijaModoColor(p.ajustes[kModoColor] >= 0 && p.ajustes[kModoColor] <= 2 ? p.ajustes[kModoColor] : 0);
  FijaCambioColores(true);
  // Works from m_ajustes, so it has to follow the assignments above.
  SincronizaConmutadores();
  FijaCargando(antes);
}

PrefeGrupos FormGrupos::Recoge() const {
  // Starts from the held state so that what is not gathered below survives, such as the colours
  // when there is no colour panel.
  PrefeGrupos p = m_formatoPrefe->estado();
  p.id = IDPaciente().isEmpty() ? QStringLiteral("0") : IDPaciente();
  // Brings the type, frames, level and hints, which are not read from a control here; the lines
  // below then overwrite the entries that do have one.
  p.ajustes = m_ajustes;
  for (int k = 0; k < kDatos; ++k) {
    p.ajustes[k] = Entero(Rdecimal(TextoDato(k)));
    p.limites[k] = panelDatos()->limites(k);
  }
  // Only the value 1 counts as on; any other is stored as 0.
  const auto v = [this](Conmutador c) { return conmutador(c) == 1 ? 1 : 0; };
  p.ajustes[kLetra] = indiceLetra();
  p.ajustes[kNegrita] = v(Conmutador::Negrita);
  p.ajustes[kItalica] = v(Conmutador::Italica);
  p.ajustes[kCapital] = v(Conmutador::Capital);
  p.ajustes[kDislexia] = v(Conmutador::Dislexia);
  p.ajustes[kSonido] = v(Conmutador::Sonido);
  p.ajustes[kLeyendas] = v(Conmutador::Leyendas);
  p.ajustes[kPausa] = v(Conmutador::Pausa);
  p.ajustes[kModoColor] = std::clamp(modoColor(), 0, 2);
  p.ajustes[kOjo] = std::clamp(codigoOjo(), 0, 2);
  if (modosColor())
    for (int m = 0; m < 3; ++m)
      for (int i = 0; i < 9; ++i) p.colores[m][i] = modosColor()->tabla()[m][i];
  return p;
}

void FormGrupos::SincronizaConmutadores() {
  PanelConmutadores* c = conmutadores();
  c->FijaValor(Conmutador::Negrita, m_ajustes[kNegrita]);
  c->FijaValor(Conmutador::Italica, m_ajustes[kItalica]);
  c->FijaValor(Conmutador::Capital, m_ajustes[kCapital]);
  c->FijaValor(Conmutador::Dislexia, m_ajustes[kDislexia]);
  c->FijaValor(Conmutador::Sonido, m_ajustes[kSonido]);
  c->FijaValor(Conmutador::Leyendas, m_ajustes[kLeyendas]);
  c->FijaValor(Conmutador::Pausa, m_ajustes[kPausa]);
  // The two options accept 1 as on and turn anything else into 0; ActualizaBotones later reads
  // them back into m_ajustes, which cleans a stray value from the file.
  c->FijaValorOpcion(kOpcionMarcos, m_ajustes[kMarcos] == 1 ? 1 : 0);
  c->FijaValorOpcion(kOpcionNivel, m_ajustes[kNivel] == 1 ? 1 : 0);
}

void FormGrupos::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  // The shell's own start-up step may have ended the program, and then no message is due.
  if (terminado()) return;
  AvisaDefectoAplicado({}, Mensaje(16), {});
}

void FormGrupos::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void FormGrupos::BorraResultados() {
  FormEjercicio::BorraResultados();
  // The column heads are cells of the results table itself, 12 to 14, so they are written again
  // after the shell has erased it.
  PoneCabecerasResultados();
  m_series = {};
  m_ajustes[kAyudas] = 0;
  if (m_pulsar) m_pulsar->hide();
}

void FormGrupos::PoneCabecerasResultados() {
  const std::array<int, 3> tipos = {135, 157, 408};
  for (int k = 0; k < 3; ++k) {
    LabelT(k)->setText(textos().Idioma(tipos[k]));
    LabelT(k)->setAlignment(Qt::AlignCenter);
    // The cells of one type's column: for k = 1 they are 3, 4, 5 and 10, the second column of the
    // rows laid out in DescripcionGrupos.
    for (int j : {k * 3, k * 3 + 1, k * 3 + 2, 9 + k}) Resul(j)->setAlignment(Qt::AlignCenter);
  }
}

QString FormGrupos::TextoTipo(int tipo) const {
  const std::array<int, 3> lineas = {135, 157, 408};
  // The same three lines in the same order as the column heads, so a type has one name in both
  // places. The clamp keeps the index inside the array.
  const QString nombre = textos().Idioma(lineas[std::clamp(tipo, 0, 2)]);
  return textos().Idioma(425) + QStringLiteral(": ") + nombre.toLower();
}

bool FormGrupos::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  const TextosEjercicio& t = textos();
  FijaMensaje(11, t.Idioma(173) + u' ');
  FijaMensaje(12, t.Idioma(233) + u' ');
  const std::array<std::pair<int, int>, 9> lineas = {
      {{13, 416}, {14, 417}, {16, 52}, {17, 258}, {18, 259}, {19, 121}, {21, 114}, {22, 115}, {23, 427}}};
  for (const auto& [k, linea] : lineas) FijaMensaje(k, t.Idioma(linea));
  FijaMensaje(24, t.Idioma(428));
  FijaMensaje(25, u' ' + t.Idioma(74));
  LabelR(0)->setText(t.Idioma(237));
  LabelR(1)->setText(t.Idioma(158));
  LabelR(2)->setText(t.Idioma(153) + QStringLiteral(" (s)"));
  LabelR(3)->setText(t.Idioma(121) + QStringLiteral(" m:s"));
  PoneCabecerasResultados();
  panelDatos()->FijaCaption(3, t.Idioma(419) + QStringLiteral(" 12)"));
  // These labels read messages 17 and 18, so they come after the loop that sets them.
  m_lbc->setText(Mensaje(17));
  m_lbi->setText(Mensaje(18));
  m_lblCon->setText(t.Idioma(234));
  return true;
}

// After a toggle, the font or a field: the measures, the arrangement and
// the captions that follow them, and the preview.
void FormGrupos::ActualizaBotones() {
  // The toggles are the source and m_ajustes the copy, taken first because the steps below work
  // from the settings.
  m_ajustes[kMarcos] = conmutadores()->valorOpcion(kOpcionMarcos);
  m_ajustes[kNivel] = conmutadores()->valorOpcion(kOpcionNivel);
  FormEjercicio::ActualizaBotones();
  FijaDistanciaTrabajo(Rdecimal(TextoDato(0)));
  // The measures come before the arrangement, which is built on them, and the preview is drawn
  // last, when both are up to date.
  CalculaMedidas();
  CalculaDisposicion();
  panelDatos()->LimitaDatos();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(0), TextoTipo(m_ajustes[kTipo]));
  DibujaMuestra();
}

void FormGrupos::CmdNivel_Click() {
  // Flips between 0 and 1. Only the toggle is set; ActualizaBotones carries the value into
  // m_ajustes.
  conmutadores()->FijaValorOpcion(kOpcionNivel, 1 - m_ajustes[kNivel]);
  ActualizaBotones();
}

void FormGrupos::CmdMarcos_Click() {
  conmutadores()->FijaValorOpcion(kOpcionMarcos, 1 - m_ajustes[kMarcos]);
  ActualizaBotones();
}

void FormGrupos::LabelTipo_Click() {
  if (m_corriendo) return;
  OcultaDeslizador();
  // Letters, numbers, symbols and round again: 0, 1, 2, 0.
  m_ajustes[kTipo] = (m_ajustes[kTipo] + 1) % 3;
  ActualizaBotones();
}

// The shell's theme, with what tells the two programs' colours apart.
void FormGrupos::AplicaTema() {
  FormEjercicio::AplicaTema();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  if (m_modo.panelColorUniforme && modosColor()) modosColor()->AplicaTema(t.t6, t.t1, t.t1, t.t3);
  // An invalid colour in the mode means the theme's text colour; after the shell's theme, so that
  // the mode's colour is the one that stays.
  if (m_pulsar) PintaTexto(m_pulsar, m_modo.colorPulsar.isValid() ? m_modo.colorPulsar : t.t3);
}

// Closing an open search panel any way but Choose gives the run of before
// the search back.
void FormGrupos::OcultaPaneles() {
  // Tested before the shell hides the panels, since afterwards the search panel would no longer be
  // visible and the earlier run would not come back.
  if (FrmBusca() && FrmBusca()->isVisible()) RestauraEstado();
  FormEjercicio::OcultaPaneles();
  // In a run the field belongs to the screen being answered, so the preview must not be painted
  // over it.
  if (!m_corriendo) DibujaMuestra();
}

}  // namespace zev
