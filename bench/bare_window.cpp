// The yardstick of start-up time and memory: the least a Qt Widgets program does to put a
// window with a line of text on the screen (text brings the font machinery every window
// with words needs).
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel w(QStringLiteral("ウィンドウ"));
  w.setWindowTitle(QStringLiteral("bare window"));
  w.resize(792, 600);
  w.show();
  return QApplication::exec();
}
