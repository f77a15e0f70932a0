/*
 * Runs a modal dialog that edits a copy of one list, held in m_list, with a single-line entry box
 * above a drop-down of the entries in sorted order. addEntry appends the entry to m_list and
 * rebuilds the drop-down from its own items. deleteEntry removes the chosen item and then rebuilds
 * m_list from the items left, so after a deletion m_list follows the sorted order. For amounts,
 * amountKey filters each key through AmountBoxRules, and checkAmount corrects the text after every
 * change.
 */
#include "ui/lists/ListDialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/InvisibleCharacters.h"
#include "base/Prompts.h"
#include "base/Sounds.h"
#include "lists/AmountBoxRules.h"
#include "lists/ListOrder.h"
#include "ui/lists/ListDropDown.h"
#include "ui/widgets/FieldEdit.h"

ListDialog::ListDialog(ListKind kind, const QStringList &list, Sounds &sounds, Prompts &prompts,
                       QWidget *parent)
    : QDialog(parent), m_kind(kind), m_list(list), m_sounds(sounds), m_prompts(prompts) {
  const bool names = kind == ListKind::Beneficiaries;
  setObjectName(names ? QStringLiteral("GestiBenef") : QStringLiteral("GestiSommes"));
  setWindowTitle(ListTexts::windowCaption(kind));
  setModal(true);
  m_entry = new FieldEdit(this);
  m_entry->setObjectName(QStringLiteral("EditSaisie"));
  m_entry->setMinimumWidth(380);
  m_add = new QPushButton(tr("Ajouter"), this);
  m_add->setObjectName(QStringLiteral("BtnAjouter"));
  m_entries = new QComboBox(this);
  m_entries->setObjectName(QStringLiteral("cbbListe"));
  m_entries->setMaxVisibleItems(ListDropDown::VisibleRows);
  showAsDropList(m_entries);
  m_entries->setItemDelegate(new ListRowDelegate(kind, m_entries));
  m_delete = new QPushButton(tr("Supprimer"), this);
  m_delete->setObjectName(QStringLiteral("BtnSupprimer"));
  for (QPushButton *button : {m_add, m_delete}) button->setAutoDefault(false);
  m_entry->setAccessibleName(names ? tr("Nouveau bénéficiaire") : tr("Nouvelle somme"));
  m_entries->setAccessibleName(names ? tr("Liste des bénéficiaires") : tr("Liste des sommes"));

  auto *layout = new QVBoxLayout(this);
  auto *entryRow = new QHBoxLayout;
  entryRow->addWidget(m_entry, 1);
  entryRow->addWidget(m_add);
  layout->addLayout(entryRow);
  auto *listRow = new QHBoxLayout;
  listRow->addWidget(m_entries, 1);
  listRow->addWidget(m_delete);
  layout->addLayout(listRow);

  // The prompt is set after the drop-down is filled, and selected, so the first key typed replaces
  // it.
  showEntries(sortedByName(m_list));
  m_entry->setText(ListTexts::entryPrompt(kind));
  m_entry->selectAll();  // typing replaces the prompt
  m_entry->installEventFilter(this);
  m_delete->setEnabled(false);
  // Add is enabled only while the box holds text. The prompt text itself counts as text here, and
  // addEntry refuses it.
  connect(m_entry, &QLineEdit::textChanged, this, [this](const QString &text) {
    m_add->setEnabled(!text.isEmpty());
    if (m_kind == ListKind::Amounts) checkAmount();
  });
  connect(m_entry, &QLineEdit::returnPressed, this, &ListDialog::addEntry);
  connect(m_add, &QPushButton::clicked, this, &ListDialog::addEntry);
  // Delete becomes usable only once an entry has been picked, because showEntries leaves no entry
  // current.
  connect(m_entries, &QComboBox::activated, this, [this] { m_delete->setEnabled(true); });
  connect(m_delete, &QPushButton::clicked, this, &ListDialog::deleteEntry);
  if (!names) {
    m_entry->setKeyHandler([this](QKeyEvent *event) { return amountKey(event); });
    m_entry->setContextMenuPolicy(Qt::NoContextMenu);  // no pasting around the typing rules
  }
  m_entry->setFocus();
}

// The blocker keeps clear and addItems from emitting. Index -1 leaves no entry picked, which
// deleteEntry needs before it acts.
void ListDialog::showEntries(const QStringList &sorted) {
  const QSignalBlocker block(m_entries);
  m_entries->clear();
  m_entries->addItems(sorted);
  m_entries->setCurrentIndex(-1);
}

// A click in the entry box empties it, prompt included.
bool ListDialog::eventFilter(QObject *watched, QEvent *event) {
  // Clearing emits textChanged, which disables Add. The event still goes on, so the press also
  // places the caret.
  if (watched == m_entry && event->type() == QEvent::MouseButtonPress) m_entry->clear();
  return QDialog::eventFilter(watched, event);
}

// Refuses an empty text, or any text containing the prompts' common word, with a beep only.
// Nothing checks for duplicates, so the same text can be added twice. The drop-down is rebuilt
// from its current items plus the new text.
void ListDialog::addEntry() {
  const QString text = m_entry->text();
  //: A word that both entry prompts of the lists contain
  if (text.isEmpty() || text.contains(tr("Saisir"))) {
    m_sounds.beep(Beep::Default);
    return;
  }
  if (const QString refusal = InvisibleCharacters::refusalOf(text, tr("l'entrée"), true);
      !refusal.isEmpty()) {
    m_prompts.message(ListTexts::messageTitle(m_kind), refusal, PromptIcon::Warning);
    return;
  }
  m_sounds.beep(Beep::Information);
  m_list.append(text);
  QStringList shown;
  for (int i = 0; i < m_entries->count(); ++i) shown.append(m_entries->itemText(i));
  shown.append(text);
  showEntries(sortedByName(shown));
  m_entry->clear();
}

// m_list is rebuilt from the drop-down's items, so its entries now follow the sorted order rather
// than the order they were given in.
void ListDialog::deleteEntry() {
  const int row = m_entries->currentIndex();
  if (m_entries->count() == 0 || row < 0) return;
  m_delete->setEnabled(false);
  m_sounds.beep(Beep::Information);
  m_entries->removeItem(row);
  m_entries->setCurrentIndex(-1);
  m_list.clear();
  for (int i = 0; i < m_entries->count(); ++i) m_list.append(m_entries->itemText(i));
}

// Returns true when the key was handled here. Editing keys, Ctrl combinations and keys that are
// not one printable character go on as usual.
bool ListDialog::amountKey(QKeyEvent *event) {
  if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
      event->key() == Qt::Key_Escape)
    return false;
  if (event->matches(QKeySequence::Paste)) return true;  // amounts are typed, never pasted
  const QString text = event->text();
  if (text.size() != 1 || !text.at(0).isPrint() || (event->modifiers() & Qt::ControlModifier)) return false;
  // The length the text keeps once a selection is replaced. For example, "12,50" with "50"
  // selected leaves 3.
  const qsizetype remaining = m_entry->text().size() - m_entry->selectedText().size();
  // When typedCharacter gives nothing, the key is still consumed, so the character is dropped.
  if (const std::optional<QChar> c = AmountBoxRules::typedCharacter(text.at(0), remaining))
    m_entry->insert(*c);
  return true;
}

void ListDialog::checkAmount() {
  const AmountBoxRules::Checked checked = AmountBoxRules::afterChange(m_entry->text());
  if (!checked.message.isEmpty()) {
    m_sounds.beep(Beep::Information);
    m_prompts.information(ListTexts::messageTitle(m_kind), checked.message);
  }
  if (checked.text != m_entry->text()) {
    // Blocked so that setting the text does not call checkAmount again. Add is updated by hand
    // because the blocked textChanged no longer does it.
    const QSignalBlocker block(m_entry);
    m_entry->setText(checked.text);
    m_add->setEnabled(!checked.text.isEmpty());
  }
  // The caret is moved to the end after every change, corrected or not.
  m_entry->end(false);
}
