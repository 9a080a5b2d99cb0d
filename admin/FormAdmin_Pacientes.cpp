// The patient screens: the new-patient screen Menu(1) and the patients
// screen Menu(2) with its list, sort options, editor, merge question and the
// delete question it shares with the doctors screen. Their handlers are in
// FormAdmin_PacientesEdicion.cpp.

#include "FormAdmin.h"

#include "DisposicionAdmin.h"

#include "ControlesAdmin.h"
#include "ListasAdmin.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLineEdit>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace zev {
namespace {

QFont FuentePanel() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(11);
  f.setBold(true);
  return f;
}

double Entero(double x) { return static_cast<double>(static_cast<int64_t>(RedondeaPar(x))); }

}  // namespace

void FormAdmin::CreaFrmBorra() {
  m_frmBorra = new QWidget(this);
  m_frmBorra->setObjectName(QStringLiteral("FrmBorra"));
  m_frmBorra->setFont(FuentePanel());
  ColocaTw(m_frmBorra, {0, 0, 7200, 2400});
  auto* caja = new QWidget(m_frmBorra);
  caja->setObjectName(QStringLiteral("Picture1"));
  ColocaTw(caja, {120, 120, 6960, 1200});
  for (int i : {3, 4}) {
    m_lineas[i]->setParent(caja);
    m_lineas[i]->setAlignment(Qt::AlignCenter);
    ColocaTw(m_lineas[i], {0, i == 3 ? 120.0 : 600.0, 6960, 480});
    m_lineas[i]->show();
  }
  auto* borra = new QPushButton(m_frmBorra);
  borra->setObjectName(QStringLiteral("CmdBorra"));
  ColocaTw(borra, {840, 1560, 2400, 600});
  auto* cancela = new QPushButton(m_frmBorra);
  cancela->setObjectName(QStringLiteral("CmdCancelB"));
  ColocaTw(cancela, {3960, 1560, 2400, 600});
  connect(borra, &QPushButton::clicked, this, &FormAdmin::CmdBorra_Click);
  connect(cancela, &QPushButton::clicked, this, &FormAdmin::CmdCancelB_Click);
  m_frmBorra->hide();
}

void FormAdmin::CreaMenuNuevo() {
  QWidget* menu = m_menu[1];
  auto* frm = new QWidget(menu);
  frm->setObjectName(QStringLiteral("FrmNuevo"));
  frm->setFont(FuentePanel());
  ColocaTw(frm, {0, 0, 9000, 3900});
  CreaLabelN(frm, 10, QStringLiteral("ID: "), {240, 300, 1500, 480});
  m_dni1 = CreaCaja(frm, QStringLiteral("DNI1"));
  ColocaTw(m_dni1, {1800, 300, 2400, 480});
  CreaLabelN(frm, 11, QStringLiteral("Nombre:"), {240, 960, 1500, 480});
  m_nombre1 = CreaCaja(frm, QStringLiteral("Nombre1"));
  connect(m_nombre1, &QLineEdit::inputRejected, this, &FormAdmin::AvisaComillas);
  ColocaTw(m_nombre1, {1800, 960, 6900, 480});
  CreaLabelN(frm, 8, QString(), {240, 1620, 8600, 420});
  CreaLabelN(frm, 9, QString(), {240, 2100, 8600, 420});
  auto* yaEsta2 = new QWidget(frm);
  yaEsta2->setObjectName(QStringLiteral("YaEsta2"));
  ColocaTw(yaEsta2, {240, 2760, 8520, 600});
  CreaLabelN(yaEsta2, 6, QString(), {120, 60, 8280, 480});
  CreaLabelN(yaEsta2, 7, QString(), {120, 60, 8280, 480});
  yaEsta2->hide();

  auto* incluye = CreaImagen(menu, QStringLiteral("CmdIncluye"), QPixmap());
  auto* lblIncluye = new EtiquetaClic(menu);
  lblIncluye->setObjectName(QStringLiteral("LblIncluye"));
  lblIncluye->setAttribute(Qt::WA_TranslucentBackground);
  auto* vuelta = CreaImagen(menu, QStringLiteral("CmdM1"), QPixmap());
  connect(incluye, &EtiquetaClic::Click, this, &FormAdmin::CmdIncluye_Click);
  connect(lblIncluye, &EtiquetaClic::Click, this, &FormAdmin::CmdIncluye_Click);
  connect(vuelta, &EtiquetaClic::Click, this, &FormAdmin::CmdM1_Click);
  connect(m_dni1, &QLineEdit::returnPressed, this, [this] { m_nombre1->setFocus(); });
}

void FormAdmin::CreaMenuPacientes() {
  QWidget* menu = m_menu[2];
  auto* lista = new QWidget(menu);
  lista->setObjectName(QStringLiteral("ListaPacientes"));
  lista->setFont(FuentePanel());
  ColocaTw(lista, {0, 0, kAnchoListaPacientesTw, 8000});
  m_listPac = CreaListaFija(lista, QStringLiteral("ListPac"));
  ColocaTw(m_listPac, {120, 1300, 11760, 6300});
  connect(m_listPac, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListPac_Click(m_listPac->row(item)); });
  auto* imprime = CreaImagen(lista, QStringLiteral("CmdPrintPacientes"), DibujaIconoImpresora(48));
  ColocaTw(imprime, {11040, 120, 720, 720});
  connect(imprime, &EtiquetaClic::Click, this, &FormAdmin::CmdPrintPacientes_Click);

  const std::array<QString, 8> disenos{QStringLiteral("Lista de pacientes"), QStringLiteral("ID"),
                                       QStringLiteral("Nombre"), QStringLiteral("Tests"), QString(),
                                       QString(), QStringLiteral("ID"), QString()};
  for (int i = 0; i < 8; ++i) {
    QWidget* padre = i < 5 ? lista : menu;
    auto* l = new EtiquetaClic(padre);
    l->setObjectName(QStringLiteral("CabePac(%1)").arg(i));
    l->setText(disenos[i]);
    l->setAttribute(Qt::WA_TranslucentBackground);
    m_cabePac[i] = l;
    connect(l, &EtiquetaClic::Click, this, [this, i] { CabePac_Click(i); });
  }
  ColocaTw(m_cabePac[0], {240, 120, 6000, 420});
  ColocaTw(m_cabePac[4], {6600, 120, 4200, 420});
  // The column heads stand over the columns of the list lines.
  ColocaTw(m_cabePac[1], {360, 780, 1500, 420});
  ColocaTw(m_cabePac[2], {2300, 780, 4000, 420});
  ColocaTw(m_cabePac[3], {8900, 780, 1500, 420});
  m_opcion = CreaImagen(menu, QStringLiteral("Opcion"), QPixmap());
  m_opcion->setText(QStringLiteral("\u25BA"));
  connect(m_opcion, &EtiquetaClic::Click, this, &FormAdmin::Opcion_Click);

  auto* datos = new QWidget(menu);
  datos->setObjectName(QStringLiteral("DatosPaciente"));
  datos->setFont(FuentePanel());
  ColocaTw(datos, {0, 0, 6600, 4200});
  CreaLabelN(datos, 0, QStringLiteral("ID: "), {240, 240, 1200, 480});
  m_dni0 = CreaCaja(datos, QStringLiteral("DNI0"));
  ColocaTw(m_dni0, {1440, 240, 2400, 480});
  CreaLabelN(datos, 5, QString(), {240, 900, 1200, 480});
  m_nombre0 = CreaCaja(datos, QStringLiteral("Nombre0"));
  connect(m_nombre0, &QLineEdit::inputRejected, this, &FormAdmin::AvisaComillas);
  ColocaTw(m_nombre0, {1440, 900, 5000, 480});
  m_numPruebas = CreaEtiqueta(datos, QStringLiteral("NumPruebas"));
  m_numPruebas->setAttribute(Qt::WA_TranslucentBackground);
  ColocaTw(m_numPruebas, {240, 1560, 6000, 420});
  CreaLabelN(datos, 2, QString(), {240, 2220, 6200, 420});
  CreaLabelN(datos, 1, QString(), {240, 2700, 6200, 420});
  CreaLabelN(datos, 16, QString(), {240, 2220, 6200, 420});
  CreaLabelN(datos, 17, QString(), {240, 2700, 6200, 420});
  auto* yaEsta = new QWidget(datos);
  yaEsta->setObjectName(QStringLiteral("YaEsta"));
  ColocaTw(yaEsta, {120, 3300, 6360, 600});
  CreaLabelN(yaEsta, 3, QString(), {120, 60, 6120, 480});
  CreaLabelN(yaEsta, 4, QString(), {120, 60, 6120, 480});
  yaEsta->hide();

  m_unePacientes = new QWidget(menu);
  m_unePacientes->setObjectName(QStringLiteral("UnePacientes"));
  m_unePacientes->setFont(FuentePanel());
  // The question stands where the editor does and covers it whole, so that
  // the editor's boxes never show through it.
  ColocaTw(m_unePacientes, {0, 0, 6600, 4200});
  QLabel* pregunta = CreaEtiqueta(m_unePacientes, QStringLiteral("MensaUne"));
  ColocaTw(pregunta, {120, 240, 6360, 1800});
  pregunta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  auto* si = new QPushButton(m_unePacientes);
  si->setObjectName(QStringLiteral("CmdUnePac"));
  ColocaTw(si, {600, 2520, 2400, 600});
  auto* cancela = new QPushButton(m_unePacientes);
  cancela->setObjectName(QStringLiteral("CmdCancelUne"));
  ColocaTw(cancela, {3600, 2520, 2400, 600});
  connect(si, &QPushButton::clicked, this, &FormAdmin::CmdUnePac_Click);
  connect(cancela, &QPushButton::clicked, this, &FormAdmin::CmdCancelUne_Click);
  m_unePacientes->hide();

  for (int i = 0; i < 3; ++i) {
    m_cmdM2[i] = CreaImagen(menu, QStringLiteral("CmdM2(%1)").arg(i), QPixmap());
    m_lblM2[i] = new EtiquetaClic(menu);
    m_lblM2[i]->setObjectName(QStringLiteral("LblM2(%1)").arg(i));
    m_lblM2[i]->setAttribute(Qt::WA_TranslucentBackground);
    connect(m_cmdM2[i], &EtiquetaClic::Click, this, [this, i] { CmdM2_Click(i); });
    connect(m_lblM2[i], &EtiquetaClic::Click, this, [this, i] { CmdM2_Click(i); });
  }
  CreaFrmBorra();
}

void FormAdmin::DisponeMenuNuevo() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  if (m_agenda) m_agenda->hide();
  QWidget* menu = m_menu[1];
  PonFondo(m_menu[1], 2);
  AjustaATexto(m_lbPortada[1]);
  MueveTw(m_lbPortada[1], Centrado(W, GeometriaTw(m_lbPortada[1]).ancho), ArribaTitulo(H, H / 10));
  ColocaTw(m_imgAyuda[6], {28 * W / 30, H / 35, W / 22, W / 22});
  // The editor takes the screen's proportion to the design screen, as its
  // drawn panel does, growing only where a text would not fit: at its
  // design width it is wider than that panel on 1024 x 768.
  auto* frm = menu->findChild<QWidget*>(QStringLiteral("FrmNuevo"));
  const Proporciones p = ProporcionesQueCaben({frm}, ProporcionAncho(W), ProporcionAlto(H));
  EscalaDesdeDiseno(frm, p.fx, p.fy);
  const RectTw f = GeometriaTw(frm);
  MueveTw(frm, Centrado(W, f.ancho), Centrado(H, f.alto));
  auto* vuelta = menu->findChild<EtiquetaClic*>(QStringLiteral("CmdM1"));
  vuelta->FijaImagen(CargaImagen(m_carpetas.Graficos() + QStringLiteral("Volver.png")));
  ColocaTw(vuelta, {W / 40, 18 * H / 20, 4.3 * W / 20, H / 16});
  auto* incluye = menu->findChild<EtiquetaClic*>(QStringLiteral("CmdIncluye"));
  incluye->FijaImagen(m_imagenBoton);
  const RectTw cmd{Centrado(W, W / 3), 7.65 * H / 10, W / 3, 13 * H / 160};
  ColocaTw(incluye, cmd);
  // The caption keeps its point size while the picture grows with the
  // screen: it stands centred down the picture, not at a fixed fraction.
  auto* lblIncluye = menu->findChild<QLabel*>(QStringLiteral("LblIncluye"));
  AjustaATexto(lblIncluye);
  const RectTw letrero = GeometriaTw(lblIncluye);
  MueveTw(lblIncluye, Centrado(W, letrero.ancho), cmd.arriba + Centrado(cmd.alto, letrero.alto));
  lblIncluye->raise();
}

void FormAdmin::DisponeMenuPacientes() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  const double a = Entero(H / 16);
  const double b = Entero(W / 12);
  QWidget* menu = m_menu[2];
  PonFondo(m_menu[2], 3);
  for (int i = 0; i < 3; ++i) {
    const RectTw cmd{Entero(0.7 * b), Entero(3.15 * a) + i * Entero(1.56 * a), 3.33 * b, 1.3 * a};
    m_cmdM2[i]->FijaImagen(m_imagenBoton);
    ColocaTw(m_cmdM2[i], cmd);
    AjustaATexto(m_lblM2[i]);
    const RectTw letrero = GeometriaTw(m_lblM2[i]);
    MueveTw(m_lblM2[i], cmd.izquierda + Centrado(cmd.ancho, letrero.ancho),
            cmd.arriba + Centrado(cmd.alto, letrero.alto));
    m_cmdM2[i]->show();
    m_lblM2[i]->show();
    m_lblM2[i]->raise();
  }
  ColocaTw(m_imgAyuda[2], {28 * W / 30, H / 35, W / 22, W / 22});
  AjustaATexto(m_lbPortada[2]);
  MueveTw(m_lbPortada[2], Centrado(W, GeometriaTw(m_lbPortada[2]).ancho), H / 20);
  // The list stands right of the commands, which are placed in fractions
  // of the width: its design width and margin take the same proportion.
  auto* lista = menu->findChild<QWidget*>(QStringLiteral("ListaPacientes"));
  const double ancho = kAnchoListaPacientesTw * ProporcionAncho(W);
  ColocaTw(lista, {W - ancho - 120 * ProporcionAncho(W), 4 * H / 20, ancho, 15 * H / 20});
  AjustaPanelLista(ancho, kAnchoListaPacientesTw, m_listPac, {m_cabePac[0], m_cabePac[4]},
                   menu->findChild<QWidget*>(QStringLiteral("CmdPrintPacientes")));
  const RectTw lp = GeometriaTw(m_listPac);
  ColocaTw(m_listPac, {lp.izquierda, lp.arriba, lp.ancho, 15 * H / 20 - 1700});
  ColocaColumnasPacientes();
  for (int i : {5, 6, 7}) AjustaATexto(m_cabePac[i]);
  AjustaATexto(m_opcion);
  // The caption, the mark and the options are placed in fractions of the
  // width but keep their point size: on a narrow screen each stands at
  // least 60 twips right of the one before it.
  MueveTw(m_cabePac[5], 2 * W / 30, 2 * H / 40);
  const double izquierdaMarca = std::max(5.3 * W / 30, GeometriaTw(m_cabePac[5]).Derecha() + 60);
  MueveTw(m_opcion, izquierdaMarca, m_ordenadoPorID ? H / 40 : 3 * H / 40);
  const double izquierdaOpciones = std::max(6 * W / 30, GeometriaTw(m_opcion).Derecha() + 60);
  MueveTw(m_cabePac[6], izquierdaOpciones, H / 40);
  MueveTw(m_cabePac[7], izquierdaOpciones, 3 * H / 40);
  ColocaTw(m_cmdVuelta[2], {W / 40, 17.6 * H / 20, 2.2 * b, 1.4 * a});
  // The editor and the merge question stand under the commands, from their
  // left edge, and above the back arrow, as they do on the design screen.
  const auto abajoComandos = [](double alto) {
    const double a = Entero(alto / 16);
    return Entero(3.15 * a) + 2 * Entero(1.56 * a) + 1.3 * a;
  };
  // Both take the screen's proportion to the design screen, as the commands
  // above them do, and the question keeps covering the editor whole.
  std::vector<QWidget*> paneles;
  for (const char* nombre : {"DatosPaciente", "UnePacientes"})
    paneles.push_back(menu->findChild<QWidget*>(QLatin1String(nombre)));
  const Proporciones f = ProporcionesQueCaben(paneles, ProporcionAncho(W), ProporcionAlto(H));
  for (QWidget* panel : paneles) {
    EscalaDesdeDiseno(panel, f.fx, f.fy);
    const double alto = GeometriaTw(panel).alto;
    MueveTw(panel, Entero(0.7 * b),
            ArribaEnBanda(abajoComandos(H), 17.6 * H / 20, alto, abajoComandos(kAltoDisenoTw),
                          17.6 * kAltoDisenoTw / 20, 21 * kAltoDisenoTw / 40));
  }
  const RectTw borra = GeometriaTw(m_frmBorra);
  ColocaTw(m_frmBorra, {GeometriaTw(m_cmdM2[0]).izquierda, GeometriaTw(m_cmdM2[0]).arriba, borra.ancho, borra.alto});
  lista->show();
  m_cmdVuelta[2]->show();
}

// The list shows as many characters of a line as its width holds, room kept
// for the scroll bar a long list brings. Where that is less than the 58 a
// line takes, the lines are fitted to it (the printout keeps the whole line)
// and the count's head ends where the counts end, so that every column and
// its head are read inside the panel without scrolling sideways.
void FormAdmin::ColocaColumnasPacientes() {
  QStyle* estilo = m_listPac->style();
  const int margenTexto = estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_listPac) + 1;
  const int anchoCaracter = std::max(1, QFontMetrics(m_listPac->font()).horizontalAdvance(u'0'));
  const int anchoTexto = m_listPac->width() - 2 * m_listPac->frameWidth() -
                         estilo->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_listPac) - 2 * margenTexto;
  m_columnasPac = std::max(1, anchoTexto / anchoCaracter);
  for (int i = 0; i < m_listPac->count() && i < static_cast<int>(m_pacientes.size()); ++i)
    m_listPac->item(i)->setText(LineaPacientePantalla(m_pacientes[i], m_columnasPac));
  const RectTw nombre = DisenoTw(m_cabePac[2]);
  const RectTw pruebas = DisenoTw(m_cabePac[3]);
  if (m_columnasPac >= kFinCuentaPaciente) {
    ColocaTw(m_cabePac[2], nombre);
    ColocaTw(m_cabePac[3], pruebas);
    return;
  }
  AjustaATexto(m_cabePac[3]);
  const int finCuenta = m_listPac->x() + m_listPac->frameWidth() + margenTexto + m_columnasPac * anchoCaracter;
  const double izquierda = ATwips(finCuenta - m_cabePac[3]->width());
  MueveTw(m_cabePac[3], izquierda, pruebas.arriba);
  ColocaTw(m_cabePac[2], {nombre.izquierda, nombre.arriba, std::min(nombre.ancho, izquierda - 60 - nombre.izquierda),
                          nombre.alto});
}

void FormAdmin::AbrePacientes() {
  RecargaPacientesSiCambiaron();
  ActivaComandosPaciente(false, false);
  MuestraPistasPaciente(false);
  LlenaListaPacientes();
  m_dni1->clear();
  m_nombre1->clear();
}

}  // namespace zev
