// Pasting from an empty clipboard must not reach Qt's text control, which crashes on the
// formatless source an empty X11 clipboard hands out.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "editor/EditorWindow.h"
#include "icons/TextBoxWidget.h"
#include "support/RecordingView.h"

namespace {

enum class EmptyClipboard { Cleared, FormatlessSource };

void Empty(EmptyClipboard how) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (how == EmptyClipboard::Cleared)
    clipboard->clear();
  else
    clipboard->setMimeData(new QMimeData);
}

void TryToPaste(QWidget* box, QWidget* mouseTarget) {
  box->setFocus();
  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
  QTest::mouseClick(mouseTarget, Qt::MiddleButton, {}, QPoint(5, 5));
}

TEST(PasteGuard, TheMemoBoxSurvivesAPasteFromAnEmptyClipboard) {
  ProgramWide wide;
  CountingBeeper beeper;
  EditorWindow::Platform p;
  p.wide = &wide;
  p.services.beeper = &beeper;
  EditorWindow window(p);
  ASSERT_TRUE(window.load(QString()));
  window.show();
  QApplication::processEvents();
  MultiLineTextBox* memo = window.controls().Text1;
  const QString before = memo->toPlainText();
  ASSERT_FALSE(before.isEmpty());
  for (EmptyClipboard how : {EmptyClipboard::Cleared, EmptyClipboard::FormatlessSource}) {
    Empty(how);
    TryToPaste(memo, memo->viewport());
    EXPECT_EQ(memo->toPlainText(), before);
    EXPECT_EQ(window.editor().st.SheetModified[0], 0) << "nothing was edited";
  }

  // Text on the clipboard still pastes, and counts as an edit.
  QGuiApplication::clipboard()->setText(QStringLiteral("ロボット"));
  memo->setFocus();
  memo->moveCursor(QTextCursor::End);
  QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(memo->toPlainText(), before + QStringLiteral("ロボット"));
  EXPECT_EQ(window.editor().st.ui.memo, before + QStringLiteral("ロボット"));
  EXPECT_EQ(window.editor().st.SheetModified[0], 1);
}

TEST(PasteGuard, TextBoxesRefuseAnEmptySourceAndTakeText) {
  TextBox line;
  line.setText(QStringLiteral("12"));
  MultiLineTextBox box;
  box.setPlainText(QStringLiteral("メモ"));
  line.show();
  box.show();
  for (EmptyClipboard how : {EmptyClipboard::Cleared, EmptyClipboard::FormatlessSource}) {
    Empty(how);
    TryToPaste(&line, &line);
    TryToPaste(&box, box.viewport());
    EXPECT_EQ(line.text(), QStringLiteral("12"));
    EXPECT_EQ(box.toPlainText(), QStringLiteral("メモ"));
  }
  QGuiApplication::clipboard()->setText(QStringLiteral("3"));
  line.setFocus();
  line.end(false);
  QTest::keyClick(&line, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(line.text(), QStringLiteral("123"));

  EXPECT_FALSE(HasPastableText(nullptr));
  QMimeData image;
  image.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
  EXPECT_FALSE(HasPastableText(&image));
}

}  // namespace
