// The main menu: the seven commands, the date, the current patient and the
// logos of the installed program families, and the hand-over of the patient
// to a family.

#include "FormAdmin.h"

#include "DisposicionAdmin.h"

#include "Disposicion.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Programa.h"
#include "Numeros.h"
#include "Proceso.h"
#include "SistemaFicheros.h"
#include "Twips.h"

namespace zev {
namespace {

// The position in this table is the family number used by m_logoPrograma, m_lbProg and
// m_familiaInstalada. The same text is the label under the logo and, with the platform's suffix,
// the name of the executable that is looked for and started, so a changed or moved entry changes
// which program a logo opens.
const std::array<const char*, 5> kNombresFamilia = {"ZEV_Vision", "ZEV_Sport", "ZEV_Neuro", "ZEV_Peri", "ZEV_Test"};

}  // namespace

// Builds the widgets once and connects them; DisponeMenuPrincipal later gives them place and size.
// A command is a picture with a caption lying over it, so both are connected to MenuPrincipal with
// the same index and a click on either one works.
void FormAdmin::CreaMenuPrincipal() {
  for (int i = 0; i < static_cast<int>(m_cmdM0.size()); ++i) {
    // The last picture, index 7, is only the ground behind the date: its click also reaches
    // MenuPrincipal, where it falls to the default case and does nothing.
    m_cmdM0[i] = CreaImagen(m_menu[0], QStringLiteral("CmdM0(%1)").arg(i), QPixmap());
    connect(m_cmdM0[i], &EtiquetaClic::Click, this, [this, i] { MenuPrincipal(i); });
  }
  for (int i = 0; i < static_cast<int>(m_lblM0.size()); ++i) {
    m_lblM0[i] = new EtiquetaClic(m_menu[0]);
    m_lblM0[i]->setObjectName(QStringLiteral("LblM0(%1)").arg(i));
    m_lblM0[i]->setAlignment(Qt::AlignCenter);
    m_lblM0[i]->setAttribute(Qt::WA_TranslucentBackground);
    connect(m_lblM0[i], &EtiquetaClic::Click, this, [this, i] { MenuPrincipal(i); });
  }
  m_tFecha = CreaEtiqueta(m_menu[0], QStringLiteral("TFecha"));
  QFont f = font();
  f.setPointSize(18);
  m_tFecha->setFont(f);
  m_tFecha->setText(QStringLiteral("0000-00-00"));
  m_paciente = CreaEtiqueta(m_menu[0], QStringLiteral("Paciente"));
  m_paciente->hide();
  for (int j = 0; j < static_cast<int>(m_logoPrograma.size()); ++j) {
    m_logoPrograma[j] = CreaImagen(m_menu[0], QStringLiteral("LogoPrograma(%1)").arg(j), QPixmap());
    m_logoPrograma[j]->hide();
    connect(m_logoPrograma[j], &EtiquetaClic::Click, this, [this, j] { LogoPrograma_Click(j); });
    connect(m_logoPrograma[j], &EtiquetaClic::MouseMove, this, [this, j] { LogoPrograma_MouseMove(j); });
    m_lbProg[j] = CreaEtiqueta(m_menu[0], QStringLiteral("LbProg(%1)").arg(j));
    m_lbProg[j]->setText(QString::fromLatin1(kNombresFamilia[j]));
    m_lbProg[j]->hide();
  }
  // The return commands of the screens the menu opens.
  for (int k = 2; k < static_cast<int>(m_cmdVuelta.size()); ++k) {
    m_cmdVuelta[k] = CreaImagen(m_menu[k], QStringLiteral("CmdM%1").arg(k), QPixmap());
    // Screens 2 and 3 number their return command as element 3 of their own commands, which is the
    // index passed to CmdM2_Click and CmdM3_Click below.
    if (k < 4) m_cmdVuelta[k]->setObjectName(QStringLiteral("CmdM%1(3)").arg(k));
  }
  connect(m_cmdVuelta[2], &EtiquetaClic::Click, this, [this] { CmdM2_Click(3); });
  connect(m_cmdVuelta[3], &EtiquetaClic::Click, this, [this] { CmdM3_Click(3); });
  connect(m_cmdVuelta[4], &EtiquetaClic::Click, this, &FormAdmin::CmdM4_Click);
  connect(m_cmdVuelta[5], &EtiquetaClic::Click, this, &FormAdmin::CmdM5_Click);
  connect(m_cmdVuelta[6], &EtiquetaClic::Click, this, &FormAdmin::CmdM6_Click);
  connect(m_cmdVuelta[7], &EtiquetaClic::Click, this, &FormAdmin::CmdM7_Click);
}

// Works in twips taken from the window's present size, so it can run again after a change of size
// or language. Each text is fitted before its geometry is read, because the centring needs the
// final width and height.
void FormAdmin::DisponeMenuPrincipal() {
  const double W = ATwips(width());
  const double H = ATwips(height());
  PonFondo(m_menu[0], 1);
  AjustaATexto(m_lbPortada[0]);
  MueveTw(m_lbPortada[0], Centrado(W, GeometriaTw(m_lbPortada[0]).ancho), ArribaTitulo(H, H / 10));
  const DisposicionMenu d = DisponeComandosMenu(W, H);
  for (int i = 0; i < 7; ++i) {
    ColocaTw(m_cmdM0[i], d.comandos[i]);
    AjustaATexto(m_lblM0[i]);
    const RectTw etiqueta = GeometriaTw(m_lblM0[i]);
    MueveTw(m_lblM0[i], d.comandos[i].izquierda + Centrado(d.comandos[i].ancho, etiqueta.ancho),
            d.comandos[i].arriba + Centrado(d.comandos[i].alto, etiqueta.alto));
    m_lblM0[i]->raise();
  }
  ColocaTw(m_cmdM0[7], d.fecha);
  AjustaATexto(m_tFecha);
  const RectTw fecha = GeometriaTw(m_tFecha);
  MueveTw(m_tFecha, d.fecha.izquierda + Centrado(d.fecha.ancho, fecha.ancho),
          d.fecha.arriba + Centrado(d.fecha.alto, fecha.alto));
  m_tFecha->raise();
  AjustaATexto(m_lengua[1]);
  // The geometry is read again because the date has just been moved: the earlier copy served for
  // its size, this one gives the position under which the language label is centred.
  const RectTw tFecha = GeometriaTw(m_tFecha);
  MueveTw(m_lengua[1], tFecha.izquierda + Centrado(tFecha.ancho, GeometriaTw(m_lengua[1]).ancho),
          tFecha.arriba + static_cast<double>(DivEntera(W, 20).value_or(0)));
  MueveTw(m_paciente, static_cast<double>(DivEntera(RedondeaPar(W), 20).value_or(0)), H / 20);
  ColocaTw(m_imgAyuda[1], {26.75 * W / 30, H / 35, W / 22, W / 22});
  for (auto* c : m_cmdM0) c->show();
  for (auto* l : m_lblM0) l->show();
  // The logos are detected anew with each layout, which also places them for the current size.
  DetectaFamilias();
}

void FormAdmin::DetectaFamilias() {
  // A logo stands only for an executable that the hand-over can start: the
  // family's exact name with the platform's suffix.
  int instaladas = 0;
  for (int j = 0; j < 5; ++j) {
    m_familiaInstalada[j] =
        EsEjecutable(m_carpetas.base + u'/' + QString::fromLatin1(kNombresFamilia[j]) + SufijoEjecutable());
    if (m_familiaInstalada[j]) ++instaladas;
  }
  const double W = ATwips(width());
  const double H = ATwips(height());
  // The count must be known first, because the heights depend on how many logos share the column.
  // That is why the families are gone through twice.
  const std::vector<double> arribas = ArribasLogos(H, instaladas);
  int n = 0;
  for (int j = 0; j < 5; ++j) {
    if (!m_familiaInstalada[j]) {
      m_logoPrograma[j]->hide();
      continue;
    }
    // The counter n advances only for installed families, so no gap is left for a missing one.
    // With families 0 and 3 installed, logo 0 takes arribas[0] and logo 3 takes arribas[1].
    const RectTw logo{W / 20, arribas[n++], H / 10, H / 10};
    ColocaTw(m_logoPrograma[j], logo);
    AjustaATexto(m_lbProg[j]);
    // The name stands just below its logo: with H = 11520 the logo is 1152 high and the name
    // begins 1221.12 below the logo's top, a gap of about 69 twips.
    MueveTw(m_lbProg[j], logo.izquierda + Centrado(logo.ancho, GeometriaTw(m_lbProg[j]).ancho),
            H * 1.06 / 10 + logo.arriba);
    m_logoPrograma[j]->show();
  }
  // The names are placed but stay hidden until the mouse passes over their logo.
  for (auto* l : m_lbProg) l->hide();
}

void FormAdmin::MenuPrincipal(int index) {
  switch (index) {
    case 0:
      m_menu[0]->hide();
      MuestraPantalla(2);
      AbrePacientes();
      break;
    case 1:
      m_menu[0]->hide();
      MuestraPantalla(3);
      AbreDoctores();
      break;
    case 2:
      // Without anything to export the main menu stays in place and only a message appears.
      if (m_hayExportacion) {
        m_menu[0]->hide();
        MuestraPantalla(6);
      } else {
        MuestraMensaje(QStringLiteral("No hay programas para"), QString(), QStringLiteral("crear ficheros Excel"));
      }
      break;
    case 3:
      AbreCambioClave();
      break;
    case 4:
      // Each entry starts again at today's month, whatever month was looked at before. Both fields
      // must be set before AbreMesCambios runs.
      m_anioCambios = m_anioHoy.toInt();
      m_mesCambios = m_mesHoy.toInt();
      AbreMesCambios();
      m_menu[0]->hide();
      MuestraPantalla(5);
      break;
    case 5:
      DisponeMenuCopias();
      m_menu[0]->hide();
      MuestraPantalla(7);
      break;
    case 6:
      GrabaSalida();
      Termina();
      break;
    default:
      break;
  }
}

// Hands the current patient over in three steps: the Enlace record, the Programa record and the
// start of the executable. Each step runs only if the one before succeeded, so a family is not
// started on a record that could not be written. The administrator ends only after a successful
// start.
void FormAdmin::LogoPrograma_Click(int index) {
  if (index < 0 || index >= 5 || !m_familiaInstalada[index]) return;
  Enlace enlace;
  enlace.paciente = m_idActual;
  enlace.llamador = QStringLiteral("A");
  Resultado r = GrabaEnlace(RutaPuesto(QStringLiteral("Enlace")), enlace);
  // With no current patient the ID is empty and the last field is false; the family is started all
  // the same.
  if (r)
    r = GrabaPrograma(RutaPuesto(QStringLiteral("Programa")), Programa{m_idActual, QString(), !m_idActual.isEmpty()},
                      FormaMarca::Desnuda);
  if (r)
    r = Lanzador::Actual().Inicia(m_carpetas.base + u'/' + QString::fromLatin1(kNombresFamilia[index]) + SufijoEjecutable(),
                                  Foco::Toma);
  if (!r) {
    // The family could not be started: the administrator stays open.
    MuestraAviso(QString::fromLatin1(kNombresFamilia[index]), TextoFallo(r, m_idioma), QString());
    return;
  }
  Termina();
}

// Hides all the names first, so that moving straight from one logo to the next leaves one name
// showing.
void FormAdmin::LogoPrograma_MouseMove(int index) {
  for (auto* l : m_lbProg) l->hide();
  m_lbProg[index]->show();
  m_lbProg[index]->raise();
}

void FormAdmin::Menu_MouseMove(int index) {
  for (auto* l : m_lbProg) l->hide();
  if (index == 6) ReiniciaExcel();
}

void FormAdmin::CmdM4_Click() {
  m_menu[4]->hide();
  MuestraPantalla(0);
  OcultaAyuda();
}

void FormAdmin::CmdM5_Click() {
  m_menu[5]->hide();
  MuestraPantalla(0);
  OcultaAyuda();
}

void FormAdmin::CmdM6_Click() {
  m_menu[6]->hide();
  MuestraPantalla(0);
}

void FormAdmin::CmdM7_Click() {
  m_menu[7]->hide();
  MuestraPantalla(0);
  OcultaAyuda();
}

}  // namespace zev
