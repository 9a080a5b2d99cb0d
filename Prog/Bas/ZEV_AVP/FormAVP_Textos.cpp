// The texts of the acuity program: General<N>, Idioma<N> and Grupos<N>
// read once at start-up, the message table, the eye labels and the
// captions. The captions are set in numbered steps; a table too short for
// a step stops the loading there with "Error <step>", the captions of the
// earlier steps stay and the others keep their design texts, and the
// program goes on.

#include "FormAVP.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "TablasIdioma.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace zev {

namespace {

// The questions are right-aligned on 31 columns (the shell uses 33), the
// save question on 32.
constexpr int kAnchoPregunta = 31;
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

QString Alineada(const QString& linea, int ancho) {
  return QString(std::max<qsizetype>(0, ancho - linea.size()), u' ') + linea;
}

QString Acolchado(const QString& texto) { return u' ' + texto + u' '; }

}  // namespace

bool FormAVP::CargaIdioma() {
  FijaLetrasPaneles();
  const int paso = CargaTextosAV();
  if (paso == 0 && CargaDiapositivas()) return true;
  // The slides are loaded in any case; a second failure is not reported.
  AvisaError(QStringLiteral("Error %1").arg(paso == 0 ? 3 : paso));
  CargaDiapositivas();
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
  for (const char* n : {"MensaF", "MensaG", "MensaP"})
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(n))) {
      letra(l, QStringLiteral("Arial"), 12);
      l->setStyleSheet(QStringLiteral("color:rgb(0,0,128);"));
    }
  if (QWidget* programa = control(QStringLiteral("CmdPrograma"))) letra(programa, QStringLiteral("Tahoma"), 0);
  for (const char* n : {"CmdOKPrefe", "CmdCancelPrefe", "CmdPrint", "CmdCancelP", "CmdOKGraba", "CmdCancelaG",
                        "CmdCancelaBusca", "CmdOKLee"})
    if (QWidget* w = control(QString::fromLatin1(n))) letra(w, QStringLiteral("Arial"), 12);
  if (lengua() != 2) return;
  for (const char* n : {"CmdCancelP", "CmdCancelaG", "CmdCancelPrefe", "CmdCancelF", "CmdCancelaBusca"})
    if (QWidget* w = control(QString::fromLatin1(n))) DimensionaTw(w, 1200, GeometriaTw(w).alto);
}

// 0 when every step was done, else the number of the step that failed.
int FormAVP::CargaTextosAV() {
  auto leidos = LeeTextosEjercicio(carpetas().pref, lengua(), 0, 0);
  const auto grupos = LeeTablaTextos(carpetas().pref + NombreTabla(QStringLiteral("Grupos"), lengua()));
  m_grupos = grupos ? *grupos : QStringList{};
  if (!leidos || !grupos) {
    AdoptaTextos(TextosEjercicio({}, {}, lengua()));
    return 1;
  }
  AdoptaTextos(std::move(*leidos));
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

// The message table and the eye labels. A save question longer than its
// 32 columns cannot be padded: the step fails there.
bool FormAVP::FijaMensajesAV() {
  const TextosEjercicio& t = textos();
  const auto I = [&t](int k) { return t.Idioma(k); };
  m_mensajesAV[0] = I(36);
  m_mensajesAV[1] = tituloPrograma();
  m_mensajesAV[2] = I(37);
  m_mensajesAV[3] = I(38);
  if (I(39).size() > kAnchoGuardar) return false;
  m_mensajesAV[4] = Alineada(I(39), kAnchoGuardar);
  m_mensajesAV[5] = I(40);
  m_mensajesAV[7] = I(107);
  m_mensajesAV[8] = I(108) + QStringLiteral(": ");
  m_mensajesAV[9] = I(109) + QStringLiteral(": ");
  m_mensajesAV[12] = I(51);
  m_mensajesAV[13] = I(111);
  m_mensajesAV[14] = I(112);
  m_mensajesAV[15] = I(113);
  m_mensajesAV[16] = I(52);
  m_mensajesAV[21] = I(114);
  m_mensajesAV[22] = I(115);
  m_mensajesAV[28] = t.General(307);
  m_mensajesAV[29] = t.General(284);
  m_mensajesAV[30] = t.General(306);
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
  const auto fija = [this](const char* nombre, const QString& texto) {
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(nombre))) l->setText(texto);
  };
  fija("Linea3", t.Idioma(88));
  fija("Linea4", t.Idioma(89));
  for (const char* n : {"CmdSiF", "CmdOKPrefe"}) fija(n, t.Idioma(91));
  for (const char* n : {"CmdCancelF", "CmdCancelPrefe", "CmdCancelP", "CmdCancelaG", "CmdCancelaBusca"})
    fija(n, t.Idioma(93));
  for (const char* n : {"CmdOKGraba", "CmdOKLee", "CmdPrint"}) fija(n, QStringLiteral("OK"));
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
  const auto fija = [this](const QString& nombre, const QString& texto) {
    if (auto* l = findChild<QLabel*>(nombre)) l->setText(texto);
  };
  m_lblAV->setText(tituloPrograma());
  for (int o = 0; o < 3; ++o) m_avOjo[o][0]->setText(m_ojos[o]);
  fija(QStringLiteral("LabelM0"), I(53));
  fija(QStringLiteral("LabelM1"), I(54));
  fija(QStringLiteral("LblBusca"), I(99));
  fija(QStringLiteral("Label1_0"), I(98));
  fija(QStringLiteral("LblDatos"), I(129));
  m_lblResultados->setText(I(94));
  const std::array<QString, 5> datos = {I(64), I(131), I(132), I(133) + u':', I(134) + u':'};
  for (int k = 0; k < 5; ++k) fija(QStringLiteral("LabelD%1").arg(k), datos[k]);
  m_lblAltura->setText(I(136) + u' ');
  m_salida[0]->setText(m_prefe.seriePotencia ? I(112) : I(113));
  m_lblTipo->setText(I(135));
  MuestraTipoMedida();
  EscribePreguntasAV();
  return true;
}

void FormAVP::EscribePreguntasAV() {
  const struct {
    const char* control;
    int linea1;
  } preguntas[] = {{"MensaF", 100}, {"MensaP", 102}};
  for (const auto& p : preguntas) {
    auto* mensa = findChild<QLabel*>(QString::fromLatin1(p.control));
    if (!mensa) continue;
    mensa->setTextFormat(Qt::PlainText);
    mensa->setText(u'\n' + Alineada(textos().Idioma(p.linea1), kAnchoPregunta) + u'\n' +
                   Alineada(textos().Idioma(p.linea1 + 1), kAnchoPregunta));
  }
}

}  // namespace zev
