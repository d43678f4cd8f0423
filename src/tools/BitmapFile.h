#pragma once
#include <QByteArray>

#include "platform/Picture.h"

// The picture as the bytes of a Windows bitmap file: 24 bits per pixel, uncompressed, rows
// from the bottom, each padded to four bytes. Empty for a null picture or one too large
// for the format.
QByteArray EncodeBitmapFile(const Picture& picture);
