// The logos of the administrator and of the sibling families on the main
// page, the switch to one of them with the patient and the doctor handed
// over, and the exit of the menu.

#include "FormVision.h"

#include "DisposicionMenu.h"

#include "CaracteresID.h"
#include "Disposicion.h"
#include "Enlace.h"
#include "EtiquetaClic.h"
#include "Programa.h"
#include "Proceso.h"
#include "SistemaFicheros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QLineEdit>

namespace zev {
namespace {

constexpr std::array<const char*, 5> kNombresFamilia = {"ZEV_Admin", "ZEV_Sport", "ZEV_Neuro", "ZEV_Peri",
                                                        "ZEV_Test"};

}  // namespace

void FormVision::CreaFamilias() {
  for (int i = 0; i < static_cast<int>(m_lbProg.size()); ++i) {
    m_lbProg[i] = CreaEtiqueta(m_menu[kPrincipal], QStringLiteral("LbProg(%1)").arg(i));
    m_lbProg[i]->setText(QString::fromLatin1(kNombresFamilia[i]));
    m_lbProg[i]->hide();
    if (i >= static_cast<int>(m_logoPrograma.size())) continue;
    m_logoPrograma[i] = CreaImagen(m_menu[kPrincipal], QStringLiteral("LogoPrograma(%1)").arg(i));
    m_logoPrograma[i]->setMouseTracking(true);
    m_logoPrograma[i]->hide();
    connect(m_logoPrograma[i], &EtiquetaClic::Click, this, [this, i] { LogoPrograma_Click(i); });
    connect(m_logoPrograma[i], &EtiquetaClic::MouseMove, this, [this, i] { LogoPrograma_MouseMove(i); });
  }
}

// A family is present when its executable lies beside the menu, by its
// exact name and the platform's suffix.
bool FormVision::FamiliaInstalada(const QString& base, int familia) {
  if (familia < 0 || familia >= static_cast<int>(kNombresFamilia.size())) return false;
  return EsEjecutable(base + u'/' + QString::fromLatin1(kNombresFamilia[familia]) + SufijoEjecutable());
}

void FormVision::MuestraFamilias() {
  int presentes = 0;
  for (int i = 0; i < 4; ++i) {
    m_familiaPresente[i] = FamiliaInstalada(m_carpetas.base, i);
    if (m_familiaPresente[i]) ++presentes;
  }
  const std::vector<RectTw> logos = DisponeLogos(ATwips(width()), ATwips(height()), presentes);
  int j = 0;
  for (int i = 0; i < 4; ++i) {
    if (!m_familiaPresente[i]) {
      m_logoPrograma[i]->hide();
      continue;
    }
    const RectTw& r = logos[j++];
    ColocaTw(m_logoPrograma[i], r);
    m_logoPrograma[i]->show();
    AjustaATexto(m_lbProg[i]);
    const double ancho = GeometriaTw(m_lbProg[i]).ancho;
    MueveTw(m_lbProg[i], r.izquierda - (ancho - r.ancho) / 2, r.arriba + r.alto);
    QPalette p = m_lbProg[i]->palette();
    p.setColor(QPalette::WindowText, m_paletaTema[1]);
    m_lbProg[i]->setPalette(p);
  }
}

void FormVision::LogoPrograma_MouseMove(int index) {
  for (QLabel* l : m_lbProg) l->hide();
  m_lbProg[index]->show();
  m_lbProg[index]->raise();
}

void FormVision::Menu_MouseMove(int index) {
  if (index != kPrincipal) return;
  for (int i = 0; i < 4; ++i) m_lbProg[i]->hide();
}

void FormVision::LogoPrograma_Click(int index) {
  // The ID box may hold anything: only a patient of the table is handed
  // over, anything else as no patient.
  const ResultadoValidaID v = ValidaID(m_dni2->text(), m_pacientes);
  m_idActual = v.conocido && v.id == m_dni2->text() ? v.id : QString();
  const QString pref = m_carpetas.pref;
  Enlace enlace{m_idActual, QString(), false, QStringLiteral("V")};
  enlace.cuartoCampo = true;
  Resultado r = zev::GrabaEnlace(RutaPuesto(QStringLiteral("Enlace")), enlace);
  if (r) r = GrabaPrograma(RutaPuesto(QStringLiteral("Programa")), Programa{m_idActual, m_doctor, true}, FormaMarca::Texto);
  if (r) {
    const QString ruta = m_carpetas.base + u'/' + QString::fromLatin1(kNombresFamilia[index]) + SufijoEjecutable();
    r = Lanzador::Actual().Inicia(ruta, Foco::Toma);
  }
  // A failed start leaves the menu open with the reason shown.
  if (!r) return MuestraAviso(TextoFallo(r, m_idioma), QString(), QString());
  Termina();
}

void FormVision::RelojFinal_Timer() {
  m_relojFinal->stop();
  m_portada->show();
  m_portada->raise();
  m_menu[kPrincipal]->hide();
  Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
  GrabaSalida();
  Termina();
}

void FormVision::GrabaSalida() {
  const QString pref = m_carpetas.pref;
  zev::GrabaEnlace(RutaPuesto(QStringLiteral("Enlace")), Enlace{QStringLiteral("0"), QString(), false, QStringLiteral("V")});
  Sonido::Actual().ReproduceOnda(QString(), ModoOnda::Asincrono);
  GrabaPrograma(RutaPuesto(QStringLiteral("Programa")), Programa{m_idActual, m_doctor, false}, FormaMarca::Texto);
}

// The window goes with the program once the exit has run; before the
// start-up is over there is nothing to write yet.
void FormVision::closeEvent(QCloseEvent* evento) {
  if (m_terminado) return evento->accept();
  evento->ignore();
  if (!m_iniciado) return Termina();
  if (!m_relojFinal->isActive()) m_relojFinal->start();
}

// The window's close follows when the session quits; writing now keeps the
// exit's state should the session end the program without one.
void FormVision::TerminaSesion() {
  if (!m_terminado && m_iniciado) GrabaSalida();
}

}  // namespace zev
