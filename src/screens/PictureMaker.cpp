// A build step: opens the windows that show the screens' pictures, so that each picture
// they ask for is drawn once, and writes their pixels with a resource list that the program
// is built with. Usage: quillmora_pictures <folder>; writes <folder>/pictures.qrc.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QTextStream>
#include <cstdio>

#include "screens/HelpWindow.h"
#include "screens/SampleChooserWindow.h"
#include "screens/ScreenPictures.h"
#include "screens/Screens.h"
#include "screens/StartScreenWindow.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The font the program sets before it opens a window.
  QApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;

  QStringList names;
  bool ok = true;
  RecordScreenPictures([&](const QString& name, const QPixmap& picture) {
    const QString path = folder.filePath(name + QStringLiteral(".argb"));
    const QImage drawn = picture.toImage();
    const QByteArray bytes = PictureBytes(drawn);
    QFile file(path);
    // The program must show the very pixels that were drawn.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush() || PictureFromBytes(bytes).convertToFormat(drawn.format()) != drawn) {
      std::fprintf(stderr, "cannot keep the picture %s\n", qPrintable(path));
      ok = false;
    }
    names << name;
  });
  Screens s;
  NullScreensView view;
  s.view = &view;
  {
    StartScreenWindow start(s, [] { return true; });
    HelpWindow help(s);
    SampleChooserWindow chooser(s, [] { return true; });
  }

  QFile qrc(folder.filePath(QStringLiteral("pictures.qrc")));
  if (!ok || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QTextStream out(&qrc);
  out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
  for (const QString& name : names) out << "    <file>" << name << ".argb</file>\n";
  out << "  </qresource>\n</RCC>\n";
  return out.status() == QTextStream::Ok ? 0 : 1;
}
