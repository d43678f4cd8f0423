/*
 * Tests the compiler end to end through the fixture. Each case lays a picture of icons with
 * optional parameter strings and runs CheckPasses. It then presses 通信 and compares the one text
 * recorded in sound.texts with what Image builds from the expected tail. Parametrised suites cover
 * single instructions and whole program shapes. The plain tests cover link table addresses, the
 * size limit, empty programs, walk failures after the check is bypassed, and CompileProgram and
 * HexText called directly.
 */
#include "CompilerFixture.h"

// One instruction between BEGIN and END: every opcode row and operand encoding.
struct OpcodeCase {
  // The parameter string given to icon x in the picture B-x-E.
  const char* palam;
  const char* tail;  // the hex text after the header
};
// Lets GoogleTest name a failing case by its parameter string.
inline void PrintTo(const OpcodeCase& c, std::ostream* os) { *os << c.palam; }

class Opcodes : public CompilerTest, public ::testing::WithParamInterface<OpcodeCase> {};

TEST_P(Opcodes, CompileToExactHexText) {
  Lay({"B-x-E"}, {{'x', QString::fromUtf8(GetParam().palam)}});
  CheckPasses();
  通信_Click(t.ed);
  // Exactly one send is expected; on failure the editor's message text is printed to show why.
  ASSERT_EQ(sound.texts.size(), 1u) << s.ui.messageText.toStdString();
  EXPECT_EQ(sound.texts[0], Image(GetParam().tail));
  // TXdata holds the same image followed by CR LF.
  EXPECT_EQ(s.ui.TXdata, Image(GetParam().tail) + "\r\n");
}

// In every tail the last byte is the sum of the bytes after the header, the 00 FF included, modulo
// 256: 50 + FF = 14F gives 4F, and B0 + 64 + FF = 213 gives 13. A character operand picks the
// opcode as a base plus its place in a list, so 低 中 高 give 50 51 52. Operands of 09 and 19 are
// sent in tenths: 10.0 becomes 64, which is 100.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, Opcodes,
    ::testing::Values(
        OpcodeCase{"00 1=低 &H00FFFFFF", "50 00 FF 4F"},  // speeds 低 中 高
        OpcodeCase{"00 1=中 &H00FFFFFF", "51 00 FF 50"},
        OpcodeCase{"00 1=高 &H00FFFFFF", "52 00 FF 51"},
        OpcodeCase{"01 1=中 &H00FFFFFF", "59 00 FF 58"},
        OpcodeCase{"02 1=中 &H00FFFFFF", "61 00 FF 60"},
        OpcodeCase{"03 1=中 &H00FFFFFF", "69 00 FF 68"},
        OpcodeCase{"04 1=低 &H00FFFFFF", "70 00 FF 6F"},
        OpcodeCase{"05 1=中 &H00FFFFFF", "79 00 FF 78"},
        OpcodeCase{"06 1=中 &H00FFFFFF", "81 00 FF 80"},
        OpcodeCase{"07 1=高 &H00FFFFFF", "8A 00 FF 89"},
        OpcodeCase{"08 0=", "20 00 FF 1F"},
        OpcodeCase{"09 1=0.1 &H00FFFFFF", "B0 01 00 FF B0"},
        OpcodeCase{"09 1=10.0 &H00FFFFFF", "B0 64 00 FF 13"},
        OpcodeCase{"09 1=0.5 &H00FFFFFF", "B0 05 00 FF B4"},
        OpcodeCase{"19 1=1.5 &H00FFFFFF", "C0 0F 00 FF CE"},
        OpcodeCase{"19 1=0.25 &H00FFFFFF", "C0 02 00 FF C1"},  // 2.5 tenths: half to even
        OpcodeCase{"18 2=Ａ 200 &H00FFFFFF", "D8 08 C8 00 FF A7"},
        OpcodeCase{"18 2=Ｈ Ａ &H00FFFFFF", "D8 70 00 FF 47"},
        OpcodeCase{"18 2=Ｃ 7 &H00FFFFFF", "D8 28 07 00 FF 06"},
        OpcodeCase{"22 3=Ａ 1 ＋ &H00FFFFFF", "E0 08 01 00 FF E8"},
        OpcodeCase{"22 3=Ｄ 9 － &H00FFFFFF", "E1 38 09 00 FF 21"},
        OpcodeCase{"22 3=Ｂ Ｃ × &H00FFFFFF", "E2 12 00 FF F3"},
        OpcodeCase{"22 3=Ａ Ｂ ÷ &H00FFFFFF", "E3 01 00 FF E3"},
        OpcodeCase{"23 1=ON &H00FFFFFF", "A1 00 FF A0"},
        OpcodeCase{"23 1=OFF &H00FFFFFF", "A0 00 FF 9F"},
        OpcodeCase{"24 1=1 &H00FFFFFF", "A9 00 FF A8"},
        OpcodeCase{"24 1=4 &H00FFFFFF", "AC 00 FF AB"},
        // A character outside its list gives the base opcode minus one.
        OpcodeCase{"00 0=", "4F 00 FF 4E"},
        OpcodeCase{"22 3=Ａ 1 ? &H00FFFFFF", "DF 08 01 00 FF E7"},
        OpcodeCase{"24 1=9 &H00FFFFFF", "A7 00 FF A6"},
        // Strings too short for their values read empty values, never past their end.
        OpcodeCase{"09 1=", "B0 00 00 FF AF"},
        OpcodeCase{"18 2=Ａ", "D8 F8 00 00 FF CF"}));

// Whole programs: branches both ways round, nesting, loops and repeats.
struct ProgramCase {
  // Names the generated test.
  const char* name;
  std::vector<std::string> picture;
  // Parameter strings for the letters named here; an empty legend lays the picture without any.
  Legend legend;
  const char* tail;
};
inline void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class Programs : public CompilerTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(Programs, CompileToExactHexText) {
  Lay(GetParam().picture, GetParam().legend);
  CheckPasses();
  通信_Click(t.ed);
  ASSERT_EQ(sound.texts.size(), 1u) << s.ui.messageText.toStdString();
  EXPECT_EQ(sound.texts[0], Image(GetParam().tail));
}

// Swapping Y and N in a picture swaps 51 and 52 in the tail. In CountKeepsItsLowByte, 300 is 256 +
// 44 and 44 is 2C, so only the count's low byte is sent. The last argument names each test after
// its name field.
INSTANTIATE_TEST_SUITE_P(
    Shapes, Programs,
    ::testing::Values(
        ProgramCase{"ConnectorEmitsNothing", {"B-J-F-E"}, {}, "51 00 FF 50"},
        // 90 t, Yes side, 10 j, No side: t is the No side's address, j the one after it.
        ProgramCase{"YesRightNoBelow",
                    {"B-L-Y-F-M-E",
                     "  |     |  ",
                     "  N-G-J-J  "},
                    {}, "90 05 51 10 06 52 00 FF 4D"},
        ProgramCase{"NoRightYesBelow",
                    {"B-L-N-F-M-E",
                     "  |     |  ",
                     "  Y-G-J-J  "},
                    {}, "90 05 52 10 06 51 00 FF 4D"},
        ProgramCase{"TouchSensorTwo",
                    {"B-T-Y-F-M-E",
                     "  |     |  ",
                     "  N-G-J-J  "},
                    {{'T', "11 1=２ &H00FFFFFF"}}, "99 05 51 10 06 52 00 FF 56"},
        ProgramCase{"VariableBranchWithConstant",
                    {"B-V-Y-F-M-E",
                     "  |     |  ",
                     "  N-G-J-J  "},
                    {}, "D0 08 05 07 51 10 08 52 00 FF 9E"},
        ProgramCase{"VariableBranchWithZero",
                    {"B-V-Y-F-M-E",
                     "  |     |  ",
                     "  N-G-J-J  "},
                    {{'V', "12 2=Ｄ 0 &H00FFFFFF"}}, "D0 38 00 07 51 10 08 52 00 FF C9"},
        ProgramCase{"VariableBranchTwoVariables",
                    {"B-V-Y-F-M-E",
                     "  |     |  ",
                     "  N-G-J-J  "},
                    {{'V', "12 2=Ｂ Ｃ &H00FFFFFF"}}, "D0 12 06 51 10 07 52 00 FF A1"},
        ProgramCase{"NestedBranches",
                    {"B-L-Y-T-Y-F-M-M-E",
                     "  |   |     | |  ",
                     "  N   N-G-J-J J  ",
                     "  |           |  ",
                     "  X-J-J-J-J-J-J  "},
                    {}, "90 0A 98 07 51 10 08 52 10 0B 20 00 FF 2E"},
        ProgramCase{"LoopAroundBranch",
                    {"B-O-L-Y-F-M-o-E",
                     "    |     |    ",
                     "    N-G-J-J    "},
                    {}, "90 05 51 10 06 52 40 00 00 FF 8D"},
        ProgramCase{"InfiniteLoop", {"B-O-G-o-E"}, {}, "52 40 00 00 FF 91"},
        ProgramCase{"Repeat", {"B-R-F-r-E"}, {}, "B8 03 51 48 02 00 FF 55"},
        ProgramCase{"RepeatedWait", {"B-R-W-r-E"},
                    {{'R', "17 1=10 &H00FFFFFF"}, {'W', "19 1=1.5 &H00FFFFFF"}}, "B8 0A C0 0F 48 02 00 FF DA"},
        ProgramCase{"CountKeepsItsLowByte", {"B-R-F-r-E"}, {{'R', "17 1=300 &H00FFFFFF"}},
                    "B8 2C 51 48 02 00 FF 7E"},
        ProgramCase{"LedThenBeep", {"B-D-P-E"},
                    {{'D', "23 1=ON &H00FFFFFF"}, {'P', "24 1=4 &H00FFFFFF"}}, "A1 AC 00 FF 4C"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CompilerTest, LinkTableGetsAddressesAndOperands) {
  Lay({"B-L-Y-F-M-E",
       "  |     |  ",
       "  N-G-J-J  "});
  CheckPasses();
  通信_Click(t.ed);
  const auto& lt = s.IconLinkTable;
  // Icons in reading order: B0 L1 Y2 F3 M4 E5 N6 G7 J8 J9.
  EXPECT_EQ(lt[1][col::kOrder], 0);
  EXPECT_EQ(lt[1][col::kCmd], 0x90);
  EXPECT_EQ(lt[1][col::kPalam1], 5);
  EXPECT_EQ(lt[1][col::kPalam2], col::kNone);
  // kOrder is the byte address of each icon's code in 90 05 51 10 06 52: L sits at 0, F at 2, M at
  // 3 and G at 5. So L's first operand 5 names G, and M's 6 names the byte after G.
  EXPECT_EQ(lt[3][col::kOrder], 2);
  EXPECT_EQ(lt[4][col::kOrder], 3);
  EXPECT_EQ(lt[4][col::kPalam1], 6);
  EXPECT_EQ(lt[7][col::kOrder], 5);
  EXPECT_EQ(lt[2][col::kCmd], col::kNone);  // Yes and No get no code
}

// 79 three-byte instructions make 237 program bytes, which is still sent. The 19 bytes around the
// program bring the image to 256 bytes, each written as two hex digits and a blank, less the final
// blank.
TEST_F(CompilerTest, SizeLimitIs237ProgramBytes) {
  const QString setVariable = QStringLiteral("18 2=Ａ 200 &H00FFFFFF");  // 3 bytes
  std::vector<QString> body(79, setVariable);
  LayOutSnake(s, body);
  CheckPasses();
  通信_Click(t.ed);
  ASSERT_EQ(sound.texts.size(), 1u);
  EXPECT_EQ(sound.texts[0].size(), 3 * (237 + 19) - 1);
  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムの送信は終わりました。"));

  // One more one-byte instruction makes 238 program bytes, over the limit.
  body.push_back(QStringLiteral("00 1=中 &H00FFFFFF"));
  LayOutSnake(s, body);
  CheckPasses();
  通信_Click(t.ed);
  EXPECT_EQ(sound.texts.size(), 1u);  // nothing more sent
  EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムが大き過ぎます。送信不可。"));
  EXPECT_EQ(s.ui.messageColour, kErrorColour);
  EXPECT_EQ(s.ui.TXdata.size(), 3 * (238 + 19) - 1);  // the text is still built
}

// B-E and B-J-E both yield no program bytes, since a connector emits nothing. The send is refused
// with two beeps, the stage is reset to 0 and the 通信 menu item is disabled.
TEST_F(CompilerTest, EmptyProgramsAreNotSent) {
  for (const char* line : {"B-E", "B-J-E"}) {
    Lay({line});
    CheckPasses();
    // Beeps are counted from here, so those of the check are left out.
    const int beeps = t.beeper.count;
    通信_Click(t.ed);
    EXPECT_TRUE(sound.texts.empty()) << line;
    EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムは送信されません。"));
    EXPECT_EQ(s.ui.messageColour, kErrorColour);
    EXPECT_EQ(t.beeper.count, beeps + 2);
    EXPECT_EQ(s.GrammarStage, 0);
    EXPECT_FALSE(menu(MenuItem::通信).enabled);
  }
}

// The check normally keeps these programs from the compiler; passed by hand here, the
// walk's own failures show.
struct WalkFailure {
  const char* name;
  const char* line;
  const char* text;
  // The column of the one cell expected to be marked in row 0.
  int markedX;  // -1: nothing marked
};
inline void PrintTo(const WalkFailure& c, std::ostream* os) { *os << c.name; }

class WalkFailures : public CompilerTest, public ::testing::WithParamInterface<WalkFailure> {};

TEST_P(WalkFailures, ReportAndResetTheCheck) {
  Lay({GetParam().line});
  RunGrammarRequest(t.ed);
  RunGrammarRequest(t.ed);  // stage 1 builds the link table (whatever it reports)
  // Clearing every C entry and setting GrammarPassed by hand lets 通信 run the walk on a program the
  // check would refuse.
  for (auto& column : s.C) column.fill(0);
  s.GrammarPassed = 1;
  通信_Click(t.ed);
  EXPECT_EQ(s.ui.messageText, QString::fromUtf8(GetParam().text));
  EXPECT_EQ(s.ui.messageColour, kErrorColour);
  // Only the icon ending the unmatched block is marked: x 4 is the o in B-F-o-E, and x 2 is the r
  // in B-r-F-E.
  const std::vector<int> expected =
      GetParam().markedX < 0 ? std::vector<int>{} : std::vector<int>{Cell(GetParam().markedX, 0)};
  EXPECT_EQ(markedCells(), expected);
  EXPECT_TRUE(sound.texts.empty());
  // A failed walk resets both the stage and the passed flag and hides TXdata.
  EXPECT_EQ(s.GrammarStage, 0);
  EXPECT_EQ(s.GrammarPassed, 0);
  EXPECT_FALSE(s.ui.TXdataVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Walk, WalkFailures,
    ::testing::Values(
        WalkFailure{"LoopEndWithoutLoop", "B-F-o-E", "ループの戻り先がありません。\r点滅アイコンを再検討してください。", 4},
        WalkFailure{"RepeatEndWithoutRepeat", "B-r-F-E", "リピートの戻り先がありません。\r点滅アイコンを再検討してください。", 2},
        WalkFailure{"StuckOnYes", "B-F-Y-E", "致命的エラー<510>。連絡ください", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Link tables that no check builds: the walk ends in the fatal text, reading nothing
// outside the table.
TEST(CompileProgram, BrokenLinksEndInTheFatalText) {
  std::array<QString, kIconSlots> palam;
  // Every icon has a valid parameter string, so only the links can make the walk fail.
  palam.fill(QStringLiteral("00 1=中 &H00FFFFFF"));
  // Fills kind, out1 and out2 of consecutive rows from row 0; every other entry of the table stays
  // zero.
  auto table = [](std::initializer_list<std::array<int, 3>> rows) {  // kind, out1, out2
    LinkTable t{};
    int n = 0;
    for (const auto& r : rows) {
      t[n][col::kKind] = static_cast<int16_t>(r[0]);
      t[n][col::kOut1] = static_cast<int16_t>(r[1]);
      t[n][col::kOut2] = static_cast<int16_t>(r[2]);
      ++n;
    }
    return t;
  };
  const LinkTable broken[] = {
      table({{29, 150, -1}}),                        // beyond the table
      table({{29, -1, -1}}),                         // before it
      table({{29, 1, -1}, {10, -1, -1}}),            // branch without outputs
      table({{29, 1, -1}, {13, 2, -1}, {30, -1, -1}}),  // merge with no open branch
      table({{29, 1, -1}, {0, 1, -1}}),              // a cycle that never reaches END
  };
  for (LinkTable t : broken) {
    const CompileResult r = CompileProgram(palam, t);
    EXPECT_EQ(r.outcome, CompileResult::Outcome::Failed);
    EXPECT_EQ(r.text, QStringLiteral("致命的エラー<510>。連絡ください"));
    // -1 means no cell is marked.
    EXPECT_EQ(r.markCell, -1);
  }
}

TEST(CompileProgram, HexTextLengthAndChecksum) {
  // For a one-byte program, 51 + FF = 150, whose low byte 50 is the checksum.
  EXPECT_EQ(HexText({0x51}), QString::fromLatin1(kHexHeader) + QStringLiteral("51 00 FF 50"));
  const QString full = HexText(std::vector<uint8_t>(237, 0x01));
  // 237 bytes plus the 19 around them fill 256 bytes of three characters each, less the final
  // blank.
  EXPECT_EQ(full.size(), 3 * 256 - 1);
  EXPECT_TRUE(full.endsWith(QStringLiteral("00 FF EC")));  // (237 + 255) mod 256
}
