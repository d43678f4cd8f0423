#pragma once
// A view that records what the procedures ask the window to do.

#include <vector>

#include "model/Editor.h"
#include "platform/Beeper.h"

struct FilledBox {
  int left, top, right, bottom;
  uint32_t bgr;
  bool operator==(const FilledBox&) const = default;
};

class RecordingView : public EditorView {
 public:
  void fillBox(int l, int t, int r, int b, uint32_t c) override { boxes.push_back({l, t, r, b, c}); }
  void iconChanged(int n) override { icons.push_back(n); }
  void iconLabelsChanged(int n) override { labels.push_back(n); }
  void uiChanged(UiPart p) override { parts.push_back(p); }
  void focusCanvas() override { ++focus; }
  void clear() {
    boxes.clear();
    icons.clear();
    labels.clear();
    parts.clear();
  }
  std::vector<FilledBox> boxes;
  std::vector<int> icons;
  std::vector<int> labels;
  std::vector<UiPart> parts;
  int focus = 0;
};

class CountingBeeper : public Beeper {
 public:
  void beep() override { ++count; }
  int count = 0;
};

// An editor wired to a recording view and a counting beeper, not yet started.
struct TestEditor {
  TestEditor() {
    ed.view = &view;
    ed.wide = &wide;
    ed.svc.beeper = &beeper;
  }
  Editor ed;
  RecordingView view;
  CountingBeeper beeper;
  ProgramWide wide;
};
