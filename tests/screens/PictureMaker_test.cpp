// The screens' pictures that the build draws into the program's resources: the windows find
// every one of them there (none is drawn at start-up, the start screen's are plain pixels),
// the resources hold the very pixels the drawing code draws, and the build keeps no picture
// whose text would come out as boxes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

#include "screens/HelpWindow.h"
#include "screens/SampleChooserWindow.h"
#include "screens/ScreenPictures.h"
#include "screens/Screens.h"
#include "screens/StartScreenWindow.h"

namespace {

QStringList Sorted(QStringList names) {
  names.sort();
  return names;
}

QStringList KeptFiles() { return Sorted(QDir(QStringLiteral(":/pictures")).entryList(QDir::Files)); }

TEST(BuiltPictures, TheWindowsReadEveryPictureFromTheResourcesAndDrawNone) {
  ASSERT_FALSE(KeptFiles().isEmpty()) << "the program holds no pictures of the build";
  Screens s;
  NullScreensView view;
  s.view = &view;
  StartScreenWindow start(s, [] { return true; });
  const QMap<QString, bool> atStart = ScreenPicturesAsked();
  EXPECT_FALSE(atStart.isEmpty());
  for (auto it = atStart.cbegin(); it != atStart.cend(); ++it) {
    EXPECT_TRUE(it.value()) << qPrintable(it.key()) << " was drawn: the resources do not hold it";
    // Read as plain pixels, a copy: nothing to decode while the program starts.
    EXPECT_TRUE(it.key().endsWith(QStringLiteral(".argb"))) << qPrintable(it.key());
  }

  HelpWindow help(s);
  SampleChooserWindow chooser(s, [] { return true; });
  const QMap<QString, bool> asked = ScreenPicturesAsked();
  for (auto it = asked.cbegin(); it != asked.cend(); ++it)
    EXPECT_TRUE(it.value()) << qPrintable(it.key()) << " was drawn: the resources do not hold it";
  // The build keeps what the windows show, and nothing else.
  EXPECT_EQ(Sorted(asked.keys()), KeptFiles());
}

TEST(BuiltPictures, HoldThePixelsTheDrawingCodeDrawsNow) {
  QStringList drawn;
  DrawEveryScreenPicture([&](const KeptPicture& picture) {
    drawn << picture.file;
    EXPECT_EQ(picture.unheld, QString()) << qPrintable(picture.file);
    const QResource kept(QStringLiteral(":/pictures/") + picture.file);
    ASSERT_TRUE(kept.isValid()) << qPrintable(picture.file);
    const QImage read = PictureFromResource(picture.file, kept.uncompressedData());
    EXPECT_FALSE(read.isNull()) << qPrintable(picture.file);
    EXPECT_TRUE(read == picture.drawn.convertToFormat(read.format())) << qPrintable(picture.file);
  });
  EXPECT_EQ(Sorted(drawn), KeptFiles());
}

// The build step on a machine whose fonts lack the Japanese characters.
struct FontsCase {
  const char* what;
  QStringList fontFolders;
};

TEST(PictureMaker, KeepsNoPictureWhoseTextsWouldComeOutAsBoxes) {
  const FontsCase cases[] = {
      {"no font at all", {}},
      {"a Latin font alone", {QStringLiteral("/usr/share/fonts/truetype/dejavu")}},
  };
  for (const FontsCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (const QString& f : c.fontFolders)
      if (!QDir(f).exists()) GTEST_SKIP() << qPrintable(f) << " is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString config = QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    for (const QString& f : c.fontFolders) config += QStringLiteral("  <dir>%1</dir>\n").arg(f);
    config += QStringLiteral("  <cachedir>%1</cachedir>\n</fontconfig>\n").arg(dir.filePath(QStringLiteral("cache")));
    QFile file(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(config.toUtf8()) == config.toUtf8().size());
    file.close();

    QProcess maker;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FONTCONFIG_FILE"), file.fileName());
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    maker.setProcessEnvironment(env);
    const QString out = dir.filePath(QStringLiteral("pictures"));
    maker.start(QStringLiteral(QUILLMORA_PICTURE_MAKER), {out});
    ASSERT_TRUE(maker.waitForFinished(-1));
    const QString said = QString::fromLocal8Bit(maker.readAllStandardError());
    EXPECT_EQ(maker.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(maker.exitCode(), 1) << qPrintable(said);
    EXPECT_THAT(said.toStdString(), ::testing::HasSubstr("fonts-ipafont-gothic"));
    // It names the characters and the pictures they are in: a start button's label, say.
    EXPECT_THAT(said.toStdString(), ::testing::HasSubstr("作"));
    EXPECT_THAT(said.toStdString(), ::testing::HasSubstr("start-button-0.argb"));
    EXPECT_FALSE(QFile::exists(QDir(out).filePath(QStringLiteral("pictures.qrc"))));
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList());
  }
}

}  // namespace
