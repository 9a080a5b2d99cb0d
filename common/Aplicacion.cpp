#include "Aplicacion.h"

#include "Modulos.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLoggingCategory>
#include <QMetaObject>
#include <QSessionManager>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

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

}  // namespace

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
