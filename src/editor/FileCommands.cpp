#include "editor/ProgramLoad.h"
#include "editor/FileCommands.h"

#include <QFileInfo>

#include "editor/Memo.h"
#include "editor/StartUp.h"
#include "editor/Undo.h"
#include "grid/GridEdits.h"
#include "grid/GridPainter.h"
#include "grid/Selection.h"
#include "icons/PropertyPanel.h"
#include "icons/ValueLabels.h"
#include "model/CheckState.h"
#include "model/Colour.h"
#include "model/Editor.h"
#include "model/MessageArea.h"
#include "platform/Beeper.h"
#include "platform/Dialogs.h"
#include "programfile/CheckedProgram.h"
#include "programfile/ProgramFile.h"

namespace {

const QString kMissingFile = QStringLiteral("ファイルが有りません　　\r確認してください。");
const QString kDamagedFile = QStringLiteral("ファイルが壊れています　　\r");
const QString kOtherLanguage =
    QStringLiteral("このファイルは異なった言語で作成されています。\rロボットが正常に動かない可能性があります。\r");
const QString kUnsavedWork = QStringLiteral("現在のプログラムエリアに編集中が有れば消えます。　　\rよろしいですか？");

bool CurrentSheetModified(const EditorState& s) { return s.currentSheetValid() && s.SheetModified[s.CurrentSheet] == 1; }

// The file commands' boxes warn unless they say otherwise.
void Tell(Editor& ed, const QString& title, const QString& text, Dialogs::Icon icon = Dialogs::Icon::Warning) {
  Tell(ed.svc.dialogs, title, text, icon);
}

// A Yes/No question with No preselected; true on Yes.
bool Ask(Editor& ed, const QString& title, const QString& text, Dialogs::Icon icon = Dialogs::Icon::Warning) {
  if (!ed.svc.dialogs) return true;
  Dialogs::Message m;
  m.title = title;
  m.text = text;
  m.icon = icon;
  m.buttons = Dialogs::Buttons::YesNo;
  m.defaultButton = Dialogs::DefaultButton::Second;
  return ed.svc.dialogs->message(m) == Dialogs::Answer::Yes;
}

void TellMissingFile(Editor& ed, const QString& title) {
  Tell(ed, title, kMissingFile);
  if (ed.svc.beeper) ed.svc.beeper->beep();
}

void SetSheetCaption(Editor& ed, const QString& caption) {
  if (!ed.st.currentSheetValid()) return;
  ed.st.ui.sheetCaption[ed.st.CurrentSheet] = caption;
  ed.changed(UiPart::SheetButtons);
}

// Shows the file dialog. A chosen file becomes LastFileTitle, its folder LastDirectory, and
// its full path is returned; a cancelled dialog empties LastFileTitle and returns nothing.
QString ChooseProgramFile(Editor& ed, Dialogs::FileRequest request) {
  EditorState& s = ed.st;
  request.filter = QString::fromUtf8(kProgramFileFilter);
  request.initialDir = s.LastDirectory;
  const QString chosen = ed.svc.dialogs ? ed.svc.dialogs->chooseFile(request) : QString();
  const QFileInfo file(chosen);
  if (chosen.isEmpty() || file.fileName().isEmpty()) {
    s.LastFileTitle.clear();
    return {};
  }
  s.LastFileTitle = file.fileName();
  // The chosen file's own folder, whatever text its name shares with the folder's.
  s.LastDirectory = file.absolutePath();
  if (!s.LastDirectory.endsWith(u'/')) s.LastDirectory += u'/';
  s.ui.text4 = s.LastDirectory;
  ed.changed(UiPart::Text4);
  return s.LastDirectory + s.LastFileTitle;
}

// Tells why a chosen file could not be read at all (missing, no regular file, longer than
// any program file); false when it was read. Nothing has changed in either case.
bool TellUnreadFile(Editor& ed, ProgramFileStatus status, const QString& title) {
  switch (status) {
    case ProgramFileStatus::CannotOpen: TellMissingFile(ed, title); return true;
    case ProgramFileStatus::TooLarge:
      Tell(ed, title, QStringLiteral("ファイルが大きすぎます（8MBまで）　　\r確認してください。"));
      return true;
    default: return false;
  }
}

// Writes the program on the grid; a failure is told in a box with this title.
bool WriteReporting(Editor& ed, const QString& path, const QString& title) {
  const ProgramFileWriteResult r = WriteProgramFile(ed, path);
  if (!r.ok) Tell(ed, title, r.error);
  return r.ok;
}

}  // namespace

void ClearProgram(Editor& ed) {
  EditorState& s = ed.st;
  s.e_click = -1;
  s.BoxF = -1;
  ReleasePaletteIcon(ed);
  // The panel showed the icon at the mark, which is gone.
  ClearPropertyArea(ed);
  for (int x = 0; x < kGridCols; ++x) {
    for (int y = 0; y < kGridRows; ++y) {
      s.Pic[x][y] = kEmpty;
      s.C[x][y] = 0;
      DrawGridCell(ed, x, y, kWhite);
    }
  }
  for (int n = 0; n < kMaxIcons; ++n) {
    s.Z[n] = -1;
    s.Palam[n] = QStringLiteral("***");
    SetIconVisible(ed, n, false);
    HideIconLabels(ed, n);
  }
  s.Z[kMaxIcons] = -1;
  s.Palam[kMaxIcons] = QStringLiteral("***");
  s.ui.List1.clear();
  ed.changed(UiPart::DebugDisplays);
  if (s.currentSheetValid()) {
    s.SheetFileName[s.CurrentSheet].clear();
    SetSheetCaption(ed, QStringLiteral("プログラム") + QString::number(s.CurrentSheet + 1));
  }
  PlaceBeginEnd(ed);
  SetMemoByProgram(ed, QStringLiteral("プログラム履歴　メモ"));
  ShowDefaultHint(ed);
  ResetGrammarState(ed);
  if (s.currentSheetValid()) s.SheetModified[s.CurrentSheet] = 0;
}

void 新規_Click(Editor& ed) {
  if (!CurrentSheetModified(ed.st) || Ask(ed, QStringLiteral("新規読み込み"), kUnsavedWork)) ClearProgram(ed);
  ResetGrammarState(ed);
}

void 開く_Click(Editor& ed) {
  EditorState& s = ed.st;
  if (!s.currentSheetValid()) return;
  if (CurrentSheetModified(s) && !Ask(ed, QStringLiteral("ファイルを開く"), kUnsavedWork)) {
    ResetGrammarState(ed);
    return;
  }
  ReleasePaletteIcon(ed);
  Dialogs::FileRequest request;
  request.title = QStringLiteral("開く");
  request.fileMustExist = true;
  const QString path = ChooseProgramFile(ed, request);
  if (path.isEmpty()) return;

  const QString title = QStringLiteral("読み出しメッセージ");
  const ProgramFileStatus status = ReadProgramFile(ed, path);
  if (TellUnreadFile(ed, status, title)) return;
  switch (status) {
    case ProgramFileStatus::Ok: break;
    case ProgramFileStatus::WrongIdentification:
      Tell(ed, title, kOtherLanguage + QStringLiteral("プログラムを新規作成してください。"));
      return;
    default:
      Tell(ed, title, kDamagedFile + ProgramFileReason(status));
      ClearProgram(ed);
      // The load buffer is the undo snapshot; after a damaged file it holds nothing worth
      // restoring.
      MarkNothingToUndo(ed);
      return;
  }
  s.SheetFileName[s.CurrentSheet] = path;
  SetSheetCaption(ed, s.LastFileTitle);
  RestoreUndoSnapshot(ed);
  s.PaletteKind = -1;
  ShowAllIconLabels(ed);
  s.SheetModified[s.CurrentSheet] = 0;
  ResetGrammarState(ed);
}

void 差込読出_Click(Editor& ed) {
  EditorState& s = ed.st;
  ReleasePaletteIcon(ed);
  const QString title = QStringLiteral("差込読出");
  if (s.e_click < 0 || s.e_click > kMaxCell) {
    Tell(ed, title, QStringLiteral("差し込み先が選択されていません。"), Dialogs::Icon::None);
    return;
  }
  const int bx = CellX(s.e_click);
  const int by = CellY(s.e_click);
  if (bx % 2 != 0 || by % 2 != 0) {
    Tell(ed, title, QStringLiteral("差し込み先が不適切です。"), Dialogs::Icon::None);
    return;
  }

  Dialogs::FileRequest request;
  request.title = QStringLiteral("差込読出し");
  request.fileMustExist = true;
  const QString path = ChooseProgramFile(ed, request);
  if (path.isEmpty()) return;

  // The whole file is read and checked before the program is touched: a damaged file
  // leaves the program, its name and its modified mark as they were.
  const QString messageTitle = QStringLiteral("差込読出しメッセージ");
  const ProgramFileBytesRead read = ReadProgramFileBytes(path);
  if (TellUnreadFile(ed, read.status, messageTitle)) return;
  const ProgramFileContents file = ParseProgramFile(read.bytes, ProgramFileScope::LinesAndIcons);
  if (TellUnreadFile(ed, file.status, messageTitle)) return;
  switch (file.status) {
    case ProgramFileStatus::Ok: break;
    case ProgramFileStatus::WrongIdentification:
      Tell(ed, title, kOtherLanguage + QStringLiteral("プログラムの差込を中止します。"));
      return;
    default: Tell(ed, messageTitle, kDamagedFile + ProgramFileReason(file.status)); return;
  }

  TakeUndoSnapshot(ed);
  s.C[bx][by] = 2;
  bool full = false;
  PlaceOptions o;
  o.originX = bx;
  o.originY = by;
  o.skipBeginEnd = true;
  // Once the limit has been told, the rest of the file is dropped without telling it again.
  o.mayPlaceIcon = [&] { return !full && !(full = EnsureIconCapacity(ed, title)); };
  o.placed = [&](int n) {
    ShowIconAt(ed, CellX(s.Z[n]), CellY(s.Z[n]));
    full = EnsureIconCapacity(ed, QStringLiteral("aa"));
  };
  PlaceProgram(s.grid(), file, o);
  for (int cell : file.lineCells) {
    const int x = bx + CellX(cell);
    const int y = by + CellY(cell);
    if (x < kGridCols && y < kGridRows && s.Pic[x][y] == kLine) DrawGridCell(ed, x, y, kWhite);
  }
  ShowAllIconLabels(ed);
  s.markCurrentSheetModified();
  ResetGrammarState(ed);
}

void 上書き保存_Click(Editor& ed) {
  const EditorState& s = ed.st;
  if (!s.currentSheetValid()) return;
  const QString title = QStringLiteral("上書きメッセージ");
  if (s.SheetFileName[s.CurrentSheet].isEmpty()) {
    Tell(ed, title, QStringLiteral("ファイル名が決まっていません　　\r別名で保存してください"));
    return;
  }
  WriteReporting(ed, s.SheetFileName[s.CurrentSheet], title);
}

void 別名で保存_Click(Editor& ed) {
  EditorState& s = ed.st;
  if (!s.currentSheetValid()) return;
  Dialogs::FileRequest request;
  request.save = true;
  request.title = QStringLiteral("別名で保存");
  request.defaultSuffix = QStringLiteral("tbk");
  const QString path = ChooseProgramFile(ed, request);
  if (path.isEmpty()) return;
  const QFileInfo existing(path);
  if (existing.exists() || existing.isSymLink()) {
    if (!Ask(ed, QStringLiteral("別名保存で重ね書き"),
             QStringLiteral("すでに ") + s.LastFileTitle + QStringLiteral(" は有ります。\r\n書換えてよろしいですか？"))) {
      s.LastFileTitle.clear();
      return;
    }
  }
  // The sheet takes the new name only once the file holds the program.
  if (!WriteReporting(ed, path, QStringLiteral("別名保存メッセージ"))) return;
  s.SheetFileName[s.CurrentSheet] = path;
  SetSheetCaption(ed, s.LastFileTitle);
}

bool 初期画面に戻る_Click(Editor& ed) {
  // The same question as closing the window, refused in the same waits.
  return !Form_QueryUnload(ed, 0);
}
