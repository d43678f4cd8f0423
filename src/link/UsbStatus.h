#pragma once
#include <QString>

#include "model/UsbStatusWindow.h"



struct Editor;

// The USB status window Form5 (EditorState::Form5): its texts, its place centred over the
// editor window, and whether it is shown. While it is shown a send is refused.
void CentreUsbStatus(Editor& ed);
void SetUsbStatusTexts(Editor& ed, const QString& caption, const QString& label);
void SetUsbStatusVisible(Editor& ed, bool visible);
