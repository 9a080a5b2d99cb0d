// The help slides of the menu: the pictures of the language's help folder,
// numbered "n / total", opened by the help buttons of the patient manager
// and the preferences and by the main page, paged by clicks.

#include "FormVision.h"

#include "Diapositivas.h"

#include "FiltroEventos.h"

#include "SistemaFicheros.h"
#include "Twips.h"

#include <QFontMetrics>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

namespace zev {
namespace {

// The slide each help button opens.
constexpr int kAyudaGestion = 15;
constexpr int kAyudaPreferencias = 4;
constexpr int kAyudaEdicion = 18;

}  // namespace

void FormVision::CargaAyuda() {
  QString programa = m_carpetas.programa;
  if (programa.endsWith(u'/')) programa.chop(1);
  const QString idioma = m_rutaAyuda.mid(m_carpetas.programa.size());
  const QString carpeta = RutaEn(RutaEn(programa, idioma), QStringLiteral("ZEVVision4"));
  const int total = programa.isEmpty() || idioma.isEmpty() ? 0 : CuentaDiapositivas(carpeta);
  m_g.ultimaAyuda = total - 1;
  for (int j = 0; j < total; ++j) {
    if (j >= static_cast<int>(m_g.ayuda.size())) {
      auto* holder = new QLabel(this);
      holder->setObjectName(QStringLiteral("Ayuda(%1)").arg(j));
      holder->hide();
      AlEvento(holder, [this, j](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress) return false;
        auto* raton = static_cast<QMouseEvent*>(e);
        Ayuda_MouseDown(j, raton->button(), raton->modifiers());
        return true;
      });
      m_g.ayuda.push_back(holder);
    }
    PreparaDiapositiva(m_g.ayuda[j], RutaEn(carpeta, NombreDiapositiva(j)), EtiquetaPaginaAyuda(j, total),
                       [this](QSize t) {
                         return QPoint((width() - t.width()) / 2, static_cast<int>((height() - t.height()) / 1.6));
                       });
  }
  for (int j = total; j < static_cast<int>(m_g.ayuda.size()); ++j) m_g.ayuda[j]->hide();
  if (m_g.ayudaActual > m_g.ultimaAyuda) m_g.ayudaActual = 0;
}

void FormVision::OcultaAyuda() {
  for (QLabel* a : m_g.ayuda) a->hide();
  m_g.ayudaAbierta = false;
}

void FormVision::PulsaAyuda(int diapositiva) {
  if (m_g.ayudaAbierta) return OcultaAyuda();
  if (diapositiva > m_g.ultimaAyuda) return;
  m_g.ayudaAbierta = true;
  m_g.ayudaActual = diapositiva;
  m_g.ayuda[diapositiva]->show();
  m_g.ayuda[diapositiva]->raise();
}

void FormVision::CmdAyuda_Click() { PulsaAyuda(kAyudaGestion); }
void FormVision::CmdAyudaP_Click() { PulsaAyuda(kAyudaPreferencias); }
void FormVision::CmdAyuda2_Click() { PulsaAyuda(kAyudaEdicion); }

void FormVision::Ayuda_MouseDown(int index, Qt::MouseButton boton, Qt::KeyboardModifiers teclas) {
  if (index < 0 || index > m_g.ultimaAyuda) return;
  m_g.ayuda[index]->hide();
  if (boton == Qt::RightButton) {
    m_g.ayudaAbierta = false;
    return;
  }
  // The step starts from the current slide, not from the clicked one.
  const bool soloCtrl = (teclas & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  const int total = m_g.ultimaAyuda + 1;
  m_g.ayudaActual = (m_g.ayudaActual + (soloCtrl ? total - 1 : 1)) % total;
  m_g.ayuda[m_g.ayudaActual]->show();
  m_g.ayuda[m_g.ayudaActual]->raise();
}

}  // namespace zev
