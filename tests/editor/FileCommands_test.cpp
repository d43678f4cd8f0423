// The file menu's commands on real files in a temporary folder; the fake dialogs only
// choose the paths and answer the questions.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "compiler/Grammar.h"
#include "editor/FileCommands.h"
#include "editor/ProgramLoad.h"
#include "editor/Sheets.h"
#include "editor/StartUp.h"
#include "editor/Undo.h"
#include "icons/IconCatalogue.h"
#include "icons/PropertyPanel.h"
#include "programfile/OddPaths.h"
#include "programfile/ProgramFile.h"
#include "programfile/Templates.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails any comparison
// with a fixture.
QByteArray Contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads from the programfile folder under QUILLMORA_TEST_DATA.
QByteArray Fixture(const char* name) {
  return Contents(QStringLiteral(QUILLMORA_TEST_DATA "/programfile/") + QLatin1String(name));
}

// True only when the file opened and every byte was written.
bool Put(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Returns an empty array when EncodeCp932 gives no value, as it does for text CP932 cannot hold.
QByteArray Cp932(const QString& text) { return EncodeCp932(text).value_or(QByteArray()); }

// A program file of the given line list and records, memo "m".
QByteArray ProgramFile(const QString& lines, const QString& records) {
  // Writes the header line, the line list, END, the records, END, the memo "m", END and two
  // closing lines, each ended by CR LF. An empty records string puts the second END right after
  // the first.
  return Cp932(QStringLiteral("Tobarin50 J\r\n") + lines + QStringLiteral("\r\nEND\r\n") + records +
               QStringLiteral("END\r\nm\r\nEND\r\n 0 \r\n 0 \r\n"));
}

const QString kUnsaved = QStringLiteral("現在のプログラムエリアに編集中が有れば消えます。　　\rよろしいですか？");

// An editor started as the window starts it, with the temporary folder as its desktop.
struct Commands : ::testing::Test {
  // Form_Load is given the temporary folder as its desktop, so the first file dialog starts there.
  // Its own messages are then cleared, so each test sees only the ones it causes.
  Commands() {
    EXPECT_TRUE(dir.isValid());
    t.ed.svc.dialogs = &dialogs;
    EXPECT_TRUE(Form_Load(t.ed, nullptr, QString(), dir.path()));
    dialogs.messages.clear();
  }
  QString path(const QString& name) const { return dir.filePath(name); }
  // Queues the path the next file dialog returns. A dialog with nothing queued counts as
  // cancelled, as the tests that run a command without choosing show.
  void choose(const QString& p) { dialogs.chosenPaths << p; }
  // Writes icon n as the editor holds it: its cell in Z, its palam, its picture code in Pic, and
  // DrowPoint raised to n + 1 when lower. On a fresh sheet, Place(2, …) makes DrowPoint 3.
  void Place(int n, int x, int y, const QString& palam) {
    s.Z[n] = CellNumber(x, y);
    s.Palam[n] = palam;
    s.Pic[x][y] = static_cast<int16_t>(PictureCode(PalamKind(palam).value(), n));
    if (s.DrowPoint <= n) s.DrowPoint = n + 1;
  }
  // Puts a small program on the grid as if the user had edited it.
  void Edit() {
    // Icon 2 at (4, 4) and a line at (3, 4) on the current sheet, marked modified so that commands
    // which discard it ask first.
    Place(2, 4, 4, QStringLiteral("00 1=中 &H00FFFFFF"));
    s.Pic[3][4] = kLine;
    s.SheetModified[s.CurrentSheet] = 1;
  }

  QTemporaryDir dir;
  TestEditor t;
  // Declared after t, so the reference binds to an editor that already exists.
  EditorState& s = t.ed.st;
  RecordingDialogs dialogs;
};

}  // namespace

// ---- Files written through the commands, byte for byte --------------------------------

TEST_F(Commands, AFreshProgramSavedUnderANameIsTheFreshFile) {
  // Saving a fresh program under a free name asks nothing.
  choose(path(QStringLiteral("fresh.tbk")));
  別名で保存_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(Contents(path(QStringLiteral("fresh.tbk"))), Fixture("fresh.tbk"));
}

TEST_F(Commands, ATemplateSheetKeepsTheEmptyLineOfItsMemo) {
  // Sheet 1's store holds the template before the sheet is opened.
  ASSERT_NE(s.ProgramStore[1][2], QString());
  プログラム_Click(t.ed, 1);  // the template, read from the store
  choose(path(QStringLiteral("template.tbk")));
  別名で保存_Click(t.ed);
  EXPECT_EQ(Contents(path(QStringLiteral("template.tbk"))), Fixture("template.tbk"));
}

TEST_F(Commands, ASampleSheetSavesAsItsOwnFile) {
  // The sample set fills the sheets. Sheet 1, once saved, must match sample1-2.tbk and take the
  // file's name as its caption.
  LoadSampleSet(t.ed, 1);
  プログラム_Click(t.ed, 1);
  choose(path(QStringLiteral("sample.tbk")));
  別名で保存_Click(t.ed);
  EXPECT_EQ(Contents(path(QStringLiteral("sample.tbk"))), Fixture("sample1-2.tbk"));
  EXPECT_EQ(s.ui.sheetCaption[1], QStringLiteral("sample.tbk"));
}

TEST_F(Commands, TwentyOneLineCellsSaveAndOpenByteForByte) {
  // Odd columns 3 to 41 give (41 − 3) / 2 + 1 = 20 lines in row 4, and (1, 6) makes 21. Cell (20,
  // 4) is emptied, and icon 1 is placed at (44, 4) instead.
  for (int x = 3; x <= 41; x += 2) s.Pic[x][4] = kLine;
  s.Pic[1][6] = kLine;
  s.Pic[20][4] = kEmpty;
  Place(1, 44, 4, QStringLiteral("30 0="));
  Place(2, 4, 4, QStringLiteral("00 1=中 &H00FFFFFF"));
  s.ui.memo = QStringLiteral("ライン２１本\r\n二行目");
  // Fixed scroll ranges and values are set before the byte-for-byte comparison.
  s.ui.hscroll.max = s.ui.vscroll.max = 1000;
  s.ui.hscroll.value = 3;
  s.ui.vscroll.value = 7;
  s.SheetFileName[0] = path(QStringLiteral("lines.tbk"));
  s.SheetModified[0] = 1;
  上書き保存_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(s.SheetModified[0], 0);
  EXPECT_EQ(Contents(path(QStringLiteral("lines.tbk"))), Fixture("lines21.tbk"));

  // Opened again into another sheet, and saved from there: the same bytes.
  const auto pic = s.Pic;
  // Opening the file into sheet 3 must rebuild the same grid, and saving from there must give the
  // same bytes.
  プログラム_Click(t.ed, 3);
  choose(path(QStringLiteral("lines.tbk")));
  開く_Click(t.ed);
  EXPECT_EQ(s.Pic, pic);
  choose(path(QStringLiteral("again.tbk")));
  別名で保存_Click(t.ed);
  EXPECT_EQ(Contents(path(QStringLiteral("again.tbk"))), Fixture("lines21.tbk"));
}

// ---- Every message of the file commands -----------------------------------------------

namespace {

// beeps stays 0 except for the missing-file cases, which expect one beep.
struct MessageCase {
  const char* name;
  std::function<void(Commands&)> act;
  QString title;
  QString text;
  Dialogs::Icon icon;
  Dialogs::Buttons buttons;
  int beeps = 0;
};

struct MessageTable : Commands {
  // Each case starts with no messages, a No answer and a zero beep count, and must show exactly
  // one message; a question answered No ends the command there.
  void run(const MessageCase& c) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    dialogs.answer = Dialogs::Answer::No;
    t.beeper.count = 0;
    c.act(*this);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const Dialogs::Message& m = dialogs.messages[0];
    EXPECT_EQ(m.title, c.title);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.icon, c.icon);
    EXPECT_EQ(m.buttons, c.buttons);
    // Yes/No questions must default to the second button.
    if (c.buttons == Dialogs::Buttons::YesNo) {
      EXPECT_EQ(m.defaultButton, Dialogs::DefaultButton::Second);
    }
    EXPECT_EQ(t.beeper.count, c.beeps);
  }
};

}  // namespace

TEST_F(MessageTable, EveryMessageWithItsTitleTextButtonsAndDefault) {
  using I = Dialogs::Icon;
  using B = Dialogs::Buttons;
  // The open and insert messages share this start and differ only in their last sentence.
  const QString wrongFile = QStringLiteral("このファイルは異なった言語で作成されています。\r"
                                           "ロボットが正常に動かない可能性があります。\r");
  const QString missing = QStringLiteral("ファイルが有りません　　\r確認してください。");
  // This header differs from the Tobarin50 header that ProgramFile writes, and the open reports it
  // as another language.
  ASSERT_TRUE(Put(path(QStringLiteral("old.tbk")), Cp932(QStringLiteral("Tobarin40 J\r\n\r\nEND\r\nEND\r\n"))));
  // bad.tbk has a bad entry in its line list and bad2.tbk a bad record; each gives its own
  // damaged-file reason below.
  ASSERT_TRUE(Put(path(QStringLiteral("bad.tbk")), ProgramFile(QStringLiteral(" 398 "), QString())));
  ASSERT_TRUE(Put(path(QStringLiteral("bad2.tbk")), ProgramFile(QString(), QStringLiteral(" 400 ,31 0=\r\n"))));
  // Only its existence matters: saving under this name asks before overwriting.
  ASSERT_TRUE(Put(path(QStringLiteral("there.tbk")), QByteArray("x")));
  auto modified = [](Commands& f) { f.s.SheetModified[f.s.CurrentSheet] = 1; };
  // Returns an action that marks cell (x, y) as the insert target.
  auto markAt = [](int x, int y) { return [x, y](Commands& f) { f.s.e_click = CellNumber(x, y); }; };
  // Returns an action that queues the named file in the temporary folder.
  auto pick = [](const char* name) {
    return [name](Commands& f) { f.choose(f.path(QString::fromUtf8(name))); };
  };

  // The mark (10, 6) passes the insert's check, while (11, 6) and (10, 7) are refused as
  // unsuitable.
  const MessageCase cases[] = {
      {"新規 on a modified sheet", [&](Commands& f) { modified(f); 新規_Click(f.t.ed); },
       QStringLiteral("新規読み込み"), kUnsaved, I::Warning, B::YesNo},
      {"開く on a modified sheet", [&](Commands& f) { modified(f); 開く_Click(f.t.ed); },
       QStringLiteral("ファイルを開く"), kUnsaved, I::Warning, B::YesNo},
      {"開く a file that is not there", [&](Commands& f) { pick("none.tbk")(f); 開く_Click(f.t.ed); },
       QStringLiteral("読み出しメッセージ"), missing, I::Warning, B::Ok, 1},
      {"開く a folder", [&](Commands& f) { f.choose(f.dir.path()); 開く_Click(f.t.ed); },
       QStringLiteral("読み出しメッセージ"), missing, I::Warning, B::Ok, 1},
      {"開く a file of another language", [&](Commands& f) { pick("old.tbk")(f); 開く_Click(f.t.ed); },
       QStringLiteral("読み出しメッセージ"), wrongFile + QStringLiteral("プログラムを新規作成してください。"), I::Warning,
       B::Ok},
      {"開く a damaged file", [&](Commands& f) { pick("bad.tbk")(f); 開く_Click(f.t.ed); },
       QStringLiteral("読み出しメッセージ"), QStringLiteral("ファイルが壊れています　　\r接続線座標が異常です"),
       I::Warning, B::Ok},
      {"差込読出 without a marked cell", [&](Commands& f) { 差込読出_Click(f.t.ed); }, QStringLiteral("差込読出"),
       QStringLiteral("差し込み先が選択されていません。"), I::None, B::Ok},
      {"差込読出 at an odd column", [&](Commands& f) { markAt(11, 6)(f); 差込読出_Click(f.t.ed); },
       QStringLiteral("差込読出"), QStringLiteral("差し込み先が不適切です。"), I::None, B::Ok},
      {"差込読出 at an odd row", [&](Commands& f) { markAt(10, 7)(f); 差込読出_Click(f.t.ed); },
       QStringLiteral("差込読出"), QStringLiteral("差し込み先が不適切です。"), I::None, B::Ok},
      {"差込読出 a file that is not there",
       [&](Commands& f) { markAt(10, 6)(f); pick("none.tbk")(f); 差込読出_Click(f.t.ed); },
       QStringLiteral("差込読出しメッセージ"), missing, I::Warning, B::Ok, 1},
      {"差込読出 a file of another language",
       [&](Commands& f) { markAt(10, 6)(f); pick("old.tbk")(f); 差込読出_Click(f.t.ed); }, QStringLiteral("差込読出"),
       wrongFile + QStringLiteral("プログラムの差込を中止します。"), I::Warning, B::Ok},
      {"差込読出 a damaged file",
       [&](Commands& f) { markAt(10, 6)(f); pick("bad2.tbk")(f); 差込読出_Click(f.t.ed); },
       QStringLiteral("差込読出しメッセージ"), QStringLiteral("ファイルが壊れています　　\rアイコン番号が異常です"),
       I::Warning, B::Ok},
      {"上書き保存 without a file name", [&](Commands& f) { 上書き保存_Click(f.t.ed); },
       QStringLiteral("上書きメッセージ"), QStringLiteral("ファイル名が決まっていません　　\r別名で保存してください"),
       I::Warning, B::Ok},
      {"別名で保存 onto a file that is there", [&](Commands& f) { pick("there.tbk")(f); 別名で保存_Click(f.t.ed); },
       QStringLiteral("別名保存で重ね書き"), QStringLiteral("すでに there.tbk は有ります。\r\n書換えてよろしいですか？"),
       I::Warning, B::YesNo},
      {"初期画面に戻る with sheets 1 and 3 modified",
       [&](Commands& f) {
         // Sheets 1 and 3 are named プログラム2 and プログラム4, one more than their index, and both appear
         // in a single message.
         f.s.SheetModified[1] = 1;
         f.s.SheetModified[3] = 1;
         初期画面に戻る_Click(f.t.ed);
       },
       QStringLiteral("編集プログラムの終了"),
       QStringLiteral("プログラム2は未更新です。よろしいですか？\rプログラム4は未更新です。よろしいですか？\r"), I::None,
       B::YesNo},
      {"a right button on another sheet's button", [&](Commands& f) { CopyProgramToTab(f.t.ed, 2, 2); },
       QStringLiteral("プログラム間の複写"), QStringLiteral("複写先が書き換えられます。　　\rよろしいですか？"),
       I::Warning, B::YesNo},
  };
  // Cleared after each case, so one case's modified sheets add no question to the next.
  for (const MessageCase& c : cases) {
    run(c);
    s.SheetModified.fill(0);
  }
}

// ---- 新規 and 開く --------------------------------------------------------------------------

TEST_F(Commands, NewClearsAnUnmodifiedSheetWithoutAskingAndAModifiedOneOnlyOnYes) {
  // An unmodified sheet clears without a question. DrowPoint falls back to 2 and the check stage
  // to 0.
  Edit();
  s.SheetModified[0] = 0;
  s.GrammarStage = 2;
  新規_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(s.Pic[4][4], kEmpty);
  EXPECT_EQ(s.DrowPoint, 2);
  EXPECT_EQ(s.GrammarStage, 0);

  Edit();
  s.GrammarStage = 2;
  // No keeps the program and its modified flag.
  dialogs.answer = Dialogs::Answer::No;
  新規_Click(t.ed);
  EXPECT_EQ(s.Pic[4][4], 2) << "No keeps the program";
  EXPECT_EQ(s.SheetModified[0], 1);
  EXPECT_EQ(s.GrammarStage, 0) << "the check starts again in every case";

  // A named sheet with a caption, so that Yes can be seen to drop both.
  s.SheetFileName[0] = path(QStringLiteral("mine.tbk"));
  s.ui.sheetCaption[0] = QStringLiteral("mine.tbk");
  dialogs.answer = Dialogs::Answer::Yes;
  新規_Click(t.ed);
  EXPECT_EQ(s.Pic[4][4], kEmpty);
  EXPECT_EQ(s.Pic[3][4], kEmpty);
  EXPECT_EQ(s.SheetModified[0], 0);
  EXPECT_EQ(s.SheetFileName[0], QString());
  EXPECT_EQ(s.ui.sheetCaption[0], QStringLiteral("プログラム1"));
  EXPECT_EQ(s.ui.memo, QStringLiteral("プログラム履歴　メモ"));
}

// Clearing the sheet drops the marked icon, so the panel that showed it empties too: its
// 設定 would have nothing to write, and the overview it covers follows drags again.
TEST_F(Commands, ClearingTheSheetEmptiesThePropertyPanel) {
  // Damaged in the same way as in the message table, so this open clears the sheet too.
  ASSERT_TRUE(Put(path(QStringLiteral("bad.tbk")), ProgramFile(QStringLiteral(" 398 "), QString())));
  struct Case {
    const char* name;
    std::function<void()> clear;
  };
  const Case cases[] = {
      {"新規", [&] { 新規_Click(t.ed); }},
      {"開く a damaged file",
       [&] {
         choose(path(QStringLiteral("bad.tbk")));
         開く_Click(t.ed);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Icon 2 at (4, 6), marked and shown in the panel, so 設定 is visible before each clear.
    Place(2, 4, 6, QStringLiteral("19 1=2.5 &H00FFFFFF"));
    s.e_click = CellNumber(4, 6);
    ShowIconProperties(t.ed, 4, 6);
    ASSERT_TRUE(s.ui.panel.設定.visible);
    // Unmodified, so neither command asks first.
    s.SheetModified[0] = 0;
    c.clear();
    EXPECT_FALSE(s.ui.panel.設定.visible);
    EXPECT_FALSE(s.ui.panel.表題.visible);
    EXPECT_FALSE(s.ui.panel.数値入力.visible);
    EXPECT_TRUE(s.ui.panel.位置Visible);
    EXPECT_FALSE(s.ui.setButtonVisible);
  }
}

TEST_F(Commands, OpenNumbersTheRecordsInFileOrderAndTakesTheFilesName) {
  // Saved with numbers 0, 2 and 5 in use: the file holds them in that order.
  const QString file = path(QStringLiteral("三つ.tbk"));
  // Records 402, 404 and 406 land at (6, 4), (8, 4) and (10, 4) and are numbered 0, 1 and 2 in
  // file order. That gives the codes 29000, 8001 and 30002, and DrowPoint 3.
  ASSERT_TRUE(Put(file, Cp932(QStringLiteral("Tobarin50 J\r\n 403 \r\nEND\r\n 402 ,29 0=\r\n 404 ,08 0=\r\n 406 ,30 0=\r\n"
                                             "END\r\n一行目\r\n二行目\r\nEND\r\n 0 \r\n 0 \r\n"))));
  プログラム_Click(t.ed, 2);
  // Set so the test can see the open reset both to −1.
  s.PaletteKind = 4;
  s.e_click = 5;
  choose(file);
  開く_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  const Dialogs::FileRequest& r = dialogs.fileRequests[0];
  EXPECT_FALSE(r.save);
  EXPECT_TRUE(r.fileMustExist);
  EXPECT_EQ(r.filter, QStringLiteral("ロボットファイル(*.tbk)|*.tbk"));
  // The initial folder ends with a separator.
  EXPECT_EQ(r.initialDir, dir.path() + QStringLiteral("/")) << "the desktop, as the editor starts";

  EXPECT_EQ(s.DrowPoint, 3);
  EXPECT_EQ(s.Pic[6][4], 29000);
  EXPECT_EQ(s.Pic[8][4], 8001);
  EXPECT_EQ(s.Pic[10][4], 30002);
  EXPECT_EQ(s.Pic[7][4], kLine);
  EXPECT_EQ(s.Pic[2][4], kEmpty) << "the sheet's own program is gone";
  EXPECT_EQ(s.ui.memo, QStringLiteral("一行目\r\n二行目"));
  EXPECT_EQ(s.SheetFileName[2], file);
  EXPECT_EQ(s.ui.sheetCaption[2], QStringLiteral("三つ.tbk"));
  EXPECT_EQ(s.SheetModified[2], 0);
  EXPECT_EQ(s.LastFileTitle, QStringLiteral("三つ.tbk"));
  EXPECT_EQ(s.PaletteKind, -1);
  EXPECT_EQ(s.e_click, -1);
  EXPECT_EQ(s.UndoTaken, 1);
}

TEST_F(Commands, LastDirectoryIsTheChosenFilesOwnFolder) {
  // The folder's name holds the file's name: the folder is still the file's own.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("p.tbk/p.tbk")));
  // Three levels deep, each named p.tbk. The directory must end at the last separator, not at the
  // first p.tbk.
  const QString file = path(QStringLiteral("p.tbk/p.tbk/p.tbk"));
  choose(file);
  別名で保存_Click(t.ed);
  EXPECT_EQ(s.LastDirectory, path(QStringLiteral("p.tbk/p.tbk/")));
  EXPECT_EQ(s.LastFileTitle, QStringLiteral("p.tbk"));
  EXPECT_EQ(s.SheetFileName[0], file);

  // The next dialog starts there; a cancelled one empties the title and keeps the folder.
  開く_Click(t.ed);
  ASSERT_EQ(dialogs.fileRequests.size(), 2u);
  EXPECT_EQ(dialogs.fileRequests[1].initialDir, path(QStringLiteral("p.tbk/p.tbk/")));
  EXPECT_EQ(s.LastFileTitle, QString());
  EXPECT_EQ(s.LastDirectory, path(QStringLiteral("p.tbk/p.tbk/")));
  EXPECT_EQ(s.SheetFileName[0], file);
}

TEST_F(Commands, AnOpenThatIsRefusedOrCancelledChangesNothing) {
  Edit();
  s.SheetFileName[0] = path(QStringLiteral("mine.tbk"));
  const auto pic = s.Pic;
  // ASCII only, so raw bytes serve as CP932.
  ASSERT_TRUE(Put(path(QStringLiteral("old.tbk")), QByteArray("Tobarin40 J\r\n\r\nEND\r\nEND\r\n")));

  // No to the unsaved question ends the command before any file dialog, yet the check stage is
  // still reset.
  dialogs.answer = Dialogs::Answer::No;
  s.GrammarStage = 1;
  開く_Click(t.ed);
  EXPECT_TRUE(dialogs.fileRequests.empty()) << "No to the question shows no dialog";
  EXPECT_EQ(s.GrammarStage, 0);

  dialogs.answer = Dialogs::Answer::Yes;
  // Three refusals in turn: cancelled, missing and another language. Each showed a file dialog,
  // and none changed the grid, the modified flag or the sheet's name.
  開く_Click(t.ed);  // cancelled
  choose(path(QStringLiteral("missing.tbk")));
  開く_Click(t.ed);
  choose(path(QStringLiteral("old.tbk")));
  開く_Click(t.ed);
  EXPECT_EQ(dialogs.fileRequests.size(), 3u);
  EXPECT_EQ(s.Pic, pic);
  EXPECT_EQ(s.SheetModified[0], 1);
  EXPECT_EQ(s.SheetFileName[0], path(QStringLiteral("mine.tbk")));
}

// A FIFO named like a program file used to hold the window in the open call for good, with
// every unsaved sheet lost. Each path that is no regular file is refused at once by both
// commands, with the missing-file message, and nothing of the sheet changes.
TEST_F(Commands, OpenAndInsertRefuseAnythingButARegularFileAtOnce) {
  // Five paths that are not regular files, and both commands are run on each one.
  const auto odd = MakeOddPaths(dir.path());
  ASSERT_EQ(odd.size(), 5u);
  const QString missing = QStringLiteral("ファイルが有りません　　\r確認してください。");
  struct Command {
    const char* name;
    void (*run)(Editor&);
  };
  for (const Command& c : {Command{"開く", 開く_Click}, Command{"差込読出", 差込読出_Click}}) {
    for (const OddPath& p : odd) {
      SCOPED_TRACE(std::string(c.name) + " on a " + p.what);
      Edit();
      // Marks a target cell so that 差込読出 goes on to the chosen path.
      s.e_click = CellNumber(10, 10);
      const auto pic = s.Pic;
      const auto palam = s.Palam;
      dialogs.messages.clear();
      // Yes to the unsaved question that Edit's modified flag raises for 開く.
      dialogs.answer = Dialogs::Answer::Yes;
      choose(p.path);
      // FinishesInTime returns false if the command does not return in time, so a blocking read
      // fails here instead of hanging the run.
      ASSERT_TRUE(FinishesInTime([&] { c.run(t.ed); }, p.path)) << "the command blocked";
      ASSERT_FALSE(dialogs.messages.empty());
      EXPECT_EQ(dialogs.messages.back().text, missing);
      EXPECT_EQ(s.Pic, pic);
      EXPECT_EQ(s.Palam, palam);
      EXPECT_EQ(s.SheetModified[0], 1);
    }
  }
}

// Whatever a save writes opens again: a program whose file would be longer than the reader
// reads is refused before the old file is touched, and a longer file is refused by the open.
TEST_F(Commands, SaveAndOpenAgreeOnTheLongestFile) {
  // A first save names the sheet, so the later 上書き保存 needs no dialog.
  const QString file = path(QStringLiteral("long.tbk"));
  choose(file);
  別名で保存_Click(t.ed);
  s.ui.memo = QStringLiteral("a");
  // base is the file size with a one-character memo. A memo of kMaxProgramFileBytes − base + 1
  // 'a's adds kMaxProgramFileBytes − base bytes, one per 'a' in CP932, which makes the file
  // exactly the limit.
  const qsizetype base = ProgramFileBytes(s).value().size();
  s.ui.memo = QString(qsizetype(kMaxProgramFileBytes - base + 1), u'a');
  ASSERT_EQ(ProgramFileBytes(s).value().size(), kMaxProgramFileBytes);
  s.SheetModified[0] = 1;
  dialogs.messages.clear();
  上書き保存_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(s.SheetModified[0], 0);
  const QByteArray saved = Contents(file);
  ASSERT_EQ(saved.size(), kMaxProgramFileBytes);

  const QString memo = s.ui.memo;
  // One byte over the limit: refused with the size message, while the sheet stays modified and the
  // file keeps its bytes.
  s.ui.memo += u'a';
  s.SheetModified[0] = 1;
  上書き保存_Click(t.ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("上書きメッセージ"));
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("プログラムが大きすぎて保存できません（8MBまで）　　\rメモを短くしてください。"));
  EXPECT_EQ(s.SheetModified[0], 1);
  EXPECT_EQ(Contents(file), saved);

  // Cleared and unmodified, so the open asks nothing and the memo read back must be that of the
  // full-sized file.
  s.ui.memo.clear();
  s.SheetModified[0] = 0;
  choose(file);
  開く_Click(t.ed);
  EXPECT_EQ(s.ui.memo, memo);

  const QString longer = path(QStringLiteral("longer.tbk"));
  // A file one byte longer than any save can write. The open refuses it, and the edited grid
  // stays.
  ASSERT_TRUE(Put(longer, saved + "a"));
  Edit();
  const auto pic = s.Pic;
  dialogs.messages.clear();
  dialogs.answer = Dialogs::Answer::Yes;
  choose(longer);
  開く_Click(t.ed);
  ASSERT_FALSE(dialogs.messages.empty());
  EXPECT_EQ(dialogs.messages.back().text,
            QStringLiteral("ファイルが大きすぎます（8MBまで）　　\r確認してください。"));
  EXPECT_EQ(s.Pic, pic);
  EXPECT_EQ(s.SheetModified[0], 1);
}

TEST_F(Commands, ADamagedFileClearsTheSheetAndLeavesNothingToUndo) {
  Edit();
  s.SheetFileName[0] = path(QStringLiteral("mine.tbk"));
  s.ui.sheetCaption[0] = QStringLiteral("mine.tbk");
  TakeUndoSnapshot(t.ed);
  // The only record is damaged, so the open fails after the question about Edit's changes.
  ASSERT_TRUE(Put(path(QStringLiteral("bad.tbk")), ProgramFile(QString(), QStringLiteral(" 401 ,00 0=\r\n"))));
  choose(path(QStringLiteral("bad.tbk")));
  開く_Click(t.ed);  // after the question about the unsaved edit
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("ファイルが壊れています　　\rアイコン座標が異常です"));
  // The sheet is emptied back to a fresh program, including BEGIN's code at (2, 4), and it loses
  // its name and caption.
  EXPECT_EQ(s.Pic[4][4], kEmpty);
  EXPECT_EQ(s.Pic[2][4], 29000);
  EXPECT_EQ(s.SheetFileName[0], QString());
  EXPECT_EQ(s.ui.sheetCaption[0], QStringLiteral("プログラム1"));
  EXPECT_EQ(s.SheetModified[0], 0);
  EXPECT_EQ(s.UndoTaken, 1);
  // The snapshot taken before the open does not come back: 取り消し is disabled, and 戻す leaves (4, 4)
  // empty.
  EXPECT_FALSE(t.ed.menu(MenuItem::取り消し).enabled);
  戻す_Click(t.ed);
  EXPECT_EQ(s.Pic[4][4], kEmpty);
}

// ---- 差込読出 ------------------------------------------------------------------------------

namespace {

// Lines at (3, 4) and (1, 0); BEGIN (2, 4), a forward icon (4, 4), motor off (0, 0),
// a wait (2, 2), END (20, 4).
const QString kInsertRecords = QStringLiteral(" 398 ,29 0=\r\n 400 ,00 1=中 &H00FFFFFF\r\n 0 ,08 0=\r\n"
                                              " 200 ,19 1=2 &H00FFFFFF\r\n 416 ,30 0=\r\n");

}  // namespace

TEST_F(Commands, InsertPlacesAtTheMarkedCellSkipsBeginEndAndOccupiedTargets) {
  const QString file = path(QStringLiteral("part.tbk"));
  // Inserted at (10, 6), each cell moves by (10, 6). Line (3, 4) lands at (13, 10) and line (1, 0)
  // at (11, 6). The forward icon goes to (14, 10) as number 3, the motor-off icon finds (10, 6)
  // occupied and is skipped, and the wait goes to (12, 8) as number 4, so DrowPoint ends at 5.
  ASSERT_TRUE(Put(file, ProgramFile(QStringLiteral(" 399 , 1 "), kInsertRecords)));
  // Raises DrowPoint to 3, so inserted icons are numbered from 3.
  Place(2, 10, 6, QStringLiteral("00 1=高 &H00FFFFFF"));  // where the motor-off icon would land
  s.SheetFileName[0] = path(QStringLiteral("mine.tbk"));
  const auto before = s.Pic;
  s.e_click = CellNumber(10, 6);
  s.GrammarStage = 1;
  choose(file);
  差込読出_Click(t.ed);

  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_TRUE(dialogs.fileRequests[0].fileMustExist);
  EXPECT_EQ(dialogs.fileRequests[0].filter, QStringLiteral("ロボットファイル(*.tbk)|*.tbk"));
  EXPECT_EQ(s.Pic[13][10], kLine) << "line 399 (3, 4) lands at (13, 10)";
  EXPECT_EQ(s.Pic[11][6], kLine);
  EXPECT_EQ(s.Pic[14][10], PictureCode(0, 3)) << "icon 400 (4, 4) lands at (14, 10) as the next number";
  EXPECT_EQ(s.Palam[3], QStringLiteral("00 1=中 &H00FFFFFF"));
  EXPECT_EQ(s.Pic[12][8], PictureCode(19, 4));
  EXPECT_EQ(s.Z[4], CellNumber(12, 8));
  EXPECT_EQ(s.Pic[10][6], 2) << "an occupied target keeps its icon";
  // BEGIN (2, 4) and END (20, 4) would have landed at (12, 10) and (30, 10).
  EXPECT_EQ(s.Pic[12][10], kEmpty) << "BEGIN is not inserted";
  EXPECT_EQ(s.Pic[30][10], kEmpty) << "END is not inserted";
  EXPECT_EQ(s.DrowPoint, 5);
  EXPECT_EQ(s.ui.memo, QStringLiteral("プログラム履歴　メモ")) << "the file's memo is not read";
  EXPECT_EQ(s.e_click, CellNumber(10, 6)) << "the marked cell stays";
  EXPECT_EQ(s.C[10][6], 2);
  EXPECT_EQ(s.SheetModified[0], 1);
  EXPECT_EQ(s.SheetFileName[0], path(QStringLiteral("mine.tbk")));
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.ui.drow[4].visible, true);

  // The same file at the same place again adds nothing.
  const auto once = s.Pic;
  choose(file);
  差込読出_Click(t.ed);
  EXPECT_EQ(s.Pic, once);
  EXPECT_EQ(s.DrowPoint, 5);

  // One undo takes back the whole second insertion; the first is what remains.
  戻す_Click(t.ed);
  EXPECT_EQ(s.Pic, once);
  EXPECT_NE(s.Pic, before);
}

TEST_F(Commands, InsertUndoesInOneStep) {
  ASSERT_TRUE(Put(path(QStringLiteral("part.tbk")), ProgramFile(QStringLiteral(" 399 "), kInsertRecords)));
  const auto pic = s.Pic;
  // At (30, 20) nothing is occupied, so all three icons land and DrowPoint goes from 2 to 5. One
  // undo restores both the grid and DrowPoint.
  s.e_click = CellNumber(30, 20);
  choose(path(QStringLiteral("part.tbk")));
  差込読出_Click(t.ed);
  EXPECT_EQ(s.DrowPoint, 5);
  戻す_Click(t.ed);
  EXPECT_EQ(s.Pic, pic);
  EXPECT_EQ(s.DrowPoint, 2);
}

TEST_F(Commands, InsertNearTheEdgeDropsWhatFallsOffTheGrid) {
  // Moved by (98, 56), the line (1, 0) lands in column 99 and the line (0, 3) in row 59,
  // just off the grid; the icons (2, 2) and (0, 4) land further off.
  ASSERT_TRUE(Put(path(QStringLiteral("edge.tbk")),
                  ProgramFile(QStringLiteral(" 1 , 297 "),
                              QStringLiteral(" 0 ,08 0=\r\n 200 ,08 0=\r\n 396 ,08 0=\r\n"))));
  // Only the record at (0, 0) lands, at (98, 56), numbered 2, so its code is 8002 and DrowPoint
  // becomes 3.
  s.e_click = CellNumber(98, 56);
  choose(path(QStringLiteral("edge.tbk")));
  差込読出_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(s.Pic[98][56], 8002);
  EXPECT_EQ(s.Pic[99][56], 0) << "column 99 is outside the grid and stays untouched";
  EXPECT_EQ(s.Pic[98][59], 0) << "so is row 59";
  EXPECT_EQ(s.DrowPoint, 3);
}

TEST_F(Commands, ADamagedInsertLeavesTheProgramItsNameAndItsMarkAlone) {
  Edit();
  // Unmodified, so the checks can see that neither file marks the sheet modified.
  s.SheetModified[0] = 0;
  s.SheetFileName[0] = path(QStringLiteral("mine.tbk"));
  TakeUndoSnapshot(t.ed);
  const auto undoPic = s.undo.Pic;
  const auto pic = s.Pic;
  // Good lines and records first, a damaged record last: nothing of it may land.
  ASSERT_TRUE(Put(path(QStringLiteral("bad.tbk")),
                  ProgramFile(QStringLiteral(" 399 "), QStringLiteral(" 400 ,00 0=\r\n 404 ,44 0=\r\n"))));
  // A damaged file and a missing one each show one message. Neither changes the grid, the flag,
  // the name or the undo copy.
  for (const char* name : {"bad.tbk", "none.tbk"}) {
    s.e_click = CellNumber(10, 6);
    choose(path(QString::fromUtf8(name)));
    差込読出_Click(t.ed);
    EXPECT_EQ(s.Pic, pic) << name;
    EXPECT_EQ(s.SheetModified[0], 0) << name;
    EXPECT_EQ(s.SheetFileName[0], path(QStringLiteral("mine.tbk"))) << name;
    EXPECT_EQ(s.undo.Pic, undoPic) << name;
    EXPECT_EQ(s.UndoTaken, 0) << name;
  }
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(Commands, InsertStopsAtTheIconLimitAndSaysSoOnce) {
  // Icons 2 to 98 fill even cells from row 20 down; n = 45, for example, lands at (10, 22). That
  // leaves one free number, 99.
  for (int n = 2; n < 99; ++n) Place(n, 2 * (n % 40), 20 + 2 * (n / 40), QStringLiteral("08 0="));
  ASSERT_EQ(s.DrowPoint, 99);
  ASSERT_TRUE(Put(path(QStringLiteral("part.tbk")), ProgramFile(QString(), kInsertRecords)));
  // The forward icon at (4, 4) lands at (44, 8) and takes 99. The motor-off icon would take (40,
  // 4), but no number is left for it.
  s.e_click = CellNumber(40, 4);
  choose(path(QStringLiteral("part.tbk")));
  差込読出_Click(t.ed);
  EXPECT_EQ(s.DrowPoint, 100);
  EXPECT_EQ(s.Pic[44][8], 99) << "the first icon takes the last number";
  EXPECT_EQ(s.Pic[40][4], kEmpty) << "the rest is dropped";
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("アイコンが予定数を超えました　　\r以後のデータは破棄します。"));
}

// ---- Saving --------------------------------------------------------------------------------

TEST_F(Commands, SaveAsNamesTheSheetAndAsksBeforeOverwriting) {
  Edit();
  const QString file = path(QStringLiteral("robot.tbk"));
  choose(file);
  別名で保存_Click(t.ed);
  // The save dialog starts without a file name and must allow a new file to be named.
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  const Dialogs::FileRequest& r = dialogs.fileRequests[0];
  EXPECT_TRUE(r.save);
  EXPECT_FALSE(r.fileMustExist) << "a new name must be possible";
  EXPECT_EQ(r.fileName, QString());
  EXPECT_EQ(r.filter, QStringLiteral("ロボットファイル(*.tbk)|*.tbk"));
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(s.SheetFileName[0], file);
  EXPECT_EQ(s.ui.sheetCaption[0], QStringLiteral("robot.tbk"));
  EXPECT_EQ(s.SheetModified[0], 0);
  const QByteArray saved = Contents(file);
  // Edit's icon at (4, 4) appears as its record.
  EXPECT_TRUE(saved.contains(" 400 ,00 1="));

  // Onto the same file again, from another sheet: No leaves the file and the sheet alone.
  プログラム_Click(t.ed, 1);
  s.SheetModified[1] = 1;
  // No to the overwrite question leaves the file, the sheet's name and caption, and its modified
  // flag as they were; only the last title is emptied.
  dialogs.answer = Dialogs::Answer::No;
  choose(file);
  別名で保存_Click(t.ed);
  EXPECT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(Contents(file), saved);
  EXPECT_EQ(s.LastFileTitle, QString());
  EXPECT_EQ(s.SheetFileName[1], QString());
  EXPECT_EQ(s.ui.sheetCaption[1], QStringLiteral("プログラム2"));
  EXPECT_EQ(s.SheetModified[1], 1);

  dialogs.answer = Dialogs::Answer::Yes;
  choose(file);
  別名で保存_Click(t.ed);
  EXPECT_EQ(Contents(file), Fixture("template.tbk"));
  EXPECT_EQ(s.SheetFileName[1], file);
  EXPECT_EQ(s.SheetModified[1], 0);

  // A cancelled dialog writes nothing.
  s.SheetModified[1] = 1;
  // Nothing is queued, so the dialog is cancelled and nothing changes but the title.
  別名で保存_Click(t.ed);
  EXPECT_EQ(s.SheetModified[1], 1);
  EXPECT_EQ(s.LastFileTitle, QString());
}

TEST_F(Commands, SaveWritesToTheSheetsFile) {
  const QString file = path(QStringLiteral("mine.tbk"));
  choose(file);
  別名で保存_Click(t.ed);
  Edit();
  // A named sheet saves without a dialog, so the request count stays at 1.
  上書き保存_Click(t.ed);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.fileRequests.size() == 1u) << "no dialog for a sheet with a name";
  EXPECT_TRUE(Contents(file).contains(" 400 ,00 1="));
  EXPECT_EQ(s.SheetModified[0], 0);
}

// A failed write says what failed, in Japanese, and the sheet keeps its unsaved work, its
// name and its caption. Tests run as root, whom permissions do not stop: the places below
// stop everyone.
TEST_F(Commands, AFailedSaveUnderANameTellsWhyAndKeepsTheSheetModified) {
  const QString vanishing = path(QStringLiteral("vanishing"));
  struct Case {
    const char* name;
    std::function<QString()> prepare;  // returns the path to choose
    QString reason;
  };
  // Each case chooses a path or a memo that makes the save fail, and the message must name that
  // reason.
  const Case cases[] = {
      {"a read-only place", [] { return QStringLiteral("/sys/quillmora.tbk"); },
       QStringLiteral("保存先に書き込めません（読み取り専用か、書き込みが許可されていません）　　\r"
                      "別の場所に保存してください。")},
      {"a folder that vanished after it was chosen",
       [&] {
         // The folder exists when the path is made and is removed before the save, so the save
         // finds no folder.
         EXPECT_TRUE(QDir().mkpath(vanishing));
         const QString p = vanishing + QStringLiteral("/p.tbk");
         EXPECT_TRUE(QDir(vanishing).removeRecursively());
         return p;
       },
       QStringLiteral("保存先のフォルダが有りません　　\r確認してください。")},
      {"a full disk", [] { return QStringLiteral("/dev/full"); },
       QStringLiteral("ディスクの空きが足りません　　\r空きを作るか、別の場所に保存してください。")},
      {"a memo character CP932 cannot hold",
       [&] {
         // An emoji that CP932 cannot encode; the message quotes it back.
         s.ui.memo = QStringLiteral("ロボ😀");
         return path(QStringLiteral("emoji.tbk"));
       },
       QStringLiteral("ファイルに保存できない文字が有ります　　\r「😀」を消してから保存してください。")},
      {"a memo line that would not read back",
       [&] {
         s.ui.memo = QStringLiteral("一行目\r\nsay \"hi\", ok");
         return path(QStringLiteral("quote.tbk"));
       },
       QStringLiteral("メモの2行目「say \"hi\", ok」は、このままでは保存できません　　\r"
                      "この行では「\"」（ダブルクォーテーション）が使えません。\r消すか書き直してから保存してください。")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.SheetFileName[0] = path(QStringLiteral("mine.tbk"));
    s.ui.sheetCaption[0] = QStringLiteral("mine.tbk");
    s.SheetModified[0] = 1;
    dialogs.messages.clear();
    dialogs.answer = Dialogs::Answer::Yes;  // /dev/full exists: overwrite it
    choose(c.prepare());
    別名で保存_Click(t.ed);
    ASSERT_FALSE(dialogs.messages.empty());
    const Dialogs::Message& m = dialogs.messages.back();
    EXPECT_EQ(m.title, QStringLiteral("別名保存メッセージ"));
    EXPECT_EQ(m.text, c.reason);
    EXPECT_EQ(m.icon, Dialogs::Icon::Warning);
    EXPECT_EQ(m.buttons, Dialogs::Buttons::Ok);
    EXPECT_EQ(s.SheetModified[0], 1);
    EXPECT_EQ(s.SheetFileName[0], path(QStringLiteral("mine.tbk")));
    EXPECT_EQ(s.ui.sheetCaption[0], QStringLiteral("mine.tbk"));
  }
  // No file is left for the refused memos, and the removed folder stays gone.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("emoji.tbk"))));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("quote.tbk"))));
  EXPECT_FALSE(QFile::exists(vanishing));
}

TEST_F(Commands, AFailedSaveKeepsTheOldFile) {
  const QString file = path(QStringLiteral("mine.tbk"));
  choose(file);
  別名で保存_Click(t.ed);
  const QByteArray old = Contents(file);
  // An emoji and a quoted line are both refused by 上書き保存 before the old file changes. No extra
  // file, hidden ones included, may be left in the folder.
  for (const QString& memo : {QStringLiteral("😀"), QStringLiteral("\"q\" tail")}) {
    SCOPED_TRACE(memo.toStdString());
    dialogs.messages.clear();
    s.ui.memo = memo;
    s.SheetModified[0] = 1;
    上書き保存_Click(t.ed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("上書きメッセージ"));
    EXPECT_EQ(s.SheetModified[0], 1);
    EXPECT_EQ(Contents(file), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("mine.tbk")});
  }
}

// A file made read-only (a teacher protecting a lesson's program) is not replaced by a save:
// the new file would take its name through the folder, which stays writable.
TEST_F(Commands, ASaveOntoAReadOnlyFileIsRefusedAndKeepsIt) {
  const QString file = path(QStringLiteral("lesson.tbk"));
  choose(file);
  別名で保存_Click(t.ed);
  const QByteArray old = Contents(file);
  ASSERT_FALSE(old.isEmpty());
  // Read-only for everyone.
  ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const QString readOnly = QStringLiteral("保存先に書き込めません（読み取り専用か、書き込みが許可されていません）　　\r"
                                          "別の場所に保存してください。");
  struct Case {
    const char* name;
    std::function<void()> save;
    const char* title;
  };
  // Both save commands, each with its own title, must give the write-protection message.
  const Case cases[] = {
      {"上書き保存", [&] { 上書き保存_Click(t.ed); }, "上書きメッセージ"},
      {"別名で保存 answered Yes",
       [&] {
         dialogs.answer = Dialogs::Answer::Yes;
         choose(file);
         別名で保存_Click(t.ed);
       },
       "別名保存メッセージ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Edit();
    dialogs.messages.clear();
    c.save();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().title, QString::fromUtf8(c.title));
    EXPECT_EQ(dialogs.messages.back().text, readOnly);
    EXPECT_EQ(s.SheetModified[0], 1);
    EXPECT_EQ(Contents(file), old);
    // The file's permissions stay read-only.
    EXPECT_FALSE(QFile::permissions(file) & QFile::WriteOwner);
  }
  // No temporary or replacement file remains.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lesson.tbk")});
}

// ---- Back to the start screen ----------------------------------------------------------

TEST_F(Commands, BackToTheStartScreenAsksOnlyForModifiedSheetsAndWaitsForNothing) {
  // True when no sheet is modified, with no question asked.
  EXPECT_TRUE(初期画面に戻る_Click(t.ed));
  EXPECT_TRUE(dialogs.messages.empty());

  s.SheetModified[2] = 1;
  // A modified sheet brings a question: No keeps the editor open (false) and Yes lets it go
  // (true).
  dialogs.answer = Dialogs::Answer::No;
  EXPECT_FALSE(初期画面に戻る_Click(t.ed));
  dialogs.answer = Dialogs::Answer::Yes;
  EXPECT_TRUE(初期画面に戻る_Click(t.ed));
  EXPECT_EQ(dialogs.messages.size(), 2u);

  // Refused while a send runs, without a question.
  s.SendBusy = 1;
  // While a send runs, the answer is false and no question is added.
  EXPECT_FALSE(初期画面に戻る_Click(t.ed));
  EXPECT_EQ(dialogs.messages.size(), 2u);
}
