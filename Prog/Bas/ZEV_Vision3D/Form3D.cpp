// Start-up, preferences, texts, theme and toggles of the stereo viewer.

#include "Form3D.h"

#include "BarraHerramientas.h"
#include "PaletaTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "ListaModos3D.h"
#include "PanelTeclado3D.h"
#include "PanelResultadosEjercicio.h"

#include "Enlace.h"
#include "EtiquetaClic.h"
#include "PanelMensaje.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QDir>
#include <QLabel>

namespace zev {

std::unique_ptr<BuscaEjercicio> CreaBuscaVision3D(Form3D& form);

namespace {

using namespace vision3d;

DescripcionEjercicio Descripcion3D() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("3D");
  d.carpetaResultados = QStringLiteral("Vision3D");
  // The help's last slide is the "N" set's own first slide.
  d.ayuda = {QStringLiteral("ZEV_3D"), FormaAyuda::UltimaEsFunciones, QStringLiteral(".jpg")};
  d.ayuda.ultimaAparte = true;
  d.lineaTitulo = 126;
  d.minimoGeneral = 307;
  d.minimoIdioma = 552;
  // The load timer, then the start-up timer.
  d.intervaloCargaMs = 500;
  d.intervaloInicioMs = 1000;
  d.idDesdePrefe = false;
  // Distance 10..500 cm, level and figure whole numbers whose limits follow
  // the picture set.
  d.panelDatos.campos = {{64, 500, 10, 1, 0, true, -1, false, 0, true},
                         {47, 1, 1, 1, 0},
                         {48, 1, 1, 1, 0}};
  for (CampoDato& c : d.panelDatos.campos) c.tipo = TipoDato::Entero;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  d.componentes = {false, false, false, false};
  // From the right end: start, help, binaural, preferences, print, load,
  // save, erase, return; the progress chart has no place.
  d.barra.puestos = {{Boton::Inicio, 0}, {Boton::Ayuda, 9},  {Boton::Binaural, 7}, {Boton::Prefe, 6}, {Boton::Imprime, 5},
                     {Boton::Lee, 3},    {Boton::Graba, 2},  {Boton::Borra, 1},    {Boton::Vuelve, 10}};
  d.conmutadores.visibles = {};
  d.conmutadores.opciones = {
      {QStringLiteral("Mgris"), {ValorDe("ImgGris0.png", "-", 76), ValorDe("ImgGris1.png", "G", 76)}},
      {QStringLiteral("CmdDcha"), {ValorDe("ImgDcha1.png", ">", 77), ValorDe("ImgDcha0.png", "<", 78)}}};
  // Line 60 holds the shell's "Color anaglifo"; the viewer's mode 4 is named here.
  d.textosPropios = {{TextoPropio::Tabla::Idioma, 60, "Anaglifo", "Anaglyph"}};
  // Distance, disparities X and Y, size; the level and figure line; the
  // marked mode's name is the title.
  d.panelResultados.filas = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}};
  // As high as the data panel and the gap under it, so the mode list and
  // the preview board stand free below.
  d.panelResultados.anchoTwips = 4200;
  d.panelResultados.altoTwips = 2160;
  // The rows under the title, which stands 120 to 520 twips down.
  d.panelResultados.arribaFilasTwips = 520;
  // A search of every patient rewrites every file it lists, each time.
  d.busca.paso = AjustesBusca::Paso::UnaVezLosViejos;
  d.busca.pasoEnCadaBusqueda = true;
  d.busca.escVaciaFichero = true;
  d.busca.nombraIlegibles = true;
  d.preguntaGrabar.requiereID = true;
  d.preguntaSalida.terminaTrasMensaje = true;
  return d;
}

}  // namespace

// Prefe3D read and written by the shell; the settings in force are the
// viewer's state.
class Form3D::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(Form3D& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leido = LeePrefe3D(bytes);
    if (!leido) return false;
    m_form.m_prefe = *leido;
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = Prefe3DDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe(m_form.m_prefe);
    return true;
  }
  QByteArray Bytes() override {
    m_enUso = m_form.Recoge();
    return BytesPrefe3D(m_enUso);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  std::optional<QString> TextoGrabado() const override { return m_form.textos().Idioma(51); }
  bool DiceDefecto() const override { return true; }
  void Conserva(Instantanea& i) override { i.Conserva(m_form.m_prefe); }

 private:
  Form3D& m_form;
  Prefe3D m_enUso;
};

Form3D::Form3D(Entorno entorno, QWidget* padre) : FormEjercicio(Descripcion3D(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("Form3D"));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  auto formato = std::make_unique<FormatoVision3D>();
  m_formato3D = formato.get();
  formato->FijaCorrida([this] { return ComponeFichero(); });
  formato->FijaEntorno([this] {
    return EntornoFichero3D{TextosFichero(), m_conteo.nivelMaximo, m_imagenI.isNull() ? 0 : m_imagenI.width()};
  });
  usaFormatoResultados(std::move(formato));
  usaBusca(CreaBuscaVision3D(*this));
  // What the search puts back as it is cancelled: the view on show and
  // the mark, the disparities as the reals they are.
  ConservaEnInstantanea(m_distancia);
  ConservaEnInstantanea(m_nivel);
  ConservaEnInstantanea(m_figura);
  ConservaEnInstantanea(m_disparidad);
  ConservaEnInstantanea(m_modo);
  ConservaEnInstantanea(m_x);
  ConservaEnInstantanea(m_y);
  ConservaEnInstantanea(m_paso);
  ConservaEnInstantanea(m_porcentaje);
  ConservaEnInstantanea(m_equilibrio);
  ConservaEnInstantanea(m_panelIzquierda);
  ConservaEnInstantanea(m_medida);
  ConservaEnInstantanea(m_marcada);
  m_portada = new QWidget(this);
  m_portada->setObjectName(QStringLiteral("Portada"));
  m_portada->setAutoFillBackground(true);
  PintaFondo(m_portada, QColor(37, 37, 37));
  m_portada->hide();
  auto* pizarra = new EtiquetaClic(this);
  connect(pizarra, &EtiquetaClic::Click, this, &Form3D::Pizarra_Click);
  m_pizarra = pizarra;
  m_pizarra->setObjectName(QStringLiteral("Pizarra"));
  m_pizarra->hide();
  CreaVista();
  // F3 hides the pointer over the viewing screen.
  usaCampoPuntero(m_lienzo);
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this](int k) {
    if (k == Gris) Mgris_Click();
    else CmdDcha_Click();
  });
  // The preview is drawn again as the message goes, so nothing of the
  // message stays over it.
  connect(panelMensaje(), &PanelMensaje::Oculto, this, [this] {
    if (arrancado()) MuestraVista();
  });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this](int k) { TomaDatos(k); });
}

Form3D::~Form3D() = default;

void Form3D::RelojCarga_Timer() {
  // The cover stands over the whole window while the settings load.
  m_portada->setGeometry(rect());
  m_portada->show();
  m_portada->raise();
  FormEjercicio::RelojCarga_Timer();
  // The first pair is read and filtered on a worker during the start-up
  // timer's second, from the files the start-up will read.
  if (!terminado())
    m_anticipada.Anticipa({rutaPreferencias(), rutaPuesto(QStringLiteral("Enlace")), carpetas().programa});
}

// The preferences file is found whatever the case of its name, so that a
// file written as "Prefe3d" is read and written again, never made twice.
void Form3D::LeeEnlaceInicio() {
  FormEjercicio::LeeEnlaceInicio();
  FijaRutaPreferencias(RutaEn(carpetas().pref, QStringLiteral("Prefe3D")));
}

void Form3D::LeePreferencias() {
  FormEjercicio::LeePreferencias();
  // The caller letter of the link file chooses the picture set.
  const auto enlace = zev::LeeEnlace(rutaPuesto(QStringLiteral("Enlace")));
  m_letra = enlace ? enlace->llamador : QString();
  m_conjunto = ConjuntoDeLetra(m_letra);
  ayuda()->FijaPrimeraDeUltima(m_conjunto.gabor);
  CuentaFiguras();
}

QString Form3D::carpetaFiguras3D() const { return carpetas().programa + m_conjunto.carpeta; }

void Form3D::CuentaFiguras() {
  m_conteo = vision3d::CuentaFiguras(ListaFicheros(carpetaFiguras3D()));
  if (m_conteo.error) AvisaError(QStringLiteral("Error en lectura de datos"));
  m_nivel = std::clamp(m_nivel, 0, m_conteo.nivelMaximo);
  m_figura = std::clamp(m_figura, 0, m_conteo.figuras[m_nivel]);
}

void Form3D::AplicaPrefe(const Prefe3D& p) {
  m_distancia = p.distancia;
  m_modo = p.modo;
  m_nivel = p.nivel;
  m_figura = p.figura;
  m_paso = p.paso;
  m_equilibrio = p.equilibrio;
  m_panelIzquierda = p.panelIzquierda;
  m_ajuste = p.ajuste;
  FijaDistanciaTrabajo(static_cast<float>(m_distancia));
  conmutadores()->FijaValorOpcion(Gris, m_equilibrio ? 1 : 0);
  conmutadores()->FijaValorOpcion(Dcha, m_panelIzquierda ? 1 : 0);
}

Prefe3D Form3D::Recoge() const {
  Prefe3D p = m_prefe;
  p.distancia = m_distancia;
  p.modo = m_modo;
  p.nivel = m_nivel;
  p.figura = m_figura;
  p.paso = m_paso;
  p.equilibrio = m_equilibrio;
  p.panelIzquierda = m_panelIzquierda;
  p.ajuste = m_ajuste;
  return p;
}

void Form3D::MuestraOjo() { FijaCaptionOjo(textos().Idioma(106)); }

void Form3D::RelojInicio_Timer() {
  m_resultadosVistos = false;
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  m_paralelo = true;
  // A pair that cannot be loaded, not even level 1, figure 1, asks once:
  // OK tries again from level 1, figure 1 at size step 0, Cancel ends.
  bool cargada = m_conteo.nivelMaximo > 0 && CargaPareja();
  if (!cargada && m_conteo.nivelMaximo > 0) {
    if (!Pregunta(QStringLiteral("Size error ") + QString::number(m_paso))) {
      Termina();
      return;
    }
    m_paso = 0;
    m_nivel = 1;
    m_figura = 1;
    cargada = CargaPareja();
  }
  if (!cargada) {
    m_sinPareja = true;
    AvisaError(textos().Propio("No hay parejas de imágenes en ", "There are no picture pairs in ") +
               QDir::toNativeSeparators(carpetaFiguras3D()));
  }
  ActualizaBotones();
  // The view on show is the mark; a file the link handed over shows its
  // disparities.
  AnotaMedida();
  MarcaModo();
  m_portada->hide();
  m_anticipada.Suelta();
  AvisaDefectoAplicado({}, Mensaje(16), {});
}

// The results folder is found whatever its case (the administrator's
// tables say Vision3d) and never made a second time.
void Form3D::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

void Form3D::AplicaTema() {
  FormEjercicio::AplicaTema();
  const double H = AltoPantallaTwips();
  const double g = RedondeaPar(0.045 * H);
  panelDatos()->MueveA(4 * g, 4.5 * g);
  const RectTw datos = GeometriaTw(FrmDatos());
  MueveTw(FrmResultados(), datos.Derecha() + 240, datos.arriba);
  // The mode list in the column left of the data panel, under the toggles,
  // so the data panel's slider and the toggles stand free of it.
  m_seleccion->FijaAncho(std::min(ListaModos3D::kAnchoTw, 3.5 * g - 120));
  MueveTw(m_seleccion, 0.5 * g, std::max(datos.arriba + datos.alto + 360, 7.5 * g + 120));
  // The mode list in the theme's stripes, its chosen mode highlighted.
  const bool oscuro = temaOscuro();
  m_seleccion->Colorea(oscuro ? QColor(90, 71, 112) : QColor(233, 237, 244),
                       oscuro ? QColor(71, 78, 112) : QColor(208, 216, 232),
                       oscuro ? QColor(52, 85, 125) : QColor(79, 129, 189),
                       oscuro ? QColor(255, 255, 0) : QColor(255, 0, 0));
  std::array<QString, ListaModos3D::kModos> modos;
  for (int k = 0; k < ListaModos3D::kModos; ++k) modos[k] = textos().Idioma(56 + k);
  m_seleccion->FijaTextos(textos().Idioma(382), modos);
  m_seleccion->show();
  MarcaModo();
  // The panel's tips: exit, save the view, binaural, each between blanks.
  const auto tip = [this](int linea) { return u' ' + textos().Idioma(linea) + u' '; };
  m_teclado->FijaTextos(textos().Idioma(47), textos().Idioma(48), textos().Idioma(79), QStringLiteral("G"),
                        {tip(130), tip(552), tip(72)});
  conmutadores()->Coloca(g, 3.5 * g, 2 * g, 1.6 * g, 0.2 * g);
  for (int k = 0; k < conmutadores()->numeroOpciones(); ++k) {
    QLabel* tip = conmutadores()->TipOpcion(k);
    if (!tip) continue;
    AjustaATexto(tip);
    MueveTw(tip, 2 * g - GeometriaTw(tip).ancho / 2, (3.5 + 2 * (k + 1)) * g - 0.1 * g + 15 * k);
  }
  ColocaPizarra();
}

void Form3D::ActualizaBotones() {
  if (cargando()) return;
  PanelDatos* datos = panelDatos();
  datos->OcultaDeslizador();
  const int nivelMaximo = std::max(m_conteo.nivelMaximo, 1);
  const int figuraMaxima = std::max(m_conteo.figuras[std::clamp(m_nivel, 0, kNivelMaximo)], 1);
  datos->FijaLimites(0, {500, 10});
  datos->FijaLimites(1, {static_cast<double>(nivelMaximo), 1});
  datos->FijaLimites(2, {static_cast<double>(figuraMaxima), 1});
  datos->FijaCaption(1, textos().Idioma(47) + QStringLiteral(" (max. %1)").arg(m_conteo.nivelMaximo));
  datos->FijaCaption(2, textos().Idioma(48) + QStringLiteral(" (max. %1)").arg(m_conteo.figuras[std::clamp(m_nivel, 0, kNivelMaximo)]));
  FijaTextoDato(0, QString::number(m_distancia));
  FijaTextoDato(1, QString::number(std::max(m_nivel, 1)));
  FijaTextoDato(2, QString::number(std::max(m_figura, 1)));
  conmutadores()->FijaValorOpcion(Gris, m_equilibrio ? 1 : 0);
  conmutadores()->FijaValorOpcion(Dcha, m_panelIzquierda ? 1 : 0);
  MuestraVista();
}

}  // namespace zev
