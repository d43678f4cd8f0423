// What 設定 stores is what the robot runs: a time written by the panel compiles to the
// tenths of a second its label shows.

#include "compiler/CompilerFixture.h"
#include "editor/SelectionEdit.h"
#include "icons/PropertyPanel.h"

namespace {

class PanelToRobot : public CompilerTest {
 protected:
  // Applies `typed` to the icon at (2, 0), number 1, and returns its label's caption.
  QString Apply(const QString& typed) {
    ShowIconProperties(t.ed, 2, 0);
    s.ui.panel.数値入力.text = typed;  // set whole, as a value the program put there
    s.e_click = Cell(2, 0);
    設定_Click(t.ed);
    return s.ui.labels[1].D2.caption;
  }

  // The operand byte the compiled instruction carries.
  int CompiledOperand(const char* opcode) {
    sound.texts.clear();
    CheckPasses();
    通信_Click(t.ed);
    if (sound.texts.size() != 1) {
      ADD_FAILURE() << s.ui.messageText.toStdString();
      return -1;
    }
    const QString program = sound.texts[0].mid(QString::fromLatin1(kHexHeader).size());
    EXPECT_TRUE(program.startsWith(QString::fromLatin1(opcode))) << program.toStdString();
    return program.mid(3, 2).toInt(nullptr, 16);
  }

  static int Tenths(const QString& shown) {
    if (shown == u"10") return 100;
    const qsizetype point = shown.indexOf(u'.');
    EXPECT_EQ(point, shown.size() - 2) << shown.toStdString();
    return shown.left(point).toInt() * 10 + shown.mid(point + 1).toInt();
  }
};

TEST_F(PanelToRobot, EveryTimeTheLabelShowsIsTheTimeTheRobotWaits) {
  Lay({"B-x-E"}, {{'x', QStringLiteral("19 1=0.5 &H00FFFFFF")}});
  QStringList inputs = {QStringLiteral(".25"), QStringLiteral("0,35"), QStringLiteral("abc"),
                        QStringLiteral("99"), QStringLiteral("9.999"), QStringLiteral("1E1")};
  // Every hundredth from 0 to just past 10: the halves are where rounding could part.
  for (int h = 0; h <= 1010; ++h) inputs << QStringLiteral("%1.%2").arg(h / 100).arg(h % 100, 2, 10, QChar(u'0'));
  for (const QString& typed : inputs) {
    const QString shown = Apply(typed);
    ASSERT_EQ(s.Palam[1], QStringLiteral("19 1=") + shown + QStringLiteral(" &H00FFFFFF")) << typed.toStdString();
    ASSERT_EQ(CompiledOperand("C0 "), Tenths(shown)) << typed.toStdString() << " shown " << shown.toStdString();
  }
}

TEST_F(PanelToRobot, ABrakeTimeToo) {
  Lay({"B-x-E"}, {{'x', QStringLiteral("09 1=0.5 &H00FFFFFF")}});
  EXPECT_EQ(Apply(QStringLiteral("0.45")), QStringLiteral("0.5"));
  EXPECT_EQ(CompiledOperand("B0 "), 5);
}

}  // namespace
