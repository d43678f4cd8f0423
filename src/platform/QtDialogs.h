#pragma once
#include "platform/Dialogs.h"

class QWidget;

// Message boxes and file dialogs over Qt's own.
class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  Answer message(const Message& m) override;
  QString chooseFile(const FileRequest& r) override;

 private:
  QWidget* parent_;
};

// "desc(*.tbk)|*.tbk" → "desc (*.tbk)" for Qt's dialog.
QString QtFileFilter(const QString& filter);
