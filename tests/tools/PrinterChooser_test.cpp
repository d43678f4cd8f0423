/*
 * Drives the chooser model directly. Form_Load lists the printer names and selects the current
 * one. Combo1_Click makes a pick the current printer at once, Print records it as the chosen
 * printer and unloads, and Cancel or a frame close clears the choice and unloads.
 */
#include <gtest/gtest.h>

#include "ToolFakes.h"
#include "tools/PrinterChooser.h"

namespace {

struct Chooser : ::testing::Test {
  FakePrinters printers;
  ProgramWide wide;
  PrinterChooser form6{&printers, wide};
};

// The fake lists three printers. A current name that is empty or not in the list leaves ListIndex
// at -1.
TEST_F(Chooser, ListsThePrintersAndPreselectsTheCurrentOne) {
  struct {
    QString current;
    int index;
  } cases[] = {{QStringLiteral("Laser-2F"), 1}, {QStringLiteral("PDF"), 2}, {QString(), -1},
               {QStringLiteral("gone"), -1}};
  for (const auto& c : cases) {
    printers.current = c.current;
    PrinterChooser f(&printers, wide);
    f.Form_Load();
    EXPECT_EQ(f.Combo1, printers.names);
    EXPECT_EQ(f.ListIndex, c.index) << c.current.toStdString();
    EXPECT_EQ(f.Label1, QStringLiteral("用紙はA4横置で固定です"));
  }
}

TEST_F(Chooser, PrintChoosesTheSelectedEntry) {
  form6.Form_Load();
  form6.Command1_Click();
  EXPECT_EQ(wide.ChosenPrinter, QStringLiteral("Laser-2F"));
  EXPECT_TRUE(form6.Unloaded);
  // The frame handler that follows every close changes nothing then.
  form6.Form_QueryUnload();
  EXPECT_EQ(wide.ChosenPrinter, QStringLiteral("Laser-2F"));
}

TEST_F(Chooser, AnEntryChosenBecomesTheCurrentPrinterAtOnceEvenIfCancelled) {
  wide.ChosenPrinter = QStringLiteral("earlier");
  form6.Form_Load();
  form6.Combo1_Click(2);
  EXPECT_EQ(printers.current, QStringLiteral("PDF"));
  // Cancelling clears the chosen printer but does not undo the current printer that the pick
  // already set.
  form6.Command2_Click();
  EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
  EXPECT_EQ(printers.current, QStringLiteral("PDF"));
  EXPECT_TRUE(form6.Unloaded);
}

TEST_F(Chooser, ClosedByItsFrameItCancels) {
  wide.ChosenPrinter = QStringLiteral("earlier");
  form6.Form_Load();
  form6.Form_QueryUnload();
  EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
  EXPECT_TRUE(form6.Unloaded);
}

TEST_F(Chooser, WithoutPrintersPrintChoosesNothing) {
  printers.names.clear();
  printers.current.clear();
  form6.Form_Load();
  EXPECT_TRUE(form6.Combo1.isEmpty());
  // With an empty list, a click on entry 0 sets no printer, properties open for nothing and Print
  // chooses nothing. A chooser with no backend at all loads an empty list.
  form6.Combo1_Click(0);  // nothing to choose
  form6.cmdPriProperty_Click();
  form6.Command1_Click();
  EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
  EXPECT_TRUE(printers.currentSet.isEmpty());
  EXPECT_TRUE(printers.properties.isEmpty());

  PrinterChooser none(nullptr, wide);
  none.Form_Load();
  EXPECT_TRUE(none.Combo1.isEmpty());
  none.Command1_Click();
  EXPECT_TRUE(wide.ChosenPrinter.isEmpty());
}

TEST_F(Chooser, PropertiesOpenForTheSelectedEntry) {
  form6.Form_Load();
  form6.cmdPriProperty_Click();
  form6.Combo1_Click(0);
  // Properties follow the list's selection: first the preselected Laser-2F, then entry 0 after the
  // click.
  form6.cmdPriProperty_Click();
  EXPECT_EQ(printers.properties, (QStringList{QStringLiteral("Laser-2F"), QStringLiteral("事務所")}));
  EXPECT_FALSE(form6.Unloaded) << "the chooser stays open";
}

}  // namespace
