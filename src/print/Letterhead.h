#pragma once

#include <QByteArray>
#include <QString>

class PageDevice;

// The letterhead: "Entete.rtf" of the user folder, drawn at the top of the
// sheet in placement A4Bottom, under the cheque's fields.
//
// The file is read as a word processor writes RTF: font and colour tables,
// sizes, bold, italic, underline, alignment, paragraphs and line breaks,
// "\'e9" and "\u233?" characters. Pictures, objects, fields' instructions and
// the other destinations are skipped; table cells become spaces and rows
// paragraphs. A file outside that (not RTF, truncated, nested too deep, too
// long) is refused with a French reason, never half drawn.
struct [[nodiscard]] LetterheadHtml {
  QString html;    // empty: nothing to draw
  QString reason;  // French, when the file was refused
  bool refused() const { return !reason.isEmpty(); }
};

QString letterheadFileName();

// The letterhead of RTF bytes, as HTML for a rich-text layout.
LetterheadHtml letterheadFromRtf(const QByteArray &rtf);

// The letterhead file at path; nothing (and no reason) when it does not exist.
LetterheadHtml readLetterhead(const QString &path);

// Draws the letterhead from the top-left corner of the printable area, in
// its width.
void drawLetterhead(PageDevice &device, const QString &html);

// The refusal of a print whose letterhead file cannot be used, with the reason.
QString letterheadRefusedText(const QString &path, const QString &reason);

// The message of "Editer le texte riche d'entête" when the file is missing;
// userDataRoot is the folder that holds the user folder "Ondrevo".
QString letterheadMissingText(const QString &userDataRoot);
