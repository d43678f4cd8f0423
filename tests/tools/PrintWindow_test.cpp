/*
 * Exercises printing from the editor: the chooser dialog over a PrinterChooser model fed by fake
 * printers, saving the window as a bitmap, printing it through the chooser onto a PDF that PdfPage
 * reads back, and the Qt printer backend on its own. Twips become PDF points at 20 to 1, so
 * offsets of 800 and 400 twips appear as 40 and 20 points. The one test that reaches a real queue
 * runs only when an environment variable names an installed one.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "editor/EditorWindow.h"
#include "PdfPage.h"
#include "platform/QtClipboard.h"
#include "platform/QtPicture.h"
#include "platform/QtPrinterBackend.h"
#include "support/RecordingDialogs.h"
#include "ToolFakes.h"
#include "tools/Capture.h"
#include "tools/PrinterChooserWindow.h"
#include "tools/PrintPlacement.h"

namespace {

// --- The chooser window -----------------------------------------------------------------

struct ChooserWindow : ::testing::Test {
  // Form_Load runs before the window is built, so the list and selection the window shows come
  // from the loaded model.
  ChooserWindow() {
    form6.Form_Load();
    window = std::make_unique<PrinterChooserWindow>(form6, nullptr);
    window->show();
    QApplication::processEvents();
  }
  // Members are built in declaration order, so printers and wide exist before form6 takes them.
  FakePrinters printers;
  ProgramWide wide;
  PrinterChooser form6{&printers, wide};
  std::unique_ptr<PrinterChooserWindow> window;
};

TEST_F(ChooserWindow, ShowsTheTextsAndThePrintersWithTheCurrentOneSelected) {
  EXPECT_EQ(window->windowTitle(), QStringLiteral("プリンタの選択"));
  EXPECT_EQ(window->Command1()->text(), QStringLiteral("印刷"));
  EXPECT_EQ(window->Command2()->text(), QStringLiteral("中止"));
  EXPECT_EQ(window->cmdPriProperty()->text(), QStringLiteral("プロパティ"));
  EXPECT_EQ(window->Label1()->text(), QStringLiteral("用紙はA4横置で固定です"));
  EXPECT_EQ(window->size(), QSize(370, 64));
  EXPECT_FALSE(window->Combo1()->isEditable());
  ASSERT_EQ(window->Combo1()->count(), 3);
  EXPECT_EQ(window->Combo1()->itemText(0), QStringLiteral("事務所"));
  EXPECT_EQ(window->Combo1()->currentText(), QStringLiteral("Laser-2F"));
  // The screenshot is saved only when the environment variable names a path.
  if (qEnvironmentVariableIsSet("QUILLMORA_CHOOSER_SHOT"))
    window->grab().save(qEnvironmentVariable("QUILLMORA_CHOOSER_SHOT"));
}

TEST_F(ChooserWindow, PrintTakesTheEntryChosenInTheList) {
  // setCurrentIndex alone does not emit activated in Qt, so the test emits it to stand for a
  // user's pick. The pick changes the current printer before Print is pressed.
  window->Combo1()->setCurrentIndex(2);
  emit window->Combo1()->activated(2);
  EXPECT_EQ(printers.current, QStringLiteral("PDF"));
  QTest::mouseClick(window->Command1(), Qt::LeftButton);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(window->result(), QDialog::Accepted);
  EXPECT_EQ(wide.ChosenPrinter, QStringLiteral("PDF"));
}

TEST(ChooserWindowLeft, ByCancelFrameOrEscChoosesNothing) {
  using Leave = std::function<void(PrinterChooserWindow&)>;
  const Leave cancel = [](PrinterChooserWindow& w) { QTest::mouseClick(w.Command2(), Qt::LeftButton); };
  const Leave frame = [](PrinterChooserWindow& w) { w.close(); };
  const Leave esc = [](PrinterChooserWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); };
  // Each way of leaving gets fresh objects with an earlier choice set. Every one must reject the
  // dialog, clear the choice and unload the model.
  for (const Leave& leave : {cancel, frame, esc}) {
    FakePrinters printers;
    ProgramWide wide;
    wide.ChosenPrinter = QStringLiteral("earlier");
    PrinterChooser form6(&printers, wide);
    form6.Form_Load();
    PrinterChooserWindow w(form6, nullptr);
    w.show();
    QApplication::processEvents();
    leave(w);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
    EXPECT_TRUE(form6.Unloaded);
  }
}

TEST_F(ChooserWindow, PropertiesAreAskedForTheSelectedPrinter) {
  QTest::mouseClick(window->cmdPriProperty(), Qt::LeftButton);
  EXPECT_EQ(printers.properties, QStringList{QStringLiteral("Laser-2F")});
  // Asking for properties leaves the dialog open.
  EXPECT_TRUE(window->isVisible());
}

// --- The editor window: capture, save and print ------------------------------------------

struct WindowCapture : ::testing::Test {
  // The window takes its services when it is built, so the fakes and the clipboard wrapper must be
  // in place before make_unique. It is shown and events are processed so it can be grabbed.
  WindowCapture() {
    EXPECT_TRUE(dir.isValid());
    EditorWindow::Platform p;
    p.wide = &wide;
    p.services.beeper = &beeper;
    p.services.dialogs = &dialogs;
    p.services.clock = &clock;
    p.services.clipboard = &clipboard;
    window = std::make_unique<EditorWindow>(p);
    window->load(QStringLiteral("P"));
    window->show();
    QApplication::processEvents();
  }
  QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }

  QTemporaryDir dir;
  ProgramWide wide;
  CountingBeeper beeper;
  RecordingDialogs dialogs;
  FixedClock clock;
  QtClipboard clipboard;
  std::unique_ptr<EditorWindow> window;
};

TEST_F(WindowCapture, TheFileMenuSavesTheWindowAsABitmap) {
  ASSERT_TRUE(window->action(MenuItem::PrintNo2)->isVisible()) << "the P switch shows the items";
  const QString file = path(QStringLiteral("150903-140509.BMP"));
  // The file dialog answers with this path. The clipboard gets text first so that its emptying can
  // be seen.
  dialogs.chosenPaths << file;
  QGuiApplication::clipboard()->setText(QStringLiteral("older"));

  window->action(MenuItem::PrintNo2)->trigger();

  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // BM is the bitmap file signature.
  EXPECT_EQ(f.read(2), QByteArray("BM"));
  const QImage saved(file);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), window->size());
  // What was saved is the window: same pixels as a fresh grab at a few places.
  const QImage now = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (QPoint at : {QPoint(5, 5), QPoint(100, 130), QPoint(saved.width() - 3, saved.height() - 3)})
    EXPECT_EQ(saved.pixel(at), now.pixel(at)) << at.x() << "," << at.y();
  // The saved file's folder is remembered, with a trailing slash.
  EXPECT_EQ(window->editor().st.LastDirectory, dir.path() + QLatin1Char('/'));
  EXPECT_FALSE(clipboard.hasPicture());
  EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << "the clipboard is emptied";
}

TEST_F(WindowCapture, TheWindowIsPrintedOnAnA4LandscapePdfThroughTheChooser) {
  const QString pdf = path(QStringLiteral("page.pdf"));
  std::unique_ptr<QtPrinterBackend> printers = QtPrinterBackend::toPdf(pdf, QStringLiteral("PDF"));
  window->editor().svc.printers = printers.get();

  QString preselected;
  bool chooserSeen = false;
  // Triggering the print item runs the chooser modally and blocks. A zero-delay timer, fired from
  // inside that modal loop, finds the chooser, notes the preselected printer and presses Print.
  QTimer::singleShot(0, [&] {
    auto* chooser = qobject_cast<PrinterChooserWindow*>(QApplication::activeModalWidget());
    if (!chooser) return;
    chooserSeen = true;
    preselected = chooser->Combo1()->currentText();
    QTest::mouseClick(chooser->Command1(), Qt::LeftButton);
  });
  const QSize windowSize = window->size();
  window->action(MenuItem::PrintNo1)->trigger();

  ASSERT_TRUE(chooserSeen);
  EXPECT_EQ(preselected, QStringLiteral("PDF"));
  EXPECT_EQ(wide.ChosenPrinter, QStringLiteral("PDF"));
  const std::optional<PdfPage> page = ReadPdfPage(pdf);
  ASSERT_TRUE(page);
  // A4 landscape is 16840 × 11900 twips, which at 20 twips a point is 842 × 595.
  EXPECT_NEAR(page->size.width(), 842, 0.5);
  EXPECT_NEAR(page->size.height(), 595, 0.5);
  ASSERT_EQ(page->images.size(), 1u);
  const QRectF r = page->images[0];
  // 800 twips from the left and 400 from the top, the window's proportions kept, within
  // the right and bottom margins.
  EXPECT_NEAR(r.left(), 40, 0.1);
  EXPECT_NEAR(r.top(), 20, 0.1);
  EXPECT_NEAR(r.width() / r.height(), double(windowSize.width()) / windowSize.height(), 0.01);
  // Margins of 1000 and 700 twips are 50 and 35 points.
  EXPECT_LE(r.right(), 842 - 50 + 0.1);
  EXPECT_LE(r.bottom(), 595 - 35 + 0.1);
  EXPECT_TRUE(r.right() > 842 - 50 - 1 || r.bottom() > 595 - 35 - 1) << "it fills the page as far as it can";
  EXPECT_FALSE(clipboard.hasPicture());
}

TEST(PdfPrinter, DrawsThePictureWhereThePlacementSaysWithoutLossyCompression) {
  QTemporaryDir dir;
  const QString pdf = dir.path() + QStringLiteral("/p.pdf");
  std::unique_ptr<QtPrinterBackend> printers = QtPrinterBackend::toPdf(pdf, QStringLiteral("PDF"));
  EXPECT_EQ(printers->printerNames(), QStringList{QStringLiteral("PDF")});
  // The PDF backend's page is the whole A4 landscape sheet in twips.
  const std::optional<PrinterBackend::Page> area = printers->beginPage();
  ASSERT_TRUE(area);
  EXPECT_EQ(area->widthTwips, 16840);
  EXPECT_EQ(area->heightTwips, 11900);
  // The placement from the A4 fit case: 800, 400, 14400 and 10800 twips become 40, 20, 720 and 540
  // points.
  printers->drawPicture(SolidPicture(800, 600), 800, 400, 14400, 10800);
  printers->endDocument();

  const std::optional<PdfPage> page = ReadPdfPage(pdf);
  ASSERT_TRUE(page);
  EXPECT_NEAR(page->size.width(), 842, 0.5);
  EXPECT_NEAR(page->size.height(), 595, 0.5);
  ASSERT_EQ(page->images.size(), 1u);
  EXPECT_NEAR(page->images[0].left(), 40, 0.05);
  EXPECT_NEAR(page->images[0].top(), 20, 0.05);
  EXPECT_NEAR(page->images[0].width(), 720, 0.05);
  EXPECT_NEAR(page->images[0].height(), 540, 0.05);
  // Flate means the image was stored losslessly rather than as DCT (JPEG) data.
  EXPECT_EQ(page->imageFilters, QStringList{QStringLiteral("Flate")});
}

TEST(PdfPrinter, APrinterThatIsNotThereCannotStart) {
  QTemporaryDir dir;
  std::unique_ptr<QtPrinterBackend> printers = QtPrinterBackend::toPdf(dir.path() + QStringLiteral("/p.pdf"),
                                                                       QStringLiteral("PDF"));
  // An unknown printer name makes beginPage return no page, for the PDF backend and the system one
  // alike.
  printers->setCurrentPrinter(QStringLiteral("どこにも無い"));
  EXPECT_FALSE(printers->beginPage());
  QtPrinterBackend system;
  system.setCurrentPrinter(QStringLiteral("どこにも無いプリンタ"));
  EXPECT_FALSE(system.beginPage());
}

// A real print queue, only where the one running the tests names one to use: nothing is
// ever sent to a printer unasked.
TEST(SystemPrinter, PrintsOnTheQueueNamedForTests) {
  const QString queue = qEnvironmentVariable("QUILLMORA_TEST_PRINTER");
  // Skipped unless the variable names a queue that the system lists.
  if (queue.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(queue))
    GTEST_SKIP() << "no print queue named in QUILLMORA_TEST_PRINTER";
  QtPrinterBackend printers;
  EXPECT_TRUE(printers.printerNames().contains(queue));
  printers.setCurrentPrinter(queue);
  const std::optional<PrinterBackend::Page> area = printers.beginPage();
  ASSERT_TRUE(area);
  // A4 landscape: wider than high, within the sheet.
  EXPECT_GT(area->widthTwips, area->heightTwips);
  EXPECT_LE(area->widthTwips, 16840);
  // The page area the queue reports goes through the same fit that the PDF test uses.
  const PrintPlacement place = FitPictureOnPage(area->widthTwips, area->heightTwips, 800, 600);
  ASSERT_TRUE(place.drawn);
  printers.drawPicture(SolidPicture(800, 600), place.left, place.top, place.width, place.height);
  printers.endDocument();
}

}  // namespace
