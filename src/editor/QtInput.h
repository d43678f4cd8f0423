#pragma once
// Qt's mouse and key events in the units the editor's procedures take.
#include <QPointF>
#include <Qt>

// 1 left, 2 right, 4 middle, or-ed for the buttons held during a move.
int ButtonCode(Qt::MouseButtons buttons);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftCode(Qt::KeyboardModifiers modifiers);
// The key's table code: Esc 27, Page Up 33, Page Down 34, End 35, Home 36, the arrows
// 37..40 (left, up, right, down), Print 44, Insert 45, Delete 46, a letter its upper-case
// ASCII code. 0 for any other key, which the editor does not pass on.
int KeyCodeFromQt(int key);
// A position in pixels as whole twips.
int ToTwips(qreal pixels);
