/*
 * Maps "COM n" port numbers to device files and back. The odd numbers go to ttyUSB devices and the
 * even numbers to ttyACM devices under /dev, or to entries named COMn in a folder given by hand.
 */
#include "platform/SerialPortNames.h"

#include <QtGlobal>

namespace {

// Three digits reach 999, so this bound is what keeps n within 1..255.
constexpr int kHighestPort = 255;

// The number written after prefix in name, in plain decimal without leading zeros; -1 when
// name is not prefix followed by such a number.
int NumberAfter(const QString& name, QStringView prefix) {
  // Leading zeros and more than three digits are refused: "COM007" gives -1, "ttyUSB12" gives 12.
  if (!name.startsWith(prefix)) return -1;
  const QStringView digits = QStringView(name).mid(prefix.size());
  if (digits.isEmpty() || digits.size() > 3) return -1;
  if (digits.size() > 1 && digits.front() == u'0') return -1;
  int n = 0;
  for (QChar c : digits) {
    if (c < u'0' || c > u'9') return -1;
    n = n * 10 + (c.unicode() - u'0');
  }
  return n;
}

}  // namespace

SerialPortNames::SerialPortNames(const QString& dir) : dir_(dir) {}

SerialPortNames SerialPortNames::fromEnvironment() {
  return SerialPortNames(qEnvironmentVariable("QUILLMORA_COM_DIR"));
}

QString SerialPortNames::folder() const { return dir_.isEmpty() ? QStringLiteral("/dev") : dir_; }

QString SerialPortNames::devicePath(int n) const {
  if (n < 1 || n > kHighestPort) return {};
  if (!dir_.isEmpty()) return dir_ + QStringLiteral("/COM") + QString::number(n);
  // For example, n = 3 gives /dev/ttyUSB1 and n = 4 gives /dev/ttyACM1.
  return n % 2 == 1 ? QStringLiteral("/dev/ttyUSB") + QString::number((n - 1) / 2)
                    : QStringLiteral("/dev/ttyACM") + QString::number((n - 2) / 2);
}

int SerialPortNames::portOfEntry(const QString& fileName) const {
  int n = 0;
  if (!dir_.isEmpty()) {
    n = NumberAfter(fileName, u"COM");
  } else if (const int k = NumberAfter(fileName, u"ttyUSB"); k >= 0) {
    n = 2 * k + 1;
  } else if (const int k = NumberAfter(fileName, u"ttyACM"); k >= 0) {
    n = 2 * k + 2;
  }
  // Numbers out of range become 0: "COM0" gives 0, and ttyUSB128 would give 257, which also
  // becomes 0.
  return n >= 1 && n <= kHighestPort ? n : 0;
}
