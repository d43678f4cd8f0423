// The main() of every widget test binary: one QApplication on the offscreen display, with
// a screen the size of a classroom monitor, so windows are placed as they would be there.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLMORA_TEST_DATA "/offscreen-screen.json");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
