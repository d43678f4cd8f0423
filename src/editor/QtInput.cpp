/*
 * Converts Qt mouse buttons, modifiers, key codes and pixel positions into the integer codes and
 * twip units the editor's handlers take.
 */
#include "editor/QtInput.h"

#include <QtMath>

#include "model/EditorState.h"

int ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  // The bits are or-ed together; for example, left and right held together give 1 | 2 = 3.
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= 1;
  if (modifiers & Qt::ControlModifier) code |= 2;
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

int KeyCodeFromQt(int key) {
  // Qt's letter keys are contiguous, so Key_C maps to 'A' + 2, which is 67.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  switch (key) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    // Print falls through to SysReq, so both give 44.
    case Qt::Key_Print:
    // With Alt held, the Print key arrives as SysReq.
    case Qt::Key_SysReq: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: return 0;
  }
}

// qRound rounds to the nearest whole twip, with halves going away from zero.
int ToTwips(qreal pixels) { return qRound(pixels * kTwipsPerPixel); }
