#pragma once
#include <QString>

// The model keeps texts with their own line breaks (CR, LF, CR LF); widgets show LF only,
// and the memo is held with CR LF.
inline QString WithLfBreaks(QString text) {
  return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

inline QString WithCrLfBreaks(const QString& text) {
  return WithLfBreaks(text).replace(u'\n', QStringLiteral("\r\n"));
}
