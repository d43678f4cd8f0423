#pragma once
// Reading a file the user chose, so that no choice can hold the window: a pipe, a device, a
// socket or a folder named like a program file is refused before anything waits on it.

#include <QByteArray>
#include <QString>

struct RegularFileBytes {
  enum class Result {
    Ok,
    CannotOpen,  // missing, not a regular file (links followed), or unreadable
    TooLarge,    // a regular file longer than the limit; nothing of it is returned
  };
  Result result = Result::CannotOpen;
  QByteArray bytes;
};

// The whole contents of path when it names a regular file of at most maxBytes bytes. The
// kind of file is checked before it is opened, and the open itself cannot block.
RegularFileBytes ReadRegularFile(const QString& path, qint64 maxBytes);
