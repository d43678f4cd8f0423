#pragma once
// The pictures of the start screen, help window and sample chooser, drawn with QPainter.
// Call these only after the QGuiApplication exists. Each picture is read from the resources,
// where the build put it, or drawn on first use; either way it is kept.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <functional>

// 147 x 185: the start screen's picture buttons 0 GO!, 1 TRY, 2 HELP, 3 END with their labels.
QPixmap StartButtonPicture(int index);
inline constexpr QSize kStartButtonSize(147, 185);

// The balloon of start button index, its words inside; its tail points up at the button.
QPixmap StartBalloonPicture(int index);
inline constexpr QSize kBalloonSize(206, 92);

// The program's logo with its name, for the start screen.
QPixmap StartLogoPicture();
inline constexpr QSize kStartLogoSize(560, 150);

// The help window's: the band across its top, the heading of its list, the note beside the
// list and the frame round the topic's text.
QPixmap HelpBannerPicture();
QPixmap HelpHeadingPicture();
QPixmap HelpNotePicture();
QPixmap HelpFramePicture();

// The sample chooser's: the band across its top, its heading and the frame behind a
// sample's description.
QPixmap ChooserBannerPicture();
QPixmap ChooserHeadingPicture();
QPixmap ChooserFramePicture();

// 105 x 56 buttons: back, labelled ◀ 戻る, and OK.
QPixmap BackButtonPicture();
QPixmap OkButtonPicture();
inline constexpr QSize kSmallButtonSize(105, 56);

// 147 x 122: sample step 0..4, pale or bright (the step under the pointer).
QPixmap StepPicture(int step, bool bright);
inline constexpr QSize kStepSize(147, 122);

// A font face as the font database names it: "IPAPGothic", "Regular".
struct PictureFace {
  QString family;
  QString style;
  bool operator==(const PictureFace&) const = default;
};

// One picture as the build keeps it in the resources.
struct KeptPicture {
  QString file;              // its name there: "start-logo.argb", "back.png"
  QImage drawn;              // the pixels drawn
  QByteArray bytes;          // what the resources hold
  QString unheld;            // the characters of its texts that no font at hand holds: drawn as boxes
  QList<PictureFace> faces;  // the faces its texts were drawn in, fallbacks included
};

// For the build: draws every picture the screens show, never reading the resources, and hands
// each to keep. The start screen's are kept as plain pixels, read with a copy during the
// start-up; the others, first shown later, as PNGs, a sixteenth of the size, decoded when
// their window is first opened.
void DrawEveryScreenPicture(const std::function<void(const KeptPicture& picture)>& keep);

// The picture the resources hold under file as bytes, by the file's suffix (".argb" or
// ".png"); a null image for bytes of any other shape.
QImage PictureFromResource(const QString& file, QByteArrayView bytes);

// For the tests: each picture asked for in this process, by its file in the resources, and
// whether it was read from there (true) or drawn because they do not hold it (false).
QMap<QString, bool> ScreenPicturesAsked();

// A picture as the resources keep it: "QPX1", width and height (little-endian 32-bit), then
// the premultiplied ARGB pixels row by row. PictureFromBytes gives a null image for bytes
// of any other shape.
QByteArray PictureBytes(const QImage& image);
QImage PictureFromBytes(QByteArrayView bytes);
