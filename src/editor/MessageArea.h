#pragma once
#include <QString>

struct Editor;

// The message area text2, the blink, the sheet-button colours and cancelling a selection.
void ShowStatusMessage(Editor& ed, const QString& message);
void ResetMessageArea(Editor& ed);
void ShowDefaultHint(Editor& ed);
void ShowIconDescription(Editor& ed, int kind);
void SetMessage(Editor& ed, const QString& text, uint32_t bgr);  // caption and colour at once
void BeepTwice(Editor& ed);
void HighlightProgramTab(Editor& ed);
void Timer2_Timer(Editor& ed);
void 解除_Click(Editor& ed);
void ClearCellSelection(Editor& ed);
void ReleasePaletteIcon(Editor& ed);
void ClearBoxStartMark(Editor& ed);
void ResetBoxSelection(Editor& ed);
void ResetClickState(Editor& ed);

// Marks an icon cell as offending: it blinks until the selection is cleared.
void MarkCell(Editor& ed, int cell);

extern const char* const kDefaultHint;
