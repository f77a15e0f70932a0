/*
 * Takes validated words to a printable page in three calls made in order. chequeFittingInput
 * builds the fitting request, and fitChequeWords runs it and writes the fitted lines and stars
 * back into the words. buildChequePrint then reads those words, the fields and the settings to
 * assemble the page.
 */
#include "cheque/ChequePreparation.h"

#include "amount/DateFields.h"
#include "settings/AppSettings.h"

FittingInput chequeFittingInput(FormatId id, const FormatLayout &layout, const AmountWords &words,
                                const FrontFaceFonts &fonts, TagMode tagMode, const QString &beneficiary) {
  FittingInput input;
  input.wordsText = words.text;
  input.figuresText = words.figuresText;
  // Layout parameters 13 to 16 are the four line lengths; threeLines holds for the one three-line
  // format id only.
  input.lengths = {layout[13], layout[14], layout[15], layout[16]};
  input.threeLines = id == FormatId::CreditAgricole3L;
  input.fonts = fonts;
  input.tagMode = tagMode;
  input.beneficiary = beneficiary;
  return input;
}

FittingResult fitChequeWords(const FittingInput &input, bool belgian, const TextMeasure &measure,
                             AmountWords &words) {
  // The fitting's own result carries the beneficiary and the messages; only its lines and stars
  // are copied out below.
  FittingResult result = fitWordsIntoLines(input, measure);
  // The hyphen fix-up changes the lines before they are copied, so words always receive the
  // adjusted lines.
  if (!belgian) moveHyphensUp(result.lines, input.threeLines);
  // The field drops what passes its length, tags included.
  result.beneficiary.truncate(FieldLimits::Beneficiary);
  words.line1 = result.lines.line1;
  words.line2 = result.lines.line2;
  words.line3 = result.lines.line3;
  // When the fitting measured no stars, words keep the stars they already had.
  if (result.figuresStars) words.figuresStars = *result.figuresStars;
  return result;
}

ChequePrint buildChequePrint(const FormatLayout &layout, const AmountWords &words, const ChequeFields &fields,
                             const FrontFaceFonts &fonts, const AppSettings &settings, bool interfaceReady) {
  ChequePrint cheque;
  cheque.layout = layout;
  ChequeTexts &t = cheque.texts;
  t.line1 = words.line1;
  t.line2 = words.line2;
  t.line3 = words.line3;
  t.beneficiary = fields.beneficiary;
  t.figuresText = words.figuresText;
  t.figuresStars = words.figuresStars;
  t.place = fields.place;
  t.date = fields.date;
  // Each printed font is taken from the matching front-face size, so paper uses the sizes the
  // screen shows.
  t.fonts = chequePrintFonts(fonts.useDefault, fonts.name, fonts.wordsSize, fonts.beneficiarySize,
                             fonts.figuresSize, fonts.placeDateSize);
  // Placement, offsets, stub flag, signature and mention are read from the settings at each call,
  // so a settings change shows on the next page built.
  cheque.placement = placementFromCode(settings.integer(Key::Orientation));
  cheque.offsets = PlacementOffsets::fromSettings(settings);
  cheque.stub.on = settings.boolean(Key::SoucheHaute);
  cheque.signature = SignaturePrint::fromSettings(settings);
  cheque.mention = MentionPrint::fromSettings(settings);
  cheque.interfaceReady = interfaceReady;
  return cheque;
}
