// The help slides: the pictures of the language's help folder, numbered
// "n / total", opened from each screen's icon and paged by clicks.

#include "FormAdmin.h"

#include "AyudaAdmin.h"
#include "ControlesAdmin.h"

#include "Diapositivas.h"

#include "CasillaClave.h"
#include "EtiquetaClic.h"
#include "SistemaFicheros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace zev {
void FormAdmin::CreaAyuda() {
  for (int i = 0; i < static_cast<int>(m_imgAyuda.size()); ++i)
    connect(m_imgAyuda[i], &EtiquetaClic::Click, this, [this, i] { ImgAyuda_MouseDown(i, Qt::LeftButton, {}); });
  // A click on the background of a screen or of the cover closes help; a
  // click on one of its controls reaches the panel too, and does not.
  std::vector<QWidget*> paneles(m_menu.begin(), m_menu.end());
  paneles.push_back(m_portada);
  for (QWidget* panel : paneles)
    AlEvento(panel, [this, panel](QEvent* e) {
      if (e->type() == QEvent::MouseButtonRelease &&
          !panel->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
        OcultaAyuda();
      return false;
    });
}

void FormAdmin::CargaAyuda() {
  // The help folder: the program folder, the language's help sub-folder
  // (General line 1) and the administrator's own folder.
  QString programa = m_carpetas.programa;
  if (programa.endsWith(u'/')) programa.chop(1);
  const QString idioma = m_rutaAyuda.mid(m_carpetas.programa.size());
  const QString carpeta = RutaEn(RutaEn(programa, idioma), QStringLiteral("ZEV_Admin"));
  const int total = programa.isEmpty() || idioma.isEmpty() ? 0 : CuentaDiapositivas(carpeta);
  m_ultimaAyuda = total - 1;
  for (int j = 0; j < total; ++j) {
    if (j >= static_cast<int>(m_ayuda.size())) {
      auto* holder = new QLabel(this);
      holder->setObjectName(QStringLiteral("Ayuda(%1)").arg(j));
      holder->hide();
      AlPulsar(holder, [this, j](QMouseEvent* e) { Ayuda_MouseDown(j, e->button(), e->modifiers()); });
      m_ayuda.push_back(holder);
    }
    QLabel* holder = m_ayuda[j];
    PreparaDiapositiva(holder, RutaEn(carpeta, NombreDiapositiva(j)), EtiquetaPaginaAyuda(j, total),
                       [this](QSize t) { return QPoint((width() - t.width()) / 2, (height() - t.height()) / 2); });
    holder->raise();
  }
  // Holders of a longer set of another language are left hidden.
  for (int j = total; j < static_cast<int>(m_ayuda.size()); ++j) m_ayuda[j]->hide();
  const auto mapa = MapaAyuda(m_ultimaAyuda);
  std::copy(mapa.begin(), mapa.end(), m_mapaAyuda.begin());
}

void FormAdmin::ImgAyuda_MouseDown(int index, Qt::MouseButton, Qt::KeyboardModifiers) {
  if (index < 0 || index >= static_cast<int>(m_mapaAyuda.size())) return;
  for (int j = 0; j <= m_ultimaAyuda; ++j)
    if (m_ayuda[j]->isVisible()) {
      OcultaAyuda();
      return;
    }
  const int diapositiva = m_mapaAyuda[index];
  if (diapositiva > m_ultimaAyuda) return;
  m_ayudaActual = diapositiva;
  m_ayuda[diapositiva]->show();
  m_ayuda[diapositiva]->raise();
}

void FormAdmin::Ayuda_MouseDown(int index, Qt::MouseButton boton, Qt::KeyboardModifiers teclas) {
  if (index < 0 || index > m_ultimaAyuda) return;
  m_ayuda[index]->hide();
  m_ayudaActual = index;
  if (boton != Qt::LeftButton) {
    if (m_clave[0]->isVisible()) m_clave[0]->setFocus();
    return;
  }
  const bool soloCtrl = (teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  m_ayudaActual = PaginaAyuda(m_ayudaActual, m_ultimaAyuda, soloCtrl ? SentidoPagina::Atras : SentidoPagina::Adelante);
  m_ayuda[m_ayudaActual]->show();
  m_ayuda[m_ayudaActual]->raise();
}

void FormAdmin::OcultaAyuda() {
  for (QLabel* a : m_ayuda) a->hide();
}

}  // namespace zev
