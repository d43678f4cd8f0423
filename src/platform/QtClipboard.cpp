/*
 * Reads and writes pictures on the desktop clipboard through Qt, converting between Picture and
 * QImage; hasPicture is false when the clipboard offers no data at all.
 */
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/QtPicture.h"

bool QtClipboard::hasPicture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

// A clipboard without an image gives a null QImage, which comes back as an empty Picture.
Picture QtClipboard::picture() { return PictureFromImage(QGuiApplication::clipboard()->image()); }

void QtClipboard::setPicture(const Picture& picture) {
  QGuiApplication::clipboard()->setImage(ImageFromPicture(picture));
}

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }
