// The texts of the acuity program: General<N>, Idioma<N> and Grupos<N>
// read once at start-up, the message table, the eye labels and the
// captions. The captions are set in numbered steps; a table too short for
// a step stops the loading there with "Error <step>", the captions of the
// earlier steps stay and the others keep their design texts, and the
// program goes on.

#include "FormAVP.h"

#include "AyudaEjercicio.h"

#include "BuscaResultados.h"
#include "CuadroFinal.h"
#include "PanelPregunta.h"
#include "PanelDatos.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "TablasIdioma.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zev {

namespace {

// The questions are right-aligned on 31 columns (the shell uses 33); the
// save question is padded by the shell's save panel, on 32.
constexpr RellenoPregunta kPregunta{31, 1};
constexpr int kAnchoGuardar = 32;

// The highest line of each table a step reads.
struct Necesita {
  int general = 0;
  int idioma = 0;
  int grupos = 0;
};


// Idioma lines of the tool tips 0 to 11 of this program's toolbar (tip 12,
// the sound button, follows the sound setting).
constexpr std::array<int, 12> kLineasTip = {65, 118, 66, 67, 68, 70, 71, 74, 75, 119, 120, 69};

QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

}  // namespace

bool FormAVP::CargaIdioma() {
  FijaLetrasPaneles();
  const int paso = CargaTextosAV();
  // The slides are read at start-up, also when a text step failed.
  ayuda()->Cuenta(carpetaAyuda());
  const bool diapositivas = ayuda()->Carga().isEmpty();
  if (paso == 0 && diapositivas) return true;
  AvisaError(QStringLiteral("Error %1").arg(paso == 0 ? 3 : paso));
  return true;
}

// Fonts and sizes of the question panels, set before any text.
void FormAVP::FijaLetrasPaneles() {
  const auto letra = [](QWidget* w, const QString& familia, double puntos) {
    QFont f = w->font();
    f.setFamily(familia);
    if (puntos > 0) f.setPointSizeF(puntos);
    w->setFont(f);
  };
  const std::array<PanelPregunta*, 3> paneles = {FrmPrefe(), FrmGraba(), FrmImprime()};
  for (PanelPregunta* p : paneles) {
    letra(p->Mensa(), QStringLiteral("Arial"), 12);
    p->Mensa()->setStyleSheet(QStringLiteral("color:rgb(0,0,128);"));
  }
  letra(CmdPrograma(), QStringLiteral("Tahoma"), 0);
  for (PanelPregunta* p : paneles)
    for (QWidget* w : {p->BotonOK(), p->BotonCancela()}) letra(w, QStringLiteral("Arial"), 12);
  for (QWidget* w : {FrmBusca()->CmdCancelaBusca(), FrmBusca()->CmdOKLee()}) letra(w, QStringLiteral("Arial"), 12);
  if (lengua() != 2) return;
  for (QWidget* w : {FrmImprime()->BotonCancela(), FrmGraba()->BotonCancela(), FrmPrefe()->BotonCancela(),
                     cuadroFinal()->BotonCancela(), FrmBusca()->CmdCancelaBusca()})
    DimensionaTw(w, 1200, GeometriaTw(w).alto);
}

// 0 when every step was done, else the number of the step that failed.
int FormAVP::CargaTextosAV() {
  auto leidos = LeeTextosEjercicio(carpetas().pref, lengua(), 0, 0);
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  m_grupos = grupos ? *grupos : QStringList{};
  // The message table is this program's own: only the steps that are done
  // fill it.
  if (!leidos || !grupos) {
    AdoptaTextos(TextosEjercicio({}, {}, lengua()));
    VaciaMensajes();
    return 1;
  }
  AdoptaTextos(std::move(*leidos));
  VaciaMensajes();
  const TextosEjercicio& t = textos();
  if (t.LineasIdioma() < 2 || t.LineasGeneral() < descripcion().lineaTitulo) return 2;
  struct PasoIdioma {
    int numero;
    Necesita necesita;
    bool (FormAVP::*aplica)();
  };
  // Step 21 comes twice: the message table and, later, the tool tips.
  static constexpr PasoIdioma kPasos[] = {
      {21, {307, 705, 0}, &FormAVP::FijaMensajesAV}, {22, {0, 234, 317}, &FormAVP::FijaAvisosAV},
      {23, {0, 138, 0}, &FormAVP::FijaBotonesAV},    {21, {0, 150, 0}, &FormAVP::FijaTipsAV},
      {24, {119, 136, 0}, &FormAVP::FijaCaptionsAV},
  };
  for (const PasoIdioma& p : kPasos) {
    const bool cubre = t.LineasGeneral() >= p.necesita.general && t.LineasIdioma() >= p.necesita.idioma &&
                       grupos->size() >= p.necesita.grupos;
    if (!cubre || !(this->*p.aplica)()) return p.numero;
  }
  return 0;
}

// The message table, in the shell's numbering where the shell has the
// same message (the erase, patient, print, save and saved messages), and
// the eye labels. A save question longer than its 32 columns cannot be
// padded: the step fails there.
bool FormAVP::FijaMensajesAV() {
  const TextosEjercicio& t = textos();
  const auto I = [&t](int k) { return t.Idioma(k); };
  FijaMensaje(0, I(36));
  FijaMensaje(1, I(37));
  FijaMensaje(2, I(38));
  if (I(39).size() > kAnchoGuardar) return false;
  const std::pair<int, QString> mensajes[] = {
      {3, I(39)},  {4, I(40)},  {7, I(107)}, {8, I(108) + QStringLiteral(": ")}, {9, I(109) + QStringLiteral(": ")},
      {10, I(51)}, {16, I(52)}, {21, I(114)}, {22, I(115)}, {28, t.General(307)}, {29, t.General(284)},
      {30, t.General(306)}};
  for (const auto& [k, texto] : mensajes) FijaMensaje(k, texto);
  m_ojos = {I(32), I(33), I(34)};
  return true;
}

// The letter-size notice. The self-test notice takes its texts from the
// tables each time it opens; here the tables are only checked for them.
bool FormAVP::FijaAvisosAV() {
  m_lineaAviso[0]->setText(textos().Idioma(116));
  m_lineaAviso[1]->setText(textos().Idioma(117));
  return true;
}

// The buttons of the question panels, the end dialog and the chart.
bool FormAVP::FijaBotonesAV() {
  const TextosEjercicio& t = textos();
  cuadroFinal()->FijaTextos(t.Idioma(88), t.Idioma(89), t.Idioma(91), t.Idioma(93));
  FrmPrefe()->BotonOK()->setText(t.Idioma(91));
  for (QLabel* l : {FrmPrefe()->BotonCancela(), FrmImprime()->BotonCancela(), FrmGraba()->BotonCancela(),
                    FrmBusca()->CmdCancelaBusca()})
    l->setText(t.Idioma(93));
  for (QLabel* l : {FrmGraba()->BotonOK(), FrmBusca()->CmdOKLee(), FrmImprime()->BotonOK()})
    l->setText(QStringLiteral("OK"));
  for (QPushButton* b : m_botonesCarta) {
    const QString n = b->objectName();
    if (n == QLatin1String("CmdBV")) b->setText(t.Idioma(138));
    else if (n == QLatin1String("CmdOD")) b->setText(t.Idioma(137));
    else if (n == QLatin1String("CmdF")) b->setText(t.Idioma(130));
  }
  return true;
}

// The tips in this program's numbering: 0 start, 1 adjustments, 2 erase,
// 3 save, 4 load, 5 print, 6 preferences, 7 help, 8 leave, 9 curve, 10
// large view (shown by no control), 11 progress, 12 sound; 18 and 19 the
// close and print buttons of the progress chart.
bool FormAVP::FijaTipsAV() {
  const TextosEjercicio& t = textos();
  for (size_t i = 0; i < kLineasTip.size(); ++i) TexCmd(static_cast<int>(i))->setText(Acolchado(t.Idioma(kLineasTip[i])));
  TexCmd(12)->setText(Acolchado(t.Idioma(m_prefe.sonido ? 35 : 145)));
  TexCmd(18)->setText(Acolchado(t.Idioma(130)));
  TexCmd(19)->setText(Acolchado(t.Idioma(150)));
  return true;
}

// The panels' captions and the two questions.
bool FormAVP::FijaCaptionsAV() {
  const TextosEjercicio& t = textos();
  const auto I = [&t](int k) { return t.Idioma(k); };
  m_lblAV->setText(tituloPrograma());
  for (int o = 0; o < 3; ++o) m_avOjo[o][0]->setText(m_ojos[o]);
  FrmBusca()->LblBusca()->setText(I(99));
  FrmBusca()->Label1()->setText(I(98));
  m_lblResultados->setText(I(94));
  // The data panel's captions, its two switches with a colon.
  PanelDatos* panel = panelDatos();
  panel->FijaTextos(t);
  for (int j = 0; j < 2; ++j) panel->FijaCaption(panel->filaOpcion(j), I(133 + j) + u':');
  m_lblAltura->setText(I(136) + u' ');
  m_salida[0]->setText(m_prefe.seriePotencia ? I(112) : I(113));
  m_lblTipo->setText(I(135));
  MuestraTipoMedida();
  EscribePreguntasAV();
  return true;
}

void FormAVP::EscribePreguntasAV() {
  const std::pair<PanelPregunta*, int> preguntas[] = {{FrmPrefe(), 100}, {FrmImprime(), 102}};
  for (const auto& [panel, linea1] : preguntas)
    panel->EscribeLineas(kPregunta.Aplica(textos().Idioma(linea1)), kPregunta.Aplica(textos().Idioma(linea1 + 1)));
}

}  // namespace zev
