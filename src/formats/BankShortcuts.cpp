/*
 * Maps the toolbar's seven bank shortcut positions to settings keys, and shortcut numbers to
 * formats. A 28-entry table indexed by shortcut number gives each number's format and, for all but
 * the last, its translatable list caption. formatOfNumber and listItem check the number against
 * the table before indexing it. readPictures and clickedFormat read what storeShortcut writes into
 * section "RACTOOLBAR". removeShortcut deletes only the picture key, so a removed position shows
 * no picture yet a click on it still resolves through its kept number.
 */
#include "formats/BankShortcuts.h"

#include <QCoreApplication>

#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace BankShortcuts {

namespace {

// Pairs a shortcut number's format with the untranslated source text of its list item;
// QT_TRANSLATE_NOOP only marks the text, which is translated when listItem calls translate.
struct NumberedFormat {
  FormatId format;
  const char *listItem;  // empty for the number the list does not offer
};

// Index = shortcut number.
constexpr std::array<NumberedFormat, NumberCount> kNumbers = {{
    {FormatId::AXA, QT_TRANSLATE_NOOP("BankShortcuts", "format AXA")},
    {FormatId::BanquePopulaire, QT_TRANSLATE_NOOP("BankShortcuts", "format Banque Populaire")},
    {FormatId::Kolb, QT_TRANSLATE_NOOP("BankShortcuts", "format Banque Kolb")},
    {FormatId::RhoneAlpes, QT_TRANSLATE_NOOP("BankShortcuts", "format Banque Rhône-Alpes")},
    {FormatId::ScalbertDupont, QT_TRANSLATE_NOOP("BankShortcuts", "format Scalbert Dupont")},
    {FormatId::BNP, QT_TRANSLATE_NOOP("BankShortcuts", "format BNP PARIBAS")},
    {FormatId::CaisseEpargne, QT_TRANSLATE_NOOP("BankShortcuts", "format Caisse d'Épargne Écureuil")},
    {FormatId::Caixa, QT_TRANSLATE_NOOP("BankShortcuts", "format CaixaBank")},
    {FormatId::CIC, QT_TRANSLATE_NOOP("BankShortcuts", "format CIC")},
    {FormatId::CreditAgricole, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Agricole [=]")},
    {FormatId::CreditAgricole_, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Agricole [-- --]")},
    {FormatId::CreditAgricole3L, QT_TRANSLATE_NOOP("BankShortcuts", "format CA [3 lignes en lettres]")},
    {FormatId::CreditCooperatif, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Coopératif")},
    {FormatId::CreditLyonnais, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Lyonnais LCL [=]")},
    {FormatId::CreditLyonnais_, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Lyonnais LCL [-- --]")},
    {FormatId::CreditMaritime, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Maritime")},
    {FormatId::CreditMutuel, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit Mutuel")},
    {FormatId::CreditNord, QT_TRANSLATE_NOOP("BankShortcuts", "format Crédit du Nord")},
    {FormatId::Fortis, QT_TRANSLATE_NOOP("BankShortcuts", "format Fortis Banque")},
    {FormatId::CCF, QT_TRANSLATE_NOOP("BankShortcuts", "format HSBC")},
    {FormatId::BanquePostale, QT_TRANSLATE_NOOP("BankShortcuts", "format La Banque Postale")},
    {FormatId::Lyonnaise, QT_TRANSLATE_NOOP("BankShortcuts", "format Lyonnaise de Banque")},
    {FormatId::Neuflize, QT_TRANSLATE_NOOP("BankShortcuts", "format Neuflize OBC")},
    {FormatId::SocieteGenerale, QT_TRANSLATE_NOOP("BankShortcuts", "format Société Générale")},
    {FormatId::Adaptable1, QT_TRANSLATE_NOOP("BankShortcuts", "format adaptable [-- --]")},
    {FormatId::Adaptable2, QT_TRANSLATE_NOOP("BankShortcuts", "format adaptable [=]")},
    {FormatId::CESU, QT_TRANSLATE_NOOP("BankShortcuts", "format Chèque Emploi Service Universel")},
    {FormatId::SocieteGeneraleV, ""},
}};

// Seven ordinal words, one per toolbar position in order, each appended to the translated prefix
// by positionListItems.
constexpr std::array<const char *, Count> kPositionWords = {
    QT_TRANSLATE_NOOP("BankShortcuts", "une"),   QT_TRANSLATE_NOOP("BankShortcuts", "deux"),
    QT_TRANSLATE_NOOP("BankShortcuts", "trois"), QT_TRANSLATE_NOOP("BankShortcuts", "quatre"),
    QT_TRANSLATE_NOOP("BankShortcuts", "cinq"),  QT_TRANSLATE_NOOP("BankShortcuts", "six"),
    QT_TRANSLATE_NOOP("BankShortcuts", "sept")};

}  // namespace

QString section() {
  return QStringLiteral("RACTOOLBAR");
}

QString pictureKey(int position) {
  return QStringLiteral("RacBqBMP") + QString::number(position);
}

QString formatKey(int position) {
  return QStringLiteral("BqRac") + QString::number(position) + QStringLiteral("BMP");
}

// Rejects numbers outside the table before indexing: 27 gives SocieteGeneraleV, while 28 or -1
// give nothing.
std::optional<FormatId> formatOfNumber(int number) {
  if (number < 0 || number >= NumberCount) return std::nullopt;
  return kNumbers[size_t(number)].format;
}

// Stops at ListedNumberCount, so number 27, whose text is empty, yields an empty QString and is
// never translated.
QString listItem(int number) {
  if (number < 0 || number >= ListedNumberCount) return {};
  return QCoreApplication::translate("BankShortcuts", kNumbers[size_t(number)].listItem);
}

// Items are appended in number order, so row i of the returned list is shortcut number i.
QStringList formatListItems() {
  QStringList items;
  for (int number = 0; number < ListedNumberCount; ++number) items << listItem(number);
  return items;
}

QStringList positionListItems() {
  QStringList items;
  // Prefix and word are translated separately and then joined, e.g. "raccourci position " +
  // "trois" for the third position.
  for (const char *word : kPositionWords) {
    items << QCoreApplication::translate("BankShortcuts", "raccourci position ") +
                 QCoreApplication::translate("BankShortcuts", word);
  }
  return items;
}

// Index position-1 is filled only where the picture key exists; the other entries stay empty, so a
// removed shortcut leaves a gap.
Pictures readPictures(const SettingsStore &store) {
  Pictures pictures;
  for (int position = FirstPosition; position <= LastPosition; ++position) {
    const QString key = pictureKey(position);
    if (store.keyExists(section(), key)) {
      pictures[size_t(position - 1)] = TextCodec::fromStoredPath(store.readString(section(), key));
    }
  }
  return pictures;
}

// A stored number out of range, such as 40, makes formatOfNumber return nothing, so the click
// selects no format.
std::optional<FormatId> clickedFormat(const SettingsStore &store, int position) {
  return formatOfNumber(store.readInteger(section(), formatKey(position), 0));
}

// The number is written as decimal text, which readInteger in clickedFormat parses back; no range
// check happens here.
void storeShortcut(SettingsStore &store, int position, const QString &picturePath, int number) {
  store.writeString(section(), pictureKey(position), picturePath);
  store.writeString(section(), formatKey(position), QString::number(number));
}

void removeShortcut(SettingsStore &store, int position) {
  store.deleteKey(section(), pictureKey(position));
}

}  // namespace BankShortcuts
