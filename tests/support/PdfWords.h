#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QXmlStreamReader>
#include <optional>

// The words of a PDF page with their boxes in points, as poppler's
// pdftotext -bbox-layout reports them.
struct PdfWord {
  QString text;
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

struct PdfPage {
  double width = 0, height = 0;  // points
  QList<PdfWord> words;

  std::optional<PdfWord> find(const QString &text) const {
    for (const PdfWord &w : words) {
      if (w.text == text) return w;
    }
    return std::nullopt;
  }
};

// The first page of a PDF file; empty when pdftotext fails.
inline PdfPage readPdfPage(const QString &pdfPath) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-bbox-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                 QStringLiteral("-l"), QStringLiteral("1"), pdfPath, QStringLiteral("-")});
  if (!process.waitForFinished(60000) || process.exitCode() != 0) return {};
  PdfPage page;
  QXmlStreamReader xml(process.readAllStandardOutput());
  const auto number = [&xml](const char *name) {
    return xml.attributes().value(QString::fromLatin1(name)).toDouble();
  };
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"page") {
      page.width = number("width");
      page.height = number("height");
    } else if (xml.name() == u"word") {
      PdfWord w{{}, number("xMin"), number("yMin"), number("xMax"), number("yMax")};
      w.text = xml.readElementText();
      page.words.append(w);
    }
  }
  return page;
}
