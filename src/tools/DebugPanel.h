#pragma once

struct Editor;

void HideDebugPanel(Editor& ed);
