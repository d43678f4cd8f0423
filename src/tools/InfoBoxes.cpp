/*
 * Builds the message boxes for the help menu and for the memory figures, and hands them to
 * Dialogs. Each click handler does nothing when dialogs is null. MemoryBox turns every byte figure
 * into kilobytes through KiloBytes.
 */
#include "tools/InfoBoxes.h"

#include "platform/MemoryStatus.h"

int64_t KiloBytes(int64_t bytes) {
  // On the magnitude, in whole numbers: exact for every 64-bit count, the smallest included.
  const uint64_t magnitude = bytes < 0 ? 0 - static_cast<uint64_t>(bytes) : static_cast<uint64_t>(bytes);
  uint64_t k = magnitude / 1024;
  const uint64_t rest = magnitude % 1024;
  // Halves go to the even neighbour: 1536 bytes is 1 with rest 512 and an odd k, so it gives 2,
  // while 2560 is 2 with rest 512 and stays 2.
  if (rest > 512 || (rest == 512 && (k & 1) != 0)) ++k;
  const auto whole = static_cast<int64_t>(k);
  // Rounding the magnitude and then restoring the sign makes -1536 give -2, mirroring 1536.
  return bytes < 0 ? -whole : whole;
}

Dialogs::Message VersionBox() {
  Dialogs::Message m;
  m.title = QStringLiteral("Quillmoraバージョン情報");
  m.text = QStringLiteral("QuillmoraUSB\r\rVersion 1.01  2015/09/03");
  return m;
}

Dialogs::Message AboutBox() {
  // Placeholder values of our own: no real maker, address or mailbox stands behind them.
  Dialogs::Message m;
  m.title = QStringLiteral("Ｑｕｉｌｌｍｏｒａについて");
  m.text = QStringLiteral(
      "Quillmora 制作グループ\r"
      "\r"
      "　住　　　所　見本県見本市見本町1-2-3\r"
      "　郵便番号　000-0000\r"
      "　Ｅ－ｍａｉｌ　support@example.com\r"
      "\r"
      "サポート等は https://www.example.com/quillmora/ へ\r");
  return m;
}

Dialogs::Message MemoryBox(const MemoryFigures& f) {
  auto k = [](int64_t bytes) { return QString::number(KiloBytes(bytes)); };
  Dialogs::Message m;
  m.title = QStringLiteral("メモリ情報");
  m.icon = Dialogs::Icon::Information;
  m.text = QStringLiteral("メモリ使用率   : ") + QString::number(f.loadPercent) + QStringLiteral(" %\n") +
           QStringLiteral("物理メモリ      : ") + k(f.totalPhysical) + QStringLiteral(" Kbyte   \n") +
           QStringLiteral("空き物理メモリ : ") + k(f.availablePhysical) + QStringLiteral(" Kbyte\n") +
           QStringLiteral("仮想メモリ      : ") + k(f.totalVirtual) + QStringLiteral(" Kbyte\n") +
           QStringLiteral("空き仮想メモリ : ") + k(f.availableVirtual) + QStringLiteral(" Kbyte");
  return m;
}

void バージョン_Click(Dialogs* dialogs) {
  if (dialogs) dialogs->message(VersionBox());
}

void Quillmora_Click(Dialogs* dialogs) {
  if (dialogs) dialogs->message(AboutBox());
}

void ShowMemoryInfo(Dialogs* dialogs, MemoryStatus* memory) {
  if (!dialogs) return;
  // Without a memory service the box still appears, filled from MemoryFigures{}.
  dialogs->message(MemoryBox(memory ? memory->read() : MemoryFigures{}));
}
