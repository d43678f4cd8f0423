#pragma once
// The program text each sheet keeps while another sheet is on the grid: three parts
// (line list, icon records, memo with the scroll position) in the editor's ProgramStore.

#include <QString>
#include <QStringView>
#include <array>

#include "programfile/CheckedProgram.h"

struct Editor;

// Writes the grid of the current sheet into its three store parts.
void SaveGridToStore(Editor& ed);

// Reads the three store parts. The reader trusts texts that only this program writes but
// never fails: line cells outside the grid, free numbers' records, records whose cell is off
// the grid or whose kind is no kind of the catalogue are dropped; at most 100 records are
// read; a part without "END" ends at its end.
CheckedProgram ReadSheetText(const std::array<QString, 3>& parts);

// A store text is a comma-separated token list. A token that could not stand there as it
// is (it holds a comma, is "END", or begins with the literal mark) is written as the mark
// U+0001, its length in decimal, ":" and the text itself; everything the hand-written
// template and sample texts hold reads by the plain comma rule.
inline constexpr char16_t kLiteralMark = 0x0001;
QString SheetToken(const QString& text);

// Reads a store part token by token. When no comma follows, the token is the rest of the
// part and the reader is exhausted; a reader never moves backwards.
class SheetTokenReader {
 public:
  explicit SheetTokenReader(QStringView part) : part_(part) {}
  struct Token {
    QString text;
    bool literal = false;  // written with the literal mark: never the keyword "END"
    bool isEnd() const { return !literal && text == u"END"; }
  };
  Token next();
  bool exhausted() const { return exhausted_; }

 private:
  QStringView part_;
  qsizetype pos_ = 0;
  bool exhausted_ = false;
  Token last_;
};
