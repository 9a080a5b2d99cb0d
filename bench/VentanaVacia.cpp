// A bare full-screen Qt window, started and measured the way the programs'
// start-up is, so that their own start-up cost can be told apart from what
// any Qt program pays. It ends once its first paint is done.

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcPantalla, "zev.pantalla.vacia", QtWarningMsg)

namespace {

class Ventana : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    if (m_pintada) return;
    m_pintada = true;
    QTimer::singleShot(0, this, [] {
      qCInfo(lcPantalla) << "pantalla pintada";
      QCoreApplication::quit();
    });
  }

 private:
  bool m_pintada = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  Ventana ventana;
  ventana.setWindowFlags(Qt::FramelessWindowHint);
  // The screen's size from the first paint, as the programs' windows have
  // it: on an X display with no window manager the window would otherwise
  // be shown and painted at its default size (640 x 480) before the full
  // screen geometry reached it, and the bare window would paint a quarter
  // of the pixels a program does.
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) ventana.setGeometry(pantalla->geometry());
  ventana.showFullScreen();
  return app.exec();
}
