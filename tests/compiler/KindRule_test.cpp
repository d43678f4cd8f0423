// One rule reads an icon's kind from its parameter string, wherever it is read: the sheet
// text, the program file, the grammar check and, through the link table, the compiler.

#include <optional>

#include "CompilerFixture.h"
#include "icons/IconCatalogue.h"
#include "programfile/ProgramFile.h"
#include "programfile/SheetText.h"

namespace {

struct KindCase {
  const char* palam;
  std::optional<int> kind;  // nothing: the first two characters are no number
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << '"' << c.palam << '"'; }

class KindRule : public CompilerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindRule, EveryReaderReadsTheSameKind) {
  const KindCase& c = GetParam();
  const QString palam = QString::fromUtf8(c.palam);
  ASSERT_EQ(PalamKind(palam), c.kind);
  const bool inCatalogue = c.kind && *c.kind >= 0 && *c.kind < kIconKinds;

  // The sheet text drops a record whose kind is no kind of the catalogue.
  const CheckedProgram sheet = ReadSheetText({QStringLiteral("END"), QStringLiteral("400,") + palam + QStringLiteral(",END"),
                                              QStringLiteral("END")});
  ASSERT_EQ(sheet.icons.size(), inCatalogue ? 1u : 0u);
  if (inCatalogue) {
    EXPECT_EQ(sheet.icons[0].kind, *c.kind);
  }

  // The program file refuses it.
  const auto file = ParseProgramFile(EncodeCp932(QStringLiteral("Tobarin50 J\r\n\r\nEND\r\n 400 ,") + palam +
                                                 QStringLiteral("\r\nEND\r\n"))
                                         .value(),
                                     ProgramFileScope::LinesAndIcons);
  if (inCatalogue) {
    ASSERT_EQ(file.status, ProgramFileStatus::Ok);
    EXPECT_EQ(file.icons.at(0).kind, *c.kind);
  } else {
    EXPECT_EQ(file.status, ProgramFileStatus::BadIconKind);
  }

  // The check stops with its box only when the characters are no number; any number is a
  // kind it can go on with. The icon stands on the grid as a joint; only its string varies.
  Lay({"B-x-E"}, {{'x', QStringLiteral("25 0=")}});
  s.Palam[1] = palam;
  EXPECT_EQ(RunGrammarRequest(t.ed), c.kind ? GrammarOutcome::Passed : GrammarOutcome::Fault);
  EXPECT_EQ(dialogs.messages.size(), c.kind ? 0u : 1u);

  // Whatever form kind 8 takes, the robot gets motor off.
  if (c.kind == 8) {
    ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
    ASSERT_EQ(RunGrammarRequest(t.ed), GrammarOutcome::Passed);
    通信_Click(t.ed);
    ASSERT_EQ(sound.texts.size(), 1u) << s.ui.messageText.toStdString();
    EXPECT_EQ(sound.texts[0], Image("20 00 FF 1F"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, KindRule,
                         ::testing::Values(KindCase{"08 0=", 8}, KindCase{"8 0=", 8}, KindCase{"8. 0=", 8},
                                           KindCase{"+8 0=", 8}, KindCase{" 8 0=", 8}, KindCase{"31 0=", 31},
                                           KindCase{"-1 0=", -1}, KindCase{"ab 0=", std::nullopt},
                                           KindCase{"&H 0=", std::nullopt}, KindCase{"1a 0=", std::nullopt},
                                           KindCase{"８ 0=", std::nullopt}, KindCase{"", std::nullopt}));

}  // namespace
