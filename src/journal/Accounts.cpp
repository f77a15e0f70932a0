/*
 * Handles the accounts and cheque numbers kept under "CHOIX BANQUE". It covers the current
 * selection held in the application settings and the per-format account slots read and written
 * through SettingsStore. It also resets the selection when a format is chosen and supplies the
 * indicator state for a given account. Cheque numbers are stepped as decimal text rather than as
 * integers, so any length works. A stepped number is written both to the current-number key and to
 * its account's key. AccountTexts gathers the translated texts of the accounts window.
 */
#include "journal/Accounts.h"

#include <QCoreApplication>

namespace {

const QString &section() {
  return SettingSections::ChoixBanque;
}

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// An empty text is not a whole number, and neither is a sign, a space or a decimal point.
bool isWholeNumber(const QString &text) {
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (!isDigit(c)) return false;
  }
  return true;
}

// Digits without their leading zeros ("0" stays "0"). Done on the text so that
// no number is too long to advance.
QString withoutLeadingZeros(const QString &digits) {
  // The loop stops before the last character, so "000" gives "0" and never an empty string. For
  // example, "0042" gives "42".
  qsizetype i = 0;
  while (i + 1 < digits.size() && digits.at(i) == u'0') ++i;
  return digits.mid(i);
}

// Adds one digit by digit from the right, turning each 9 into 0 and carrying. For example, "0999"
// becomes "999", then "000", then "1000". Leading zeros are lost, so "0012345" becomes "12346".
QString plusOne(const QString &digits) {
  QString d = withoutLeadingZeros(digits);
  qsizetype i = d.size() - 1;
  while (i >= 0 && d.at(i) == u'9') d[i--] = u'0';
  if (i < 0) {
    d.prepend(u'1');
  } else {
    d[i] = QChar(d.at(i).unicode() + 1);
  }
  return d;
}

// Precondition: a whole number that is not zero, so a nonzero digit is found before the index runs
// off the front; stepChequeNumber checks this before calling.
QString minusOne(const QString &digits) {
  QString d = withoutLeadingZeros(digits);
  qsizetype i = d.size() - 1;
  while (d.at(i) == u'0') d[i--] = u'9';
  d[i] = QChar(d.at(i).unicode() - 1);
  return withoutLeadingZeros(d);
}

}  // namespace

AccountSelection AccountSelection::fromSettings(const AppSettings &settings) {
  AccountSelection s;
  const int account = settings.integer(Key::Compte);
  // A stored account outside 1 to 9 reads as 0, which indicatorsFor treats as no account checked.
  s.account = account >= 1 && account <= 9 ? account : 0;
  s.accountNumber = settings.text(Key::NumCptEnCours);
  s.chequeNumber = settings.text(Key::NumChqEnCours);
  return s;
}

void AccountSelection::toSettings(AppSettings &settings) const {
  settings.setInteger(Key::Compte, account);
  settings.setText(Key::NumCptEnCours, accountNumber);
  settings.setText(Key::NumChqEnCours, chequeNumber);
}

// Slots are numbered from 1 to accountCount(); slot n sits at index n minus 1 of the returned
// vector. A count of 0 gives an empty vector.
std::vector<AccountSlot> readAccounts(const SettingsStore &store, const FormatNames &format) {
  std::vector<AccountSlot> accounts;
  for (int n = 1; n <= format.accountCount(); ++n) {
    accounts.push_back({store.readString(section(), accountKey(format.id, n)),
                        store.readString(section(), chequeKey(format.id, n))});
  }
  return accounts;
}

AccountSlot writeAccount(SettingsStore &store, const FormatNames &format, int account,
                         const AccountSlot &typed) {
  const QString accountName = accountKey(format.id, account);
  const QString chequeName = chequeKey(format.id, account);
  // Both numbers are cut to AccountKeys::StoredLength characters before writing.
  store.writeString(section(), accountName, typed.accountNumber.left(AccountKeys::StoredLength));
  store.writeString(section(), chequeName, typed.chequeNumber.left(AccountKeys::StoredLength));
  // The slot is read back from the store, so the caller gets what was actually kept, truncation
  // included, rather than what was typed.
  return {store.readString(section(), accountName), store.readString(section(), chequeName)};
}

void clearNumbers(AccountSelection &selection, bool interfaceReady) {
  // Before the interface is ready, the numbers restored at start-up must survive.
  if (!interfaceReady) return;
  selection.accountNumber.clear();
  selection.chequeNumber.clear();
}

void selectFirstAccount(AccountSelection &selection, bool interfaceReady) {
  if (interfaceReady) selection.account = 1;
}

void dropGarbledChequeNumber(AccountSelection &selection) {
  const QString &n = selection.chequeNumber;
  // Only the first two characters are checked. A one-character number is kept even when it is not
  // a digit, and an empty one is left alone.
  if (n.size() > 1 && (!isDigit(n.at(0)) || !isDigit(n.at(1)))) selection.chequeNumber.clear();
}

void dropShortAccountNumber(AccountSelection &selection) {
  // Fewer than five characters counts as no account number, so an empty number stays empty.
  if (selection.accountNumber.size() < 5) selection.accountNumber.clear();
}

// The steps must run in this order: clear, pick account 1, load slot 1, then filter. This lets the
// filters also apply to numbers restored at start-up when interfaceReady is false.
void selectFormatAccounts(AccountSelection &selection, const SettingsStore &store, const FormatNames &format,
                          bool interfaceReady) {
  clearNumbers(selection, interfaceReady);
  selectFirstAccount(selection, interfaceReady);
  if (interfaceReady) {
    selection.accountNumber = store.readString(section(), accountKey(format.id, 1));
    selection.chequeNumber = store.readString(section(), chequeKey(format.id, 1));
  }
  dropGarbledChequeNumber(selection);
  dropShortAccountNumber(selection);
}

std::array<IndicatorColour, 3> indicatorBorders(int account) {
  // Accounts 1 to 3 colour the three indicators blue, green and red. Any other account greys all
  // three out.
  if (account >= 1 && account <= 3)
    return {IndicatorColour::Blue, IndicatorColour::Green, IndicatorColour::Red};
  return {IndicatorColour::Silver, IndicatorColour::Silver, IndicatorColour::Silver};
}

AccountIndicators indicatorsFor(int account) {
  AccountIndicators out;
  // For accounts 4 to 9 no indicator matches, so the label shows the number instead. For example,
  // account 6 gives checked 6, silver borders and sgLabel "6".
  out.checked = account >= 1 && account <= 9 ? account : 0;
  out.borders = indicatorBorders(account);
  out.sgLabelVisible = account >= 4 && account <= 9;
  if (out.sgLabelVisible) out.sgLabel = QString::number(account);
  return out;
}

NumberStep stepChequeNumber(QString &number, int delta) {
  // An empty number is not an error; it stays empty whatever the direction.
  if (number.isEmpty()) return NumberStep::Unchanged;
  // Any non-digit character, such as a space or a dash, blocks the step, and the caller is told
  // so.
  if (!isWholeNumber(number)) return NumberStep::NotANumber;
  // A positive delta adds one and any other delta subtracts one, whatever its size.
  if (delta > 0) {
    number = plusOne(number);
    return NumberStep::Changed;
  }
  // No cheque number below zero.
  if (withoutLeadingZeros(number) == u"0") return NumberStep::Unchanged;
  number = minusOne(number);
  return NumberStep::Changed;
}

NumberStep incrementChequeNumber(QString &number) {
  return stepChequeNumber(number, +1);
}

QString chequeNumberNotWholeText(const QString &number) {
  return QCoreApplication::translate("Accounts", "Le numéro de chèque \"") + number +
         QCoreApplication::translate("Accounts",
                                     "\" n'est pas un nombre entier :\r\nil reste inchangé.\r\n\r\n"
                                     "Corrigez-le dans la fenêtre \"Numéros de comptes et de chèques...\".");
}

UserMessage chequeNumberNotWholeMessage(const QString &number) {
  return UserMessage::box(QCoreApplication::translate("Accounts", "Numéro de chèque..."),
                          chequeNumberNotWholeText(number), PromptIcon::Warning);
}

bool storeChequeNumber(const AccountSelection &selection, const FormatNames &format,
                       const QString &settingsFile, QString *error) {
  SettingsStore store(settingsFile);
  // The current cheque number is written under the section and name held in its setting
  // definition, not under "CHOIX BANQUE".
  const SettingDef &current = AppSettings::definition(Key::NumChqEnCours);
  store.writeString(QString::fromUtf16(current.section), QString::fromUtf16(current.name),
                    selection.chequeNumber);
  // The account's slot is updated only when the format has that account, so account 0 touches only
  // the current-number key.
  if (format.hasAccount(selection.account)) {
    store.writeString(section(), chequeKey(format.id, selection.account), selection.chequeNumber);
  }
  // Writes are committed at close. On failure error must point to a string, since it is filled
  // with the store's error text.
  if (store.close()) return true;
  *error = store.error();
  return false;
}

ToldResult advanceStoredChequeNumber(AccountSelection &selection, const FormatNames &format,
                                     const QString &settingsFile) {
  // The number is advanced in the selection first, so on a write failure the selection already
  // holds the new number.
  switch (incrementChequeNumber(selection.chequeNumber)) {
    case NumberStep::NotANumber:
      // A number that is not whole is reported without writing anything.
      return {true, {chequeNumberNotWholeMessage(selection.chequeNumber)}};
    case NumberStep::Unchanged:  // an empty number is written back as it is
    case NumberStep::Changed:
      break;
  }
  QString error;
  if (storeChequeNumber(selection, format, settingsFile, &error)) return {};
  // A failed write is shown as an error box titled "Ondrevo" with the store's text.
  return {false, {UserMessage::error(QStringLiteral("Ondrevo"), error)}};
}

namespace AccountTexts {

QString windowTitle() {
  return QCoreApplication::translate("Accounts", "Numéros de comptes et de chèques...");
}
QString noFormatTitle() {
  return noFormatLabel();
}
QString noFormatMarked() {
  return QCoreApplication::translate("Accounts", "AUCUN FORMAT SÉLECTIONNÉ !");
}

// Without a format it shows the no-format title. When the format's long name is empty, the menu's
// display name is used instead.
QString currentFormatTitle(const FormatNames *format) {
  if (!format) return noFormatTitle();
  const QString &name = bankFormat(format->id).longName;
  return QCoreApplication::translate("Accounts", "Format en cours : ") +
         (name.isEmpty() ? format->displayName : name);
}

QString groupCaption(const QString &displayName) {
  // The leading space, the two spaces before the name and the trailing space pad the caption
  // inside the group frame.
  return QCoreApplication::translate("Accounts", " Choisir votre compte sur format  ") + displayName + u' ';
}

QString accountPrompt(int account) {
  static const char *const kPromptTexts[] = {
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre numéro du compte principal à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre deuxième numéro de compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre troisième numéro de compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre quatrième numéro du compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre cinquième numéro de compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre sixième numéro de compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre septième numéro du compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre huitième numéro de compte à cette banque :"),
      QT_TRANSLATE_NOOP("Accounts", "Saisir votre neuvième numéro de compte à cette banque :"),
  };
  // Accounts outside 1 to 9 give an empty prompt, so the table is indexed only from 0 to 8.
  if (account < 1 || account > 9) return {};
  return QCoreApplication::translate("Accounts", kPromptTexts[account - 1]);
}

QString groupButton(int group) {
  // Each group covers three accounts: group 0 gives "Compte 1 à 3" and group 2 gives "Compte 7 à
  // 9".
  const int first = group * 3 + 1;
  return QCoreApplication::translate("Accounts", "Compte %1 à %2").arg(first).arg(first + 2);
}

QString chequeTooShort() {
  return QCoreApplication::translate(
      "Accounts",
      "SAISIE DU NUMÉRO DE CHÈQUE NON VALIDE !\r\n\r\nUn numéro de chèque doit comporter SEPT chiffres.");
}

QString deleteQuestion() {
  return QCoreApplication::translate("Accounts", "Désirez-vous vraiment supprimer ce compte ?");
}
QString deleteTitle() {
  return QCoreApplication::translate("Accounts", "Supprimer un compte...");
}

QString noFormatRefusal() {
  return QCoreApplication::translate(
      "Accounts",
      "Il faut auparavant sélectionner un format bancaire !\r\n\r\n"
      "Choix de formats en cliquant sur la quatrième icône \"billet vert\" en haut à gauche.");
}

QString helpTitle() {
  return QStringLiteral("Ondrevo");
}

QString helpGeneral() {
  return QCoreApplication::translate(
      "Accounts",
      "   PERMETTRE DE\r\n\r\n- Créer un numéro de compte lié à son numéro de chèque.\r\n\r\n"
      "- Supprimer un numéro de compte.\r\n\r\n"
      "- Sélectionner le numéro de compte lié à son numéro de\r\n"
      "   chèque qui seront inscrit dans le journal des écritures,\r\n"
      "   seulement si ce dernier a été activé.");
}

QString helpSelection() {
  return QCoreApplication::translate(
      "Accounts", "Cocher le radio-bouton du compte à gérer qui sera alors sélectionné...");
}

QString helpEditing() {
  return QCoreApplication::translate(
      "Accounts",
      "Lorsque la sélection d'un compte est effectuée à l'aide d'un radio-bouton coché :\r\n"
      "- Création ou modification du compte en cours...\r\n"
      "- Pour effacer un compte, il suffit de cliquer sur le bouton\r\n"
      "   \"Supprimer ce compte\".\r\n\r\n"
      "Ajustage numéro de chèque :\r\n"
      "- Clic sur bouton \"+1\" ou \"-1\"\r\n"
      "- Clic sur pavé flèche haute (+1) et sur flèche basse (-1).\r\n\r\n"
      "Raccourcis clavier suivants :\r\n"
      "-  Alt + V pour Valider et Alt + Q pour Quitter cette fenêtre.");
}

}  // namespace AccountTexts
