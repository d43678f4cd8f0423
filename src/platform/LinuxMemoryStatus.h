#pragma once
#include <QByteArray>
#include <QString>

#include "platform/MemoryStatus.h"

// Memory figures from the kernel: physical memory from /proc/meminfo (the load is the share
// not available), the address space from this process's limit or, without one, the
// architecture's user space, less what /proc/self/status reports in use.
class LinuxMemoryStatus : public MemoryStatus {
 public:
  // procRoot: the proc file system's folder; tests point it at a folder of their own.
  explicit LinuxMemoryStatus(QString procRoot = QStringLiteral("/proc"));
  MemoryFigures read() override;

 private:
  QString proc_;
};

// The figures from the texts of meminfo and of a process's status and the size of its
// address space. A figure the texts do not give counts as 0.
MemoryFigures MemoryFiguresFromProc(const QByteArray& meminfo, const QByteArray& status, int64_t addressSpace);

// The address space a process of this program may use: its RLIMIT_AS when it has one below
// the architecture's user space, else that user space.
int64_t AddressSpaceSize();
