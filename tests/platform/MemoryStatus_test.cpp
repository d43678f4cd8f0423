/*
 * Turns the text of a meminfo file and a process status file into a MemoryFigures record, with
 * sizes in bytes, and also reads those files from a folder that stands in for /proc. Physical
 * totals and load come from meminfo, while free address space is the address-space size minus the
 * VmSize line. A figure that is missing or cannot be read counts as nothing. The last test uses a
 * child process to check that a lowered address-space limit is what AddressSpaceSize reports.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/LinuxMemoryStatus.h"

namespace {

const QByteArray kMeminfo =
    "MemTotal:       16000000 kB\n"
    "MemFree:         1000000 kB\n"
    "MemAvailable:    3999999 kB\n"
    "Buffers:          200000 kB\n";

TEST(LinuxMemoryStatus, PhysicalMemoryAndLoadComeFromMeminfo) {
  const MemoryFigures m = MemoryFiguresFromProc(kMeminfo, "VmPeak:\t 9000 kB\nVmSize:\t    1000 kB\n", int64_t{1} << 40);
  EXPECT_EQ(m.totalPhysical, int64_t{16000000} * 1024);
  EXPECT_EQ(m.availablePhysical, int64_t{3999999} * 1024);
  // In use is 16000000 - 3999999 = 12000001 kB, which is 75.000006 % of the total and rounds to
  // 75.
  EXPECT_EQ(m.loadPercent, 75) << "75.000006 % in use";
  EXPECT_EQ(m.totalVirtual, int64_t{1} << 40);
  EXPECT_EQ(m.availableVirtual, (int64_t{1} << 40) - 1000 * 1024) << "VmSize, not VmPeak";
}

TEST(LinuxMemoryStatus, MissingFiguresCountAsNothing) {
  // A kernel without MemAvailable: free memory stands in.
  const MemoryFigures old = MemoryFiguresFromProc("MemTotal: 1000 kB\nMemFree: 255 kB\n", "", 4096);
  EXPECT_EQ(old.availablePhysical, 255 * 1024);
  // With MemAvailable missing, MemFree stands in: 745 of 1000 kB are in use, which is 74.5 %, and
  // that rounds up to 75.
  EXPECT_EQ(old.loadPercent, 75) << "74.5 rounds up";
  EXPECT_EQ(old.availableVirtual, 4096) << "no VmSize: nothing in use";

  const MemoryFigures none = MemoryFiguresFromProc("", "", 0);
  EXPECT_EQ(none.totalPhysical, 0);
  EXPECT_EQ(none.loadPercent, 0);
  EXPECT_EQ(none.totalVirtual, 0);

  // "lots" cannot be read, so the total is 0, and a VmSize too large for the integer counts as no
  // use, so all 8192 bytes stay free.
  const MemoryFigures bad = MemoryFiguresFromProc("MemTotal: lots kB\n", "VmSize: 99999999999999999999 kB\n", 8192);
  EXPECT_EQ(bad.totalPhysical, 0);
  EXPECT_EQ(bad.availableVirtual, 8192);
}

TEST(LinuxMemoryStatus, ReadsTheFilesOfItsProcFolder) {
  QTemporaryDir dir;
  // The self folder exists but holds no status file, so only meminfo supplies figures.
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("self")));
  QFile meminfo(dir.filePath(QStringLiteral("meminfo")));
  ASSERT_TRUE(meminfo.open(QIODevice::WriteOnly));
  meminfo.write(kMeminfo);
  meminfo.close();
  const MemoryFigures m = LinuxMemoryStatus(dir.path()).read();
  EXPECT_EQ(m.loadPercent, 75);
  // The virtual total comes from this process's own limit, not from the folder.
  EXPECT_EQ(m.totalVirtual, AddressSpaceSize());
  EXPECT_EQ(m.availableVirtual, m.totalVirtual) << "no status file: nothing in use";
}

TEST(LinuxMemoryStatus, ThisMachinesFiguresAreSound) {
  const MemoryFigures m = LinuxMemoryStatus().read();
  EXPECT_GT(m.totalPhysical, int64_t{64} << 20);
  EXPECT_GE(m.availablePhysical, 0);
  EXPECT_LE(m.availablePhysical, m.totalPhysical);
  EXPECT_GE(m.loadPercent, 0);
  EXPECT_LE(m.loadPercent, 100);
  EXPECT_GT(m.totalVirtual, int64_t{1} << 31) << "a 64-bit address space";
  EXPECT_GT(m.availableVirtual, 0);
  EXPECT_LT(m.availableVirtual, m.totalVirtual) << "this process uses some of it";
}

// A process limited to 1 GiB of address space reports that limit.
TEST(LinuxMemoryStatus, TheAddressSpaceIsTheProcesssLimit) {
  // The limit is lowered only in the child, so the test process keeps its own address space.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    limit.rlim_cur = rlim_t{1} << 30;
    // Exit code 2 separates a refused setrlimit from a wrong size, which exits with 1.
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(2);
    _exit(AddressSpaceSize() == (int64_t{1} << 30) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
