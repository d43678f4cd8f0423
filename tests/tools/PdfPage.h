#pragma once
// Reads back what a one-page PDF written by Qt holds: the page's size and where each image
// was drawn, in points from the page's top-left corner.

#include <QByteArray>
#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>
#include <QtEndian>
#include <array>
#include <optional>
#include <vector>

struct PdfPage {
  QSizeF size;                // MediaBox
  std::vector<QRectF> images; // each image's rectangle, y downwards
  QStringList imageFilters;   // the compression of each image object
};

namespace pdfpage_detail {

// zlib's data as qUncompress takes it: with the expected size in front.
inline QByteArray Inflate(const QByteArray& data) {
  QByteArray sized(4, '\0');
  qToBigEndian<quint32>(quint32(data.size() * 64 + 4096), sized.data());
  return qUncompress(sized + data);
}

// Runs the operators that move the coordinate system (q, Q, cm) and notes the matrix at
// each image drawn (Do).
inline std::vector<std::array<double, 6>> ImageMatrices(const QByteArray& content) {
  using M = std::array<double, 6>;
  auto multiply = [](const M& a, const M& b) {  // a then b
    return M{a[0] * b[0] + a[1] * b[2],        a[0] * b[1] + a[1] * b[3],
             a[2] * b[0] + a[3] * b[2],        a[2] * b[1] + a[3] * b[3],
             a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
  };
  std::vector<M> stack;
  M ctm{1, 0, 0, 1, 0, 0};
  std::vector<double> operands;
  std::vector<M> found;
  const QList<QByteArray> tokens = content.simplified().split(' ');
  for (const QByteArray& t : tokens) {
    bool number = false;
    const double v = t.toDouble(&number);
    if (number) {
      operands.push_back(v);
      continue;
    }
    if (t == "q") {
      stack.push_back(ctm);
    } else if (t == "Q") {
      if (!stack.empty()) {
        ctm = stack.back();
        stack.pop_back();
      }
    } else if (t == "cm" && operands.size() >= 6) {
      const size_t n = operands.size();
      const M m{operands[n - 6], operands[n - 5], operands[n - 4], operands[n - 3], operands[n - 2], operands[n - 1]};
      ctm = multiply(m, ctm);
    } else if (t == "Do") {
      found.push_back(ctm);
    }
    if (!t.startsWith('/')) operands.clear();
  }
  return found;
}

}  // namespace pdfpage_detail

inline std::optional<PdfPage> ReadPdfPage(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray pdf = f.readAll();
  PdfPage page;
  const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
  const QRegularExpressionMatch m = box.match(QString::fromLatin1(pdf));
  if (!m.hasMatch()) return std::nullopt;
  page.size = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());

  // Every stream with its dictionary: images are noted, the rest read as page content.
  qsizetype at = 0;
  while ((at = pdf.indexOf("stream\n", at)) >= 0) {
    if (at >= 3 && pdf.mid(at - 3, 3) == "end") {
      at += 7;
      continue;
    }
    const qsizetype dictStart = pdf.lastIndexOf("obj", at);
    const QByteArray dict = pdf.mid(dictStart, at - dictStart);
    const qsizetype dataStart = at + 7;
    const qsizetype dataEnd = pdf.indexOf("endstream", dataStart);
    if (dataEnd < 0) break;
    const QByteArray data = pdf.mid(dataStart, dataEnd - dataStart);
    at = dataEnd;
    if (dict.contains("/Subtype /Image")) {
      page.imageFilters << (dict.contains("/DCTDecode") ? QStringLiteral("DCT") : QStringLiteral("Flate"));
      continue;
    }
    const QByteArray content = dict.contains("/FlateDecode") ? pdfpage_detail::Inflate(data) : data;
    for (const auto& c : pdfpage_detail::ImageMatrices(content)) {
      // The image fills the unit square of its matrix.
      double xs[4], ys[4];
      const double corners[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
      for (int i = 0; i < 4; ++i) {
        xs[i] = c[0] * corners[i][0] + c[2] * corners[i][1] + c[4];
        ys[i] = c[1] * corners[i][0] + c[3] * corners[i][1] + c[5];
      }
      const double left = *std::min_element(xs, xs + 4), right = *std::max_element(xs, xs + 4);
      const double bottom = *std::min_element(ys, ys + 4), top = *std::max_element(ys, ys + 4);
      page.images.push_back(QRectF(left, page.size.height() - top, right - left, top - bottom));
    }
  }
  return page;
}
