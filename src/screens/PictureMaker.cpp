// A build step: draws every picture the screens show and writes them with a resource list
// that the program is built with. Usage: quillmora_pictures <folder>; writes
// <folder>/pictures.qrc. It links the picture code alone, so that only a change to the
// pictures draws them again.
//
// The pictures' texts are drawn in the fonts of the machine that builds: where those do not
// hold a character (the Japanese font is missing), it would be drawn as a box. The step then
// keeps nothing and fails, naming the font's package: a program that drew its pictures at
// every start instead would be built in silence, slower, and different from machine to
// machine, and the program needs the font anyway.

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

#include "screens/ScreenPictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The font the program sets before it opens a window.
  QGuiApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;

  QList<KeptPicture> pictures;
  QString boxes;          // the characters no font holds
  QStringList withBoxes;  // the pictures they are in
  DrawEveryScreenPicture([&](const KeptPicture& picture) {
    for (const QChar c : picture.unheld)
      if (!boxes.contains(c)) boxes += c;
    if (!picture.unheld.isEmpty()) withBoxes << picture.file;
    pictures << picture;
  });
  if (!boxes.isEmpty()) {
    std::fprintf(stderr,
                 "The fonts of this machine hold no glyph for %d characters of the screens' pictures: %s\n"
                 "They are in %s.\n"
                 "They would be drawn as boxes, so no picture is kept. Install the Japanese font IPAGothic "
                 "(Debian package fonts-ipafont-gothic) and build again.\n",
                 int(boxes.size()), qPrintable(boxes), qPrintable(withBoxes.join(QStringLiteral(", "))));
    return 1;
  }

  bool ok = true;
  for (const KeptPicture& picture : pictures) {
    const QString path = folder.filePath(picture.file);
    QFile file(path);
    // The program must show the very pixels that were drawn.
    if (picture.bytes.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(picture.bytes) != picture.bytes.size() || !file.flush() ||
        PictureFromResource(picture.file, picture.bytes).convertToFormat(picture.drawn.format()) != picture.drawn) {
      std::fprintf(stderr, "cannot keep the picture %s\n", qPrintable(path));
      ok = false;
    }
  }

  QFile qrc(folder.filePath(QStringLiteral("pictures.qrc")));
  if (!ok || !qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 1;
  QTextStream out(&qrc);
  out << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
  for (const KeptPicture& picture : pictures) out << "    <file>" << picture.file << "</file>\n";
  out << "  </qresource>\n</RCC>\n";
  return out.status() == QTextStream::Ok ? 0 : 1;
}
