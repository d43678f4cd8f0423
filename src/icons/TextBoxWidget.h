#pragma once
#include <QLineEdit>

class QMimeData;

// The program's text boxes. An empty clipboard must never reach Qt's paste: on X11 an
// empty clipboard hands out a source without any format, and Qt's text control crashes on
// it. Both boxes refuse a paste (Ctrl+V, Shift+Insert, a middle click, the context menu,
// a drop) from a source that holds no text.

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void dropEvent(QDropEvent* e) override;
};

// The memo box, and every box of several lines. Qt lays a paragraph out whole, at once, and a
// line of megabytes without a break takes minutes; so a line longer than kLongLine characters
// is shown in pieces, each its own paragraph, as short as that and ended where the line may
// wrap. A seam between two pieces is no character and no place: text() leaves it out, and so
// do a copy, a cut and a drag; the cursor never stands just before it; and every key that
// acts on characters or words acts on the line as it is. Shorter lines are shown as a plain
// text box shows them. The box offers its text only as text() and setText(), so that no one
// reads a seam as a line break.
class MultiLineTextBox : public QWidget {
  Q_OBJECT
 public:
  static constexpr qsizetype kLongLine = 10000;

  explicit MultiLineTextBox(QWidget* parent = nullptr);

  // The box's text with LF line breaks, seams left out.
  QString text() const;
  // Shows text (LF line breaks): the cursor at the start, no undo, and no edited().
  void setText(const QString& text);
  void setReadOnly(bool readOnly);
  // Whether long lines wrap at the box's width (they do unless told otherwise).
  void setWrapping(bool wrap);

 signals:
  // The user changed the text: typing, a paste, a cut, undo.
  void edited();

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  class Edit;
  Edit* edit_ = nullptr;
  bool settingText_ = false;
};

// True when the source holds text that may be pasted.
bool HasPastableText(const QMimeData* source);
