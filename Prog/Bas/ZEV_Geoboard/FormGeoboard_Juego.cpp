// The geoboard's working period: the preview beside the panels, the board
// laid out and drawn (its own hit test), the command panel, the area
// check, the true area, Pick's formula and the help panel, the figure
// buttons, and the three ways out of play with the results panel.

#include "FormGeoboard.h"

#include "ColocaComandos.h"
#include "FicheroGeoboard.h"
#include "GeometriaGeoboard.h"
#include "MesaGeoboard.h"
#include "PanelColorGeoboard.h"

#include "CajaEntrada.h"
#include "Metronomo.h"
#include "PaletaTema.h"
#include "PanelDatos.h"
#include "PaginaInforme.h"
#include "PanelResultadosEjercicio.h"
#include "TableroPixel.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace zev {

using namespace geoboard;

namespace {

int64_t CLng(double x) { return static_cast<int64_t>(RedondeaPar(x)); }

// The room a peg's disc takes beside its centre, and a pixel.
double HolguraDisco(int radio) { return radio + 15.0; }

void FondoCaja(QLineEdit* caja, const QColor& fondo) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, fondo);
  p.setColor(QPalette::Text, Qt::black);
  caja->setPalette(p);
}

// The Esc and Enter of the answer box.
class TeclasRespuesta final : public QObject {
 public:
  TeclasRespuesta(QObject* padre, std::function<void(int)> tecla) : QObject(padre), m_tecla(std::move(tecla)) {}
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
    const int k = static_cast<QKeyEvent*>(evento)->key();
    if (k == Qt::Key_Escape) m_tecla(27);
    else if (k == Qt::Key_Return || k == Qt::Key_Enter) m_tecla(13);
    else return false;
    return true;
  }

 private:
  std::function<void(int)> m_tecla;
};

}  // namespace

double FormGeoboard::Ahora() const { return m_ahora ? m_ahora() : m_monotono.nsecsElapsed() / 1e9; }

Trazo FormGeoboard::TrazoActual() const {
  Trazo t;
  t.columnas = m_ajustes.columnas;
  t.filas = m_ajustes.filas;
  t.paso = m_paso;
  t.radio = m_ajustes.puntos;
  t.grosor = m_ajustes.grosor;
  return t;
}

void FormGeoboard::CreaJuego() {
  m_monotono.start();
  m_campo = new TableroPixel(this);
  m_campo->setObjectName(QStringLiteral("Campo"));
  m_campo->hide();
  m_tablero = new TableroPixel(this);
  m_tablero->setObjectName(QStringLiteral("Tablero"));
  m_tablero->hide();
  m_mesa = std::make_unique<MesaGeoboard>(this);
  m_mensajero = new QTimer(this);
  m_mensajero->setSingleShot(true);
  m_mensajero->setTimerType(Qt::PreciseTimer);
  m_mensajero->setInterval(1000);
  connect(m_mensajero, &QTimer::timeout, this, [this] { m_mesa->OK->hide(); });
  connect(m_campo, &TableroPixel::Pulsa, this, [this](int, int, double x, double y) { Campo_MouseDown(x, y); });
  // A press on the board gives the keys back to the key box.
  connect(m_tablero, &TableroPixel::Pulsa, this, [this] {
    if (CajaEntrada* entra = Entra(); entra && m_vivo) entra->setFocus();
  });
  // F3 shows or hides the pointer over the board.
  usaCampoPuntero(m_tablero);
  MesaGeoboard& m = *m_mesa;
  connect(m.CmdFigMenos, &QPushButton::clicked, this, &FormGeoboard::CmdFigMenos_Click);
  connect(m.CmdFigMas, &QPushButton::clicked, this, &FormGeoboard::CmdFigMas_Click);
  connect(m.CmdNuevo, &QPushButton::clicked, this, &FormGeoboard::CmdNuevo_Click);
  connect(m.CmdCalcula, &QPushButton::clicked, this, &FormGeoboard::CmdCalcula_Click);
  connect(m.CmdComprueba, &QPushButton::clicked, this, &FormGeoboard::CmdComprueba_Click);
  connect(m.CmdFin, &QPushButton::clicked, this, &FormGeoboard::CmdFin_Click);
  connect(m.CmdLado, &QPushButton::clicked, this, &FormGeoboard::CmdLado_Click);
  m.RArea->installEventFilter(new TeclasRespuesta(this, [this](int k) { RArea_KeyPress(k); }));
  // The formula, its box and the panel's captions evaluate it.
  for (EtiquetaClic* l : {m.TFormula, m.Formula}) connect(l, &EtiquetaClic::Click, this, &FormGeoboard::CalculaPick);
  for (EtiquetaClic* l : m.Label5) connect(l, &EtiquetaClic::Click, this, &FormGeoboard::CalculaPick);
  connect(m.Sumatorio, &EtiquetaClic::Click, this, &FormGeoboard::Sumatorio_Click);
  connect(m.CmdLazo, &QPushButton::clicked, this, &FormGeoboard::CmdLazo_Click);
  connect(m.CmdElimina, &QPushButton::clicked, this, &FormGeoboard::CmdElimina_Click);
  for (int i = 0; i < 15; ++i) connect(m.ColF[i], &EtiquetaClic::Click, this, [this, i] { ColF_Click(i); });
  connect(m_tablero, &TableroPixel::Pulsa, this, [this](int, int, double x, double y) { Tablero_MouseDown(x, y); });
  connect(m_tablero, &TableroPixel::Mueve, this, [this](int, int, double x, double y) { Tablero_MouseMove(x, y); });
  connect(m_tablero, &TableroPixel::Suelta, this, [this](int, int, double x, double y) { Tablero_MouseUp(x, y); });
  connect(m.Listado, &TableroPixel::Pulsa, this, [this](int, int, double x, double y) { Listado_MouseDown(x, y); });
  m_tablero->setMouseTracking(true);
}

void FormGeoboard::FijaTextosJuego() {
  if (!m_mesa) return;
  MesaGeoboard& m = *m_mesa;
  m.CmdNuevo->setText(Texto(74));
  m.CmdComprueba->setText(Texto(365));
  m.CmdCalcula->setText(Texto(380));
  m.CmdFin->setText(Texto(130));
  m.Label2[0]->setText(Texto(381));
  m.Label2[1]->setText(Texto(374));
  for (int k = 0; k < 3; ++k) m.Label5[k]->setText(Texto(373 + k));
  // The verdict large, whatever the faces by control type gave it.
  QFont grande = m.OKn->font();
  grande.setPointSize(20);
  grande.setBold(true);
  m.OKn->setFont(grande);
  MuestraResueltos();
}

void FormGeoboard::Suena(const QString& onda) const {
  const QString carpeta = carpetas().Sonidos();
  const auto hallado = BuscaNombre(carpeta, onda);
  Sonido::Actual().ReproduceOnda(carpeta + hallado.value_or(onda), ModoOnda::Asincrono);
}

// The preview: the field under the results panel, as wide as the screen's
// proportions give its height, within the form; the board of play hidden.
void FormGeoboard::DibujaMuestra() {
  if (!m_campo || cargando() || m_vivo) return;
  m_tablero->hide();
  m_mesa->Oculta();
  AplicaColores();
  const double W = ATwips(width()), H = ATwips(height());
  m_paso = CalculaPaso(W, H, m_ajustes.tamano, m_ajustes.columnas, m_ajustes.filas);
  const RectTw campo = LugarVistaPrevia();
  ColocaTwips(m_campo, campo.izquierda, campo.arriba, std::max(15.0, campo.ancho), std::max(15.0, campo.alto));
  if (CajaEntrada* entra = Entra()) PintaColores(entra, ColorSlot(m_colores, 0), ColorSlot(m_colores, 0));
  m_campo->show();
  if (m_figura) m_previaRellena = DibujaGeoplano(*m_campo, TrazoActual(), m_colores, *m_figura);
  else {
    m_previaRellena = false;
    m_campo->Borra(ColorSlot(m_colores, 0));
    m_campo->Refresca();
  }
}

// Under the results panel, as wide as the screen's proportions give its
// height. Where the panels leave too little room there (the results panel
// under the colour panel on a small screen), right of the panels or under
// the data panel, whichever is larger.
RectTw FormGeoboard::LugarVistaPrevia() const {
  const double W = ATwips(width()), H = ATwips(height());
  const auto geometria = [](const QWidget* w) { return w ? GeometriaTw(w) : RectTw{240, 240, 0, 0}; };
  const RectTw datos = geometria(FrmDatos()), color = geometria(m_frmColor), resultados = geometria(FrmResultados());
  const auto ajusta = [&](double izquierda, double arriba, double anchoMaximo) {
    double alto = H - arriba - 240;
    double ancho = static_cast<double>(CLng(alto * W) / std::max<int64_t>(1, CLng(H)));
    if (ancho > anchoMaximo) {
      ancho = anchoMaximo;
      alto = ancho * H / std::max(1.0, W);
    }
    return RectTw{izquierda, arriba, std::max(0.0, ancho), std::max(0.0, alto)};
  };
  constexpr double kAltoMinimo = 2400;
  const RectTw propio = ajusta(resultados.izquierda, resultados.Abajo() + 120, W - 120 - resultados.izquierda);
  if (propio.alto >= kAltoMinimo) return propio;
  const double derecha = std::max({datos.Derecha(), color.Derecha(), resultados.Derecha()}) + 120;
  const RectTw lado = ajusta(derecha, datos.arriba, W - 120 - derecha);
  // Under the data panel, clear of its slider.
  double bajoDatos = datos.Abajo();
  if (const PanelDatos* p = panelDatos())
    for (const QWidget* w : {static_cast<const QWidget*>(p->LinDes()), static_cast<const QWidget*>(p->Deslizador()),
                             static_cast<const QWidget*>(p->DatMenos()),
                             static_cast<const QWidget*>(p->DatMas()), static_cast<const QWidget*>(p->LblMin()),
                             static_cast<const QWidget*>(p->LblMax())})
      if (w) bajoDatos = std::max(bajoDatos, GeometriaTw(w).Abajo());
  const RectTw abajo = ajusta(datos.izquierda, bajoDatos + 120, color.izquierda - 120 - datos.izquierda);
  RectTw mejor = propio;
  for (const RectTw& r : {lado, abajo})
    if (r.alto > mejor.alto) mejor = r;
  return mejor;
}

void FormGeoboard::DibujaTablero() { DibujaConSonda(std::nullopt); }

int FormGeoboard::DibujaConSonda(std::optional<QPointF> sonda) {
  if (!m_tablero) return 0;
  const int indice = geoboard::DibujaTablero(*m_tablero, TrazoActual(), DerivaColores(m_colores), m_modelo,
                                             m_gomas.gomas(), m_gomas.seleccionada(), sonda);
  m_tablero->Refresca();
  return indice;
}

void FormGeoboard::ColocaComandos() {
  MesaGeoboard& m = *m_mesa;
  EntradaComandos e;
  e.anchoForm = ATwips(width());
  e.anchoComandos = ATwips(m.Comandos->width());
  e.arribaComandos = ATwips(m.Comandos->y());
  e.arribaRespuesta = ATwips(m.RArea->y());
  e.anchoAyuda = ATwips(m.CuadroAyuda->width());
  e.anchoVeredicto = ATwips(m.OK->width());
  e.anchoEtiqueta = ATwips(m.Nfigura->width());
  const LugarComandos l = geoboard::ColocaComandos(e, m_derecha);
  MueveTw(m.Comandos, l.comandos, e.arribaComandos);
  MueveTw(m.Editor, l.comandos, ATwips(m.Editor->y()));
  MueveTw(m.CuadroAyuda, l.ayuda, ATwips(m.CuadroAyuda->y()));
  MueveTw(m.OK, l.veredicto, l.arribaVeredicto);
  MueveTw(m.Nfigura, l.etiqueta, ATwips(m.Nfigura->y()));
}

void FormGeoboard::MuestraResueltos() {
  if (!m_mesa || !LabelR(2)) return;
  m_mesa->Label2[2]->setText(LabelR(2)->text() + QStringLiteral(": ") + QString::number(m_juego.resueltos()));
}

// The model of the current figure on the board; none where its file did
// not read.
void FormGeoboard::MuestraFigura() {
  m_modelo.vertices = m_figura ? ColocaModelo(*m_figura, m_paso, m_ajustes.columnas, m_ajustes.filas)
                               : std::vector<QPoint>{};
  const ColoresTablero c = DerivaColores(m_colores);
  m_modelo.linea = c.lados;
  m_modelo.vertice = c.vertices;
  m_mesa->Nfigura->setText(QStringLiteral("Fig ") + QString::number(m_ajustes.figura));
  DibujaTablero();
}

// The live board over the whole form, shared by play and the figure
// editor: the step from the screen, the field with its hot corner, the
// board centred, the key box unseen, the panels in the play colours, no
// band laid.
void FormGeoboard::PreparaTablero() {
  OcultaPaneles();
  if (m_informe) m_informe->hide();
  MesaGeoboard& m = *m_mesa;
  m.RArea->clear();
  m.RPerimetro->clear();
  FondoCaja(m.RArea, Qt::white);
  m_vivo = true;
  m.CuadroAyuda->hide();
  AplicaColores();
  const ColoresTablero c = DerivaColores(m_colores);
  const double W = ATwips(width()), H = ATwips(height());
  m_paso = CalculaPaso(W, H, m_ajustes.tamano, m_ajustes.columnas, m_ajustes.filas);
  // No peg under the command panel: on a screen narrower than 16:9 the
  // board is made a little smaller.
  m_paso = PasoJuntoAlPanel(m_paso, W, ATwips(m.Comandos->width()) + HolguraDisco(m_ajustes.puntos),
                            m_ajustes.columnas);
  ColocaTwips(m_campo, 0, 0, W, H);
  m_campo->Borra(c.fondo);
  m_campo->show();
  m_campo->raise();
  m_campo->Refresca();
  const LugarTablero l = ColocaTablero(W, H, m_paso, m_ajustes.columnas, m_ajustes.filas);
  ColocaTwips(m_tablero, static_cast<double>(l.izquierda), static_cast<double>(l.arriba),
              static_cast<double>(l.ancho), static_cast<double>(l.alto));
  m_tablero->show();
  m_tablero->raise();
  m_esquina = {static_cast<int>(CLng(0.1 * W)), static_cast<int>(CLng(0.1 * H))};
  // The key box just past the form's corner, in the background's colour:
  // it takes the keys unseen.
  if (CajaEntrada* entra = Entra()) {
    entra->move(width(), height());
    PintaColores(entra, c.fondo, c.fondo);
    entra->show();
    entra->raise();
  }
  m.Colorea(c.fondo, c.botones);
  m.Comandos->move(m.Comandos->x(), (height() - m.Comandos->height()) / 2);
  m.CuadroAyuda->move(m.CuadroAyuda->x(), (height() - m.CuadroAyuda->height()) / 2);
  m_derecha = lado() == 1;
  // The bands: none on the board, their colours from the table, the
  // swatches in band colours 1..15.
  m_gomas.Vacia(false);
  std::array<QColor, 15> muestras;
  for (int i = 0; i < 15; ++i) muestras[i] = ColorSlot(m_colores, i + 5);
  m.ColoreaMuestras(muestras);
}

void FormGeoboard::CmdInicio_Click() {
  if (!m_tablero || m_vivo) return;
  PreparaTablero();
  MesaGeoboard& m = *m_mesa;
  m.CmdNuevo->setVisible(ayuda() == 1);
  m.CmdComprueba->setEnabled(true);
  FijaSinGrabar(true);
  ColocaComandos();
  m.CmdFigMenos->setEnabled(true);
  m.CmdFigMas->setEnabled(true);
  m.Comandos->show();
  m.Comandos->raise();
  m.Nfigura->show();
  m.Nfigura->raise();
  MuestraFigura();
  m_gomas.Prepara(m_colores, DerivaColores(m_colores), m_modelo);
  if (sonido() == 1) Suena(QStringLiteral("Claj.wav"));
  m_juego.Empieza(Ahora(), m_ajustes.figura);
  MuestraResueltos();
  if (CajaEntrada* entra = Entra()) entra->setFocus();
}

void FormGeoboard::CmdFigMenos_Click() {
  if (!m_vivo) return;
  int n = m_ajustes.figura - 1;
  if (n < 1) {
    n = 1;
    m_mesa->CmdFigMenos->setEnabled(false);
  }
  m_mesa->CmdFigMas->setEnabled(true);
  PasaAFigura(n);
}

void FormGeoboard::CmdFigMas_Click() {
  if (!m_vivo) return;
  int n = m_ajustes.figura + 1;
  if (n > std::max(1, m_figuras)) {
    n = std::max(1, m_figuras);
    m_mesa->CmdFigMas->setEnabled(false);
  }
  m_mesa->CmdFigMenos->setEnabled(true);
  PasaAFigura(n);
}

// The figure being worked closes with its bands' summary and figure n is
// shown in play, its boxes empty.
void FormGeoboard::PasaAFigura(int n) {
  m_juego.CambiaFigura(Ahora(), n, ResumeGomas(m_gomas.gomas()));
  m_gomas.Vacia(true);
  m_mesa->Sumatorio->hide();
  m_ajustes.figura = n;
  panelDatos()->EscribeValor(7, n);
  CargaFigura();
  m_mesa->CmdComprueba->setEnabled(true);
  for (QLineEdit* e : m_mesa->Entrada) e->clear();
  MuestraFigura();
  if (m_mesa->CuadroAyuda->isVisible()) DibujaListado();
}

void FormGeoboard::RArea_KeyPress(int keyAscii) {
  QLineEdit* caja = m_mesa->RArea;
  if (keyAscii == 27) {
    caja->clear();
    FondoCaja(caja, Qt::white);
    return;
  }
  if (keyAscii != 13 || !m_vivo || !m_mesa->CmdComprueba->isEnabled()) return;
  caja->setText(TextoLocal(Rdecimal(caja->text())));
  CompruebaArea();
  MuestraResueltos();
}

void FormGeoboard::CmdComprueba_Click() {
  if (!m_vivo) return;
  CompruebaArea();
  MuestraResueltos();
}

void FormGeoboard::CompruebaArea() {
  QLineEdit* caja = m_mesa->RArea;
  const float area = AreaPoligono(m_modelo.vertices, static_cast<double>(m_paso));
  const float x = Rdecimal(caja->text());
  caja->setText(TextoLocal(x));
  switch (m_juego.Comprueba(Ahora(), area, x, ResumeGomas(m_gomas.gomas()))) {
    case JuegoGeoboard::Veredicto::Lleno:
      AvisaLleno();
      return;
    case JuegoGeoboard::Veredicto::Nada:
      return;
    case JuegoGeoboard::Veredicto::Bien:
      FondoCaja(caja, QColor(192, 255, 255));
      m_mesa->OKn->setText(QStringLiteral("OK"));
      break;
    case JuegoGeoboard::Veredicto::Mal:
      FondoCaja(caja, QColor(255, 128, 128));
      m_mesa->OKn->setText(QStringLiteral("NO"));
      break;
  }
  m_mesa->OK->show();
  m_mesa->OK->raise();
  m_mensajero->start();
}

void FormGeoboard::AvisaLleno() {
  AvisaError(lengua() == 0 ? QStringLiteral("Ya hay 100 intentos: grabe los resultados antes de seguir.")
                           : QStringLiteral("There are 100 attempts already: save the results to go on."));
}

void FormGeoboard::CmdCalcula_Click() {
  if (!m_vivo) return;
  const QChar signo = SignosActuales().local;
  const double paso = static_cast<double>(m_paso);
  FondoCaja(m_mesa->RArea, Qt::white);
  m_mesa->RArea->setText(Formatea(AreaPoligono(m_modelo.vertices, paso), QStringLiteral("##0.00"), signo));
  m_mesa->RPerimetro->setText(Formatea(Perimetro(m_modelo.vertices, paso), QStringLiteral("##0.00"), signo));
  m_mesa->CmdComprueba->setEnabled(false);
  m_juego.Calcula();
  MuestraResueltos();
}

// The help panel: Pick's formula over the list of the bands' areas (empty
// while the board holds no band) and the sum sign under it.
void FormGeoboard::CmdNuevo_Click() {
  if (!m_vivo) return;
  MesaGeoboard& m = *m_mesa;
  m.Sumatorio->hide();
  if (m.CuadroAyuda->isVisible()) {
    m.CuadroAyuda->hide();
  } else {
    m.CuadroAyuda->show();
    m.CuadroAyuda->raise();
    DibujaListado();
    ColocaComandos();
  }
  DibujaTablero();
}

void FormGeoboard::CalculaPick() {
  MesaGeoboard& m = *m_mesa;
  const ResultadoPick r = geoboard::CalculaPick(m.Entrada[0]->text(), m.Entrada[1]->text());
  if (r.vaciaInterior) m.Entrada[0]->clear();
  if (r.vaciaBorde) m.Entrada[1]->clear();
  if (!r.texto) return;
  if (m_vivo) m_juego.AnotaAyuda(u'P', true);
  m.Pick->setText(*r.texto);
}

void FormGeoboard::Sumatorio_Click() {
  if (!m_vivo) return;
  m_mesa->ResulSuma->setText(QStringLiteral("= ") +
                             Formatea(m_totalListado, QStringLiteral("##0.000"), SignosActuales().local));
  m_juego.AnotaAyuda(u'S', true);
}

void FormGeoboard::CmdLado_Click() {
  if (!m_vivo) return;
  m_derecha = !m_derecha;
  ColocaComandos();
}

// Every way out of play: the board put away, the period's length, the
// results panel, and the preview back beside the panels.
void FormGeoboard::FinDeJuego(bool ocultaCampo) {
  if (!m_vivo) return;
  // In the editor they leave it as its end button does: no working time,
  // nothing to save.
  if (m_editando) {
    Command3_Click();
    return;
  }
  m_vivo = false;
  m_gomas.CortaArrastre();
  m_tablero->hide();
  m_mesa->Oculta();
  if (ocultaCampo) m_campo->hide();
  if (QLabel* f = Funciones()) f->hide();
  m_juego.Termina(Ahora());
  CalculaResultados();
  FijaSinGrabar(true);
  DibujaMuestra();
}

void FormGeoboard::CmdFin_Click() { FinDeJuego(false); }

void FormGeoboard::Entra_KeyPress(int keyAscii, bool* tragada) {
  if (tragada) *tragada = true;
  if (keyAscii == 27) FinDeJuego(false);
  if (m_vivo)
    if (CajaEntrada* entra = Entra()) entra->setFocus();
}

void FormGeoboard::Campo_MouseDown(double x, double y) {
  if (!m_vivo || x >= m_esquina.x() || y >= m_esquina.y()) return;
  FinDeJuego(true);
}

QStringList FormGeoboard::CaptionsResumen() const {
  QStringList c;
  for (int k : {1, 2, 3}) c << (LabelR(k) ? LabelR(k)->text() : QString());
  return c;
}

void FormGeoboard::CalculaResultados() {
  if (Metronomo* m = metronomo()) m->Para();
  OcultaDiapositivas();
  m_resultados = m_juego.CalculaResultados(m_ajustes.columnas, m_ajustes.filas, CaptionsResumen());
  for (int k = 0; k < 6; ++k)
    if (QLabel* r = Resul(k)) r->setText(m_resultados.valor[k]);
}

// The results file in this program's own layout; the working settings as
// the fields show them, the patient of the header.
FicheroGeoboard FormGeoboard::ComponeCorrida() const {
  geoboard::PrefeGeoboard p = m_ajustes;
  p.id = IDPaciente();
  p.colores = m_colores;
  p.modoColor = m_modo;
  p.ojo = codigoOjo();
  p.lado = lado();
  p.sonido = sonido();
  p.ayuda = ayuda();
  return ComponeFichero(ficheroResultados(), p, m_resultados, m_juego);
}

bool FormGeoboard::GrabaResultados() { return GrabaBytesResultados(BytesFicheroGeoboard(ComponeCorrida())); }

// A file that does not read whole is named and changes nothing.
bool FormGeoboard::LeeResultados() {
  const auto f = LeeFichero(formatoResultados(), CarpetaResultadosEjercicio(), ficheroResultados());
  if (!f) {
    AvisaError(Mensaje(5) + u'\n' + ficheroResultados());
    return false;
  }
  AplicaFichero(FormatoGeoboard::DatosDe(*f));
  return true;
}

// The settings of a file read into the fields, toggles and colours; its
// records into the results, whose totals and summary lines are composed
// again from them. A file read counts as saved until play changes it.
void FormGeoboard::AplicaFichero(const FicheroGeoboard& f) {
  geoboard::PrefeGeoboard p = TomaAjustes();
  const auto entero = [](const QString& t) { return static_cast<int>(RedondeaPar(Rdecimal(t))); };
  p.minutos = Rdecimal(f.textos[0]);
  p.distancia = Rdecimal(f.textos[1]);
  p.lado = std::clamp(entero(f.textos[2]), 0, 1);
  p.figura = std::clamp(entero(f.textos[3]), 1, std::max(1, m_figuras));
  p.sonido = std::clamp(entero(f.textos[4]), 0, 1);
  p.ayuda = std::clamp(entero(f.textos[5]), 0, 1);
  p.columnas = f.ajustes[0];
  p.filas = f.ajustes[1];
  p.puntos = f.ajustes[2];
  p.grosor = f.ajustes[3];
  p.tamano = f.ajustes[4];
  p.modoColor = f.ajustes[5];
  p.ojo = f.ajustes[6];
  p.colores = f.colores;
  PonAjustes(p);
  MuestraOjo();
  m_juego.Carga(f.intentos, f.total);
  CalculaResultados();
  ActualizaBotones();
  FijaSinGrabar(false);
}

void FormGeoboard::BorraResultados() {
  FormEjercicio::BorraResultados();
  m_juego.Borra();
  m_resultados = {};
  MuestraResueltos();
}


// ---- the bands ----

void FormGeoboard::PunteroTablero(bool mano) {
  // F3's hidden pointer stays hidden.
  if (!m_tablero || !punteroVisible()) return;
  m_tablero->setCursor(mano ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FormGeoboard::CmdLazo_Click() {
  if (!m_vivo) return;
  // The first band of a figure opens its attempt and starts its clock.
  if (!m_juego.abierta() && !m_juego.AbreConGoma(Ahora())) AvisaLleno();
  const int lado = m_derecha ? 1 : 0;
  if (!m_gomas.Nueva(RectanguloInicio(lado, m_paso, m_ajustes.columnas, m_ajustes.filas))) return;
  if (m_mesa->CuadroAyuda->isVisible()) DibujaListado();
  DibujaTablero();
}

void FormGeoboard::CmdElimina_Click() {
  if (!m_vivo || m_gomas.seleccionada() < 1) return;
  m_gomas.Elimina();
  if (!m_gomas.hayGomas()) m_mesa->Sumatorio->hide();
  if (m_mesa->CuadroAyuda->isVisible()) DibujaListado();
  DibujaTablero();
}

void FormGeoboard::ColF_Click(int indice) {
  if (!m_vivo || m_gomas.seleccionada() < 1) return;
  m_gomas.Colorea(indice);
  if (m_mesa->CuadroAyuda->isVisible()) DibujaListado();
  DibujaTablero();
}

void FormGeoboard::Tablero_MouseDown(double x, double y) {
  if (!m_vivo) return;
  const QPointF p(x, y);
  if (m_gomas.Pulsa(p, m_tablero->ColorEn(x, y), m_modelo, [this](std::optional<QPointF> s) {
        return DibujaConSonda(s);
      }))
    PunteroTablero(true);
}

void FormGeoboard::Tablero_MouseMove(double x, double y) {
  if (!m_vivo) return;
  if (m_gomas.Mueve(QPointF(x, y), m_modelo, [this](std::optional<QPointF> s) { return DibujaConSonda(s); })) {
    m_mesa->RArea->clear();
    m_mesa->RPerimetro->clear();
    FondoCaja(m_mesa->RArea, QApplication::palette().color(QPalette::Window));
    return;
  }
  PunteroTablero(GomasGeoboard::Mano(m_tablero->ColorEn(x, y), DerivaColores(m_colores)));
}

void FormGeoboard::Tablero_MouseUp(double x, double y) {
  if (!m_vivo) return;
  m_gomas.Suelta(QPointF(x, y), m_modelo, m_paso, m_ajustes.columnas, m_ajustes.filas,
                 [this](std::optional<QPointF> s) { return DibujaConSonda(s); });
}

// The help panel's list: a square in each band's line colour, the areas of
// the bands picked beside them, the sum sign under the list; the panel
// centred in the field, its rows made smaller until it fits.
void FormGeoboard::DibujaListado() {
  MesaGeoboard& m = *m_mesa;
  QFont letra(QStringLiteral("Arial"));
  letra.setPointSize(14);
  letra.setBold(true);
  const int n = m_gomas.cuenta();
  const double altoForm = ATwips(height());
  const double arribaLista = ATwips(m.Listado->y());
  const double altoSuma = ATwips(m.Sumatorio->height());
  double u = ATwips(QFontMetrics(letra).height());
  double altoLista = 0, altoPanel = 0;
  for (;;) {
    altoLista = 1.5 * n * u;
    altoPanel = arribaLista + altoLista + altoSuma + 240;
    if (altoPanel <= altoForm || u <= 80) break;
    u -= 80;
  }
  const double arribaSuma = arribaLista + altoLista;
  MueveTw(m.Sumatorio, ATwips(m.Sumatorio->x()), arribaSuma);
  MueveTw(m.ResulSuma, ATwips(m.ResulSuma->x()), arribaSuma + 240);
  const double anchoPanel = ATwips(m.CuadroAyuda->width());
  ColocaTwips(m.CuadroAyuda, ATwips(m.CuadroAyuda->x()), static_cast<double>(CLng(altoForm - altoPanel) / 2),
              anchoPanel, altoPanel);
  m.Pick->clear();
  m.ResulSuma->clear();
  m_totalListado = 0;
  if (n == 0) {
    m.Listado->hide();
    return;
  }
  ColocaTwips(m.Listado, ATwips(m.Listado->x()), arribaLista, ATwips(m.Listado->width()), altoLista);
  m.Listado->show();
  const QColor fondo = ColorSlot(m_colores, 0);
  m.Listado->Borra(fondo);
  double yi = 0;
  for (int i = 1; i <= n; ++i) {
    const Poligono& g = m_gomas.gomas()[i - 1];
    const double siguiente = static_cast<double>(CLng(yi + 1.5 * u));
    m.Listado->Caja(0, yi, static_cast<double>(CLng(1.5 * u)), siguiente, g.linea);
    if (m_gomas.listadas()[i]) {
      const double area = AreaPoligono(g.vertices, static_cast<double>(m_paso));
      m_totalListado += area;
      const double fila = yi + static_cast<double>(CLng(u) / 2);
      m.Listado->Texto(2.2 * u, fila - 0.25 * u,
                       QStringLiteral("A = ") + TextoLocal(RedondeaDecimales(area, 2), SignosActuales()), g.linea,
                       letra);
    }
    yi = siguiente;
  }
  m.Listado->Refresca();
}

void FormGeoboard::Listado_MouseDown(double x, double y) {
  if (!m_vivo) return;
  const QColor p = m_mesa->Listado->ColorEn(x, y);
  if (!p.isValid() || p.rgb() == QColor(0, 0, 0).rgb()) return;
  bool alguna = false;
  for (int i = 1; i <= m_gomas.cuenta(); ++i)
    if (m_gomas.gomas()[i - 1].linea.rgb() == p.rgb()) m_gomas.listadas()[i] = true;
  DibujaListado();
  bool todas = m_gomas.cuenta() > 0;
  for (int i = 1; i <= m_gomas.cuenta(); ++i) {
    alguna = alguna || m_gomas.listadas()[i];
    todas = todas && m_gomas.listadas()[i];
  }
  if (alguna) m_juego.AnotaAyuda(u'A', false);
  m_mesa->ResulSuma->clear();
  m_mesa->Sumatorio->setVisible(todas);
  if (todas) m_mesa->Sumatorio->raise();
}

}  // namespace zev
