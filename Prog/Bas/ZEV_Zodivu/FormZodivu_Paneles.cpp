// The group tachistoscope's settings screen beyond the shell's: the data
// panel's selection and character-type rows with the sequence label of
// words, the level and digits toggles that show only where they apply,
// and the search box that takes no typing.

#include "FormZodivu.h"

#include "BarraHerramientas.h"
#include "BuscaResultados.h"
#include "MedidasTema.h"
#include "PanelConmutadores.h"
#include "PanelDatos.h"
#include "PanelPulsable.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>

namespace zev {
namespace {

// Idioma lines of the names of the character types, the selections and
// the level.
constexpr std::array<int, 5> kLineasTipo = {478, 157, 135, 464, 479};
constexpr std::array<int, 2> kLineasSeleccion = {328, 327};
constexpr int kLineaNivel = 47;

}  // namespace

QString FormZodivu::NombreNivel() const { return TextoIdioma(kLineaNivel) + u' ' + QString::number(m_nivel + 1); }

void FormZodivu::CreaPueblos() {
  m_lblPueblos = new EtiquetaClic(FrmDatos());
  m_lblPueblos->setObjectName(QStringLiteral("LblPueblos"));
  m_lblPueblos->hide();
  // Its click is its own: passed on, the band under it would step the type.
  m_lblPueblos->setAttribute(Qt::WA_NoMousePropagation);
  connect(m_lblPueblos, &EtiquetaClic::Click, this, &FormZodivu::LblPueblos_Click);
  connect(panelDatos(), &PanelDatos::opcionPulsada, this, [this](int j) {
    if (j == 0) CmdTipo_Click();
    else CmdLetras_Click();
  });
}

// Rows 7 and 8 name the selection and the character type; words show the
// sequence number at the right end of row 8, arrows and mixed groups
// their level. The level toggle shows for arrows and mixed groups, the
// digits toggle in its place for random numbers.
void FormZodivu::ActualizaPanelZodivu() {
  PanelDatos* d = panelDatos();
  const int tipo = std::clamp(m_ajustes.tipo, 0, 4);
  const QString seleccion = TextoIdioma(kLineasSeleccion[m_ajustes.seleccion == 1 ? 1 : 0]);
  d->FijaCaption(d->filaOpcion(0), TextoIdioma(382) + QStringLiteral(": ") + seleccion);
  QString caracteres = TextoIdioma(422) + QStringLiteral(": ") + TextoIdioma(kLineasTipo[tipo]);
  if (tipo == 0 || tipo == 3) caracteres += QStringLiteral(" (") + NombreNivel() + u')';
  d->FijaCaption(d->filaOpcion(1), caracteres);
  m_lblPueblos->setVisible(tipo == 4);
  if (tipo == 4) {
    m_lblPueblos->setText(TextoIdioma(kLineasSeleccion[0]) + u' ' + QString::number(m_ajustes.secuencia));
    m_lblPueblos->setFont(d->LabelD(d->filaOpcion(1))->font());
    m_lblPueblos->adjustSize();
    const QLabel* fila = d->LabelD(d->filaOpcion(1));
    m_lblPueblos->move(FrmDatos()->width() - m_lblPueblos->width() - APixeles(120), fila->y());
    m_lblPueblos->raise();
  }
  const bool nivel = tipo == 0 || tipo == 3;
  const bool cinco = tipo == 1 && m_ajustes.seleccion == 1;
  PanelConmutadores* c = conmutadores();
  for (auto [k, visible] : {std::pair{kOpcionNivel, nivel}, std::pair{kOpcion5, cinco}}) {
    c->BotonOpcion(k)->setVisible(visible);
    c->CeldaOpcion(k)->setVisible(visible || (k == kOpcionNivel && cinco));
  }
  c->TipOpcion(kOpcionNivel)->setText(u' ' + NombreNivel() + u' ');
  c->TipOpcion(kOpcion5)->setText(TextoIdioma(m_cero5 == 1 ? 703 : 704));
}

// The digits toggle takes the level toggle's frame, its tip the level's place.
void FormZodivu::AplicaTema() {
  FormEjercicio::AplicaTema();
  PanelConmutadores* c = conmutadores();
  c->CeldaOpcion(kOpcion5)->hide();
  c->BotonOpcion(kOpcion5)->setGeometry(c->BotonOpcion(kOpcionNivel)->geometry());
  c->TipOpcion(kOpcion5)->move(c->TipOpcion(kOpcionNivel)->pos());
  ActualizaPanelZodivu();
}

// Nothing can be typed into the search's ID box: Esc empties it (then
// every patient's files are listed), every other key is dropped.
bool FormZodivu::IDBusca_KeyPress(int keyAscii) {
  if (keyAscii == 27) FrmBusca()->IDBusca()->clear();
  return true;
}

void FormZodivu::OcultaPaneles() {
  FormEjercicio::OcultaPaneles();
  if (m_espera && !corriendo()) m_espera->hide();
}

}  // namespace zev
