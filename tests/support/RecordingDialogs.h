#pragma once
// Message boxes that record what they were asked and give a set answer.

#include <vector>

#include "platform/Dialogs.h"

class RecordingDialogs : public Dialogs {
 public:
  Answer message(const Message& m) override {
    messages.push_back(m);
    return m.buttons == Buttons::Ok ? Answer::Ok : answer;
  }
  QString chooseFile(const FileRequest&) override { return {}; }
  std::vector<Message> messages;
  Answer answer = Answer::Yes;  // the answer to Yes/No questions
};
