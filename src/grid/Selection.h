#pragma once

struct Editor;

// The selection (C = 1) and the marks: the blink of marked cells, cancelling them, and the
// icon description the tray and a drag show in the message area.
void ShowIconDescription(Editor& ed, int kind);
void Timer2_Timer(Editor& ed);
void 解除_Click(Editor& ed);
void ClearCellSelection(Editor& ed);
void ReleasePaletteIcon(Editor& ed);
void ClearBoxStartMark(Editor& ed);
void ResetBoxSelection(Editor& ed);
void ResetClickState(Editor& ed);

// Marks an icon cell as offending: it blinks until the selection is cleared.
void MarkCell(Editor& ed, int cell);
