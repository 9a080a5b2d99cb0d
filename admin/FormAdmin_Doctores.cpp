// The doctors screen Menu(3): the list, the data panel in its adding and
// editing modes, the duplicate check, deleting and printing.

#include "FormAdmin.h"

#include "DisposicionAdmin.h"

#include "ControlesAdmin.h"
#include "ListasAdmin.h"

#include "Codificador.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Impresion.h"
#include "Numeros.h"
#include "RegistroCambios.h"
#include "Twips.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <optional>

namespace zev {
namespace {

// Builds, lays out and runs the doctors screen, and writes its changes to the doctors file and the
// change log. A click in the list or the add command sets m_doctorElegido and m_doctorNuevo, which
// tell saving and deleting what to act on. Saving checks the input, looks for duplicates in
// memory, then hands AplicaDoctores a change that repeats the duplicate check on the list it is
// given; a success is logged with AnotaCambio. CreaMenuDoctores must run first, since the other
// methods use the widgets it makes.
constexpr int kTeclaEsc = 27;

// The value is rounded by RedondeaPar before the cast, which by itself would just cut off the
// fraction.
double Entero(double x) { return static_cast<double>(static_cast<int64_t>(RedondeaPar(x))); }

}  // namespace

void FormAdmin::CreaMenuDoctores() {
  QWidget* menu = m_menu[3];
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPointSize(11);
  fuente.setBold(true);
  auto* lista = new QWidget(menu);
  lista->setObjectName(QStringLiteral("ListaDoctores"));
  lista->setFont(fuente);
  ColocaTw(lista, {0, 0, kAnchoListaDoctoresTw, 8000});
  m_listDoc = CreaListaFija(lista, QStringLiteral("ListDoc"));
  ColocaTw(m_listDoc, {120, 1300, 8760, 6300});
  connect(m_listDoc, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ListDoc_Click(m_listDoc->row(item)); });
  auto* imprime = CreaImagen(lista, QStringLiteral("CmdPrintDoctores"), DibujaIconoImpresora(48));
  ColocaTw(imprime, {8040, 120, 720, 720});
  connect(imprime, &EtiquetaClic::Click, this, &FormAdmin::CmdPrintDoctores_Click);
  // The headings are not numbered from left to right: 1 stands at 360, 3 at 1500 and 2 at 2800.
  // Printing has to follow the same order.
  const std::array<RectTw, 4> cabeceras{RectTw{240, 120, 6000, 420}, RectTw{360, 780, 1200, 420},
                                        RectTw{2800, 780, 3000, 420}, RectTw{1500, 780, 1200, 420}};
  for (int i = 0; i < 4; ++i) {
    QLabel* l = CreaEtiqueta(lista, QStringLiteral("CabeDoc(%1)").arg(i));
    l->setAttribute(Qt::WA_TranslucentBackground);
    ColocaTw(l, cabeceras[i]);
  }

  auto* datos = new QWidget(menu);
  datos->setObjectName(QStringLiteral("DatosDoctor"));
  datos->setFont(fuente);
  ColocaTw(datos, {0, 0, 6600, 4200});
  // Box 0 takes the code, 1 the name and 2 the password. Every method here that reads m_datDoc
  // relies on this order.
  const std::array<Entrada, 3> entradas{Entrada::CodigoDoctor, Entrada::Libre, Entrada::ClaveDoctor};
  const std::array<double, 3> anchos{1500, 4600, 1200};
  for (int i = 0; i < 3; ++i) {
    QLabel* l = CreaEtiqueta(datos, QStringLiteral("LblDoc(%1)").arg(i));
    l->setAttribute(Qt::WA_TranslucentBackground);
    // Rows are 660 twips apart, so the three boxes start at 240, 900 and 1560. The last ends at
    // 2040, above the hints that begin at 2340.
    ColocaTw(l, {240, 240 + 660.0 * i, 1500, 480});
    m_datDoc[i] = CreaCaja(datos, QStringLiteral("DatDoc(%1)").arg(i), entradas[i]);
    ColocaTw(m_datDoc[i], {1800, 240 + 660.0 * i, anchos[i], 480});
    if (entradas[i] == Entrada::Libre) connect(m_datDoc[i], &QLineEdit::inputRejected, this, &FormAdmin::AvisaComillas);
    // Escape empties just the box it was pressed in and counts as handled; other events answer
    // false. The index is captured by value because the loop variable is gone when the event
    // comes.
    AlEvento(m_datDoc[i], [this, i](QEvent* e) {
      if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape) return false;
      DatDoc_KeyPress(i, kTeclaEsc);
      return true;
    });
  }
  // Five hints share two lines: 12, 14 and 18 lie at 2340, 13 and 15 at 2820. MuestraPistasDoctor
  // has to keep those on the same line from showing together.
  for (int n : {12, 13, 14, 15, 18})
    CreaLabelN(datos, n, QString(), {240, (n == 13 || n == 15) ? 2820.0 : 2340.0, 6200, 420});
  for (int i = 0; i < 3; ++i) {
    m_cmdM3[i] = CreaImagen(menu, QStringLiteral("CmdM3(%1)").arg(i), QPixmap());
    m_lblM3[i] = new EtiquetaClic(menu);
    m_lblM3[i]->setObjectName(QStringLiteral("LblM3(%1)").arg(i));
    m_lblM3[i]->setAttribute(Qt::WA_TranslucentBackground);
    // Picture and caption are separate widgets, so both are connected; otherwise a click on the
    // words would do nothing.
    connect(m_cmdM3[i], &EtiquetaClic::Click, this, [this, i] { CmdM3_Click(i); });
    connect(m_lblM3[i], &EtiquetaClic::Click, this, [this, i] { CmdM3_Click(i); });
  }
}

void FormAdmin::DisponeMenuDoctores() {
  // Commands, return, help and title stand where the patients screen has
  // them (DisponeMenuPacientes runs first).
  const double W = ATwips(width());
  const double H = ATwips(height());
  QWidget* menu = m_menu[3];
  PonFondo(m_menu[3], 3);
  for (int i = 0; i < 3; ++i) {
    const RectTw cmd = GeometriaTw(m_cmdM2[i]);
    m_cmdM3[i]->FijaImagen(m_imagenBoton);
    ColocaTw(m_cmdM3[i], cmd);
    // The caption must take the size of its text before it is measured, or it would be centred by
    // its old size.
    AjustaATexto(m_lblM3[i]);
    const RectTw letrero = GeometriaTw(m_lblM3[i]);
    MueveTw(m_lblM3[i], cmd.izquierda + Centrado(cmd.ancho, letrero.ancho),
            cmd.arriba + Centrado(cmd.alto, letrero.alto));
    m_cmdM3[i]->show();
    m_lblM3[i]->show();
    m_lblM3[i]->raise();
  }
  ColocaTw(m_cmdVuelta[3], GeometriaTw(m_cmdVuelta[2]));
  ColocaTw(m_imgAyuda[3], GeometriaTw(m_imgAyuda[2]));
  AjustaATexto(m_lbPortada[3]);
  MueveTw(m_lbPortada[3], Centrado(W, GeometriaTw(m_lbPortada[3]).ancho), H / 20);
  // The list takes its design width in the screen's proportion, as the
  // commands beside it do.
  auto* lista = menu->findChild<QWidget*>(QStringLiteral("ListaDoctores"));
  const double ancho = kAnchoListaDoctoresTw * ProporcionAncho(W);
  const RectTw cmd0 = GeometriaTw(m_cmdM3[0]);
  // Centres the list in the space to the right of the commands. With W 15000, a list 9000 wide and
  // commands ending at 3000, it is 6000 / 2 + 3000 / 2 = 4500, which leaves 1500 free on either
  // side.
  const double izquierda = Entero(W - ancho) / 2 + Entero(cmd0.ancho + cmd0.izquierda) / 2;
  ColocaTw(lista, {static_cast<double>(static_cast<int64_t>(izquierda)), 4 * H / 20, ancho, 15 * H / 20});
  AjustaPanelLista(ancho, kAnchoListaDoctoresTw, m_listDoc, {lista->findChild<QWidget*>(QStringLiteral("CabeDoc(0)"))},
                   lista->findChild<QWidget*>(QStringLiteral("CmdPrintDoctores")));
  const RectTw ld = GeometriaTw(m_listDoc);
  // Runs after AjustaPanelLista and changes just the height it left. The 1700 twips held back from
  // the panel's height make room for the title and headings above the rows.
  ColocaTw(m_listDoc, {ld.izquierda, ld.arriba, ld.ancho, 15 * H / 20 - 1700});
  lista->show();
  // The editor stands under the commands, from their left edge, in the
  // screen's proportion to the design screen as they are.
  QWidget* datos = menu->findChild<QWidget*>(QStringLiteral("DatosDoctor"));
  const Proporciones f = ProporcionesQueCaben({datos}, ProporcionAncho(W), ProporcionAlto(H));
  EscalaDesdeDiseno(datos, f.fx, f.fy);
  MueveTw(datos, cmd0.izquierda, 10 * H / 20);
  m_cmdVuelta[3]->show();
}

// Picture and caption are switched together, since either one starts the command while enabled.
// Adding and returning are not touched here.
void FormAdmin::ActivaComandosDoctor(bool borrar, bool guardar) {
  m_cmdM3[1]->setEnabled(borrar);
  m_lblM3[1]->setEnabled(borrar);
  m_cmdM3[2]->setEnabled(guardar);
  m_lblM3[2]->setEnabled(guardar);
}

// Idle shows 12 and 13, editing 14 and 15, adding 15 and 18, so each of the two hint lines holds
// one text at a time. Callers never pass both flags as true.
void FormAdmin::MuestraPistasDoctor(bool editando, bool nuevo) {
  m_labelN.value(12)->setVisible(!editando && !nuevo);
  m_labelN.value(13)->setVisible(!editando && !nuevo);
  m_labelN.value(14)->setVisible(editando);
  m_labelN.value(15)->setVisible(editando || nuevo);
  m_labelN.value(18)->setVisible(nuevo);
}

void FormAdmin::VaciaDatosDoctor() {
  for (QLineEdit* c : m_datDoc) c->clear();
}

void FormAdmin::AbreDoctores() {
  // The reload comes before the list is filled, so that the rows show the doctors now in memory.
  // The choice is dropped further down because an index from before the reload may mean another
  // doctor.
  RecargaDoctoresSiCambiaron();
  ActivaComandosDoctor(false, false);
  MuestraPistasDoctor(false, false);
  LlenaListaDoctores();
  m_menu[3]->findChild<QWidget*>(QStringLiteral("DatosDoctor"))->show();
  VaciaDatosDoctor();
  m_doctorElegido = -1;
  m_doctorNuevo = false;
}

// Row i must stay doctor i of m_doctores, because ListDoc_Click uses the row as an index. Refill
// the list whenever the doctors change; clearing it also drops the highlighted row.
void FormAdmin::LlenaListaDoctores() {
  m_listDoc->clear();
  for (const Doctor& d : m_doctores.doctores) m_listDoc->addItem(LineaDoctor(d));
}

void FormAdmin::ListDoc_Click(int posicion) {
  // A row can be -1 or lie past the end, and is then ignored with the current choice kept.
  if (posicion < 0 || posicion >= static_cast<int>(m_doctores.doctores.size())) return;
  m_doctorElegido = posicion;
  m_doctorNuevo = false;
  const Doctor& d = m_doctores.doctores[posicion];
  m_datDoc[0]->setText(d.codigo);
  m_datDoc[1]->setText(d.nombre);
  m_datDoc[2]->setText(d.clave);
  ActivaComandosDoctor(true, true);
  MuestraPistasDoctor(true, false);
}

void FormAdmin::DatDoc_KeyPress(int index, int keyAscii) {
  if (keyAscii == kTeclaEsc && index >= 0 && index < 3) m_datDoc[index]->clear();
}

void FormAdmin::CmdM3_Click(int index) {
  switch (index) {
    case 0:
      m_doctorNuevo = true;
      // An addition has no chosen doctor; -1 also keeps the delete command from acting on the one
      // shown before.
      m_doctorElegido = -1;
      LlenaListaDoctores();
      VaciaDatosDoctor();
      ActivaComandosDoctor(false, true);
      MuestraPistasDoctor(false, true);
      m_datDoc[0]->setFocus();
      break;
    case 1:
      if (m_doctorElegido < 0) return;
      // Nothing is deleted yet: this names the doctor in the confirmation panel and marks the
      // pending deletion as a doctor's. BorraDoctorElegido does the work.
      m_borrandoDoctor = true;
      m_lineas[3]->setText(Textos(11) + u' ' + m_doctores.doctores[m_doctorElegido].nombre);
      m_frmBorra->show();
      m_frmBorra->raise();
      break;
    case 2: {
      // When adding, m_doctorNuevo stays true and saving stays enabled, so the next doctor can be
      // typed straight away. After an edit a row must be chosen again.
      const bool editando = !m_doctorNuevo;
      GuardaDoctor();
      MuestraPistasDoctor(false, false);
      VaciaDatosDoctor();
      // Emptied fields must never be saved over the doctor just edited.
      if (editando) {
        m_doctorElegido = -1;
        ActivaComandosDoctor(false, false);
      }
      break;
    }
    case 3:
      m_menu[3]->hide();
      m_frmBorra->hide();
      MuestraPantalla(0);
      OcultaAyuda();
      break;
    default:
      break;
  }
}

// Compares the fields with the doctors in memory, leaving out the one being edited, and puts the
// reason in m_lineas[2] for GuardaDoctor to show. The last match found wins: if one doctor has the
// same code and a later one the same name, tipo goes from 0 to 2 and the name is reported.
bool FormAdmin::CompruebaDoctor() {
  int tipo = -1;
  const auto& lista = m_doctores.doctores;
  for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
    if (!m_doctorNuevo && i == m_doctorElegido) continue;
    if (lista[i].codigo == m_datDoc[0]->text()) tipo = 0;
    if (lista[i].nombre == m_datDoc[1]->text()) tipo = 2;
    if (lista[i].clave == m_datDoc[2]->text()) tipo = 3;
  }
  if (tipo < 0) return true;
  // The article goes with the field's gender: "La clave", "El código".
  const QString articulo = Textos(tipo == 3 ? 36 : 35);
  const QString campo = Texto(QStringLiteral("CampoDoctor"), tipo);
  m_lineas[2]->setText((articulo.isEmpty() ? QString() : articulo + u' ') + campo + Textos(7));
  return false;
}

bool FormAdmin::ValidaDatosDoctor() {
  // The password must be typable at the menu's login: four accepted
  // characters; a code becomes part of results file names.
  const QString clave = m_datDoc[2]->text();
  const bool claveBien = clave.size() == 4 && EntradaValida(clave, Entrada::ClaveDoctor);
  const bool codigoBien = EntradaValida(m_datDoc[0]->text(), Entrada::CodigoDoctor);
  const bool nombreBien = EntradaValida(m_datDoc[1]->text(), Entrada::Libre);
  if (claveBien && codigoBien && nombreBien) return true;
  // One field is reported, in the order code, name, password. The numbers 0, 2 and 3 are the
  // CampoDoctor text indices that CompruebaDoctor uses too, not the box indices.
  const int campo = !codigoBien ? 0 : (!nombreBien ? 2 : 3);
  const QString detalle = campo == 3 ? QStringLiteral(" (4): 0-9 A-Z a-z \u00D1 \u00F1") : QStringLiteral(": A-Z a-z 0-9 - _");
  MuestraMensaje(Textos(m_doctorNuevo ? 6 : 5), QString(),
                 Texto(QStringLiteral("CampoDoctor"), campo) + (campo == 2 ? QStringLiteral(": \u201C\u201D") : detalle));
  return false;
}

void FormAdmin::GuardaDoctor() {
  if (!m_doctorNuevo && m_doctorElegido < 0) return;
  if (!ValidaDatosDoctor()) return;
  if (m_doctorNuevo && static_cast<int>(m_doctores.doctores.size()) >= kMaximoDoctores) {
    MuestraMensaje(Textos(6), QString(), QStringLiteral("%1").arg(kMaximoDoctores));
    return;
  }
  if (!CompruebaDoctor()) {
    const QString motivo = m_lineas[2]->text();
    MuestraMensaje(Textos(m_doctorNuevo ? 6 : 5), QString(), motivo);
    LlenaListaDoctores();
    return;
  }
  const Doctor d{m_datDoc[0]->text(), m_datDoc[1]->text(), m_datDoc[2]->text()};
  const bool nuevo = m_doctorNuevo;
  // Keeps the doctor as it was before the edit. It is looked up in the file by value, since its
  // position there may differ from the one on screen.
  const std::optional<Doctor> antes = nuevo ? std::nullopt : std::optional<Doctor>(m_doctores.doctores[m_doctorElegido]);
  int indice = 0;
  // The doctor is changed in the file as it stands: an edited doctor must
  // still be there as shown, and the duplicate check is made again against
  // the doctors another workstation may have added.
  const bool hecho = AplicaDoctores([&](FicheroDoctores& f) {
    auto& lista = f.doctores;
    // For a new doctor propio is the end of the list, so the loop below skips nobody; for an edit
    // it skips the doctor itself, which may keep its own code, name or password.
    const auto propio = antes ? std::find(lista.begin(), lista.end(), *antes) : lista.end();
    if (antes && propio == lista.end()) return false;
    for (auto it = lista.begin(); it != lista.end(); ++it)
      if (it != propio && (it->codigo == d.codigo || it->nombre == d.nombre || it->clave == d.clave)) return false;
    if (nuevo && static_cast<int>(lista.size()) >= kMaximoDoctores) return false;
    if (nuevo) {
      lista.push_back(d);
      // The logged index counts from 1: a doctor added to a list of four gets 5, and an edit of
      // the first gets 1.
      indice = static_cast<int>(lista.size());
    } else {
      *propio = d;
      indice = static_cast<int>(propio - lista.begin()) + 1;
    }
    return true;
  });
  LlenaListaDoctores();
  if (!hecho) return;
  // Code 3 logs an addition and 6 an edit. MascaraClave() stands where the password would go, so
  // the log does not receive the password.
  AnotaCambio(m_doctorNuevo ? 3 : 6, indice, Codifica(d.codigo), MascaraClave(), Codifica(d.nombre));
  if (m_doctorNuevo)
    MuestraMensaje(Textos(23), QString(), Textos(16));
  else
    MuestraMensaje(QString(), d.nombre, QString());
}

void FormAdmin::BorraDoctorElegido() {
  m_frmBorra->hide();
  if (m_doctorElegido < 0) return;
  // A copy, because the doctor is searched for by value in the file and its name is still needed
  // for the log and the message after it is erased.
  const Doctor d = m_doctores.doctores[m_doctorElegido];
  int indice = 0;
  const bool hecho = AplicaDoctores([&](FicheroDoctores& f) {
    const auto p = std::find(f.doctores.begin(), f.doctores.end(), d);
    // If the doctor was changed or removed in the file meanwhile, nothing is erased or logged, and
    // the choice stays.
    if (p == f.doctores.end()) return false;
    indice = static_cast<int>(p - f.doctores.begin()) + 1;
    f.doctores.erase(p);
    return true;
  });
  LlenaListaDoctores();
  if (!hecho) return;
  VaciaDatosDoctor();
  m_doctorElegido = -1;
  ActivaComandosDoctor(false, false);
  MuestraPistasDoctor(false, false);
  AnotaCambio(4, indice, Codifica(d.codigo), MascaraClave(), Codifica(d.nombre));
  MuestraMensaje(Textos(8) + d.nombre, QString(), Textos(14));
}

void FormAdmin::CmdPrintDoctores_Click() {
  QStringList lineas;
  // The lines come from the list widget, so the print holds the rows on screen in their order.
  for (int i = 0; i < m_listDoc->count(); ++i) lineas << m_listDoc->item(i)->text();
  const auto caption = [this](int i) { return Caption(QStringLiteral("CabeDoc(%1)").arg(i)); };
  // Headings go 1, 3, 2, which is their order from left to right on the screen.
  const CabeceraImpresion c{caption(0), m_fechaHoy, {caption(1), caption(3), caption(2)}};
  Impresion impresion(Orientacion::Vertical, QStringLiteral("doctor list"));
  // A fixed-pitch font keeps columns padded with spaces aligned.
  impresion.FijaFuente(QStringLiteral("Courier New"), 10, false);
  for (const QString& l : LineasImpresionDoctores(c, lineas)) impresion.Imprime(l);
  if (const Resultado r = impresion.Termina(); !r) MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
}

}  // namespace zev
