#include "Aplicacion.h"

#include "Modulos.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSessionManager>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zev {
namespace {

// Watches one widget's paint events; what follows the first paint runs from
// the event loop once the paint that triggered it (and the rest of that
// update) is done, then the watcher goes.
class VigiaPintura : public QObject {
 public:
  VigiaPintura(QWidget* pantalla, std::function<void()> despues)
      : QObject(pantalla), m_despues(std::move(despues)) {
    pantalla->installEventFilter(this);
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Paint && !m_visto) {
      m_visto = true;
      objeto->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        m_despues();
        deleteLater();
      });
    }
    return false;
  }

 private:
  std::function<void()> m_despues;
  bool m_visto = false;
};

// Makes the pointer under the mouse once, when the window is first
// exposed: its native window exists once it is first shown.
class PunteroAlExponerVentana : public QObject {
 public:
  explicit PunteroAlExponerVentana(QWidget* ventana) : QObject(ventana), m_ventana(ventana) {
    ventana->installEventFilter(this);
  }

  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (objeto == m_ventana && evento->type() == QEvent::Show) {
      m_ventana->removeEventFilter(this);
      if (QWindow* nativa = m_ventana->windowHandle()) nativa->installEventFilter(this);
      else deleteLater();
    } else if (evento->type() == QEvent::Expose && objeto == m_ventana->windowHandle() &&
               m_ventana->windowHandle()->isExposed()) {
      objeto->removeEventFilter(this);
      HazPunteroBajoElRaton(m_ventana);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget* m_ventana;
};

}  // namespace

void HazPunteroBajoElRaton(QWidget* ventana) {
  QWindow* nativa = ventana ? ventana->windowHandle() : nullptr;
  if (!nativa || !nativa->handle() || QGuiApplication::overrideCursor()) return;
  // Asking where the mouse is is a round trip of its own: not asked where
  // no control sets a pointer.
  const QList<QWidget*> controles = ventana->findChildren<QWidget*>();
  if (std::none_of(controles.begin(), controles.end(),
                   [](const QWidget* w) { return w->testAttribute(Qt::WA_SetCursor); }))
    return;
  const QPoint donde = ventana->mapFromGlobal(QCursor::pos(nativa->screen()));
  if (!ventana->rect().contains(donde)) return;
  // The control whose pointer shows there: the first one up from the
  // control under the mouse that sets a pointer of its own, as the
  // platform picks it. A disabled control shows none of its own.
  QWidget* control = ventana->childAt(donde);
  while (control && control != ventana && !control->testAttribute(Qt::WA_SetCursor)) control = control->parentWidget();
  if (!control || control == ventana || !control->isEnabled()) return;
  // Set on the window before its first image is sent, the pointer is made
  // and kept by the platform; the window then takes back its own until the
  // mouse enters the control.
  nativa->setCursor(control->cursor());
  if (ventana->testAttribute(Qt::WA_SetCursor)) nativa->setCursor(ventana->cursor());
  else nativa->unsetCursor();
}

void PunteroAlExponer(QWidget* ventana) {
  if (ventana && QGuiApplication::platformName() == QLatin1String("xcb")) new PunteroAlExponerVentana(ventana);
}

void PreparaAplicacion(QApplication& app, const QString& nombre) {
  app.setApplicationName(nombre);
  app.setQuitOnLastWindowClosed(true);
}

void ReservaCrecimientoMemoria() {
#ifdef __GLIBC__
  // The padding every growth of an arena's top takes beyond the request.
  mallopt(M_TOP_PAD, 8 * 1024 * 1024);
#endif
}

void AnticipaFuentes() {
  // The font database is thread-safe; the form's first use of a font waits
  // for this read if it has not finished.
  QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

void CreaEnFormularioMostrado(QWidget* form, const std::function<void()>& crea) {
  QSet<QObject*> antes;
  for (QObject* o : form->children()) antes.insert(o);
  crea();
  for (QObject* o : form->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow() || antes.contains(o)) continue;
    // A control made on a visible parent stays hidden until it is shown; one
    // made before the parent was shown shows with it unless it was hidden.
    if (form->isVisible() && w->testAttribute(Qt::WA_WState_Hidden) &&
        !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
      w->show();
  }
}

QString NombrePrograma() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

void VigilaSesion(QApplication& app, QObject* contexto, std::function<void()> alTerminar) {
  QObject::connect(&app, &QGuiApplication::commitDataRequest, contexto, [alTerminar](QSessionManager& sesion) {
    sesion.setRestartHint(QSessionManager::RestartNever);
    alTerminar();
  });
  QObject::connect(&app, &QGuiApplication::saveStateRequest, contexto,
                   [](QSessionManager& sesion) { sesion.setRestartHint(QSessionManager::RestartNever); });
}

void TerminaAplicacion() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void PreparaFormulario(QWidget* form, const QString& nombre, const QString& titulo, double puntos) {
  form->setObjectName(nombre);
  form->setWindowTitle(titulo);
  form->setWindowFlags(Qt::FramelessWindowHint);
  QFont fuente(QStringLiteral("Arial"));
  fuente.setPointSizeF(puntos);
  fuente.setBold(true);
  form->setFont(fuente);
}

void MarcaPrimeraPintura(QWidget* pantalla, const QLoggingCategory& categoria) {
  if (pantalla && categoria.isInfoEnabled())
    new VigiaPintura(pantalla, [&categoria] { qCInfo(categoria) << "pantalla pintada"; });
}

void TrasPrimeraPintura(QWidget* pantalla, std::function<void()> despues) {
  if (pantalla && despues) new VigiaPintura(pantalla, std::move(despues));
}

void AnticipaModulosTrasPintura(QWidget* pantalla) {
  if (pantalla) new VigiaPintura(pantalla, AnticipaModulos);
}

}  // namespace zev
