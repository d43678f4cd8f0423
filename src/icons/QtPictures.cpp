#include "icons/QtPictures.h"

#include "icons/PictureTools.h"
#include "model/Grid.h"
#include "model/IconKinds.h"
#include "model/TrayPlaces.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

// Colours of the icon families, so that a child learns "blue moves, teal turns" at a glance.
const QColor kMoveBlue(0x2F, 0x6F, 0xD6);
const QColor kTurnTeal(0x12, 0x96, 0x8E);
const QColor kTimeOrange(0xE8, 0x7A, 0x12);
const QColor kBranchYellow(0xF2, 0xC2, 0x1B);
const QColor kFlowGrey(0x6B, 0x74, 0x80);
const QColor kLoopPurple(0x7B, 0x4F, 0xC9);
const QColor kVariableGreen(0x2F, 0x9E, 0x44);
const QColor kOutputPink(0xD6, 0x33, 0x84);
const QColor kYesGreen(0x2E, 0xA0, 0x43);
const QColor kNoRed(0xD9, 0x34, 0x34);
const QColor kStopRed(0xD7, 0x26, 0x26);
const QColor kInk(0x26, 0x2B, 0x33);

constexpr int kFace = kIconCell;
// The symbol lives above this row; below it is the calm band the value labels sit on.
constexpr int kBandTop = 34;

QColor Mix(const QColor& a, const QColor& b, qreal t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                          float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor Tint(const QColor& c) { return Mix(c, Qt::white, 0.80); }
QColor Dark(const QColor& c) { return Mix(c, Qt::black, 0.35); }

QFont PictureFont(qreal pixels, bool bold = true) {
  QFont f;
  f.setFamilies({QStringLiteral("IPAGothic")});
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(std::max(1, qRound(pixels)));
  f.setBold(bold);
  return f;
}

// Draws text centred in rect, shrinking the font until it fits, so that a missing font
// family falls back gracefully instead of overflowing the tile.
void FittedText(QPainter& p, const QRectF& rect, const QString& text, qreal pixels,
                const QColor& colour, bool bold = true) {
  QFont f = PictureFont(pixels, bold);
  while (f.pixelSize() > 6) {
    QFontMetricsF m(f);
    if (m.horizontalAdvance(text) <= rect.width() && m.height() <= rect.height() + 4) break;
    f.setPixelSize(f.pixelSize() - 1);
  }
  p.setFont(f);
  p.setPen(colour);
  p.drawText(rect, Qt::AlignCenter, text);
}


// Strokes path and puts a filled head on its end. The shaft stops under the head so the
// tip stays sharp whatever the stroke width; the head follows the chord over its own length
// so that on a tight curve it sits on the curve instead of jutting out along the tangent.
void PathArrow(QPainter& p, const QPainterPath& path, const QColor& colour, qreal width,
               qreal headLength, qreal headWidth) {
  const qreal length = path.length();
  if (length <= 0) return;
  const QPointF tip = path.pointAtPercent(1.0);
  const QPointF before =
      path.pointAtPercent(path.percentAtLength(std::max<qreal>(0, length - headLength)));
  QPointF dir = tip - before;
  const qreal n = std::hypot(dir.x(), dir.y());
  if (n <= 0) return;
  dir /= n;
  const QPointF normal(-dir.y(), dir.x());

  const qreal shaftEnd = path.percentAtLength(std::max<qreal>(0, length - headLength * 0.8));
  QPolygonF shaft;
  constexpr int kSteps = 48;
  for (int i = 0; i <= kSteps; ++i) shaft << path.pointAtPercent(shaftEnd * i / kSteps);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPolyline(shaft);

  const QPointF base = tip - dir * headLength;
  QPolygonF head;
  head << tip << base + normal * (headWidth / 2) << base - normal * (headWidth / 2);
  p.setPen(QPen(colour, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(colour);
  p.drawPolygon(head);
}

void StraightArrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, qreal width,
                   qreal headLength, qreal headWidth) {
  QPainterPath path(from);
  path.lineTo(to);
  PathArrow(p, path, colour, width, headLength, headWidth);
}

QPainterPath Mirrored(const QPainterPath& path, bool flipX, bool flipY) {
  QTransform t;
  t.translate(flipX ? kFace : 0, flipY ? kBandTop : 0);
  t.scale(flipX ? -1 : 1, flipY ? -1 : 1);
  return t.map(path);
}

// --- Symbols -------------------------------------------------------------------------
// Each draws into the 48x34 area above the band, so the same drawing serves both the grid
// face and (scaled) the tray button.

void MoveArrow(QPainter& p, bool forward) {
  const QPointF top(24, 2), bottom(24, 32);
  // Up the screen is the way the robot faces, as on the grid itself.
  StraightArrow(p, forward ? bottom : top, forward ? top : bottom, kMoveBlue, 11, 16, 30);
}

void TurnArrow(QPainter& p, bool right, bool backward) {
  // Drives up, then bends to the right: the road-sign turn arrow.
  QPainterPath path(QPointF(15, 33));
  path.lineTo(15, 24);
  path.cubicTo(15, 14, 20, 11, 30, 11);
  path.lineTo(43, 11);
  // The back turns are the same bend driven downwards, i.e. in reverse.
  PathArrow(p, Mirrored(path, !right, backward), kTurnTeal, 8, 12, 19);
}

void SpinArrow(QPainter& p, bool clockwise) {
  // Nearly a full circle, the head on the side climbing towards the gap at the top, so
  // which way round it goes shows at a glance.
  const QRectF circle(10, 4, 28, 28);
  QPainterPath path;
  const qreal start = clockwise ? 125 : 55;
  path.arcMoveTo(circle, start);
  path.arcTo(circle, start, clockwise ? -295 : 295);
  PathArrow(p, path, kTurnTeal, 5.5, 10, 15);
  // The robot seen from above, turning on the spot.
  p.setPen(QPen(Dark(kTurnTeal), 2));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24, 18), 5, 5);
}

void StopHand(QPainter& p) {
  QPolygonF octagon;
  for (int i = 0; i < 8; ++i) {
    const qreal a = qDegreesToRadians(22.5 + 45.0 * i);
    octagon << QPointF(24 + 16 * std::cos(a), 17 + 16 * std::sin(a));
  }
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kStopRed);
  p.drawPolygon(octagon);
  // A raised white hand: palm, four fingers and a thumb.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(18, 15, 13, 11), 3, 3);
  const qreal fingerTops[4] = {9, 7, 7.5, 9.5};
  for (int i = 0; i < 4; ++i)
    p.drawRoundedRect(QRectF(18 + i * 3.4, fingerTops[i], 2.8, 10), 1.4, 1.4);
  p.save();
  p.translate(18, 21);
  p.rotate(-40);
  p.drawRoundedRect(QRectF(-8, -1.5, 8, 3), 1.5, 1.5);
  p.restore();
}

void Brake(QPainter& p) {
  // A red STOP bar above a wheel gripped by two brake pads.
  p.setPen(Qt::NoPen);
  p.setBrush(kStopRed);
  p.drawRoundedRect(QRectF(5, 2, 38, 12), 3, 3);
  FittedText(p, QRectF(5, 2, 38, 12), QStringLiteral("STOP"), 11, Qt::white);
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(0x44, 0x48, 0x50));
  p.drawEllipse(QPointF(24, 25), 8.5, 8.5);
  p.setBrush(QColor(0xCF, 0xD4, 0xDA));
  p.drawEllipse(QPointF(24, 25), 3.5, 3.5);
  p.setPen(QPen(kInk, 1.5));
  p.setBrush(kTimeOrange.darker(130));
  p.drawRoundedRect(QRectF(9, 19, 6, 12), 2, 2);
  p.drawRoundedRect(QRectF(33, 19, 6, 12), 2, 2);
}

QPolygonF Diamond() {
  QPolygonF d;
  d << QPointF(24, 1) << QPointF(46, 17) << QPointF(24, 33) << QPointF(2, 17);
  return d;
}

void BranchDiamond(QPainter& p) {
  p.setPen(QPen(Dark(kBranchYellow), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(kBranchYellow);
  p.drawPolygon(Diamond());
}

void Sun(QPainter& p) {
  BranchDiamond(p);
  const QPointF c(24, 17);
  p.setPen(QPen(QColor(0xE0, 0x4A, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 8; ++i) {
    const qreal a = qDegreesToRadians(45.0 * i);
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(c + d * 7.5, c + d * 11);
  }
  p.setPen(QPen(QColor(0xE0, 0x4A, 0x00), 1.5));
  p.setBrush(QColor(0xFF, 0x8C, 0x1A));
  p.drawEllipse(c, 5.5, 5.5);
}

void TouchButton(QPainter& p) {
  BranchDiamond(p);
  // The button: a red dome on a dark base.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(15, 23, 18, 4), 1.5, 1.5);
  p.setBrush(kStopRed);
  p.drawChord(QRectF(18, 18, 12, 10), 0, 180 * 16);
  // A finger pressing it from above.
  const QColor skin(0xF6, 0xC7, 0x9E);
  p.setPen(QPen(QColor(0x9A, 0x5B, 0x2E), 1.2));
  p.setBrush(skin);
  p.drawRoundedRect(QRectF(20, 2, 8, 17), 4, 4);
  p.setBrush(QColor(0xFF, 0xEE, 0xE0));
  p.drawRoundedRect(QRectF(21.8, 12, 4.4, 5), 1.8, 1.8);
}

void CompareVariable(QPainter& p) {
  BranchDiamond(p);
  FittedText(p, QRectF(10, 7, 28, 20), QStringLiteral("A≧"), 15, kInk);
}

void Merge(QPainter& p) {
  p.setPen(QPen(kFlowGrey, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 3), QPointF(24, 18));
  p.drawLine(QPointF(41, 3), QPointF(24, 18));
  StraightArrow(p, QPointF(24, 18), QPointF(24, 33), kFlowGrey, 4, 8, 12);
  p.setPen(QPen(Dark(kFlowGrey), 2.5));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24, 18), 5.5, 5.5);
}

void Joint(QPainter& p) {
  p.setPen(QPen(kFlowGrey, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(24, 2), QPointF(24, 32));
  p.setPen(Qt::NoPen);
  p.setBrush(Dark(kFlowGrey));
  p.drawEllipse(QPointF(24, 17), 7, 7);
}

void Answer(QPainter& p, bool yes) {
  // The tile itself is green or red; the word sits where a symbol would.
  FittedText(p, QRectF(2, 3, 44, 28), yes ? QStringLiteral("Yes") : QStringLiteral("No"), 19,
             Qt::white);
}

// A loop seen as an oval arrow running round; the end kinds stand on a closing bar.
void LoopSymbol(QPainter& p, const QString& inside, bool end) {
  // The head sits on the top edge, where there is room for it inside the tile.
  const QRectF oval = end ? QRectF(7, 7, 34, 20) : QRectF(6, 8, 36, 23);
  QPainterPath path;
  path.arcMoveTo(oval, 70);
  path.arcTo(oval, 70, -320);
  PathArrow(p, path, kLoopPurple, 4.5, 9, 12);
  const QRectF label = oval.adjusted(7, 5, -7, -5);
  FittedText(p, label, inside, end ? 13 : 15, Dark(kLoopPurple));
  if (end) {
    p.setPen(Qt::NoPen);
    p.setBrush(Dark(kLoopPurple));
    p.drawRoundedRect(QRectF(6, 28.5, 36, 4.5), 2, 2);
  }
}

void SetVariable(QPainter& p) {
  // A named box being filled: "A=".
  p.setPen(QPen(Dark(kVariableGreen), 2.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(5, 4, 38, 27), 5, 5);
  FittedText(p, QRectF(6, 5, 36, 25), QStringLiteral("A="), 21, Dark(kVariableGreen));
}

void Calculate(QPainter& p) {
  // A little calculator with the four operations drawn as strokes, crisp at any size.
  p.setPen(QPen(Dark(kVariableGreen), 2.5));
  p.setBrush(Qt::white);
  p.drawRoundedRect(QRectF(7, 2, 34, 31), 5, 5);
  const QColor ink = Dark(kVariableGreen);
  p.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
  const qreal s = 4.5;
  const QPointF plus(16.5, 10), minus(31.5, 10), times(16.5, 25), divide(31.5, 25);
  p.drawLine(plus - QPointF(s, 0), plus + QPointF(s, 0));
  p.drawLine(plus - QPointF(0, s), plus + QPointF(0, s));
  p.drawLine(minus - QPointF(s, 0), minus + QPointF(s, 0));
  const qreal d = s * 0.8;
  p.drawLine(times - QPointF(d, d), times + QPointF(d, d));
  p.drawLine(times - QPointF(d, -d), times + QPointF(d, -d));
  p.drawLine(divide - QPointF(s, 0), divide + QPointF(s, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawEllipse(divide + QPointF(0, -4), 1.8, 1.8);
  p.drawEllipse(divide + QPointF(0, 4), 1.8, 1.8);
}

void Clock(QPainter& p) {
  const QPointF c(24, 17);
  p.setPen(QPen(Dark(kTimeOrange), 3));
  p.setBrush(Qt::white);
  p.drawEllipse(c, 15, 15);
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const qreal a = qDegreesToRadians(30.0 * i);
    const QPointF d(std::sin(a), -std::cos(a));
    p.drawLine(c + d * (i % 3 == 0 ? 9.5 : 11), c + d * 12.5);
  }
  // Hands at ten past ten, the friendliest clock face.
  p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, c + QPointF(-6, -3.5));
  p.setPen(QPen(kTimeOrange.darker(120), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, c + QPointF(6.5, -7.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(c, 2, 2);
}

void Lamp(QPainter& p) {
  const QPointF glass(24, 13);
  p.setPen(QPen(QColor(0xE0, 0x90, 0x00), 2.2, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 7; ++i) {
    const qreal a = qDegreesToRadians(180.0 + 30.0 * i);
    const QPointF d(std::cos(a), std::sin(a));
    p.drawLine(glass + d * 13, glass + d * 17);
  }
  p.setPen(QPen(QColor(0xB0, 0x70, 0x00), 1.8));
  p.setBrush(QColor(0xFF, 0xE0, 0x3A));
  QPainterPath bulb;
  bulb.addEllipse(glass, 10, 10);
  bulb.addRect(QRectF(19.5, 18, 9, 7));
  p.drawPath(bulb.simplified());
  // The screw base.
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(0x9A, 0xA0, 0xA8));
  p.drawRoundedRect(QRectF(19, 24, 10, 8), 1.5, 1.5);
  p.drawLine(QPointF(19, 27), QPointF(29, 27));
  p.drawLine(QPointF(19, 29.5), QPointF(29, 29.5));
}

void Note(QPainter& p) {
  // Two beamed eighth notes, nudged left to leave room for the sound wave.
  p.save();
  p.translate(-3, 0);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  const QPointF heads[2] = {QPointF(15, 28), QPointF(32, 25)};
  for (const QPointF& h : heads) {
    p.save();
    p.translate(h);
    p.rotate(-22);
    p.drawEllipse(QPointF(0, 0), 5.5, 4);
    p.restore();
  }
  p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(QPointF(19.6, 26.5), QPointF(19.6, 6));
  p.drawLine(QPointF(36.6, 23.5), QPointF(36.6, 3));
  QPolygonF beam;
  beam << QPointF(18.4, 5) << QPointF(37.8, 2) << QPointF(37.8, 8) << QPointF(18.4, 11);
  p.setPen(Qt::NoPen);
  p.drawPolygon(beam);
  p.restore();
  // A sound wave so it reads as "make a sound", not "music lesson".
  p.setPen(QPen(kOutputPink, 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(34, 9, 8, 14), -60 * 16, 120 * 16);
  p.drawArc(QRectF(35, 6, 9, 20), -55 * 16, 110 * 16);
}

void Badge(QPainter& p, bool begin) {
  const QColor c = begin ? kYesGreen : kNoRed;
  const QRectF pill(2, 7, 44, 21);
  p.setPen(QPen(Dark(c), 2));
  p.setBrush(c);
  p.drawRoundedRect(pill, 10.5, 10.5);
  FittedText(p, pill.adjusted(4, 1, -4, -1), begin ? QStringLiteral("BEGIN") : QStringLiteral("END"),
             begin ? 12 : 15, Qt::white);
}

// Family colour of each kind (the tile border and the pale tile behind the symbol).
QColor FamilyColour(int kind) {
  switch (kind) {
    case kinds::kForward: case kinds::kBackward: case kinds::kMotorsOff: return kMoveBlue;
    case kinds::kRightTurn: case kinds::kLeftTurn: case kinds::kRightBackTurn:
    case kinds::kLeftBackTurn: case kinds::kRightSpin: case kinds::kLeftSpin: return kTurnTeal;
    case kinds::kBrake: case kinds::kWait: return kTimeOrange;
    case kinds::kLightBranch: case kinds::kTouchBranch: case kinds::kVariableBranch: return kBranchYellow.darker(115);
    case kinds::kYes: return kYesGreen;
    case kinds::kNo: return kNoRed;
    case kinds::kLoop: case kinds::kRepeat: case kinds::kLoopEnd: case kinds::kRepeatEnd: return kLoopPurple;
    case kinds::kSetVariable: case kinds::kCalculate: return kVariableGreen;
    case kinds::kLed: case kinds::kBeep: return kOutputPink;
    case kinds::kBegin: return kYesGreen;
    case kinds::kEnd: return kNoRed;
    default: return kFlowGrey;
  }
}

QColor TileFill(int kind) {
  if (kind == kinds::kYes) return kYesGreen;
  if (kind == kinds::kNo) return kNoRed;
  if (kinds::IsUnused(kind)) return QColor(0xD4, 0xD7, 0xDB);
  return Tint(FamilyColour(kind));
}

void DrawSymbol(QPainter& p, int kind) {
  switch (kind) {
    case kinds::kForward: MoveArrow(p, true); break;
    case kinds::kBackward: MoveArrow(p, false); break;
    case kinds::kRightTurn: TurnArrow(p, true, false); break;
    case kinds::kLeftTurn: TurnArrow(p, false, false); break;
    case kinds::kRightBackTurn: TurnArrow(p, true, true); break;
    case kinds::kLeftBackTurn: TurnArrow(p, false, true); break;
    case kinds::kRightSpin: SpinArrow(p, true); break;
    case kinds::kLeftSpin: SpinArrow(p, false); break;
    case kinds::kMotorsOff: StopHand(p); break;
    case kinds::kBrake: Brake(p); break;
    case kinds::kLightBranch: Sun(p); break;
    case kinds::kTouchBranch: TouchButton(p); break;
    case kinds::kVariableBranch: CompareVariable(p); break;
    case kinds::kMerge: Merge(p); break;
    case kinds::kYes: Answer(p, true); break;
    case kinds::kNo: Answer(p, false); break;
    case kinds::kLoop: LoopSymbol(p, QStringLiteral("∞"), false); break;
    case kinds::kRepeat: LoopSymbol(p, QStringLiteral("×N"), false); break;
    case kinds::kSetVariable: SetVariable(p); break;
    case kinds::kWait: Clock(p); break;
    case kinds::kLoopEnd: LoopSymbol(p, QStringLiteral("∞"), true); break;
    case kinds::kRepeatEnd: LoopSymbol(p, QStringLiteral("×N"), true); break;
    case kinds::kCalculate: Calculate(p); break;
    case kinds::kLed: Lamp(p); break;
    case kinds::kBeep: Note(p); break;
    case kinds::kConnector: Joint(p); break;
    case kinds::kBegin: Badge(p, true); break;
    case kinds::kEnd: Badge(p, false); break;
    default: break;  // the unused kinds stay a plain tile
  }
}

QPixmap DrawFace(int kind) {
  QPixmap pm = NewPixmap(kFace, kFace);
  QPainter p(&pm);
  Smooth(p);
  const QColor family = FamilyColour(kind);
  const QRectF tile(1, 1, kFace - 2, kFace - 2);
  QPainterPath tilePath;
  tilePath.addRoundedRect(tile, 6, 6);
  p.fillPath(tilePath, TileFill(kind));
  // The label band: near-white and featureless, so small numbers stay readable on it.
  p.save();
  p.setClipPath(tilePath);
  p.fillRect(QRectF(0, kBandTop, kFace, kFace - kBandTop), QColor(0xFB, 0xFB, 0xF8));
  p.setPen(QPen(Mix(family, Qt::white, 0.55), 1));
  p.drawLine(QPointF(0, kBandTop + 0.5), QPointF(kFace, kBandTop + 0.5));
  p.restore();
  DrawSymbol(p, kind);
  p.setPen(QPen(family, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tilePath);
  return pm;
}

// A raised button: light top-left edge, dark bottom-right edge.
void RaisedButton(QPainter& p, const QRectF& r, const QColor& face) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x5A, 0x60, 0x68));
  p.drawRoundedRect(r, 4, 4);
  p.setBrush(Qt::white);
  p.drawRoundedRect(r.adjusted(1, 1, -2, -2), 3, 3);
  p.setBrush(QColor(0xA0, 0xA6, 0xAE));
  p.drawRoundedRect(r.adjusted(2, 2, -1, -1), 3, 3);
  p.setBrush(face);
  p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2.5, 2.5);
}

QPixmap DrawTray(int kind) {
  QPixmap pm = NewPixmap(kTrayButtonSize, kTrayButtonSize);
  QPainter p(&pm);
  Smooth(p);
  const bool known = kind >= 0 && kind < kTrayButtons;
  RaisedButton(p, QRectF(0, 0, kTrayButtonSize, kTrayButtonSize),
               known ? TileFill(kind) : QColor(0xE6, 0xE8, 0xEB));
  if (!known) return pm;
  // The face's symbol area (48x34), scaled into the button's face.
  const qreal inner = kTrayButtonSize - 6;
  const qreal scale = inner / kFace;
  p.translate(3, (kTrayButtonSize - kBandTop * scale) / 2);
  p.scale(scale, scale);
  DrawSymbol(p, kind);
  return pm;
}

QPixmap DrawTrayFrame() {
  // The pictures' places end at the wider last column and the taller bottom row.
  QRect extent;
  for (int k = 0; k < kTrayButtons; ++k) {
    const Placement place = TrayPicturePlace(kFirstTrayPicture + k);
    extent |= QRect(place.left / kTwipsPerPixel, place.top / kTwipsPerPixel, place.width / kTwipsPerPixel,
                    place.height / kTwipsPerPixel);
  }
  const int w = extent.width() + 2 * kTrayGap;
  const int h = extent.height() + 2 * kTrayGap;
  QPixmap pm = NewPixmap(w, h);
  QPainter p(&pm);
  Smooth(p);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x8A, 0x92, 0x9C));
  p.drawRoundedRect(QRectF(0, 0, w, h), 4, 4);
  p.setBrush(QColor(0xC8, 0xCE, 0xD5));
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 3.5, 3.5);
  // Sunken slots, so an empty place still shows where a button belongs.
  for (int k = 0; k < kTrayButtons; ++k) {
    const QPointF o = TrayButtonOrigin(k);
    const QRectF slot(o, QSizeF(kTrayButtonSize, kTrayButtonSize));
    p.setBrush(QColor(0x70, 0x78, 0x82));
    p.drawRoundedRect(slot, 4, 4);
    p.setBrush(QColor(0xB4, 0xBB, 0xC3));
    p.drawRoundedRect(slot.adjusted(1.5, 1.5, 0, 0), 3.5, 3.5);
  }
  return pm;
}

QPixmap DrawOverview() {
  constexpr int w = 157, h = 66, columns = 50, rows = 30;
  QPixmap pm(w, h);
  pm.fill(QColor(0xFC, 0xFD, 0xFF));
  QPainter p(&pm);
  // Crisp hairlines: antialiasing would blur a 3 px grid into a grey wash.
  const QColor faint(0xE3, 0xE9, 0xF2), stronger(0xC4, 0xD0, 0xE0);
  for (int c = 1; c < columns; ++c) {
    const int x = c * (w - 1) / columns;
    p.setPen(c % 5 == 0 ? stronger : faint);
    p.drawLine(x, 1, x, h - 2);
  }
  for (int r = 1; r < rows; ++r) {
    const int y = r * (h - 1) / rows;
    p.setPen(r % 5 == 0 ? stronger : faint);
    p.drawLine(1, y, w - 2, y);
  }
  p.setPen(QColor(0x6B, 0x7A, 0x90));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
  return pm;
}

QPixmap EditButtonBase(const std::function<void(QPainter&)>& symbol) {
  QPixmap pm = NewPixmap(kFace, kFace);
  QPainter p(&pm);
  Smooth(p);
  RaisedButton(p, QRectF(0, 0, kFace, kFace), QColor(0xEE, 0xF1, 0xF5));
  symbol(p);
  return pm;
}

void Sheet(QPainter& p, const QRectF& r, const QColor& fill) {
  QPainterPath sheet;
  const qreal fold = 6;
  sheet.moveTo(r.topLeft());
  sheet.lineTo(r.right() - fold, r.top());
  sheet.lineTo(r.right(), r.top() + fold);
  sheet.lineTo(r.bottomRight());
  sheet.lineTo(r.bottomLeft());
  sheet.closeSubpath();
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(fill);
  p.drawPath(sheet);
  p.setPen(QPen(QColor(0x8A, 0x94, 0xA3), 1.6, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 3; ++i) {
    const qreal y = r.top() + 10 + i * 5;
    p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
  }
}

void CopySymbol(QPainter& p) {
  Sheet(p, QRectF(9, 7, 20, 25), QColor(0xDD, 0xE6, 0xF3));
  Sheet(p, QRectF(19, 16, 20, 25), Qt::white);
}

void MoveSymbol(QPainter& p) {
  const QPointF c(24, 24);
  const QColor blue = kMoveBlue;
  for (const QPointF& d : {QPointF(0, -1), QPointF(0, 1), QPointF(-1, 0), QPointF(1, 0)})
    StraightArrow(p, c, c + d * 18, blue, 5, 8, 13);
  p.setPen(Qt::NoPen);
  p.setBrush(Dark(blue));
  p.drawEllipse(c, 4, 4);
}

void CancelSymbol(QPainter& p) {
  // The selection box, dashed as on the grid, crossed out.
  p.setPen(QPen(QColor(0x3B, 0x6E, 0xC4), 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(8, 8, 32, 32));
  p.setPen(QPen(kStopRed, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 15), QPointF(33, 33));
  p.drawLine(QPointF(33, 15), QPointF(15, 33));
}

void DeleteSymbol(QPainter& p) {
  const QColor bin(0x55, 0x5E, 0x6A);
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0x9A, 0xA5, 0xB3));
  QPolygonF body;
  body << QPointF(13, 15) << QPointF(35, 15) << QPointF(32, 41) << QPointF(16, 41);
  p.drawPolygon(body);
  p.setPen(QPen(bin, 2, Qt::SolidLine, Qt::RoundCap));
  for (qreal x : {19.5, 24.0, 28.5}) p.drawLine(QPointF(x, 19), QPointF(x, 37));
  // The lid, lifted a little, with its handle.
  p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0x9A, 0xA5, 0xB3));
  p.drawRoundedRect(QRectF(10, 9, 28, 4.5), 1.5, 1.5);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(20, 5, 8, 4), 1.5, 1.5);
}

QPixmap DrawUndo(bool available) {
  QPixmap pm = NewPixmap(kFace, kFace);
  QPainter p(&pm);
  Smooth(p);
  RaisedButton(p, QRectF(0, 0, kFace, kFace),
               available ? QColor(0xEE, 0xF1, 0xF5) : QColor(0xE2, 0xE4, 0xE7));
  // A hook that comes back the way it went: go round from the right, point left.
  QPainterPath path(QPointF(34, 40));
  path.cubicTo(44, 30, 40, 13, 26, 13);
  path.lineTo(10, 13);
  const QColor colour = available ? QColor(0xE8, 0x6A, 0x12) : QColor(0xB3, 0xB8, 0xBF);
  PathArrow(p, path, colour, 6, 12, 18);
  return pm;
}

QPixmap DrawGrammar(int stage) {
  constexpr int w = 64, h = 48;
  QPixmap pm = NewPixmap(w, h);
  QPainter p(&pm);
  Smooth(p);
  const bool passed = stage >= 3;
  RaisedButton(p, QRectF(0, 0, w, h), passed ? Tint(kYesGreen) : QColor(0xEE, 0xF1, 0xF5));
  const QColor lit = passed ? kYesGreen : QColor(0xFF, 0xB3, 0x00);
  for (int i = 0; i < 3; ++i) {
    const QPointF c(16 + i * 16, 15);
    const bool on = i < stage;
    if (on) {
      // A soft glow so the lit lamps stand out from the dark ones.
      p.setPen(Qt::NoPen);
      QColor glow = lit;
      glow.setAlpha(90);
      p.setBrush(glow);
      p.drawEllipse(c, 8.5, 8.5);
    }
    p.setPen(QPen(on ? Dark(lit) : QColor(0x4A, 0x50, 0x58), 1.6));
    p.setBrush(on ? lit : QColor(0x7C, 0x84, 0x8E));
    p.drawEllipse(c, 6, 6);
    if (on) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 255, 255, 170));
      p.drawEllipse(c + QPointF(-2, -2), 2, 2);
    }
  }
  if (passed) {
    p.setPen(QPen(Dark(kYesGreen), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPolygonF tick;
    tick << QPointF(10, 33) << QPointF(16, 39) << QPointF(27, 27);
    p.drawPolyline(tick);
    FittedText(p, QRectF(28, 26, 30, 16), QStringLiteral("OK"), 14, Dark(kYesGreen));
  } else {
    FittedText(p, QRectF(4, 26, 56, 16), QStringLiteral("チェック"), 12, kInk);
  }
  return pm;
}

QPixmap DrawLogo() {
  QPixmap pm = NewPixmap(32, 32);
  QPainter p(&pm);
  Smooth(p);
  // Antenna.
  p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(16, 8), QPointF(16, 3.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kStopRed);
  p.drawEllipse(QPointF(16, 3), 2.3, 2.3);
  // Body.
  p.setPen(QPen(Dark(kMoveBlue), 1.5));
  p.setBrush(kMoveBlue);
  p.drawRoundedRect(QRectF(4, 7.5, 24, 17), 5, 5);
  // Eyes and smile.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(11, 14), 3.4, 3.4);
  p.drawEllipse(QPointF(21, 14), 3.4, 3.4);
  p.setBrush(kInk);
  p.drawEllipse(QPointF(11.6, 14.4), 1.6, 1.6);
  p.drawEllipse(QPointF(21.6, 14.4), 1.6, 1.6);
  p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(12, 15.5, 8, 5), 200 * 16, 140 * 16);
  // Wheels.
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(0x33, 0x36, 0x3C));
  p.drawEllipse(QPointF(9, 26), 4.5, 4.5);
  p.drawEllipse(QPointF(23, 26), 4.5, 4.5);
  p.setBrush(QColor(0xCF, 0xD4, 0xDA));
  p.drawEllipse(QPointF(9, 26), 1.6, 1.6);
  p.drawEllipse(QPointF(23, 26), 1.6, 1.6);
  return pm;
}

// Draws on first use, then hands back the stored copy.
QPixmap Cached(QPixmap& slot, const std::function<QPixmap()>& draw) {
  if (slot.isNull()) slot = draw();
  return slot;
}

}  // namespace

QPixmap IconFace(int kind) {
  static std::array<QPixmap, 31> faces;
  if (kind < 0 || kind >= kIconKinds) kind = kinds::kUnused26;
  return Cached(faces[kind], [kind] { return DrawFace(kind); });
}

QPixmap TrayPicture(int kind) {
  static std::array<QPixmap, kTrayButtons + 1> buttons;
  if (kind < 0 || kind >= kTrayButtons) kind = kTrayButtons;
  return Cached(buttons[kind], [kind] { return DrawTray(kind); });
}

QPixmap TrayFrame() {
  static std::array<QPixmap, 1> frame;
  return Cached(frame[0], DrawTrayFrame);
}

QPoint TrayButtonOrigin(int kind) {
  // Relative to the first picture of the top row, which sits 2 px in from the frame's edge.
  const Placement first = TrayPicturePlace(kFirstTrayPicture);
  const Placement place = TrayPicturePlace(kFirstTrayPicture + std::clamp(kind, 0, kTrayButtons - 1));
  return QPoint(kTrayGap + (place.left - first.left) / kTwipsPerPixel,
                kTrayGap + (place.top - first.top) / kTwipsPerPixel);
}

QPixmap OverviewPicture() {
  static std::array<QPixmap, 1> overview;
  return Cached(overview[0], DrawOverview);
}

QPixmap EditImage(EditImageKind k) {
  static std::array<QPixmap, 4> images;
  const int index = static_cast<int>(k);
  if (index < 0 || index > 3) return QPixmap();
  return Cached(images[index], [k] {
    switch (k) {
      case EditImageKind::Copy: return EditButtonBase(CopySymbol);
      case EditImageKind::Move: return EditButtonBase(MoveSymbol);
      case EditImageKind::Cancel: return EditButtonBase(CancelSymbol);
      case EditImageKind::Delete: break;
    }
    return EditButtonBase(DeleteSymbol);
  });
}

QPixmap UndoPicture(int which) {
  static std::array<QPixmap, 2> pictures;
  const int index = which == 0 ? 0 : 1;
  return Cached(pictures[index], [index] { return DrawUndo(index == 0); });
}

QPixmap GrammarPicture(int stage) {
  static std::array<QPixmap, 4> pictures;
  stage = std::clamp(stage, 0, 3);
  return Cached(pictures[stage], [stage] { return DrawGrammar(stage); });
}

QPixmap AppLogo() {
  static std::array<QPixmap, 1> logo;
  return Cached(logo[0], DrawLogo);
}
