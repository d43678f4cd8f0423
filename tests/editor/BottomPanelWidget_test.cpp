// The bottom panel: every control stays visible and clickable, the hex text included;
// the overview maps the mouse and draws its marker as the scrolling does; the message
// area holds the longest messages the program writes; the memo box gives the model's text
// back unchanged, a memo of one very long line included.
#include <gtest/gtest.h>

#include <QTimer>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>
#include <vector>

#include "compiler/Grammar.h"
#include "compiler/SendProgram.h"
#include "editor/BottomPanelWidget.h"
#include "editor/EditorWindow.h"
#include "editor/FileCommands.h"
#include "editor/ImageWidget.h"
#include "editor/Memo.h"
#include "editor/MessageAreaWidget.h"
#include "editor/OverviewWidget.h"
#include "editor/Scrolling.h"
#include "editor/Sheets.h"
#include "editor/Tray.h"
#include "editor/TrayWidget.h"
#include "grid/GridEdits.h"
#include "grid/Selection.h"
#include "icons/IconCatalogue.h"
#include "link/Senders.h"
#include "link/VolumeMixer.h"
#include "icons/TextBoxWidget.h"
#include "platform/Dialogs.h"
#include "platform/LineBreaks.h"
#include "platform/ProcessRunner.h"
#include "programfile/ProgramFile.h"
#include "support/OpenWindow.h"
#include "support/PassingProgram.h"
#include "support/RecordingView.h"
#include "support/TextBoxInside.h"

namespace {

struct PanelFixture : ::testing::Test {
  PanelFixture() {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    window = std::make_unique<EditorWindow>(p);
    loaded = OpenEditorWindow(*window);
  }
  EditorState& st() { return window->editor().st; }
  const EditorControls& c() const { return window->controls(); }
  QWidget* central() const { return window->centralWidget(); }
  void clickOn(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QTest::mouseClick(window->windowHandle(), b, {}, w->mapTo(window.get(), p));
  }
  void placePassingProgram() { PlacePassingProgram(st()); }
  // Every control of the bottom panel that takes the mouse.
  std::vector<QWidget*> panelControls() const {
    std::vector<QWidget*> all{c().複写, c().移動, c().解除, c().削除, c().戻す, c().文法, c().text2, c().Text1,
                              c().パラメータ, c().アイコン枠};
    for (QWidget* sheet : c().プログラム) all.push_back(sheet);
    for (int i = kFirstTrayPicture; i <= kLastTrayPicture; ++i) all.push_back(c().bmp[static_cast<size_t>(i)]);
    return all;
  }

  ProgramWide wide;
  CountingBeeper beeper;
  std::unique_ptr<EditorWindow> window;
  bool loaded = false;
};

TEST_F(PanelFixture, WithTheHexTextShownEveryControlIsStillTheOneUnderItsCentre) {
  ASSERT_TRUE(loaded);
  placePassingProgram();
  st().hex = 1;
  for (int i = 0; i < 3; ++i) 文法_Click(window->editor());
  ASSERT_EQ(st().GrammarPassed, 1);
  window->action(MenuItem::通信)->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(c().TXdata->isVisible());
  const EditorLayout& l = st().ui.layout;
  EXPECT_EQ(c().TXdata->geometry(),
            QRect(790, l.windowHeightTwips / 15 - 206, (l.windowWidthTwips - 12100) / 15, 145))
      << "the hex text keeps its own place";
  EXPECT_TRUE(c().TXdata->text().startsWith(QStringLiteral("01 3A 5C C4")));

  for (QWidget* control : panelControls()) {
    ASSERT_TRUE(control->isVisible()) << control->metaObject()->className();
    const QPoint centre = control->mapTo(central(), control->rect().center());
    QWidget* hit = central()->childAt(centre);
    EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
        << control->metaObject()->className() << " at " << centre.x() << "," << centre.y() << " is covered by "
        << (hit ? hit->metaObject()->className() : "nothing");
  }
  if (qEnvironmentVariableIsSet("QUILLMORA_SHOT")) window->grab().save(qEnvironmentVariable("QUILLMORA_SHOT"));
  // And the check image takes a click there.
  clickOn(c().文法, c().文法->rect().center());
  EXPECT_EQ(st().GrammarStage, 1) << st().ui.messageText.toStdString();
}

TEST_F(PanelFixture, ControlsLieInTheVisiblePanelLeftOfTheHexText) {
  for (QSize size : {QSize(1120, 800), QSize(1068, 520), QSize(1600, 1000)}) {
    window->resize(size);
    QApplication::processEvents();
    const QRect visible = QRect(QPoint(0, 0), central()->size());
    for (QWidget* control : panelControls()) {
      const QRect r(control->mapTo(central(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(visible.contains(r)) << control->metaObject()->className() << " at window " << size.width() << "x"
                                       << size.height();
      EXPECT_LT(r.right(), BottomPanelWidget::kHexTextLeft) << control->metaObject()->className();
    }
  }
}

TEST_F(PanelFixture, TrayPicturesSitAtTheirPlaces) {
  for (int i = kFirstTrayPicture; i <= kLastTrayPicture; ++i) {
    const Placement p = TrayPicturePlace(i);
    const QRect r(c().bmp[static_cast<size_t>(i)]->mapTo(c().Frame5, QPoint(0, 0)), c().bmp[static_cast<size_t>(i)]->size());
    EXPECT_EQ(r, QRect(p.left / 15, p.top / 15, p.width / 15, p.height / 15)) << i;
  }
}

// ---------------------------------------------------------------- overview

TEST_F(PanelFixture, APressAnywhereOnTheOverviewReachesEveryScrollValue) {
  OverviewWidget* overview = c().パラメータ;
  const ScrollBar& h = st().ui.hscroll;
  const ScrollBar& v = st().ui.vscroll;
  ASSERT_GT(h.max, 0);
  ASSERT_GT(v.max, 0);
  // X = 2520 and Y = 1125 twips are pixels 168 and 75 of the picture.
  ASSERT_GE(overview->width() * 15, 2521 + 15);
  ASSERT_GE(overview->height() * 15, 1126 + 15);
  clickOn(overview, {168, 75});
  EXPECT_EQ(h.value, h.max);
  EXPECT_EQ(v.value, v.max);
  clickOn(overview, {2, 3});
  EXPECT_EQ(h.value, 0);
  EXPECT_EQ(v.value, 0);
  clickOn(overview, {overview->width() - 1, overview->height() - 1});
  EXPECT_EQ(h.value, h.max);
  EXPECT_EQ(v.value, v.max);

  int last = -1;
  for (int x = 0; x < overview->width(); ++x) {
    clickOn(overview, {x, 40});
    EXPECT_GE(h.value, last) << x;
    last = h.value;
  }
  EXPECT_EQ(last, h.max);
}

TEST_F(PanelFixture, TheMarkerFollowsADragOverThePressedPoint) {
  OverviewWidget* overview = c().パラメータ;
  QWindow* handle = window->windowHandle();
  auto at = [&](QPoint p) { return overview->mapTo(window.get(), p); };
  QTest::mousePress(handle, Qt::LeftButton, {}, at({30, 20}));
  for (QPoint p : {QPoint(40, 25), QPoint(80, 40), QPoint(120, 55), QPoint(60, 30)}) {
    QTest::mouseMove(handle, at(p));
    EXPECT_TRUE(overview->markerRect().contains(p))
        << p.x() << "," << p.y() << " marker " << overview->markerRect().x() << "," << overview->markerRect().y();
  }
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at({100, 50}));
  const QRect m = overview->markerRect();
  EXPECT_TRUE(m.contains(QPoint(100, 50)));
  // The marker is drawn where the widget says: red on its edge, not just inside.
  const QImage shot = overview->grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(m.left(), m.center().y())), QColor(Qt::red));
  EXPECT_EQ(QColor(shot.pixel(m.right(), m.center().y())), QColor(Qt::red));
  EXPECT_EQ(QColor(shot.pixel(m.center().x(), m.top())), QColor(Qt::red));

  // At the top-left the marker sits where the map starts, 134 twips into the picture.
  左上_Click(window->editor());
  EXPECT_EQ(overview->markerRect().topLeft(), QPoint(9, 9));
  // The right button does not drag.
  clickOn(overview, {150, 60}, Qt::RightButton);
  EXPECT_EQ(st().ui.hscroll.value, 0);
}

// ---------------------------------------------------------------- message area

// No mixer can be started; the runner says so later, from the event loop, as the real one does.
class FailingRunner : public ProcessRunner {
 public:
  void start(const QString&, const QStringList&, Done done) override {
    QTimer::singleShot(0, [done] { done(End::NotStarted); });
  }
};

// Message boxes that look at the window while they would be up.
class SeeingDialogs : public Dialogs {
 public:
  explicit SeeingDialogs(std::function<void()> look) : look_(std::move(look)) {}
  Answer message(const Message&) override {
    ++seen;
    look_();
    return Answer::Ok;
  }
  QString chooseFile(const FileRequest&) override { return {}; }
  int seen = 0;

 private:
  std::function<void()> look_;
};

TEST_F(PanelFixture, TheLongestMessagesFitTheMessageAreaUnclipped) {
  MessageAreaWidget* text2 = c().text2;
  EXPECT_EQ(text2->size(), QSize(337, 41)) << "5055 × 615 twips";
  const QFontMetrics fm(text2->font());
  const QRect box = text2->contentsRect();
  int mostLines = 0;
  auto check = [&](const char* what) {
    QApplication::processEvents();
    const QString shown = text2->text();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    mostLines = std::max(mostLines, int(lines.size()));
    for (const QString& line : lines)
      EXPECT_LE(fm.horizontalAdvance(line), box.width()) << what << ": " << line.toStdString();
    const QRect needed = fm.boundingRect(box, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, shown);
    EXPECT_LE(needed.height(), box.height()) << what << ": " << shown.toStdString();
    EXPECT_EQ(needed.height(), int(lines.size()) * fm.height()) << what << ": no line wraps";
  };
  Editor& ed = window->editor();
  check("the hint");
  for (int kind = 0; kind < kIconKinds; ++kind) {
    ShowIconDescription(ed, kind);
    check("a description");
  }
  FailingRunner runner;
  音_Click(ed, runner);
  for (int i = 0; i < 20 && !st().ui.windowEnabled; ++i) QApplication::processEvents();
  ASSERT_TRUE(st().ui.windowEnabled);
  check("the mixer that cannot start");
  EXPECT_EQ(st().ui.messageText.count(QStringLiteral("\r\n")), 2);
  文法_Click(ed);  // BEGIN and END unconnected: the first stage fails
  check("a failed connection stage");
  解除_Click(ed);
  placePassingProgram();
  for (int i = 0; i < 3; ++i) {
    文法_Click(ed);
    check("a passed stage");
  }
  通信_Click(ed);
  check("the send's end");
  // A send whose tones failed and that reached the robot by no other way.
  struct FailingSound : SoundSender {
    SendOutcome BuildSoundBitString(const QString&) override { return SendOutcome::NotSent; }
  } failingSound;
  ed.svc.sound = &failingSound;
  for (int i = 0; i < 3; ++i) 文法_Click(ed);
  通信_Click(ed);
  ed.svc.sound = nullptr;
  EXPECT_TRUE(st().ui.messageText.startsWith(QStringLiteral("音での送信に失敗しました。")));
  check("a send that did not reach the robot");
  // A full grid: the capacity message.
  for (int n = 2; n < 100; ++n) {
    const int x = 2 * (n % 40), y = 10 + 2 * (n / 40);
    st().Pic[x][y] = static_cast<int16_t>(n);
    st().Z[n] = CellNumber(x, y);
    st().Palam[n] = QStringLiteral("00 1=中 &H00FFFFFF");
  }
  st().DrowPoint = 100;
  // The status message stands while the warning box is up; cancelling follows it.
  SeeingDialogs dialogs([&] {
    EXPECT_TRUE(st().ui.messageText.startsWith(QStringLiteral("表示用データが100"))) << st().ui.messageText.toStdString();
    check("the capacity message");
  });
  ed.svc.dialogs = &dialogs;
  EXPECT_TRUE(EnsureIconCapacity(ed, QStringLiteral("アイコン選択")));
  EXPECT_EQ(dialogs.seen, 1);
  ed.svc.dialogs = nullptr;
  EXPECT_EQ(mostLines, 3);
}

// ---------------------------------------------------------------- memo box

// A memo of one line a million characters long, of kanji, kana, letters, digits and blanks;
// without an "x", so that a typed one can be found.
QString LongMemoLine() {
  const QString unit = QStringLiteral("ロボットが右に曲がる。robot turns right 0123456789　");
  QString line;
  while (line.size() < 1'000'000) line += unit;
  return line;
}

// Types a letter where the cursor is and takes it back with Backspace: the model holds the
// memo with the letter, then the memo as it was, CR LF breaks and all.
void TypeAndTakeBack(MultiLineTextBox* box, const EditorState& st, const QString& memo, const char* what) {
  QTest::keyClicks(Inside(box), QStringLiteral("x"));
  EXPECT_EQ(st.ui.memo.size(), memo.size() + 1) << what;
  EXPECT_TRUE(QString(st.ui.memo).remove(u'x') == memo) << what;
  QTest::keyClick(Inside(box), Qt::Key_Backspace);
  EXPECT_TRUE(st.ui.memo == memo) << what;
}

TEST_F(PanelFixture, TheMemoBoxGivesTheModelsTextBackUnchanged) {
  ASSERT_TRUE(loaded);
  Editor& ed = window->editor();
  MultiLineTextBox* box = c().Text1;
  const QString line = LongMemoLine();
  const struct {
    const char* what;
    QString memo;
  } cases[] = {
      {"an ordinary memo", QStringLiteral("一行目\r\n\r\n三行目　です")},
      {"one long line", line},
      {"a long line between short ones", QStringLiteral("前\r\n") + line + QStringLiteral("\r\n後")},
  };
  for (const auto& c : cases) {
    SetMemoByProgram(ed, c.memo);
    st().SheetModified[0] = 0;
    EXPECT_TRUE(box->text() == WithLfBreaks(c.memo)) << c.what;
    box->setFocus();
    const int length = Inside(box)->document()->characterCount() - 1;
    for (int at : {length / 2, length}) {
      QTextCursor cursor = Inside(box)->textCursor();
      cursor.setPosition(at);
      Inside(box)->setTextCursor(cursor);
      TypeAndTakeBack(box, st(), c.memo, c.what);
    }
    EXPECT_EQ(st().SheetModified[0], 1) << c.what << ": typing is an edit";
    // To another sheet and back.
    プログラム_Click(ed, 1);
    プログラム_Click(ed, 0);
    EXPECT_TRUE(st().ui.memo == c.memo) << c.what;
    EXPECT_TRUE(box->text() == WithLfBreaks(c.memo)) << c.what;
  }
}

// Keys pressed where two pieces of a long memo line meet: the model gets the text the same
// keys leave in a plain text box, and the sheet is marked only when the text changed (not
// for a key that changed no character, as one that sets a paragraph's direction).
TEST_F(PanelFixture, KeysAtASeamOfTheMemoMarkTheSheetOnlyWhenTheTextChanged) {
  ASSERT_TRUE(loaded);
  Editor& ed = window->editor();
  QPlainTextEdit* box = Inside(c().Text1);
  QString line;
  while (line.size() < 2 * MultiLineTextBox::kLongLine) line += QStringLiteral("robot turns right ");
  using Keys = std::vector<QKeyCombination>;
  const struct {
    const char* what;
    Keys keys;
  } cases[] = {
      {"Right, then Ctrl+Delete", {Qt::Key_Right, Qt::ControlModifier | Qt::Key_Delete}},
      {"Right, then Shift+Right, then Delete", {Qt::Key_Right, Qt::ShiftModifier | Qt::Key_Right, Qt::Key_Delete}},
      {"Backspace", {Qt::Key_Backspace}},
      {"Left, then Right", {Qt::Key_Left, Qt::Key_Right}},
      {"the paragraph's direction set", {Qt::Key_Direction_L}},
  };
  for (const auto& c : cases) {
    SetMemoByProgram(ed, line);
    st().SheetModified[0] = 0;
    const QTextBlock second = box->document()->firstBlock().next();
    ASSERT_TRUE(second.isValid()) << "the memo is shown in pieces";
    const int seam = second.position() - 1;  // where the first piece ends, in the line
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(seam - 1);
    box->setTextCursor(cursor);
    box->setFocus();
    QPlainTextEdit plain;
    plain.setPlainText(line);
    cursor = plain.textCursor();
    cursor.setPosition(seam - 1);
    plain.setTextCursor(cursor);
    for (QKeyCombination k : c.keys) {
      QTest::keyClick(box, k.key(), k.keyboardModifiers());
      QTest::keyClick(&plain, k.key(), k.keyboardModifiers());
    }
    EXPECT_TRUE(st().ui.memo == plain.toPlainText()) << c.what;
    EXPECT_EQ(st().SheetModified[0], plain.toPlainText() == line ? 0 : 1) << c.what;
  }
}

TEST_F(PanelFixture, AFileWhoseMemoIsOneLongLineOpensAndSavesByteForByte) {
  ASSERT_TRUE(loaded);
  Editor& ed = window->editor();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("long.tbk"));
  const QString line = LongMemoLine();
  // The fresh program as the program saves it, with this memo.
  const QString text = QStringLiteral("Tobarin50 J\r\n\r\nEND\r\n 398 ,29 0=\r\n 416 ,30 0=\r\nEND\r\n") + line +
                       QStringLiteral("\r\nEND\r\n 0 \r\n 0 \r\n");
  const QByteArray bytes = EncodeCp932(text).value();
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
  }
  RecordingDialogs dialogs;
  ed.svc.dialogs = &dialogs;
  dialogs.chosenPaths << path;
  開く_Click(ed);
  ASSERT_TRUE(st().ui.memo == line);
  EXPECT_TRUE(c().Text1->text() == line);
  c().Text1->setFocus();
  Inside(c().Text1)->moveCursor(QTextCursor::End);
  TypeAndTakeBack(c().Text1, st(), line, "at the end of the file's memo");
  上書き保存_Click(ed);
  EXPECT_TRUE(dialogs.messages.empty());
  ed.svc.dialogs = nullptr;
  QFile saved(path);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll() == bytes);
}

}  // namespace
