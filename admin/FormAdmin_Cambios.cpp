// The change list screen: the log of changes, one month at a time.

#include "FormAdmin.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "ListasAdmin.h"
#include "Numeros.h"
#include "RegistroCambios.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QListWidget>

namespace zev {

// Builds and lays out the month chooser, the notice and the list, then fills the list from the
// file of the chosen month. Each arrow saves the current month as the previous one, steps
// m_anioCambios and m_mesCambios, and calls AbreMesCambios, which either shows the new month or
// steps back to the saved one. The other methods find the widgets by object name, so the names
// given here must match those looked up there.
void FormAdmin::CreaMenuCambios() {
  auto* eligeMes = new QWidget(m_menu[5]);
  eligeMes->setObjectName(QStringLiteral("EligeMes"));
  ColocaTw(eligeMes, {0, 240, 4800, 600});
  auto* baja = CreaImagen(eligeMes, QStringLiteral("CmdBajaMes"), QPixmap());
  baja->setText(QStringLiteral("<"));
  baja->setAlignment(Qt::AlignCenter);
  ColocaTw(baja, {0, 0, 600, 600});
  auto* mes = CreaEtiqueta(eligeMes, QStringLiteral("LblCambio"));
  mes->setAlignment(Qt::AlignCenter);
  ColocaTw(mes, {600, 0, 3600, 600});
  auto* sube = CreaImagen(eligeMes, QStringLiteral("CmdSubeMes"), QPixmap());
  sube->setText(QStringLiteral(">"));
  sube->setAlignment(Qt::AlignCenter);
  ColocaTw(sube, {4200, 0, 600, 600});
  connect(baja, &EtiquetaClic::Click, this, &FormAdmin::CmdBajaMes_Click);
  connect(sube, &EtiquetaClic::Click, this, &FormAdmin::CmdSubeMes_Click);
  CreaEtiqueta(m_menu[5], QStringLiteral("NoExiste"))->hide();
  CreaEtiqueta(m_menu[5], QStringLiteral("LblCam(0)"));
  auto* lista = new QListWidget(m_menu[5]);
  lista->setObjectName(QStringLiteral("ListaCambios"));
  QFont f(QStringLiteral("Courier New"));
  f.setPointSizeF(15.75);
  f.setBold(true);
  lista->setFont(f);
}

void FormAdmin::DisponeMenuCambios() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  // Whole-number division; where DivEntera has no value to give, 0 is used.
  const auto div = [](double a, double b) { return static_cast<double>(DivEntera(a, b).value_or(0)); };
  // The change list stands on the background with one wide panel for it.
  PonFondo(m_menu[5], 4);
  auto* eligeMes = m_menu[5]->findChild<QWidget*>(QStringLiteral("EligeMes"));
  auto* noExiste = m_menu[5]->findChild<QLabel*>(QStringLiteral("NoExiste"));
  auto* cabecera = m_menu[5]->findChild<QLabel*>(QStringLiteral("LblCam(0)"));
  auto* lista = m_menu[5]->findChild<QListWidget*>(QStringLiteral("ListaCambios"));

  AjustaATexto(m_lbPortada[7]);
  MueveTw(m_lbPortada[7], div(W, 3) - div(RedondeaPar(GeometriaTw(m_lbPortada[7]).ancho), 2), div(H, 50));
  // The designed rectangle, not the current one, keeps the notice in place however often the
  // layout runs: top 240 and height 600 give 240 + 660 = 900 twips.
  const RectTw mes = DisenoTw(eligeMes);
  // The notice sits under the month chooser as it was designed, before the
  // chooser moves up.
  const double arribaNoExiste = mes.arriba + 1.1 * mes.alto;
  MueveTw(eligeMes, div(2 * W, 3) - div(RedondeaPar(mes.ancho), 2), div(H, 50));
  AjustaATexto(noExiste);
  MueveTw(noExiste, div(2 * W, 3) - div(RedondeaPar(GeometriaTw(noExiste).ancho), 2), arribaNoExiste);
  // With H = 9000 the list starts at 1350 and is 6300 high, so it ends at 7650, above the return
  // command at 8100.
  ColocaTw(lista, {div(W, 20), div(RedondeaPar(1.5 * H), 10), div(18 * W, 20), div(7 * H, 10)});
  AjustaATexto(cabecera);
  MueveTw(cabecera, div(W, 20), H / 10);
  ColocaTw(m_imgAyuda[5], {28 * W / 30, H / 40, W / 20, W / 20});
  ColocaTw(m_cmdVuelta[5], {W / 40, 36 * H / 40, W / 6, H / 13});
}

void FormAdmin::AbreMesCambios() {
  auto* noExiste = m_menu[5]->findChild<QLabel*>(QStringLiteral("NoExiste"));
  const QString ruta =
      m_carpetas.resultados + QStringLiteral("/Cambio/") + NombreFicheroCambios(m_anioCambios, m_mesCambios);
  if (ExisteFichero(ruta)) {
    MuestraCambios();
  } else {
    // The viewer stays on the month it showed; before any month was shown
    // there is nothing to go back to, and the list is left empty.
    if (m_anioPrevio != 0) {
      // The list is not touched on this path, so its rows still belong to the month restored here.
      m_anioCambios = m_anioPrevio;
      m_mesCambios = m_mesPrevio;
    }
    noExiste->show();
    noExiste->raise();
    m_mensajero->start();
  }
  // Written last, so that it names the month after any step back: going from April to a March
  // without a file leaves April on the label.
  m_menu[5]->findChild<QLabel*>(QStringLiteral("LblCambio"))
      ->setText(Texto(QStringLiteral("NombresMes"), m_mesCambios) + QStringLiteral("  ") + QString::number(m_anioCambios));
}

void FormAdmin::MuestraCambios() {
  auto* lista = m_menu[5]->findChild<QListWidget*>(QStringLiteral("ListaCambios"));
  // Emptied before the read, so a file that cannot be read leaves no rows of another month under
  // this month's name.
  lista->clear();
  const auto fichero = LeeFicheroCambios(m_carpetas.resultados + QStringLiteral("/Cambio/") +
                                         NombreFicheroCambios(m_anioCambios, m_mesCambios));
  if (!fichero) return;
  const auto nombre = [this](int codigo) { return Texto(QStringLiteral("NombresCambio"), codigo); };
  for (const RegistroCambio& r : fichero->registros) lista->addItem(LineaCambio(r, nombre));
}

void FormAdmin::CmdBajaMes_Click() {
  // Saved before the step, because AbreMesCambios returns to this pair when the new month has no
  // file.
  m_anioPrevio = m_anioCambios;
  m_mesPrevio = m_mesCambios;
  const AnioMes am = MesAnterior({m_anioCambios, m_mesCambios});
  m_anioCambios = am.anio;
  m_mesCambios = am.mes;
  AbreMesCambios();
}

void FormAdmin::CmdSubeMes_Click() {
  m_anioPrevio = m_anioCambios;
  m_mesPrevio = m_mesCambios;
  const AnioMes am = MesSiguiente({m_anioCambios, m_mesCambios});
  m_anioCambios = am.anio;
  m_mesCambios = am.mes;
  AbreMesCambios();
}

}  // namespace zev
