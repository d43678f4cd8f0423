#include "platform/LinuxMemoryStatus.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/resource.h>

namespace {

// The user part of the address space as the kernel lays it out for this architecture.
constexpr int64_t ArchitectureUserSpace() {
#if defined(__x86_64__)
  return int64_t{0x7FFFFFFFF000};  // 47 bits less the guard page
#elif defined(__aarch64__)
  return int64_t{1} << 48;
#else
  return sizeof(void*) == 4 ? int64_t{0xC0000000} : int64_t{1} << 47;
#endif
}

// The value of the line "name:   N kB" in bytes; -1 when there is none.
int64_t KiloByteField(const QByteArray& text, const char* name) {
  const QByteArray key = QByteArray(name) + ':';
  for (const QByteArray& line : text.split('\n')) {
    if (!line.startsWith(key)) continue;
    const QByteArray rest = line.mid(key.size()).trimmed();
    const qsizetype unit = rest.indexOf(' ');
    bool ok = false;
    const qint64 kb = (unit < 0 ? rest : rest.left(unit)).toLongLong(&ok);
    constexpr int64_t kMaxKb = std::numeric_limits<int64_t>::max() / 1024;
    if (!ok || kb < 0 || kb > kMaxKb) return -1;
    return kb * 1024;
  }
  return -1;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  // proc files report size 0: read until the end.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace

MemoryFigures MemoryFiguresFromProc(const QByteArray& meminfo, const QByteArray& status, int64_t addressSpace) {
  MemoryFigures m;
  const int64_t total = KiloByteField(meminfo, "MemTotal");
  int64_t available = KiloByteField(meminfo, "MemAvailable");
  // Kernels before 3.14 do not estimate what is available; free memory is the nearest figure.
  if (available < 0) available = KiloByteField(meminfo, "MemFree");
  if (total > 0) {
    m.totalPhysical = total;
    m.availablePhysical = std::clamp<int64_t>(available, 0, total);
    const long double used = static_cast<long double>(total - m.availablePhysical);
    m.loadPercent = static_cast<int>(std::lround(100.0L * used / static_cast<long double>(total)));
  }
  if (addressSpace > 0) {
    m.totalVirtual = addressSpace;
    const int64_t inUse = std::max<int64_t>(0, KiloByteField(status, "VmSize"));
    m.availableVirtual = std::max<int64_t>(0, addressSpace - inUse);
  }
  return m;
}

int64_t AddressSpaceSize() {
  const int64_t user = ArchitectureUserSpace();
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return user;
  return limit.rlim_cur < static_cast<rlim_t>(user) ? static_cast<int64_t>(limit.rlim_cur) : user;
}

LinuxMemoryStatus::LinuxMemoryStatus(QString procRoot) : proc_(std::move(procRoot)) {}

MemoryFigures LinuxMemoryStatus::read() {
  return MemoryFiguresFromProc(ReadAll(proc_ + QStringLiteral("/meminfo")),
                               ReadAll(proc_ + QStringLiteral("/self/status")), AddressSpaceSize());
}
