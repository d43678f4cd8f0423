// A build step: draws every picture the screens show and writes them with a resource list
// that the program is built with. Usage: quillmora_pictures <folder> [<depfile> <target>];
// writes <folder>/pictures.qrc and, when asked, a depfile that makes <target> depend on the
// fonts the pictures were drawn with. It links the picture code alone, so that only a change
// to the pictures or their fonts draws them again.
//
// The pictures' texts are drawn in the fonts of the machine that builds: where those do not
// hold a character (the Japanese font is missing), it would be drawn as a box. The step then
// keeps nothing and fails, naming the font's package: a program that drew its pictures at
// every start instead would be built in silence, slower, and different from machine to
// machine, and the program needs the font anyway.

#include <fontconfig/fontconfig.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QList>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "screens/ScreenPictures.h"

namespace {

namespace fs = std::filesystem;

// The path as CMake's reader of depfiles reads it back: "\ " for a space, "\#" for "#" and
// "$$" for "$". It takes a backslash for a slash, and a tab or a line break ends the name.
std::optional<std::string> ForCMake(const std::string& path) {
  if (path.empty() || path.find_first_of("\\\t\n\r") != std::string::npos) return {};
  std::string named;
  for (const char c : path) {
    if (c == ' ' || c == '#') named += '\\';
    if (c == '$') named += '$';
    named += c;
  }
  return named;
}

// Whether the build tool reads the path as CMake writes it for it from the depfile, escaping
// only spaces and backslashes: Ninja's reader ends a name at most other characters, and make
// takes some of the rest for its own ("a(b)" is a member of the archive a, "%" makes a
// pattern). CMake names the target by its place in the build folder, which these spare.
bool BuildToolsReadAsIs(const std::string& path) {
  return std::all_of(path.cbegin(), path.cend(), [](const char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || std::isalnum(byte) || (c != '\0' && std::strchr(" +,/_.~@-", c));
  });
}

// Where the link at path points, its folder's links resolved and the link itself kept: the
// build tool reads "a/../b" as "b", where the system goes through the link a.
fs::path Hop(const fs::path& link) {
  std::error_code error;
  const fs::path target = fs::read_symlink(link, error);
  if (error) return {};
  const fs::path named = target.is_absolute() ? target : link.parent_path() / target;
  const fs::path folder = fs::canonical(named.parent_path(), error);
  return error ? named : folder / named.filename();
}

// What the pictures depend on besides their own code: the machine's fonts. The build tool
// draws them again when one of these is newer than the pictures, or gone.
class FontInputs {
 public:
  // A file or folder, and each link on the way to what it names. A link retargeted at an
  // older file (an alternatives link), or a file replaced by an older one (a package keeps
  // its files' times), is newer only in the time of the folder holding it: those are kept too.
  void Add(fs::path path) {
    for (int hops = 0; hops < 40 && !path.empty(); ++hops) {  // a circle of links ends
      std::error_code error;
      const fs::file_status own = fs::symlink_status(path, error);
      if (error || !fs::exists(own)) return;
      // A link to nothing would be taken as changed at every build.
      if (fs::exists(path, error)) Keep(path);
      if (!fs::is_directory(own)) Keep(path.parent_path());
      if (!fs::is_symlink(own)) return;
      path = Hop(path);
    }
  }

  // The depfile that makes target depend on them.
  bool Write(const QString& depfile, const std::string& target) const {
    const std::optional<std::string> named = ForCMake(target);
    if (!named) return false;
    std::string text = *named + ':';
    for (const std::string& path : paths_) text += " \\\n  " + path;
    text += '\n';
    QSaveFile file(depfile);
    return file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()) &&
           file.commit();
  }

 private:
  // A name the depfile cannot carry stands as the nearest folder whose name it can: that
  // one changes, at least, when what leads to the file is added, removed or renamed.
  void Keep(fs::path path) {
    for (;;) {
      const std::string name = path.string();
      if (const std::optional<std::string> named = ForCMake(name); named && BuildToolsReadAsIs(name)) {
        paths_.insert(*named);
        return;
      }
      if (path == path.parent_path()) return;
      path = path.parent_path();
    }
  }

  std::set<std::string> paths_;
};

void AddEach(FontInputs& inputs, FcStrList* list) {
  if (!list) return;
  while (const FcChar8* path = FcStrListNext(list)) inputs.Add(reinterpret_cast<const char*>(path));
  FcStrListDone(list);
}

// Adds the files fontconfig holds the face in (by its family alone unless byStyle); false
// where it names none.
bool AddFaceFiles(FontInputs& inputs, FcConfig* config, const PictureFace& face, bool byStyle) {
  FcPattern* pattern = FcPatternCreate();
  const QByteArray family = face.family.toUtf8();
  const QByteArray style = face.style.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
  if (byStyle) FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.constData()));
  FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts = FcFontList(config, pattern, wanted);
  bool found = false;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    inputs.Add(reinterpret_cast<const char*>(file));
    found = true;
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return found;
}

// The files of the faces that drew the pictures, the folders fontconfig finds fonts in (a
// font added or removed there changes one of them, and may change which face draws) and its
// configuration. Qt takes its fonts from the same fontconfig, in this process.
FontInputs PictureFontInputs(const QList<PictureFace>& faces) {
  FontInputs inputs;
  FcConfig* config = FcConfigGetCurrent();
  for (const PictureFace& face : faces)
    if (!AddFaceFiles(inputs, config, face, true) && !AddFaceFiles(inputs, config, face, false))
      std::fprintf(stderr, "No font file found for %s %s: a change to it will not draw the pictures again.\n",
                   qPrintable(face.family), qPrintable(face.style));
  AddEach(inputs, FcConfigGetFontDirs(config));
  AddEach(inputs, FcConfigGetConfigFiles(config));
  return inputs;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: %s <folder> [<depfile> <target>]\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  // The font the program sets before it opens a window.
  QGuiApplication::setFont(QFont(QStringLiteral("IPAGothic"), 9));
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) return 1;

  QList<KeptPicture> pictures;
  QString boxes;             // the characters no font holds
  QStringList withBoxes;     // the pictures they are in
  QList<PictureFace> faces;  // the faces that drew them
  DrawEveryScreenPicture([&](const KeptPicture& picture) {
    for (const QChar c : picture.unheld)
      if (!boxes.contains(c)) boxes += c;
    if (!picture.unheld.isEmpty()) withBoxes << picture.file;
    for (const PictureFace& face : picture.faces)
      if (!faces.contains(face)) faces << face;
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
  out.flush();
  if (out.status() != QTextStream::Ok) return 1;
  if (argc == 4 && !PictureFontInputs(faces).Write(QString::fromLocal8Bit(argv[2]), argv[3])) {
    std::fprintf(stderr, "cannot write the depfile %s\n", argv[2]);
    return 1;
  }
  return 0;
}
