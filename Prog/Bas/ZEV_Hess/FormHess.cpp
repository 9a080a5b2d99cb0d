// Start-up, preferences, texts, theme and switches of the Hess test.

#include "FormHess.h"

#include "PanelResultadosHess.h"
#include "TextosHess.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelMensaje.h"
#include "PanelPregunta.h"
#include "PanelPulsable.h"
#include "PaletaTema.h"
#include "Parpadeo.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Proceso.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

// The reader RdHess has its cell only when it stands in the Exe folder.
bool HayLector(const Entorno& entorno) {
  const QString carpeta = entorno.carpeta.isEmpty() ? QCoreApplication::applicationDirPath() : entorno.carpeta;
  return EsEjecutable(carpeta + QStringLiteral("/RdHess") + SufijoEjecutable());
}

DescripcionEjercicio DescripcionHess(bool lector) {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Hess");
  d.carpetaResultados = QStringLiteral("Hess");
  d.programaLector = QStringLiteral("RdHess");
  d.ayuda = {QStringLiteral("ZEV_Hess"), FormaAyuda::SoloDiapositivas, QStringLiteral(".jpg"), PasoAyuda::AlSoltar,
             false};
  d.lineaTitulo = 124;
  d.minimoGeneral = hess::kLineasGeneral;
  d.minimoIdioma = hess::kLineasIdioma;
  d.intervaloInicioMs = 50;
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, fixation length and width, horizontal and vertical place,
  // pulses, light; the distance and the pulses divide, so their minimum
  // stays above 0.
  const auto& l = hess::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 10, 0, true, -1, false, 0, true},
                         {385, l[1].maximo, l[1].minimo, 0.1, 1},
                         {386, l[2].maximo, l[2].minimo, 0.1, 1},
                         {387, l[3].maximo, l[3].minimo, 1, 0},
                         {388, l[4].maximo, l[4].minimo, 1, 0},
                         {301, l[5].maximo, l[5].minimo, 0.1, 1, true, -1, false, 0, true},
                         {302, l[6].maximo, l[6].minimo, 1, 0}};
  d.panelDatos.filaOrden = false;
  d.panelDatos.opciones = {391, 390, 186};
  d.panelDatos.filaLetra = false;
  d.panelDatos.altoMandoTw = [](double altoPantallaTw) { return RedondeaPar(1.4 * RedondeaPar(0.045 * altoPantallaTw)); };
  d.componentes = {false, false, false, lector};
  // From the right end: start, help, Excel, preferences, print, load,
  // save, erase, preview, return.
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 10}};
  if (lector) d.barra.puestos.push_back({Boton::Excel, 9});
  for (PuestoBarra p : std::vector<PuestoBarra>{{Boton::Prefe, 7},
                                                {Boton::Imprime, 6},
                                                {Boton::Lee, 4},
                                                {Boton::Graba, 3},
                                                {Boton::Borra, 2},
                                                {Boton::Ajustes, 1},
                                                {Boton::Vuelve, 11}})
    d.barra.puestos.push_back(p);
  d.barra.medidas = MedidasBarraCentrada;
  d.conmutadores.visibles = {};
  // Filter 0 puts the red in the right eye, as its caption says.
  d.conmutadores.opciones = {
      {QStringLiteral("CmdSonido"), {ValorDe("ImgSon0.png", "-", 145), ValorDe("ImgSon1.png", "S", 35)}},
      {QStringLiteral("CmdFiltro"), {ValorDe("ImgFil0.png", "OD", 280), ValorDe("ImgFil1.png", "OI", 281)}},
      {QStringLiteral("CmdFlash"),
       {ValorDe("ImgFla0.png", "0", 284), ValorDe("ImgFla1.png", "R", 285), ValorDe("ImgFla2.png", "C", 286),
        ValorDe("ImgFla3.png", "RC", 287)}}};
  d.preguntaGrabar = {{20, 2}, {20, 2}, true};
  d.letra = {LetraControles::Alcance::TodaLaVentana, 0, {QStringLiteral("Resul")}};
  d.busca.listaFijaPaciente = true;
  // Idioma 186 holds another program's "measure again".
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 186, "Medida", "Measurement"}};
  d.textosIncorporados.textos = hess::TablasIncorporadas;
  d.impresion.pagina = AjustesImpresion::Pagina::Proporcionada;
  d.panelResultados.filas = {};
  d.prefeDefecto = hess::PrefeDefecto();
  return d;
}

// Slots of the data fields 0 to 6.
constexpr std::array<int, 7> kRanuraDato = {0, 1, 3, 8, 9, 4, 5};

int Conmuta(const std::optional<int>& v) { return v && *v == 1 ? 1 : 0; }

}  // namespace

FormHess::FormHess(EntornoEjercicio entorno, QWidget* padre)
    : FormEjercicio(DescripcionHess(HayLector(entorno)), entorno, padre) {
  setObjectName(QStringLiteral("FormHess"));
  auto formato = std::make_unique<hess::FormatoHess>();
  formato->FijaCorrida([this] { return Corrida(); });
  usaFormatoResultados(std::move(formato));
  usaBusca(std::make_unique<BuscaHess>(*this));
  m_valores = hess::PrefeDefecto();
  UsaPreferencias();
  m_parpadeo = new Parpadeo(this);
  m_aviso = new Aviso({1, 7}, this);
  m_aviso->FijaTamano(4815, 4575);
  m_aviso->FijaTrazos({{2400, 1920, 2400, 2640}, {2040, 2280, 2760, 2280}}, 4, Qt::white);
  QFont grande(QStringLiteral("Arial"));
  grande.setBold(true);
  grande.setPointSizeF(26.25);
  m_aviso->LblAviso(0)->setFont(grande);
  grande.setPointSizeF(14.25);
  m_aviso->LblAviso(1)->setFont(grande);
  m_aviso->LblAviso(1)->setObjectName(QStringLiteral("Label2"));
  // The cross follows the pointer without a button held.
  Campo()->setMouseTracking(true);
  FrmResultados()->hide();
  m_panel = new PanelResultadosHess(this);
  for (int e = 0; e < 2; ++e) {
    m_figura[e] = new EtiquetaClic(this);
    m_figura[e]->setObjectName(QStringLiteral("Figura%1").arg(e));
    m_figura[e]->hide();
  }
  ConectaControles();
}

FormHess::~FormHess() = default;

void FormHess::ConectaControles() {
  connect(m_parpadeo, &Parpadeo::Encendido, this, &FormHess::Enciende);
  connect(m_parpadeo, &Parpadeo::Apagado, this, &FormHess::Apaga);
  connect(m_aviso, &Aviso::Pulsado, this, &FormHess::ComienzaMedida);
  connect(Campo(), &LienzoEjercicio::MouseDown, this, &FormHess::Campo_MouseDown);
  connect(Campo(), &LienzoEjercicio::MouseArrastra, this,
          [this](int, double x, double y) { Campo_MouseMove(x, y); });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  PanelDatos* datos = panelDatos();
  const auto prepara = [this] {
    if (!m_midiendo) PreparaCampo();
  };
  connect(datos, &PanelDatos::datoEscrito, this, prepara);
  connect(datos, &PanelDatos::datoDeslizado, this, prepara);
  connect(datos, &PanelDatos::datoPasado, this, prepara);
  connect(datos, &PanelDatos::opcionPulsada, this, [this](int j) {
    if (j == FilaUnidad) m_unidad = 1 - m_unidad;
    else if (j == FilaFijacion) m_fijacion = 1 - m_fijacion;
    else FijaOjoHess(1 - m_ojo);
    ActualizaBotones();
  });
  connect(m_panel, &PanelResultadosHess::ResulPulsado, this, &FormHess::Resul_Click);
  connect(m_panel, &PanelResultadosHess::LbResulPulsado, this, &FormHess::LbResul_Click);
  connect(m_panel, &PanelResultadosHess::Frame3Pulsado, this, &FormHess::Frame3_Click);
  for (int e = 0; e < 2; ++e) connect(m_figura[e], &EtiquetaClic::Click, this, [this, e] { Figura_Click(e); });
}

int FormHess::opcion(Opcion o) const { return conmutadores()->valorOpcion(o); }

void FormHess::FijaOjoHess(int ojo) {
  m_ojo = ojo == 1 ? 1 : 0;
  MuestraOjo();
}

void FormHess::MuestraOjo() { FijaCaptionOjo(m_etiquetasOjo[m_ojo]); }

void FormHess::Ojo_Click() {
  FijaOjoHess(1 - m_ojo);
  ActualizaBotones();
}

// Phase 2 as the shell runs it, drawing suppressed throughout; then the
// geometry and the results, with nothing to save.
void FormHess::RelojInicio_Timer() {
  m_sinDibujo = true;
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_sinDibujo = false;
  m_midiendo = false;
  Campo()->hide();
  m_puntero = PunteroDeGraficos(carpetas().programa, QStringLiteral("PunteroHess.png"));
  Campo()->setCursor(m_puntero);
  CalculaGeometria();
  MuestraResultados();
  FijaTitulosResultados();
  FijaSinGrabar(false);
  if (m_faltaColor0) AvisaError(TextoFaltaColor0(lengua()));
  update();
}

void FormHess::CreaResultados() {
  const QString carpeta = CarpetaResultadosEjercicio();
  if (!ExisteCarpeta(carpeta)) CreaCarpeta(carpeta);
}

hess::Ajustes FormHess::AjustesActuales() const {
  return {Rdecimal(TextoDato(0)), Rdecimal(TextoDato(1)), Rdecimal(TextoDato(2)), Rdecimal(TextoDato(3)),
          Rdecimal(TextoDato(4))};
}

// The values into the fields and switches. A distance or pulse rate of 0
// or less would divide by nothing: the field's default stands instead. A
// value outside its field's limits (those of the file, when it holds them)
// is brought to the nearer limit, so no value of a file places the targets
// or sizes them beyond what the field allows.
void FormHess::AplicaValores(const ValoresPrefe& p) {
  const ValoresPrefe defecto = hess::PrefeDefecto();
  for (int k = 0; k < hess::kCamposHess; ++k) {
    float valor = Rdecimal(p[kRanuraDato[k]].texto());
    if ((k == 0 || k == 5) && !(valor > 0)) valor = Rdecimal(defecto[kRanuraDato[k]].texto());
    const Limites& l = panelDatos()->limites(k);
    if (!(valor >= l.minimo)) valor = static_cast<float>(l.minimo);
    else if (valor > l.maximo) valor = static_cast<float>(l.maximo);
    FijaTextoDato(k, TextoLocal(valor));
  }
  m_color = FilaDeValores(p);
  const auto flash = hess::EnteroDeValor(p[19]);
  conmutadores()->FijaValorOpcion(Flash, flash && *flash >= 0 && *flash <= 3 ? *flash : 0);
  m_unidad = Conmuta(hess::EnteroDeValor(p[20]));
  conmutadores()->FijaValorOpcion(Filtro, Conmuta(hess::EnteroDeValor(p[21])));
  conmutadores()->FijaValorOpcion(SonidoOpcion, Conmuta(hess::EnteroDeValor(p[24])));
  m_fijacion = Conmuta(hess::EnteroDeValor(p[25]));
}

// The fields' texts, the colours and the switches in use.
void FormHess::RellenaValores(ValoresPrefe& p) const {
  for (int k = 0; k < hess::kCamposHess; ++k) p[kRanuraDato[k]] = Valor::Texto(TextoDato(k));
  for (int i = 0; i < 9; ++i) p[10 + i] = Valor::Texto(QString::number(m_color[i]));
  p[19] = Valor::Numero(opcion(Flash));
  p[21] = Valor::Numero(opcion(Filtro));
  p[24] = Valor::Numero(opcion(SonidoOpcion));
  p[25] = Valor::Numero(m_fijacion);
  p[27] = Valor::Booleano(enPulgadas());
}

void FormHess::UsaPreferencias() {
  PreferenciasAnaglifo::Pasos pasos;
  pasos.antesDeLeer = [this] { m_sinDibujo = true; };
  pasos.aplica = [this] { AplicaValores(m_valores); };
  pasos.recoge = [this] {
    RellenaValores(m_valores);
    m_valores[20] = Valor::Numero(m_unidad);
  };
  pasos.trasLeer = [this] {
    LeeColor0();
    CalculaGeometria();
    Campo()->hide();
    FijaCargando(false);
    FijaSinGrabar(false);
  };
  pasos.repuesto = [this] { CalculaGeometria(); };
  auto prefe = std::make_unique<PreferenciasAnaglifo>(*this, m_valores, hess::FormaPrefe(), hess::PrefeDefecto(),
                                                      QStringLiteral("0"), std::move(pasos));
  m_prefe = prefe.get();
  usaFormatoPrefe(std::move(prefe));
  // The run on show while the search or the chart show other files.
  ConservaEnInstantanea(m_valores);
  ConservaEnInstantanea(m_color);
  ConservaEnInstantanea(m_ojo);
  ConservaEnInstantanea(m_puntos);
}

// Color0 lines 1 to 3: background, colour A, colour B of this test; lines
// 4 to 6 fill the other row. Without the file the colours of the defaults
// stand.
void FormHess::LeeColor0() {
  m_faltaColor0 = !LeeFilasColor0(carpetas().pref + QStringLiteral("Color0"), {&m_color, &m_otraFila}, 0,
                                  FilaDeValores(hess::PrefeDefecto()));
}

bool FormHess::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosHess();
  FijaLetrasHess();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  return true;
}

void FormHess::FijaTextosHess() {
  const TextosEjercicio& t = textos();
  // The built-in tables hold the notice and the measurement caption whole.
  const bool incorporados = t.LineasIdioma() == hess::kLineasIdioma && t.Idioma(1).isEmpty();
  FijaMensaje(7, t.Idioma(383));
  FijaMensaje(11, t.Idioma(296) + u' ' + t.Idioma(32));
  FijaMensaje(12, t.Idioma(296) + u' ' + t.Idioma(33));
  FijaMensaje(13, t.Idioma(384) + QStringLiteral(" (mm) ") + t.Idioma(32));
  FijaMensaje(14, t.Idioma(384) + QStringLiteral(" (mm) ") + t.Idioma(33));
  m_etiquetasOjo = {t.Idioma(32), t.Idioma(33)};
  // Sequential recording shows one target at a time, all-at-once every one.
  m_textosFijacion = {t.Idioma(390), t.Idioma(389)};
  m_textosUnidad = {t.Idioma(391), t.Idioma(392)};
  if (incorporados) {
    m_textosAviso = hess::AvisoIncorporado(lengua());
    m_textosMedida = hess::MedidaIncorporada(lengua());
  } else {
    m_textosAviso = {t.Idioma(104), t.Idioma(105)};
    m_textosMedida = {t.Idioma(186) + QStringLiteral(": ") + t.Idioma(104),
                      t.Idioma(186) + QStringLiteral(": ") + t.Idioma(105)};
  }
  m_pulse = t.Idioma(234);
  m_aviso->FijaTexto(1, m_pulse);
  panelDatos()->FijaCaption(3, t.Idioma(387) + QStringLiteral(" %"));
  panelDatos()->FijaCaption(4, t.Idioma(388) + QStringLiteral(" %"));
  auto& formato = static_cast<hess::FormatoHess&>(const_cast<FormatoResultados&>(formatoResultados()));
  formato.FijaCabeceras({m_etiquetasOjo, Mensaje(7)});
  MuestraOjo();
}

// The header in Tahoma; the panels' buttons and questions in Arial 12.
void FormHess::FijaLetrasHess() {
  QFont titulo = CmdPrograma()->font();
  titulo.setFamily(QStringLiteral("Tahoma"));
  CmdPrograma()->setFont(titulo);
  const std::array<QWidget*, 11> paneles = {
      FrmPrefe()->BotonOK(),    FrmPrefe()->BotonCancela(),   FrmImprime()->BotonOK(), FrmImprime()->BotonCancela(),
      FrmGraba()->BotonOK(),    FrmGraba()->BotonCancela(),   FrmBusca()->CmdOKLee(),  FrmBusca()->CmdCancelaBusca(),
      FrmPrefe()->Mensa(),      FrmGraba()->Mensa(),          FrmImprime()->Mensa()};
  for (QWidget* w : paneles) {
    QFont letra = w->font();
    letra.setFamily(QStringLiteral("Arial"));
    letra.setPointSizeF(12);
    w->setFont(letra);
  }
}

void FormHess::FijaTitulosResultados() {
  m_panel->LbResul(0)->setText(Mensaje(m_unidad == 1 ? 11 : 13));
  m_panel->LbResul(1)->setText(Mensaje(m_unidad == 1 ? 12 : 14));
}

void FormHess::AplicaTema() {
  FormEjercicio::AplicaTema();
  // The program's own results panel stands where the shell's would.
  FrmResultados()->hide();
  const double H = AltoPantallaTwips();
  const double u = RedondeaPar(0.045 * H);
  const double b = RedondeaPar(1.6 * u);
  // Above 1920 x 1080 the panels keep their size and the gaps between them
  // grow with the screen, so they stand where the design puts them in
  // fractions of the screen.
  const CrecimientoHuecos g = CalculaCrecimientoHuecos(AnchoPantallaTwips(), H);
  const double arribaConmutadores = 3 * u + 360 * g.y;
  conmutadores()->Coloca(0.5 * u, arribaConmutadores, 2 * u, b, (2 * u - b) / 2);
  for (int k = 0; k < conmutadores()->numeroOpciones(); ++k) {
    QLabel* tip = conmutadores()->TipOpcion(k);
    if (!tip) continue;
    AjustaATexto(tip);
    MueveTw(tip, 0.5 * u + u - GeometriaTw(tip).ancho / 2, arribaConmutadores + k * 2 * u + 2 * u);
  }
  const double abajoBarra = RedondeaPar(1.6 * u) + 2 * u;
  panelDatos()->MueveA(3 * u, abajoBarra + 360 * g.y);
  const RectTw datos = GeometriaTw(FrmDatos());
  MueveTw(m_panel, datos.izquierda + (datos.ancho + 240) * g.x, datos.arriba);
  const PaletaTema tema = PaletaEjercicio(temaOscuro());
  m_panel->Colorea(tema.t1, tema.t2, tema.t3);
  m_panel->raise();
}

void FormHess::ActualizaBotones() {
  panelDatos()->OcultaDeslizador();
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(FilaUnidad), m_textosUnidad[m_unidad]);
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(FilaFijacion), m_textosFijacion[m_fijacion]);
  panelDatos()->FijaCaption(panelDatos()->filaOpcion(FilaOjo), m_textosMedida[m_ojo]);
  MuestraOjo();
  m_dianasEnA = hess::DianasEnColorA(m_ojo, opcion(Filtro));
  const int flash = opcion(Flash);
  m_flashRojo = flash == 1 || flash == 3;
  m_flashVerde = flash == 2 || flash == 3;
  FijaTitulosResultados();
  PreparaCampo();
  MuestraResultados();
}

}  // namespace zev
