#pragma once
#include <QPlainTextEdit>

#include "icons/TextBoxWidget.h"

// The text box a MultiLineTextBox keeps inside, which takes the keys and the mouse. Tests
// reach it to send keys and clicks, to place the cursor and to see where the pieces lie;
// the program itself never does.
inline QPlainTextEdit* Inside(const MultiLineTextBox* box) { return qobject_cast<QPlainTextEdit*>(box->focusProxy()); }
