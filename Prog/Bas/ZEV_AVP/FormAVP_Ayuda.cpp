// The help slides of the acuity program: the slides of its help folder,
// stepped by the help button and by clicks on the slide shown, and the
// function-key picture, which is the last slide's picture.

#include "FormAVP.h"

#include "CuadroFinal.h"
#include "PanelPregunta.h"

#include "PanelCurvaAV.h"

#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>

namespace zev {

void FormAVP::CargaAyuda() { CargaDiapositivas(); }

// Every file of the folder whose name begins with "Diapo" counts as a
// slide; a numbered slide that is missing or unreadable leaves a blank
// page in its place and is reported by the caller.
bool FormAVP::CargaDiapositivas() {
  const QString carpeta = RutaEn(carpetaAyuda(), descripcion().subcarpetaAyuda);
  int n = 0;
  for (const QString& nombre : ListaFicheros(carpeta))
    if (nombre.startsWith(QStringLiteral("Diapo"))) ++n;
  bool bien = true;
  for (int j = 0; j < n; ++j) {
    QPixmap imagen(RutaEn(carpeta, QStringLiteral("Diapositiva%1.jpg").arg(j + 1)));
    if (imagen.isNull()) {
      bien = false;
      imagen = QPixmap(APixeles(9000), APixeles(6000));
      imagen.fill(Qt::white);
    }
    if (j == n - 1) {
      Funciones()->setPixmap(imagen);
      Funciones()->adjustSize();
      Funciones()->move((width() - Funciones()->width()) / 2, (height() - Funciones()->height()) / 2);
    }
    FijaPaginaAyuda(j, std::move(imagen), QStringLiteral("%1 / %2").arg(j + 1).arg(n));
  }
  FijaPaginasAyuda(n);
  return bien;
}

// Each click shows the next slide; after the last one none shows and the
// next click starts again at the first.
void FormAVP::CmdAyuda_Click() {
  OcultaDeslizador();
  SiguienteDiapositiva(false);
}

// A click on the slide shown goes on to the next one; the right button
// closes the help.
void FormAVP::Ayuda_MouseDown(Qt::MouseButton boton) { SiguienteDiapositiva(boton == Qt::RightButton); }

// The slide of the help index shows and the index moves on; past the last
// slide, or when the help is closed, none shows and the index is 0.
void FormAVP::SiguienteDiapositiva(bool cierra) {
  FrmPrefe()->hide();
  OcultaDiapositivas();
  const int indice = diapositiva();
  if (cierra || indice >= numeroDiapositivas()) {
    FijaDiapositiva(0);
    return;
  }
  PaginaAyuda(indice)->show();
  PaginaAyuda(indice)->raise();
  FijaDiapositiva(indice + 1);
}

// A click on the window closes the slide on show so that the next help
// click shows it again; the curve boxes close too.
void FormAVP::Form_Click() {
  bool mostrada = false;
  for (int j = 0; j < numeroDiapositivas(); ++j) mostrada = mostrada || PaginaAyuda(j)->isVisible();
  OcultaDiapositivas();
  if (mostrada) FijaDiapositiva(std::max(0, diapositiva() - 1));
  m_panelCurva->FijaVista(av::VistaCurva::Oculta);
}

// A press near the left edge below the toolbar shows the function keys.
void FormAVP::Form_MouseDown(Qt::MouseButton, double xTwips, double yTwips) {
  if (xTwips >= ATwips(width()) / 10 || yTwips <= 0.09 * ATwips(height())) return;
  Funciones()->show();
  Funciones()->raise();
}

void FormAVP::mousePressEvent(QMouseEvent* evento) {
  const QPoint p = evento->position().toPoint();
  if (!childAt(p)) Form_MouseDown(evento->button(), ATwips(p.x()), ATwips(p.y()));
  FormEjercicio::mousePressEvent(evento);
}

}  // namespace zev
