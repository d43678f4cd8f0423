/*
 * Drives the window-capture commands through the fakes that ToolEditor provides, then checks what
 * those fakes recorded. A capture waits 300 once, has the view grab the window, and then either
 * writes a bitmap file to the path chosen in the save dialog or draws the picture on the printer
 * chosen in the chooser. After each command that got a picture, the clipboard ends up empty. The
 * Print-Screen offer does no grab: it uses the picture already on the clipboard and asks Yes, No
 * or Cancel, and the answer picks print, save or nothing.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <array>
#include <QFile>
#include <QTemporaryDir>

#include "editor/EditorInput.h"
#include "support/RecordingDialogs.h"
#include "ToolFakes.h"
#include "tools/Capture.h"

namespace {

// The text of the Ok-only box shown when no picture could be got. It is compared as a whole
// string.
const QString kNoPicture = QStringLiteral("クリックボードが取得出来ませんでした。");

// Setting p_bmp to 1 turns on the print items that the key test at the end depends on.
// LastDirectory is set so the save dialog's starting folder can be checked. dir is a fresh
// temporary folder, and QTemporaryDir removes it when the fixture is destroyed.
struct Capture : ::testing::Test, ToolEditor {
  Capture() {
    ed.st.p_bmp = 1;
    ed.st.LastDirectory = QStringLiteral("/home/kid/Desktop/");
    EXPECT_TRUE(dir.isValid());
  }
  QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
  QByteArray read(const QString& file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Makes the chooser press Command1, which prints on the printer that is preselected. Without
  // this, the view closes the chooser without pressing any button.
  void pressPrint() { view.inChooser = [](PrinterChooser& f) { f.Command1_Click(); }; }

  QTemporaryDir dir;
};

TEST_F(Capture, SaveWritesTheWindowAsABitmapFileInTheChosenFolder) {
  // A subfolder with a non-ASCII name checks that the chosen path is used as given, and that
  // LastDirectory keeps the trailing slash.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("絵")));
  const QString file = path(QStringLiteral("絵/shot.BMP"));
  dialogs.chosenPaths << file;

  PrintNo2_Click(ed);

  // Exactly one wait of 300 happens before the single grab.
  EXPECT_EQ(clock.waits, std::vector<int>{300});
  EXPECT_EQ(view.grabs, 1);
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  const Dialogs::FileRequest& r = dialogs.fileRequests[0];
  EXPECT_TRUE(r.save);
  EXPECT_TRUE(r.confirmOverwrite);
  // The name is ProposedBitmapName of the fake clock's wall time.
  EXPECT_EQ(r.fileName, QStringLiteral("150903-140509.BMP"));
  EXPECT_EQ(r.initialDir, QStringLiteral("/home/kid/Desktop/"));
  EXPECT_TRUE(r.filter.startsWith(QStringLiteral("*.bmp|*.BMP")));

  const QByteArray bytes = read(file);
  ASSERT_GE(bytes.size(), 54);
  EXPECT_EQ(bytes.left(2), QByteArray("BM"));
  // The width is stored at offset 18 and the height at offset 22, both as little-endian values. A
  // row of 800 × 3 = 2400 bytes is already a multiple of four, so the file has no padding.
  EXPECT_EQ(uint8_t(bytes[18]) | (uint8_t(bytes[19]) << 8), 800);
  EXPECT_EQ(uint8_t(bytes[22]) | (uint8_t(bytes[23]) << 8), 600);
  EXPECT_EQ(bytes.size(), 54 + 800 * 3 * 600);

  // LastDirectory becomes the chosen file's folder, including its trailing slash, and text4 shows
  // the same text.
  EXPECT_EQ(ed.st.LastDirectory, path(QStringLiteral("絵/")));
  EXPECT_EQ(ed.st.ui.text4, ed.st.LastDirectory);
  EXPECT_FALSE(clipboard.hasPicture()) << "each capture is used once";
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(printers.begun, 0);
}

TEST_F(Capture, TheDialogStartsWhereTheLastSaveWentOrWhereItLikes) {
  ed.st.LastDirectory.clear();
  clock.wall = QDateTime(QDate(2016, 1, 5), QTime(9, 3, 7));
  CaptureAndSaveWindow(ed);
  ASSERT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_TRUE(dialogs.fileRequests[0].initialDir.isEmpty());
  EXPECT_EQ(dialogs.fileRequests[0].fileName, QStringLiteral("160105-090307.BMP"));
}

// No path is queued, so chooseFile returns an empty string, which counts as a cancel.
TEST_F(Capture, CancelledSaveWritesNothingYetEmptiesTheClipboard) {
  CaptureAndSaveWindow(ed);
  EXPECT_EQ(dialogs.fileRequests.size(), 1u);
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_EQ(ed.st.LastDirectory, QStringLiteral("/home/kid/Desktop/"));
  EXPECT_FALSE(clipboard.hasPicture());
  EXPECT_TRUE(dialogs.messages.empty());
}

// The folder in the chosen path does not exist. The write fails, one message is shown, and
// LastDirectory keeps its earlier value.
TEST_F(Capture, ABitmapThatCannotBeWrittenIsToldAndLeavesNoFile) {
  dialogs.chosenPaths << path(QStringLiteral("無い/shot.BMP"));
  CaptureAndSaveWindow(ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("BMPファイル保存"));
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("ビットマップファイルを保存できませんでした")));
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("保存先のフォルダが有りません")));
  EXPECT_EQ(ed.st.LastDirectory, QStringLiteral("/home/kid/Desktop/"));
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  EXPECT_FALSE(clipboard.hasPicture());
}

TEST_F(Capture, NoPictureAfterTheCaptureIsToldAndNothingElseHappens) {
  view.window = Picture();
  // Both commands are run in turn. Each run puts an older picture on the clipboard first, to show
  // that a failed grab never falls back to it.
  for (void (*command)(Editor&) : {&CaptureAndPrintWindow, &CaptureAndSaveWindow}) {
    clipboard.held = SolidPicture(10, 10);  // an older picture is never used instead
    dialogs.messages.clear();
    command(ed);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, kNoPicture);
    EXPECT_TRUE(dialogs.messages[0].title.isEmpty()) << "the application's title";
    EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
  }
  EXPECT_TRUE(dialogs.fileRequests.empty());
  EXPECT_EQ(view.choosersShown, 0);
}

TEST_F(Capture, PrintPlacesThePictureOnThePrinterChosen) {
  view.inChooser = [](PrinterChooser& f) {
    f.Combo1_Click(0);
    f.Command1_Click();
  };
  PrintNo1_Click(ed);

  EXPECT_EQ(clock.waits, std::vector<int>{300});
  EXPECT_EQ(view.choosersShown, 1);
  EXPECT_EQ(view.shownList, printers.names);
  // The fake's current printer is at index 1 of the list. Combo1_Click(0) then switches the choice
  // to the first name.
  EXPECT_EQ(view.shownIndex, 1) << "the current printer is preselected";
  EXPECT_EQ(wide.ChosenPrinter, QStringLiteral("事務所"));
  ASSERT_EQ(printers.drawn.size(), 1u);
  const FakePrinters::Drawn& d = printers.drawn[0];
  EXPECT_EQ(d.printer, QStringLiteral("事務所"));
  EXPECT_EQ(d.pictureWidth, 800);
  EXPECT_EQ(d.pictureHeight, 600);
  // The drawn size is 17 times the 800×600 picture in each direction: 800·17 = 13600 and 600·17 =
  // 10200.
  EXPECT_EQ((std::array{d.left, d.top, d.width, d.height}), (std::array{800, 400, 13600, 10200}));
  EXPECT_EQ(printers.printed, 1);
  EXPECT_FALSE(clipboard.hasPicture());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Capture, CancelInTheChooserPrintsNothing) {
  view.inChooser = [](PrinterChooser& f) { f.Command2_Click(); };
  CaptureAndPrintWindow(ed);
  EXPECT_EQ(printers.begun, 0);
  EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
  EXPECT_FALSE(clipboard.hasPicture());
}

// Closing the chooser without a button clears the earlier ChosenPrinter instead of keeping it.
TEST_F(Capture, ClosingTheChooserByItsFrameNeverPrintsOnAnEarlierChoice) {
  wide.ChosenPrinter = QStringLiteral("PDF");
  CaptureAndPrintWindow(ed);  // the view closes the chooser without a button
  EXPECT_EQ(view.choosersShown, 1);
  EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
  EXPECT_EQ(printers.begun, 0);
  EXPECT_FALSE(clipboard.hasPicture());
}

TEST_F(Capture, APrintThatCannotStartIsTold) {
  printers.canStart = false;
  pressPrint();
  CaptureAndPrintWindow(ed);
  EXPECT_EQ(printers.begun, 1);
  EXPECT_EQ(printers.printed, 0);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, QStringLiteral("印刷"));
  // The message names the printer that the chooser had preselected.
  EXPECT_TRUE(dialogs.messages[0].text.contains(QStringLiteral("Laser-2F")));
  EXPECT_FALSE(clipboard.hasPicture());
}

TEST_F(Capture, APageTooSmallForThePictureIsNotDrawn) {
  // The page is smaller than the picture needs. The job is begun, but then abandoned without
  // drawing anything.
  printers.page = {1500, 1000};
  pressPrint();
  CaptureAndPrintWindow(ed);
  EXPECT_TRUE(printers.drawn.empty());
  EXPECT_EQ(printers.printed, 0);
  EXPECT_EQ(printers.abandoned, 1);
  EXPECT_FALSE(clipboard.hasPicture());
}

TEST_F(Capture, WithoutAnyPrinterTheChooserOpensEmptyAndNothingIsPrinted) {
  printers.names.clear();
  printers.current.clear();
  pressPrint();
  CaptureAndPrintWindow(ed);
  EXPECT_EQ(view.choosersShown, 1);
  EXPECT_TRUE(view.shownList.isEmpty());
  EXPECT_EQ(view.shownIndex, -1);
  EXPECT_EQ(printers.begun, 0);
  EXPECT_FALSE(clipboard.hasPicture());

  // No printing service at all behaves the same.
  ed.svc.printers = nullptr;
  // With a null printers service, the chooser is still shown, only with an empty list.
  CaptureAndPrintWindow(ed);
  EXPECT_EQ(view.choosersShown, 2);
  EXPECT_TRUE(view.shownList.isEmpty());
  EXPECT_FALSE(clipboard.hasPicture());
}

TEST_F(Capture, PrintScreenWithNothingOnTheClipboardIsTold) {
  OfferPrintScreenOutput(ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, kNoPicture);
  EXPECT_EQ(dialogs.messages[0].buttons, Dialogs::Buttons::Ok);
  // No grab happens, because the offer works on the picture that was already on the clipboard.
  EXPECT_EQ(view.grabs, 0) << "the offer uses the user's own picture";
}

TEST_F(Capture, PrintScreenAsksWhatToDoWithThePicture) {
  clipboard.held = SolidPicture(1280, 1024);
  dialogs.answer = Dialogs::Answer::Cancel;
  OfferPrintScreenOutput(ed);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const Dialogs::Message& m = dialogs.messages[0];
  EXPECT_EQ(m.title, QStringLiteral("PrintScreen印刷出力の選択"));
  EXPECT_EQ(m.text, QStringLiteral("Alt+PrintScreenでQuillmora窓が取れています。\r"
                                   "      PrintScreenで全画面が取れています。\r"
                                   "『はい』 　　　 プリンタを指示して印刷\r"
                                   "『いいえ』　　　ビットマップでファイル保存\r"
                                   "『キャンセル』 選択を中止する"));
  EXPECT_EQ(m.icon, Dialogs::Icon::Question);
  EXPECT_EQ(m.buttons, Dialogs::Buttons::YesNoCancel);
  // The second button, No, is the one preselected.
  EXPECT_EQ(m.defaultButton, Dialogs::DefaultButton::Second) << "No preselected";
}

// Holds, for one answer, the expected number of choosers, the expected number of save dialogs, and
// whether the clipboard ends up empty.
struct AnswerCase {
  Dialogs::Answer answer;
  int choosersShown;
  size_t saveDialogs;
  bool clipboardEmptied;
};

class PrintScreenAnswer : public Capture, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PrintScreenAnswer, PrintsSavesOrLeavesThePicture) {
  const AnswerCase& c = GetParam();
  clipboard.held = SolidPicture(1280, 1024);
  dialogs.answer = c.answer;
  pressPrint();
  const QString file = path(QStringLiteral("screen.BMP"));
  dialogs.chosenPaths << file;

  OfferPrintScreenOutput(ed);

  EXPECT_EQ(view.grabs, 0);
  EXPECT_EQ(view.choosersShown, c.choosersShown);
  EXPECT_EQ(dialogs.fileRequests.size(), c.saveDialogs);
  // Yes prints exactly once, so the number of prints matches the number of choosers shown.
  EXPECT_EQ(printers.printed, c.choosersShown);
  if (c.choosersShown) {
    ASSERT_EQ(printers.drawn.size(), 1u);
    EXPECT_EQ(printers.drawn[0].pictureWidth, 1280);
  }
  // The file exists only when the save dialog ran and was given the queued path.
  EXPECT_EQ(QFile::exists(file), c.saveDialogs == 1);
  // Cancel leaves the picture on the clipboard, while Yes and No both use it up.
  EXPECT_EQ(clipboard.hasPicture(), !c.clipboardEmptied);
}

INSTANTIATE_TEST_SUITE_P(Answers, PrintScreenAnswer,
                         ::testing::Values(AnswerCase{Dialogs::Answer::Yes, 1, 0, true},
                                           AnswerCase{Dialogs::Answer::No, 0, 1, true},
                                           AnswerCase{Dialogs::Answer::Cancel, 0, 0, false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) {
                           // Gives each case a readable suffix. Cancel and any other answer fall
                           // to the default branch.
                           switch (info.param.answer) {
                             case Dialogs::Answer::Yes: return std::string("Yes");
                             case Dialogs::Answer::No: return std::string("No");
                             default: return std::string("Cancel");
                           }
                         });

// Only key 44 with p_bmp set to 1 opens the offer. The other keys, or p_bmp set to 0, leave no
// message. Cancel is the answer, so an offer goes no further than the question.
TEST_F(Capture, ThePrintScreenKeyOverTheGridOffersOnlyWithThePrintItemsOn) {
  struct {
    int key;
    int p_bmp;
    bool asks;
  } cases[] = {{44, 1, true}, {44, 0, false}, {80, 1, false}, {83, 1, false}, {27, 1, false}};
  for (const auto& c : cases) {
    clipboard.held = SolidPicture(20, 20);
    dialogs.messages.clear();
    dialogs.answer = Dialogs::Answer::Cancel;
    ed.st.p_bmp = c.p_bmp;
    // A fresh EditorInput is made for each case, over the same editor.
    EditorInput port(ed);
    port.編集エリア_KeyUp(c.key, 0);
    EXPECT_EQ(dialogs.messages.size(), c.asks ? 1u : 0u) << c.key << " p_bmp " << c.p_bmp;
  }
}

}  // namespace
