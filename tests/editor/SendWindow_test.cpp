// A program checked and sent from the editor window reaches the sound output, or the
// message area says it did not.
#include <gtest/gtest.h>
#include <alsa/asoundlib.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "compiler/Grammar.h"
#include "editor/EditorWindow.h"
#include "link/SampleRenderer.h"
#include "link/SoundSendWindow.h"
#include "link/ToneEncoder.h"
#include "model/Colour.h"
#include "platform/AlsaAudioOut.h"
#include "platform/Clock.h"
#include "platform/LineBreaks.h"
#include "support/PassingProgram.h"
#include "support/RecordingView.h"

namespace {

// Each test gets its own temporary directory for ALSA config and raw output. The platform parts
// the window borrows are held here, so they outlive any window a test body creates.
class SendFromWindow : public testing::Test {
 protected:
  // Points ALSA's default PCM at defaultPcm for the rest of the test.
  void UseDefaultPcm(const QString& defaultPcm) {
    // ALSA reads a per-user file at $XDG_CONFIG_HOME/alsa/asoundrc, and "pcm.!default" replaces
    // the default PCM definition rather than merging with it.
    QDir(dir_.path()).mkpath(QStringLiteral("alsa"));
    QFile rc(dir_.filePath(QStringLiteral("alsa/asoundrc")));
    // A fatal assertion in this void helper returns only from the helper, so the test body keeps
    // running without the override.
    ASSERT_TRUE(rc.open(QIODevice::WriteOnly));
    rc.write(("pcm.!default { " + defaultPcm + " }\n").toUtf8());
    rc.close();
    // The old value is saved before it is overwritten so TearDown can put it back.
    savedConfig_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
    // ALSA caches its parsed global configuration, and freeing the cache makes the next PCM open
    // reread the files, including the one just written.
    snd_config_update_free_global();
  }
  void TearDown() override {
    qputenv("XDG_CONFIG_HOME", savedConfig_);
    // Freeing the cache again keeps later tests from inheriting this test's default PCM.
    snd_config_update_free_global();
  }

  // An editor window holding BEGIN - forward (中) - END on row 4, checked and ready to send.
  std::unique_ptr<EditorWindow> CheckedWindow() {
    // Platform holds only pointers into the fixture, so the window must be destroyed before the
    // fixture.
    EditorWindow::Platform p;
    p.wide = &wide_;
    p.audio = &audio_;
    p.services.beeper = &beeper_;
    p.services.clock = &clock_;
    auto window = std::make_unique<EditorWindow>(p);
    // Loading with an empty path is expected to succeed before the program is placed on the grid.
    EXPECT_TRUE(window->load(QString()));
    window->show();

    EditorState& s = window->editor().st;
    PlacePassingProgram(s);

    // Three clicks take the grammar check through its stages. If GrammarPassed is not 1
    // afterwards, the message area text is printed to show why.
    for (int stage = 0; stage < 3; ++stage) 文法_Click(window->editor());
    EXPECT_EQ(s.GrammarPassed, 1) << s.ui.messageText.toStdString();
    // The send item is expected to be enabled only once the check has passed.
    EXPECT_TRUE(window->action(MenuItem::通信)->isEnabled());
    return window;
  }

  QTemporaryDir dir_;
  QByteArray savedConfig_;
  ProgramWide wide_;
  CountingBeeper beeper_;
  SteadyClock clock_;
  AlsaAudioOut audio_;
};

// The encoding the test expects for the program CheckedWindow places. It is only compared here,
// not interpreted.
const QString kHex = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 51 00 FF 50");

TEST_F(SendFromWindow, CheckedProgramIsPlayedIntoTheDefaultPcm) {
  const QString raw = dir_.filePath(QStringLiteral("out.raw"));
  // The file plugin copies every sample written to the default PCM into out.raw as raw bytes,
  // while its null slave discards the sound. The test can then read back exactly what was played.
  UseDefaultPcm("type file slave.pcm \"null\" file \"" + raw + "\" format \"raw\"");
  auto window = CheckedWindow();
  EditorState& s = window->editor().st;
  window->action(MenuItem::通信)->trigger();

  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムの送信は終わりました。"));
  // The expected bits are built directly from kHex, apart from the window's own path, then
  // compared with what the send stored in wide_.
  const QString bits = BuildSoundBits(kHex, 0, 0, QString()).SoundBits;
  EXPECT_EQ(wide_.SoundBits, bits);
  QFile out(raw);
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  // The expected bytes are rendered by the same sample functions the send uses, so the file must
  // match byte for byte.
  QByteArray expected(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, expected);
  EXPECT_EQ(out.readAll(), expected);
  EXPECT_EQ(s.SendBusy, 0);
  EXPECT_FALSE(window->action(MenuItem::通信)->isEnabled()) << "every send needs a new check";
}

TEST_F(SendFromWindow, TonesWithNoOutputLeaveTheProgramUnsent) {
  // The window is expected to fail to open this device and report AudioFailure::NoDevice.
  UseDefaultPcm("type hw card 29 device 0");
  auto window = CheckedWindow();
  EditorState& s = window->editor().st;
  // The counter is reset so that only beeps caused by the failed send are counted.
  beeper_.count = 0;

  // The user reads the sound window's text and closes it.
  QString shown;
  // trigger() opens a modal SoundSendWindow and does not return until it closes, so a 20 ms timer
  // polls for it. The poll ignores ticks until the window has stopped playing and holds a nonzero
  // result, then reads its label and closes it.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* w = qobject_cast<SoundSendWindow*>(QApplication::activeModalWidget());
    if (!w || w->playing() || w->sendResult() == 0) return;
    shown = w->lblInfo->text();
    w->close();
  });
  closer.start(20);
  window->action(MenuItem::通信)->trigger();

  // The sound window shows the failure text with LF breaks. The message area gets its own CRLF
  // text in the error colour.
  EXPECT_EQ(shown, WithLfBreaks(AudioFailureText(AudioFailure::NoDevice)));
  EXPECT_EQ(s.ui.messageText, QStringLiteral("音での送信に失敗しました。\r\nプログラムは送信されていません。"));
  EXPECT_EQ(s.ui.messageColour, kErrorColour);
  EXPECT_EQ(beeper_.count, 2);
  EXPECT_EQ(s.SendBusy, 0);
  EXPECT_FALSE(s.ui.soundWindowOpen);
  EXPECT_FALSE(window->action(MenuItem::通信)->isEnabled()) << "every send needs a new check";
}

}  // namespace
