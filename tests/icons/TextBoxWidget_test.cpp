// Pasting from an empty clipboard must not reach Qt's text control, which crashes on the
// formatless source an empty X11 clipboard hands out. A long line in the memo box is shown
// in pieces, and every edit there acts on the line as if it were whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QTextBlock>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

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
      {"the last character of a piece selected across the seam, then Delete",
       [](MemoBox& m) {
         m.cursorAt(m.piece(1).position() - 2);
         QTest::keyClick(m.edit(), Qt::Key_Right, Qt::ShiftModifier);
         QTest::keyClick(m.edit(), Qt::Key_Delete);
       },
       [](QString t, qsizetype s, qsizetype) { return t.remove(s - 1, 1); }},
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

// ---------------------------------------------------------------- keys beside a seam

// A one-line text in the box: every paragraph break there is a seam. Where a box position
// stands in the line, and where a place of the line stands in the box (after the seam where
// two pieces meet).
int InLine(const QTextDocument* doc, int position) { return position - doc->findBlock(position).blockNumber(); }

int InBox(const QTextDocument* doc, int offset) {
  for (QTextBlock b = doc->firstBlock();; b = b.next()) {
    if (offset < b.length() - 1 || !b.next().isValid()) return b.position() + offset;
    offset -= b.length() - 1;
  }
}

// The places in the line where the box's pieces meet.
std::vector<int> Seams(const QTextDocument* doc) {
  std::vector<int> seams;
  for (QTextBlock b = doc->firstBlock().next(); b.isValid(); b = b.next()) seams.push_back(InLine(doc, b.position()));
  return seams;
}

// Whether a box position is the end of a piece that a seam follows.
bool BeforeASeam(const QTextDocument* doc, int position) {
  const QTextBlock b = doc->findBlock(position);
  return position == b.position() + b.length() - 1 && b.next().isValid();
}

struct KeysCase {
  const char* what;
  std::vector<QKeyCombination> keys;
  QString typed;  // after the keys
  bool deletesOneCharacter = false;  // and so never a seam: the pieces would grow past their length
};

std::vector<KeysCase> KeysToTry() {
  constexpr auto shift = Qt::ShiftModifier;
  constexpr auto ctrl = Qt::ControlModifier;
  std::vector<KeysCase> cases = {
      {"Right", {Qt::Key_Right}, {}},
      {"Left", {Qt::Key_Left}, {}},
      {"Right twice", {Qt::Key_Right, Qt::Key_Right}, {}},
      {"Left twice", {Qt::Key_Left, Qt::Key_Left}, {}},
      {"Ctrl+Right", {ctrl | Qt::Key_Right}, {}},
      {"Ctrl+Left", {ctrl | Qt::Key_Left}, {}},
      {"Shift+Left three times, then a letter",
       {shift | Qt::Key_Left, shift | Qt::Key_Left, shift | Qt::Key_Left},
       QStringLiteral("x")},
      {"Shift+Right, then Delete", {shift | Qt::Key_Right, Qt::Key_Delete}, {}, true},
      {"Right, then Shift+Right, then Delete", {Qt::Key_Right, shift | Qt::Key_Right, Qt::Key_Delete}, {}, true},
      {"Ctrl+Delete", {ctrl | Qt::Key_Delete}, {}},
      {"Right, then Ctrl+Delete", {Qt::Key_Right, ctrl | Qt::Key_Delete}, {}},
      {"Ctrl+Backspace", {ctrl | Qt::Key_Backspace}, {}},
      {"Left, then Ctrl+Backspace", {Qt::Key_Left, ctrl | Qt::Key_Backspace}, {}},
      {"Backspace", {Qt::Key_Backspace}, {}, true},
      {"Delete", {Qt::Key_Delete}, {}, true},
      {"Shift+Ctrl+Right, then a letter", {shift | ctrl | Qt::Key_Right}, QStringLiteral("x")},
      {"Shift+Ctrl+Left, then Backspace", {shift | ctrl | Qt::Key_Left, Qt::Key_Backspace}, {}},
  };
  // Not every platform binds a key to it.
  for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::DeleteEndOfLine))
    cases.push_back({"delete to the end of the line", {k[0]}, {}});
  return cases;
}

void Press(QWidget* w, const KeysCase& c) {
  for (QKeyCombination k : c.keys) QTest::keyClick(w, k.key(), k.keyboardModifiers());
  if (!c.typed.isEmpty()) QTest::keyClicks(w, c.typed);
}

// The lines the keys are tried on: where Qt ends a word and a character, and where the
// pieces end, differ from one to the next.
struct LineCase {
  const char* what;
  QString line;
  int shortenedBy;  // characters taken out of the first piece before the keys
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.what; }

std::string LineCaseName(const ::testing::TestParamInfo<LineCase>& info) {
  std::string name;
  bool capital = true;
  for (const char* c = info.param.what; *c; ++c) {
    if (!std::isalnum(static_cast<unsigned char>(*c))) {
      capital = true;
      continue;
    }
    name += capital ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
    capital = false;
  }
  return name;
}

class KeysAtASeam : public ::testing::TestWithParam<LineCase> {};

// Every key that acts on characters and words, pressed where two pieces of a long line meet
// and around there, does what it does on the same line in a plain text box: the same text,
// the same place for the cursor and the anchor, and an edit reported only when the text
// changed.
TEST_P(KeysAtASeam, ActAsOnTheLineAsItIs) {
  const LineCase& l = GetParam();
  const std::vector<KeysCase> keys = KeysToTry();
  MemoBox m;
  int edits = 0;
  QObject::connect(&m.box, &MultiLineTextBox::edited, [&edits] { ++edits; });
  QPlainTextEdit plain;
  // Unwrapped, so that its one long paragraph is laid out at once rather than fitted to the
  // width a character at a time; no key tried here depends on where a line wraps.
  plain.setLineWrapMode(QPlainTextEdit::NoWrap);
  plain.resize(m.box.size());
  plain.show();
  const QTextDocument* doc = m.edit()->document();
  QString before;
  auto start = [&] {
    // A key that moved the cursor only leaves the text, and its pieces, as they were.
    if (!before.isNull() && m.box.text() == before && plain.toPlainText() == before) return;
    m.box.setText(l.line);
    plain.setPlainText(l.line);
    if (l.shortenedBy == 0) return;
    const int end = Seams(doc).front() - 100;
    for (QTextCursor c : {m.edit()->textCursor(), plain.textCursor()}) {
      c.setPosition(end - l.shortenedBy);
      c.setPosition(end, QTextCursor::KeepAnchor);
      c.removeSelectedText();
    }
  };
  start();
  before = plain.toPlainText();
  ASSERT_EQ(m.box.text(), before);
  const std::vector<int> seams = Seams(doc);
  ASSERT_FALSE(seams.empty());
  for (int seam : seams) {
    for (int at = seam - 2; at <= seam + 2; ++at) {
      if (before[at].isLowSurrogate()) continue;  // no place for a cursor
      for (const KeysCase& k : keys) {
        const std::string what = std::string(k.what) + " from " + std::to_string(at - seam) +
                                 " beside the seam at " + std::to_string(seam);
        start();
        m.cursorAt(InBox(doc, at));
        QTextCursor p = plain.textCursor();
        p.setPosition(at);
        plain.setTextCursor(p);
        edits = 0;
        Press(m.edit(), k);
        Press(&plain, k);
        ASSERT_EQ(m.box.text(), plain.toPlainText()) << what;
        const QTextCursor c = m.edit()->textCursor();
        EXPECT_EQ(InLine(doc, c.position()), plain.textCursor().position()) << what;
        EXPECT_EQ(InLine(doc, c.anchor()), plain.textCursor().anchor()) << what;
        EXPECT_FALSE(BeforeASeam(doc, c.position()) || BeforeASeam(doc, c.anchor())) << what;
        EXPECT_EQ(edits > 0, plain.toPlainText() != before) << what;
        if (k.deletesOneCharacter) {
          EXPECT_EQ(Seams(doc).size(), seams.size()) << what << ": a seam went with the character";
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    MemoBoxLongLines, KeysAtASeam,
    ::testing::Values(
        LineCase{"words", Repeated(QStringLiteral("robot turns right "), 2 * kLong + 3001), 0},
        LineCase{"words, the first piece shortened", Repeated(QStringLiteral("robot turns right "), 2 * kLong + 3001),
                 7},
        // One word of 23001 letters, over three pieces.
        LineCase{"letters without a place to wrap", Unbroken(2 * kLong + 3001), 0},
        LineCase{"letters, the first piece shortened", Unbroken(2 * kLong + 3001), 7},
        // Qt reads a run of kanji and kana without blanks as one word.
        LineCase{"kanji and kana", Repeated(QStringLiteral("ロボットが右に曲がる。"), kLong + 1001), 0},
        LineCase{"characters of two units", u'a' + Repeated(QStringLiteral("😀"), kLong + 1000), 8}),
    LineCaseName);

// A click (or a Shift+click) at the end of the last line a piece shows puts the cursor at
// the place where the next piece starts, and what is typed goes in there.
TEST(MemoBoxLongLines, AClickAtTheEndOfAPieceLeavesTheCursorInTheLine) {
  MemoBox m;
  m.box.resize(250, 200);
  const QString line = Repeated(QStringLiteral("robot turns right "), 2 * kLong);
  const struct {
    const char* what;
    Qt::KeyboardModifiers modifiers;
    int anchorBack;  // how far before the seam the selection starts
  } clicks[] = {{"a click", Qt::NoModifier, 0}, {"a Shift+click", Qt::ShiftModifier, 3}};
  for (const auto& c : clicks) {
    m.box.setText(line);
    const QTextDocument* doc = m.edit()->document();
    const QTextBlock piece = m.piece(0);
    const int seam = piece.length() - 1;
    // On the piece's last line, so that the line shows.
    QApplication::processEvents();
    m.cursorAt(seam - std::max(1, c.anchorBack));
    QApplication::processEvents();
    // At the right edge, on the piece's last line.
    QTextCursor pieceEnd(m.edit()->document());
    pieceEnd.setPosition(seam);
    const QPoint end(m.edit()->viewport()->width() - 3, m.edit()->cursorRect(pieceEnd).center().y());
    ASSERT_TRUE(m.edit()->viewport()->rect().contains(end)) << c.what;
    QTest::mouseClick(m.edit()->viewport(), Qt::LeftButton, c.modifiers, end);
    const QTextCursor cursor = m.edit()->textCursor();
    EXPECT_FALSE(BeforeASeam(doc, cursor.position())) << c.what;
    EXPECT_EQ(InLine(doc, cursor.position()), seam) << c.what;
    EXPECT_EQ(InLine(doc, cursor.anchor()), seam - c.anchorBack) << c.what;
    QTest::keyClicks(m.edit(), QStringLiteral("|"));
    EXPECT_EQ(m.box.text(), QString(line).replace(seam - c.anchorBack, c.anchorBack, QStringLiteral("|"))) << c.what;
  }
}

}  // namespace
