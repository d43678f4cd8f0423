#include <gtest/gtest.h>

#include "editor/Colour.h"
#include "editor/MessageArea.h"
#include "link/VolumeMixer.h"
#include "platform/ProcessRunner.h"
#include "support/RecordingView.h"

namespace {

// Starts the programs it is told may start and records what the editor looked like
// during the wait.
class FakeRunner : public ProcessRunner {
 public:
  explicit FakeRunner(Editor& ed, QStringList startable) : ed_(ed), startable_(std::move(startable)) {}
  bool start(const QString& program, const QStringList& arguments) override {
    tried << (QStringList{program} + arguments).join(u' ');
    if (!startable_.contains(program)) return false;
    started = program;
    return true;
  }
  void waitForEnd() override {
    ++waits;
    enabledDuringWait = ed_.st.ui.windowEnabled;
    messageDuringWait = ed_.st.ui.messageText;
  }
  QStringList tried;
  QString started;
  int waits = 0;
  bool enabledDuringWait = true;
  QString messageDuringWait;

 private:
  Editor& ed_;
  QStringList startable_;
};

TEST(VolumeMixer, StartsTheFirstMixerThatStartsAndWaitsForIt) {
  struct Case {
    const char* name;
    QStringList startable;
    QStringList tried;
    int waits;
  };
  const QString pav = QStringLiteral("pavucontrol");
  const QString term = QStringLiteral("x-terminal-emulator -e alsamixer");
  const Case cases[] = {
      {"desktop mixer", {"pavucontrol", "x-terminal-emulator"}, {pav}, 1},
      {"terminal mixer only", {"x-terminal-emulator"}, {pav, term}, 1},
      {"no mixer", {}, {pav, term}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEditor t;
    FakeRunner runner(t.ed, c.startable);
    音_Click(t.ed, runner);
    EXPECT_EQ(runner.tried, c.tried);
    EXPECT_EQ(runner.waits, c.waits);
    if (c.waits) {
      EXPECT_FALSE(runner.enabledDuringWait);
      EXPECT_EQ(runner.messageDuringWait, QStringLiteral("ボリュームは最大になっていますか。\r\n"));
    }
    EXPECT_TRUE(t.ed.st.ui.windowEnabled);
    EXPECT_TRUE(t.ed.st.ui.messageText.endsWith(QString::fromUtf8(kDefaultHint)));
    const std::vector<UiPart>& parts = t.view.parts;
    EXPECT_EQ(std::count(parts.begin(), parts.end(), UiPart::WindowEnabled), 2);
    EXPECT_EQ(t.beeper.count, c.waits ? 0 : 2);
  }
}

TEST(VolumeMixer, NoMixerIsReportedAboveTheHint) {
  TestEditor t;
  FakeRunner runner(t.ed, {});
  音_Click(t.ed, runner);
  EXPECT_EQ(t.ed.st.ui.messageText, QStringLiteral("音量ミキサーを起動できません。\r\n") + QString::fromUtf8(kDefaultHint));
  EXPECT_EQ(t.ed.st.ui.messageColour, kErrorColour);
}

}  // namespace
