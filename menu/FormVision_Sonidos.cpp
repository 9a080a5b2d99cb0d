// The sounds panel of the preferences editor: the metronome and its ticks,
// the beep tests, the sound values, and the looping binaural sounds.

#include "FormVision.h"

#include "ImagenDiferida.h"

#include "Binaural.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "FiltroEventos.h"
#include "Numeros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace zev {
namespace {

const QColor kColorActivo(255, 255, 192);

// The sound-test buttons keep the system's button colours whatever the
// panel's theme passes on to its children (a light theme text on the light
// button face hid their captions); while they sound, their face is lit.
void PintaBotonSonido(QPushButton* b, bool sonando) {
  // The colours are read from the application's palette on each call, so a button painted before
  // goes back to the plain face when sonando is false.
  const QPalette sistema = QApplication::palette();
  QPalette p = b->palette();
  p.setColor(QPalette::Button, sonando ? kColorActivo : sistema.color(QPalette::Button));
  p.setColor(QPalette::ButtonText, sistema.color(QPalette::ButtonText));
  b->setPalette(p);
  // repaint() draws at once instead of waiting for the event loop. Pitido lights and unlights the
  // button within one handler, so a queued paint would show only the final state.
  b->repaint();
}

}  // namespace

void FormVision::CreaSonidos() {
  m_p.botones2 = CreaMarco(m_frmID, QStringLiteral("Botones2"));
  // Makes one command label. The picture's name is only noted in m_p.imagenes here, and
  // DisponeSonidos arranges the loading; an empty name means no picture, and the label gets a note
  // sign as text instead.
  const auto comando = [this](const char* nombre, const QString& imagen, int rotulo) {
    EtiquetaClic* c = CreaImagen(m_p.botones2, QString::fromLatin1(nombre));
    c->setAlignment(Qt::AlignCenter);
    m_p.imagenes.emplace_back(c, imagen);
    connect(c, &EtiquetaClic::MouseMove, this, [this, rotulo] { MuestraRotuloPrefe(rotulo); });
    return c;
  };
  m_p.cmdAyudaP = comando("CmdAyudaP", QStringLiteral("Ayuda.png"), 3);
  m_p.cmdValeP = comando("CmdValeP", QStringLiteral("Volver.png"), 4);
  m_p.cmdMetro = comando("CmdMetro", QString(), 10);
  m_p.cmdBinaural = comando("CmdBinaural", QString(), 13);
  m_p.cmdMetro->setText(QString::fromUtf8("♩"));
  m_p.cmdBinaural->setText(QString::fromUtf8("♪"));
  connect(m_p.cmdAyudaP, &EtiquetaClic::Click, this, &FormVision::CmdAyudaP_Click);
  connect(m_p.cmdValeP, &EtiquetaClic::Click, this, &FormVision::CmdValeP_Click);
  connect(m_p.cmdMetro, &EtiquetaClic::Click, this, &FormVision::CmdMetro_Click);
  connect(m_p.cmdBinaural, &EtiquetaClic::Click, this, &FormVision::CmdBinaural_Click);
  m_p.binaurales = new QListWidget(m_frmID);
  m_p.binaurales->setObjectName(QStringLiteral("Binaurales"));
  m_p.binaurales->hide();
  // The row is used as an index into m_binaurales, so the list must keep the same order as that
  // table.
  connect(m_p.binaurales, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Binaurales_Click(m_p.binaurales->row(item)); });

  m_p.frmSonidos = new QGroupBox(this);
  m_p.frmSonidos->setObjectName(QStringLiteral("FrmSonidos"));
  m_p.frmSonidos->hide();
  // Returning false lets the event go on to the group box after the click has been seen.
  AlEvento(m_p.frmSonidos, [this](QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) FrmSonidos_Click();
    return false;
  });
  // The row number ties a box to its value everywhere: 0 ritmo, 1 paso, 2 duracion, 3 agudo, 4
  // grave. MuestraSonidos and TomaSonido must keep this same order.
  for (int i = 0; i < 5; ++i) {
    m_p.label4[i] = CreaImagen(m_p.frmSonidos, QStringLiteral("Label4(%1)").arg(i));
    connect(m_p.label4[i], &EtiquetaClic::Click, this, [this, i] { Label4_Click(i); });
    m_p.soni[i] = new QLineEdit(m_p.frmSonidos);
    m_p.soni[i]->setObjectName(QStringLiteral("Soni(%1)").arg(i));
    EnlazaCaja(m_p.soni[i], [this, i](int k) { return Soni_KeyPress(i, k); }, [this, i] { Soni_LostFocus(i); },
               [this, i] { Soni_Click(i); });
  }
  const auto boton = [this](const char* nombre, const char* texto, void (FormVision::*manejador)()) {
    auto* b = new QPushButton(QString::fromUtf8(texto), m_p.frmSonidos);
    b->setObjectName(QString::fromLatin1(nombre));
    PintaBotonSonido(b, false);
    connect(b, &QPushButton::clicked, this, manejador);
    return b;
  };
  m_p.cmdMetronomo = boton("CmdMetronomo", "♩ ♩", &FormVision::CmdMetronomo_Click);
  m_p.cmdAlto = boton("CmdAlto", "♪ +", &FormVision::CmdAlto_Click);
  m_p.cmdBajo = boton("CmdBajo", "♪ −", &FormVision::CmdBajo_Click);
  m_p.metro = new QTimer(this);
  m_p.metro->setObjectName(QStringLiteral("Metro"));
  // Qt's default coarse timer may be off by about 5%, some 25 ms on a 500 ms beat, which would
  // make the ticks uneven.
  m_p.metro->setTimerType(Qt::PreciseTimer);
  connect(m_p.metro, &QTimer::timeout, this, &FormVision::Metro_Timer);
}

// Needs the widgets that CreaSonidos makes, so it must run after it.
void FormVision::DisponeSonidos() {
  const std::array<EtiquetaClic*, 4> comandos{m_p.cmdAyudaP, m_p.cmdValeP, m_p.cmdMetro, m_p.cmdBinaural};
  const QString graficos = m_carpetas.Graficos();
  // The editor's command pictures are read when the editor first shows
  // them, not at the start.
  for (const auto& [c, imagen] : m_p.imagenes)
    if (!imagen.isEmpty())
      CargaAlMostrar(c, [c = c, ruta = graficos + imagen] { c->FijaImagen(CargaImagen(ruta)); });
  // Design twips in the editor's proportion (1 up to 1920 x 1080).
  for (int i = 0; i < 4; ++i) ColocaTw(comandos[i], EnProporcion({120.0 + i * 960, 60, 840, 480}));
  // The list and the sounds panel share the same top left corner, which is why opening one hides
  // the other.
  ColocaTw(m_p.binaurales, EnProporcion({0, 0, 2400, 1800}));
  ColocaTw(m_p.frmSonidos, EnProporcion({0, 0, 5400, 3600}));
  // Rows are 480 twips apart: the last starts at 300 + 4 * 480 = 2220 and ends at 2550, clear of
  // the buttons at 2800.
  for (int i = 0; i < 5; ++i) {
    ColocaTw(m_p.label4[i], EnProporcion({120, 300.0 + i * 480, 3900, 330}));
    ColocaTw(m_p.soni[i], EnProporcion({4080, 300.0 + i * 480, 1080, 330}));
  }
  ColocaTw(m_p.cmdMetronomo, EnProporcion({120, 2800, 1500, 480}));
  ColocaTw(m_p.cmdAlto, EnProporcion({1800, 2800, 1500, 480}));
  ColocaTw(m_p.cmdBajo, EnProporcion({3480, 2800, 1500, 480}));
}

void FormVision::MuestraSonidos() {
  m_p.soni[0]->setText(QString::number(m_prefe.ritmo));
  m_p.soni[1]->setText(QString::number(m_prefe.paso));
  m_p.soni[2]->setText(TextoLocal(m_prefe.duracion));
  m_p.soni[3]->setText(QString::number(m_prefe.agudo));
  m_p.soni[4]->setText(QString::number(m_prefe.grave));
}

// Takes box i into the preferences, or warns and leaves the stored value as it was. Either way the
// boxes are then written again from the preferences, so a refused text is replaced by the value in
// force.
bool FormVision::TomaSonido(int i) {
  const std::optional<double> n = Rdecimal(m_p.soni[i]->text().trimmed(), kDecimalMenu).numero;
  // Only row 2 accepts a fraction as such; the other rows need a value that AEntero16 converts,
  // and an empty result refuses them.
  const auto entero = n ? AEntero16(*n) : std::nullopt;
  // A rate of 0 would make the metronome divide by zero.
  bool bien = i == 2 ? n && *n >= 0 : entero && (i != 0 || *entero > 0) && *entero >= 0;
  if (bien) {
    switch (i) {
      case 0: m_prefe.ritmo = *entero; break;
      case 1: m_prefe.paso = *entero; break;
      case 2: m_prefe.duracion = static_cast<float>(*n); break;
      case 3: m_prefe.agudo = *entero; break;
      default: m_prefe.grave = *entero; break;
    }
  } else {
    // Code 1 is for a rate that is a whole number but not above 0, such as 0 or -5; other refusals
    // give code 0.
    AvisaPrefe(i == 0 && entero ? 1 : 0);
  }
  MuestraSonidos();
  return bien;
}

// Stops at the first refused box, so one reading gives at most one warning.
bool FormVision::LeeSonidos() {
  bool bien = true;
  for (int i = 0; i < 5 && bien; ++i) bien = TomaSonido(i);
  // The result is dereferenced unchecked, so the rate must have an interval; TomaSonido stores
  // only rates above 0. A metronome already running goes on with the new interval.
  m_p.metro->setInterval(*IntervaloMetronomoMs(m_prefe.ritmo));
  return bien;
}

void FormVision::CmdMetro_Click() {
  m_p.frmSonidos->setVisible(!m_p.frmSonidos->isVisible());
  if (m_p.frmSonidos->isVisible()) {
    MuestraSonidos();
    m_p.binaurales->hide();
    m_p.frmSonidos->raise();
  } else {
    OcultaDeslizador();
  }
}

// Unlike CmdMetro_Click, which only hides the panel, a click on the frame also stops the
// metronome.
void FormVision::FrmSonidos_Click() {
  m_p.frmSonidos->hide();
  ParaMetronomo();
}

bool FormVision::Soni_KeyPress(int index, int keyAscii) {
  if (keyAscii != 13) return false;
  // Box index is tried first, so that a refused text warns once and the slider is left alone.
  // LeeSonidos then passes the new rate to the timer.
  if (TomaSonido(index)) {
    LeeSonidos();
    MuestraDeslizador();
  }
  return true;
}

void FormVision::Soni_LostFocus(int index) {
  // A box that loses the focus once the panel is hidden is not read, so no warning comes from a
  // closed panel.
  if (m_p.frmSonidos->isVisible()) TomaSonido(index);
}

void FormVision::CmdMetronomo_Click() {
  // Starting from phase 0, the first tick flips to 1 and plays metro2, the next plays metro1, and
  // so on. The first sound comes one interval after the click.
  m_p.faseMetro = 0;
  m_p.metro->setInterval(*IntervaloMetronomoMs(m_prefe.ritmo));
  if (m_p.metro->isActive())
    ParaMetronomo();
  else {
    m_p.metro->start();
    PintaBotonSonido(m_p.cmdMetronomo, true);
  }
}

void FormVision::ParaMetronomo() {
  m_p.metro->stop();
  PintaBotonSonido(m_p.cmdMetronomo, false);
}

void FormVision::Metro_Timer() {
  m_p.faseMetro = 1 - m_p.faseMetro;
  Sonido::Actual().ReproduceOnda(m_p.faseMetro == 0 ? m_p.metro1 : m_p.metro2, ModoOnda::Asincrono);
}

// Sounds one beep with the preferred duration, rounded to whole milliseconds, and records it in
// ultimoPitido. A null boton means that no button is lit, as when Campo_MouseDown calls it.
void FormVision::Pitido(QPushButton* boton, int frecuenciaHz) {
  if (boton) PintaBotonSonido(boton, true);
  const int duracionMs = static_cast<int>(RedondeaPar(m_prefe.duracion));
  Sonido::Actual().Pita(frecuenciaHz, duracionMs);
  m_p.ultimoPitido = {frecuenciaHz, duracionMs};
  if (boton) PintaBotonSonido(boton, false);
}

void FormVision::CmdAlto_Click() { Pitido(m_p.cmdAlto, m_prefe.agudo); }

void FormVision::CmdBajo_Click() { Pitido(m_p.cmdBajo, m_prefe.grave); }

void FormVision::Campo_MouseDown(double yPixeles) {
  if (!m_p.pruebaPitido) return;
  // The upper half of the field gives the high beep and the lower half the low one: with a height
  // of 600, y = 299 sounds 900 Hz and y = 300 sounds 200 Hz.
  Pitido(nullptr, yPixeles < m_p.campo->height() / 2.0 ? 900 : 200);
}

void FormVision::CmdBinaural_Click() {
  m_p.binaurales->setVisible(!m_p.binaurales->isVisible());
  if (m_p.binaurales->isVisible()) {
    m_p.frmSonidos->hide();
    m_p.binaurales->raise();
  }
  // Choosing a sound hides the list, so the next click on the command both opens the list again
  // and stops the sound.
  if (m_p.binauralSonando) {
    Sonido::Actual().EnviaOrden(QStringLiteral("close all"));
    // A file that could not be opened loops as a wave; it stops too.
    Sonido::Actual().ReproduceOnda(QString(), ModoOnda::Asincrono);
    m_p.binauralSonando = false;
    m_p.cmdBinaural->setText(QString::fromUtf8("♪"));
  }
}

void FormVision::Binaurales_Click(int fila) {
  if (fila < 0 || fila >= static_cast<int>(m_binaurales.size())) return;
  // The flag is what lets the next CmdBinaural_Click stop the loop, so it must be set whenever a
  // sound is started.
  m_p.binauralSonando = true;
  m_p.cmdBinaural->setText(QString::fromUtf8("♫"));
  ReproduceBinaural(m_binaurales[fila].first, TerminacionOrden::Exacta);
  m_p.binaurales->hide();
}

}  // namespace zev
