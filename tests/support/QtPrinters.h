#pragma once
// Readable Qt strings in test failure messages. Every test source includes this first (see
// tests/CMakeLists.txt), so gtest finds these printers wherever it prints a value.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{';
  for (qsizetype i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
  *os << '}';
}
inline void PrintTo(const QByteArray& b, std::ostream* os) {
  *os << "QByteArray(" << b.size() << " bytes: " << b.left(64).toHex(' ').toStdString()
      << (b.size() > 64 ? " ...)" : ")");
}
