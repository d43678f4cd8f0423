/*
 * Draws the pictures of the start screen, the help window and the sample chooser with QPainter,
 * and serves each one through Kept: read from the resources where a built copy exists, otherwise
 * drawn, then cached by name for the rest of the run. DrawEveryScreenPicture calls the same public
 * getters with a Recording installed, so each picture is drawn afresh and handed to the callback
 * with its bytes, the characters no font held and the font faces used. Every text drawn passes
 * through Drawing, the hook that fills that record. Resources hold either a raw format (a magic,
 * little-endian width and height, then premultiplied ARGB32 rows) or PNG, and PictureFromResource
 * reads both.
 */
#include "screens/ScreenPictures.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QtEndian>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRawFont>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "icons/PictureTools.h"

namespace {

const QColor kInk(0x26, 0x2B, 0x33);
const QColor kGoGreen(0x2E, 0xA0, 0x43);
const QColor kTryOrange(0xF0, 0x8A, 0x16);
const QColor kHelpBlue(0x2F, 0x6F, 0xD6);
const QColor kEndRed(0xD9, 0x3A, 0x4A);
const QColor kRobotBlue(0x2F, 0x6F, 0xD6);
const QColor kLampRed(0xD7, 0x26, 0x26);
const QColor kSky(0x3C, 0x8D, 0xE0);

// The colours of the five sample steps.
const std::array<QColor, 5> kStepColours = {QColor(0x2F, 0x6F, 0xD6), QColor(0xE0, 0x5A, 0x1E),
                                            QColor(0xE0, 0xA8, 0x00), QColor(0x2F, 0x9E, 0x44),
                                            QColor(0x8A, 0x4F, 0xC9)};

// Blends each channel linearly: t = 0 gives a and t = 1 gives b, so red with white at 0.5 is (1,
// 0.5, 0.5). Alpha is not carried over, so the result is opaque.
QColor Mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}
QColor Light(const QColor& c, qreal t = 0.55) { return Mix(c, Qt::white, t); }
QColor Dark(const QColor& c, qreal t = 0.35) { return Mix(c, Qt::black, t); }
// qGray weights red, green and blue 11:16:5, giving a grey of the colour's brightness, which is
// then moved 45% of the way to white for the pale steps.
QColor Grey(const QColor& c) {
  const int g = qGray(c.rgb());
  return Mix(QColor(g, g, g), Qt::white, 0.45);
}

// How the resources keep a picture: as plain pixels, which cost a copy to read, or as a PNG,
// a sixteenth of the size but a decoding to read (for the start screen's nine, more than the
// rest of the start-up took).
enum class Keeping { Plain, Png };

// While the build draws every picture: where each goes, and the characters of the picture
// being drawn that no font holds and the faces that draw the others.
struct Recording {
  // Held by reference, so the callback must outlive the recording; DrawEveryScreenPicture keeps
  // both for the whole of its run.
  const std::function<void(const KeptPicture&)>& keep;
  QString unheld;
  QList<PictureFace> faces;
};
// Non-null only while DrawEveryScreenPicture runs; Kept and Drawing choose their path on it.
Recording*& CurrentRecording() {
  static Recording* recording = nullptr;
  return recording;
}

// Maps each file name to whether its picture came from the resources (true) or had to be drawn
// (false); only Kept fills it, outside a recording.
QMap<QString, bool>& Asked() {
  static QMap<QString, bool> asked;
  return asked;
}

// Notes in recording the characters of text that the font, its fallbacks included, has no
// glyph for, and the faces that draw the others. Each unheld one would be drawn as a box, a
// font's glyph 0 or, where no font at all is found, Qt's stand-in, which is no font file (it
// has no tables) and draws every character as a box. Each character is laid out alone, so
// that the glyphs of any run answer for that character only.
void NoteGlyphs(Recording& recording, const QFont& font, const QString& text) {
  // Works in UCS-4 so that a character outside the Basic Multilingual Plane is one unit, not two
  // halves of a surrogate pair.
  for (const char32_t c : text.toUcs4()) {
    // A line break is layout, not a glyph, and is never counted as unheld.
    if (c == U'\n') continue;
    const QString one = QString::fromUcs4(&c, 1);
    QTextLayout layout(one, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // No run at all counts as unheld; with runs, every one must come from a font file, carry
    // glyphs and have no glyph 0.
    bool held = !runs.isEmpty();
    for (const QGlyphRun& run : runs) {
      const QRawFont face = run.rawFont();
      const bool fromFile = face.isValid() && !face.fontTable("head").isEmpty();
      const QList<quint32> glyphs = run.glyphIndexes();
      held = held && fromFile && !glyphs.isEmpty() && !glyphs.contains(0);
      // A face is listed even when this character turns out unheld, but only faces read from font
      // files, and each only once.
      if (!fromFile) continue;
      const PictureFace named{face.familyName(), face.styleName()};
      if (!recording.faces.contains(named)) recording.faces << named;
    }
    // Each unheld character is noted once per picture, in the order it is first met.
    if (!held && !recording.unheld.contains(one)) recording.unheld += one;
  }
}

// Every text of a picture passes here with the font it is drawn in: while the build draws,
// the characters no font holds are noted, and the build keeps no picture with a box in it;
// so are the faces that draw it, whose files the build then depends on.
void Drawing(const QFont& font, const QString& text) {
  // Outside a recording the hook costs only the null check.
  if (Recording* recording = CurrentRecording()) NoteGlyphs(*recording, font, text);
}

QByteArray PngBytes(const QImage& image) {
  // The PNG is written into an in-memory buffer; a failed save returns an empty array rather than
  // partial bytes.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The most compression: the build pays for it once, and reading is no slower.
  if (!image.save(&buffer, "PNG", 0)) return {};
  return bytes;
}

// Drawing these pictures (outlined text, united paths) takes longer than the rest of the
// start-up: they are drawn when the program is built and kept in the resources, and read
// from there. A picture the resources do not hold (a test program, a build that could not
// draw them) is drawn on first use. Either way it is kept.
QPixmap Kept(const QString& name, Keeping keeping, const std::function<QPixmap()>& draw) {
  // One name maps to name.argb or name.png by its keeping, so "ok" is kept as "ok.png".
  const QString file = name + (keeping == Keeping::Plain ? QStringLiteral(".argb") : QStringLiteral(".png"));
  // While recording, the picture is always drawn fresh, bypassing both the cache and the
  // resources, so what is kept is what the drawing code gives now.
  if (Recording* recording = CurrentRecording()) {
    // Cleared first so that the lists describe this picture only; NoteGlyphs appends to them while
    // draw runs.
    recording->unheld.clear();
    recording->faces.clear();
    const QPixmap picture = draw();
    const QImage drawn = picture.toImage();
    recording->keep({file, drawn, keeping == Keeping::Plain ? PictureBytes(drawn) : PngBytes(drawn),
                     recording->unheld, recording->faces});
    return picture;
  }
  // Keyed by name, not file, and lasting the whole run, so outside a recording each picture is
  // read or drawn at most once per process.
  static QHash<QString, QPixmap> kept;
  if (const auto it = kept.constFind(name); it != kept.cend()) return *it;
  QPixmap picture;
  const QResource resource(QStringLiteral(":/pictures/") + file);
  // A resource that fails to decode leaves picture null, and the code falls through to drawing it.
  if (resource.isValid()) picture = QPixmap::fromImage(PictureFromResource(file, resource.uncompressedData()));
  const bool read = !picture.isNull();
  if (!read) picture = draw();
  Asked().insert(file, read);
  kept.insert(name, picture);
  return picture;
}

// Both families are asked for in order, and the sans-serif hint guides the fallback when neither
// is installed.
QFont PictureFont(qreal pixels, bool bold = true) {
  QFont f;
  f.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
  f.setStyleHint(QFont::SansSerif);
  // Rounded and never below one pixel, so a request of 0.4 gives 1.
  f.setPixelSize(std::max(1, qRound(pixels)));
  f.setBold(bold);
  return f;
}

// Text centred in rect, one line per "\n", the font shrunk until every line fits.
void FittedText(QPainter& p, const QRectF& rect, const QString& text, qreal pixels, const QColor& colour,
                bool bold = true, int align = Qt::AlignCenter) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  QFont f = PictureFont(pixels, bold);
  // Shrinks one pixel at a time and stops at 6 even if the text still overflows. The height check
  // allows two pixels of slack: two lines with a metrics height of 20 need a rect at least 38
  // high.
  while (f.pixelSize() > 6) {
    const QFontMetricsF m(f);
    qreal widest = 0;
    // Each line is measured alone, since drawText stacks the lines at the breaks.
    for (const QString& l : lines) widest = std::max(widest, m.horizontalAdvance(l));
    if (widest <= rect.width() && m.height() * lines.size() <= rect.height() + 2) break;
    f.setPixelSize(f.pixelSize() - 1);
  }
  // Reported with the font the text is finally drawn in, after the shrinking.
  Drawing(f, text);
  p.setFont(f);
  p.setPen(colour);
  p.drawText(rect, align, text);
}

// Bold text with a dark rim, for words on coloured ground.
void OutlinedText(QPainter& p, const QRectF& rect, const QString& text, qreal pixels, const QColor& fill,
                  const QColor& rim, qreal rimWidth) {
  const QFont f = PictureFont(pixels);
  Drawing(f, text);
  const QFontMetricsF m(f);
  const qreal w = m.horizontalAdvance(text);
  // The baseline sits (ascent - descent) / 2 below the centre: ascent 30 and descent 6 put it 12
  // pixels below, centring the glyph bodies.
  const QPointF origin(rect.center().x() - w / 2, rect.center().y() + (m.ascent() - m.descent()) / 2);
  QPainterPath path;
  path.addText(origin, f, text);
  // The rim is stroked first and the fill painted over it, so only the outer half of the rim width
  // shows: a rim of 5 shows 2.5 pixels outside the letters.
  p.setPen(QPen(rim, rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  p.drawPath(path);
}

// A raised card: a soft shadow, a gradient face and a darker rim.
void Card(QPainter& p, const QRectF& r, const QColor& colour, qreal radius, qreal rim = 3) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 45));
  // The shadow is the same shape moved 2 right and 3 down, in a low alpha.
  p.drawRoundedRect(r.translated(2, 3), radius, radius);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, Light(colour, 0.25));
  g.setColorAt(1, colour);
  p.setPen(QPen(Dark(colour, 0.25), rim));
  p.setBrush(g);
  // Inset by half the pen width so that the stroked rim stays inside r.
  p.drawRoundedRect(r.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), radius, radius);
  // A gloss over the upper half.
  QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 110));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(gloss);
  // The gloss stays inside the rim, its radius 3 smaller to follow the inner curve.
  p.drawRoundedRect(QRectF(r.left() + rim + 2, r.top() + rim + 1, r.width() - 2 * rim - 4, r.height() / 2 - rim),
                    radius - 3, radius - 3);
}

// The program's robot: a rounded body with eyes and a smile on two wheels, an antenna lamp.
void Robot(QPainter& p, const QRectF& box, const QColor& body) {
  // The robot is laid out on a 32-unit grid scaled to the box width: a box 52 wide gives u =
  // 1.625. Only the width sets the scale, so the box is meant square.
  const qreal u = box.width() / 32.0;
  auto at = [&](qreal x, qreal y) { return QPointF(box.left() + x * u, box.top() + y * u); };
  p.setPen(QPen(kInk, 1.6 * u, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(at(16, 8), at(16, 3.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kLampRed);
  p.drawEllipse(at(16, 3), 2.4 * u, 2.4 * u);
  p.setPen(QPen(Dark(body), 1.4 * u));
  p.setBrush(body);
  p.drawRoundedRect(QRectF(at(4, 7.5), QSizeF(24 * u, 17 * u)), 5 * u, 5 * u);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(at(11, 14), 3.5 * u, 3.5 * u);
  p.drawEllipse(at(21, 14), 3.5 * u, 3.5 * u);
  p.setBrush(kInk);
  p.drawEllipse(at(11.6, 14.4), 1.7 * u, 1.7 * u);
  p.drawEllipse(at(21.6, 14.4), 1.7 * u, 1.7 * u);
  p.setPen(QPen(Qt::white, 1.5 * u, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, the
  // lower part of the ellipse.
  p.drawArc(QRectF(at(12, 15.5), QSizeF(8 * u, 5 * u)), 200 * 16, 140 * 16);
  p.setPen(QPen(kInk, 1 * u));
  p.setBrush(QColor(0x33, 0x36, 0x3C));
  p.drawEllipse(at(9, 26), 4.6 * u, 4.6 * u);
  p.drawEllipse(at(23, 26), 4.6 * u, 4.6 * u);
  p.setBrush(QColor(0xCF, 0xD4, 0xDA));
  p.drawEllipse(at(9, 26), 1.7 * u, 1.7 * u);
  p.drawEllipse(at(23, 26), 1.7 * u, 1.7 * u);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width, qreal head) {
  const QPointF d = to - from;
  const qreal n = std::hypot(d.x(), d.y());
  // A zero-length arrow draws nothing, which also avoids dividing by zero.
  if (n <= 0) return;
  const QPointF dir = d / n;
  const QPointF normal(-dir.y(), dir.x());
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  // The shaft stops 0.8 of the head short of the tip so that its round cap is hidden under the
  // triangle.
  p.drawLine(from, to - dir * head * 0.8);
  QPolygonF tip;
  // The tip triangle points at to, with its base one head length back and half as wide as 0.6 of
  // the head.
  tip << to << to - dir * head + normal * head * 0.6 << to - dir * head - normal * head * 0.6;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPolygon(tip);
}

// --- the start buttons' symbols, drawn into a 70 x 70 box ---

// Three icon tiles joined into a flow, and a pencil: "make a program".
void MakeSymbol(QPainter& p, const QRectF& b) {
  // Three tiles 26 by 17, stacked 23 apart, joined by 6-pixel connectors below the first two.
  const qreal x = b.left() + 14, w = 26, h = 17;
  const QColor tiles[3] = {kRobotBlue, QColor(0xE8, 0x7A, 0x12), kLampRed};
  for (int i = 0; i < 3; ++i) {
    const QRectF t(x, b.top() + 2 + i * 23, w, h);
    p.setPen(QPen(Dark(tiles[i]), 1.5));
    p.setBrush(tiles[i]);
    p.drawRoundedRect(t, 4, 4);
    if (i < 2) {
      p.setPen(QPen(kInk, 2));
      p.drawLine(QPointF(t.center().x(), t.bottom()), QPointF(t.center().x(), t.bottom() + 6));
    }
  }
  // The tiles' own little marks: an arrow, a clock hand, a stop bar.
  p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
  Arrow(p, QPointF(x + 13, b.top() + 16), QPointF(x + 13, b.top() + 5), Qt::white, 2.4, 5);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(x + 13, b.top() + 33.5), 5.5, 5.5);
  p.drawLine(QPointF(x + 13, b.top() + 33.5), QPointF(x + 13, b.top() + 30));
  p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(x + 7, b.top() + 56.5), QPointF(x + 19, b.top() + 56.5));
  // The pencil, leaning in from the right.
  p.save();
  p.translate(b.left() + 52, b.top() + 40);
  // Rotated 35 degrees clockwise about the point (52, 40) of the box, so the pencil leans in from
  // the right.
  p.rotate(35);
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(QColor(0xFF, 0xC8, 0x2E));
  p.drawRect(QRectF(-5, -24, 10, 30));
  p.setBrush(QColor(0xF2, 0x9C, 0xB0));
  p.drawRoundedRect(QRectF(-5, -30, 10, 7), 2, 2);
  QPolygonF tip;
  tip << QPointF(-5, 6) << QPointF(5, 6) << QPointF(0, 16);
  p.setBrush(QColor(0xF3, 0xD9, 0xB1));
  p.drawPolygon(tip);
  p.setBrush(kInk);
  QPolygonF lead;
  lead << QPointF(-1.7, 12.6) << QPointF(1.7, 12.6) << QPointF(0, 16);
  p.drawPolygon(lead);
  p.restore();
}

// A robot with sparkles: "try a ready-made program".
void TrySymbol(QPainter& p, const QRectF& b) {
  Robot(p, QRectF(b.left() + 9, b.top() + 10, 52, 52), kRobotBlue);
  auto star = [&](QPointF c, qreal r, const QColor& colour) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
      // Ten points alternating between r and 0.42 r, starting straight up; the sine is negated
      // because y grows downwards.
      const qreal a = M_PI / 2 + i * M_PI / 5;
      const qreal rr = i % 2 ? r * 0.42 : r;
      s << c + QPointF(std::cos(a) * rr, -std::sin(a) * rr);
    }
    p.setPen(QPen(Dark(colour, 0.2), 1));
    p.setBrush(colour);
    p.drawPolygon(s);
  };
  star(QPointF(b.left() + 8, b.top() + 14), 8, QColor(0xFF, 0xC8, 0x2E));
  star(QPointF(b.left() + 63, b.top() + 8), 6, QColor(0xFF, 0xC8, 0x2E));
  star(QPointF(b.left() + 64, b.top() + 40), 5, QColor(0xFF, 0xE0, 0x6A));
}

// An open book with a question mark: "read the explanations".
void HelpSymbol(QPainter& p, const QRectF& b) {
  const QPointF c(b.center().x(), b.top() + 40);
  QPainterPath left, right;
  left.moveTo(c.x(), c.y() - 22);
  left.cubicTo(c.x() - 12, c.y() - 28, c.x() - 24, c.y() - 26, c.x() - 31, c.y() - 20);
  left.lineTo(c.x() - 31, c.y() + 20);
  left.cubicTo(c.x() - 24, c.y() + 14, c.x() - 12, c.y() + 12, c.x(), c.y() + 18);
  left.closeSubpath();
  // The right page mirrors the left about the vertical line through c: x maps to 2 c.x - x.
  right = QTransform::fromTranslate(2 * c.x(), 0).scale(-1, 1).map(left);
  p.setPen(QPen(Dark(kHelpBlue), 2));
  p.setBrush(QColor(0xFF, 0xFD, 0xF5));
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(0xB8, 0xC4, 0xD6), 1.5));
  for (int i = 0; i < 4; ++i) {
    const qreal y = c.y() - 12 + i * 8;
    p.drawLine(QPointF(c.x() - 25, y), QPointF(c.x() - 6, y + 2));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kHelpBlue);
  p.drawEllipse(QPointF(c.x() + 16, c.y() - 2), 13, 13);
  // The question mark is fitted into a 26 by 26 square centred on the disc.
  FittedText(p, QRectF(c.x() + 3, c.y() - 15, 26, 26), QStringLiteral("?"), 21, Qt::white);
}

// A door with an arrow going out: "end".
void EndSymbol(QPainter& p, const QRectF& b) {
  const QRectF frame(b.left() + 10, b.top() + 6, 34, 56);
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0x4A, 0x50, 0x58));
  p.drawRect(frame);
  // The door, swung open.
  QPolygonF door;
  // The door's outer edge reaches 4 pixels below the frame, so it looks swung open towards the
  // viewer.
  door << frame.topLeft() << QPointF(frame.left() + 22, frame.top() + 6) << QPointF(frame.left() + 22, frame.bottom() + 4)
       << frame.bottomLeft();
  p.setBrush(QColor(0xC9, 0x8B, 0x4E));
  p.drawPolygon(door);
  p.setBrush(QColor(0xFF, 0xD2, 0x4D));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(frame.left() + 18, frame.center().y() + 3), 2.3, 2.3);
  // The arrow runs from 36 to 66, out through the open doorway and past the frame's right edge.
  Arrow(p, QPointF(b.left() + 36, b.top() + 35), QPointF(b.left() + 66, b.top() + 35), kEndRed, 6, 13);
}

// These three arrays are indexed by button 0..3 together; the public getters clamp the index
// first.
const char* const kStartWords[4] = {"GO!", "TRY", "HELP", "END"};
const char* const kStartLabels[4] = {"プログラムを作る", "サンプルプログラム\nから始める", "説明を見る", "終わる"};
const QColor kStartColours[4] = {kGoGreen, kTryOrange, kHelpBlue, kEndRed};

QPixmap DrawStartButton(int index) {
  QPixmap pm = NewPixmap(kStartButtonSize);
  QPainter p(&pm);
  Smooth(p);
  const QColor colour = kStartColours[index];
  Card(p, QRectF(1, 1, 143, 180), colour, 18);
  OutlinedText(p, QRectF(0, 8, 145, 44), QString::fromLatin1(kStartWords[index]), 36, Qt::white, Dark(colour, 0.4),
               5);
  // The symbol on a white disc.
  const QPointF centre(72, 90);
  p.setPen(QPen(Dark(colour, 0.2), 2));
  p.setBrush(Qt::white);
  p.drawEllipse(centre, 38, 38);
  const QRectF box(centre.x() - 35, centre.y() - 35, 70, 70);
  switch (index) {
    case 0: MakeSymbol(p, box); break;
    case 1: TrySymbol(p, box); break;
    case 2: HelpSymbol(p, box); break;
    // Index 3, and any other index, draws the end symbol.
    default: EndSymbol(p, box); break;
  }
  // The label plate.
  const QRectF plate(10, 134, 125, 40);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  p.drawRoundedRect(plate, 9, 9);
  // The label may hold a line break; FittedText shrinks it until both lines fit the plate.
  FittedText(p, plate.adjusted(3, 1, -3, -1), QString::fromUtf8(kStartLabels[index]), 15, Dark(colour, 0.45));
  return pm;
}

const char* const kBalloonWords[4] = {"新しいプログラムを\n作ろう！", "お手本のプログラムを\n動かしてみよう！",
                                      "使い方やアイコンの\n説明を見よう！", "今日はここまで。\nまたね！"};

QPixmap DrawStartBalloon(int index) {
  QPixmap pm = NewPixmap(kBalloonSize);
  QPainter p(&pm);
  Smooth(p);
  const QColor colour = kStartColours[index];
  const QRectF body(3, 16, kBalloonSize.width() - 7, kBalloonSize.height() - 20);
  QPainterPath path;
  path.addRoundedRect(body, 16, 16);
  QPolygonF tail;
  const qreal cx = body.center().x();
  // The tail's point is at the top edge and its base lies 2 pixels inside the body, so the union
  // leaves no gap.
  tail << QPointF(cx - 11, body.top() + 2) << QPointF(cx, 2) << QPointF(cx + 11, body.top() + 2);
  QPainterPath tailPath;
  tailPath.addPolygon(tail);
  tailPath.closeSubpath();
  // United into one outline so that the pen draws no line between the body and the tail.
  path = path.united(tailPath);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawPath(path.translated(2, 3));
  p.setPen(QPen(colour, 3));
  p.setBrush(Qt::white);
  p.drawPath(path);
  FittedText(p, body.adjusted(8, 4, -8, -4), QString::fromUtf8(kBalloonWords[index]), 16, kInk);
  return pm;
}

QPixmap DrawStartLogo() {
  QPixmap pm = NewPixmap(kStartLogoSize);
  QPainter p(&pm);
  Smooth(p);
  // A sky-blue ribbon behind the name.
  const QRectF ribbon(70, 34, 470, 92);
  QLinearGradient g(ribbon.topLeft(), ribbon.bottomLeft());
  g.setColorAt(0, QColor(0xE8, 0xF3, 0xFF));
  g.setColorAt(1, QColor(0xCF, 0xE5, 0xFF));
  p.setPen(QPen(QColor(0xA9, 0xCB, 0xF2), 2));
  p.setBrush(g);
  p.drawRoundedRect(ribbon, 46, 46);
  Robot(p, QRectF(12, 10, 128, 128), kRobotBlue);
  // The name, each letter in a colour of the icon families.
  const QString name = QStringLiteral("Quillmora");
  const QColor letters[] = {QColor(0x2F, 0x6F, 0xD6), QColor(0x12, 0x96, 0x8E), QColor(0xE8, 0x7A, 0x12),
                            QColor(0xD6, 0x33, 0x84), QColor(0x7B, 0x4F, 0xC9), QColor(0x2F, 0x9E, 0x44),
                            QColor(0xD9, 0x34, 0x34), QColor(0x2F, 0x6F, 0xD6), QColor(0xE8, 0x7A, 0x12)};
  const QFont f = PictureFont(64);
  Drawing(f, name);
  const QFontMetricsF m(f);
  // The letters start at x = 158, right of the robot, on a baseline at 98.
  qreal x = 158;
  const qreal base = 98;
  for (int i = 0; i < name.size(); ++i) {
    QPainterPath glyph;
    // Each letter is its own path so that it can take its own colour, one for each of the nine
    // letters.
    glyph.addText(QPointF(x, base), f, name.mid(i, 1));
    // A white stroke 7 wide under the coloured fill gives every letter a halo against the ribbon.
    p.setPen(QPen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glyph);
    p.setPen(QPen(Dark(letters[i], 0.3), 1.5));
    p.setBrush(letters[i]);
    p.drawPath(glyph);
    // Advances are measured one letter at a time, so no kerning is applied between pairs.
    x += m.horizontalAdvance(name.mid(i, 1));
  }
  FittedText(p, QRectF(160, 104, 370, 20), QStringLiteral("アイコンでロボットのプログラムを作ろう"), 15,
             QColor(0x2A, 0x4A, 0x78));
  return pm;
}

QPixmap DrawBanner(const QString& title, QSize size) {
  QPixmap pm = NewPixmap(size);
  QPainter p(&pm);
  Smooth(p);
  QLinearGradient g(0, 0, size.width(), 0);
  g.setColorAt(0, QColor(0x1E, 0x5B, 0xB8));
  g.setColorAt(1, kSky);
  p.fillRect(QRect(QPoint(0, 0), size), g);
  // Little icon tiles along the band, as on the grid.
  const QColor tiles[] = {QColor(0x2F, 0x9E, 0x44), QColor(0xE8, 0x7A, 0x12), QColor(0xF2, 0xC2, 0x1B),
                          QColor(0xD6, 0x33, 0x84)};
  for (int i = 0; i < 4; ++i) {
    // Four tiles 46 apart in the rightmost 200 pixels; the last one ends 36 pixels from the right
    // edge.
    const QRectF t(size.width() - 200 + i * 46, size.height() / 2.0 - 13, 26, 26);
    p.setPen(QPen(QColor(255, 255, 255, 200), 2));
    p.setBrush(tiles[i]);
    p.drawRoundedRect(t, 5, 5);
    // Connectors 18 pixels long join neighbouring tiles; none follows the last tile.
    if (i < 3) p.drawLine(QPointF(t.right() + 1, t.center().y()), QPointF(t.right() + 19, t.center().y()));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 235));
  // The disc, with a radius of half the height minus 5, sits at the left end and holds the robot.
  p.drawEllipse(QPointF(size.height() / 2.0 + 8, size.height() / 2.0), size.height() / 2.0 - 5, size.height() / 2.0 - 5);
  const qreal r = size.height() - 18;
  Robot(p, QRectF(size.height() / 2.0 + 8 - r / 2, size.height() / 2.0 - r / 2 - 1, r, r), kRobotBlue);
  // The title lies between the disc and the tiles: for the chooser's 800 by 61 band it starts at
  // 81 and is 499 wide.
  FittedText(p, QRectF(size.height() + 20, 4, size.width() - size.height() - 240, size.height() - 8), title, 28,
             Qt::white, true, Qt::AlignLeft | Qt::AlignVCenter);
  return pm;
}

QPixmap DrawHeading(const QString& text, QSize size) {
  QPixmap pm = NewPixmap(size);
  QPainter p(&pm);
  Smooth(p);
  const QRectF r(1, 1, size.width() - 3, size.height() - 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF4, 0xD6));
  // A radius of half the height makes the ends fully round.
  p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
  p.setBrush(QColor(0xF2, 0xB7, 0x05));
  p.drawEllipse(QPointF(r.left() + r.height() / 2, r.center().y()), r.height() / 2 - 5, r.height() / 2 - 5);
  // The star is fitted into a 20-pixel column centred on the disc.
  FittedText(p, QRectF(r.left() + r.height() / 2 - 10, r.top(), 20, r.height()), QStringLiteral("★"), r.height() / 2,
             Qt::white);
  // The text starts 4 pixels past the disc's column and is drawn left-aligned in it.
  FittedText(p, r.adjusted(r.height() + 4, 2, -10, -2), text, r.height() * 0.5, QColor(0x5A, 0x3A, 0x00), true,
             Qt::AlignLeft | Qt::AlignVCenter);
  p.setPen(QPen(QColor(0xF2, 0xB7, 0x05), 3, Qt::SolidLine, Qt::RoundCap));
  // The underline runs from the end of the disc to half a height short of the right end.
  p.drawLine(QPointF(r.left() + r.height(), r.bottom() - 1), QPointF(r.right() - r.height() / 2, r.bottom() - 1));
  return pm;
}

QPixmap DrawNoteBalloon(const QString& text, QSize size) {
  QPixmap pm = NewPixmap(size);
  QPainter p(&pm);
  Smooth(p);
  const QRectF body(16, 2, size.width() - 20, size.height() - 7);
  QPainterPath path;
  path.addRoundedRect(body, 14, 14);
  QPolygonF tail;
  // The tail points left from the body's left edge to x = 2, about its vertical middle.
  tail << QPointF(body.left() + 2, body.center().y() - 9) << QPointF(2, body.center().y() + 8)
       << QPointF(body.left() + 2, body.center().y() + 5);
  QPainterPath tailPath;
  tailPath.addPolygon(tail);
  tailPath.closeSubpath();
  path = path.united(tailPath);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 35));
  p.drawPath(path.translated(2, 3));
  p.setPen(QPen(kHelpBlue, 2.5));
  p.setBrush(QColor(0xF4, 0xF9, 0xFF));
  p.drawPath(path);
  FittedText(p, body.adjusted(10, 4, -10, -4), text, 15, kInk);
  return pm;
}

QPixmap DrawFrame(QSize size) {
  QPixmap pm = NewPixmap(size);
  QPainter p(&pm);
  Smooth(p);
  // Inset 2 on the top and left and 4 on the right and bottom, leaving room for the shadow moved 2
  // right and 3 down.
  const QRectF r(2, 2, size.width() - 6, size.height() - 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRoundedRect(r.translated(2, 3), 16, 16);
  p.setPen(QPen(QColor(0x8F, 0xB8, 0xE8), 3));
  p.setBrush(QColor(0xF2, 0xF7, 0xFD));
  p.drawRoundedRect(r, 16, 16);
  p.setPen(QPen(QColor(255, 255, 255, 200), 2, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(r.adjusted(5, 5, -5, -5), 12, 12);
  return pm;
}

QPixmap DrawBackButton() {
  QPixmap picture = NewPixmap(kSmallButtonSize);
  QPainter p(&picture);
  Smooth(p);
  const QColor colour(0x5B, 0x6B, 0x80);
  Card(p, QRectF(1, 1, 100, 50), colour, 14);
  QPolygonF tip;
  // A left-pointing triangle before the word.
  tip << QPointF(14, 26) << QPointF(30, 15) << QPointF(30, 37);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(tip);
  FittedText(p, QRectF(34, 6, 62, 40), QStringLiteral("戻る"), 22, Qt::white);
  return picture;
}

QPixmap DrawOkButton() {
  QPixmap picture = NewPixmap(kSmallButtonSize);
  QPainter p(&picture);
  Smooth(p);
  Card(p, QRectF(1, 1, 100, 50), kGoGreen, 14);
  OutlinedText(p, QRectF(0, 2, 102, 48), QStringLiteral("OK"), 30, Qt::white, Dark(kGoGreen, 0.4), 4);
  return picture;
}

// --- the sample steps' scenes, drawn into a 74 x 46 box ---

void MoveScene(QPainter& p, const QRectF& b, const QColor& c) {
  p.setPen(QPen(c, 2, Qt::DashLine));
  p.drawLine(QPointF(b.left(), b.bottom() - 2), QPointF(b.right(), b.bottom() - 2));
  Robot(p, QRectF(b.left() + 2, b.top() + 2, 40, 40), c);
  Arrow(p, QPointF(b.left() + 46, b.center().y() + 4), QPointF(b.right() - 2, b.center().y() + 4), Dark(c, 0.1), 5, 12);
}

void TouchScene(QPainter& p, const QRectF& b, const QColor& c) {
  // A wall on the right and a bump where the robot touches it.
  p.setPen(QPen(Dark(QColor(0xB0, 0x6A, 0x3A)), 1));
  p.setBrush(QColor(0xC8, 0x82, 0x4E));
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 2; ++col)
      p.drawRect(QRectF(b.right() - 16 + (row % 2) * 4 + col * 8 - 4, b.top() + 2 + row * 11, 8, 11));
  Robot(p, QRectF(b.left() + 14, b.top() + 4, 40, 40), c);
  QPolygonF burst;
  const QPointF centre(b.right() - 20, b.center().y() + 2);
  for (int i = 0; i < 16; ++i) {
    const qreal a = i * M_PI / 8;
    const qreal r = i % 2 ? 4.0 : 10.0;
    burst << centre + QPointF(std::cos(a) * r, std::sin(a) * r);
  }
  p.setPen(QPen(QColor(0xD7, 0x26, 0x26), 1.2));
  p.setBrush(QColor(0xFF, 0xD2, 0x4D));
  p.drawPolygon(burst);
}

void LightScene(QPainter& p, const QRectF& b, const QColor& c) {
  const QPointF sun(b.right() - 14, b.top() + 14);
  p.setPen(QPen(QColor(0xF2, 0xA1, 0x00), 2.5, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const qreal a = i * M_PI / 4;
    p.drawLine(sun + QPointF(std::cos(a) * 11, std::sin(a) * 11), sun + QPointF(std::cos(a) * 16, std::sin(a) * 16));
  }
  QRadialGradient glow(sun, 9);
  glow.setColorAt(0, QColor(0xFF, 0xF3, 0x9A));
  glow.setColorAt(1, QColor(0xFF, 0xC8, 0x2E));
  p.setPen(QPen(QColor(0xF2, 0xA1, 0x00), 1.5));
  p.setBrush(glow);
  p.drawEllipse(sun, 9, 9);
  Robot(p, QRectF(b.left() + 2, b.top() + 6, 40, 40), c);
  p.setPen(QPen(QColor(0xFF, 0xC8, 0x2E), 2, Qt::DotLine));
  p.drawLine(QPointF(b.left() + 36, b.top() + 20), sun + QPointF(-12, 6));
}

void VariableScene(QPainter& p, const QRectF& b, const QColor& c) {
  // A box named Ａ holding a number, and the numbers counting down beside it.
  const QRectF box(b.left() + 6, b.top() + 8, 32, 32);
  p.setPen(QPen(Dark(c), 2));
  p.setBrush(Light(c, 0.75));
  p.drawRoundedRect(box, 6, 6);
  FittedText(p, box, QStringLiteral("3"), 24, Dark(c, 0.3));
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawEllipse(QPointF(box.left() + 2, box.top() + 2), 8, 8);
  FittedText(p, QRectF(box.left() - 6, box.top() - 6, 16, 16), QStringLiteral("A"), 12, Qt::white);
  FittedText(p, QRectF(b.left() + 40, b.top() + 6, 34, 36), QStringLiteral("2\n1"), 15, Dark(c, 0.2));
}

void ContestScene(QPainter& p, const QRectF& b, const QColor&) {
  // A trophy between two chequered flags.
  const QPointF base(b.center().x(), b.bottom() - 2);
  p.setPen(QPen(QColor(0xA8, 0x7A, 0x00), 1.5));
  p.setBrush(QColor(0xFF, 0xC8, 0x2E));
  QPainterPath cup;
  cup.moveTo(base.x() - 14, b.top() + 4);
  cup.lineTo(base.x() + 14, b.top() + 4);
  cup.cubicTo(base.x() + 14, b.top() + 26, base.x() + 4, b.top() + 28, base.x() + 3, b.top() + 32);
  cup.lineTo(base.x() - 3, b.top() + 32);
  cup.cubicTo(base.x() - 4, b.top() + 28, base.x() - 14, b.top() + 26, base.x() - 14, b.top() + 4);
  p.drawPath(cup);
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(base.x() - 22, b.top() + 7, 12, 12), 90 * 16, 180 * 16);
  p.drawArc(QRectF(base.x() + 10, b.top() + 7, 12, 12), 270 * 16, 180 * 16);
  p.setBrush(QColor(0xFF, 0xC8, 0x2E));
  p.drawRect(QRectF(base.x() - 3, b.top() + 32, 6, 5));
  p.drawRoundedRect(QRectF(base.x() - 11, b.top() + 37, 22, 6), 2, 2);
  for (int side : {-1, 1}) {
    const qreal x = base.x() + side * 29;
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(x, b.top() + 4), QPointF(x, b.bottom()));
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 2; ++j) {
        p.setPen(Qt::NoPen);
        p.setBrush((i + j) % 2 ? Qt::white : kInk);
        p.drawRect(QRectF(side > 0 ? x : x - 12, b.top() + 4 + j * 5, 4, 5).translated(i * 4, 0));
      }
  }
}

const char* const kStepLabels[5] = {"移動する", "タッチセンサを使う", "光センサを使う", "変数を使う", "競技する"};

QPixmap DrawStep(int step, bool bright) {
  QPixmap pm = NewPixmap(kStepSize);
  QPainter p(&pm);
  Smooth(p);
  // A pale step uses the grey of its colour, so every pale picture is drawn the same way from a
  // different shade.
  const QColor colour = bright ? kStepColours[step] : Grey(kStepColours[step]);
  const QRectF card(3, 3, 138, 112);
  if (bright) {
    // A warm glow round the step under the pointer.
    p.setPen(QPen(QColor(0xFF, 0xC8, 0x2E), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card.adjusted(-1, -1, 1, 1), 16, 16);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, bright ? 50 : 20));
  p.drawRoundedRect(card.translated(2, 3), 14, 14);
  p.setPen(QPen(Dark(colour, 0.2), 2));
  p.setBrush(bright ? QColor(Qt::white) : QColor(0xF6, 0xF7, 0xF8));
  p.drawRoundedRect(card, 14, 14);
  // The step's number on a coloured band.
  QPainterPath band;
  // A rounded rect plus a plain rect over its lower half squares the band's bottom corners;
  // simplified merges them into one outline so no seam is drawn.
  band.addRoundedRect(QRectF(card.left() + 1, card.top() + 1, card.width() - 2, 26), 13, 13);
  band.addRect(QRectF(card.left() + 1, card.top() + 14, card.width() - 2, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawPath(band.simplified());
  // The label counts from 1, so index 0 reads "Step 1".
  const QString number = QStringLiteral("Step %1").arg(step + 1);
  const QRectF numberBand(card.left(), card.top() + 2, card.width(), 25);
  if (bright)
    OutlinedText(p, numberBand, number, 19, Qt::white, Dark(colour, 0.35), 3);
  else
    FittedText(p, numberBand, number, 18, QColor(0x5E, 0x64, 0x6C));
  const QRectF scene(card.center().x() - 37, card.top() + 32, 74, 46);
  // Only the scene is faded for a pale step; the opacity goes back to 1 before the label.
  if (!bright) p.setOpacity(0.55);
  switch (step) {
    case 0: MoveScene(p, scene, colour); break;
    case 1: TouchScene(p, scene, colour); break;
    case 2: LightScene(p, scene, colour); break;
    case 3: VariableScene(p, scene, colour); break;
    default: ContestScene(p, scene, colour); break;
  }
  p.setOpacity(1);
  FittedText(p, QRectF(card.left() + 4, card.bottom() - 30, card.width() - 8, 26), QString::fromUtf8(kStepLabels[step]),
             15, bright ? Dark(colour, 0.35) : QColor(0x80, 0x86, 0x8E));
  return pm;
}

}  // namespace

namespace {

// Four magic bytes, then the width and height, make a 12-byte header.
constexpr char kPictureMagic[4] = {'Q', 'P', 'X', '1'};
constexpr qsizetype kPictureHeader = 12;

}  // namespace

QByteArray PictureBytes(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // Header plus 4 bytes per pixel: a 2 by 3 image takes 12 + 24 = 36 bytes.
  QByteArray bytes(kPictureHeader + qsizetype(pixels.width()) * pixels.height() * 4, Qt::Uninitialized);
  std::memcpy(bytes.data(), kPictureMagic, 4);
  // Width and height are written little-endian whatever the host's byte order.
  qToLittleEndian<quint32>(quint32(pixels.width()), bytes.data() + 4);
  qToLittleEndian<quint32>(quint32(pixels.height()), bytes.data() + 8);
  const qsizetype row = qsizetype(pixels.width()) * 4;
  for (int y = 0; y < pixels.height(); ++y)
    std::memcpy(bytes.data() + kPictureHeader + y * row, pixels.constScanLine(y), size_t(row));
  return bytes;
}

QImage PictureFromBytes(QByteArrayView bytes) {
  // Input shorter than the header or with another magic gives a null image.
  if (bytes.size() < kPictureHeader || std::memcmp(bytes.data(), kPictureMagic, 4) != 0) return {};
  const quint32 w = qFromLittleEndian<quint32>(bytes.data() + 4);
  const quint32 h = qFromLittleEndian<quint32>(bytes.data() + 8);
  // Each side must be 1 to 4096 and the size must match exactly, so w * h * 4 stays within 64 MiB
  // and a truncated or padded buffer is rejected.
  if (w == 0 || h == 0 || w > 4096 || h > 4096 || bytes.size() != kPictureHeader + qsizetype(w) * h * 4) return {};
  QImage image(int(w), int(h), QImage::Format_ARGB32_Premultiplied);
  // A failed allocation gives a null image, which is passed on.
  if (image.isNull()) return {};
  const qsizetype row = qsizetype(w) * 4;
  for (int y = 0; y < int(h); ++y)
    std::memcpy(image.scanLine(y), bytes.data() + kPictureHeader + y * row, size_t(row));
  return image;
}

QImage PictureFromResource(const QString& file, QByteArrayView bytes) {
  // The decoder is chosen by the file's extension; any other extension gives a null image.
  if (file.endsWith(QStringLiteral(".argb"))) return PictureFromBytes(bytes);
  if (!file.endsWith(QStringLiteral(".png"))) return {};
  // fromRawData wraps the bytes without copying, so they must stay alive until the read below
  // returns, which they do within this call.
  QByteArray data = QByteArray::fromRawData(bytes.data(), bytes.size());
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  // The format named and no other asked for: left to find it out, or even just allowed to, the
  // reader loads every image plugin to ask each whether it reads the bytes.
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  // A decoded PNG is converted to the same premultiplied format the raw path returns.
  return image.isNull() ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Returns a copy, so later calls to Kept do not change what the caller holds.
QMap<QString, bool> ScreenPicturesAsked() { return Asked(); }

QPixmap StartButtonPicture(int index) {
  // An out-of-range index is clamped rather than refused: 7 gives the last button, -1 the first.
  index = std::clamp(index, 0, 3);
  return Kept(QStringLiteral("start-button-%1").arg(index), Keeping::Plain,
              [index] { return DrawStartButton(index); });
}

QPixmap StartBalloonPicture(int index) {
  index = std::clamp(index, 0, 3);
  return Kept(QStringLiteral("start-balloon-%1").arg(index), Keeping::Plain,
              [index] { return DrawStartBalloon(index); });
}

QPixmap StartLogoPicture() { return Kept(QStringLiteral("start-logo"), Keeping::Plain, DrawStartLogo); }

// The bands span the windows' client area, 792 pixels (the chooser's reaches past it).
QPixmap HelpBannerPicture() {
  return Kept(QStringLiteral("help-banner"), Keeping::Png,
              [] { return DrawBanner(QStringLiteral("せつめい"), QSize(792, 61)); });
}

QPixmap HelpHeadingPicture() {
  return Kept(QStringLiteral("help-heading"), Keeping::Png,
              [] { return DrawHeading(QStringLiteral("もくじ"), QSize(250, 44)); });
}

QPixmap HelpNotePicture() {
  return Kept(QStringLiteral("help-note"), Keeping::Png, [] {
    return DrawNoteBalloon(QStringLiteral("左の項目をクリックすると\nここに説明が出るよ"), QSize(300, 70));
  });
}

QPixmap HelpFramePicture() {
  return Kept(QStringLiteral("help-frame"), Keeping::Png, [] { return DrawFrame(QSize(642, 282)); });
}

QPixmap ChooserBannerPicture() {
  return Kept(QStringLiteral("chooser-banner"), Keeping::Png,
              [] { return DrawBanner(QStringLiteral("サンプル"), QSize(800, 61)); });
}

QPixmap ChooserHeadingPicture() {
  return Kept(QStringLiteral("chooser-heading"), Keeping::Png, [] {
    return DrawHeading(QStringLiteral("サンプルプログラムをえらぼう！"), QSize(440, 52));
  });
}

QPixmap ChooserFramePicture() {
  return Kept(QStringLiteral("chooser-frame"), Keeping::Png, [] { return DrawFrame(QSize(273, 161)); });
}

QPixmap BackButtonPicture() { return Kept(QStringLiteral("back"), Keeping::Png, DrawBackButton); }

QPixmap OkButtonPicture() { return Kept(QStringLiteral("ok"), Keeping::Png, DrawOkButton); }

QPixmap StepPicture(int step, bool bright) {
  // Out-of-range steps are clamped in the same way: 9 draws step 4.
  step = std::clamp(step, 0, 4);
  return Kept(QStringLiteral("step-%1-%2").arg(step).arg(bright ? QStringLiteral("bright") : QStringLiteral("pale")),
              Keeping::Png, [step, bright] { return DrawStep(step, bright); });
}

void DrawEveryScreenPicture(const std::function<void(const KeptPicture& picture)>& keep) {
  Recording recording{keep, {}, {}};
  // Installed for the whole run so that every Kept and Drawing call below records into it.
  CurrentRecording() = &recording;
  // Every picture the windows ask for: one left out here is drawn at every start of the
  // program (a test fails), one listed here that no window asks for is kept in vain.
  StartLogoPicture();
  for (int i = 0; i < 4; ++i) {
    StartButtonPicture(i);
    StartBalloonPicture(i);
  }
  HelpBannerPicture();
  HelpHeadingPicture();
  HelpNotePicture();
  HelpFramePicture();
  ChooserBannerPicture();
  ChooserHeadingPicture();
  ChooserFramePicture();
  BackButtonPicture();
  OkButtonPicture();
  for (int step = 0; step < 5; ++step)
    for (const bool bright : {false, true}) StepPicture(step, bright);
  // Cleared so that later calls go back to the cache and the resources.
  CurrentRecording() = nullptr;
}
