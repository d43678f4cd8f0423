#pragma once
// What every picture of ours starts from: a transparent sheet and smooth drawing.

#include <QPainter>
#include <QPixmap>
#include <QSize>

inline QPixmap NewPixmap(QSize size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  return pm;
}

inline QPixmap NewPixmap(int w, int h) { return NewPixmap(QSize(w, h)); }

inline void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
}
