// The results-export screen Menu(6): the export programs present for the
// installed families, each under the title of its test, in two columns;
// a click starts the program.

#include "FormAdmin.h"

#include "Disposicion.h"
#include "EtiquetaClic.h"
#include "Numeros.h"
#include "Proceso.h"
#include "Twips.h"

#include <QFrame>

namespace zev {
namespace {

// Shows the export programs found as clickable titles and starts the one clicked. ListaExcel fills
// m_listaExportacion and DisponeMenuExcel lays it out; title i, frame i and entry i belong
// together, so the handlers need just an index. Titles and frames are kept and reused, hence the
// checks against the current list's size.
const QColor kAmarillo(255, 255, 0);

void PintaTexto(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, color);
  w->setPalette(p);
}

}  // namespace

void FormAdmin::ListaExcel() {
  m_listaExportacion = BuscaProgramasExportacion(m_familiaInstalada, m_carpetas.Exe());
  DisponeMenuExcel();
}

void FormAdmin::DisponeMenuExcel() {
  const int n = static_cast<int>(m_listaExportacion.size());
  m_hayExportacion = n > 0;
  // Titles left from a longer list are hidden, not deleted, and all highlight frames go off.
  for (size_t i = 0; i < m_programaExcel.size(); ++i) {
    m_programaExcel[i]->setVisible(static_cast<int>(i) < n);
    m_forma[i]->hide();
  }
  // Labels and frames are made once for the longest list of the run.
  while (static_cast<int>(m_programaExcel.size()) < n) {
    const int i = static_cast<int>(m_programaExcel.size());
    auto* forma = new QFrame(m_menu[6]);
    forma->setObjectName(QStringLiteral("Forma(%1)").arg(i));
    forma->setFrameShape(QFrame::Box);
    forma->setLineWidth(2);
    forma->setStyleSheet(QStringLiteral("color: rgb(255, 255, 0)"));
    forma->hide();
    auto* etiqueta = new EtiquetaClic(m_menu[6]);
    etiqueta->setObjectName(QStringLiteral("ProgramaExcel(%1)").arg(i));
    etiqueta->setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
    // Without tracking, Qt reports mouse moves only while a button is held, and the highlight
    // would not follow the pointer.
    etiqueta->setMouseTracking(true);
    etiqueta->setCursor(Qt::PointingHandCursor);
    connect(etiqueta, &EtiquetaClic::Click, this, [this, i] { ProgramaExcel_Click(i); });
    connect(etiqueta, &EtiquetaClic::MouseMove, this, [this, i] { ProgramaExcel_MouseMove(i); });
    m_forma.push_back(forma);
    m_programaExcel.push_back(etiqueta);
  }

  const double W = ATwips(width());
  const double H = ATwips(height());
  const auto div = [](double a, double b) { return static_cast<double>(DivEntera(a, b).value_or(0)); };
  m_menu[6]->setGeometry(rect());
  PonFondo(m_menu[6], 3);
  ColocaTw(m_imgAyuda[7], {28 * W / 30, H / 40, W / 20, W / 20});
  ColocaTw(m_cmdVuelta[6], {W / 40, 36 * H / 40, W / 6, H / 13});
  AjustaATexto(m_lbPortada[8]);
  MueveTw(m_lbPortada[8], Centrado(W, GeometriaTw(m_lbPortada[8]).ancho), 240);
  // Leaves before the division by n and the use of the first title.
  if (n == 0) return;

  const double paso = RedondeaPar(H / n);
  // The left column takes the extra title when n is odd: with n = 5, mitad is 2, so 0 to 2 go left
  // and 3 and 4 become rows 0 and 1 on the right. As mitad is below n / 2, the rows start above
  // three quarters of the height.
  const int mitad = (n - 1) / 2;
  for (int i = 0; i < n; ++i) {
    QLabel* l = m_programaExcel[i];
    l->setText(Texto(QStringLiteral("TituloPrueba"), m_listaExportacion[i].titulo));
    PintaTexto(l, m_paletaTema.texto);
    AjustaATexto(l);
    const bool izquierda = i <= mitad;
    const int fila = izquierda ? i : i - mitad - 1;
    MueveTw(l, izquierda ? div(W, 9) : RedondeaPar(5 * W / 9), div(H, 4) + fila * paso);
    l->show();
    // The title must lie above its frame, which covers the same area.
    l->raise();
  }
  // Frames are placed once the titles have their final size, with a tenth of a title's height as
  // margin.
  const double m = RedondeaPar(GeometriaTw(m_programaExcel[0]).alto / 10);
  for (int i = 0; i < n; ++i) {
    const RectTw l = GeometriaTw(m_programaExcel[i]);
    ColocaTw(m_forma[i], {l.izquierda - m, l.arriba - m, l.ancho + 2 * m, l.alto + 2 * m});
  }
}

void FormAdmin::ReiniciaExcel() {
  for (size_t i = 0; i < m_programaExcel.size(); ++i) {
    PintaTexto(m_programaExcel[i], m_paletaTema.texto);
    m_forma[i]->hide();
  }
}

void FormAdmin::ProgramaExcel_MouseMove(int index) {
  // Clearing first keeps at most one title highlighted.
  ReiniciaExcel();
  if (index < 0 || index >= static_cast<int>(m_listaExportacion.size())) return;
  PintaTexto(m_programaExcel[index], kAmarillo);
  m_forma[index]->show();
}

void FormAdmin::ProgramaExcel_Click(int index) {
  if (index < 0 || index >= static_cast<int>(m_listaExportacion.size())) return;
  // Nothing is written before the start; the screen stays open.
  const Resultado r = Lanzador::Actual().Inicia(m_listaExportacion[index].ruta, Foco::NoToma);
  // The title clicked heads the message, so the user sees which program failed to start.
  if (!r) MuestraAviso(m_programaExcel[index]->text(), TextoFallo(r, m_idioma), QString());
}

}  // namespace zev
