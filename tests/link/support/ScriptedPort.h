#pragma once
// A serial port in memory: ports open or fail as told, each write is answered at once by
// a script, and the calls are recorded. Together with a clock that moves only when waited
// on, it runs the link's decisions without a device and without real time.

#include <QByteArray>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/SerialPort.h"

class ScriptedPort : public SerialPort {
 public:
  bool setSettings(const QString& s) override {
    settings = s;
    return true;
  }
  OpenResult open(int n) override {
    close();
    calls.push_back("open " + std::to_string(n));
    OpenResult r;
    if (auto it = failures.find(n); it != failures.end()) r = it->second;
    else if (n > ports) r.failure = Failure::NoSuchPort;
    if (r.opened()) openPort = n;
    return r;
  }
  bool isOpen() const override { return openPort != 0; }
  void close() override {
    if (openPort != 0) calls.push_back("close");
    openPort = 0;
  }
  qsizetype write(QByteArrayView bytes) override {
    if (!isOpen()) return -1;
    if (refusedWrites > 0) {
      --refusedWrites;  // the device takes nothing just now
      return 0;
    }
    written.append(bytes.data(), bytes.size());
    calls.push_back("write " + QByteArray(bytes.data(), bytes.size()).toHex().toStdString());
    if (answer) waiting += answer(openPort, QByteArray(bytes.data(), bytes.size()));
    return bytes.size();
  }
  qsizetype bytesWaiting() override { return isOpen() ? waiting.size() : -1; }
  QByteArray readAll() override {
    QByteArray out = waiting;
    waiting = late;  // what was still on its way arrives now
    late.clear();
    return out;
  }
  void discardInput() override {
    if (isOpen()) calls.push_back("discard");
    waiting.clear();
  }

  int ports = 16;                    // ports 1..ports exist
  std::map<int, OpenResult> failures;  // ports that fail to open
  // The answer to each write on port n, waiting at once.
  std::function<QByteArray(int n, const QByteArray& bytes)> answer;
  QByteArray waiting;
  QByteArray late;        // becomes waiting once the current bytes have been read
  int refusedWrites = 0;  // writes that take no byte before one goes through
  QByteArray written;
  QString settings;
  std::vector<std::string> calls;
  int openPort = 0;
};
