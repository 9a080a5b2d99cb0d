// The shell's services beside the common screen: the search panel, the
// progress chart, the print panel, the palettes and the full-window
// picture, the metronome, the binaural list and the results reader; their
// creation, captions, layout and closing with the other panels.

#include "FormEjercicio.h"

#include "BarraHerramientas.h"
#include "FormatoEstandar.h"
#include "PaletaTema.h"
#include "PanelPregunta.h"

#include "BuscaResultados.h"
#include "CajaEntrada.h"
#include "GraficoProgreso.h"
#include "LienzoEjercicio.h"
#include "ListaBinaural.h"
#include "LugarDespejado.h"
#include "MedidasTema.h"
#include "Metronomo.h"
#include "ModosColor.h"
#include "PanelDatos.h"
#include "PanelColores.h"
#include "PanelMensaje.h"

#include "Binaural.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Proceso.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <array>
#include <vector>
#include <vector>

namespace zev {

void FormEjercicio::CreaServicios() {
  auto estandar = std::make_unique<FormatoEstandar>([this] { return tablaColores(); }, [this] { return modoColor(); });
  estandar->FijaCorrida([this] { return DatosCorrida(); });
  m_formato = std::move(estandar);
  m_busca = std::make_unique<BuscaEjercicio>(*this);
  m_frmBusca = new PanelBusca(this);
  m_frmBusca->FijaEscVaciaFichero(m_descripcion.busca.escVaciaFichero);
  m_frmBusca->FijaTamano(m_descripcion.busca.anchoTwips, m_descripcion.busca.altoTwips);
  // The results panel the open search kept out of view shows again as the
  // search is put away, by whichever way it closes (its own buttons or any
  // command that hides the panels). The hook belongs to the form, which
  // takes it off first as it is destroyed.
  m_frmBusca->installEventFilter(new FiltroEventos(this, [this](QObject*, QEvent* e) {
    if (e->type() != QEvent::Hide) return false;
    if (m_panelDatos) ApartaResultados();
    return false;
  }));
  connect(m_frmBusca, &PanelBusca::CmdIniciaBusca_Click, this, &FormEjercicio::CmdIniciaBusca_Click);
  connect(m_frmBusca, &PanelBusca::CmdOKLee_Click, this, [this] { CmdOKLee_Click(); });
  // Left to itself the focus would go on to the first data box and select
  // its text.
  connect(m_frmBusca, &PanelBusca::OcultaConFoco, this, [this] {
    DevuelveFocoEntra();
    QWidget* foco = QApplication::focusWidget();
    if (foco && m_frmBusca->isAncestorOf(foco)) setFocus();
  });
  connect(m_frmBusca, &PanelBusca::CmdBasura_Click, this, [this] { CmdBasura_Click(); });
  connect(m_frmBusca, &PanelBusca::CmdCancelaBusca_Click, this, [this] { CmdCancelaBusca_Click(); });
  connect(m_frmBusca, &PanelBusca::ListaFichBusca_Click, this, [this](int fila) { ListaFichBusca_Click(fila); });
  connect(m_frmBusca, &PanelBusca::IDBusca_KeyPress, this,
          [this](int tecla, bool* tragada) { *tragada = IDBusca_KeyPress(tecla); });
  auto* progreso = new PanelProgreso(this);
  usaProgreso(std::unique_ptr<VistaProgreso>(progreso));
  if (const int k = m_descripcion.progreso.serieInicial; k != 0)
    progreso->AlConstruir([progreso, k](QWidget*) { progreso->MarcaCurva(k); });
  connect(progreso, &PanelProgreso::CmdPrintProg_Click, this, [this] { CmdPrintProg_Click(); });
  connect(progreso, &PanelProgreso::CmdPrintProg_MouseMove, this, [this] { BotonProgreso_MouseMove(20); });
  connect(progreso, &PanelProgreso::CmdClose_MouseMove, this, [this] { BotonProgreso_MouseMove(21); });

  m_frmImprime = CreaPanelPregunta(QStringLiteral("FrmImprime"), QStringLiteral("MensaP"), QStringLiteral("CmdPrint"),
                                   QStringLiteral("CmdCancelP"));
  connect(m_frmImprime, &PanelPregunta::Aceptada, this, [this] { CmdPrint_Click(); });
  connect(m_frmImprime, &PanelPregunta::Cancelada, this, &FormEjercicio::CmdCancelP_Click);

  m_syntonic = new PantallaSyntonic(this);
  connect(m_syntonic, &PantallaSyntonic::Syntonic_Click, this, &FormEjercicio::Syntonic_Click);
  if (m_modosColor || m_descripcion.componentes.paletasSinModos) {
    m_panelColores = new PanelColores(this, m_modosColor, m_syntonic);
    connect(m_panelColores, &PanelColores::ColorCambiado, this, [this] { DibujaMuestra(); });
  }
  m_binaural = new ListaBinaural(m_descripcion.binaural, this);
  connect(m_binaural, &ListaBinaural::filaPulsada, this, [this](int fila) { Binaurales_Click(fila); });
  m_metronomo = new Metronomo(this);
  m_hercios = CreaEtiqueta(this, QStringLiteral("Hercios"));
  m_hercios->hide();
  m_metronomo->FijaTeclas(m_descripcion.metronomo);
  m_metronomo->FijaEtiqueta(m_hercios);
  connect(m_metronomo, &Metronomo::DevuelveFoco, this, &FormEjercicio::DevuelveFocoEntra);

  connect(m_funciones, &EtiquetaClic::Click, this, &FormEjercicio::Funciones_Click);

  const auto conecta = [this](Boton b, auto manejador) {
    connect(m_barra->BotonDe(b), &EtiquetaClic::Click, this, manejador);
  };
  conecta(Boton::Lee, [this] { CmdLee_Click(); });
  conecta(Boton::Progreso, [this] { CmdProgreso_Click(); });
  conecta(Boton::Imprime, [this] { CmdImprime_Click(); });
  conecta(Boton::Binaural, [this] { CmdBinaural_Click(); });
  conecta(Boton::Excel, [this] { CmdExcel_Click(); });
}

// The binaural list is made when it is first shown or asked for, with the
// sounds read at the last start and at its place under its button.
QListWidget* FormEjercicio::Binaurales() const { return m_binaural->Lista(); }
bool FormEjercicio::sonandoBinaural() const { return m_binaural->sonando(); }

void FormEjercicio::ColocaBinaural() {
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  m_binaural->Coloca(GeometriaTw(m_barra->Celda(Boton::Binaural)), m.T + m.Z);
}

// From LeePreferencias: the palettes, the binaural list and the metronome.
QString FormEjercicio::CargaServicios() {
  QString faltan;
  if (m_panelColores) {
    faltan = m_panelColores->CargaPaletas(m_carpetas.pref, m_descripcion.modosColor.paletasVaciasSinFichero
                                                               ? PanelColores::SinFichero::Vacia
                                                               : PanelColores::SinFichero::PorDefecto);
    if (!faltan.isEmpty())
      qWarning("Paletas por defecto: %s", qUtf8Printable(faltan));
  }
  m_binaural->CargaSonidos(m_carpetas.base + QStringLiteral("/Binaural"));
  m_punteroVisible = true;
  m_metronomo->Configura(static_cast<float>(m_valoresComunes.ritmo), static_cast<int16_t>(m_valoresComunes.paso), m_carpetas.Sonidos() + QStringLiteral("Metro1.wav"),
                         m_carpetas.Sonidos() + QStringLiteral("Metro2.wav"));
  return faltan;
}

// A search closed any way but OK or Cancel (another toolbar button, or its
// own button again) puts back what was on show before it, so a run never
// gives way to a file that was only being viewed.
void FormEjercicio::OcultaServicios() {
  m_binaural->Oculta();
  m_frmImprime->hide();
  if (m_frmBusca->isVisible()) {
    m_frmBusca->hide();
    RestauraEstado();
  }
  if (m_panelColores) m_panelColores->OcultaPaletas();
}

void FormEjercicio::FijaCaptionsServicios() {
  const TextosEjercicio& t = m_textos;
  const int paso = m_descripcion.busca.mensajesPaso;
  m_mensajes.at(paso) = t.General(307);
  m_mensajes.at(paso + 1) = t.General(284);
  m_mensajes.at(paso + 2) = t.General(306);
  m_frmBusca->FijaTextos(t.Idioma(99), t.Idioma(98), t.Idioma(90), t.Idioma(93));
  m_progreso->FijaTextos(t);
  m_binaural->FijaTextoNinguno(t.Propio("No hay sonidos", "There are no sounds"));
  m_frmImprime->BotonOK()->setText(t.Idioma(90));
  m_frmImprime->BotonCancela()->setText(t.Idioma(93));
  const RellenoPregunta& derecha = m_descripcion.rellenoPreguntas;
  m_frmImprime->EscribeLineas(derecha.Aplica(t.Idioma(102)), derecha.Aplica(t.Idioma(103)));
  if (m_panelColores) m_panelColores->FijaTextos(t.Idioma(165), t.Idioma(166), t.Idioma(176), t.Idioma(181), t.Idioma(182));
}

void FormEjercicio::ColocaServicios() {
  const MedidasTema m = CalculaMedidasTema(AltoPantallaTwips());
  if (m_descripcion.busca.arribaConDatos)
    m_frmBusca->FijaJuntoADatos([this] { return GeometriaTw(FrmDatos()).arriba; }, m_descripcion.busca.margenDerechoTw);
  m_frmBusca->ColocaArriba(m_barra->DerechaVisibleTw(), GeometriaTw(m_texCmd[0]).alto, m_descripcion.busca.arribaTw);
  ColocaBinaural();
  PintaPregunta(m_frmImprime);
  PintaColores(m_hercios, QColor(255, 255, 0), QColor(37, 37, 37));
  MueveTw(m_hercios, 480, m.Y + 120);
  if (m_panelColores) {
    m_panelColores->FijaLugar([this] { return LugarPaletas(); });
    m_panelColores->Coloca(LugarPaletas());
    m_panelColores->AplicaTema(m_temaOscuro ? QColor(71, 78, 112) : QColor(208, 216, 232),
                               m_temaOscuro ? QColor(233, 237, 244) : QColor(20, 20, 70), QColor(189, 189, 255));
  }
}

// The palettes' place, asked each time one opens, so it counts the panels
// as they stand then.
LugarPaleta FormEjercicio::LugarPaletas() const {
  const double W = AnchoPantallaTwips();
  const double H = AltoPantallaTwips();
  // The palette of the mode in force is the one that opens.
  const bool syntonic = m_modosColor && m_modosColor->modo() == 2;
  const double altoDiseno = syntonic ? PanelColores::kAltoSyntonicTw : PanelColores::kAltoNormalTw;
  // Where an arrangement that fixes their place puts them, kept on the
  // screen. Otherwise where the arrangement puts them, or over the results panel, which
  // holds nothing to act on while a colour is chosen; where the screen's
  // edge would push the palettes over a panel the clinician works in
  // (data, colours, the program's own, the toolbar, the toggles), under
  // the colour panel, the results panel or the data panel, or in the
  // screen's lower right corner instead.
  std::vector<RectTw> ocupados;
  for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w->isHidden() || w == m_frmResultados || w == m_cabeza || w == m_mensaje || w == m_entra ||
        qobject_cast<const LienzoEjercicio*>(w) || w->objectName() == QLatin1String("FrmNormal") ||
        w->objectName() == QLatin1String("FrmSyntonic") || w->size() == size())
      continue;
    ocupados.push_back(GeometriaTw(w));
  }
  const RectTw resultados = m_lugarPaletas.value_or(GeometriaTw(m_frmResultados));
  const RectTw datos = GeometriaTw(FrmDatos());
  const RectTw color = m_modosColor ? GeometriaTw(m_modosColor->FrmColor()) : resultados;
  const double hueco = 60;
  const auto lugarDe = [](const RectTw& r, double escala) {
    return LugarPaleta{QPoint(APixeles(r.izquierda), APixeles(r.arriba)), escala};
  };
  if (m_arreglo->PaletasEnSuLugar() && m_lugarPaletas)
    return lugarDe(DentroDePantalla({m_lugarPaletas->izquierda, m_lugarPaletas->arriba, PanelColores::kAnchoTw, altoDiseno},
                                    W, H),
                   1.0);
  // At design size first; a screen with no room for the whole palette
  // anywhere clear of the working panels takes it smaller, in the free
  // place nearest the colour panel the clinician assigns its picks in.
  const double arribaLibre = m_cabeza && !m_cabeza->isHidden() ? GeometriaTw(m_cabeza).Abajo() + hueco : 0;
  for (const double escala : {1.0, 0.9, 0.8, 0.7}) {
    const double ancho = PanelColores::kAnchoTw * escala;
    const double alto = altoDiseno * escala;
    const auto lugar = [&](double izquierda, double arriba) {
      return DentroDePantalla({izquierda, arriba, ancho, alto}, W, H);
    };
    const std::array<RectTw, 5> lugares = {
        lugar(resultados.izquierda, resultados.arriba), lugar(color.izquierda, color.Abajo() + hueco),
        lugar(resultados.izquierda, resultados.Abajo() + hueco),
        lugar(datos.izquierda, std::max(datos.Abajo(), color.Abajo()) + hueco),
        lugar(W - ancho - hueco, H - alto - hueco)};
    const auto libre =
        std::find_if(lugares.begin(), lugares.end(), [&](const RectTw& r) { return !CubreAlguno(r, ocupados, 0); });
    if (libre != lugares.end()) return lugarDe(*libre, escala);
    const QPointF centroColor(color.izquierda + color.ancho / 2, color.arriba + color.alto / 2);
    if (const auto mejor = LugarDespejado({ancho, alto, centroColor, W, H, arribaLibre, hueco}, ocupados))
      return lugarDe(*mejor, escala);
  }
  return lugarDe(DentroDePantalla({resultados.izquierda, resultados.arriba, PanelColores::kAnchoTw, altoDiseno}, W, H),
                 1.0);
}

// A message stands in the middle of the screen where that leaves every
// panel on show clear; otherwise in the clear place nearest the middle;
// where there is none, in the clear place nearest the middle over a
// drawing (a preview), which holds nothing to read off or act on; and
// where the screen has no such place either, in the middle.
QPoint FormEjercicio::LugarMensaje(QSize tamano) const {
  const double W = ATwips(width());
  const double H = ATwips(height());
  const double ancho = ATwips(tamano.width());
  const double alto = ATwips(tamano.height());
  std::vector<RectTw> paneles;
  std::vector<RectTw> dibujos;
  for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (w == m_mensaje || w->isHidden()) continue;
    if (w->size() != size()) {
      (qobject_cast<const LienzoEjercicio*>(w) ? dibujos : paneles).push_back(GeometriaTw(w));
      continue;
    }
    // A run's full-screen field is no panel itself, but what stands on it
    // (the answer boxes, a verdict) is read off and acted on; what stands
    // under it (children are kept bottom to top) is out of sight.
    paneles.clear();
    dibujos.clear();
    for (const QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (c->isHidden() || c->size() == size()) continue;
      const QRect r(w->mapTo(this, c->pos()), c->size());
      (qobject_cast<const LienzoEjercicio*>(c) ? dibujos : paneles)
          .push_back({ATwips(r.x()), ATwips(r.y()), ATwips(r.width()), ATwips(r.height())});
    }
  }
  const RectTw medio{Centrado(W, ancho), Centrado(H, alto), ancho, alto};
  const auto pixeles = [](const RectTw& r) { return QPoint(APixeles(r.izquierda), APixeles(r.arriba)); };
  std::vector<RectTw> todos = paneles;
  todos.insert(todos.end(), dibujos.begin(), dibujos.end());
  if (!CubreAlguno(medio, todos, 0)) return pixeles(medio);
  const QPointF centro(W / 2, H / 2);
  for (const std::vector<RectTw>* ocupados : {&todos, &paneles})
    if (const auto lugar = LugarDespejado({ancho, alto, centro, W, H, 0, 60, 60}, *ocupados)) return pixeles(*lugar);
  return pixeles(medio);
}

void FormEjercicio::ColocaHerciosEnEsquina() {
  const RectTw h = GeometriaTw(m_hercios);
  MueveTw(m_hercios, ATwips(width()) - 1.2 * h.ancho, ATwips(height()) - 1.2 * h.alto);
}

void FormEjercicio::DevuelveFocoEntra() {
  QWidget* control = m_controlFoco ? m_controlFoco() : m_entra;
  if (control && control->isVisible()) control->setFocus();
}

void FormEjercicio::CmdBinaural_Click() {
  const bool mostrada = m_binaural->visible();
  OcultaPaneles();
  m_binaural->Boton_Click(mostrada);
}

void FormEjercicio::Binaurales_Click(int fila) { m_binaural->Fila_Click(fila); }

// The reader is started by its exact name, without arguments; a missing or
// failed reader is reported and the exercise goes on.
void FormEjercicio::CmdExcel_Click() {
  OcultaDeslizador();
  if (m_descripcion.programaLector.isEmpty()) return;
  const QString ruta = m_carpetas.Exe() + m_descripcion.programaLector + SufijoEjecutable();
  if (!EsEjecutable(ruta)) {
    AvisaError(m_textos.Propio("No está instalado el programa lector\n", "The results reader is not installed\n") + ruta);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Resultado r = Lanzador::Actual().Inicia(ruta, Foco::NoToma);
  QApplication::restoreOverrideCursor();
  if (!r) AvisaError(TextoFallo(r));
}

}  // namespace zev
