#pragma once
// The pictures of the start screen, help window and sample chooser, drawn with QPainter.
// Call these only after the QApplication exists. Each picture is read from the resources,
// where the build put it, or drawn on first use; either way it is kept.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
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

// A band across the top of a window with the logo and a title.
QPixmap BannerPicture(const QString& title, QSize size);

// A heading picture: a short title with a marker.
QPixmap HeadingPicture(const QString& text, QSize size);

// A balloon with one or two lines, its tail on the left.
QPixmap NoteBalloonPicture(const QString& text, QSize size);

// A soft panel with a border, behind lists and texts.
QPixmap FramePicture(QSize size);

// 105 x 56 buttons: back, labelled ◀ 戻る, and OK.
QPixmap BackButtonPicture();
QPixmap OkButtonPicture();
inline constexpr QSize kSmallButtonSize(105, 56);

// 147 x 122: sample step 0..4, pale or bright (the step under the pointer).
QPixmap StepPicture(int step, bool bright);
inline constexpr QSize kStepSize(147, 122);

// For the build: every picture asked for from now on is drawn (never read from the
// resources) and handed to record under its name, the resource name without ".argb".
void RecordScreenPictures(std::function<void(const QString& name, const QPixmap& picture)> record);

// A picture as the resources keep it: "QPX1", width and height (little-endian 32-bit), then
// the premultiplied ARGB pixels row by row. PictureFromBytes gives a null image for bytes
// of any other shape.
QByteArray PictureBytes(const QImage& image);
QImage PictureFromBytes(QByteArrayView bytes);
