#pragma once
// An editor whose robot port is a real terminal port on a COM folder of its own, with
// robots on pseudo-terminals plugged into it.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "PtyRobot.h"
#include "platform/TermiosSerialPort.h"
#include "support/RecordingDialogs.h"
#include "support/RecordingView.h"

class RobotLink : public testing::Test {
 protected:
  RobotLink() : port(SerialPortNames(dir.path())) {
    EnsureCoreApplication();
    t.ed.svc.dialogs = &dialogs;
    t.ed.svc.clock = &clock;
    t.ed.svc.serial = &port;
  }

  // A robot on port n of the COM folder.
  PtyRobot& Plug(int n, PtyRobot::Script script = PtyRobot::Script()) {
    robots.push_back(std::make_unique<PtyRobot>(std::move(script)));
    PtyRobot& r = *robots.back();
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(r.plugInto(dir.path(), n));
    return r;
  }

  QTemporaryDir dir;
  TermiosSerialPort port;
  HurryingClock clock;
  RecordingDialogs dialogs;
  TestEditor t;
  EditorState& s = t.ed.st;
  std::vector<std::unique_ptr<PtyRobot>> robots;
};
