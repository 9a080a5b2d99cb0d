// The texts of the contrast test: the message table, the tips and the
// captions from the installed language tables.

#include "FormCSF.h"

#include "AvisoCSF.h"
#include "PaginaGraficoCSF.h"

#include "LienzoEjercicio.h"
#include "PanelDatos.h"
#include "PanelPregunta.h"

#include "EtiquetaClic.h"
#include "TablasIdioma.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

namespace zev {
namespace {

QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

}  // namespace

// Every caption and message below goes through here, so the text follows the language tables in
// force at the moment of the call; a string stored earlier does not change by itself.
QString FormCSF::Idioma(int linea) const { return textos().Idioma(linea); }

// The base class reads the tables first, because FijaTextosCSF composes its texts from them. When
// that read fails, the messages and captions already on the window stay as they are.
bool FormCSF::CargaIdioma() {
  if (!FormEjercicio::CargaIdioma()) return false;
  FijaTextosCSF();
  return true;
}

// Empties the message table and fills it again before it writes the captions, so a message added
// elsewhere is lost at the next change of language unless it is also set here. The controls must
// already exist.
void FormCSF::FijaTextosCSF() {
  VaciaMensajes();
  const std::array<std::pair<int, int>, 8> mensajes = {{{0, 36}, {2, 38}, {4, 40}, {8, 51}, {9, 185}, {10, 185}, {16, 52}, {18, 113}}};
  for (const auto& [k, linea] : mensajes) FijaMensaje(k, Idioma(linea));
  FijaMensaje(3, RellenoPregunta{32, 1}.Aplica(Idioma(39)));
  FijaMensaje(19, Idioma(187));
  FijaMensaje(20, Idioma(182) + u' ' + Idioma(113));
  FijaMensaje(21, Idioma(182) + u' ' + Idioma(187));
  FijaMensaje(22, Idioma(188) + u' ' + Idioma(113));
  FijaMensaje(23, Idioma(188) + u' ' + Idioma(187));
  FijaMensaje(24, Idioma(190));
  FijaMensaje(25, Idioma(113) + QStringLiteral(" %"));
  FijaMensaje(26, u' ' + Idioma(191));
  // The word is cut to four letters and a full stop: "Sensibilidad" becomes " Sens.".
  FijaMensaje(27, u' ' + Idioma(187).left(4) + u'.');
  FijaMensaje(28, u' ' + Idioma(187));
  FijaMensaje(30, Idioma(189));
  FijaMensaje(31, textos().General(307));
  FijaMensaje(32, textos().General(284));
  FijaMensaje(33, textos().General(306));
  FijaMensaje(34, Idioma(705));
  FijaMensaje(35, Idioma(340) + u' ');
  // The instruction screen: its own lines of Idioma, and of Grupos when
  // the table reads (else the captions it was built with stay).
  m_aviso->FijaTexto(0, Idioma(197));
  m_aviso->FijaTexto(2, Idioma(347));
  m_aviso->FijaTexto(3, Idioma(440));
  m_aviso->FijaTexto(4, Idioma(348));
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  const std::array<std::pair<int, int>, 6> lineasGrupos = {{{1, 318}, {5, 297}, {6, 321}, {11, 99}, {12, 319}, {13, 320}}};
  for (const auto& [k, linea] : lineasGrupos)
    if (grupos && linea <= grupos->size()) m_aviso->FijaTexto(k, (*grupos)[linea - 1]);
  m_cmdTermina->setText(Idioma(706));
  // The graph's options panel.
  m_lblOpciones->setText(Idioma(226));
  for (int k = 0; k < 3; ++k) m_optGojo[k]->setText(Idioma(32 + k));
  m_optGojo[3]->setText(Idioma(219));
  const std::array<int, 4> opciones = {220, 221, 224, 225};
  for (int k = 0; k < 4; ++k) m_chkGrafico[k]->setText(Idioma(opciones[k]));
  m_lblClipboard->setText(Idioma(222));
  m_lblImprimeGrafico->setText(Idioma(150) + u' ' + Idioma(194));
  // Tips of the toolbar, each padded by a blank.
  const std::array<int, 11> tips = {65, 193, 66, 194, 67, 68, 71, 70, 75, 74, 69};
  for (int k = 0; k < 11; ++k) TexCmd(k)->setText(Acolchado(Idioma(tips[k])));
  PanelDatos* p = panelDatos();
  p->FijaCaption(0, Idioma(64));
  p->FijaCaption(1, Idioma(191) + QStringLiteral(" (test)"));
  p->FijaCaption(2, Idioma(113) + QStringLiteral(" (%) (test)"));
  p->FijaCaption(3, Idioma(203) + u' ' + Idioma(187));
  const std::array<int, 5> calibra = {207, 208, 215, 206, 216};
  for (int k = 0; k < 5; ++k) p->FijaCaption(4 + k, Idioma(calibra[k]));
  m_labelD9->setText(Idioma(214));
  m_frame2Titulo->setText(Idioma(196));
  for (int k = 0; k < 3; ++k) m_chkOjo[k]->setText(Idioma(32 + k));
  m_lblCon[0]->setText(Idioma(113) + QStringLiteral(" max."));
  m_lblCon[2]->setText(Idioma(171) + QStringLiteral(" max."));
  m_cmdVerTablas->setText(Idioma(204));
  m_cmdDefecto->setText(Idioma(496));
  m_leyenda->setText(Idioma(205));
  const std::array<int, 4> filas = {209, 211, 212, 210};
  for (int f = 0; f < 4; ++f) m_label7[f]->setText(Idioma(filas[f]));
  m_label10[0]->setText(Idioma(191) + u' ' + Idioma(213));
  m_espera->setText(Idioma(217));
  m_lblComprueba->setText(Idioma(186));
  m_lblValores->setText(Idioma(197));
  const RellenoPregunta centrado{18, 2};
  FrmPrefe()->EscribeLineas(centrado.Aplica(Idioma(100)), centrado.Aplica(Idioma(101)));
  // The print panel may be absent and is tested for; FrmPrefe() is used directly and must exist by
  // now.
  if (FrmImprime()) FrmImprime()->EscribeLineas(centrado.Aplica(Idioma(102)), centrado.Aplica(Idioma(103)));
}

}  // namespace zev
