#pragma once
#include <QString>
#include <cstdint>

struct Editor;

// The message area text2 and the sheet-button colours: every subsystem reports here.
void ShowStatusMessage(Editor& ed, const QString& message);
void ResetMessageArea(Editor& ed);
void ShowDefaultHint(Editor& ed);
void SetMessage(Editor& ed, const QString& text, uint32_t bgr);  // caption and colour at once
void BeepTwice(Editor& ed);
void HighlightProgramTab(Editor& ed);

extern const char* const kDefaultHint;
