#pragma once

struct Editor;

// The value labels D1..D3 of icon n, drawn from its parameter string.
void ShowIconLabels(Editor& ed, int n);
void ShowAllIconLabels(Editor& ed);
void HideIconLabels(Editor& ed, int n);
