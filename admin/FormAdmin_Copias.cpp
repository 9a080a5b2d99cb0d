// The backup screen Menu(7): copies the whole results folder into a new
// dated folder of BackUp, and puts a chosen backup in its place. A restore
// first copies the backup beside the results folder and only then swaps it
// in, keeping the replaced folder as a backup of its own, so that a failure
// leaves the results as they were.

#include "FormAdmin.h"

#include "DisposicionAdmin.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "MarcosFondo.h"
#include "Numeros.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace zev {
namespace {

// Lays out two modes on one panel, create and restore, which share Frame1 and its name label: one
// mode shows a proposed name there, the other the name picked in the list. Both commands copy
// through CopiaPorEntradas, which drives the progress bar by top-level entries and returns a
// single Resultado for all its failures. RestauraCopia adds the exchange of folders by renames.
// m_nombresCopia mirrors the list row by row and is refilled by BuscaCopias, so it has to be
// refreshed after each change in the backup folder and before a new name is proposed.
const QColor kColorElegido(255, 255, 192);
const QColor kColorOtro(192, 192, 255);

void PintaFondo(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  // Both roles are set so that one helper serves plain widgets, which paint Window, and push
  // buttons, which paint Button.
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QPushButton* CreaBoton(QWidget* padre, const QString& nombre, const QString& texto) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  b->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
  return b;
}

// Entries of a folder for a faithful copy: hidden ones too.
QStringList Entradas(const QString& carpeta, QDir::Filters filtro) {
  QStringList nombres = QDir(carpeta).entryList(filtro | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
  std::sort(nombres.begin(), nombres.end(), [](const QString& a, const QString& b) {
    // Case is ignored first and decides only between names otherwise equal, so "A" comes before
    // "a" and both before "b". The order is then the same whatever order the file system lists
    // them in.
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return nombres;
}

// A name beside the results folder that nothing holds yet.
QString CarpetaLibre(const QString& raiz) {
  // The first name tried is the plain one, then "-2", "-3" and so on. The link test is needed
  // because exists() follows links and answers false for a link whose target is gone, though the
  // name is taken.
  QString ruta = raiz;
  for (int n = 2; QFileInfo::exists(ruta) || QFileInfo(ruta).isSymLink(); ++n) ruta = raiz + u'-' + QString::number(n);
  return ruta;
}

// The least proportion to the design that leaves room for the caption of
// every command in `controles` (their design widths are kept aside).
double ProporcionQueCabe(const QList<QPushButton*>& controles, double proporcion) {
  for (QPushButton* c : controles) {
    // The caption's width in pixels plus 16 for the edges, in twips. If that comes to 3000 for a
    // command designed 2400 wide, the proportion rises to at least 1.25, and the widest need among
    // the commands wins.
    const double necesario = ATwips(c->fontMetrics().horizontalAdvance(c->text()) + 16);
    proporcion = std::max(proporcion, necesario / DisenoTw(c).ancho);
  }
  return proporcion;
}

}  // namespace

// Creates the widgets and their connections once, with their design sizes; DisponeMenuCopias later
// scales from these sizes and finds the widgets by the object names given here.
void FormAdmin::CreaMenuCopias() {
  QWidget* menu = m_menu[7];
  m_lbPortada[9]->setText(QStringLiteral("Copia de seguridad"));
  auto* crea = CreaBoton(menu, QStringLiteral("CmdCreaCopia"), QStringLiteral("Crea copia de resultados"));
  auto* recupera = CreaBoton(menu, QStringLiteral("CmdRecuperaCopia"), QStringLiteral("Recupera copia de resultados"));
  for (QPushButton* b : {crea, recupera}) DimensionaTw(b, 4800, 900);

  auto* frame1 = new QWidget(menu);
  frame1->setObjectName(QStringLiteral("Frame1"));
  DimensionaTw(frame1, 5400, 2400);
  auto* nombre = CreaEtiqueta(frame1, QStringLiteral("LblDirec(0)"));
  nombre->setAlignment(Qt::AlignCenter);
  ColocaTw(nombre, {120, 240, 5160, 600});
  auto* graba = CreaBoton(frame1, QStringLiteral("CmdCopiaResul"), QStringLiteral("Graba resultados"));
  auto* lee = CreaBoton(frame1, QStringLiteral("CmdRecuperaResul"), QStringLiteral("Recupera resultados"));
  for (QPushButton* b : {graba, lee}) ColocaTw(b, {900, 1200, 3600, 720});

  auto* frame2 = new QGroupBox(QStringLiteral("BackUp"), menu);
  frame2->setObjectName(QStringLiteral("Frame2"));
  DimensionaTw(frame2, 5400, 2860);
  auto* lista = new QListWidget(frame2);
  lista->setObjectName(QStringLiteral("ListaCopias"));
  ColocaTw(lista, {240, 480, 4920, 1860});

  auto* elige = CreaEtiqueta(menu, QStringLiteral("LblDirec(2)"));
  elige->setText(QStringLiteral("Seleccione una de las copias de la lista."));
  CreaEtiqueta(menu, QStringLiteral("LblDirec(1)"))->hide();

  auto* progreso = new QWidget(menu);
  progreso->setObjectName(QStringLiteral("Progreso"));
  DimensionaTw(progreso, 7200, 360);
  PintaFondo(progreso, QColor(192, 192, 192));
  // Two green bars that grow together: a dark one of full height and a
  // light thin one over it.
  for (const auto& [nombre, color] : {std::pair{"Shape1", QColor(0, 128, 0)}, std::pair{"Shape2", QColor(128, 255, 128)}}) {
    auto* barra = new QWidget(progreso);
    barra->setObjectName(QString::fromLatin1(nombre));
    PintaFondo(barra, color);
  }
  // Hidden until IniciaProgreso shows it at the start of a copy.
  progreso->hide();

  connect(crea, &QPushButton::clicked, this, &FormAdmin::CmdCreaCopia_Click);
  connect(recupera, &QPushButton::clicked, this, &FormAdmin::CmdRecuperaCopia_Click);
  connect(graba, &QPushButton::clicked, this, &FormAdmin::CmdCopiaResul_Click);
  connect(lee, &QPushButton::clicked, this, &FormAdmin::CmdRecuperaResul_Click);
  connect(lista, &QListWidget::currentRowChanged, this, &FormAdmin::ListaCopias_Click);
}

void FormAdmin::DisponeMenuCopias() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  QWidget* menu = m_menu[7];
  auto* crea = menu->findChild<QPushButton*>(QStringLiteral("CmdCreaCopia"));
  auto* recupera = menu->findChild<QPushButton*>(QStringLiteral("CmdRecuperaCopia"));
  auto* frame1 = menu->findChild<QWidget*>(QStringLiteral("Frame1"));
  auto* frame2 = menu->findChild<QWidget*>(QStringLiteral("Frame2"));
  auto* lista = menu->findChild<QListWidget*>(QStringLiteral("ListaCopias"));
  auto* elige = menu->findChild<QLabel*>(QStringLiteral("LblDirec(2)"));

  // The panel is hidden while its parts move, and this method does not show it again.
  menu->hide();
  menu->setGeometry(rect());
  PonFondo(m_menu[7], 3);
  AjustaATexto(m_lbPortada[9]);
  MueveTw(m_lbPortada[9], Centrado(W, GeometriaTw(m_lbPortada[9]).ancho), 240);
  // The commands and frames keep the design screen's arrangement in the
  // screen's proportion, so that they stay on their drawn panels, and are
  // never narrower than their captions.
  const double fy = ProporcionAlto(H);
  // The tabs and the frame's buttons get separate proportions, so a long caption in one group does
  // not widen the other.
  const double fTabs = ProporcionQueCabe({crea, recupera}, ProporcionAncho(W));
  const double fx = ProporcionQueCabe(frame1->findChildren<QPushButton*>(), ProporcionAncho(W));
  // The tabs stand between the title band's drawn line and the drawn panels,
  // crossing neither: where that gap is lower than their design height they
  // take its height less a margin.
  const double lineaBanda = kBandaTitulo * H;
  const double arribaPaneles = MarcosFondito(3)[0].top() * H;
  const double margen = 60 * fy;
  for (QWidget* c : {crea, recupera}) {
    const RectTw d = DisenoTw(c);
    // The height is capped by the gap less a margin above and below; the width follows the
    // captions.
    DimensionaTw(c, d.ancho * fTabs, std::min(d.alto * fy, arribaPaneles - lineaBanda - 2 * margen));
  }
  const double b = GeometriaTw(crea).ancho;
  // The free width is shared in three equal gaps: with W = 15000 and b = 4500, g is 2000, the tabs
  // start at 2000 and 8500, and 2000 remains on the right.
  const double g = Int((W - 2 * b) / 3);
  const double arribaTabs = lineaBanda + Centrado(arribaPaneles - lineaBanda, GeometriaTw(crea).alto);
  MueveTw(crea, g, arribaTabs);
  MueveTw(recupera, b + 2 * g, arribaTabs);
  ColoreaModoCopia(true);
  // The call above marks the create tab as chosen; painting it back leaves neither tab marked
  // until one is pressed.
  PintaFondo(crea, kColorOtro);
  for (QWidget* f : {frame1, frame2}) {
    f->hide();
    PintaFondo(f, m_paletaTema.marco);
    // On the darkest colour only the light text can be read: the name, the
    // frame's title and the buttons' captions take it.
    QPalette p = f->palette();
    p.setColor(QPalette::WindowText, m_paletaTema.texto);
    p.setColor(QPalette::ButtonText, m_paletaTema.texto);
    f->setPalette(p);
    // Scaled from the design and not from the current size, so laying out again does not add one
    // scaling to another.
    EscalaDesdeDiseno(f, fx, fy);
  }
  // Each frame is centred with the other's width. This holds because both are designed 5400 wide
  // and scaled by the same fx; a change to one width must be made to both.
  MueveTw(frame1, W / 3 - GeometriaTw(frame2).ancho / 2, 4080 * fy);
  MueveTw(frame2, 2 * W / 3 - GeometriaTw(frame1).ancho / 2, 4080 * fy);
  ColocaTw(m_imgAyuda[8], {28 * W / 30, H / 40, W / 20, W / 20});
  ColocaTw(m_cmdVuelta[7], {W / 40, 36 * H / 40, W / 6, H / 13});

  // The names are needed before the list is sized, since its height depends on how many there are.
  BuscaCopias();
  const RectTw l = GeometriaTw(lista);
  // One row's height for each backup and one to spare, but no less than the design: three backups
  // need 1740 and get 1860, five get 2610, all before scaling by fy.
  const double alto = std::max(435.0 * m_nombresCopia.size() + 435, 1860.0) * fy;
  ColocaTw(lista, {l.izquierda, l.arriba, l.ancho, alto});
  // The frame keeps 1000 scaled twips beyond the list, the same difference as in the design, 2860
  // against 1860.
  DimensionaTw(frame2, GeometriaTw(frame2).ancho, alto + 1000 * fy);
  frame2->show();

  menu->findChild<QLabel*>(QStringLiteral("LblDirec(0)"))->clear();
  AjustaATexto(elige);
  // The hint is about the list: it stands over the list's frame, inside the
  // list's drawn panel.
  const RectTw marco2 = GeometriaTw(frame2);
  const QRectF panel = MarcosFondito(3)[1];
  const double anchoElige = GeometriaTw(elige).ancho;
  const double izquierdaPanel = panel.left() * W + margen;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A hint wider than the panel therefore starts at the panel's left margin.
  const double izquierdaElige = std::clamp(marco2.izquierda + Centrado(marco2.ancho, anchoElige), izquierdaPanel,
                                           std::max(izquierdaPanel, panel.right() * W - margen - anchoElige));
  MueveTw(elige, izquierdaElige, 2880 * fy);
  elige->hide();
}

void FormAdmin::BuscaCopias() {
  auto* lista = m_menu[7]->findChild<QListWidget*>(QStringLiteral("ListaCopias"));
  m_nombresCopia = ListaCarpetas(m_carpetas.backup);
  // Signals are blocked so that emptying and filling the list does not reach ListaCopias_Click.
  // The rows are added in the order of m_nombresCopia, which that handler indexes by row.
  const QSignalBlocker bloqueo(lista);
  lista->clear();
  lista->addItems(m_nombresCopia);
}

void FormAdmin::ColoreaModoCopia(bool copia) {
  PintaFondo(m_menu[7]->findChild<QWidget*>(QStringLiteral("CmdCreaCopia")), copia ? kColorElegido : kColorOtro);
  PintaFondo(m_menu[7]->findChild<QWidget*>(QStringLiteral("CmdRecuperaCopia")), copia ? kColorOtro : kColorElegido);
}

QString FormAdmin::PropuestaCopia() const {
  // The proposal moves on until no backup of that name exists.
  const QString base = QStringLiteral("Resul(") + m_fechaHoy + u')';
  QString propuesta = base;
  for (int n = 1; m_nombresCopia.contains(propuesta, Qt::CaseInsensitive) ||
                  BuscaNombre(m_carpetas.backup, propuesta).has_value();
       ++n)
    propuesta = base + u'-' + TextoNumero(n);
  return propuesta;
}

void FormAdmin::CmdCreaCopia_Click() {
  ColoreaModoCopia(true);
  QWidget* menu = m_menu[7];
  menu->findChild<QWidget*>(QStringLiteral("Frame1"))->show();
  menu->findChild<QWidget*>(QStringLiteral("CmdCopiaResul"))->show();
  menu->findChild<QWidget*>(QStringLiteral("CmdRecuperaResul"))->hide();
  menu->findChild<QWidget*>(QStringLiteral("LblDirec(2)"))->hide();
  menu->findChild<QLabel*>(QStringLiteral("LblDirec(0)"))->setText(PropuestaCopia());
}

void FormAdmin::CmdRecuperaCopia_Click() {
  ColoreaModoCopia(false);
  QWidget* menu = m_menu[7];
  menu->findChild<QWidget*>(QStringLiteral("Frame1"))->show();
  menu->findChild<QWidget*>(QStringLiteral("CmdCopiaResul"))->hide();
  auto* lee = menu->findChild<QWidget*>(QStringLiteral("CmdRecuperaResul"));
  lee->show();
  // Enabled again by ListaCopias_Click, so that nothing can be restored before a backup is picked.
  lee->setEnabled(false);
  menu->findChild<QLabel*>(QStringLiteral("LblDirec(0)"))->clear();
  menu->findChild<QWidget*>(QStringLiteral("LblDirec(2)"))->show();
  auto* lista = menu->findChild<QListWidget*>(QStringLiteral("ListaCopias"));
  // The list signals only a change of row. Going back to -1 lets a click on the backup chosen
  // before count as a new choice, and the blocker keeps the reset itself from signalling.
  const QSignalBlocker bloqueo(lista);
  lista->setCurrentRow(-1);
}

void FormAdmin::ListaCopias_Click(int posicion) {
  // Qt reports row -1 when no row is current; it must not be used as an index.
  if (posicion < 0 || posicion >= m_nombresCopia.size()) return;
  m_menu[7]->findChild<QLabel*>(QStringLiteral("LblDirec(0)"))->setText(m_nombresCopia[posicion]);
  m_menu[7]->findChild<QWidget*>(QStringLiteral("CmdRecuperaResul"))->setEnabled(true);
}

void FormAdmin::CmdCopiaResul_Click() {
  auto* nombre = m_menu[7]->findChild<QLabel*>(QStringLiteral("LblDirec(0)"));
  // A second press without a new name takes the next free one.
  nombre->setText(PropuestaCopia());
  const QString destino = m_carpetas.backup + u'/' + nombre->text();
  MuestraMensaje(QString(), Textos(31), QString());
  // The message has to last as long as the copy; it is hidden explicitly once the copy is over.
  m_mensajero->stop();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Resultado r = CreaCarpeta(m_carpetas.backup);
  // Tried only when the backup folder is there or could be made; otherwise r keeps the first
  // failure for the message below.
  if (r) r = CopiaPorEntradas(m_carpetas.resultados, destino);
  // An unfinished copy is not left to pass for a backup.
  if (!r && QFileInfo::exists(destino)) BorraCarpeta(destino);
  TerminaProgreso();
  QApplication::restoreOverrideCursor();
  m_mensaje->hide();
  // Reads the new folder into m_nombresCopia before the next name is proposed at the end.
  BuscaCopias();
  if (r)
    m_entorno.informa(this, Textos(28));
  else
    m_entorno.avisaError(this, TextoFallo(r, m_idioma));
  nombre->setText(PropuestaCopia());
}

void FormAdmin::CmdRecuperaResul_Click() {
  const QString nombre = m_menu[7]->findChild<QLabel*>(QStringLiteral("LblDirec(0)"))->text();
  // Only a backup of the list is restored, never a typed path.
  if (!m_nombresCopia.contains(nombre) || !ExisteCarpeta(m_carpetas.backup + u'/' + nombre)) return;
  if (!m_entorno.confirma(this, Textos(29), QStringLiteral("ZEV"))) return;
  const QString origen = m_carpetas.backup + u'/' + nombre;
  MuestraMensaje(QString(), Textos(31), QString());
  m_mensajero->stop();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const Resultado r = RestauraCopia(origen);
  TerminaProgreso();
  QApplication::restoreOverrideCursor();
  m_mensaje->hide();
  // Only a completed exchange calls for a reload; after a failure the tables in memory are left
  // alone.
  if (r) RecargaTablas();
  BuscaCopias();
  if (r)
    m_entorno.informa(this, Textos(30) + origen + TextoFallo(r, m_idioma));
  else
    m_entorno.avisaError(this, TextoFallo(r, m_idioma));
  // The list was refilled and has no chosen row, so another restore needs a new choice.
  m_menu[7]->findChild<QWidget*>(QStringLiteral("CmdRecuperaResul"))->setEnabled(false);
}

QString FormAdmin::EnLengua(const char* espanol, const char* ingles) const {
  // Language 0 takes the Spanish text and any other value the English one. The literals are read
  // as UTF-8 because the Spanish ones have accents.
  return QString::fromUtf8(m_idioma == 0 ? espanol : ingles);
}

// Copies entry by entry and goes on after a failure, gathering the reasons in fallos. One reason
// is enough to make the whole result a failure, and both callers then delete the partial copy.
Resultado FormAdmin::CopiaPorEntradas(const QString& origen, const QString& destino) {
  if (!ExisteCarpeta(origen)) return Resultado::Fallo(CausaFallo::CarpetaNoExiste, {origen});
  // The copy only goes into a folder made here, so files of an earlier copy never mix with it.
  if (QFileInfo::exists(destino)) return Resultado::Fallo(EnLengua("%1 ya existe", "%1 already exists").arg(destino));
  if (!QDir().mkpath(destino)) return Resultado::Fallo(CausaFallo::NoSeCreaCarpeta, {destino});
  const QStringList ficheros = Entradas(origen, QDir::Files | QDir::System);
  const QStringList carpetas = Entradas(origen, QDir::Dirs);
  // A step is one top-level entry: a folder counts as one however much it holds, so the bar may
  // rest on a large one.
  IniciaProgreso(static_cast<int>(ficheros.size() + carpetas.size()));
  QStringList fallos;
  for (const QString& f : ficheros) {
    QFile fichero(origen + u'/' + f);
    if (!fichero.copy(destino + u'/' + f)) fallos << QStringLiteral("%1: %2").arg(f, fichero.errorString());
    AvanzaProgreso();
  }
  for (const QString& c : carpetas) {
    if (const Resultado r = CopiaCarpeta(origen + u'/' + c, destino + u'/' + c); !r) fallos << TextoFallo(r, m_idioma);
    AvanzaProgreso();
  }
  // Qt's listing leaves out names that do not decode: they are copied on
  // their bytes, or named as failures.
  for (const QByteArray& f : FicherosIlegibles(origen))
    if (const Resultado r = CopiaFicheroIlegible(origen, f, destino); !r) fallos << TextoFallo(r, m_idioma);
  // Folders with such names are not copied, only reported, so a single one makes the result a
  // failure.
  for (const QByteArray& c : CarpetasIlegibles(origen))
    fallos << EnLengua("%1: el nombre de la carpeta no se puede leer y no se copia",
                       "%1: the folder's name cannot be read and it is not copied")
                  .arg(NombreVisible(c));
  if (fallos.isEmpty()) return Resultado::Bien();
  // At most the first three reasons are given, to keep the message short. The three values go in
  // one arg call, so a "%1" inside a file name is not taken for a place to fill.
  return Resultado::Fallo(EnLengua("No se copió todo de %1 a %2: %3", "Not everything was copied from %1 to %2: %3")
                              .arg(origen, destino, fallos.mid(0, 3).join(QStringLiteral("; "))));
}

Resultado FormAdmin::RestauraCopia(const QString& origen) {
  const QString resultados = m_carpetas.resultados;
  // Made beside the results folder, under the same parent, so that putting it in place is a rename
  // and not a second copy.
  const QString nueva = CarpetaLibre(resultados + QStringLiteral(".restaurando"));
  if (Resultado r = CopiaPorEntradas(origen, nueva); !r) {
    BorraCarpeta(nueva);
    return r;
  }
  // The replaced results get a free backup name, so they appear in the list afterwards and can be
  // restored like the others.
  const QString apartada = m_carpetas.backup + u'/' + PropuestaCopia();
  QDir dir;
  // Nothing has touched the results before this rename. If it fails, removing the new copy is
  // enough to be back at the start; if there is no results folder, there is nothing to move aside.
  if (ExisteCarpeta(resultados) && !dir.rename(resultados, apartada)) {
    BorraCarpeta(nueva);
    return Resultado::Fallo(EnLengua("No se puede apartar la carpeta %1; no se ha cambiado nada",
                                     "The folder %1 cannot be moved aside; nothing has been changed")
                                .arg(resultados));
  }
  if (!dir.rename(nueva, resultados)) {
    // The former results are put back under their name. The new copy is deleted only if that
    // works; otherwise both folders are kept and the message says where each one is.
    const bool repuesta = dir.rename(apartada, resultados);
    if (repuesta) BorraCarpeta(nueva);
    return Resultado::Fallo(repuesta ? EnLengua("No se puede poner la copia en %1; no se ha cambiado nada",
                                                "The backup cannot be put in %1; nothing has been changed")
                                           .arg(resultados)
                                     : EnLengua("No se puede poner la copia en %1. Los resultados anteriores están en %2 y la copia en %3",
                                                "The backup cannot be put in %1. The former results are in %2 and the backup in %3")
                                           .arg(resultados, apartada, nueva));
  }
  // The caller shows where the replaced results were kept.
  return {true, QStringLiteral("\n(") + apartada + u')', CausaFallo::Otra, {}};
}

void FormAdmin::IniciaProgreso(int pasos) {
  auto* progreso = m_menu[7]->findChild<QWidget*>(QStringLiteral("Progreso"));
  const double W = ATwips(width());
  const double H = ATwips(height());
  const RectTw barra = GeometriaTw(progreso);
  const auto div = [](double a, double b) { return static_cast<double>(DivEntera(a, b).value_or(0)); };
  MueveTw(progreso, div(W, 2) - div(barra.ancho, 2), div(4 * H, 5));
  m_anchoProgreso = static_cast<int>(barra.ancho);
  // With a bar of 7200 and 9 entries a step is 800. With no entries the divisor is 1, which avoids
  // a division by zero and shows a full bar.
  m_pasoProgreso = static_cast<int>(div(barra.ancho, pasos > 0 ? pasos : 1));
  m_avanceProgreso = m_pasoProgreso;
  // Draws the first step before anything is copied, so the bar runs one step ahead: 800 at the
  // start and 1600 after the first entry.
  AvanzaProgreso();
  progreso->show();
  progreso->raise();
  // Painted at once, because the copy holds the thread and an ordinary update would wait for the
  // event loop.
  progreso->repaint();
}

void FormAdmin::AvanzaProgreso() {
  auto* progreso = m_menu[7]->findChild<QWidget*>(QStringLiteral("Progreso"));
  const double alto = GeometriaTw(progreso).alto;
  // Capped because the bar runs a step ahead: in the example of 9 entries it is full after the
  // eighth, and the ninth would take it to 8000.
  const double ancho = std::min(m_avanceProgreso, m_anchoProgreso);
  ColocaTw(progreso->findChild<QWidget*>(QStringLiteral("Shape1")), {0, 0, static_cast<double>(ancho), alto});
  ColocaTw(progreso->findChild<QWidget*>(QStringLiteral("Shape2")), {0, alto / 3, static_cast<double>(ancho), alto / 3});
  m_avanceProgreso += m_pasoProgreso;
  progreso->repaint();
}

// Called after a copy whatever its result; it does nothing if the copy was refused before the bar
// was shown.
void FormAdmin::TerminaProgreso() { m_menu[7]->findChild<QWidget*>(QStringLiteral("Progreso"))->hide(); }

}  // namespace zev
