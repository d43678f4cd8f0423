#include "link/VolumeMixer.h"

#include <QStringList>
#include <iterator>

#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/ProcessRunner.h"

namespace {

struct MixerCommand {
  const char* program;
  QStringList arguments;
};

// The desktop's own mixer first; a terminal with the ALSA mixer where there is none.
const MixerCommand kMixers[] = {
    {"pavucontrol", {}},
    {"x-terminal-emulator", {QStringLiteral("-e"), QStringLiteral("alsamixer")}},
};

void setWindowEnabled(Editor& ed, bool enabled) {
  ed.st.ui.windowEnabled = enabled;
  ed.changed(UiPart::WindowEnabled);
}

// Tries the mixers from `first` on. The editor is disabled throughout, so it cannot close
// before the runner reports back.
void startMixer(Editor& ed, ProcessRunner& runner, size_t first) {
  if (first == std::size(kMixers)) {
    setWindowEnabled(ed, true);
    // The hint stays below the refusal, so the editor reads as usual again.
    ShowStatusMessage(ed, QStringLiteral("音量ミキサーを起動できません。\r\n") + QString::fromUtf8(kDefaultHint));
    return;
  }
  const MixerCommand& m = kMixers[first];
  runner.start(QString::fromLatin1(m.program), m.arguments, [&ed, &runner, first](ProcessRunner::End end) {
    if (end == ProcessRunner::End::NotStarted) {
      startMixer(ed, runner, first + 1);
      return;
    }
    setWindowEnabled(ed, true);
    ShowDefaultHint(ed);
  });
}

}  // namespace

void 音_Click(Editor& ed, ProcessRunner& runner) {
  // A mixer is open already: the editor stays disabled until it has been closed.
  if (!ed.st.ui.windowEnabled) return;
  ed.st.ui.messageText = QStringLiteral("ボリュームは最大になっていますか。\r\n");
  ed.changed(UiPart::Message);
  setWindowEnabled(ed, false);
  startMixer(ed, runner, 0);
}
