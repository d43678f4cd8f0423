#pragma once
#include <QString>

// Why the sound output could not carry a program to the robot, as the user is told it.
// Each platform output maps its own error codes onto these; the user never sees the
// platform's own wording.
enum class AudioFailure {
  NoDevice,       // nothing to play on, or nothing that takes our format
  DeviceBusy,     // another program holds the sound output
  DeviceStopped,  // the device stopped taking sound while it played
  Underrun,       // the device ran dry before the sound was over: the robot heard a gap
  Other,
};

// The text the sound window shows: what went wrong over what the user can do, short
// enough for the window's two lines.
inline QString AudioFailureText(AudioFailure failure) {
  switch (failure) {
    case AudioFailure::NoDevice:
      return QStringLiteral("音の出力機器が見つかりません。\r\n音の設定を確かめてください。");
    case AudioFailure::DeviceBusy:
      return QStringLiteral("ほかのプログラムが音を使っています。\r\nそれを閉じてから送信してください。");
    case AudioFailure::DeviceStopped:
      return QStringLiteral("音の出力機器が応答しません。\r\nもう一度送信してください。");
    case AudioFailure::Underrun:
      return QStringLiteral("音が途切れました。\r\nもう一度送信してください。");
    case AudioFailure::Other:
      break;
  }
  return QStringLiteral("音を出せませんでした。\r\n音の設定を確かめてください。");
}
