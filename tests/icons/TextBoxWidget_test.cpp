// Pasting from an empty clipboard must not reach Qt's text control, which crashes on the
// formatless source an empty X11 clipboard hands out. A long line in the memo box is shown
// in pieces, and every edit there acts on the line as if it were whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

#include <functional>

#include "editor/EditorWindow.h"
#include "icons/TextBoxWidget.h"
#include "support/RecordingView.h"
#include "support/TextBoxInside.h"

namespace {

enum class EmptyClipboard { Cleared, FormatlessSource };

void Empty(EmptyClipboard how) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (how == EmptyClipboard::Cleared)
    clipboard->clear();
  else
    clipboard->setMimeData(new QMimeData);
}

void TryToPaste(QWidget* box, QWidget* mouseTarget) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::mouseClick(mouseTarget, Qt::MiddleButton, {}, QPoint(5, 5));
}

TEST(PasteGuard, TheMemoBoxSurvivesAPasteFromAnEmptyClipboard) {
  ProgramWide wide;
  CountingBeeper beeper;
  EditorWindow::Platform p;
  p.wide = &wide;
  p.services.beeper = &beeper;
  EditorWindow window(p);
  ASSERT_TRUE(window.load(QString()));
  window.show();
  QApplication::processEvents();
  MultiLineTextBox* memo = window.controls().Text1;
  const QString before = memo->text();
  ASSERT_FALSE(before.isEmpty());
  for (EmptyClipboard how : {EmptyClipboard::Cleared, EmptyClipboard::FormatlessSource}) {
    Empty(how);
    TryToPaste(Inside(memo), Inside(memo)->viewport());
    EXPECT_EQ(memo->text(), before);
    EXPECT_EQ(window.editor().st.SheetModified[0], 0) << "nothing was edited";
  }

  // Text on the clipboard still pastes, and counts as an edit.
  QGuiApplication::clipboard()->setText(QStringLiteral("ロボット"));
  memo->setFocus();
  Inside(memo)->moveCursor(QTextCursor::End);
  QTest::keyClick(Inside(memo), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->text(), before + QStringLiteral("ロボット"));
  EXPECT_EQ(window.editor().st.ui.memo, before + QStringLiteral("ロボット"));
  EXPECT_EQ(window.editor().st.SheetModified[0], 1);
}

TEST(PasteGuard, TextBoxesRefuseAnEmptySourceAndTakeText) {
  TextBox line;
  line.setText(QStringLiteral("12"));
  MultiLineTextBox box;
  box.setText(QStringLiteral("メモ"));
  line.show();
  box.show();
  for (EmptyClipboard how : {EmptyClipboard::Cleared, EmptyClipboard::FormatlessSource}) {
    Empty(how);
    TryToPaste(&line, &line);
    TryToPaste(Inside(&box), Inside(&box)->viewport());
    EXPECT_EQ(line.text(), QStringLiteral("12"));
    EXPECT_EQ(box.text(), QStringLiteral("メモ"));
  }
  QGuiApplication::clipboard()->setText(QStringLiteral("3"));
  line.setFocus();
  line.end(false);
  QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line.text(), QStringLiteral("123"));

  EXPECT_FALSE(HasPastableText(nullptr));
  QMimeData image;
  image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  EXPECT_FALSE(HasPastableText(&image));
}

// ---------------------------------------------------------------- long lines in the memo box

constexpr qsizetype kLong = MultiLineTextBox::kLongLine;

QString Repeated(const QString& unit, qsizetype length) {
  QString text;
  while (text.size() < length) text += unit;
  text.truncate(length);
  return text;
}

// Letters and digits that tell the positions apart and give no place to wrap.
QString Unbroken(qsizetype length) {
  QString text;
  for (qsizetype i = 0; text.size() < length; ++i) text += QString::number(i) + u'x';
  text.truncate(length);
  return text;
}

// A memo box shown at the memo's size, as the editor holds it.
struct MemoBox {
  MemoBox() {
    box.resize(250, 46);
    box.show();
    box.setFocus();
  }
  // The text box inside, which takes the keys.
  QPlainTextEdit* edit() const { return Inside(&box); }
  QTextBlock piece(int i) const { return edit()->document()->findBlockByNumber(i); }
  void cursorAt(int position, int anchor = -1) {
    QTextCursor c = edit()->textCursor();
    c.setPosition(anchor < 0 ? position : anchor);
    c.setPosition(position, QTextCursor::KeepAnchor);
    edit()->setTextCursor(c);
  }
  void type(const QString& keys) {
    for (QChar k : keys) {
      if (k == u'\n')
        QTest::keyClick(edit(), Qt::Key_Return);
      else
        QTest::keyClicks(edit(), QString(k));
    }
  }
  void undoAll() {
    while (edit()->document()->isUndoAvailable()) edit()->undo();
  }
  void redoAll() {
    while (edit()->document()->isRedoAvailable()) edit()->redo();
  }
  MultiLineTextBox box;
};

TEST(MemoBoxLongLines, EveryTextReadsBackAsItWasGiven) {
  const QString line = Unbroken(3 * kLong + 7);
  const struct {
    const char* what;
    QString text;
    bool pieces;
  } cases[] = {
      {"an ordinary memo", QStringLiteral("一行目\n\n三行目 です\n"), false},
      {"a line just short enough", QString(kLong, u'a') + u'\n' + QString(kLong, u'あ'), false},
      {"letters without a place to wrap", line, true},
      {"words", Repeated(QStringLiteral("robot turns right "), 3 * kLong), true},
      {"kanji and kana", Repeated(QStringLiteral("ロボットが右に曲がる。"), 2 * kLong + 1), true},
      // Every limit of a piece falls inside a character of two UTF-16 units.
      {"characters of two units", u'a' + Repeated(QStringLiteral("😀"), 3 * kLong), true},
      {"a long line between short ones", QStringLiteral("前\n") + line + QStringLiteral("\n\n後"), true},
  };
  for (const auto& c : cases) {
    MemoBox m;
    m.box.setText(c.text);
    EXPECT_EQ(m.box.text(), c.text) << c.what;
    EXPECT_EQ(m.edit()->document()->blockCount() > c.text.count(u'\n') + 1, c.pieces) << c.what;
    for (QTextBlock b = m.edit()->document()->firstBlock(); b.isValid(); b = b.next()) {
      EXPECT_LE(b.text().size(), kLong) << c.what;
      EXPECT_FALSE(!b.text().isEmpty() && b.text()[0].isLowSurrogate()) << c.what << " cuts a character";
    }
    if (!c.pieces) {
      // Shown as it always was.
      QPlainTextEdit plain;
      plain.resize(m.box.size());
      plain.setPlainText(c.text);
      plain.show();
      m.box.clearFocus();
      QApplication::processEvents();
      EXPECT_EQ(m.box.grab().toImage(), plain.grab().toImage()) << c.what;
    }
  }
}

// Edits where two pieces meet, each checked against the same edit of the whole line, and
// undone and redone.
TEST(MemoBoxLongLines, EditsWherePiecesMeetActOnTheWholeLine) {
  const QString line = Unbroken(3 * kLong);
  const struct {
    const char* what;
    std::function<void(MemoBox&)> edit;
    // From the line, where its first seam is and how long its second piece.
    std::function<QString(QString, qsizetype, qsizetype)> expected;
  } cases[] = {
      {"a letter at the start of a piece", [](MemoBox& m) { m.cursorAt(m.piece(1).position()); m.type("q"); },
       [](QString t, qsizetype s, qsizetype) { return t.insert(s, u'q'); }},
      {"Backspace at the start of a piece",
       [](MemoBox& m) {
         m.cursorAt(m.piece(1).position());
         QTest::keyClick(m.edit(), Qt::Key_Backspace);
       },
       [](QString t, qsizetype s, qsizetype) { return t.remove(s - 1, 1); }},
      {"Delete at the end of a piece",
       [](MemoBox& m) {
         m.cursorAt(m.piece(1).position() - 1);
         QTest::keyClick(m.edit(), Qt::Key_Delete);
       },
       [](QString t, qsizetype s, qsizetype) { return t.remove(s, 1); }},
      {"Enter at the start of a piece", [](MemoBox& m) { m.cursorAt(m.piece(1).position()); m.type("\n"); },
       [](QString t, qsizetype s, qsizetype) { return t.insert(s, u'\n'); }},
      {"Enter inside a piece", [](MemoBox& m) { m.cursorAt(m.piece(1).position() + 5); m.type("\n"); },
       [](QString t, qsizetype s, qsizetype) { return t.insert(s + 5, u'\n'); }},
      {"a selection over the seam typed over",
       [](MemoBox& m) {
         m.cursorAt(m.piece(1).position() + 3, m.piece(1).position() - 4);
         m.type("q");
       },
       [](QString t, qsizetype s, qsizetype) { return t.replace(s - 3, 6, QStringLiteral("q")); }},
      // An emptied piece follows the seam directly: what is typed there is text like any.
      {"a piece emptied, then two lines typed into it",
       [](MemoBox& m) {
         const QTextBlock p = m.piece(1);
         m.cursorAt(p.position() + p.length() - 1, p.position());
         QTest::keyClick(m.edit(), Qt::Key_Delete);
         m.type("ab\ncd");
       },
       [](QString t, qsizetype s, qsizetype second) { return t.replace(s, second, QStringLiteral("ab\ncd")); }},
      {"a piece emptied, then two lines pasted into it",
       [](MemoBox& m) {
         const QTextBlock p = m.piece(1);
         m.cursorAt(p.position() + p.length() - 1, p.position());
         QTest::keyClick(m.edit(), Qt::Key_Delete);
         QGuiApplication::clipboard()->setText(QStringLiteral("ab\ncd"));
         m.edit()->paste();
       },
       [](QString t, qsizetype s, qsizetype second) { return t.replace(s, second, QStringLiteral("ab\ncd")); }},
  };
  for (const auto& c : cases) {
    MemoBox m;
    m.box.setText(line);
    const qsizetype seam = m.piece(0).length() - 1;
    const qsizetype second = m.piece(1).length() - 1;
    ASSERT_GT(seam, 0);
    ASSERT_GT(second, 0);
    c.edit(m);
    const QString edited = c.expected(line, seam, second);
    EXPECT_EQ(m.box.text(), edited) << c.what;
    m.undoAll();
    EXPECT_EQ(m.box.text(), line) << c.what << ", undone";
    m.redoAll();
    EXPECT_EQ(m.box.text(), edited) << c.what << ", redone";
  }
}

TEST(MemoBoxLongLines, ACopyHoldsTheLineAndAPasteOfOneIsShownInPieces) {
  MemoBox m;
  const QString line = Unbroken(3 * kLong);
  m.box.setText(line);
  const qsizetype seam = m.piece(0).length() - 1;
  m.cursorAt(m.piece(1).position() + 3, m.piece(1).position() - 4);
  m.edit()->copy();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), line.mid(seam - 3, 6));

  m.box.setText(QStringLiteral("前\n後"));
  m.cursorAt(1);
  QGuiApplication::clipboard()->setText(line + QStringLiteral("\r\n") + line);
  m.edit()->paste();
  EXPECT_EQ(m.box.text(), QStringLiteral("前") + line + u'\n' + line + QStringLiteral("\n後"));
  EXPECT_GE(m.edit()->document()->blockCount(), 7);
  for (QTextBlock b = m.edit()->document()->firstBlock(); b.isValid(); b = b.next()) EXPECT_LE(b.text().size(), kLong + 1);
  m.edit()->undo();
  EXPECT_EQ(m.box.text(), QStringLiteral("前\n後"));

  // The box is given a new text while its cursor stands right after a seam, in an emptied
  // piece: the new text's breaks stay breaks.
  m.box.setText(line);
  const QTextBlock p = m.piece(1);
  m.cursorAt(p.position() + p.length() - 1, p.position());
  QTest::keyClick(m.edit(), Qt::Key_Delete);
  m.box.setText(QStringLiteral("一\n二"));
  EXPECT_EQ(m.box.text(), QStringLiteral("一\n二"));
}

}  // namespace
