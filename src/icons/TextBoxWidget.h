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

class MultiLineTextBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MultiLineTextBox(QWidget* parent = nullptr);

 protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
};

// True when the source holds text that may be pasted.
bool HasPastableText(const QMimeData* source);
