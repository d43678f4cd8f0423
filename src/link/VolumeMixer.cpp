#include "link/VolumeMixer.h"

#include <QStringList>

#include "editor/Editor.h"
#include "editor/MessageArea.h"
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

}  // namespace

void 音_Click(Editor& ed, ProcessRunner& runner) {
  ed.st.ui.messageText = QStringLiteral("ボリュームは最大になっていますか。\r\n");
  ed.changed(UiPart::Message);
  setWindowEnabled(ed, false);
  bool started = false;
  for (const MixerCommand& m : kMixers) {
    if (runner.start(QString::fromLatin1(m.program), m.arguments)) {
      started = true;
      runner.waitForEnd();
      break;
    }
  }
  setWindowEnabled(ed, true);
  if (started) {
    ShowDefaultHint(ed);
  } else {
    // The hint stays below the refusal, so the editor reads as usual again.
    ShowStatusMessage(ed, QStringLiteral("音量ミキサーを起動できません。\r\n") + QString::fromUtf8(kDefaultHint));
  }
}
