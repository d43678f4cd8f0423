#pragma once
// The windows around the editor: the start screen Form0, the splash Form4, the help window
// Form2 and the sample chooser Form3. Their handlers decide on this state; the windows show
// it through the view and forward their events, in twips, to the handlers.

#include <QString>
#include <array>

class Dialogs;
class InstanceGuard;
class MemoryStatus;
struct ProgramWide;

// Where a window is and whether it is up. Places and sizes in twips, the outer size.
struct FormState {
  bool loaded = false;
  bool visible = false;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

struct StartScreenState : FormState {
  int StartPending = 0;  // 1: an editor start waits for Timer1
  int Timer1 = 0;        // interval in ms, 0 stopped
  std::array<bool, 4> 噴出し{};  // the balloons over the four buttons
  QString Text1;         // hidden: the pointer's last position
};

struct HelpState : FormState {
  int ListIndex = -1;  // the selected row, -1 none
  QString Text1;       // the topic text shown
  bool Text1Visible = false;
};

inline constexpr int kSampleSteps = 5;

struct ChooserState : FormState {
  int SelectedStep = 0;
  int StartPending = 0;
  int Timer1 = 0;
  std::array<bool, kSampleSteps> Image5Visible{};  // the pale step buttons
  std::array<bool, kSampleSteps> Image7Visible{};  // the bright ones at the same places
  std::array<int, kSampleSteps> Image5Top{};
  bool image6Visible = false;  // the frame behind the description
  int image6Left = 0;
  int image6Top = 0;
  QString Text1;  // the step's description
  bool Text1Visible = false;
  int text2Left = 0;  // the focus holder, moved out of sight
};

enum class ScreenForm { Form0, Form2, Form3, Form4 };

class ScreensView {
 public:
  virtual ~ScreensView() = default;
  // The form's state changed: show it (visibility, place, pictures, texts).
  virtual void formChanged(ScreenForm form) = 0;
  // The form's Timer1 was given an interval: start it anew with it, or stop it at 0.
  virtual void timerChanged(ScreenForm form) = 0;
  // Load the editor (its start-up reads StartMode) at this place and show it.
  virtual void openEditor(int leftTwips, int topTwips) = 0;
  // The program ends.
  virtual void endProgram() = 0;
  // The chooser's focus holder takes the keyboard focus.
  virtual void focusChooserText2() = 0;
};

class NullScreensView : public ScreensView {
 public:
  void formChanged(ScreenForm) override {}
  void timerChanged(ScreenForm) override {}
  void openEditor(int, int) override {}
  void endProgram() override {}
  void focusChooserText2() override {}
};

struct Screens {
  StartScreenState form0;
  FormState form4;  // the splash
  HelpState form2;
  ChooserState form3;
  int ScreenWidth = 0;  // twips
  int ScreenHeight = 0;
  bool ended = false;  // once the program ends, no handler does anything more

  ProgramWide* wide = nullptr;  // never null while the handlers run
  Dialogs* dialogs = nullptr;
  MemoryStatus* memory = nullptr;
  InstanceGuard* guard = nullptr;
  ScreensView* view = nullptr;  // never null

  void changed(ScreenForm f) { view->formChanged(f); }
};

// Centred on the screen: whole-number halves.
void CentreOnScreen(const Screens& s, FormState& form);
// Shows a secondary window (the help window, the chooser), loading it first if it is not
// loaded; ShowFormAt first puts it at a place.
using FormLoad = void (*)(Screens&);
void ShowForm(Screens& s, FormState& form, ScreenForm which, FormLoad load);
void ShowFormAt(Screens& s, FormState& form, ScreenForm which, FormLoad load, int left, int top);
// Shows the splash centred over a window: its own half exact, the splash's a whole number.
void ShowSplashOver(Screens& s, const FormState& over);
void HideSplash(Screens& s);
// Shows the start screen, first moved to a place when one is given.
void ShowStartScreen(Screens& s);
void ShowStartScreenAt(Screens& s, int left, int top);
// Ends the program: nothing runs after it.
void EndProgram(Screens& s);
