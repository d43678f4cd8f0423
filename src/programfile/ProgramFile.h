#pragma once
// The program file (.tbk): CP932 text, every line ended by CR LF.
//   identification line, line list (twenty cells a line) and an empty line end, "END",
//   icon records "cell,parameters", "END", memo lines, "END", the two scroll values.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "programfile/CheckedProgram.h"

struct Editor;
struct EditorState;

inline constexpr char kProgramFileIdentification[] = "Tobarin50 J";

enum class ProgramFileStatus {
  Ok,
  CannotOpen,           // missing, not a regular file, or unreadable
  TooLarge,             // longer than any program file the writer saves
  WrongIdentification,  // written by something else: refused before anything changes
  BadLineCell,          // "接続線座標が異常です"
  BadIconCell,          // "アイコン座標が異常です"
  BadIconKind,          // "アイコン番号が異常です"
  BadSection,           // "データ区分が異常": a missing section or the file ends early
};

// The reason shown for a damaged file; empty for the other results.
QString ProgramFileReason(ProgramFileStatus status);

// What a file holds, already checked. Line cells and records keep the file's order; every
// record is kept, also beyond the first hundred (the loader takes a hundred).
struct ProgramFileContents : CheckedProgram {
  ProgramFileStatus status = ProgramFileStatus::Ok;
};

// How much of a file is needed: inserting into a program ignores the memo and the scroll
// values, so a file cut short after its icon records still inserts.
enum class ProgramFileScope { Whole, LinesAndIcons };

// The longest program file. A program file is a few kilobytes; only a memo can make it
// long. The writer refuses a program whose file would be longer, and the reader a longer
// file, so whatever is saved opens again.
inline constexpr qint64 kMaxProgramFileBytes = 8 * 1024 * 1024;

ProgramFileContents ParseProgramFile(const QByteArray& bytes, ProgramFileScope scope = ProgramFileScope::Whole);

// The bytes of a chosen program file, with CannotOpen or TooLarge when it cannot be read.
struct ProgramFileBytesRead {
  ProgramFileStatus status = ProgramFileStatus::CannotOpen;
  QByteArray bytes;
};
ProgramFileBytesRead ReadProgramFileBytes(const QString& path);

// A memo line that the file cannot carry: written, it would read back otherwise. Its number
// counts the memo's lines from 1.
struct UnreadableMemoLine {
  int number = 0;
  QString text;
};

// The text of the program on the grid, as the file holds it before encoding. When asked,
// `unreadable` names the first memo line that would not read back as it is.
QString ProgramFileText(const EditorState& s, std::optional<UnreadableMemoLine>* unreadable = nullptr);

// The bytes of the program on the grid; nothing when CP932 conversion is unavailable, the
// program holds characters that CP932 cannot hold or a memo line would not read back.
std::optional<QByteArray> ProgramFileBytes(const EditorState& s);

// Writes the program on the grid to path, replacing the old file only once the new one is
// complete. Success clears the current sheet's modified flag. A program holding characters
// that CP932 cannot hold, a memo line that would not read back, or a program whose file
// would be longer than the reader reads, is refused before anything is written; that and
// every other failure leave any old file as it was, set the modified flag and return the
// reason, a Japanese text for the save command's message box.
struct ProgramFileWriteResult {
  bool ok = false;
  QString error;
};
ProgramFileWriteResult WriteProgramFile(Editor& ed, const QString& path);

// The reason shown when the program holds characters CP932 cannot hold; names them.
QString UnencodableReason(const QString& characters);

// The reason shown when a memo line would not read back; names the line and its start.
QString UnreadableMemoLineReason(const UnreadableMemoLine& line);

// CP932 through glibc iconv. Characters CP932 cannot hold are written as "?" and listed,
// each once, in `unencodable`; bytes that are no CP932 read as U+FFFD. Nothing when iconv
// lacks the code page.
struct Cp932Text {
  QByteArray bytes;
  QString unencodable;
};
std::optional<Cp932Text> ConvertToCp932(const QString& text);
std::optional<QByteArray> EncodeCp932(const QString& text);
std::optional<QString> DecodeCp932(const QByteArray& bytes);
