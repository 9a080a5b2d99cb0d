// Start-up, preferences, texts, theme and toggles of the stereo acuity test.

#include "FormEstereo.h"

#include "TablaEstereo.h"
#include "TecladoEstereo.h"
#include "TextosEstereo.h"

#include "Aviso.h"
#include "BarraHerramientas.h"
#include "LienzoEjercicio.h"
#include "MedidasTema.h"
#include "PaletaTema.h"
#include "GraficoProgreso.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "TablasIdioma.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>

namespace zev {
namespace {

using estereo::kNiveles;

DescripcionEjercicio DescripcionEstereo() {
  DescripcionEjercicio d;
  d.codigoPrefe = QStringLiteral("Stereo");
  d.carpetaResultados = QStringLiteral("Estereo");
  d.etiquetaPreset = QStringLiteral("Ste");
  d.ayuda = {QStringLiteral("ZEV_Estereo"), FormaAyuda::SoloDiapositivas, QStringLiteral(".jpg")};
  d.lineaTitulo = 121;
  d.minimoGeneral = 307;
  d.minimoIdioma = 319;
  d.intervaloInicioMs = 40;
  d.textosIncorporados = {{QStringLiteral("General"), QStringLiteral("Idioma"), QStringLiteral("Grupos")},
                          &estereo::TextosIncorporadosEstereo};
  // Of line 2 of Comunes the beep: its duration and its two frequencies.
  d.camposComunes = {TipoComun::Ninguno, TipoComun::Ninguno, TipoComun::Real, TipoComun::Entero16};
  // Distance, figures at each disparity, figures in a row, minimum
  // disparity and the figure scale, which is computed from the others.
  const auto& l = estereo::LimitesDefecto();
  d.panelDatos.campos = {{64, l[0].maximo, l[0].minimo, 10, 0, true, -1, false, 0, true},
                         {312, l[1].maximo, l[1].minimo, 1, 0},
                         {313, l[2].maximo, l[2].minimo, 1, 0},
                         {314, l[3].maximo, l[3].minimo, 1, 0},
                         {315, l[4].maximo, l[4].minimo, 1, 2}};
  d.panelDatos.campos[0].pasoAMultiplo = true;
  d.panelDatos.campos[4].soloCalculado = true;
  d.panelDatos.sueltaEnExtremos = true;
  d.panelDatos.filaOrden = false;
  d.panelDatos.filaLetra = false;
  d.componentes = {false, false, true, false};
  // From the right end: start, help, binaural, preferences, print, chart,
  // load, save, erase, preview, return.
  d.barra.puestos = {{Boton::Inicio, 0},   {Boton::Ayuda, 10},   {Boton::Binaural, 9}, {Boton::Prefe, 7},
                     {Boton::Imprime, 6},  {Boton::Progreso, 5}, {Boton::Lee, 4},      {Boton::Graba, 3},
                     {Boton::Borra, 2},    {Boton::Ajustes, 1},  {Boton::Vuelve, 11}};
  d.barra.medidas = MedidasBarraEstereo;
  d.barra.preguntas = {ColocacionPreguntas::Regla::BajoMarcos, ColocacionPreguntas::Final::CentradoBajoMarco};
  d.conmutadores.visibles = {};
  d.conmutadores.opciones = {
      {QStringLiteral("CmdAuto"), {ValorDe("ImgAuto0.png", "M", 317), ValorDe("ImgAuto1.png", "A", 318)}},
      {QStringLiteral("CmdLeyendas"), {ValorDe("ImgLey0.png", "-", 201), ValorDe("ImgLey1.png", "L", 202)}},
      {QStringLiteral("CmdSonidos"), {ValorDe("ImgSon0.png", "-", 145), ValorDe("ImgSon1.png", "S", 35)}}};
  d.preguntaGrabar.requiereID = true;
  // A search of every patient that lists an older file writes every listed
  // file again in the current layout, each with its summary rebuilt.
  d.busca.reescribeTodos = true;
  // The chart needs four files and shows the newest 31.
  d.progreso.minimoFicheros = 4;
  d.progreso.maximoFicheros = 31;
  d.panelResultados.filas = {};
  return d;
}

}  // namespace

MedidasBarra MedidasBarraEstereo(double anchoTwips, double altoTwips, int puestos) {
  return MedidasBarraCeldas(anchoTwips, altoTwips, puestos);
}

// PrefeStereo read and written by the shell; the settings in force are the
// data fields and the toggles.
class FormEstereo::Prefe final : public FormatoPrefe {
 public:
  explicit Prefe(FormEstereo& form) : m_form(form) {}
  bool Lee(const QByteArray& bytes) override {
    auto leido = estereo::LeePrefeStereo(bytes);
    if (!leido) return false;
    m_form.m_prefe = std::move(*leido);
    return true;
  }
  void PonDefecto() override { m_form.m_prefe = estereo::PrefeDefecto(); }
  bool Aplica() override {
    m_form.AplicaPrefe();
    return true;
  }
  QByteArray Bytes() override {
    FormEstereo& f = m_form;
    estereo::PrefeStereo p = f.m_prefe;
    p.id = f.IDPaciente();
    p.datos[0] = Valor::Texto(f.TextoDato(0));
    p.datos[1] = Valor::Numero(f.m_angulos[kNiveles - 1]);
    for (int k = 1; k < estereo::kDatos; ++k) p.datos[k + 1] = Valor::Texto(f.TextoDato(k));
    p.datos[6] = Valor::Numero(f.opcion(Leyendas));
    p.datos[7] = Valor::Numero(f.opcion(Sonidos));
    p.datos[8] = Valor::Numero(f.opcion(Auto));
    p.comun = f.LineaComunActual();
    for (int k = 0; k < estereo::kDatos; ++k) p.limites[k] = f.m_limites[k];
    p.conLimites = true;
    m_enUso = p;
    return estereo::BytesPrefeStereo(p);
  }
  void Grabado() override { m_form.m_prefe = m_enUso; }
  // The start-up shows the legends whatever the file says; an automatic
  // run is automatic.
  void TrasLeer() override {
    m_form.conmutadores()->FijaValorOpcion(Leyendas, 1);
    if (m_form.sesionEstandar()) m_form.conmutadores()->FijaValorOpcion(Auto, 1);
    m_form.CalculaGeometria();
  }
  bool DiceDefecto() const override { return true; }
  void Conserva(Instantanea& i) override { i.Conserva(m_form.m_prefe); }
  // The rows the snapshot put back give the scale and the angles again.
  void Repuesto() override { m_form.CalculaGeometria(); }

 private:
  FormEstereo& m_form;
  estereo::PrefeStereo m_enUso;
};

FormEstereo::FormEstereo(Entorno entorno, QWidget* padre) : FormEjercicio(DescripcionEstereo(), std::move(entorno), padre) {
  setObjectName(QStringLiteral("FormEstereo"));
  usaFormatoPrefe(std::make_unique<Prefe>(*this));
  UsaFormatoResultados();
  // The chart's two series: the smallest disparity without errors and
  // with one right answer, whole seconds of arc.
  FrmProgreso()->Ajusta([](const TextosEjercicio& t, ConfigProgreso& c, std::array<QString, 3>&) {
    for (int k = 0; k < 2; ++k) {
      c.series[k].nombre = t.Idioma(310 + k);
      c.series[k].patron = QStringLiteral("###0");
    }
  });
  ConservaEnInstantanea(m_conteos);
  ConservaEnInstantanea(m_angulos);
  FrmResultados()->hide();
  m_tabla = new TablaEstereo(this);
  CreaCampo();
  CreaPortada();
  m_aviso = new Aviso({1, 2, 3, 4, 18}, this);
  m_aviso->FijaPartes(20);
  connect(m_aviso, &Aviso::Pulsado, this, [this] {
    m_aviso->hide();
    IniciaPrueba();
  });
  connect(conmutadores(), &PanelConmutadores::OpcionCambiada, this, [this] { ActualizaBotones(); });
  PanelDatos* datos = panelDatos();
  for (auto senal : {&PanelDatos::datoEscrito, &PanelDatos::datoDeslizado, &PanelDatos::datoPasado})
    connect(datos, senal, this, [this] { CalculaGeometria(); });
  // A press on the panel's title, on the computed scale row or below the
  // rows refreshes the buttons and the limits that follow other rows.
  connect(datos, &PanelDatos::filaSinDeslizador, this, [this] { ActualizaBotones(); });
}

FormEstereo::~FormEstereo() = default;

int FormEstereo::opcion(Opcion o) const { return conmutadores()->valorOpcion(o); }

QString FormEstereo::Texto(int linea) const { return textos().Idioma(linea); }

double FormEstereo::ValorDato(int k) const { return Rdecimal(TextoDato(k)); }

void FormEstereo::CreaResultados() { QDir().mkpath(CarpetaResultadosEjercicio()); }

// The values of the file into the controls: the distance and the figures
// at each disparity as numbers, the figures in a row and the minimum
// disparity as written, the scale as a number, the toggles and the limits.
void FormEstereo::AplicaPrefe() {
  const estereo::PrefeStereo& p = m_prefe;
  for (int k = 0; k < estereo::kDatos; ++k) {
    m_limites[k] = p.limites[k];
    panelDatos()->FijaLimites(k, p.limites[k]);
  }
  FijaTextoDato(0, TextoLocal(Rdecimal(p.datos[0].texto())));
  FijaTextoDato(1, TextoLocal(Rdecimal(p.datos[2].texto())));
  FijaTextoDato(2, p.datos[3].texto());
  FijaTextoDato(3, p.datos[4].texto());
  FijaTextoDato(4, TextoLocal(Rdecimal(p.datos[5].texto())));
  const estereo::AjustesStereo a = estereo::AjustesDe(p);
  conmutadores()->FijaValorOpcion(Leyendas, a.leyendas);
  conmutadores()->FijaValorOpcion(Sonidos, a.sonido);
  conmutadores()->FijaValorOpcion(Auto, a.automatico);
  FijaDistanciaTrabajo(static_cast<float>(ValorDato(0)));
}

// Phase 2 as the shell runs it, with the cover while the pictures are
// found; then the program's texts and, in an automatic run, the
// instruction screen.
void FormEstereo::RelojInicio_Timer() {
  FormEjercicio::RelojInicio_Timer();
  if (terminado()) return;
  MuestraPortada(true);
  CargaImagenes();
  m_portada->hide();
  FijaTextosEstereo();
  CalculaGeometria();
  BorraResultados();
  ActualizaBotones();
  Campo()->hide();
  AvisaDefectoAplicado({}, Mensaje(16), {});
  if (!enSesion() && sesionEnlace().fichero) AbreFicheroEnlace(*sesionEnlace().fichero);
  if (sesionEstandar()) MuestraAviso();
}

bool FormEstereo::CargaImagenes() {
  const QString carpeta = carpetas().programa + QStringLiteral("StereoTest");
  QStringList faltan;
  for (int k = 0; k < kImagenes; ++k) {
    const QString nombre = k == 0 ? estereo::NombreMuestra()
                                  : estereo::NombreImagen((k - 1) / estereo::kFiguras, (k - 1) % estereo::kFiguras + 1);
    QImageReader lector(RutaEn(carpeta, nombre));
    lector.setDecideFormatFromContent(true);
    m_imagenes[k] = {};
    m_tamanos[k] = lector.size();
    if (!m_tamanos[k].isValid()) faltan << nombre;
    if (k > 0) m_segmentos[k - 1]->show();
  }
  // The picture keypad is shown unscaled, so a press reads its pixel.
  const QString teclado = QStringLiteral("Teclado0.png");
  m_imagenTeclado0 = QImage(RutaEn(carpetas().programa + QStringLiteral("Graficos"), teclado)).convertToFormat(QImage::Format_RGB32);
  if (m_imagenTeclado0.isNull()) faltan << teclado;
  m_teclado2->setPixmap(QPixmap::fromImage(m_imagenTeclado0));
  m_faltan = faltan;
  return faltan.isEmpty();
}

const QImage& FormEstereo::Imagen(int k) {
  if (m_imagenes[k].isNull() && m_tamanos[k].isValid()) {
    const QString carpeta = carpetas().programa + QStringLiteral("StereoTest");
    const QString nombre = k == 0 ? estereo::NombreMuestra()
                                  : estereo::NombreImagen((k - 1) / estereo::kFiguras, (k - 1) % estereo::kFiguras + 1);
    QImageReader lector(RutaEn(carpeta, nombre));
    // The pictures keep their dots exactly: whatever their name says, the
    // format is read from the content.
    lector.setDecideFormatFromContent(true);
    m_imagenes[k] = lector.read().convertToFormat(QImage::Format_RGB32);
  }
  return m_imagenes[k];
}

void FormEstereo::CreaPortada() {
  m_portada = new QWidget(this);
  m_portada->setObjectName(QStringLiteral("Portada"));
  m_portada->setAutoFillBackground(true);
  PintaFondo(m_portada, QColor(60, 60, 60));
  m_espere = new QLabel(m_portada);
  m_espere->setObjectName(QStringLiteral("Espere"));
  m_tituloPortada = new QLabel(m_portada);
  m_tituloPortada->setObjectName(QStringLiteral("Label17"));
  QFont letra(QStringLiteral("Arial"));
  letra.setBold(true);
  letra.setPointSize(14);
  m_espere->setFont(letra);
  letra.setPointSize(28);
  m_tituloPortada->setFont(letra);
  for (QLabel* l : {m_espere, m_tituloPortada}) PintaTexto(l, QColor(233, 237, 244));
  for (int i = 0; i < 40; ++i) {
    auto* s = new QWidget(m_portada);
    s->setObjectName(QStringLiteral("Shape4_%1").arg(i));
    s->setAutoFillBackground(true);
    PintaFondo(s, QColor(0, 200, 0));
    s->hide();
    m_segmentos[i] = s;
  }
  m_portada->hide();
}

// The cover over the whole window: the 40-segment strip centred, the wait
// label two label heights above it and the caption at an eighth of the
// height.
void FormEstereo::MuestraPortada(bool conTitulo) {
  const double W = static_cast<double>(AnchoPantallaTwips());
  const double H = static_cast<double>(AltoPantallaTwips());
  ColocaTw(m_portada, {0, 0, W, H});
  const double anchoTira = 40 * 120;
  const double izquierda = (W - anchoTira) / 2;
  const double arriba = H / 2;
  for (int i = 0; i < 40; ++i) {
    ColocaTw(m_segmentos[i], {izquierda + 120 * i, arriba, 90, 240});
    m_segmentos[i]->hide();
  }
  m_espere->setText(Texto(217));
  m_tituloPortada->setText(conTitulo ? tituloPrograma() : QString());
  for (QLabel* l : {m_espere, m_tituloPortada}) AjustaATexto(l);
  MueveTw(m_espere, Centrado(W, GeometriaTw(m_espere).ancho), arriba - 2 * GeometriaTw(m_espere).alto);
  MueveTw(m_tituloPortada, Centrado(W, GeometriaTw(m_tituloPortada).ancho), H / 8);
  m_portada->show();
  m_portada->raise();
  m_portada->repaint();
}

void FormEstereo::FijaTextosEstereo() {
  m_etiquetas = estereo::ComponeEtiquetas(Texto(319), Texto(237), Texto(158));
  // The English built-in texts have no summary labels: the summary lines
  // then carry their values alone.
  if (textosIncorporadosEnUso() && lengua() != 0) m_etiquetas = {};
  m_textoMinimo = Texto(309);
  FijaCaptionOjo(Texto(106));
  m_tabla->LblResultados()->setText(Texto(94));
  m_tabla->LabelR(0)->setText(u'(' + Texto(316).remove(u'(').remove(u')') + u')');
  m_tabla->LabelR(1)->setText(Texto(237));
  m_tabla->LabelR(2)->setText(Texto(158));
  m_label3->setText(Texto(177));
  // The instruction lines of Grupos, or as designed when the built-in
  // texts are in use or Grupos lacks them.
  const auto grupos = textosIncorporadosEnUso()
                          ? std::nullopt
                          : LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  const std::array<int, 5> lineas = {325, 326, 327, 328, 99};
  for (int k = 0; k < 5; ++k)
    m_aviso->FijaTexto(k, grupos && lineas[k] <= grupos->size() ? (*grupos)[lineas[k] - 1] : estereo::AvisoDiseno()[k]);
}

bool FormEstereo::CargaIdioma() { return FormEjercicio::CargaIdioma(); }

void FormEstereo::AplicaTema() {
  FormEjercicio::AplicaTema();
  // The shell's results panel gives way to this program's table.
  FrmResultados()->hide();
  const double H = AltoPantallaTwips();
  const double K = RedondeaPar(0.09 * H);
  const double h = RedondeaPar(0.06 * H);
  const double B = RedondeaPar(0.056 * H);
  const double boton = RedondeaPar(0.8 * K);
  panelDatos()->MueveA(3 * B, 3.2 * h);
  const RectTw datos = GeometriaTw(FrmDatos());
  // The toggles in a column at the left, from the data panel's top down.
  conmutadores()->Coloca(K / 2, datos.arriba, K, boton, (K - boton) / 2);
  for (int k = 0; k < conmutadores()->numeroOpciones(); ++k) {
    QLabel* tip = conmutadores()->TipOpcion(k);
    if (!tip) continue;
    AjustaATexto(tip);
    MueveTw(tip, K / 2 + K / 2 - GeometriaTw(tip).ancho / 2, datos.arriba + (k + 1) * K - 0.1 * K);
  }
  MueveTw(m_tabla, datos.Derecha() + 240, datos.arriba);
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  m_tabla->Colorea(t.t1, t.t1, t.t3);
  m_tabla->show();
  m_tabla->raise();
}

void FormEstereo::ActualizaBotones() {
  if (cargando()) return;
  panelDatos()->OcultaDeslizador();
  panelDatos()->FijaLimites(2, {ValorDato(1), m_limites[2].minimo});
  panelDatos()->FijaLimites(3, {static_cast<double>(m_geo.anguloPixel), m_limites[3].minimo});
  FormEjercicio::ActualizaBotones();
}

void FormEstereo::OcultaPaneles() {
  FormEjercicio::OcultaPaneles();
  const PaletaTema t = PaletaEjercicio(temaOscuro());
  for (int i = 0; i < 30; ++i) PintaColores(m_tabla->Resul(i), t.t3, t.t1);
}

}  // namespace zev
