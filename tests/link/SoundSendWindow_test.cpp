/*
 * Checks SoundSendWindow, a dialog that starts playing when exec shows it and ignores Esc and the
 * close box while the sound runs. A full play ends with Accepted and the window closing itself. On
 * failure the label shows the failure text with LF breaks. The second option decides whether the
 * window then closes after that many units or waits for the user. The file also checks
 * QtSoundSender, which encodes hex into the program-wide SoundBits, plays them through such a
 * window and refuses a second send while one is open.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "link/QtSoundSender.h"
#include "link/SampleRenderer.h"
#include "link/SoundSendWindow.h"
#include "model/Editor.h"
#include "platform/LineBreaks.h"
#include "support/FakeAudioOut.h"
#include "support/RecordingView.h"

namespace {

const QString kProgram51 = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 51 00 FF 50");

// Renders bits the same way playback does, so the written PCM can be compared with the exact
// expected bytes.
QByteArray Render(const QString& bits) {
  QByteArray pcm(qsizetype(CountSampleBytes(bits)), '\0');
  FillSampleBuffer(bits, pcm);
  return pcm;
}

void PressEscape(QWidget* w) {
  // sendEvent delivers the key at once, so the window has already handled Esc when the next line
  // runs.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

TEST(SoundSendWindow, PlaysWhenShownAndClosesItselfWhenDone) {
  FakeAudioOut out;
  out.bytesPerPoll = 5000;
  SteppingClock clock;
  SoundSendWindow w(QString(1000, u'1'), out, clock, nullptr);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Ｑｕｉｌｌｍｏｒａ　データ送信中"));
  EXPECT_TRUE(w.lblInfo->font().bold());
  EXPECT_EQ(w.lblInfo->font().pointSize(), 12);
  EXPECT_TRUE(w.cmdDummy->isHidden());

  struct Seen {
    bool visible, playing, dummyShown;
    QString text;
  };
  std::vector<Seen> seen;
  // onPoll runs inside each poll of the playback, so every entry records the window mid-play.
  out.onPoll = [&] {
    // Neither Esc nor the close box ends the window while it plays.
    PressEscape(&w);
    w.close();
    seen.push_back({w.isVisible(), w.playing(), w.cmdDummy->isVisible(), w.lblInfo->text()});
  };
  // Accepted comes only from a sound that played to its end; the window then hides the dummy
  // button again.
  EXPECT_EQ(w.exec(), QDialog::Accepted);
  EXPECT_EQ(w.sendResult(), 0);
  EXPECT_EQ(w.lblInfo->text(), QStringLiteral("送信完了"));
  EXPECT_TRUE(w.cmdDummy->isHidden());
  EXPECT_EQ(out.written, Render(QString(1000, u'1')));
  ASSERT_EQ(seen.size(), 3u);  // 12000 bytes at 5000 a poll
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.visible && s.playing && s.dummyShown);
    EXPECT_EQ(s.text, QStringLiteral("ただいま音で送信中・・・\nしばらくお待ちください"));
  }
}

TEST(SoundSendWindow, AnErrorStaysUntilTheUserClosesTheWindow) {
  FakeAudioOut out;
  out.openCode = -2;
  out.failure = AudioFailure::NoDevice;
  SteppingClock clock;
  // A second option of 600000 keeps the error up far longer than the test runs, so only the user's
  // close can end the dialog, which makes exec return Rejected.
  SoundSendWindow w(QStringLiteral("10"), out, clock, nullptr, {kStallMarginMs, 600000});
  QString shown;
  bool visible = false;
  // The user closes the window once the error is up, however long the machine takes to
  // get there (a close while it still plays is ignored).
  const QString error = WithLfBreaks(AudioFailureText(AudioFailure::NoDevice));
  // The timer waits until the label shows the error before closing, because a close while the
  // sound still plays would be ignored.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &w, [&] {
    if (w.lblInfo->text() != error) return;
    poll.stop();
    shown = w.lblInfo->text();
    visible = w.isVisible();
    w.close();
  });
  poll.start(10);
  EXPECT_EQ(w.exec(), QDialog::Rejected);
  EXPECT_TRUE(visible);
  EXPECT_EQ(shown, WithLfBreaks(AudioFailureText(AudioFailure::NoDevice)));
  EXPECT_EQ(w.sendResult(), -2);
}

TEST(SoundSendWindow, AnErrorClosesByItselfAfterItsReadingTime) {
  struct Case {
    const char* name;
    int openCode;
    int64_t bytesPerPoll;
    int code;
    AudioFailure failure;
  };
  // An open failure and an output that never plays a byte both show their error and close by
  // themselves after the short second option of 20, so exec returns Rejected with no user action.
  const Case cases[] = {
      {"device busy", -16, 1, -16, AudioFailure::DeviceBusy},
      {"stalled device", 0, 0, -ETIMEDOUT, AudioFailure::DeviceStopped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeAudioOut out;
    out.openCode = c.openCode;
    out.bytesPerPoll = c.bytesPerPoll;
    out.failure = AudioFailure::DeviceBusy;  // a stall is named by the player, not the device
    SteppingClock clock(100);
    SoundSendWindow w(QStringLiteral("10"), out, clock, nullptr, {3000, 20});
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_EQ(w.sendResult(), c.code);
    EXPECT_EQ(w.lblInfo->text(), WithLfBreaks(AudioFailureText(c.failure)));
  }
}

TEST(SoundSendWindow, EveryFailureTextFitsTheWindow) {
  const AudioFailure all[] = {AudioFailure::NoDevice, AudioFailure::DeviceBusy, AudioFailure::DeviceStopped,
                              AudioFailure::Underrun, AudioFailure::Other};
  for (AudioFailure f : all) {
    const QString text = AudioFailureText(f);
    SCOPED_TRACE(text.toStdString());
    FakeAudioOut out;
    out.openCode = -1;
    out.failure = f;
    SteppingClock clock;
    // A second option of 0 lets exec return as soon as the error is up, so the label can be
    // measured without a user.
    SoundSendWindow w(QStringLiteral("10"), out, clock, nullptr, {3000, 0});
    w.exec();
    // Every line on a line of its own, and all of them inside the label.
    const QRect room = w.lblInfo->contentsRect();
    const QFontMetrics metrics(w.lblInfo->font());
    const QStringList lines = w.lblInfo->text().split(u'\n');
    EXPECT_EQ(lines.size(), 2);
    for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line), room.width());
    EXPECT_LE(lines.size() * metrics.lineSpacing(), room.height());
  }
}

// With sound 0, TXdata keeps its old text and the view is not asked to redraw it; with sound 1 the
// listing replaces it and TXdata is redrawn once. In both cases the bits go to wide.SoundBits and
// exactly those are played.
TEST(QtSoundSender, EncodesIntoTheProgramWideBitsAndPlaysThem) {
  struct Case {
    int sound;
    QString TXdata;  // left as it was by the token framing
  };
  const Case cases[] = {
      {0, QStringLiteral("before")},
      {1, QStringLiteral("51 00 FF  sum=0 50")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    TestEditor t;
    t.ed.st.sound = c.sound;
    t.ed.st.ui.TXdata = QStringLiteral("before");
    FakeAudioOut out;
    SteppingClock clock;
    QtSoundSender sender(t.ed, out, clock, nullptr);
    bool openDuringPlay = false;
    // Sampled during play: the sender reports its sound window open only while the sound runs, and
    // reports it closed after the call returns.
    out.onPoll = [&] { openDuringPlay = sender.soundWindowOpen(); };
    EXPECT_EQ(sender.BuildSoundBitString(kProgram51), SendOutcome::Sent);
    EXPECT_EQ(t.ed.st.ui.TXdata, c.TXdata);
    EXPECT_EQ(std::count(t.view.parts.begin(), t.view.parts.end(), UiPart::TXdata), c.sound ? 1 : 0);
    EXPECT_FALSE(t.wide.SoundBits.isEmpty());
    EXPECT_EQ(out.written, Render(t.wide.SoundBits));
    EXPECT_TRUE(openDuringPlay);
    EXPECT_FALSE(sender.soundWindowOpen());
  }
}

TEST(QtSoundSender, ASoundThatDidNotPlayToItsEndIsNotSent) {
  struct Case {
    const char* name;
    int openCode, pollCode, failingPoll;
  };
  const Case cases[] = {
      {"no device", -2, 0, 1},
      {"gap half-way", 0, -EPIPE, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEditor t;
    FakeAudioOut out;
    out.openCode = c.openCode;
    out.pollCode = c.pollCode;
    out.failingPoll = c.failingPoll;
    out.bytesPerPoll = 100;
    SteppingClock clock;
    // A failed open and an underrun at the second poll both give NotSent; the zero second option
    // lets the error window close by itself so the call can return.
    QtSoundSender sender(t.ed, out, clock, nullptr, {kStallMarginMs, 0});
    EXPECT_EQ(sender.BuildSoundBitString(kProgram51), SendOutcome::NotSent);
    EXPECT_FALSE(sender.soundWindowOpen());
  }
}

TEST(QtSoundSender, ASendWhileTheSoundWindowIsOpenIsNotSent) {
  TestEditor t;
  FakeAudioOut out;
  out.bytesPerPoll = 100;
  SteppingClock clock;
  QtSoundSender sender(t.ed, out, clock, nullptr);
  SendOutcome second = SendOutcome::Sent;
  bool tried = false;
  // The nested send runs from inside the first poll of the tone while the sound window is open;
  // tried limits it to one attempt, so the guard is tested once.
  out.onPoll = [&] {
    if (tried) return;
    tried = true;
    second = sender.BuildSoundBitString(kProgram51);
  };
  sender.単音連続_Click();
  EXPECT_EQ(second, SendOutcome::NotSent);
  EXPECT_EQ(out.calls, (std::vector<std::string>{"open", "write", "reset", "close"})) << "one sound only";
}

TEST(QtSoundSender, AdjustmentTone) {
  TestEditor t;
  FakeAudioOut out;
  SteppingClock clock;
  QtSoundSender sender(t.ed, out, clock, nullptr);
  sender.単音連続_Click();
  // 171 one-bits at 12 bytes each give 2052 bytes of PCM, the same 12 bytes a bit as 12000 for
  // 1000 bits.
  EXPECT_EQ(t.wide.SoundBits, QString(171, u'1'));
  EXPECT_EQ(out.written.size(), 2052);
}

}  // namespace
