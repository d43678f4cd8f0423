/*
 * Puts a picture of the editor window, or the one the user's Print Screen left, on the clipboard,
 * then prints it on one page or writes it as a bitmap file. CaptureActiveWindow fills the
 * clipboard, and the capture-and-use functions check it before handing on to PrintClipboardPicture
 * or SaveClipboardBitmap. Those read the picture back from the clipboard. Printing goes through
 * the printer chooser, whose choice comes back in ed.wide->ChosenPrinter, and then PrintPage
 * begins, places, draws and ends a single page.
 */
#include "tools/Capture.h"

#include <QFileInfo>
#include <cerrno>

#include "model/Editor.h"
#include "model/Wait.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/PrinterBackend.h"
#include "programfile/FileWrite.h"
#include "tools/BitmapFile.h"
#include "tools/PrinterChooser.h"
#include "tools/PrintPlacement.h"

namespace {

constexpr int kPrintScreenKey = 44;
// The pause, in ms, before a capture started from a menu, so the closing menu is off the window.
constexpr int kMenuCloseWait = 300;

const QString kNoClipboardPicture = QStringLiteral("クリックボードが取得出来ませんでした。");
const QString kPrintScreenTitle = QStringLiteral("PrintScreen印刷出力の選択");
const QString kPrintScreenQuestion = QStringLiteral(
    "Alt+PrintScreenでQuillmora窓が取れています。\r"
    "      PrintScreenで全画面が取れています。\r"
    "『はい』 　　　 プリンタを指示して印刷\r"
    "『いいえ』　　　ビットマップでファイル保存\r"
    "『キャンセル』 選択を中止する");
const QString kBitmapFilter = QStringLiteral("*.bmp|*.BMP *.bmp");
const QString kBitmapTitle = QStringLiteral("BMPファイル保存");
const QString kBitmapNotWritten = QStringLiteral("ビットマップファイルを保存できませんでした　　\r");
const QString kPrintTitle = QStringLiteral("印刷");
const QString kPrintNotStarted = QStringLiteral("プリンタ「%1」で印刷を始められませんでした　　\r確認してください。");

void Tell(Editor& ed, const QString& title, const QString& text, Dialogs::Icon icon = Dialogs::Icon::None) {
  Tell(ed.svc.dialogs, title, text, icon);
}

bool ClipboardHasPicture(Editor& ed) { return ed.svc.clipboard && ed.svc.clipboard->hasPicture(); }

void EmptyClipboard(Editor& ed) {
  if (ed.svc.clipboard) ed.svc.clipboard->clear();
}

// Writes the bitmap file; 0 or the system's error number.
int WriteBitmap(const QString& path, const Picture& picture) {
  const QByteArray bytes = EncodeBitmapFile(picture);
  // No bytes, from a null picture or one too large for the format, is reported as EFBIG, on the
  // same message path as a write error.
  if (bytes.isEmpty()) return EFBIG;
  return WriteFileReplacing(path, bytes);
}

// The printer chooser, shown over the window; closed without a button it counts as 中止.
void ChoosePrinter(Editor& ed) {
  // The chooser leaves its choice in ed.wide->ChosenPrinter, which the caller reads once this
  // returns.
  PrinterChooser form6(ed.svc.printers, *ed.wide);
  form6.Form_Load();
  ed.view->showPrinterChooser(form6);
  form6.Form_QueryUnload();
}

// One page on the current printer with the picture placed on it.
void PrintPage(Editor& ed, PrinterBackend& printers, const Picture& picture) {
  const std::optional<PrinterBackend::Page> page = printers.beginPage();
  // With no page begun, the user is warned with the current printer's name and nothing is drawn.
  if (!page) {
    Tell(ed, kPrintTitle, kPrintNotStarted.arg(printers.currentPrinter()), Dialogs::Icon::Warning);
    return;
  }
  const PrintPlacement place = FitPictureOnPage(page->widthTwips, page->heightTwips, picture.width, picture.height);
  // A picture the placement cannot draw abandons the begun document instead of ending it.
  if (!place.drawn) {
    printers.abandonDocument();
    return;
  }
  printers.drawPicture(picture, place.left, place.top, place.width, place.height);
  printers.endDocument();
}

}  // namespace

QString ProposedBitmapName(const QDateTime& now) {
  const QDate d = now.date();
  const QTime t = now.time();
  // The year as year % 100, then month, day, hour, minute and second, each zero-padded to two
  // digits.
  return QString::asprintf("%02d%02d%02d-%02d%02d%02d.BMP", d.year() % 100, d.month(), d.day(), t.hour(), t.minute(),
                           t.second());
}

void PrintNo1_Click(Editor& ed) {
  WaitMilliseconds(ed, kMenuCloseWait);
  CaptureAndPrintWindow(ed);
}

void PrintNo2_Click(Editor& ed) {
  WaitMilliseconds(ed, kMenuCloseWait);
  CaptureAndSaveWindow(ed);
}

void CaptureActiveWindow(Editor& ed) {
  if (!ed.svc.clipboard) return;
  ed.svc.clipboard->clear();
  // A grab of our own window: a synthesised key could capture whichever window is active.
  const Picture shot = ed.view->grabWindow();
  // A null grab leaves the clipboard empty, so the callers' check tells the user that no picture
  // was taken.
  if (!shot.isNull()) ed.svc.clipboard->setPicture(shot);
}

void CaptureAndPrintWindow(Editor& ed) {
  CaptureActiveWindow(ed);
  if (ClipboardHasPicture(ed))
    PrintClipboardPicture(ed);
  else
    Tell(ed, QString(), kNoClipboardPicture);
}

void CaptureAndSaveWindow(Editor& ed) {
  CaptureActiveWindow(ed);
  if (ClipboardHasPicture(ed))
    SaveClipboardBitmap(ed);
  else
    Tell(ed, QString(), kNoClipboardPicture);
}

void OfferPrintScreenOutput(Editor& ed) {
  if (!ClipboardHasPicture(ed)) {
    Tell(ed, QString(), kNoClipboardPicture);
    return;
  }
  // Without a dialog service no question is asked, and the picture stays on the clipboard.
  if (!ed.svc.dialogs) return;
  Dialogs::Message m;
  m.title = kPrintScreenTitle;
  m.text = kPrintScreenQuestion;
  m.icon = Dialogs::Icon::Question;
  m.buttons = Dialogs::Buttons::YesNoCancel;
  // The second button, いいえ, is the default, so saving to a file is the preselected answer.
  m.defaultButton = Dialogs::DefaultButton::Second;
  switch (ed.svc.dialogs->message(m)) {
    case Dialogs::Answer::Yes: PrintClipboardPicture(ed); break;
    case Dialogs::Answer::No: SaveClipboardBitmap(ed); break;
    // Ok and Cancel leave the clipboard as it is.
    case Dialogs::Answer::Ok:
    case Dialogs::Answer::Cancel: break;
  }
}

void SaveClipboardBitmap(Editor& ed) {
  EditorState& s = ed.st;
  // Read before the dialog; a null picture shows up only after a name is chosen, as error -1.
  const Picture picture = ed.svc.clipboard ? ed.svc.clipboard->picture() : Picture();
  Dialogs::FileRequest request;
  request.save = true;
  request.filter = kBitmapFilter;
  request.confirmOverwrite = true;
  const QDateTime now = ed.svc.clock ? ed.svc.clock->localDateTime() : QDateTime::currentDateTime();
  request.fileName = ProposedBitmapName(now);
  if (!s.LastDirectory.isEmpty()) request.initialDir = s.LastDirectory;
  const QString chosen = ed.svc.dialogs ? ed.svc.dialogs->chooseFile(request) : QString();
  if (!chosen.isEmpty()) {
    // -1 stands for no picture, 0 for a written file, and a positive value for the system error
    // number from WriteBitmap.
    const int error = picture.isNull() ? -1 : WriteBitmap(chosen, picture);
    if (error < 0) {
      Tell(ed, kBitmapTitle, kBitmapNotWritten + kNoClipboardPicture, Dialogs::Icon::Warning);
    } else if (error == 0) {
      // The saved file's own folder, whatever text its name shares with the folder's.
      s.LastDirectory = QFileInfo(chosen).absolutePath();
      // A trailing slash is added once: /data/pics becomes /data/pics/, and the folder then shows
      // in Text4.
      if (!s.LastDirectory.endsWith(u'/')) s.LastDirectory += u'/';
      s.ui.text4 = s.LastDirectory;
      ed.changed(UiPart::Text4);
    } else {
      Tell(ed, kBitmapTitle, kBitmapNotWritten + WriteFailureReason(error), Dialogs::Icon::Warning);
    }
  }
  EmptyClipboard(ed);
}

void PrintClipboardPicture(Editor& ed) {
  ChoosePrinter(ed);
  const QString chosen = ed.wide->ChosenPrinter;
  PrinterBackend* printers = ed.svc.printers;
  // With no printer chosen, or no printer service, nothing is printed and only the clipboard is
  // emptied.
  if (!chosen.isEmpty() && printers) {
    const Picture picture = ed.svc.clipboard ? ed.svc.clipboard->picture() : Picture();
    // A null picture prints nothing and tells the user nothing.
    if (!picture.isNull()) {
      // The first printer of that name becomes the current one; with none, the current stays.
      if (printers->printerNames().contains(chosen)) printers->setCurrentPrinter(chosen);
      PrintPage(ed, *printers, picture);
    }
  }
  EmptyClipboard(ed);
}

void PrintScreenKeyUp(Editor& ed, int KeyCode) {
  if (KeyCode == kPrintScreenKey && ed.st.p_bmp == 1) OfferPrintScreenOutput(ed);
}
