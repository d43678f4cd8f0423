#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>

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

// The memo box. Qt lays a paragraph out whole, at once, and a line of megabytes without a
// break takes minutes; so a line longer than kLongLine characters is shown in pieces, each
// its own paragraph, as short as that and ended where the line may wrap. A seam between two
// pieces is no character: text() leaves it out, and so do a copy, a cut and a drag, and a
// Backspace or Delete beside it removes the character beyond it. Shorter lines are shown as
// setPlainText shows them.
class MultiLineTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  static constexpr qsizetype kLongLine = 10000;

  explicit MultiLineTextBox(QWidget* parent = nullptr);

  // The box's text with LF line breaks, as toPlainText() gives it, seams left out.
  QString text() const;
  // Shows text (LF line breaks) as setPlainText does: the cursor at the start, no undo.
  void setText(const QString& text);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  QMimeData* createMimeDataFromSelection() const override;
  void insertFromMimeData(const QMimeData* source) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// True when the source holds text that may be pasted.
bool HasPastableText(const QMimeData* source);
