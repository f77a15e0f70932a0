#include "formats/BankShortcuts.h"

#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"

namespace BankShortcuts {

namespace {

struct NumberedFormat {
  FormatId format;
  const char16_t *listItem;  // empty for the number the list does not offer
};

// Index = shortcut number.
constexpr std::array<NumberedFormat, NumberCount> kNumbers = {{
    {FormatId::AXA, u"format AXA"},
    {FormatId::BanquePopulaire, u"format Banque Populaire"},
    {FormatId::Kolb, u"format Banque Kolb"},
    {FormatId::RhoneAlpes, u"format Banque Rhône-Alpes"},
    {FormatId::ScalbertDupont, u"format Scalbert Dupont"},
    {FormatId::BNP, u"format BNP PARIBAS"},
    {FormatId::CaisseEpargne, u"format Caisse d'Épargne Écureuil"},
    {FormatId::Caixa, u"format CaixaBank"},
    {FormatId::CIC, u"format CIC"},
    {FormatId::CreditAgricole, u"format Crédit Agricole [=]"},
    {FormatId::CreditAgricole_, u"format Crédit Agricole [-- --]"},
    {FormatId::CreditAgricole3L, u"format CA [3 lignes en lettres]"},
    {FormatId::CreditCooperatif, u"format Crédit Coopératif"},
    {FormatId::CreditLyonnais, u"format Crédit Lyonnais LCL [=]"},
    {FormatId::CreditLyonnais_, u"format Crédit Lyonnais LCL [-- --]"},
    {FormatId::CreditMaritime, u"format Crédit Maritime"},
    {FormatId::CreditMutuel, u"format Crédit Mutuel"},
    {FormatId::CreditNord, u"format Crédit du Nord"},
    {FormatId::Fortis, u"format Fortis Banque"},
    {FormatId::CCF, u"format HSBC"},
    {FormatId::BanquePostale, u"format La Banque Postale"},
    {FormatId::Lyonnaise, u"format Lyonnaise de Banque"},
    {FormatId::Neuflize, u"format Neuflize OBC"},
    {FormatId::SocieteGenerale, u"format Société Générale"},
    {FormatId::Adaptable1, u"format adaptable [-- --]"},
    {FormatId::Adaptable2, u"format adaptable [=]"},
    {FormatId::CESU, u"format Chèque Emploi Service Universel"},
    {FormatId::SocieteGeneraleV, u""},
}};

constexpr std::array<const char16_t *, Count> kPositionWords = {u"une",  u"deux", u"trois", u"quatre",
                                                                u"cinq", u"six",  u"sept"};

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

std::optional<FormatId> formatOfNumber(int number) {
  if (number < 0 || number >= NumberCount) return std::nullopt;
  return kNumbers[size_t(number)].format;
}

QString listItem(int number) {
  if (number < 0 || number >= ListedNumberCount) return {};
  return QString::fromUtf16(kNumbers[size_t(number)].listItem);
}

QStringList formatListItems() {
  QStringList items;
  for (int number = 0; number < ListedNumberCount; ++number) items << listItem(number);
  return items;
}

QStringList positionListItems() {
  QStringList items;
  for (const char16_t *word : kPositionWords) {
    items << QStringLiteral("raccourci position ") + QString::fromUtf16(word);
  }
  return items;
}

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

std::optional<FormatId> clickedFormat(const SettingsStore &store, int position) {
  return formatOfNumber(store.readInteger(section(), formatKey(position), 0));
}

void storeShortcut(SettingsStore &store, int position, const QString &picturePath, int number) {
  store.writeString(section(), pictureKey(position), picturePath);
  store.writeString(section(), formatKey(position), QString::number(number));
}

void removeShortcut(SettingsStore &store, int position) {
  store.deleteKey(section(), pictureKey(position));
}

}  // namespace BankShortcuts
