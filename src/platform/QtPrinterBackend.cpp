/*
 * Prints one picture per page through Qt, either on a system print queue or into a PDF file.
 * beginPage makes a printer for the current printer name and opens a painter on it, drawPicture
 * draws in twips onto that page, and endDocument or abandonDocument then finishes or discards the
 * job. printer_ and painter_ are set together and reset together, so a null painter means no page
 * is open.
 */
#include "platform/QtPrinterBackend.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/QtPicture.h"

namespace {

// Page sizes are given in twips: 20 to a point, 1440 to an inch.
constexpr double kTwipsPerPoint = 20.0;
constexpr double kTwipsPerInch = 1440.0;

}  // namespace

QtPrinterBackend::QtPrinterBackend() = default;

// A job still open when the backend is destroyed is discarded, not printed.
QtPrinterBackend::~QtPrinterBackend() { abandonDocument(); }

// The current printer is set here, so the system's default printer is never asked for by a PDF
// backend.
std::unique_ptr<QtPrinterBackend> QtPrinterBackend::toPdf(const QString& pdfPath, const QString& printerName) {
  auto backend = std::make_unique<QtPrinterBackend>();
  backend->pdfPath_ = pdfPath;
  backend->pdfName_ = printerName;
  backend->setCurrentPrinter(printerName);
  return backend;
}

QString QtPrinterBackend::currentPrinter() {
  // The system default is looked up only on the first call; once any name is set, it stays until
  // setCurrentPrinter is called again.
  if (!currentKnown_) setCurrentPrinter(QPrinterInfo::defaultPrinterName());
  return current_;
}

QStringList QtPrinterBackend::printerNames() {
  if (!pdfPath_.isEmpty()) return {pdfName_};
  return QPrinterInfo::availablePrinterNames();
}

std::unique_ptr<QPrinter> QtPrinterBackend::makePrinter(const QString& name) const {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!pdfPath_.isEmpty()) {
    // A PDF backend has exactly one printer: any other name gives no printer.
    if (name != pdfName_) return nullptr;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdfPath_);
    printer->setFullPage(true);
  } else {
    // A queue must be listed by the system and print natively; a queue that resolves to file
    // output is refused.
    if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name)) return nullptr;
    printer->setPrinterName(name);
    if (!printer->isValid() || printer->outputFormat() != QPrinter::NativeFormat) return nullptr;
  }
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageOrientation(QPageLayout::Landscape);
  printer->setDocName(QStringLiteral("Quillmora"));
  return printer;
}

void QtPrinterBackend::showProperties(const QString& name) {
  std::unique_ptr<QPrinter> printer = makePrinter(name);
  if (!printer) return;
  QWidget* owner = QApplication::activeModalWidget();
  if (!owner) owner = QApplication::activeWindow();
  QPageSetupDialog dialog(printer.get(), owner);
  dialog.exec();
}

std::optional<PrinterBackend::Page> QtPrinterBackend::beginPage() {
  // A job left open by an earlier call is discarded first, so each call starts a new document.
  abandonDocument();
  std::unique_ptr<QPrinter> printer = makePrinter(currentPrinter());
  if (!printer) return std::nullopt;
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(printer.get())) return std::nullopt;
  // The members are set only after the painter has begun, so on any failure both stay null and
  // drawPicture does nothing.
  printer_ = std::move(printer);
  painter_ = std::move(painter);
  // The painter's origin is the drawable area's corner.
  const QRectF area = printer_->pageLayout().paintRect(QPageLayout::Point);
  // For the PDF backend's full A4 landscape sheet, about 841.9 by 595.3 points, this gives 16838
  // by 11906 twips.
  return Page{qRound(area.width() * kTwipsPerPoint), qRound(area.height() * kTwipsPerPoint)};
}

void QtPrinterBackend::drawPicture(const Picture& picture, int left, int top, int width, int height) {
  if (!painter_) return;
  // k is device dots per twip: at 1200 dpi, k is 1200 / 1440, so a left of 1440 twips (one inch)
  // lands 1200 dots in.
  const double k = printer_->resolution() / kTwipsPerInch;
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  // A window's picture has sharp text and lines: no lossy compression on its way.
  painter_->setRenderHint(QPainter::LosslessImageRendering);
  painter_->drawImage(QRectF(left * k, top * k, width * k, height * k), ImageFromPicture(picture));
}

void QtPrinterBackend::endDocument() {
  // Ending the painter finishes the job, so the pages go to the queue or the PDF file.
  if (painter_) painter_->end();
  painter_.reset();
  printer_.reset();
}

void QtPrinterBackend::abandonDocument() {
  if (!painter_) return;
  // The job is aborted before the painter ends, so that ending it does not send the pages.
  printer_->abort();
  painter_->end();
  painter_.reset();
  printer_.reset();
}
