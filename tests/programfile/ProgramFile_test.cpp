/*
 * Tests for the program file: how the live editor state becomes CP932 bytes and comes back, which
 * status each malformed read gives, how memo fields are read, and how a failed or refused save
 * behaves. ProgramFileTest starts each test from a cleared program with nothing to undo and scroll
 * bars reaching 1000. Place keeps Z, Palam and Pic in step for one icon, Written decodes what a
 * save would write, and Open reads bytes and, only on Ok, restores the undo snapshot as the open
 * command does. The save tests check that a failed save leaves the old file's bytes and no extra
 * entry in the folder, and that SheetModified[0] ends at 1.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

#include "editor/FileCommands.h"
#include "editor/ProgramLoad.h"
#include "editor/Undo.h"
#include "icons/IconCatalogue.h"
#include "programfile/ProgramFile.h"
#include "support/RecordingView.h"

namespace {

QByteArray Fixture(const char* name) {
  // QUILLMORA_TEST_DATA is pasted in front of the folder by string-literal concatenation, so it
  // must be a string literal defined when the tests are built.
  QFile f(QStringLiteral(QUILLMORA_TEST_DATA "/programfile/") + QLatin1String(name));
  // A missing fixture fails the current test here instead of ending it; the comparison that uses
  // the returned bytes then fails as well.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return f.readAll();
}

// Text that cannot be encoded yields an empty array, and an empty array reads as
// WrongIdentification, so a test with a faulty literal fails instead of crashing.
QByteArray Cp932(const QString& text) { return EncodeCp932(text).value_or(QByteArray()); }

struct ProgramFileTest : ::testing::Test {
  // Each test starts from the same state: a cleared program, an undo state marked empty, and bars
  // wide enough that the scroll values the tests load (up to 120) are not clamped.
  ProgramFileTest() {
    ClearProgram(t.ed);
    MarkNothingToUndo(t.ed);
    s().ui.hscroll.max = 1000;
    s().ui.vscroll.max = 1000;
  }
  EditorState& s() { return t.ed.st; }
  // PalamKind(...).value() throws when the parameters name no kind, so only parameters of the form
  // "NN ..." may be passed. The icon's picture code joins that kind with its number n, e.g. "00
  // 1=..." at number 2 gives PictureCode(0, 2).
  void Place(int n, int cell, const QString& palam) {
    s().Z[n] = cell;
    s().Palam[n] = palam;
    s().Pic[CellX(cell)][CellY(cell)] = static_cast<int16_t>(PictureCode(PalamKind(palam).value(), n));
  }
  // An empty string stands for "could not be written or decoded", so a test that searches it fails
  // instead of crashing.
  QString Written() { return DecodeCp932(ProgramFileBytes(s()).value_or(QByteArray())).value_or(QString()); }
  // Reads bytes and, on success, makes them the live program as the open command does.
  ProgramFileStatus Open(const QByteArray& bytes) {
    // ReadProgramBytes sets the memo and scroll values itself (MemoFields checks them without a
    // restore); RestoreUndoSnapshot is skipped on failure so that AFailedReadChangesNothing can
    // show the undo copy untouched.
    const auto r = ReadProgramBytes(t.ed, bytes);
    if (r == ProgramFileStatus::Ok) RestoreUndoSnapshot(t.ed);
    return r;
  }
  TestEditor t;
};

// The first 13 characters are the identification line with its CR LF, so kFresh.mid(13) is the
// body that the read-case tests put after a first line of their own, and mid(11) keeps the CR LF
// for a test that writes the identification with blanks around it.
const QString kFresh = QStringLiteral("Tobarin50 J\r\n\r\nEND\r\n 398 ,29 0=\r\n 416 ,30 0=\r\nEND\r\n");

}  // namespace

TEST_F(ProgramFileTest, FreshProgramBytes) {
  const auto bytes = ProgramFileBytes(s());
  ASSERT_TRUE(bytes);
  // 88 bytes: the 51 of kFresh, the default ten-character memo that WritesThroughTheFileSystem
  // reads back at two bytes each plus its CR LF, then "END\r\n" and two " 0 \r\n" scroll values of
  // five bytes each.
  EXPECT_EQ(bytes->size(), 88);
  EXPECT_EQ(*bytes, Fixture("fresh.tbk"));
}

TEST_F(ProgramFileTest, TwentyOneLineCellsBytesAndBack) {
  // Twenty cells at x = 3, 5, ..., 41 on row 4 and one more at (1, 6) make 21, one more than a
  // full list line.
  for (int x = 3; x <= 41; x += 2) s().Pic[x][4] = kLine;
  s().Pic[1][6] = kLine;
  // Empties (20, 4), where the fresh END record 416 sits, so that the END-kind record placed as
  // number 1 at (44, 4) is the only one.
  s().Pic[20][4] = kEmpty;
  Place(1, CellNumber(44, 4), QStringLiteral("30 0="));
  Place(2, CellNumber(4, 4), QStringLiteral("00 1=中 &H00FFFFFF"));
  s().DrowPoint = 3;
  s().ui.memo = QStringLiteral("ライン２１本\r\n二行目");
  s().ui.hscroll.value = 3;
  s().ui.vscroll.value = 7;
  const QByteArray fixture = Fixture("lines21.tbk");
  EXPECT_EQ(ProgramFileBytes(s()).value_or(QByteArray()), fixture);

  const auto pic = s().Pic;
  ClearProgram(t.ed);
  // The scroll value is reset so that the 3 checked after Open can only come from the file.
  s().ui.hscroll.value = 0;
  ASSERT_EQ(Open(fixture), ProgramFileStatus::Ok);
  EXPECT_EQ(s().Pic, pic);
  EXPECT_EQ(s().ui.memo, "ライン２１本\r\n二行目");
  EXPECT_EQ(s().ui.hscroll.value, 3);
  EXPECT_EQ(s().ui.vscroll.value, 7);
}

TEST_F(ProgramFileTest, ExactlyTwentyLineCellsEndWithAnEmptyLine) {
  for (int x = 3; x <= 41; x += 2) s().Pic[x][6] = kLine;
  const QString text = Written();
  // The first cell, (3, 6), is written as 597, the last, (41, 6), as 635; a full line of twenty is
  // followed by an empty line before END, which the parser reads as adding no cell.
  EXPECT_TRUE(text.startsWith(QStringLiteral("Tobarin50 J\r\n 597 , 599 ,")));
  EXPECT_TRUE(text.contains(QStringLiteral(", 635 \r\n\r\nEND\r\n 398 ,")));
  const auto c = ParseProgramFile(Cp932(text));
  EXPECT_EQ(c.lineCells.size(), 20u);
}

// The memo is held with CR LF; a memo typed with bare line breaks is written with CR LF too.
TEST_F(ProgramFileTest, EveryLineEndsWithCrLf) {
  for (const QString& memo : {QStringLiteral("一行目\r\n二行目"), QStringLiteral("一行目\n二行目"), QStringLiteral("一行目\r二行目")}) {
    s().ui.memo = memo;
    const QByteArray bytes = ProgramFileBytes(s()).value();
    EXPECT_TRUE(bytes.endsWith("\r\n 0 \r\n 0 \r\n"));
    // Equal counts of "\n", "\r" and "\r\n" mean no bare line break is left anywhere in the bytes,
    // whichever break the memo was typed with.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_EQ(bytes.count('\r'), bytes.count("\r\n"));
    EXPECT_TRUE(DecodeCp932(bytes)->contains(QStringLiteral("\r\n一行目\r\n二行目\r\nEND\r\n")));
  }
}

TEST_F(ProgramFileTest, HundredIconsAndAThreeLineMemoRoundTrip) {
  // Numbers 2 to 99 fill 40 cells a row on rows 10, 12 and 14: n = 2 lands at (4, 10), n = 41 at
  // (2, 12) and n = 99 at (38, 14); the kind is n % 26, so n = 27 writes "01 1=27 &H00FFFFFF".
  for (int n = 2; n < 100; ++n)
    Place(n, CellNumber(2 * (n % 40), 10 + 2 * (n / 40)), QStringLiteral("%1 1=%2 &H00FFFFFF").arg(n % 26, 2, 10, QChar('0')).arg(n));
  s().DrowPoint = 100;
  s().Pic[5][10] = kLine;
  s().Pic[58][57] = kLine;
  // Lines that the plain field rule would change: commas, blanks at the ends, "END".
  const QString memos[] = {
      QStringLiteral("一行目, 二行目 ,三\r\nEND\r\n　全角で始まる"),
      QStringLiteral("a\r\n\r\nb"),
      QStringLiteral(""),
      QStringLiteral(" x\r\n"),
  };
  // The icons come back from each Open, so every later memo is tried on the program that the
  // previous read restored, not on the one placed before the loop.
  for (const QString& memo : memos) {
    s().ui.memo = memo;
    s().ui.hscroll.value = 120;
    s().ui.vscroll.value = 45;
    const auto pic = s().Pic;
    const auto z = s().Z;
    const auto palam = s().Palam;
    const QByteArray bytes = ProgramFileBytes(s()).value();

    ClearProgram(t.ed);
    s().ui.hscroll.value = 0;
    s().ui.vscroll.value = 0;
    ASSERT_EQ(Open(bytes), ProgramFileStatus::Ok);
    EXPECT_EQ(s().Pic, pic);
    EXPECT_EQ(s().Z, z);
    EXPECT_EQ(s().Palam, palam);
    EXPECT_EQ(s().DrowPoint, 100);
    EXPECT_EQ(s().ui.memo, memo);
    EXPECT_EQ(s().ui.hscroll.value, 120);
    EXPECT_EQ(s().ui.vscroll.value, 45);
    // One undo snapshot is taken by a successful open; AFailedReadChangesNothing shows none on
    // failure.
    EXPECT_EQ(s().UndoTaken, 1);
  }
}

TEST_F(ProgramFileTest, FreeNumbersAreLeftOutAndRecordsRenumbered) {
  Place(2, 400, QStringLiteral("00 1=中 &H00FFFFFF"));
  Place(5, 404, QStringLiteral("08 0="));
  s().DrowPoint = 6;
  const QString text = Written();
  // Numbers 3 and 4 are unused and left out, so records are written in number order and the icon
  // numbered 5 follows directly after the one numbered 2.
  EXPECT_TRUE(text.contains(QStringLiteral("\r\n 416 ,30 0=\r\n 400 ,00 1=中 &H00FFFFFF\r\n 404 ,08 0=\r\nEND\r\n")));
  ASSERT_EQ(Open(Cp932(text)), ProgramFileStatus::Ok);
  // Reading numbers the four records 0 to 3, so the next free number is 4 and the icon at 404, (8,
  // 4), is now number 3.
  EXPECT_EQ(s().DrowPoint, 4);
  EXPECT_EQ(s().Z[3], 404);
  EXPECT_EQ(s().Pic[8][4], PictureCode(8, 3));
}

struct ReadCase {
  const char* name;
  QString body;  // what follows the identification line
  ProgramFileStatus status;
};

TEST_F(ProgramFileTest, ReasonTable) {
  const QString memo = QStringLiteral("m\r\nEND\r\n 0 \r\n 0 \r\n");
  // Each body is the text after the identification line; memo adds a one-line memo section, its
  // END and both scroll values, so only the part a case changes can fail.
  const ReadCase cases[] = {
      {"fresh", kFresh.mid(13) + memo, ProgramFileStatus::Ok},
      {"line list with blanks and empty lines", " 399 ,401\r\n\r\n, 403\r\nEND\r\nEND\r\n" + memo, ProgramFileStatus::Ok},
      {"even line cell", " 398 \r\nEND\r\nEND\r\n" + memo, ProgramFileStatus::BadLineCell},
      {"line cell beyond the grid", "5841\r\nEND\r\nEND\r\n" + memo, ProgramFileStatus::BadLineCell},
      {"negative line cell", "-1\r\nEND\r\nEND\r\n" + memo, ProgramFileStatus::BadLineCell},
      {"line cell too large to hold", "1e20\r\nEND\r\nEND\r\n" + memo, ProgramFileStatus::BadLineCell},
      {"odd icon cell", "\r\nEND\r\n 401 ,00 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconCell},
      {"corner icon cell", "\r\nEND\r\n 100 ,00 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconCell},
      {"icon cell beyond the grid", "\r\nEND\r\n 5842 ,00 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconCell},
      {"icon cell too large", "\r\nEND\r\n 4294967696 ,00 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconCell},
      {"icon cell used twice", "\r\nEND\r\n 398 ,29 0=\r\n 398 ,00 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconCell},
      {"kind 31", "\r\nEND\r\n 398 ,31 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconKind},
      {"negative kind", "\r\nEND\r\n 398 ,-1 0=\r\nEND\r\n" + memo, ProgramFileStatus::BadIconKind},
      {"ends after the icon records", kFresh.mid(13), ProgramFileStatus::BadSection},
      {"ends inside the memo", kFresh.mid(13) + "m\r\n", ProgramFileStatus::BadSection},
      {"one scroll value missing", kFresh.mid(13) + "m\r\nEND\r\n 0 \r\n", ProgramFileStatus::BadSection},
      {"record without parameters", "\r\nEND\r\n 398 ", ProgramFileStatus::BadSection},
      {"no line list end", " 399 \r\n", ProgramFileStatus::BadSection},
  };
  for (const auto& c : cases) {
    const QByteArray bytes = Cp932(QStringLiteral("Tobarin50 J\r\n") + c.body);
    EXPECT_EQ(ParseProgramFile(bytes).status, c.status) << c.name;
  }
  EXPECT_EQ(ProgramFileReason(ProgramFileStatus::BadLineCell), "接続線座標が異常です");
  EXPECT_EQ(ProgramFileReason(ProgramFileStatus::BadIconCell), "アイコン座標が異常です");
  EXPECT_EQ(ProgramFileReason(ProgramFileStatus::BadIconKind), "アイコン番号が異常です");
  EXPECT_EQ(ProgramFileReason(ProgramFileStatus::BadSection), "データ区分が異常");
  // This status has no reason text of its own; the caller gives the message.
  EXPECT_EQ(ProgramFileReason(ProgramFileStatus::WrongIdentification), "");
}

TEST_F(ProgramFileTest, WrongIdentification) {
  for (const char* first : {"Tobarin40 J", "tobarin50 J", "", "Tobarin50 J2"}) {
    // The body is plain ASCII, so toLatin1 keeps it byte for byte and only the first line varies.
    const QByteArray bytes = QByteArray(first) + QByteArray(kFresh.mid(13).toLatin1()) + "m\r\nEND\r\n 0 \r\n 0 \r\n";
    EXPECT_EQ(ParseProgramFile(bytes).status, ProgramFileStatus::WrongIdentification) << first;
  }
  EXPECT_EQ(ParseProgramFile(QByteArray()).status, ProgramFileStatus::WrongIdentification);
  // Blanks around the field are dropped.
  EXPECT_EQ(ParseProgramFile(Cp932(" Tobarin50 J " + kFresh.mid(11) + "END\r\n 0 \r\n 0 \r\n")).status,
            ProgramFileStatus::Ok);
}

TEST_F(ProgramFileTest, AFailedReadChangesNothing) {
  s().ui.memo = QStringLiteral("前のメモ");
  s().ui.hscroll.value = 9;
  TakeUndoSnapshot(t.ed);
  const auto undoPic = s().undo.Pic;
  // memoSetByProgram is compared as well, so a failed read may not touch the memo box even through
  // a side flag.
  const auto before = s().ui.memoSetByProgram;
  // The text lacks the second scroll value, so the read fails only at its very end, after every
  // earlier section has been parsed.
  const QString bad = kFresh + QStringLiteral("新しいメモ\r\nEND\r\n 0 \r\n");
  EXPECT_EQ(ReadProgramBytes(t.ed, Cp932(bad)), ProgramFileStatus::BadSection);
  EXPECT_EQ(s().undo.Pic, undoPic);
  EXPECT_EQ(s().ui.memo, "前のメモ");
  EXPECT_EQ(s().ui.hscroll.value, 9);
  EXPECT_EQ(s().ui.memoSetByProgram, before);
  EXPECT_EQ(s().UndoTaken, 0);
}

struct MemoCase {
  QString section;  // the memo lines as written, ended by END and the scroll values
  QString memo;
};

TEST_F(ProgramFileTest, MemoFields) {
  const MemoCase cases[] = {
      {"a, b\r\n", "a\r\nb"},                      // every comma-separated piece is a line
      {"\"a, b \"\r\n", "a, b "},                  // a quoted line is read whole
      {"\"END\"\r\n", "END"},                      // a quoted END is text
      {"\"open, to the end\r\nz\r\n", "open, to the end\r\nz"},  // no closing quote on the line
      {"\"q\" tail,r\r\n", "q\r\nr"},              // after the closing quote up to the comma is dropped
      {"say \"hi\"\r\n", "say \"hi\""},            // a quote inside a field is text
      {QStringLiteral("\u3000全角\u3000\r\n"), QStringLiteral("\u3000全角\u3000")},
      {"\r\n", ""},
      {"a\nb\rc\r\n", "a\r\nb\r\nc"},              // bare line breaks end lines as well
  };
  for (const auto& c : cases) {
    // The memo is reset each time so that a case that set no memo would show as "前" and fail.
    s().ui.memo = QStringLiteral("前");
    ASSERT_EQ(ReadProgramBytes(t.ed, Cp932(kFresh + c.section + "END\r\n 0 \r\n 0 \r\n")), ProgramFileStatus::Ok)
        << c.section.toStdString();
    EXPECT_EQ(s().ui.memo, c.memo) << c.section.toStdString();
  }
  s().ui.memo = QStringLiteral("前");
  ASSERT_EQ(ReadProgramBytes(t.ed, Cp932(kFresh + "END\r\n 0 \r\n 0 \r\n")), ProgramFileStatus::Ok);
  EXPECT_EQ(s().ui.memo, "前");  // an empty memo section keeps the memo box
}

TEST_F(ProgramFileTest, ScrollValuesAreClampedIntoTheBars) {
  s().ui.hscroll.max = 100;
  s().ui.vscroll.min = 5;
  // 500 is cut to the horizontal maximum of 100, and -3 is raised to the vertical minimum of 5.
  ASSERT_EQ(ReadProgramBytes(t.ed, Cp932(kFresh + "m\r\nEND\r\n 500 \r\n-3\r\n")), ProgramFileStatus::Ok);
  EXPECT_EQ(s().ui.hscroll.value, 100);
  EXPECT_EQ(s().ui.vscroll.value, 5);
}

// Loaded scroll values move the canvas and the overview marker, not only the bars.
TEST_F(ProgramFileTest, LoadedScrollValuesMoveTheCanvasAndTheMarker) {
  s().ui.marker.width = 400;
  s().ui.marker.height = 300;
  ASSERT_EQ(ReadProgramBytes(t.ed, Cp932(kFresh + "m\r\nEND\r\n 500 \r\n 250 \r\n")), ProgramFileStatus::Ok);
  EXPECT_EQ(s().ui.canvasLeft, -500);
  EXPECT_EQ(s().ui.canvasTop, -250);
  // With these numbers: (2360 - 400) * 500 / 1000 + 250 = 1960 * 500 / 1000 + 250 = 1230.
  EXPECT_EQ(s().ui.marker.left, (2360 - 400) * 500 / 1000 + 250);
  // (990 - 300) * 250 / 1000 + 430 = 172500 / 1000 + 430; integer division drops the half, giving
  // 172 + 430 = 602.
  EXPECT_EQ(s().ui.marker.top, (990 - 300) * 250 / 1000 + 430);
}

TEST_F(ProgramFileTest, AtMostOneHundredRecordsAreTaken) {
  QString records;
  // 110 records on distinct even cells, three rows of 40 at most: n = 109 lands at (58, 14).
  for (int n = 0; n < 110; ++n) records += QStringLiteral(" %1 ,00 0=\r\n").arg(CellNumber(2 * (n % 40), 10 + 2 * (n / 40)));
  const QByteArray bytes = Cp932("Tobarin50 J\r\n\r\nEND\r\n" + records + "END\r\nm\r\nEND\r\n 0 \r\n 0 \r\n");
  // Parsing keeps all 110 records; the cut to 100 comes only when they are placed, so DrowPoint
  // stops at 100.
  EXPECT_EQ(ParseProgramFile(bytes).icons.size(), 110u);
  ASSERT_EQ(Open(bytes), ProgramFileStatus::Ok);
  EXPECT_EQ(s().DrowPoint, 100);
}

TEST_F(ProgramFileTest, InsertionScopeNeedsNoMemo) {
  // LinesAndIcons stops after the icon records, so a text without memo or scroll values is Ok
  // here, while the full scope gives BadSection for it ("ends after the icon records").
  const auto c = ParseProgramFile(Cp932(" Tobarin50 J\r\n 399 \r\nEND\r\n 400 ,00 0=\r\nEND\r\n"), ProgramFileScope::LinesAndIcons);
  ASSERT_EQ(c.status, ProgramFileStatus::Ok);
  EXPECT_EQ(c.lineCells, std::vector<int>{399});
  ASSERT_EQ(c.icons.size(), 1u);
  EXPECT_EQ(c.icons[0].cell, 400);
  EXPECT_EQ(c.icons[0].kind, 0);
  EXPECT_EQ(c.icons[0].palam, "00 0=");
}

TEST(Cp932, TheCharactersThatShiftJisGetsWrong) {
  const QString text = QStringLiteral("\\~～－￢");
  const QByteArray bytes = EncodeCp932(text).value();
  // The backslash and the tilde stay single ASCII bytes; the three full-width signs each become a
  // two-byte code and decode back to the same characters.
  EXPECT_EQ(bytes, QByteArray("\\~\x81\x60\x81\x7C\x81\xCA"));
  EXPECT_EQ(DecodeCp932(bytes).value(), text);
  // EncodeCp932 itself writes "?" for a character it cannot hold; the refusal of such text is made
  // by the save, not by the encoder.
  EXPECT_EQ(EncodeCp932(QStringLiteral("a😀b")).value(), QByteArray("a?b"));
  // A lead byte with nothing after it, and a byte that starts no character, each decode to U+FFFD
  // instead of failing the decode.
  EXPECT_EQ(DecodeCp932(QByteArray("a\x81")).value(), QStringLiteral("a\uFFFD"));
  EXPECT_EQ(DecodeCp932(QByteArray("\xA0x")).value(), QStringLiteral("\uFFFDx"));
}

TEST_F(ProgramFileTest, WritesThroughTheFileSystem) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.tbk"));
  s().SheetModified[0] = 1;
  // A successful save clears the modified mark of sheet 0.
  const auto ok = WriteProgramFile(t.ed, path);
  EXPECT_TRUE(ok.ok) << ok.error.toStdString();
  EXPECT_EQ(s().SheetModified[0], 0);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Fixture("fresh.tbk"));
  f.close();

  ClearProgram(t.ed);
  s().ui.memo = QStringLiteral("x");
  EXPECT_EQ(ReadProgramFile(t.ed, path), ProgramFileStatus::Ok);
  EXPECT_EQ(s().ui.memo, "プログラム履歴　メモ");
  // A missing file reads as CannotOpen, and the live program keeps the memo just loaded.
  EXPECT_EQ(ReadProgramFile(t.ed, dir.filePath(QStringLiteral("missing.tbk"))), ProgramFileStatus::CannotOpen);

  // A folder in place of the file's parent cannot be written: reported, sheet still modified.
  const auto bad = WriteProgramFile(t.ed, path + QStringLiteral("/inside.tbk"));
  EXPECT_FALSE(bad.ok);
  EXPECT_FALSE(bad.error.isEmpty());
  // A failed save sets the mark to 1 again (WriteFailuresGiveJapaneseReasons starts it at 0 to
  // show this).
  EXPECT_EQ(s().SheetModified[0], 1);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Fixture("fresh.tbk"));
}

namespace {

// The entries of a folder, pipes and devices included: a failed save leaves no new file
// behind.
QStringList Entries(const QTemporaryDir& dir) {
  // QDir::System lists pipes, sockets and devices as well, and sorting by name fixes the order
  // that multi-entry expectations use.
  return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray Contents(const QString& path) {
  QFile f(path);
  // An unreadable path gives an empty array, so a comparison with the old bytes fails instead of
  // crashing.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// Writing "?" in place of a character would lose it without a word: the save is refused,
// the old file stays, and the memo and the modified mark are kept.
TEST_F(ProgramFileTest, CharactersCp932CannotHoldAreRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.tbk"));
  // The fresh program saves first, so later checks can compare against known old bytes.
  ASSERT_TRUE(WriteProgramFile(t.ed, path).ok);
  const QByteArray old = Contents(path);

  const QString memo = QStringLiteral("ロボ😀と\U0001F389と😀\r\n二行目");
  s().ui.memo = memo;
  s().SheetModified[0] = 1;
  const auto r = WriteProgramFile(t.ed, path);
  EXPECT_FALSE(r.ok);
  // Each refused character is named once, in order of first appearance: 😀 appears twice but is
  // listed only once, ahead of the party popper.
  EXPECT_EQ(r.error, QStringLiteral("ファイルに保存できない文字が有ります　　\r「😀」「\U0001F389」を消してから保存してください。"));
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("p.tbk")});
  EXPECT_EQ(s().ui.memo, memo);
  EXPECT_EQ(s().SheetModified[0], 1);
  // ProgramFileBytes gives no value for this memo either, so no caller can write the "?" form.
  EXPECT_FALSE(ProgramFileBytes(s()).has_value());

  // Nor is a new file made.
  EXPECT_FALSE(WriteProgramFile(t.ed, dir.filePath(QStringLiteral("new.tbk"))).ok);
  EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("new.tbk"))));

  // Characters that CP932 holds under another code point (the wave dash that Linux input
  // methods type for "〜") are saved as CP932's own.
  s().ui.memo = QStringLiteral("〜");
  EXPECT_TRUE(WriteProgramFile(t.ed, path).ok);
  EXPECT_EQ(s().SheetModified[0], 0);
  ASSERT_EQ(ReadProgramFile(t.ed, path), ProgramFileStatus::Ok);
  EXPECT_EQ(s().ui.memo, QStringLiteral("～"));
}

// Every character the conversion cannot hold refuses the save, in the memo and in an icon's
// parameters alike, whatever it is: a byte order mark too, which a decoder of its bytes would
// drop. One that shows nothing is named by its code, since empty brackets tell the user nothing.
TEST_F(ProgramFileTest, EveryCharacterCp932CannotHoldIsRefusedAndNamedInvisibleOnesByCode) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.tbk"));
  ASSERT_TRUE(WriteProgramFile(t.ed, path).ok);
  const QByteArray old = Contents(path);
  const QString memo = s().ui.memo;
  const QString palam = QStringLiteral("00 1=中 &H00FFFFFF");
  struct Case {
    const char* what;
    QString memo;
    QString palam;
    QString named;
  };
  // The cases differ in where the character sits: the start of the memo, the start of a line,
  // inside a line, or an icon's parameters.
  const Case cases[] = {
      {"a byte order mark starting the memo", QStringLiteral("\uFEFFab\r\ncd"), palam, QStringLiteral("「U+FEFF」")},
      {"a byte order mark starting a line", QStringLiteral("ab\r\n\uFEFFcd"), palam, QStringLiteral("「U+FEFF」")},
      {"a byte order mark inside a line", QStringLiteral("ab\uFEFFcd"), palam, QStringLiteral("「U+FEFF」")},
      {"a zero-width space", QStringLiteral("a\u200Bb"), palam, QStringLiteral("「U+200B」")},
      {"a word joiner", QStringLiteral("a\u2060b"), palam, QStringLiteral("「U+2060」")},
      {"a no-break space and a variation selector", QStringLiteral("a\u00A0b\u2764\uFE0F"), palam,
       QStringLiteral("「U+00A0」「❤」「U+FE0F」")},
      {"a visible one", QStringLiteral("ロボ😀"), palam, QStringLiteral("「😀」")},
      {"a byte order mark in a parameter", memo, QStringLiteral("00 1=\uFEFF中 &H00FFFFFF"), QStringLiteral("「U+FEFF」")},
      {"a zero-width space in a parameter", memo, QStringLiteral("00 1=中\u200B &H00FFFFFF"), QStringLiteral("「U+200B」")},
      {"a visible one in a parameter", memo, QStringLiteral("00 1=中😀 &H00FFFFFF"), QStringLiteral("「😀」")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearProgram(t.ed);
    // Each case rebuilds the program from a clear one, so only this icon's parameters and this
    // memo can make the save fail.
    Place(2, CellNumber(4, 4), c.palam);
    s().DrowPoint = 3;
    s().ui.memo = c.memo;
    s().SheetModified[0] = 1;
    const auto r = WriteProgramFile(t.ed, path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("ファイルに保存できない文字が有ります　　\r") + c.named +
                           QStringLiteral("を消してから保存してください。"));
    EXPECT_EQ(Contents(path), old);
    // A refused save creates no new file either; Entries still lists only p.tbk.
    EXPECT_FALSE(WriteProgramFile(t.ed, dir.filePath(QStringLiteral("new.tbk"))).ok);
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("p.tbk")});
    EXPECT_EQ(s().ui.memo, c.memo);
    EXPECT_EQ(s().SheetModified[0], 1);
    EXPECT_FALSE(ProgramFileBytes(s()).has_value());
  }
}

// A memo line is saved only if it reads back as it is. A double quote cannot be quoted in
// this format: a line that needs quotes (a comma, blanks at its ends) or begins with one
// would come back otherwise, and may take the lines after it along; the save is refused and
// the old file stays. A quote that reads back (inside a plain field) is saved.
TEST_F(ProgramFileTest, AMemoLineIsSavedOnlyIfItReadsBackAsItIs) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.tbk"));
  const struct {
    QString memo;
    // refusedLine counts memo lines from 1, and is the first line that would not read back.
    int refusedLine;  // 0: saves and reads back the same
  } cases[] = {
      {QStringLiteral("\"q\" tail"), 1},
      {QStringLiteral("a,\"b\""), 1},
      {QStringLiteral("\""), 1},
      {QStringLiteral("say \"hi\", ok"), 1},
      {QStringLiteral(" say \"hi\" "), 1},
      {QStringLiteral("\"END\""), 1},
      {QStringLiteral("first line\r\n\"x\",END\r\nthree\r\n 4 \r\n 5 "), 2},
      {QStringLiteral("ok\r\nfine\r\n\r\nx\"y\r\n  \"indented\""), 5},
      {QStringLiteral("a, b"), 0},
      {QStringLiteral("  x  "), 0},
      {QStringLiteral("END"), 0},
      {QStringLiteral("a,END"), 0},
      {QStringLiteral("x\"y"), 0},
      {QStringLiteral("say \"hi\""), 0},
      {QStringLiteral("x\"\""), 0},
      {QStringLiteral("「こんにちは」と\"言った\"　"), 0},
      {QStringLiteral("全角、カンマ，\"引用\"も　END"), 0},
      {QStringLiteral("line 1\r\nsay \"hi\"\r\nEND\r\n, \r\n"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.memo.toStdString());
    ClearProgram(t.ed);
    // A fresh save at the start of every case makes old the fresh bytes, whatever an earlier case
    // wrote.
    ASSERT_TRUE(WriteProgramFile(t.ed, path).ok);
    const QByteArray old = Contents(path);
    s().ui.memo = c.memo;
    s().SheetModified[0] = 1;
    const auto r = WriteProgramFile(t.ed, path);
    EXPECT_EQ(r.ok, c.refusedLine == 0);
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("p.tbk")});
    if (c.refusedLine != 0) {
      EXPECT_TRUE(r.error.startsWith(QStringLiteral("メモの%1行目「").arg(c.refusedLine))) << r.error.toStdString();
      EXPECT_EQ(Contents(path), old);
      EXPECT_EQ(s().SheetModified[0], 1);
      EXPECT_EQ(s().ui.memo, c.memo);
      EXPECT_FALSE(ProgramFileBytes(s()).has_value());
      continue;
    }
    EXPECT_EQ(s().SheetModified[0], 0);
    ClearProgram(t.ed);
    ASSERT_EQ(ReadProgramFile(t.ed, path), ProgramFileStatus::Ok);
    EXPECT_EQ(s().ui.memo, c.memo);
    // The cleared program's scroll values are 0, and the file holds the same 0s.
    EXPECT_EQ(s().ui.hscroll.value, 0);
    EXPECT_EQ(s().ui.vscroll.value, 0);
  }
}

TEST(UnreadableMemoLine, TheReasonNamesTheLineAndItsStartWholeCharactersOnly) {
  EXPECT_EQ(UnreadableMemoLineReason({2, QStringLiteral("\"x\",END")}),
            QStringLiteral("メモの2行目「\"x\",END」は、このままでは保存できません　　\r"
                           "この行では「\"」（ダブルクォーテーション）が使えません。\r消すか書き直してから保存してください。"));
  // Twelve characters at most; a character of two units is never cut in half.
  EXPECT_TRUE(UnreadableMemoLineReason({7, QStringLiteral("\"あいうえおかきくけこさしすせそ")})
                  .startsWith(QStringLiteral("メモの7行目「\"あいうえおかきくけこさ…」は")));
  // The quote and ten letters are eleven units; the emoji would take two more and pass twelve, so
  // it is left out whole and "…" follows j.
  EXPECT_TRUE(UnreadableMemoLineReason({1, QStringLiteral("\"abcdefghij😀xyz")})
                  .startsWith(QStringLiteral("メモの1行目「\"abcdefghij…」は")));
}

TEST(Cp932, TheRefusalNamesEachCharacterOnceAndAtMostTen) {
  const auto converted = ConvertToCp932(QStringLiteral("a😀b😀\uFFFDc"));
  ASSERT_TRUE(converted);
  EXPECT_EQ(converted->unencodable, QStringLiteral("😀\uFFFD"));
  // Each occurrence is still written as one "?": two emoji and U+FFFD give three question marks.
  EXPECT_EQ(converted->bytes, QByteArray("a?b??c"));
  QString many;
  // Twelve letters, U+0100 to U+010B; the reason shows the first ten and ends with "など".
  for (char16_t c = 0x0100; c < 0x010C; ++c) many += QChar(c);  // Latin letters CP932 lacks
  EXPECT_EQ(ConvertToCp932(many)->unencodable, many);
  EXPECT_EQ(UnencodableReason(many), QStringLiteral("ファイルに保存できない文字が有ります　　\r"
                                                    "「Ā」「ā」「Ă」「ă」「Ą」「ą」「Ć」「ć」「Ĉ」「ĉ」など"
                                                    "を消してから保存してください。"));
}

// A failed save reports why in Japanese and leaves the old file as it was. Tests may run as
// root, whom permissions do not stop: the folders below stop everyone.
TEST_F(ProgramFileTest, WriteFailuresGiveJapaneseReasons) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = dir.filePath(QStringLiteral("old.tbk"));
  ASSERT_TRUE(WriteProgramFile(t.ed, old).ok);
  const QByteArray oldBytes = Contents(old);
  const QString noFolder = QStringLiteral("保存先のフォルダが有りません　　\r確認してください。");
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {dir.filePath(QStringLiteral("missing/p.tbk")), noFolder},
      {old + QStringLiteral("/p.tbk"), noFolder},  // a file stands where the folder should
      {QStringLiteral("/sys/quillmora-test.tbk"),
       QStringLiteral("保存先に書き込めません（読み取り専用か、書き込みが許可されていません）　　\r別の場所に保存してください。")},
      {QStringLiteral("/dev/full"),
       QStringLiteral("ディスクの空きが足りません　　\r空きを作るか、別の場所に保存してください。")},
      {dir.path(), QStringLiteral("保存先に同じ名前のフォルダが有ります　　\r別の名前で保存してください。")},
  };
  for (const auto& c : cases) {
    // Starting each case at 0 shows that the failure itself marks the sheet modified.
    s().SheetModified[0] = 0;
    const auto r = WriteProgramFile(t.ed, c.path);
    EXPECT_FALSE(r.ok) << c.path.toStdString();
    EXPECT_EQ(r.error, c.reason) << c.path.toStdString();
    EXPECT_EQ(s().SheetModified[0], 1) << c.path.toStdString();
  }
  EXPECT_EQ(Contents(old), oldBytes);
  EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("old.tbk")});
  EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile())
      << "the device is written in place, never replaced";
}

// A pipe that no program reads, or a folder, where the file was: the save is refused with a
// reason in words, and neither they nor the other files of the folder change.
TEST_F(ProgramFileTest, APipeOrAFolderInTheFilesPlaceIsRefusedInWords) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString old = dir.filePath(QStringLiteral("old.tbk"));
  ASSERT_TRUE(WriteProgramFile(t.ed, old).ok);
  const QByteArray oldBytes = Contents(old);
  const QString pipe = dir.filePath(QStringLiteral("pipe.tbk"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString folder = dir.filePath(QStringLiteral("folder.tbk"));
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_TRUE(QFile::copy(old, folder + QStringLiteral("/inside.tbk")));
  const struct {
    QString path;
    QString reason;
  } cases[] = {
      {pipe, QStringLiteral("保存先はファイルではありません（読み手のいないパイプか、つながっていない装置です）　　\r"
                            "別の名前で保存してください。")},
      {folder, QStringLiteral("保存先に同じ名前のフォルダが有ります　　\r別の名前で保存してください。")},
  };
  s().ui.memo = QStringLiteral("新しいメモ");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    s().SheetModified[0] = 1;
    const auto r = WriteProgramFile(t.ed, c.path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, c.reason);
    EXPECT_EQ(s().SheetModified[0], 1);
  }
  // lstat looks at the entry itself, so a pipe replaced by a regular file or a link would show
  // here.
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the pipe is never replaced";
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("inside.tbk")});
  EXPECT_EQ(Contents(folder + QStringLiteral("/inside.tbk")), oldBytes);
  EXPECT_EQ(Contents(old), oldBytes);
  EXPECT_EQ(Entries(dir), (QStringList{QStringLiteral("folder.tbk"), QStringLiteral("old.tbk"), QStringLiteral("pipe.tbk")}));
}

// A write that stops part-way (here at the file size limit, as it would on a full disk)
// leaves the old file whole and no part-written file beside it.
TEST_F(ProgramFileTest, AWriteStoppedPartWayLeavesTheOldFileWhole) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("p.tbk"));
  ASSERT_TRUE(WriteProgramFile(t.ed, path).ok);
  const QByteArray old = Contents(path);

  // 4000 double-byte characters make about 8000 bytes, far over the 1024-byte limit set below.
  s().ui.memo = QString(4000, QChar(u'あ'));
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
  // A limit already below 1024 could not be raised back, so the test stops instead of changing it.
  if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < 1024) GTEST_SKIP() << "file size limit already low";
  // Ignoring SIGXFSZ makes a write over the size limit fail with EFBIG instead of ending the test
  // process; the old handler is put back afterwards.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = limit;
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const auto r = WriteProgramFile(t.ed, path);
  // The limit is restored before any check, so a failing assertion cannot leave the small limit in
  // force for later tests.
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, QStringLiteral("ファイルが大きすぎて保存先に置けません　　\r別の場所に保存してください。"));
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("p.tbk")});
  EXPECT_EQ(s().SheetModified[0], 1);
}
