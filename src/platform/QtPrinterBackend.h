#pragma once
#include <memory>

#include "platform/PrinterBackend.h"

class QPainter;
class QPrinter;

// The system's print queues (CUPS) through Qt. The current printer starts as the system's
// default one, asked for when the current printer is first wanted: Qt's print support loads
// CUPS with a score of libraries, which the start of the program need not wait for.
class QtPrinterBackend : public PrinterBackend {
 public:
  QtPrinterBackend();
  ~QtPrinterBackend() override;

  // A backend whose only printer, under the given name, writes each page to a PDF file;
  // the page is the whole sheet.
  static std::unique_ptr<QtPrinterBackend> toPdf(const QString& pdfPath, const QString& printerName);

  QStringList printerNames() override;
  QString currentPrinter() override;
  void setCurrentPrinter(const QString& name) override {
    current_ = name;
    currentKnown_ = true;
  }
  void showProperties(const QString& name) override;
  std::optional<Page> beginPage() override;
  void drawPicture(const Picture& picture, int left, int top, int width, int height) override;
  void endDocument() override;
  void abandonDocument() override;

 private:
  // A printer set up for the named queue, or for the PDF file; null when there is none.
  std::unique_ptr<QPrinter> makePrinter(const QString& name) const;

  QString pdfPath_;
  QString pdfName_;
  QString current_;
  bool currentKnown_ = false;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
};
