// The forced-vergence curve run of the fixation disparity test: the prism
// chooser between measurements, one point per prism, and the curve screen
// with its table, graph and print.

#include "FormDispar.h"

#include "CurvaDispar.h"
#include "PantallasCurva.h"

#include "BarraHerramientas.h"
#include "CajaEntrada.h"
#include "IconosBarra.h"
#include "ImprimeGrafico.h"
#include "LienzoEjercicio.h"
#include "PanelConmutadores.h"
#include "Parpadeo.h"
#include "TextosEjercicio.h"

#include "Decimales.h"
#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTimer>

namespace zev {

void FormDispar::CreaCurva() {
  m_elige = new EligePrismas(this);
  connect(m_elige, &EligePrismas::Medida, this, &FormDispar::IniciaMedidaPrisma);
  connect(m_elige, &EligePrismas::MideOtraVez, this, &FormDispar::LblPrisma_Click);
  connect(m_elige, &EligePrismas::Fin, this, &FormDispar::Fin_Click);
  connect(m_elige, &EligePrismas::CambiaPrisma, this, &FormDispar::CambiaPrisma);
  connect(m_elige, &EligePrismas::CambiaPaso, this, &FormDispar::CambiaPaso);
  m_visualiza = new EtiquetaClic(this);
  m_visualiza->setObjectName(QStringLiteral("Visualiza"));
  m_visualiza->FijaImagen(IconoCurva(true));
  m_visualiza->setMouseTracking(true);
  m_visualiza->hide();
  connect(m_visualiza, &EtiquetaClic::Click, this, &FormDispar::Visualiza_Click);
  m_tipVisualiza = new QLabel(this);
  m_tipVisualiza->setObjectName(QStringLiteral("TipVisualiza"));
  m_tipVisualiza->setStyleSheet(QStringLiteral("background: rgb(255, 255, 225); color: black; border: 1px solid black;"));
  m_tipVisualiza->hide();
  connect(m_visualiza, &EtiquetaClic::MouseMove, this, [this] {
    m_tipVisualiza->show();
    m_tipVisualiza->raise();
  });
  connect(m_visualiza, &EtiquetaClic::Sale, m_tipVisualiza, &QLabel::hide);
}

// The curve screen is made when it is first drawn or asked for: the start
// of the program does not show it, and it is filled and laid out wholly each
// time it is drawn (DibujaCurva).
FrmCurva* FormDispar::PantallaCurva() {
  if (m_frmCurva) return m_frmCurva;
  m_frmCurva = new FrmCurva(this);  // hidden until drawn
  connect(m_frmCurva, &FrmCurva::Cierra, this, &FormDispar::CmdCloseG_Click);
  connect(m_frmCurva, &FrmCurva::Imprime, this, &FormDispar::CmdPrintG_Click);
  connect(m_frmCurva, &FrmCurva::Unidades, this, [this](int k) {
    m_minutos = k == 1;
    DibujaCurva();
  });
  connect(m_frmCurva, &FrmCurva::Eje, this, [this] { DibujaCurva(); });
  return m_frmCurva;
}

// The curve button at the toolbar's height near the right edge, a cell's
// size, its tip under it.
void FormDispar::ColocaVisualiza() {
  const double W = ATwips(width());
  const double P = RedondeaPar(0.09 * AltoPantallaTwips());
  ColocaTw(m_visualiza, {W - 1.5 * P, GeometriaTw(barra()->Celda(Boton::Inicio)).arriba, P, P});
  AjustaATexto(m_tipVisualiza);
  const RectTw v = GeometriaTw(m_visualiza);
  MueveTw(m_tipVisualiza, std::min(v.izquierda + Centrado(v.ancho, GeometriaTw(m_tipVisualiza).ancho),
                                   W - GeometriaTw(m_tipVisualiza).ancho),
          v.Abajo());
}

void FormDispar::ActualizaVisualiza() {
  m_visualiza->setVisible(!m_puntosH.empty() || !m_puntosV.empty());
  if (m_visualiza->isVisible()) m_visualiza->raise();
  else m_tipVisualiza->hide();
}

bool FormDispar::ejeCurvaHorizontal() const {
  const bool h = !m_puntosH.empty(), v = !m_puntosV.empty();
  // A curve screen not made yet has neither axis chosen.
  if (h && v) return !(m_frmCurva && m_frmCurva->OptCurva(1)->isChecked());
  if (h != v) return h;
  return opcion(Orientacion) != 1;
}

// A curve series begins at prism 0 on the axis in use (horizontal for
// both orientations); the chooser waits over the field.
void FormDispar::MuestraEligePrismas() {
  const double W = ATwips(width()), H = ATwips(height());
  m_elige->FijaColores(ColorDeFila(m_color1, 0), ColorDeFila(m_color1, 3));
  EscribePrisma();
  EscribePaso();
  m_elige->Coloca(W, H);
  m_parpadeo->Para();
  m_bloqueado = true;
  m_midiendo = false;
  Campo()->unsetCursor();
  m_elige->show();
  m_elige->raise();
  Entra()->setFocus();
}

void FormDispar::EscribePrisma() {
  const QString palabra = m_usaH ? dispar::PalabraDeSigno(m_prisma, Mensaje(18), Mensaje(19))
                                 : dispar::PalabraDeSigno(m_prisma, Mensaje(14), Mensaje(15));
  m_elige->LblPrisma()->setText(Mensaje(17) + u' ' + TextoLocal(std::abs(m_prisma)) + u' ' + palabra);
  AjustaATexto(m_elige->LblPrisma());
}

void FormDispar::EscribePaso() {
  m_elige->LblVaria()->setText(Mensaje(31) + QStringLiteral(": ") + TextoLocal(m_pasoPrisma) + Mensaje(10));
  AjustaATexto(m_elige->LblVaria());
}

void FormDispar::CambiaPrisma(int signo) {
  m_prisma = dispar::MuevePrisma(m_prisma, m_pasoPrisma, signo);
  EscribePrisma();
}

void FormDispar::CambiaPaso(int signo) {
  m_pasoPrisma = signo > 0 ? dispar::SubePaso(m_pasoPrisma) : dispar::BajaPaso(m_pasoPrisma);
  EscribePaso();
}

// "Medida": the N presentations at the prism shown, into the point of that
// prism on the axis in use, or a new one. An axis that already holds every
// point it can takes no new prism.
void FormDispar::IniciaMedidaPrisma() {
  if (!m_serieCurva || !m_bloqueado) return;
  const std::vector<dispar::PuntoCurva>& puntos = m_usaH ? m_puntosH : m_puntosV;
  const auto hueco = dispar::HuecoDePrisma(puntos, m_prisma);
  if (!hueco) {
    AvisaError(textos().Propio("La curva ya tiene 30 prismas: no caben más.",
                               "The curve already holds 30 prisms: no more fit."));
    return;
  }
  m_hueco = static_cast<int>(*hueco);
  m_midiendo = true;
  ArrancaMedida();
}

// The prism caption measures the point of the last "Medida" again, at the
// prism shown now; before any "Medida" of the run there is no such point.
void FormDispar::LblPrisma_Click() {
  if (!m_serieCurva || !m_bloqueado || m_hueco < 0) return;
  ArrancaMedida();
}

void FormDispar::ArrancaMedida() {
  m_elige->hide();
  Campo()->setCursor(PunteroDeGraficos(carpetas().programa, QStringLiteral("PunteroWorth.png")));
  m_hechas = 0;
  m_sumaH = m_sumaV = 0;
  m_cuentaH = m_cuentaV = 0;
  m_bloqueado = false;
  PresentaNueva();
}

// The end of the N presentations (or Esc) in a curve run: the mean of the
// readings is the point at the prism; the plain series' sums come back as
// they stood, and the chooser waits again.
void FormDispar::GuardaPuntoCurva() {
  const int cuenta = m_usaH ? m_cuentaH : m_cuentaV;
  const double suma = m_usaH ? m_sumaH : m_sumaV;
  std::vector<dispar::PuntoCurva>& puntos = m_usaH ? m_puntosH : m_puntosV;
  if (cuenta > 0 && m_hueco >= 0) {
    const dispar::PuntoCurva p{m_prisma, dispar::DisparidadDePunto(suma, cuenta, m_factorCurva)};
    if (m_hueco < static_cast<int>(puntos.size())) puntos[m_hueco] = p;
    else puntos.push_back(p);
    FijaSinGrabar(true);
  }
  RecuperaSumas();
  MuestraEligePrismas();
}

void FormDispar::RecuperaSumas() {
  m_sumaH = m_totalH > 0 ? m_mediaH * m_totalH : 0;
  m_sumaV = m_totalV > 0 ? m_mediaV * m_totalV : 0;
  m_cuentaH = m_cuentaV = 0;
  m_hechas = 0;
}

// "Fin": the run ends and its curve shows, in minutes of arc. The plain
// series' results stay as they were; an automatic run writes its summary.
void FormDispar::Fin_Click() {
  if (!m_serieCurva || !m_bloqueado) return;
  m_parpadeo->Para();
  m_elige->hide();
  GuardaEstado();
  TerminaCurva();
}

void FormDispar::TerminaCurva() {
  m_parpadeo->Para();
  m_espera->stop();
  Campo()->hide();
  m_serieCurva = m_midiendo = m_bloqueado = false;
  RecuperaSumas();
  ActualizaVisualiza();
  Campo()->setCursor(PunteroDeGraficos(carpetas().programa, QStringLiteral("PunteroWorth.png")));
  if (enSesion() && sesionEstandar()) {
    MuestraResultados();
    GrabaStandard();
    return;
  }
  m_corriendo = false;
  m_minutos = true;
  MuestraResultados();
  DibujaCurva();
  m_recentra = true;
  update();
}

void FormDispar::Visualiza_Click() {
  const bool ambos = !m_puntosH.empty() && !m_puntosV.empty();
  for (int k = 0; k < 2; ++k) PantallaCurva()->OptCurva(k)->setVisible(ambos);
  if (!m_puntosH.empty()) PantallaCurva()->OptCurva(0)->setChecked(true);
  else if (!m_puntosV.empty()) PantallaCurva()->OptCurva(1)->setChecked(true);
  m_tipVisualiza->hide();
  GuardaEstado();
  m_minutos = true;
  MuestraResultados();
  DibujaCurva();
}

void FormDispar::DibujaCurva() {
  const TextosEjercicio& t = textos();
  FrmCurva* f = PantallaCurva();
  f->Label3(0)->setText(t.Idioma(269));
  f->Label3(1)->setText(t.Idioma(80));
  f->OptMinutos(0)->setText(t.Idioma(296));
  f->OptMinutos(1)->setText(t.Idioma(297));
  f->OptMinutos(m_minutos ? 1 : 0)->setChecked(true);
  for (int k = 0; k < 2; ++k) f->OptCurva(k)->setText(t.Idioma(277 + k));
  const bool horizontal = ejeCurvaHorizontal();
  f->Label4()->setText(t.Idioma(290) + u' ' + t.Idioma(horizontal ? 277 : 278));
  f->Label5()->setText(t.Idioma(292) + QStringLiteral(" (") + t.Idioma(293) + u')');
  f->TipCierra()->setText(u' ' + t.Idioma(130) + u' ');
  f->TipImprime()->setText(u' ' + t.Idioma(150) + u' ');
  const double W = ATwips(width()), H = ATwips(height());
  f->Coloca(W, H);

  const QString prismaNeg = Mensaje(horizontal ? 18 : 14), prismaPos = Mensaje(horizontal ? 19 : 15);
  const QString dispNeg = Mensaje(25), dispPos = Mensaje(horizontal ? 26 : 27);
  const std::vector<dispar::PuntoCurva> puntos = dispar::OrdenaPuntos(horizontal ? m_puntosH : m_puntosV, m_minutos);
  for (int i = 0; i < FrmCurva::kFilas; ++i) {
    f->GPrism(i)->hide();
    f->GDispar(i)->hide();
  }
  for (size_t i = 0; i < puntos.size() && i + 1 < FrmCurva::kFilas; ++i) {
    const dispar::PuntoCurva& p = puntos[i];
    f->GPrism(i + 1)->setText(TextoLocal(std::abs(p.prisma)) + u' ' + dispar::PalabraDeSigno(p.prisma, prismaNeg, prismaPos));
    f->GDispar(i + 1)->setText(TextoLocal(p.disparidad) + u' ' + dispar::PalabraDeSigno(p.disparidad, dispNeg, dispPos));
    f->GPrism(i + 1)->show();
    f->GDispar(i + 1)->show();
  }

  const double mitad = dispar::MitadEjeDisparidad(puntos, m_minutos);
  const QString unidadCorta = t.Idioma(m_minutos ? 298 : 293);
  const RectTw g = GeometriaTw(f->Grafico());
  const QSize caja(static_cast<int>(g.ancho), static_cast<int>(g.alto));
  const double tpp = ATwips(1);
  QImage imagen = ImagenParaGrafico(caja, tpp);
  {
    QPainter pintor(&imagen);
    const dispar::TextosGrafico textosGrafico{prismaNeg, prismaPos, dispNeg, dispPos, unidadCorta};
    DibujaGraficoXY(pintor, 1 / tpp,
                    dispar::ComponeGraficoCurva(MedidaTexto(&imagen, 1 / tpp), caja, puntos, mitad, textosGrafico));
  }
  f->Grafico()->setPixmap(QPixmap::fromImage(imagen));
  f->FijaTituloVertical(t.Idioma(80) + QStringLiteral(" (") + unidadCorta + u')');

  // No point at prism 0: neither value can be told.
  const dispar::SinPrisma sin = dispar::CalculaSinPrisma(puntos);
  const QString raya = QStringLiteral("–");
  f->Label6()->setText(Mensaje(24) + (sin.disparidad ? TextoLocal(*sin.disparidad) : raya));
  f->Label7()->setText(Mensaje(23) + (sin.pendiente ? TextoLocal(*sin.pendiente) : raya));
  f->show();
  f->raise();
}

// Back to the main screen: the field becomes the preview again.
void FormDispar::CmdCloseG_Click() {
  PantallaCurva()->hide();
  m_corriendo = false;
  m_recentra = true;
  Campo()->show();
  DibujaMuestra();
}

// The curve screen on one landscape page, without its buttons and tips,
// which come back whether the print went or not.
void FormDispar::CmdPrintG_Click() {
  const Resultado r =
      ImprimeGrafico(PantallaCurva(), {PantallaCurva()->CmdCloseG(), PantallaCurva()->CmdPrintG(),
                                       PantallaCurva()->TipCierra(), PantallaCurva()->TipImprime()},
                     QStringLiteral("curve ") + IDPaciente());
  PantallaCurva()->TipCierra()->hide();
  PantallaCurva()->TipImprime()->hide();
  if (!r) {
    AvisaError(TextoFallo(r));
    return;
  }
  MuestraMensaje({}, Mensaje(2), {});
}

}  // namespace zev
