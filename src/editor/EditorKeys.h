#pragma once

struct Editor;

// The editor's keys, fed by the canvas and the icon pictures while they have the focus.
// KeyCode is the key's table code (Esc 27, Page Up 33, ..., a letter its upper-case
// ASCII code); Shift, Ctrl and Alt are not looked at.
void HandleEditorKey(Editor& ed, int KeyCode);
