// A bare full-screen Qt window, started and measured the way the exercise
// start-up is, so that the exercise's own start-up cost can be told apart
// from what any Qt program pays.

#include <QApplication>
#include <QLoggingCategory>
#include <QTimer>
#include <QWidget>

Q_LOGGING_CATEGORY(lcArranque, "zev.arranque", QtWarningMsg)

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget ventana;
  ventana.setWindowFlags(Qt::FramelessWindowHint);
  ventana.showFullScreen();
  qCInfo(lcArranque) << "ventana mostrada";
  return app.exec();
}
