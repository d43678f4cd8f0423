#pragma once
// A picture of the editor window, printed on one A4 landscape page through the printer
// chooser or saved as a bitmap file. The picture travels through the clipboard, and each
// capture is used once: printing and saving empty the clipboard at their end.

#include <QDateTime>
#include <QString>

struct Editor;

// The file menu's 印刷 Ａ４横１枚 and 印刷 BMPファイル: a short pause (the menu closes), then
// capture and print or save.
void PrintNo1_Click(Editor& ed);
void PrintNo2_Click(Editor& ed);

// Capture, then print or save; with no picture on the clipboard afterwards the user is told
// and nothing else happens. The editor keys P and S and the message-area zones call these.
void CaptureAndPrintWindow(Editor& ed);
void CaptureAndSaveWindow(Editor& ed);

// Puts a picture of the editor window on the clipboard (empties it first, so a failed
// capture leaves no older picture to print).
void CaptureActiveWindow(Editor& ed);

// Asks what to do with the picture the user's own Print Screen left on the clipboard.
void OfferPrintScreenOutput(Editor& ed);

// The save dialog and the bitmap file.
void SaveClipboardBitmap(Editor& ed);

// The printer chooser, then one printed page.
void PrintClipboardPicture(Editor& ed);

// A key released over the grid: Print Screen (44) offers the clipboard's picture while the
// print items are on (p_bmp = 1).
void PrintScreenKeyUp(Editor& ed, int KeyCode);

// The name the save dialog proposes: "yymmdd-hhmmss.BMP" for the given moment.
QString ProposedBitmapName(const QDateTime& now);
