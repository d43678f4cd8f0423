#pragma once
#include <QString>

struct Editor;

// Prepares the robot port settings at start-up (and after `comspeed` changes); opens nothing.
void InitSerialPort(Editor& ed);

// The menu item 通信ポート: searches ports 1..commax for the robot by the handshake and
// remembers the first that answers (or forgets the port when none does).
void 通信ポート_Click(Editor& ed);

// The system's notice that a device arrived: a "COMn" device is probed when no robot port is
// known.
void SysInfo1_DeviceArrival(Editor& ed, const QString& deviceName);

// The system's notice that a device went away: the robot port is forgotten when it was the one.
void SysInfo1_DeviceRemoveComplete(Editor& ed, const QString& deviceName);

// commin and the remembered port become n (0: none), and the menu caption says so.
void RememberRobotPort(Editor& ed, int n);

// The caption of 通信ポート for port n (0: none).
QString PortCaption(int n);
