// The operator's chart: the tables at the chart start, the views and
// targets, the keys and the mouse, and the recording of each measurement.

#include "FormAVP.h"

#include "PanelCurvaAV.h"

#include "CajaEntrada.h"
#include "LienzoEjercicio.h"

#include "Azar.h"
#include "Comunes.h"
#include "Decimales.h"
#include "Numeros.h"
#include "Sonido.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

#include <cmath>

namespace zev {

// Scores a patient's reading by turning the last drawing back into an acuity. IniciaPrueba fixes
// the geometry and CreaTablaAV builds the rows from it; the drawing methods then paint into the
// Campo image and leave row positions, click zones and the MAR in m_dibujo, which the key and
// mouse handlers read. An answer passes through EscribeAV, which shows it, and AnotaMedida, which
// stores it under the eye and the current contrast or power. The settings in m_estado take effect
// at the next redraw. During a session the keys go to the self-test instead.
double FormAVP::TwipsPorPixel() const { return ATwips(1000) / 1000.0; }

QImage& FormAVP::ImagenCampo() { return Campo()->Imagen(); }

// Must run before CreaTablaAV, which takes its millimetre scales from m_geo. The distance and the
// horizontal scale are also copied into m_estado, because the painter is handed that state at each
// drawing.
void FormAVP::CalculaGeometria() {
  m_geo = av::CalculaGeometria(ATwips(width()), ATwips(height()), anchoPantalla(), altoPantalla(), enPulgadas(),
                               m_prefe.distanciaCm);
  m_estado.distanciaCm = m_prefe.distanciaCm;
  m_estado.twipsPorMmH = m_geo.twipsPorMmH;
}

void FormAVP::MuestraCampo() {
  Campo()->setGeometry(0, 0, width(), height());
  Campo()->show();
  Campo()->raise();
  // The image is wiped only when it is not up to date, so calling this again while a chart is on
  // show does not by itself blank it.
  if (!Campo()->ImagenAlDia()) Campo()->Limpia(Qt::white);
  // Raising the field puts it above its siblings, so whatever has to stand over the chart is
  // raised after it.
  m_botones->raise();
  m_labelOjo->raise();
  m_line1->raise();
  m_avisoTam->raise();
  Entra()->show();
  // Entra receives the keys, so it has to be shown to hold the focus; placed at the last pixel of
  // the window, it hardly covers the chart.
  Entra()->move(width() - 1, height() - 1);
  Entra()->setFocus();
}

void FormAVP::CmdInicio_Click() { IniciaPrueba(); }

// The operator's chart: letters, or the optotype of the adjustment type.
void FormAVP::IniciaPrueba() {
  // A chart on a screen of unknown size would show wrong sizes: no chart.
  if (anchoPantalla() <= 0 || altoPantalla() <= 0) {
    AvisaError(textos().Propio("El tamaño de pantalla de Comunes no es válido", "The screen size in Comunes is not valid"));
    return;
  }
  m_formulario->hide();
  m_frmAltura->hide();
  m_frmResulAV->show();
  OcultaPaneles();
  m_panelCurva->FijaVista(av::VistaCurva::Oculta);
  m_estado.hovt = false;
  CalculaGeometria();
  m_cartaActiva = true;
  m_estado.duocromo = m_estado.invertido = false;
  m_vista = VistaAV::Pagina;
  m_estado.limiteLinea = 8;
  m_estado.optotipo = m_tipoAjuste == 1 ? av::Optotipo::E : m_tipoAjuste == 2 ? av::Optotipo::C : av::Optotipo::Letras;
  m_marcaFila = true;
  m_unico = false;
  m_estado.seriePotencia = m_prefe.seriePotencia;
  m_estado.potencia = 0;
  // A first value only: CreaTablaAV replaces it with the number of decimals of the table it
  // builds.
  m_estado.cifras = m_vision == av::Vision::Baja ? 3 : 2;
  m_botones->hide();
  // The eye label stands near the top-right corner of the chart.
  m_labelOjo->setText(m_ojos[m_prefe.ojo]);
  m_labelOjo->adjustSize();
  // Centres the label at 94 % of the width: a label of 100 pixels on a window of 1920 starts at
  // 1804.8 - 50, rounded to 1755.
  m_labelOjo->move(qRound(0.94 * width() - m_labelOjo->width() / 2.0), APixeles(240));
  m_labelOjo->show();
  MuestraBotonesSerie();
  // The button panel waits at the right edge, near the bottom.
  m_botones->move(width() - m_botones->width(), qRound(height() - 1.1 * m_botones->height()));
  MuestraCampo();
  CreaTablaAV();
  // Comes last because the self-test's lines are drawn from the table just built; RedibujaVista
  // draws nothing while the table is empty.
  if (enSesion()) IniciaAutoTest();
}

// Besides building the rows, this goes back to page 1, the page view, the panel's contrast and
// zero power. A caller that wants to keep any of these saves it before the call and puts it back
// afterwards.
void FormAVP::CreaTablaAV() {
  MuestraCampo();
  const double tpp = TwipsPorPixel();
  // Twips per millimetre over twips per pixel: 56.7 / 15 gives 3.78 pixels per millimetre.
  const double pixelesPorMm = m_geo.twipsPorMmV / tpp;
  const av::TablaAltura pixeles = av::CreaTablaPixeles(m_prefe.distanciaCm, pixelesPorMm, m_geo.filasAltura, m_vision);
  av::OpcionesTabla o;
  o.distanciaCm = m_prefe.distanciaCm;
  o.twipsPorMmH = m_geo.twipsPorMmH;
  o.anchoVentanaTw = ATwips(width());
  o.altoVentanaTw = ATwips(height());
  o.vision = m_vision;
  o.sesion = enSesion();
  o.optotipo = m_estado.optotipo;
  // The options only point at this local table, so they must not be used after this method
  // returns.
  o.pixeles = &pixeles;
  m_tabla = av::CreaTablaAV(o, [tpp](double puntos) { return av::MideLetraE(puntos, tpp); });
  m_estado.cifras = m_tabla.cifras;
  // With the notice up, the method leaves before the page, the contrast and the power are reset,
  // and draws nothing; Command1_Click closes the notice.
  if (m_tabla.aviso) {
    m_avisoTam->move((width() - m_avisoTam->width()) / 2, (height() - m_avisoTam->height()) / 2);
    m_avisoTam->show();
    m_avisoTam->raise();
    return;
  }
  m_pagina = 1;
  // The field's contrast is held between 0.01 and 1: a 0 counts as 0.01 and a 2 as 1.
  m_estado.contraste = std::clamp<double>(Rdecimal(TextoDato(2)), 0.01, 1.0);
  m_estado.potencia = 0;
  DibujaPagina(1);
}

void FormAVP::DibujaPagina(int pagina) {
  m_vista = VistaAV::Pagina;
  m_line1->hide();
  if (m_tabla.filas.empty()) return;
  // Out-of-range pages go to the nearest one, so callers may pass a page remembered from a longer
  // table. A table with rows must have at least one page, as std::clamp needs its upper limit not
  // below the lower.
  m_pagina = std::clamp(pagina, 1, static_cast<int>(m_tabla.paginas.size()));
  av::PintorAV pintor(Campo()->Imagen(), TwipsPorPixel(), Optotipos(), Azar::Actual());
  m_dibujo = pintor.DibujaPagina(m_tabla, m_pagina, m_estado);
  // A marked row stays marked, and its marker stands again, only on its own
  // page; a digit never scores a row the operator does not see marked.
  const av::PaginaAV& enPantalla = m_tabla.paginas[m_pagina - 1];
  if (m_filaMarcada < enPantalla.primera || m_filaMarcada > enPantalla.ultima) m_filaMarcada = 0;
  MuestraMarcaFila();
  m_labelOjo->setText(m_ojos[m_prefe.ojo]);
  MuestraMedidaOjo();
  Campo()->repaint();
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormAVP::RedibujaVista() {
  if (!Campo()->isVisible() || m_tabla.filas.empty()) return;
  av::PintorAV pintor(Campo()->Imagen(), TwipsPorPixel(), Optotipos(), Azar::Actual());
  // The single-optotype mode is tested first and wins over m_vista, which keeps the view to return
  // to.
  if (m_unico) m_dibujo = pintor.DibujaColumna(m_tabla, m_indiceVista, m_estado, true);
  else if (m_vista == VistaAV::Linea) m_dibujo = pintor.DibujaLinea(m_tabla, m_indiceVista, m_estado);
  else if (m_vista == VistaAV::Columna) m_dibujo = pintor.DibujaColumna(m_tabla, m_indiceVista, m_estado, false);
  else {
    DibujaPagina(m_pagina);
    return;
  }
  MuestraMedidaOjo();
  Campo()->repaint();
}

// Shows the acuity already stored for this eye under the current contrast or power. The contrast
// is rounded to hundredths as AnotaMedida does, or the search would miss the stored row. A stored
// 0 means that this eye has no measurement there, so nothing is written.
void FormAVP::MuestraMedidaOjo() {
  const double clave = tipoSerie() == av::TipoSerie::Potencia ? m_estado.potencia
                                                               : RedondeaDecimales(m_estado.contraste, 2);
  const av::FilaMedida* f = m_medidas.Busca(tipoSerie(), clave);
  if (!f || f->av[m_prefe.ojo] == 0) return;
  av::PintorAV pintor(Campo()->Imagen(), TwipsPorPixel(), nullptr, Azar::Actual());
  pintor.EscribeCaja(Mensaje(7) + QStringLiteral(" = ") + TextoNumero(f->av[m_prefe.ojo], Precision::Simple), m_dibujo.colorCaja, 0.88);
}

void FormAVP::EscribeAV(double av, double xDesde) {
  // The text is set before AnotaMedida runs, because that method reads the value back from it:
  // what is stored is the figure shown, with its rounding, not the exact av.
  m_ultimoAV = av::TextoAV(av, m_tabla.cifras, SignosActuales().local);
  av::PintorAV pintor(Campo()->Imagen(), TwipsPorPixel(), nullptr, Azar::Actual());
  pintor.EscribeCaja(Mensaje(7) + QStringLiteral(" = ") + m_ultimoAV, m_dibujo.colorCaja, xDesde);
  Campo()->repaint();
  AnotaMedida();
}

void FormAVP::Pita(bool acierto) {
  if (!m_prefe.sonido) return;
  Sonido::Actual().Pita(acierto ? frecuenciaAcierto() : frecuenciaFallo(), duracionPitidoMs());
}

// The A.V. just shown goes into the current series under the current
// contrast (hundredths) or lens power. A full series takes no new key.
void FormAVP::AnotaMedida() {
  m_estado.contraste = RedondeaDecimales(m_estado.contraste, 2);
  const double clave = tipoSerie() == av::TipoSerie::Potencia ? m_estado.potencia : m_estado.contraste;
  const double av = Rdecimal(m_ultimoAV);
  if (!m_medidas.Anota(tipoSerie(), clave, m_prefe.ojo, av))
    MuestraMensaje({}, textos().Propio("La serie está completa (30 filas)", "The series is full (30 rows)"), {});
  FijaSinGrabar(true);
}

void FormAVP::TerminaCarta() {
  // In a standard session the chart's end stores the self-test and ends.
  if (sesionEstandar() && m_maviso) {
    m_cartaActiva = false;
    return AplicaPasoAutoTest(av::PasoAutoTest::GuardaYCierra);
  }
  MuestraResultados();
  FijaSinGrabar(true);
  Campo()->hide();
  m_botones->hide();
  m_labelOjo->hide();
  m_line1->hide();
  m_cartaActiva = false;
}

void FormAVP::CmdF_Click() { TerminaCarta(); }

void FormAVP::Command1_Click() { m_avisoTam->hide(); }

// The next eye, with the contrast of the data panel and no added power;
// the field's label and the header show the eye in use.
void FormAVP::CambiaOjo() {
  // The eye goes round 0, 1, 2 and back to 0.
  m_prefe.ojo = (m_prefe.ojo + 1) % 3;
  m_estado.contraste = std::clamp<double>(Rdecimal(TextoDato(2)), 0.01, 1.0);
  m_estado.potencia = 0;
  m_labelOjo->setText(m_ojos[m_prefe.ojo]);
  MuestraOjo();
}

void FormAVP::CmdOD_Click() {
  CambiaOjo();
  Pita(false);
  RedibujaVista();
}

void FormAVP::CmdMasCon_Click() {
  if (tipoSerie() == av::TipoSerie::Potencia) m_estado.potencia += 0.5;
  else m_estado.contraste = av::SubeContraste(m_estado.contraste);
  RedibujaVista();
}

void FormAVP::CmdMenosCon_Click() {
  if (tipoSerie() == av::TipoSerie::Potencia) m_estado.potencia -= 0.5;
  else {
    const double c = m_estado.contraste;
    // Steps of a tenth down to 0.1, then of a hundredth: 0.30, 0.20, 0.10, 0.09 and so on to 0.01.
    // The limits lie slightly off the round figures so that binary rounding does not change the
    // step taken, and 0.01 is the floor.
    m_estado.contraste = c > 0.11111 ? c - 0.1 : c - 0.01;
    if (m_estado.contraste < 0.0099999) m_estado.contraste = 0.01;
  }
  RedibujaVista();
}

void FormAVP::CambiaOptotipo(av::Optotipo o) {
  // Pressing the button of the set in use returns to letters; letters themselves have nothing to
  // switch off.
  const bool apagar = o != av::Optotipo::Letras && m_estado.optotipo == o;
  const av::Optotipo antes = m_estado.optotipo;
  m_estado.optotipo = apagar ? av::Optotipo::Letras : o;
  m_estado.hovt = false;
  // The symbols are shown at full contrast; the contrast put aside comes
  // back when they are turned off.
  if (m_estado.optotipo == av::Optotipo::Lea && antes != av::Optotipo::Lea) {
    m_contrasteAparte = m_estado.contraste;
    m_estado.contraste = 1;
  } else if (antes == av::Optotipo::Lea && m_estado.optotipo != av::Optotipo::Lea) {
    m_estado.contraste = m_contrasteAparte;
  }
  // CreaTablaAV would lose these three, so they are put back before the redraw. If the new table
  // has fewer pages, DibujaPagina brings the page into range.
  const VistaAV vista = m_vista;
  const int pagina = m_pagina;
  const double contraste = m_estado.contraste;
  CreaTablaAV();
  m_estado.contraste = contraste;
  m_vista = vista;
  m_pagina = pagina;
  RedibujaVista();
}

void FormAVP::CmdHOVT_Click() {
  m_estado.hovt = !m_estado.hovt;
  if (m_estado.hovt) m_estado.optotipo = av::Optotipo::Letras;
  const int pagina = m_pagina;
  const bool hovt = m_estado.hovt;
  CreaTablaAV();
  m_estado.hovt = hovt;
  // Drawing the kept page also ends any line or column view, since DibujaPagina sets the page
  // view.
  DibujaPagina(pagina);
}

void FormAVP::CmdBV_Click() {
  m_vision = m_vision == av::Vision::Baja ? av::Vision::Normal : av::Vision::Baja;
  if (m_vision == av::Vision::Baja) m_vista = VistaAV::Pagina;
  CreaTablaAV();
}

void FormAVP::CmdR_Click() {
  m_estado.duocromo = !m_estado.duocromo;
  m_marcaFila = true;
  RedibujaVista();
}

void FormAVP::CmdReloj_Click() {
  m_reloj = !m_reloj;
  // The clock is painted over the chart in the same image, so removing it means drawing the
  // current view again.
  if (!m_reloj) return RedibujaVista();
  av::PintorAV pintor(Campo()->Imagen(), TwipsPorPixel(), nullptr, Azar::Actual());
  pintor.DibujaReloj();
  m_line1->hide();
  m_botones->hide();
  Campo()->repaint();
}

void FormAVP::CmdCruz_Click() {
  m_cruz = !m_cruz;
  if (!m_cruz) return RedibujaVista();
  av::PintorAV pintor(Campo()->Imagen(), TwipsPorPixel(), nullptr, Azar::Actual());
  pintor.DibujaCruz();
  m_line1->hide();
  m_botones->hide();
  Campo()->repaint();
}

void FormAVP::Cmd1L_Click() {
  m_unico = !m_unico;
  if (m_unico) {
    // Notes whether a line or a column was on show, so that switching the mode off brings it back;
    // from a page, m_vista is left as it was.
    m_unicoHabiaVista = m_vista != VistaAV::Pagina;
    m_unicoEraLinea = m_vista == VistaAV::Linea;
  } else if (m_unicoHabiaVista) {
    m_vista = m_unicoEraLinea ? VistaAV::Linea : VistaAV::Columna;
  }
  RedibujaVista();
}

// Choosing the view already on show returns to the page it was opened from. The page is remembered
// only on leaving the page view, so page 3, then line, column and column again ends on page 3.
void FormAVP::ConmutaVista(VistaAV v, bool teclado) {
  if (m_vision == av::Vision::Baja) return;
  m_unico = false;
  if (m_vista == v) {
    DibujaPagina(m_paginaRecordada);
    if (teclado && v == VistaAV::Linea) {
      // Opening a view turned the marker off. Of the ways back through this method only the H key
      // turns it on again, and it does so after the page is drawn, as the marker is placed from
      // that drawing.
      m_marcaFila = true;
      MuestraMarcaFila();
    }
    return;
  }
  if (m_vista == VistaAV::Pagina) m_paginaRecordada = m_pagina;
  m_vista = v;
  m_marcaFila = false;
  m_line1->hide();
  RedibujaVista();
}

void FormAVP::CmdH_Click() { ConmutaVista(VistaAV::Linea, false); }
void FormAVP::CmdV_Click() { ConmutaVista(VistaAV::Columna, false); }

void FormAVP::CambiaLimiteLinea(int paso) {
  if (m_vista == VistaAV::Pagina) return;
  const int minimo = static_cast<int>(m_tabla.paginas.size());
  // The limit stops at what fits across and never falls below the number of pages, which wins if
  // the two conflict. With limit 8, step 2, 9 that fit and 3 pages, the result is 9.
  m_estado.limiteLinea = std::max(std::min(m_estado.limiteLinea + paso, m_dibujo.caben), minimo);
  RedibujaVista();
}

void FormAVP::Entra_KeyPress(int keyAscii, bool* tragada) {
  *tragada = true;
  if (!m_cartaActiva) return;
  if (enSesion()) {
    // In a session Esc is the one character acted on here; the self-test gets its keys through
    // Entra_KeyDown.
    if (keyAscii == 27) TerminaCarta();
    return;
  }
  // Whatever the key, the optotype buttons show the set in use afterwards.
  const auto resalta = qScopeGuard([this] { ResaltaOptotipo(); });
  const QChar c = QChar(keyAscii).toUpper();
  if (keyAscii == 27) return TerminaCarta();
  if (keyAscii == 32) return CmdOD_Click();
  if (keyAscii == 13) return RedibujaVista();
  if (c >= u'1' && c <= u'5') {
    const int digito = c.digitValue();
    // In a line, column or single view the MAR of the drawing is scored, whichever digit from 1 to
    // 5 is pressed. On a page the digit and the marked row decide it together.
    double mar = m_dibujo.mar;
    if (m_vista == VistaAV::Pagina && !m_unico) {
      // On a page a digit scores the row whose mark is on screen, and only it.
      if (!FilaMarcadaEnPantalla()) return;
      mar = std::pow(10.0, av::LogMarDigito(m_tabla, m_filaMarcada, digito));
    }
    Pita(true);
    // Decimal acuity is 1 / MAR, rounded to hundredths: a MAR of 3 gives 33.3, then 33, then 0.33.
    EscribeAV(RedondeaDecimales(100 / mar, 0) / 100, 0.88);
    return;
  }
  switch (c.unicode()) {
    case 'A': CmdR_Click(); break;
    case 'R': m_estado.invertido = !m_estado.invertido; RedibujaVista(); break;
    case 'N': m_estado.hovt = false; CambiaOptotipo(av::Optotipo::Letras); break;
    case 'E': CambiaOptotipo(av::Optotipo::E); break;
    case 'C': CambiaOptotipo(av::Optotipo::C); break;
    case 'X': CambiaOptotipo(av::Optotipo::Lea); break;
    case 'M': case 'U': Cmd1L_Click(); break;
    case 'L': m_marcaFila = !m_marcaFila; MuestraMarcaFila(); break;
    case 'O': CmdReloj_Click(); break;
    case 'T': CmdCruz_Click(); break;
    case 'V': ConmutaVista(VistaAV::Columna, true); break;
    case 'H': ConmutaVista(VistaAV::Linea, true); break;
    case '>': CambiaLimiteLinea(2); break;
    case '<': CambiaLimiteLinea(-2); break;
    default: break;
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormAVP::Entra_KeyDown(int keyCode) {
  if (m_cartaActiva && enSesion()) return AutoTest_KeyDown(keyCode);
  if (!m_cartaActiva || enSesion()) return;
  const bool lea = m_estado.optotipo == av::Optotipo::Lea;
  const bool potencia = tipoSerie() == av::TipoSerie::Potencia;
  const bool pagina = m_vista == VistaAV::Pagina && !m_unico;
  switch (keyCode) {
    case Qt::Key_F1:
      Funciones()->setVisible(!Funciones()->isVisible());
      return;
    case Qt::Key_F3:
      Campo()->setCursor(Campo()->cursor().shape() == Qt::BlankCursor ? Qt::ArrowCursor : Qt::BlankCursor);
      return;
    case Qt::Key_Up:
      if (pagina) m_pagina = std::max(1, m_pagina - 1);
      else m_indiceVista = std::max(1, m_indiceVista - 1);
      break;
    case Qt::Key_Down:
      // Outside the page view the arrow moves by rows and stops at row 12, or at the last row of a
      // shorter table.
      if (pagina) m_pagina = std::min(static_cast<int>(m_tabla.paginas.size()), m_pagina + 1);
      else m_indiceVista = std::min(std::min(12, m_tabla.Filas()), m_indiceVista + 1);
      break;
    case Qt::Key_Right:
      // These symbols stay at full contrast, so the left and right arrows change nothing, though
      // the view is still redrawn.
      if (lea) break;
      if (potencia) m_estado.potencia += 0.5;
      else m_estado.contraste = av::SubeContraste(m_estado.contraste);
      break;
    case Qt::Key_Left:
      if (lea) break;
      if (potencia) m_estado.potencia -= 0.5;
      else m_estado.contraste = av::BajaContraste(m_estado.contraste);
      break;
    default:
      return;
  }
  RedibujaVista();
}

// isHidden tells whether the marker itself was hidden, whereas isVisible would also depend on its
// parent windows being shown.
bool FormAVP::FilaMarcadaEnPantalla() const { return m_filaMarcada > 0 && !m_line1->isHidden(); }

// The row marker under the marked row of the page on show; hidden when no
// row of that page is marked or the marker is off.
void FormAVP::MuestraMarcaFila() {
  m_line1->hide();
  if (!m_marcaFila || m_vista != VistaAV::Pagina || m_unico || m_vision != av::Vision::Normal) return;
  for (const av::FilaDibujada& f : m_dibujo.filas) {
    if (f.fila != m_filaMarcada) continue;
    const int grosor = 3;
    // The drawing is in twips and the widget in pixels. Starting one pixel higher centres the
    // three-pixel bar on the mark's height.
    m_line1->setGeometry(APixeles(f.izquierda), APixeles(f.yMarca) - 1, APixeles(f.derecha - f.izquierda), grosor);
    m_line1->setStyleSheet(m_estado.duocromo ? QStringLiteral("background:white;") : QStringLiteral("background:red;"));
    m_line1->show();
    return;
  }
}

void FormAVP::Campo_MouseMove(double x, double y) {
  if (!m_cartaActiva) return;
  // CmdN, the first of the panel's buttons, gives the width of its column.
  const QWidget* cmdN = m_botonesCarta.empty() ? nullptr : m_botonesCarta.front();
  // The button panel appears while the pointer is in the right-hand column: with a window of 1920
  // pixels and a button of 60, from pixel 1861 on.
  if (x > ATwips(width() - (cmdN ? cmdN->width() : m_botones->width()))) {
    m_botones->show();
    return;
  }
  m_botones->hide();
  if (m_marcaFila && m_vista == VistaAV::Pagina && !m_unico && m_vision == av::Vision::Normal) {
    for (const av::FilaDibujada& f : m_dibujo.filas) {
      // Takes the first row whose mark is level with the pointer or below it. With marks at 3000,
      // 5000 and 8000, a pointer at 4000 picks the second row; below the last mark the former
      // choice stays.
      if (f.yMarca < y) continue;
      m_filaMarcada = f.fila;
      // The line and column views open at this index, so they start from the row last pointed at.
      m_indiceVista = f.fila;
      MuestraMarcaFila();
      break;
    }
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

void FormAVP::Campo_MouseDown(int boton, double x, double y) {
  if (!m_cartaActiva) return;
  const double W = ATwips(width()), H = ATwips(height());
  if (boton == 2 && m_vista != VistaAV::Pagina) return DibujaPagina(m_pagina);
  // The corners are 15 % of each side: in a window of 1920 by 1080 pixels the top-left one is 288
  // by 162. They are handled before any scoring.
  const bool izquierda = x < 0.15 * W, derecha = x > 0.85 * W, arriba = y < 0.15 * H, abajo = y > 0.85 * H;
  if (izquierda && arriba) return TerminaCarta();
  if (derecha && arriba) return DibujaPagina(std::max(1, m_pagina - 1));
  if (derecha && abajo) return DibujaPagina(std::min(static_cast<int>(m_tabla.paginas.size()), m_pagina + 1));
  if (izquierda && abajo)
    Funciones()->setVisible(!Funciones()->isVisible());
  if (m_vista == VistaAV::Pagina && !m_unico) {
    // The loop walks a copy, so the zones stay put even if m_dibujo is replaced while an answer is
    // being recorded.
    const av::Dibujo dibujo = m_dibujo;
    for (const av::FilaDibujada& f : dibujo.filas) {
      const int n = static_cast<int>(f.zonas.size());
      for (int pos = 1; pos <= n; ++pos) {
        if (!f.zonas[pos - 1].Contiene(x, y)) continue;
        m_indiceVista = f.fila;
        Pita(true);
        const double logMar = av::LogMarClic(m_tabla.Fila(f.fila).logMar, pos, n);
        // The acuity is ten to minus the LogMAR: 0 gives 1 and 0.3 gives about 0.50.
        EscribeAV(1 / std::pow(10.0, logMar), 0.90);
      }
    }
  } else {
    // A line counts clicks near its height; a column or a single optotype counts those near its
    // horizontal centre. A click outside the tolerance records nothing.
    const bool cuenta = m_vista == VistaAV::Linea && !m_unico ? std::abs(y - m_dibujo.centroLinea) < m_dibujo.tolLinea
                                                              : std::abs(x - m_dibujo.centroColumna) < m_dibujo.tolColumna;
    if (cuenta) EscribeAV(1 / m_dibujo.mar, 0.90);
  }
  if (Entra()->isVisible()) Entra()->setFocus();
}

}  // namespace zev
