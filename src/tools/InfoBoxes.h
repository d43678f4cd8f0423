#pragma once
// The version, About and memory boxes, offered by every main window.

#include <QString>
#include <cstdint>

#include "platform/Dialogs.h"

class MemoryStatus;
struct MemoryFigures;

// A byte count in kilobytes, to the nearest whole number, a half going to the even neighbour.
int64_t KiloBytes(int64_t bytes);

Dialogs::Message VersionBox();
Dialogs::Message AboutBox();
Dialogs::Message MemoryBox(const MemoryFigures& figures);

// The help menu's two items; nothing is shown without dialogs.
void バージョン_Click(Dialogs* dialogs);
void Quillmora_Click(Dialogs* dialogs);

// Reads the memory figures now and shows them; returns when the box is closed.
void ShowMemoryInfo(Dialogs* dialogs, MemoryStatus* memory);
