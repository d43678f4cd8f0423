#pragma once

struct Editor;

// Empties the property panel and hides 設定.
void ClearPropertyArea(Editor& ed);
