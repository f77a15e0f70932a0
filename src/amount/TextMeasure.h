#pragma once

#include <QString>
#include <QStringList>

#include "base/TextFont.h"

// text measurement on a fixed nominal grid of 96 pixels per inch, whatever
// the display, so that line splitting is the same everywhere.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;

  // Width in pixels of the text drawn on one line.
  virtual int width(const QString &text, const TextFont &font) const = 0;

  // Word wrap at a width in pixels, as a multi-line text box does: lines
  // break after a space, which stays at the end of its line (trailing spaces
  // may pass the width); a word wider than the whole width is broken inside.
  // Only the ordinary space breaks: a no-break space glues its neighbours.
  // An empty text gives no line.
  virtual QStringList wrap(const QString &text, const TextFont &font, int widthPixels) const {
    QStringList lines;
    QString line;
    int pos = 0;
    const int n = int(text.size());
    while (pos < n) {
      // The next word with the spaces that follow it.
      int end = pos;
      while (end < n && text.at(end) != u' ') ++end;
      const QString word = text.mid(pos, end - pos);
      while (end < n && text.at(end) == u' ') ++end;
      const QString spaces = text.mid(pos + word.size(), end - pos - word.size());
      pos = end;

      if (!line.isEmpty() && width(line + word, font) > widthPixels) {
        lines.append(line);
        line.clear();
      }
      if (line.isEmpty()) {
        QString rest = word;
        while (rest.size() > 1 && width(rest, font) > widthPixels) {
          qsizetype fit = 1;
          while (fit + 1 < rest.size() && width(rest.left(fit + 1), font) <= widthPixels) ++fit;
          lines.append(rest.left(fit));
          rest.remove(0, fit);
        }
        line = rest;
      } else {
        line += word;
      }
      line += spaces;
    }
    if (!line.isEmpty()) lines.append(line);
    return lines;
  }
};
