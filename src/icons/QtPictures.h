#pragma once
#include <QPixmap>
#include <QPoint>

#include "model/TrayPlaces.h"

// Every picture the program shows is drawn here with QPainter, once, and kept: the editor
// repaints up to a hundred icons at a time, so each call after the first only hands back
// the stored pixmap (same cacheKey). Call these only after the QApplication exists.

// 48x48 face of icon kind 0..30 for the grid. The bottom 14 rows are a plain band because
// the value labels are drawn over the lower part of a face. Kinds outside 0..30 get the
// plain grey tile of the unused kinds.
QPixmap IconFace(int kind);

// 32x32 tray button for kind 0..25: the face's picture, smaller, on a raised button.
// Other kinds get an empty raised button.
QPixmap TrayPicture(int kind);

inline constexpr int kTrayButtonSize = 32;
inline constexpr int kTrayGap = 2;

// The frame behind the 26 tray buttons: their two rows of 13, as the tray lays them out,
// with a 2 px rim (421x70).
QPixmap TrayFrame();

// Top-left of kind's button inside TrayFrame(). The rows group the kinds by use.
QPoint TrayButtonOrigin(int kind);

// The overview map of the whole canvas (157x66): a light grid of 50x30 cells.
QPixmap OverviewPicture();

enum class EditImageKind { Copy, Move, Cancel, Delete };

// 48x48 editing buttons: copy, move, cancel the selection, delete.
QPixmap EditImage(EditImageKind k);

// 48x48 undo button: 0 when there is something to undo, 1 (greyed) when there is not.
QPixmap UndoPicture(int which);

// 64x48 check button: 0 nothing checked yet, 1 and 2 after the first and second stage,
// 3 the check passed and the program is ready to send. Out-of-range stages clamp.
QPixmap GrammarPicture(int stage);

// 32x32 window icon.
QPixmap AppLogo();
