/*
 * Runs the kept beneficiary and amount lists from the cheque face. It builds a context menu with
 * five entries per list plus a recurring payments entry, two drop-downs over the fields, the list
 * dialogs, imports and emptying. Each entry calls one of the per-kind commands with its ListKind
 * captured, and each command that touches the lists first calls ensureRead so KeptLists is loaded.
 * Entries are found again by object name, which is how enableEntries switches them on or off.
 * Chosen entries reach the cheque through ChequeEditor, and focus returns through ChequeFaceView.
 */
#include "ui/main/ListCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMenu>

#include "amount/AmountOptions.h"
#include "lists/ListImport.h"
#include "lists/ListOrder.h"
#include "lists/RecordListTexts.h"
#include "lists/RecordLists.h"
#include "settings/AppSettings.h"
#include "ui/lists/ListDialog.h"
#include "ui/lists/ListDropDown.h"
#include "ui/lists/RecordListWindow.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/platform/TellUser.h"
#include "ui/widgets/FieldEdit.h"

namespace {

// These are untranslated source strings. QT_TRANSLATE_NOOP only marks them for the translation
// tools; they are translated in the ListCommands context at the point of use.
struct EntryTexts {
  const char *see;
  const char *add;
  const char *manage;
  const char *import;
  const char *empty;
};

constexpr EntryTexts kBeneficiaryEntries = {
    QT_TRANSLATE_NOOP("ListCommands", "Voir la liste de bénéficiaires"),
    QT_TRANSLATE_NOOP("ListCommands", "Ajouter à la liste de bénéficiaires"),
    QT_TRANSLATE_NOOP("ListCommands", "Gérer la liste de bénéficiaires"),
    QT_TRANSLATE_NOOP("ListCommands", "Importer une liste de bénéficiaires"),
    QT_TRANSLATE_NOOP("ListCommands", "Vider la liste de bénéficiaires")};
constexpr EntryTexts kAmountEntries = {QT_TRANSLATE_NOOP("ListCommands", "Voir la liste de sommes"),
                                       QT_TRANSLATE_NOOP("ListCommands", "Ajouter à la liste de sommes"),
                                       QT_TRANSLATE_NOOP("ListCommands", "Gérer la liste de sommes "),
                                       QT_TRANSLATE_NOOP("ListCommands", "Importer une liste de sommes"),
                                       QT_TRANSLATE_NOOP("ListCommands", "Vider la liste de sommes")};

// Any kind other than Beneficiaries gets the amount texts.
const EntryTexts &entriesOf(ListKind kind) {
  return kind == ListKind::Beneficiaries ? kBeneficiaryEntries : kAmountEntries;
}

// The names of the menu entries, as the window's controls are named.
QString entryName(ListKind kind, const char *what) {
  // untranslated: object names
  return QString::fromLatin1(what) +
         (kind == ListKind::Beneficiaries ? QStringLiteral("Benef") : QStringLiteral("Sommes"));
}

}  // namespace

ListCommands::ListCommands(KeptLists &lists, AppSettings &settings, const MainWindowServices &services,
                           ChequeEditor &editor, ChequeFaceView &face, QWidget *window)
    : QObject(window),
      m_lists(lists),
      m_settings(settings),
      m_services(services),
      m_editor(editor),
      m_face(face),
      m_window(window) {
  // The default chooser opens in the desktop folder with the import entry's text as its caption.
  // setFileChooser can replace it.
  m_chooseFile = [this](ListKind kind) {
    return QFileDialog::getOpenFileName(m_window,
                                        QCoreApplication::translate("ListCommands", entriesOf(kind).import),
                                        m_services.folders.desktop, ListTexts::fileFilter());
  };
  buildMenu();
}

bool ListCommands::muted() const {
  return m_settings.boolean(Key::Wav);
}

void ListCommands::buildMenu() {
  m_menu = new QMenu(m_window);
  m_menu->setObjectName(QStringLiteral("cbMenuContextuel"));
  addEntries(m_menu, ListKind::Beneficiaries);
  m_menu->addSeparator();
  addEntries(m_menu, ListKind::Amounts);
  m_menu->addSeparator();
  m_menu
      ->addAction(recordListTexts(RecordListKind::RecurringPayments).caption, this,
                  &ListCommands::chooseRecurringPayment)
      ->setObjectName(QStringLiteral("ListPaieRecur"));
  // Enabled states are recomputed each time the menu is about to open, since the lists and the
  // fields change between openings.
  connect(m_menu, &QMenu::aboutToShow, this, &ListCommands::enableEntries);
  connect(&m_face.events(), &ChequeFaceEvents::menuRequested, this,
          [this](const QPoint &globalPos) { m_menu->popup(globalPos); });
  // The amount field's own menu ends with the amounts list's entries.
  connect(&m_face.events(), &ChequeFaceEvents::amountMenuOpening, this, &ListCommands::addAmountEntries);
}

void ListCommands::addAmountEntries(QMenu *menu) {
  addEntries(menu, ListKind::Amounts);
  // These actions live in another menu, so m_menu's aboutToShow does not reach them; enableEntries
  // runs here instead.
  enableEntries();
}

// Every action gets an object name from entryName, and enableEntries finds actions by those names.
// For example, PPMVoirListe with Beneficiaries gives PPMVoirListeBenef. Renaming an entry here
// would stop it from being enabled or disabled.
void ListCommands::addEntries(QMenu *menu, ListKind kind) {
  const EntryTexts &texts = entriesOf(kind);
  menu->addAction(QCoreApplication::translate("ListCommands", texts.see), this,
                  [this, kind] { showList(kind); })
      ->setObjectName(entryName(kind, "PPMVoirListe"));
  menu->addAction(QCoreApplication::translate("ListCommands", texts.add), this,
                  [this, kind] { addFromCheque(kind); })
      ->setObjectName(entryName(kind, "PPMAjoutListe"));
  menu->addAction(QCoreApplication::translate("ListCommands", texts.manage), this,
                  [this, kind] { manageList(kind); })
      ->setObjectName(entryName(kind, "GestionListe"));
  menu->addAction(QCoreApplication::translate("ListCommands", texts.import), this,
                  [this, kind] { importList(kind); })
      ->setObjectName(entryName(kind, "ImportListe"));
  menu->addAction(QCoreApplication::translate("ListCommands", texts.empty), this,
                  [this, kind] { emptyList(kind); })
      ->setObjectName(entryName(kind, "CleanListe"));
}

// Before a menu opens: what can be seen or added now.
void ListCommands::enableEntries() {
  // The lists must be read before testing whether they are empty.
  m_lists.ensureRead();
  const QString amount = m_face.amountText();
  // The amount counts as zero only when it is one of these exact texts. Any other spelling, such
  // as 0.00 with a point, leaves the add entry enabled.
  const bool zero =
      amount == QStringLiteral("0") || amount == QStringLiteral("0,00") || amount == QStringLiteral("0,000");
  const struct {
    const char *name;
    bool enabled;
  } rules[] = {
      {"PPMVoirListeBenef", !m_lists.beneficiaries.isEmpty()},
      {"PPMAjoutListeBenef", !m_face.beneficiaryText().isEmpty()},
      {"PPMVoirListeSommes", !m_lists.amounts.isEmpty()},
      {"PPMAjoutListeSommes", !zero},
  };
  for (const auto &rule : rules) {
    // findChildren searches the whole window, so every action with that name gets the same state.
    // The manage, import and empty entries have no rule and are never touched here.
    for (QAction *action : m_window->findChildren<QAction *>(QString::fromLatin1(rule.name)))
      action->setEnabled(rule.enabled);
  }
}

// The drop-down over the field, made when first shown.
ListDropDown *ListCommands::dropDown(ListKind kind) {
  // This is a reference to the member pointer, so the assignment below stores the new drop-down in
  // m_beneficiaryList or m_amountList; later calls return that stored one.
  ListDropDown *&dropDown = kind == ListKind::Beneficiaries ? m_beneficiaryList : m_amountList;
  if (dropDown) return dropDown;
  // One drop-down is created per kind, with the face widget as its parent.
  dropDown = new ListDropDown(kind, m_face.widget());
  if (kind == ListKind::Beneficiaries) {
    connect(dropDown, &ListDropDown::chosen, this, [this](const QString &entry) {
      m_editor.chooseBeneficiary(entry);
      m_face.focusField(ChequeField::Beneficiary);
    });
  } else {
    // While the big digits display is on, the chosen amount is validated at
    // once, as Enter would.
    connect(dropDown, &ListDropDown::chosen, this, [this](const QString &entry) {
      m_editor.chooseAmount(entry);
      m_face.focusAmount();
      if (!m_settings.boolean(Key::BigChiffres_Show)) m_editor.validateCheque();
    });
  }
  return dropDown;
}

void ListCommands::showList(ListKind kind) {
  m_lists.ensureRead();
  const bool beneficiaries = kind == ListKind::Beneficiaries;
  ListDropDown *list = dropDown(kind);
  // The geometry is set on every showing, so the list covers the field's area as it is now.
  list->setGeometry(beneficiaries ? m_face.beneficiaryArea() : m_face.amountArea());
  list->showEntries(beneficiaries ? m_lists.beneficiaries : m_lists.amounts);
}

// The beneficiary as typed: the tags a fitting appended are not part of it.
QString ListCommands::beneficiaryToAdd() const {
  const QString field = m_face.beneficiaryText();
  const QString typed = m_editor.draft().typedBeneficiary;
  // Example: typed text Dupont and field text Dupont (loyer) give Dupont. When nothing was typed,
  // or the field no longer starts with the typed text, the whole field text is added.
  return !typed.isEmpty() && field.startsWith(typed) ? typed : field;
}

void ListCommands::addFromCheque(ListKind kind) {
  // The beep sounds before the list is read and the entry added.
  m_services.sounds->beep(Beep::Information);
  m_lists.ensureRead();
  if (kind == ListKind::Beneficiaries) {
    m_lists.addBeneficiary(beneficiaryToAdd());
  } else {
    m_lists.addAmount(m_face.amountText());
  }
}

void ListCommands::manageList(ListKind kind) {
  m_lists.ensureRead();
  ListDialog dialog(kind, listOf(kind, m_lists), *m_services.sounds, *m_services.prompts, m_window);
  dialog.exec();
  // The dialog's final list replaces the kept one however the dialog closed. Amounts are put back
  // in numeric order; beneficiaries keep the dialog's order.
  listOf(kind, m_lists) = kind == ListKind::Amounts ? inNumericOrder(dialog.list()) : dialog.list();
}

void ListCommands::importList(ListKind kind) {
  const QString path = m_chooseFile(kind);
  // An empty path means the choice was cancelled; nothing is read or imported.
  if (path.isEmpty()) return;
  m_lists.ensureRead();
  tellUser(importIntoList(kind, path, m_lists).messages, *m_services.prompts, *m_services.sounds);
}

void ListCommands::emptyList(ListKind kind) {
  m_lists.ensureRead();
  const ToldResult emptied =
      emptyListOnConfirmation(kind, m_lists, askThrough(*m_services.prompts, *m_services.sounds), muted());
  tellUser(emptied.messages, *m_services.prompts, *m_services.sounds);
}

void ListCommands::chooseRecurringPayment() {
  // Only DecimalMode::Three switches the window to three decimals; every other mode passes false.
  const bool threeDecimals = AmountOptions::fromSettings(m_settings).decimals == DecimalMode::Three;
  const std::optional<ListRecord> record = chooseFromRecordList(
      RecordListKind::RecurringPayments, m_services.folders.inUser(RecordListFile::FileName),
      *m_services.sounds, *m_services.prompts, threeDecimals, m_window);
  // When no record is returned, the cheque is left as it is.
  if (record) m_editor.chooseRecurringPayment(record->second, record->third);
}
