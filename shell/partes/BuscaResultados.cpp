/*
 * Lists result files by reading each name, filtering on its ID and sorting names and IDs as a
 * pair, then offers them in a panel that builds its controls late. Construye guards the building
 * with m_lblBusca, so size, texts and callbacks given earlier wait in the panel until
 * CreaControles runs. User actions leave as signals, and the panel itself opens or deletes
 * nothing. Sizes go through ColocaControles, which derives each position from the panel's current
 * geometry.
 */
#include "BuscaResultados.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "NombreResultados.h"
#include "Registro.h"
#include "SistemaFicheros.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <numeric>

namespace zev {

// The parameter says struct because a function of the same name, the one BuscaEnCarpeta calls,
// hides the type. n is the last index, not a count; it is cut to the table's end, and 0 or less
// leaves nothing to sort.
void OrdenaFicheros(struct ListaFicheros& lista, int n) {
  n = std::min(n, static_cast<int>(lista.nombres.size()) - 1);
  if (n <= 0) return;
  std::vector<int> orden(n + 1);
  std::iota(orden.begin(), orden.end(), 0);
  std::vector<QString> claves(n + 1);
  for (int i = 0; i <= n; ++i) {
    const auto nombre = NombreResultados::Lee(lista.nombres[i]);
    // A name that does not parse gets an empty key, which the descending order puts after the
    // others.
    claves[i] = nombre ? nombre->Clave() : QString();
  }
  // Positions are sorted instead of names so that both arrays can follow the same order: keys b,
  // c, b give positions 1, 0, 2.
  std::stable_sort(orden.begin(), orden.end(), [&](int a, int b) { return claves[a] > claves[b]; });
  std::vector<QString> nombres(n + 1);
  std::vector<QString> ids(n + 1);
  for (int i = 0; i <= n; ++i) {
    nombres[i] = lista.nombres[orden[i]];
    ids[i] = lista.ids[orden[i]];
  }
  // Only entries 0..n are written back; whatever the arrays hold beyond n stays as it was.
  std::move(nombres.begin(), nombres.end(), lista.nombres.begin());
  std::move(ids.begin(), ids.end(), lista.ids.begin());
}

QStringList Busqueda::Nombres() const {
  QStringList nombres;
  // The bound is ultimo, not the array's size; at -1 the loop does not run and the list is empty.
  for (int i = 0; i <= ultimo; ++i) nombres << lista.nombres[i];
  return nombres;
}

Busqueda BuscaEnCarpeta(const QString& carpeta, const QString& id) {
  Busqueda b;
  for (const QString& nombre : ListaFicheros(carpeta)) {
    const auto n = NombreResultados::Lee(nombre);
    if (!n) continue;
    const QString suID = n->id();
    if (!id.isEmpty() && suID != id) continue;
    ++b.ultimo;
    // ultimo already counts the new entry, so ultimo + 1 is the number of entries needed, and the
    // check has to come before the two writes.
    if (b.ultimo + 1 > b.lista.capacidad) b.lista.Redimensiona();
    b.lista.nombres[b.ultimo] = nombre;
    b.lista.ids[b.ultimo] = suID;
  }
  OrdenaFicheros(b.lista, b.ultimo);
  return b;
}

PanelBusca::PanelBusca(QWidget* padre) : QWidget(padre) {
  setObjectName(QStringLiteral("FrmBusca"));
  // A plain QWidget subclass paints its style sheet background only with this attribute.
  setAttribute(Qt::WA_StyledBackground);
  DimensionaTw(this, kAnchoTw, kAltoTw);
  // The style sheet is set with the panel, as it always was: from then on
  // the panel keeps the font it had, whatever the window takes later.
  setStyleSheet(QStringLiteral("#FrmBusca{background:rgb(233,237,244);} QLabel{color:rgb(0,0,128);}"
                               " zev--EtiquetaClic{border:1px solid rgb(0,0,128);}"));
  // An explicit hide keeps the panel from appearing with its parent window; it passes through
  // setVisible(false), which makes no controls.
  hide();
}

void PanelBusca::setVisible(bool visible) {
  // The controls are made before the panel shows, since children added to a visible widget stay
  // hidden until shown themselves.
  if (visible) Construye();
  QWidget::setVisible(visible);
}

// The accessors are const but make the controls on first use: the panel is
// the same whichever comes first.
void PanelBusca::Construye() const { const_cast<PanelBusca*>(this)->CreaControles(); }

void PanelBusca::CreaControles() {
  // m_lblBusca is the first control made and marks the rest as made, so a callback below that uses
  // an accessor does not start a second build.
  if (m_lblBusca) return;
  const auto etiqueta = [this](const char* nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  const auto boton = [this](const char* nombre) {
    auto* b = new EtiquetaClic(this);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setAlignment(Qt::AlignCenter);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  m_lblBusca = etiqueta("LblBusca");
  m_idBusca = new QLineEdit(this);
  m_idBusca->setObjectName(QStringLiteral("IDBusca"));
  m_idBusca->setAlignment(Qt::AlignCenter);
  m_idBusca->installEventFilter(this);
  m_cmdIniciaBusca = boton("CmdIniciaBusca");
  m_cmdIniciaBusca->setText(QStringLiteral("?"));
  m_lista = new QListWidget(this);
  m_lista->setObjectName(QStringLiteral("ListaFichBusca"));
  m_label1 = etiqueta("Label1_0");
  m_fileBusca = new QLineEdit(this);
  m_fileBusca->setObjectName(QStringLiteral("FileBusca"));
  m_cmdOKLee = boton("CmdOKLee");
  m_cmdBasura = boton("CmdBasura");
  // A cross the installed fonts draw; none of them has a wastebasket sign.
  m_cmdBasura->setText(QStringLiteral("\u2716"));
  m_cmdCancela = boton("CmdCancelaBusca");
  // Takes the panel's present size, so a FijaTamano from before the build counts here.
  ColocaControles();
  connect(m_cmdIniciaBusca, &EtiquetaClic::Click, this, &PanelBusca::CmdIniciaBusca_Click);
  connect(m_cmdOKLee, &EtiquetaClic::Click, this, &PanelBusca::CmdOKLee_Click);
  connect(m_cmdBasura, &EtiquetaClic::Click, this, &PanelBusca::CmdBasura_Click);
  connect(m_cmdCancela, &EtiquetaClic::Click, this, &PanelBusca::CmdCancelaBusca_Click);
  connect(m_lista, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit ListaFichBusca_Click(m_lista->row(item)); });
  m_fileBusca->installEventFilter(this);
  for (const auto& alHacer : m_alConstruir) alHacer(this);
  if (m_textos.size() == 4) FijaTextos(m_textos[0], m_textos[1], m_textos[2], m_textos[3]);
}

void PanelBusca::AlConstruir(std::function<void(QWidget*)> alHacer) {
  if (construido()) alHacer(this);
  else m_alConstruir.push_back(std::move(alHacer));
}

// The design places at 3255 x 5535; a wider panel widens the boxes and the
// list and moves what stands at the right with the right edge, a taller one
// lengthens the list and moves what stands under it with the bottom.
void PanelBusca::ColocaControles() {
  if (!m_lblBusca) return;
  const RectTw panel = GeometriaTw(this);
  // With a panel 4255 wide dx is 1000: the boxes and list widen by 1000, the cancel button moves
  // 1000 and the delete button, kept between its neighbours, 500.
  const double dx = panel.ancho - kAnchoTw;
  const double dy = panel.alto - kAltoTw;
  ColocaTw(m_lblBusca, {120, 60, 3015 + dx, 400});
  ColocaTw(m_idBusca, {120, 520, 2295 + dx, 420});
  ColocaTw(m_cmdIniciaBusca, {2535 + dx, 520, 600, 420});
  ColocaTw(m_lista, {120, 1060, 3015 + dx, 2700 + dy});
  ColocaTw(m_label1, {120, 3820 + dy, 3015 + dx, 360});
  ColocaTw(m_fileBusca, {120, 4200 + dy, 3015 + dx, 420});
  ColocaTw(m_cmdOKLee, {120, 4800 + dy, 1100, 500});
  ColocaTw(m_cmdBasura, {1320 + dx / 2, 4800 + dy, 600, 500});
  ColocaTw(m_cmdCancela, {2035 + dx, 4800 + dy, 1100, 500});
}

void PanelBusca::FijaTamano(double anchoTw, double altoTw) {
  // The full height is kept as the upper limit for Acorta, which may shorten the panel but not
  // raise it past this.
  m_altoTw = std::max(altoTw, kAltoTw);
  DimensionaTw(this, std::max(anchoTw, kAnchoTw), m_altoTw);
  ColocaControles();
}

// The list is 2700 twips of the design's 5535 and takes what the panel's
// height adds or takes away.
double PanelBusca::AltoMinimoTw() const { return kAltoTw - 2700 + kListaMinimaTw; }

void PanelBusca::Acorta(double altoTw) {
  DimensionaTw(this, GeometriaTw(this).ancho, std::clamp(altoTw, AltoMinimoTw(), m_altoTw));
  ColocaControles();
}

void PanelBusca::FijaTextos(const QString& lblBusca, const QString& nombreFichero, const QString& ok,
                            const QString& cancela) {
  m_textos = {lblBusca, nombreFichero, ok, cancela};
  if (!m_lblBusca) return;
  m_lblBusca->setText(lblBusca);
  m_label1->setText(nombreFichero);
  m_cmdOKLee->setText(ok);
  m_cmdCancela->setText(cancela);
}

void PanelBusca::MuestraLista(const QStringList& nombres) {
  Construye();
  m_lista->clear();
  // Rows keep the order given, so with the names of a Busqueda the row sent by
  // ListaFichBusca_Click is the index into its lista.
  m_lista->addItems(nombres);
}

void PanelBusca::HabilitaElegir(bool si) {
  Construye();
  m_cmdOKLee->setEnabled(si);
  m_cmdBasura->setEnabled(si);
}

void PanelBusca::FijaEscVaciaFichero(bool si) { m_escVaciaFichero = si; }

// Sent before the hidden widget gives up the focus, so whoever takes it
// here keeps it.
void PanelBusca::hideEvent(QHideEvent* evento) {
  QWidget::hideEvent(evento);
  // A covered field is shown again before OcultaConFoco goes out, so a handler finds it already on
  // show.
  DestapaAlCerrar();
  QWidget* foco = QApplication::focusWidget();
  if (foco && isAncestorOf(foco)) emit OcultaConFoco();
}

bool PanelBusca::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == m_fileBusca && m_escVaciaFichero && evento->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Escape) {
    m_fileBusca->clear();
    return true;
  }
  if (objeto == m_idBusca && evento->type() == QEvent::KeyPress) {
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = tecla->key() == Qt::Key_Escape ? 27 : 0;
    if (!codigo && !tecla->text().isEmpty()) codigo = tecla->text().at(0).unicode();
    // Keys without a character, such as the arrows, go straight to the box.
    if (!codigo) return false;
    bool tragada = false;
    // The handler must be connected directly, because it answers through a pointer to a local;
    // with no handler the key reaches the box.
    emit IDBusca_KeyPress(codigo, &tragada);
    return tragada;
  }
  return QWidget::eventFilter(objeto, evento);
}

}  // namespace zev
