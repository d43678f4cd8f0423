// The editor window's robot link: the menu item 通信ポート, a send that really goes over the
// port, and devices arriving in the watched folder, with robots on pseudo-terminals.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "compiler/Grammar.h"
#include "editor/EditorWindow.h"
#include "link/UsbStatusWidget.h"
#include "platform/SerialDeviceWatcher.h"
#include "platform/TermiosSerialPort.h"
#include "support/PassingProgram.h"
#include "support/PtyRobot.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

namespace {

// Each test gets a fresh temporary folder where plugged robots appear as port files named by
// number, plus one set of services that every window built by Window() shares, so checks on wide,
// clock, dialogs and port see what the window did.
class SerialWindow : public testing::Test {
 protected:
  // Members start in declaration order, so dir exists before port asks for its path; declaring
  // port above dir would hand it a folder not yet made.
  SerialWindow() : port(SerialPortNames(dir.path())) {}

  // Without a watcher the window finds robots only through the menu search or a saved port; the
  // watcher test passes one so that devices arriving in the folder reach the editor.
  std::unique_ptr<EditorWindow> Window(SerialDeviceWatcher* devices = nullptr) {
    EditorWindow::Platform p;
    p.wide = &wide;
    p.devices = devices;
    p.services.beeper = &beeper;
    p.services.dialogs = &dialogs;
    p.services.clock = &clock;
    p.services.serial = &port;
    auto window = std::make_unique<EditorWindow>(p);
    EXPECT_TRUE(window->load(QString()));
    window->show();
    return window;
  }

  PtyRobot& Plug(int n, RobotScript script = RobotScript()) {
    // Robots are held by unique_ptr so the returned reference stays valid when later plugs grow
    // the vector; a failed plugInto is recorded but the robot is still returned.
    robots.push_back(std::make_unique<PtyRobot>(std::move(script)));
    EXPECT_TRUE(robots.back()->plugInto(dir.path(), n));
    return *robots.back();
  }

  // Runs events until done() holds, at most 5 s.
  static bool RunUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    // The 5 ms poll re-checks the condition; the 5000 ms single shot ends the loop even if it
    // never holds, and the final done() turns that timeout into false.
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (done()) loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
  }

  QTemporaryDir dir;
  TermiosSerialPort port;
  HurryingClock clock;
  ProgramWide wide;
  CountingBeeper beeper;
  RecordingDialogs dialogs;
  std::vector<std::unique_ptr<PtyRobot>> robots;
};

TEST_F(SerialWindow, TheMenuItemFindsTheRobotWhileTheStatusWindowStaysOnTop) {
  PtyRobot& robot = Plug(2);
  auto window = Window();
  UsbStatusWidget* form5 = window->controls().Form5;
  bool shown = false, closeRefused = false;
  QString title, label;
  // These reads run from the clock's during hook while the search triggered below is still under
  // way, the only time the status window is up.
  clock.during = [&] {
    shown = form5->isVisible();
    title = form5->windowTitle();
    label = form5->label()->text();
    window->action(MenuItem::通信ポート)->trigger();  // a second search stands aside
    closeRefused = !window->close();
  };
  window->action(MenuItem::通信ポート)->trigger();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(form5->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(title, QStringLiteral("Ｑｕｉｌｌｍｏｒａ　ＵＳＢ検索"));
  EXPECT_EQ(label, QStringLiteral("COMポート = 2\nに接続しました"));
  EXPECT_TRUE(closeRefused) << "the editor stays while the status window is up";
  // The second trigger stood aside, so the robot has received one probe only.
  EXPECT_EQ(robot.received, "UDGYSF");
  EXPECT_FALSE(form5->isVisible());
  EXPECT_EQ(window->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = 2"));
  EXPECT_EQ(wide.SavedComPort, 2);
}

// BEGIN - forward (中) - END on row 4, checked and ready to send.
void LayCheckedForward(EditorWindow& window) {
  EditorState& s = window.editor().st;
  PlacePassingProgram(s);
  // Three clicks take the grammar check through its stages; the assertion prints the editor's
  // message if it did not pass.
  for (int stage = 0; stage < 3; ++stage) 文法_Click(window.editor());
  ASSERT_EQ(s.GrammarPassed, 1) << s.ui.messageText.toStdString();
}

TEST_F(SerialWindow, ASendWithAKnownPortTransfersAndTellsTheOutcome) {
  const QString hex = QStringLiteral("01 3A 5C C4 B4 E1 F1 F9 00 00 00 00 00 00 00 00 51 00 FF 50");
  struct Case {
    const char* name;
    QByteArray sumAnswer;
    QString appended;  // after the hex text in TXdata
    std::vector<QString> boxes;
  };
  const Case cases[] = {
      {"accepted", "PA", QStringLiteral("ＣＯＭ３通信終了　"), {}},
      {"refused", "\x5C\x4E", QString(), {QStringLiteral("通信エラー<Sum=5C Ans=4E>です。転送は失敗しています")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.messages.clear();
    // Removing the file left by the previous case lets Plug put a fresh robot at port 3.
    QFile::remove(dir.filePath(QStringLiteral("COM3")));
    RobotScript script;
    script.programBytes = 20;
    // The robot answers the checksum with this case's bytes, PA for the accepted run and two other
    // bytes for the refused one, whose box quotes them.
    script.sumAnswer = [&](uint8_t) { return c.sumAnswer; };
    PtyRobot& robot = Plug(3, script);
    // With a saved port the send goes straight to port 3 without a menu search.
    wide.SavedComPort = 3;
    auto window = Window();
    LayCheckedForward(*window);
    EditorState& s = window->editor().st;

    bool shown = false, closeRefused = false;
    QString label;
    // A zero-delay timer fires once the send starts running events, so these reads see the status
    // window during the transfer.
    QTimer::singleShot(0, [&] {
      shown = window->controls().Form5->isVisible();
      label = window->controls().Form5->label()->text();
      closeRefused = !window->close();
    });
    window->action(MenuItem::通信)->trigger();

    EXPECT_TRUE(shown);
    EXPECT_EQ(label, QStringLiteral("ただいまCOM送信中・・・\nしばらくお待ちください"));
    EXPECT_TRUE(closeRefused);
    QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    uint8_t sum = 0;
    // Expected wire bytes: the probe, the program's bytes, then their sum kept to 8 bits, e.g.
    // 0xFF + 0x51 wraps to 0x50.
    for (char b : bytes) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(b));
    EXPECT_EQ(robot.received, "UDGYSF" + bytes + static_cast<char>(sum));
    std::vector<QString> boxes;
    for (const auto& m : dialogs.messages) boxes.push_back(m.text);
    EXPECT_EQ(boxes, c.boxes);
    // Both outcomes end with the same status line and a cleared busy flag; only the text after the
    // hex differs.
    EXPECT_EQ(s.ui.TXdata, hex + QStringLiteral("\r\n") + c.appended);
    EXPECT_EQ(s.ui.messageText, QStringLiteral("プログラムの送信は終わりました。"));
    EXPECT_FALSE(window->controls().Form5->isVisible());
    EXPECT_EQ(s.SendBusy, 0);
  }
}

TEST_F(SerialWindow, DevicesComingAndGoingInTheWatchedFolderReachTheEditor) {
  SerialDeviceWatcher devices{SerialPortNames(dir.path())};
  auto window = Window(&devices);
  Editor& ed = window->editor();
  PtyRobot& robot = Plug(5);
  // Plugging after the window exists makes the watcher report an arrival; the editor probes the
  // new port and hides the status window when it is done.
  ASSERT_TRUE(RunUntil([&] { return ed.st.commin == 5 && !ed.st.Form5.visible; }));
  EXPECT_EQ(robot.received, "UDGYSF");
  EXPECT_EQ(clock.fixedWaits, (std::vector<int>{1000, 3000}));
  EXPECT_EQ(window->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = 5"));

  // Deleting the port file unplugs the robot; the editor then drops the port and clears the saved
  // number.
  ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("COM5"))));
  ASSERT_TRUE(RunUntil([&] { return ed.st.commin == 0; }));
  EXPECT_EQ(window->action(MenuItem::通信ポート)->text(), QStringLiteral("COMポート = None"));
  EXPECT_EQ(wide.SavedComPort, 0);
}

TEST_F(SerialWindow, AClosedEditorProbesNoDevice) {
  SerialDeviceWatcher devices{SerialPortNames(dir.path())};
  auto window = Window(&devices);
  ASSERT_TRUE(window->close());
  PtyRobot& robot = Plug(5);
  // Waiting on the watcher confirms the arrival was seen; the extra 100 ms gives a probe time to
  // show up before checking that none did.
  RunUntil([&] { return devices.present().count(5) == 1; });
  QEventLoop settle;
  QTimer::singleShot(100, &settle, &QEventLoop::quit);
  settle.exec();
  EXPECT_TRUE(robot.received.isEmpty());
  EXPECT_EQ(window->editor().st.commin, 0);
}

}  // namespace
