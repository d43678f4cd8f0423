#pragma once
#include <QString>

// Message boxes and file dialogs, answering synchronously.
class Dialogs {
 public:
  enum class Icon { None, Information, Warning, Error, Question };
  enum class Buttons { Ok, YesNo, YesNoCancel };
  enum class Answer { Ok, Yes, No, Cancel };
  enum class DefaultButton { First, Second };

  struct Message {
    QString text;   // CR, LF and CR LF are line breaks
    QString title;  // empty: the application title
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    DefaultButton defaultButton = DefaultButton::First;
  };

  struct FileRequest {
    bool save = false;
    QString title;          // empty: the platform's own title for opening or saving
    QString filter;         // "description(*.ext)|*.ext"
    QString initialDir;     // may be empty
    QString fileName;       // preset
    bool fileMustExist = false;  // only an existing file can be chosen
    QString defaultSuffix;  // added to a name typed without an extension when saving
    bool confirmOverwrite = false;  // the dialog itself asks before an existing file is chosen for saving
  };

  virtual ~Dialogs() = default;
  virtual Answer message(const Message& m) = 0;
  // Returns the chosen file's full path, or an empty text when cancelled.
  virtual QString chooseFile(const FileRequest& r) = 0;
};

// A box with OK alone, the program's usual way to tell the user something. Nothing shows
// when there is nobody to show it to (the procedures also run without a window).
inline void Tell(Dialogs* dialogs, const QString& title, const QString& text, Dialogs::Icon icon = Dialogs::Icon::None) {
  if (!dialogs) return;
  Dialogs::Message m;
  m.title = title;
  m.text = text;
  m.icon = icon;
  dialogs->message(m);
}
