// A program checked and sent from the editor window reaches the sound output.
#include <gtest/gtest.h>
#include <alsa/asoundlib.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "compiler/Grammar.h"
#include "editor/EditorWindow.h"
#include "link/SampleRenderer.h"
#include "link/ToneEncoder.h"
#include "platform/AlsaAudioOut.h"
#include "platform/Clock.h"
#include "support/RecordingView.h"

namespace {

TEST(SendFromWindow, CheckedProgramIsPlayedIntoTheDefaultPcm) {
  QTemporaryDir dir;
  const QString raw = dir.filePath(QStringLiteral("out.raw"));
  QDir(dir.path()).mkpath(QStringLiteral("alsa"));
  QFile rc(dir.filePath(QStringLiteral("alsa/asoundrc")));
  ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
  rc.write(("pcm.!default { type file slave.pcm \"null\" file \"" + raw + "\" format \"raw\" }\n").toUtf8());
  rc.close();
  const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
  snd_config_update_free_global();

  ProgramWide wide;
  CountingBeeper beeper;
  SteadyClock clock;
  AlsaAudioOut audio;
  EditorWindow::Platform p;
  p.wide = &wide;
  p.audio = &audio;
  p.services.beeper = &beeper;
  p.services.clock = &clock;
  EditorWindow window(p);
  ASSERT_TRUE(window.load(QString()));
  window.show();

  // BEGIN - forward (中) - END on row 4.
  EditorState& s = window.editor().st;
  s.Pic[20][4] = -1;
  s.Pic[4][4] = 2;
  s.Z[2] = 400;
  s.Palam[2] = QStringLiteral("00 1=中 &H00FFFFFF");
  s.Pic[6][4] = 30001;
  s.Z[1] = 402;
  s.Pic[3][4] = 999;
  s.Pic[5][4] = 999;
  s.DrowPoint = 3;

  for (int stage = 0; stage < 3; ++stage) 文法_Click(window.editor());
  ASSERT_EQ(s.GrammarPassed, 1) << s.ui.messageText.toStdString();
  ASSERT_TRUE(window.action(MenuItem::通信)->isEnabled());
  window.action(MenuItem::通信)->trigger();

  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムの送信は終わりました。"));
  const QString hex = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 51 00 FF 50");
  const QString bits = BuildSoundBits(hex, 0, 0, QString()).SoundBits;
  EXPECT_EQ(wide.SoundBits, bits);
  QFile out(raw);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  QByteArray expected(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, expected);
  EXPECT_EQ(out.readAll(), expected);
  EXPECT_EQ(s.SendBusy, 0);
  EXPECT_FALSE(window.action(MenuItem::通信)->isEnabled()) << "every send needs a new check";

  qputenv("XDG_CONFIG_HOME", savedConfig);
  snd_config_update_free_global();
}

}  // namespace
