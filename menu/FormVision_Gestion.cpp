// The patient manager's controls: the search and edit bars with their tips,
// the ID and name boxes, the patient list and its order, the new-patient
// panel, the ID-change panel and the deletion question.

#include "FormVision.h"

#include "FiltroEventos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace zev {
namespace {

// Builds and lays out the patient manager and routes its input to handlers. CreaGestion makes the
// controls once, on frames that must already exist, and calls the creators of the other panels.
// DisponeGestion can run again whenever sizes change; it scales design twips by m_fxGestion and
// m_fyGestion and places the tips last, since they depend on the bars. Keys, presses and mouse
// moves arrive through small event-filter helpers. The tips in m_lbM are picked by the object name
// of the command under the pointer.
constexpr double kAnchoBotones1Tw = 6765;
// Each bar's width follows from its commands. The search bar's seven end at 60 + 6 * 960 + 860 =
// 6680 of 6765, the edit bar's five at 60 + 4 * 960 + 860 = 4760 of 4860. Adding a command means
// widening its bar.
constexpr double kAnchoBotones3Tw = 4860;
constexpr double kArribaBarraTw = 240;
constexpr double kAltoBarraTw = 600;
constexpr double kLadoComandoTw = 860;
// The step is 100 more than the command's width, which is the gap between neighbours.
constexpr double kPasoComandoTw = 960;
constexpr int kRelojYaestaMs = 1000;

// The key of a key press as the handlers take it: Enter 13, Esc 27, else
// the character typed (0 when none).
int TeclaAscii(const QKeyEvent* e) {
  // Both Enter keys, main and keypad, are tested by key code, so they give 13 whatever text the
  // event carries.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
  if (e->key() == Qt::Key_Escape) return 27;
  // Only the first UTF-16 unit counts: "a" gives 97, while a key without text, such as an arrow,
  // gives 0.
  return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
}

// Enter and Esc reach a handler; a handler that returns true eats the key.
void AlTeclear(QLineEdit* caja, std::function<bool(int)> manejador) {
  AlEvento(caja, [manejador](QEvent* e) {
    // The type test must come first, since it is what makes the cast to QKeyEvent valid. Other
    // events pass on to the box.
    if (e->type() != QEvent::KeyPress) return false;
    return manejador(TeclaAscii(static_cast<QKeyEvent*>(e)));
  });
}

void AlPinchar(QWidget* w, std::function<void()> manejador) {
  AlEvento(w, [manejador](QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress) manejador();
    // Returning false lets the press go on to the widget, so a line edit still takes the focus and
    // places its caret.
    return false;
  });
}

void AlMoverSobre(QWidget* w, std::function<void()> manejador) {
  // Without tracking, Qt reports moves only while a mouse button is held down.
  w->setMouseTracking(true);
  AlEvento(w, [manejador](QEvent* e) {
    if (e->type() == QEvent::MouseMove) manejador();
    return false;
  });
}

}  // namespace

// Needs the frames, the two ID boxes and the search bar already created, as it parents controls to
// them and installs filters on them. No geometry is set here; that is left to DisponeGestion.
void FormVision::CreaGestion() {
  m_g.nombre1 = new QLineEdit(m_frmID);
  m_g.nombre1->setObjectName(QStringLiteral("Nombre1"));
  m_g.lbl3 = CreaEtiqueta(m_frmID, QStringLiteral("Lbl(3)"));
  m_g.label3[0] = CreaEtiqueta(m_frmID, QStringLiteral("Label3(0)"));
  m_g.label3[0]->setText(QStringLiteral("ID"));
  m_g.label12 = CreaEtiqueta(m_frmID, QStringLiteral("Label12"));
  m_g.listaID = new QListWidget(m_frmID);
  m_g.listaID->setObjectName(QStringLiteral("ListaID"));
  m_g.listaID->setFont(QFont(QStringLiteral("Courier New"), 10, QFont::Bold));
  connect(m_g.listaID, &QListWidget::itemClicked, this, [this] { ListaID_Click(); });
  for (int i = 0; i < 2; ++i) {
    m_g.optOrden[i] = new QRadioButton(m_frmID);
    m_g.optOrden[i]->setObjectName(QStringLiteral("OptOrden(%1)").arg(i));
    connect(m_g.optOrden[i], &QRadioButton::clicked, this, [this, i] { OptOrden_Click(i); });
  }
  m_g.optOrden[0]->setText(QStringLiteral("ID"));
  // Setting the button from code emits no clicked signal, so the ID order is preselected without
  // running OptOrden_Click.
  m_g.optOrden[0]->setChecked(true);
  m_g.botones3 = CreaMarco(m_frmID, QStringLiteral("Botones3"));
  // Makes one command of a bar: a label that acts as a button. Its object name is also the key
  // MouseMoveComando looks up, so a new command needs an entry in that table to get a tip. The
  // glyph is read as UTF-8 because several are outside Latin-1.
  const auto comando = [this](QWidget* barra, const char* nombre, const char* glifo, void (FormVision::*clic)()) {
    EtiquetaClic* c = CreaImagen(barra, QString::fromLatin1(nombre));
    c->setText(QString::fromUtf8(glifo));
    c->setAlignment(Qt::AlignCenter);
    c->setFrameShape(QFrame::Panel);
    c->setMouseTracking(true);
    connect(c, &EtiquetaClic::Click, this, clic);
    connect(c, &EtiquetaClic::MouseMove, this, [this, c] { MouseMoveComando(c->objectName()); });
    return c;
  };
  m_g.cmdBusca = comando(m_botones1, "CmdBusca", "ID ?", &FormVision::CmdBusca_Click);
  m_g.cmdBuscaNom = comando(m_botones1, "CmdBuscaNom", "Ab ?", &FormVision::CmdBuscaNom_Click);
  m_g.cmdNuevo = comando(m_botones1, "CmdNuevo", "+", &FormVision::CmdNuevo_Click);
  m_g.cmdListaID = comando(m_botones1, "CmdListaID", "≡", &FormVision::CmdListaID_Click);
  m_g.cmdEditor = comando(m_botones1, "CmdEditor", "✎", &FormVision::CmdEditor_Click);
  m_g.cmdAyuda = comando(m_botones1, "CmdAyuda", "?", &FormVision::CmdAyuda_Click);
  m_g.cmdVale = comando(m_botones1, "CmdVale", "↩", &FormVision::CmdVale_Click);
  m_g.cmdActualiza = comando(m_g.botones3, "CmdActualiza", "✔", &FormVision::CmdActualiza_Click);
  m_g.cmdBorra = comando(m_g.botones3, "CmdBorra", "✖", &FormVision::CmdBorra_Click);
  m_g.cmdCambiaID = comando(m_g.botones3, "CmdCambiaID", "ID→", &FormVision::CmdCambiaID_Click);
  m_g.cmdAyuda2 = comando(m_g.botones3, "CmdAyuda2", "?", &FormVision::CmdAyuda2_Click);
  m_g.cmdExit = comando(m_g.botones3, "CmdExit", "←", &FormVision::CmdExit_Click);

  AlTeclear(m_dni2, [this](int k) { return DNI2_KeyPress(k); });
  AlTeclear(m_g.nombre1, [this](int k) { return Nombre1_KeyPress(k); });
  AlTeclear(m_dni1, [this](int k) { return DNI1_KeyPress(k); });
  AlPinchar(m_dni2, [this] { DNI2_Click(); });
  AlPinchar(m_g.nombre1, [this] { Nombre1_Click(); });
  AlPinchar(m_gestion, [this] { Gestion_Click(); });
  AlPinchar(m_labelGestion, [this] { LabelGestion_Click(); });
  AlMoverSobre(m_frmID, [this] { OcultaRotulos(); });
  // Tips 8 and 9 belong to CmdInforme and CmdPrinter and are cleared apart from the row under the
  // bars.
  AlMoverSobre(m_frmGestion, [this] {
    m_lbM[8]->hide();
    m_lbM[9]->hide();
  });
  m_g.relojYaesta = new QTimer(this);
  m_g.relojYaesta->setObjectName(QStringLiteral("RelojYaesta"));
  // Only the interval is set here; the timer is not started. A QTimer left in its default mode
  // repeats until it is stopped.
  m_g.relojYaesta->setInterval(kRelojYaestaMs);
  connect(m_g.relojYaesta, &QTimer::timeout, this, &FormVision::RelojYaesta_Timer);
  CreaNuevoPaciente();
  CreaCambiaID();
  CreaListas();
  CreaAgenda();
}

void FormVision::CreaNuevoPaciente() {
  m_g.nombre2 = new QLineEdit(m_frmNuevo);
  m_g.nombre2->setObjectName(QStringLiteral("Nombre2"));
  // No record file can hold a double quote inside a name.
  m_g.nombre2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), m_g.nombre2));
  // The validator drops a refused character without a word, so this signal is what lets the user
  // be told. An empty name still passes the pattern.
  connect(m_g.nombre2, &QLineEdit::inputRejected, this, &FormVision::AvisaComillas);
  m_g.lbl0 = CreaEtiqueta(m_frmNuevo, QStringLiteral("Lbl(0)"));
  m_g.label3[1] = CreaEtiqueta(m_frmNuevo, QStringLiteral("Label3(1)"));
  m_g.label3[1]->setText(QStringLiteral("ID:"));
  for (int i = 1; i <= 2; ++i) m_g.label8[i] = CreaEtiqueta(m_frmNuevo, QStringLiteral("Label8(%1)").arg(i));
  m_g.cmdIncluye = new QPushButton(m_frmNuevo);
  m_g.cmdIncluye->setObjectName(QStringLiteral("CmdIncluye"));
  connect(m_g.cmdIncluye, &QPushButton::clicked, this, &FormVision::CmdIncluye_Click);
  m_g.cmdCancelN = new QPushButton(m_frmNuevo);
  m_g.cmdCancelN->setObjectName(QStringLiteral("CmdCancelN"));
  connect(m_g.cmdCancelN, &QPushButton::clicked, this, &FormVision::CmdCancelN_Click);
  // The notices carry the captions Label2 (invalid ID) and Label11 (the
  // patient exists).
  QWidget* noVale = CreaMarco(this, QStringLiteral("NoVale"));
  // The two notice frames are kept in no member. DisponeNuevoPaciente reaches them through the
  // parent of their labels, so the labels must remain direct children.
  QWidget* yaEsta = CreaMarco(this, QStringLiteral("YaEsta"));
  m_g.noVale = CreaEtiqueta(noVale, QStringLiteral("Label2"));
  m_g.yaEsta = CreaEtiqueta(yaEsta, QStringLiteral("Label11"));
  for (QLabel* l : {m_g.noVale, m_g.yaEsta}) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    l->setPalette(p);
  }
}

void FormVision::CreaCambiaID() {
  m_g.cambia = CreaMarco(m_frmID, QStringLiteral("Cambia"));
  // These names have no parentheses: Label81 here is a different control from Label8(1) of the
  // new-patient panel.
  for (int i = 0; i < 6; ++i) m_g.label8x[i] = CreaEtiqueta(m_g.cambia, QStringLiteral("Label8%1").arg(i));
  m_g.id1 = CreaEtiqueta(m_g.cambia, QStringLiteral("ID1"));
  m_g.id2 = new QLineEdit(m_g.cambia);
  m_g.id2->setObjectName(QStringLiteral("ID2"));
  // Typed or pasted IDs are cut at 30 characters.
  m_g.id2->setMaxLength(30);
  m_g.cmdCambia = new QPushButton(m_g.cambia);
  m_g.cmdCambia->setObjectName(QStringLiteral("CmdCambia"));
  m_g.cmdCambia->setAutoFillBackground(true);
  connect(m_g.cmdCambia, &QPushButton::clicked, this, &FormVision::CmdCambia_Click);
  m_g.cmdCancelC = new QPushButton(m_g.cambia);
  m_g.cmdCancelC->setObjectName(QStringLiteral("CmdCancelC"));
  connect(m_g.cmdCancelC, &QPushButton::clicked, this, &FormVision::CmdCancelC_Click);
  AlMoverSobre(m_g.cambia, [this] {
    for (int i = 0; i < static_cast<int>(m_lbM.size()); ++i)
      if (i <= 7 || (i >= 10 && i <= 13)) m_lbM[i]->hide();
  });

  // The deletion question belongs to the window, not to m_frmID, so it is placed in window
  // coordinates below the message.
  m_g.frmElimina = CreaMarco(this, QStringLiteral("FrmElimina"));
  m_g.lblElimina = CreaEtiqueta(m_g.frmElimina, QStringLiteral("LblElimina"));
  m_g.lblElimina->setAlignment(Qt::AlignCenter);
  m_g.cmdSiElimina = new QPushButton(m_g.frmElimina);
  m_g.cmdSiElimina->setObjectName(QStringLiteral("CmdSiElimina"));
  connect(m_g.cmdSiElimina, &QPushButton::clicked, this, &FormVision::CmdSiElimina_Click);
  m_g.cmdNoElimina = new QPushButton(m_g.frmElimina);
  m_g.cmdNoElimina->setObjectName(QStringLiteral("CmdNoElimina"));
  connect(m_g.cmdNoElimina, &QPushButton::clicked, this, &FormVision::CmdNoElimina_Click);
}

// Expects m_frmID and m_mensaje to be placed and the two factors set and nonzero, because it
// measures the frames and divides by fx.
void FormVision::DisponeGestion() {
  // Design twips taken in the manager's proportion (1 up to 1920 x 1080).
  const double fx = m_fxGestion;
  const double fy = m_fyGestion;
  const auto en = [this](const RectTw& r) { return EnProporcion(r); };
  const auto mueve = [fx, fy](QWidget* w, double izquierda, double arriba) { MueveTw(w, izquierda * fx, arriba * fy); };
  const RectTw id = GeometriaTw(m_frmID);
  const auto barra = [&en](QWidget* b, const std::vector<EtiquetaClic*>& comandos) {
    for (int i = 0; i < static_cast<int>(comandos.size()); ++i)
      ColocaTw(comandos[i], en({60 + i * kPasoComandoTw, 60, kLadoComandoTw, kAltoBarraTw - 120}));
    b->show();
  };
  // The frame's width is already scaled, so it is divided by fx to centre in design twips, and en
  // scales the result again. With fx 1.25 a frame 10000 wide counts as 8000.
  ColocaTw(m_botones1, en({Centrado(id.ancho / fx, kAnchoBotones1Tw), kArribaBarraTw, kAnchoBotones1Tw, kAltoBarraTw}));
  barra(m_botones1, {m_g.cmdBusca, m_g.cmdBuscaNom, m_g.cmdNuevo, m_g.cmdListaID, m_g.cmdEditor, m_g.cmdAyuda,
                     m_g.cmdVale});
  ColocaTw(m_g.botones3, en({Centrado(id.ancho / fx, kAnchoBotones3Tw), kArribaBarraTw, kAnchoBotones3Tw, kAltoBarraTw}));
  barra(m_g.botones3, {m_g.cmdActualiza, m_g.cmdBorra, m_g.cmdCambiaID, m_g.cmdAyuda2, m_g.cmdExit});
  // Both bars occupy the same row, so only one should be seen at a time. The hide has to follow
  // barra, which ends by showing its bar.
  m_g.botones3->hide();
  ColocaTw(m_dni2, en({240, 1500, 2000, 420}));
  AjustaATexto(m_g.lbl3);
  mueve(m_g.lbl3, 2400, 1200);
  AjustaATexto(m_g.label3[0]);
  mueve(m_g.label3[0], 240, 1200);
  // This box stretches with the frame, so en cannot be used: id.ancho is already scaled and only
  // the fixed parts are multiplied. At scale 1 a frame 9000 wide gives a box of 6360, ending at
  // 8760 with a margin of 240.
  ColocaTw(m_g.nombre1, {2400 * fx, 1500 * fy, id.ancho - 2640 * fx, 420 * fy});
  AjustaATexto(m_g.label12);
  mueve(m_g.label12, 240, 2040);
  ColocaTw(m_g.optOrden[0], en({2400, 2000, 1200, 360}));
  ColocaTw(m_g.optOrden[1], en({3700, 2000, 2400, 360}));
  // The list takes the rest of the frame, with a margin of 240 at the left, right and bottom.
  ColocaTw(m_g.listaID, {240 * fx, 2520 * fy, id.ancho - 480 * fx, id.alto - (2520 + 240) * fy});
  DisponeNuevoPaciente();

  ColocaTw(m_g.cambia, en({0, 0, 6960, 3480}));
  for (int i = 0; i < 6; ++i) AjustaATexto(m_g.label8x[i]);
  mueve(m_g.label8x[0], 240, 120);
  mueve(m_g.label8x[4], 240, 600);
  ColocaTw(m_g.id1, en({2400, 600, 2400, 420}));
  mueve(m_g.label8x[5], 240, 1140);
  ColocaTw(m_g.id2, en({2400, 1140, 2400, 420}));
  // Labels 1 and 2 share the spot at 1680, and label 3 stands 400 lower, at 2080.
  for (int i = 1; i <= 3; ++i) mueve(m_g.label8x[i], 240, 1680 + (i == 3 ? 400 : 0));
  ColocaTw(m_g.cmdCambia, en({600, 2640, 2400, 600}));
  ColocaTw(m_g.cmdCancelC, en({3600, 2640, 2400, 600}));

  const RectTw mensaje = GeometriaTw(m_mensaje);
  // The deletion question keeps fixed twips, unlike the panels placed through en. This call sets
  // its size, and the next one centres it across the window.
  ColocaTw(m_g.frmElimina, {0, mensaje.Abajo() + 80, 7800, 1560});
  MueveTw(m_g.frmElimina, Centrado(ATwips(width()), 7800), mensaje.Abajo() + 80);
  ColocaTw(m_g.lblElimina, {120, 120, 7560, 480});
  // The buttons span 1800 to 3600 and 4200 to 6000, which leaves 1800 free on either side of the
  // 7800 frame.
  ColocaTw(m_g.cmdSiElimina, {1800, 840, 1800, 540});
  ColocaTw(m_g.cmdNoElimina, {4200, 840, 1800, 540});
  ColocaListas();
  // This must come after the bars and their commands are placed, because the tips are positioned
  // from their geometry.
  ColocaRotulos();
}

// The new-patient panel opens from the manager's "+" and also from the main
// page and a launch when the patient is not in the table, before the manager
// was ever opened: it is laid out with the other panels at start and again
// with the manager.
void FormVision::DisponeNuevoPaciente() {
  // The values in this method are plain twips, not multiplied by the manager's factors, so it can
  // run before those matter.
  ColocaTw(m_g.lbl0, {240, 900, 2000, 360});
  ColocaTw(m_g.nombre2, {2400, 600, 4560, 480});
  ColocaTw(m_dni1, {240, 600, 2000, 480});
  // Only the position changes; the size given above stays. The caption ends up over the name box,
  // as Label3(1) does over the ID box.
  MueveTw(m_g.lbl0, 2400, 240);
  ColocaTw(m_g.label3[1], {240, 240, 2000, 360});
  ColocaTw(m_g.label8[1], {240, 1320, 6720, 360});
  ColocaTw(m_g.label8[2], {240, 1800, 6720, 360});
  ColocaTw(m_g.cmdIncluye, {1200, 2640, 2200, 600});
  ColocaTw(m_g.cmdCancelN, {3800, 2640, 2200, 600});
  for (QLabel* l : {m_g.noVale, m_g.yaEsta}) {
    // The notice's frame is only sized here, not moved.
    DimensionaTw(l->parentWidget(), 6960, 480);
    ColocaTw(l, {0, 0, 6960, 480});
    // A shown child stays invisible while its parent is hidden, so showing or hiding the frame is
    // enough to switch the notice.
    l->show();
  }
}

void FormVision::ColocaRotulos() {
  // One row under the bars; a search-bar tip is centred under its command,
  // an edit-bar tip on the point 430 twips right of its command's left.
  const RectTw b1 = GeometriaTw(m_botones1);
  const RectTw b3 = GeometriaTw(m_g.botones3);
  const double fila = b1.Abajo();
  // The tips are fitted to their text first, because the centring below uses their widths.
  for (QLabel* l : m_lbM) AjustaATexto(l);
  // The command's left is relative to its bar, so the bar's left is added. At scale 1, with the
  // bar at 1000, a command at 1020 and 860 wide, and a tip 600 wide, the left is 40 + 1000 + 1020
  // + 130 = 2190 before RedondeaPar.
  const auto bajo = [&](int tip, EtiquetaClic* c) {
    const RectTw r = GeometriaTw(c);
    MueveTw(m_lbM[tip], RedondeaPar(40 * m_fxGestion + b1.izquierda + r.izquierda + (r.ancho - GeometriaTw(m_lbM[tip]).ancho) / 2),
            fila);
  };
  // The 430 is half of the command's design width of 860. At scale 1, with the bar at 1000, the
  // command at 60 and a tip 600 wide, the left is 1000 + 60 + 430 - 300 = 1190 before RedondeaPar.
  const auto bajoEdicion = [&](int tip, EtiquetaClic* c) {
    MueveTw(m_lbM[tip],
            RedondeaPar(b3.izquierda + GeometriaTw(c).izquierda + 430 * m_fxGestion - GeometriaTw(m_lbM[tip]).ancho / 2), fila);
  };
  bajo(0, m_g.cmdBusca);
  bajo(3, m_g.cmdAyuda);
  bajo(4, m_g.cmdVale);
  bajo(5, m_g.cmdBuscaNom);
  bajo(6, m_g.cmdListaID);
  bajo(7, m_g.cmdNuevo);
  bajo(12, m_g.cmdEditor);
  bajoEdicion(1, m_g.cmdActualiza);
  bajoEdicion(2, m_g.cmdBorra);
  bajoEdicion(11, m_g.cmdCambiaID);
  bajoEdicion(14, m_g.cmdExit);
  // Tip 10 copies the left of tip 3, so it must come after tip 3 is placed.
  MueveTw(m_lbM[10], GeometriaTw(m_lbM[3]).izquierda, fila);
  // These two tips leave the common row: each is centred under its own command, 120 scaled twips
  // below it, with no bar offset added.
  for (int i : {8, 9}) {
    EtiquetaClic* c = i == 8 ? m_g.cmdInforme : m_g.cmdPrinter;
    const RectTw r = GeometriaTw(c);
    MueveTw(m_lbM[i], RedondeaPar(r.izquierda + (r.ancho - GeometriaTw(m_lbM[i]).ancho) / 2), r.Abajo() + 120 * m_fyGestion);
  }
}

// Shows the tip of the command under the pointer. It runs on every mouse move over a command, so
// repeating it for the same one must do no harm. The name table is static and built only once.
void FormVision::MouseMoveComando(const QString& comando) {
  static const QHash<QString, int> kTip = {
      {QStringLiteral("CmdBusca"), 0},    {QStringLiteral("CmdActualiza"), 1}, {QStringLiteral("CmdBorra"), 2},
      {QStringLiteral("CmdAyuda"), 3},    {QStringLiteral("CmdAyuda2"), 3},    {QStringLiteral("CmdVale"), 4},
      {QStringLiteral("CmdBuscaNom"), 5}, {QStringLiteral("CmdListaID"), 6},   {QStringLiteral("CmdNuevo"), 7},
      {QStringLiteral("CmdCambiaID"), 11}, {QStringLiteral("CmdEditor"), 12},  {QStringLiteral("CmdExit"), 14}};
  // The report and printer tips exclude each other. Returning here leaves the tips under the bars
  // and the doctor's caption as they are.
  if (comando == u"CmdInforme" || comando == u"CmdPrinter") {
    const bool informe = comando == u"CmdInforme";
    m_lbM[8]->setVisible(informe);
    m_lbM[9]->setVisible(!informe);
    m_lbM[informe ? 8 : 9]->raise();
    return;
  }
  const auto tip = kTip.constFind(comando);
  // A name without an entry leaves before anything is hidden, so the tips stay unchanged.
  if (tip == kTip.constEnd()) return;
  // Hiding the others first keeps two tips of the row from showing together.
  OcultaRotulos();
  m_lbM[*tip]->show();
  m_lbM[*tip]->raise();
  // The tips' row is the band the doctor's caption stands in: a tip over it
  // takes the band until the tips are hidden again, so neither is read
  // through the other.
  const QRect enForm(m_lbM[*tip]->mapTo(this, QPoint()), m_lbM[*tip]->size());
  if (m_tdoctor1->isVisible() && enForm.intersects(QRect(m_tdoctor1->mapTo(this, QPoint()), m_tdoctor1->size()))) {
    m_tdoctor1->hide();
    // Set only when a visible caption was hidden here, which tells this case from a caption that
    // was already hidden for another reason.
    m_doctorBajoRotulo = true;
  }
}

}  // namespace zev
