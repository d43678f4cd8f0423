#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "platform/Picture.h"

// The system's printers, the current printer (which outlives every window) and one page
// printed on it. Sizes and places are in twips (1440 per inch).
class PrinterBackend {
 public:
  // The drawable area of a page.
  struct Page {
    int widthTwips = 0;
    int heightTwips = 0;
  };

  virtual ~PrinterBackend() = default;
  // The printers' device names, in the system's order.
  virtual QStringList printerNames() = 0;
  // The current printer's device name; empty when there is none.
  virtual QString currentPrinter() = 0;
  virtual void setCurrentPrinter(const QString& name) = 0;
  // The printer's own settings dialog, modal; returns when it is closed.
  virtual void showProperties(const QString& name) = 0;

  // Opens a document of one A4 landscape page on the current printer; nothing when the
  // printer cannot be opened for drawing.
  virtual std::optional<Page> beginPage() = 0;
  // Draws the picture scaled into the rectangle, measured from the drawable area's corner.
  virtual void drawPicture(const Picture& picture, int left, int top, int width, int height) = 0;
  // Ends the document, which sends the page to the printer.
  virtual void endDocument() = 0;
  // Drops the open document: nothing reaches the printer.
  virtual void abandonDocument() = 0;
};
