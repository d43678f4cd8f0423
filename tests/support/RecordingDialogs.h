#pragma once
// Message boxes that record what they were asked and give a set answer, and file dialogs
// that record their requests and choose the paths a test queued (none: cancelled).

#include <QStringList>
#include <vector>

#include "platform/Dialogs.h"

class RecordingDialogs : public Dialogs {
 public:
  Answer message(const Message& m) override {
    messages.push_back(m);
    if (m.buttons == Buttons::Ok) return Answer::Ok;
    if (!answers.empty()) {
      const Answer a = answers.front();
      answers.erase(answers.begin());
      return a;
    }
    return answer;
  }
  QString chooseFile(const FileRequest& r) override {
    fileRequests.push_back(r);
    return chosenPaths.isEmpty() ? QString() : chosenPaths.takeFirst();
  }
  std::vector<Message> messages;
  Answer answer = Answer::Yes;  // the answer to Yes/No questions
  std::vector<Answer> answers;  // answers to the next questions, in turn, before `answer`
  std::vector<FileRequest> fileRequests;
  QStringList chosenPaths;
};
