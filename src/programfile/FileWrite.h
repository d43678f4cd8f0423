#pragma once
// Saving a file so that a failure never costs the old one, and the reasons a save failed.

#include <QByteArray>
#include <QString>

// Writes bytes to path. The bytes go to a new file beside the old one (a short hidden name of
// its own, whatever the old name's length), which takes the old file's name (and its
// permissions) only once it is complete and synced, so a failure at any step leaves the old
// file as it was and no new file behind. A symbolic link is followed; an existing device or
// pipe cannot be replaced and is written in place. An existing file that may not be written
// (no write permission) is refused with EACCES.
// Returns 0, or the system's error number (errno) of the step that failed.
int WriteFileReplacing(const QString& path, const QByteArray& bytes);

// Writes all bytes to an open pipe or device, as a save writes in place. A reader that has
// gone gives EPIPE and never ends the program. Returns 0 or the error number.
int WriteAllInPlace(int fd, const QByteArray& bytes);

// The reason shown for a failed save, by the system's error number, in words for every
// cause a save can meet (the folder is missing, writing is not allowed, the disk is full, a
// folder or a pipe stands in the file's place, the name is too long...); only a cause
// without words names its number.
QString WriteFailureReason(int error);
