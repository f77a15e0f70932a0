/*
 * Runs a modal dialog over a list of three-column records, read from a settings file when the
 * dialog is built and written back once when it ends. Its three tabs choose, add and delete. The
 * choose and delete tabs are each a Picker: a combo of first columns and two read-only combos for
 * the other columns, all filled in record order. A row index is therefore the same record in every
 * combo and in m_list.records. Choosing stores the record and accepts. Adding and deleting change
 * m_list and then close the window. Whichever way the window ends, done() saves the list with the
 * window's position. chooseFromRecordList runs the dialog and returns the chosen record.
 */
#include "ui/lists/RecordListWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/InvisibleCharacters.h"
#include "base/Prompts.h"
#include "base/Sounds.h"
#include "lists/RecordListTexts.h"
#include "settings/SettingsStore.h"
#include "ui/widgets/FieldEdit.h"

namespace {

const QColor kChooseSelection(0x00, 0x80, 0x00);
const QColor kChooseBoxes(0xCC, 0xFF, 0xCC);
const QColor kDeleteSelection(0x80, 0x00, 0x80);
const QColor kActiveEditTint(0xFF, 0xFF, 0xC0);
constexpr int kVisibleRows = 17;
// Maximum lengths of the three add boxes, in column order. For recurring payments, the third
// length is replaced by RecurringAmountRules::MaxLength.
constexpr std::array<int, 3> kEditLengths = {22, 117, 0};  // 0: no limit

// The rule also covers the line edit of an editable combo, which the plain QComboBox selector
// would not colour.
void paintBox(QComboBox *box, QColor background, QColor text) {
  // untranslated: style sheet
  box->setStyleSheet(QStringLiteral("QComboBox, QComboBox QLineEdit { background-color: %1; color: %2; }")
                         .arg(background.name(), text.name()));
}

// The caption left of its field, read with it.
void addCaptioned(QGridLayout *grid, int row, const QString &caption, QWidget *field) {
  // The label takes the field's parent, so the field must already have one.
  auto *label = new QLabel(caption, field->parentWidget());
  label->setBuddy(field);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
}

}  // namespace

RecordRowDelegate::RecordRowDelegate(QColor selection, QObject *parent)
    : QStyledItemDelegate(parent), m_selection(selection) {}

// A selected row is filled with the picker's colour and drawn with white text. Other rows are
// white with black text. The text is inset 7 pixels on the left, 2 on the top and 2 on the right.
void RecordRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const {
  const bool selected = option.state.testFlag(QStyle::State_Selected);
  painter->save();
  painter->fillRect(option.rect, selected ? m_selection : QColor(Qt::white));
  painter->setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
  painter->setFont(option.font);
  painter->drawText(option.rect.adjusted(7, 2, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                    index.data(Qt::DisplayRole).toString());
  painter->restore();
}

// The store lives only for the read; save opens a new one. The load error is kept for
// chooseFromRecordList to show before the window opens.
RecordListWindow::RecordListWindow(RecordListKind kind, QString filePath, Sounds &sounds, Prompts &prompts,
                                   bool threeDecimals, QWidget *parent)
    : QDialog(parent),
      m_kind(kind),
      m_filePath(std::move(filePath)),
      m_sounds(sounds),
      m_prompts(prompts),
      m_threeDecimals(threeDecimals) {
  const RecordListTexts &texts = recordListTexts(kind);
  setObjectName(texts.windowName);
  setWindowTitle(texts.caption);
  setModal(true);
  {
    const SettingsStore store(m_filePath);
    m_loadError = store.loadError();
    m_list = RecordListFile::read(store, kind);
  }

  m_tabs = new QTabWidget(this);
  m_tabs->setObjectName(QStringLiteral("PageControl1"));
  // The colours a picker's two column boxes take once a row is picked. resetPicker turns them back
  // to white and black.
  m_choose.boxBackground = kChooseBoxes;
  m_choose.boxText = QColor(0x00, 0x00, 0x80);
  m_delete.boxBackground = kDeleteSelection;
  m_delete.boxText = Qt::white;
  m_tabs->addTab(buildPickerTab(m_choose, kChooseSelection, texts.chooseButton), tr("Choisir"));
  m_tabs->addTab(buildAddTab(), tr("Ajouter"));
  m_tabs->addTab(buildPickerTab(m_delete, kDeleteSelection, texts.deleteButton), tr("Supprimer"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);

  // Tab indices follow the order the tabs were added, and the builders have filled m_helpButtons
  // at the same indices. Each help button shows the help of its own tab.
  for (int tab = ChooseTab; tab <= DeleteTab; ++tab) {
    connect(m_helpButtons.at(static_cast<size_t>(tab)), &QToolButton::clicked, this, [this, tab, &texts] {
      m_prompts.information(texts.helpTitle, texts.helps.at(static_cast<size_t>(tab)));
    });
  }
  connect(m_tabs, &QTabWidget::currentChanged, this, &RecordListWindow::tabChanged);
  connect(m_choose.button, &QPushButton::clicked, this, &RecordListWindow::chooseRecord);
  connect(m_delete.button, &QPushButton::clicked, this, &RecordListWindow::deleteRecord);
  connect(m_addButton, &QPushButton::clicked, this, &RecordListWindow::addRecord);
  // Filled only after every combo exists, since fillPickers touches both pickers.
  fillPickers();
  m_tabs->setCurrentIndex(ChooseTab);
  m_choose.titles->setFocus();
}

// The picker is told apart by its address, so only m_choose gets the direct check box and the
// choose object names.
QWidget *RecordListWindow::buildPickerTab(Picker &picker, QColor selection, const QString &buttonText) {
  const RecordListTexts &texts = recordListTexts(m_kind);
  const bool choosing = &picker == &m_choose;
  auto *page = new QWidget;
  auto *grid = new QGridLayout(page);
  picker.titles = new QComboBox(page);
  picker.titles->setObjectName(choosing ? QStringLiteral("cbbChoixCol1") : QStringLiteral("cbbSupprCol1"));
  picker.titles->setItemDelegate(new RecordRowDelegate(selection, picker.titles));
  picker.titles->setMaxVisibleItems(kVisibleRows);
  picker.titles->setMinimumWidth(420);
  paintBox(picker.titles, Qt::white, Qt::black);
  addCaptioned(grid, 0, texts.columnNames[0], picker.titles);
  for (size_t i = 0; i < picker.boxes.size(); ++i) {
    QComboBox *box = new QComboBox(page);
    box->setObjectName(
        (choosing ? QStringLiteral("cbbChoixCol%1") : QStringLiteral("cbbSupprCol%1")).arg(i + 2));
    // Editable but read-only: the line edit shows the value and takes focus, and eventFilter,
    // installed on it, drops typing.
    box->setEditable(true);
    box->lineEdit()->setReadOnly(true);
    box->lineEdit()->installEventFilter(this);
    box->setMaxVisibleItems(kVisibleRows);
    box->setInsertPolicy(QComboBox::NoInsert);
    paintBox(box, Qt::white, Qt::black);
    picker.boxes[i] = box;
    addCaptioned(grid, static_cast<int>(i) + 1, texts.columnNames.at(i + 1), box);
  }
  // Activating any of the three combos picks the same row in all of them.
  for (QComboBox *combo : {picker.titles, picker.boxes[0], picker.boxes[1]}) {
    connect(combo, &QComboBox::activated, this, [this, &picker](int row) { pick(picker, row); });
  }
  picker.button = new QPushButton(buttonText, page);
  picker.button->setObjectName(choosing ? QStringLiteral("BtnChoisir") : QStringLiteral("BtnSupprimer"));
  picker.button->setAutoDefault(false);
  picker.button->setEnabled(false);
  auto *help = new QToolButton(page);
  help->setText(QStringLiteral("?"));
  help->setObjectName(choosing ? QStringLiteral("ChooseHelpButton") : QStringLiteral("DeleteHelpButton"));
  help->setToolTip(tr("Aide"));
  help->setAccessibleName(tr("Aide"));
  m_helpButtons[choosing ? ChooseTab : DeleteTab] = help;
  auto *buttons = new QHBoxLayout;
  if (choosing) {
    // m_list.direct is saved with the list. While it is on, pick() chooses the record at once.
    m_direct = new QCheckBox(texts.directBox, page);
    m_direct->setObjectName(QStringLiteral("cbDirect"));
    m_direct->setChecked(m_list.direct);
    connect(m_direct, &QCheckBox::toggled, this, [this](bool on) { m_list.direct = on; });
    buttons->addWidget(m_direct);
  }
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(picker.button);
  // Rows 0 to 2 hold the three fields, so the buttons go on row 3, across both columns.
  grid->addLayout(buttons, 3, 0, 1, 2);
  return page;
}

// Any text change re-checks all three boxes, so Add is enabled only while none is empty.
QWidget *RecordListWindow::buildAddTab() {
  const RecordListTexts &texts = recordListTexts(m_kind);
  auto *page = new QWidget;
  auto *grid = new QGridLayout(page);
  for (size_t i = 0; i < m_addEdits.size(); ++i) {
    auto *edit = new FieldEdit(page);
    edit->setObjectName(QStringLiteral("EditAjout%1").arg(i + 1));
    edit->setMinimumWidth(420);
    int length = kEditLengths.at(i);
    // With kEditLengths 22, 117 and 0, only a length above 0 is set. Outside recurring payments,
    // the third box has no limit.
    if (i == 2 && m_kind == RecordListKind::RecurringPayments) length = RecurringAmountRules::MaxLength;
    if (length > 0) edit->setMaxLength(length);
    edit->setStyleSheet(
        QStringLiteral("QLineEdit:focus { background-color: %1; }").arg(kActiveEditTint.name()));
    const int column = static_cast<int>(i);
    // The column is captured so that addEditKey knows which box the key came from.
    edit->setKeyHandler([this, column](QKeyEvent *event) { return addEditKey(column, event); });
    connect(edit, &QLineEdit::textChanged, this, &RecordListWindow::enableAddButton);
    m_addEdits[i] = edit;
    addCaptioned(grid, column, texts.columnNames.at(i), edit);
  }
  if (m_kind == RecordListKind::RecurringPayments) {
    m_addEdits[2]->setContextMenuPolicy(Qt::NoContextMenu);  // no pasting around the typing rules
  }
  m_addButton = new QPushButton(texts.addButton, page);
  m_addButton->setObjectName(QStringLiteral("BtnAjouter"));
  m_addButton->setAutoDefault(false);
  m_addButton->setEnabled(false);
  auto *help = new QToolButton(page);
  help->setText(QStringLiteral("?"));
  help->setObjectName(QStringLiteral("AddHelpButton"));
  help->setToolTip(tr("Aide"));
  help->setAccessibleName(tr("Aide"));
  m_helpButtons[AddTab] = help;
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(help);
  buttons->addWidget(m_addButton);
  grid->addLayout(buttons, 3, 0, 1, 2);
  return page;
}

// Each combo gets one item per record in record order, with signals blocked so that pick() is not
// triggered. Both pickers end with no row picked.
void RecordListWindow::fillPickers() {
  for (Picker *picker : {&m_choose, &m_delete}) {
    std::array<QComboBox *, 3> combos = {picker->titles, picker->boxes[0], picker->boxes[1]};
    for (size_t column = 0; column < combos.size(); ++column) {
      const QSignalBlocker block(combos.at(column));
      combos.at(column)->clear();
      for (const ListRecord &record : m_list.records) {
        combos.at(column)->addItem(column == 0 ? record.first : column == 1 ? record.second : record.third);
      }
      combos.at(column)->setCurrentIndex(-1);
    }
    resetPicker(*picker);
  }
}

// Rows out of range are ignored. The three combos are moved together with signals blocked, so a
// change does not call pick again.
void RecordListWindow::pick(Picker &picker, int row) {
  if (row < 0 || row >= picker.titles->count()) return;
  for (QComboBox *combo : {picker.titles, picker.boxes[0], picker.boxes[1]}) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(row);
  }
  for (QComboBox *box : picker.boxes) paintBox(box, picker.boxBackground, picker.boxText);
  picker.button->setEnabled(true);
  if (&picker == &m_choose && m_direct->isChecked()) chooseRecord();
}

void RecordListWindow::resetPicker(Picker &picker) {
  for (QComboBox *combo : {picker.titles, picker.boxes[0], picker.boxes[1]}) {
    const QSignalBlocker block(combo);
    combo->setCurrentIndex(-1);
  }
  for (QComboBox *box : picker.boxes) paintBox(box, Qt::white, Qt::black);
  picker.button->setEnabled(false);
}

// Entering the add tab focuses its first box. Entering a picker tab clears that picker, so a pick
// made earlier is not acted on.
void RecordListWindow::tabChanged(int index) {
  if (index == AddTab) {
    m_addEdits[0]->setFocus();
    return;
  }
  resetPicker(index == ChooseTab ? m_choose : m_delete);
}

// accept() ends the dialog through done(), which saves the list.
void RecordListWindow::chooseRecord() {
  const int row = m_choose.titles->currentIndex();
  if (row < 0 || row >= static_cast<int>(m_list.records.size())) return;
  m_chosen = m_list.records.at(static_cast<size_t>(row));
  accept();
}

// Invisible characters are checked field by field, stopping at the first refusal. A missing field
// takes priority over such a refusal. Whatever the outcome, the window then closes, and done()
// saves.
void RecordListWindow::addRecord() {
  const bool complete = std::all_of(m_addEdits.begin(), m_addEdits.end(),
                                    [](const FieldEdit *edit) { return !edit->text().isEmpty(); });
  QString refusal;
  for (size_t i = 0; i < m_addEdits.size() && refusal.isEmpty(); ++i) {
    const QString what = tr("le champ « %1 »").arg(recordListTexts(m_kind).columnNames[i].trimmed());
    refusal = InvisibleCharacters::refusalOf(m_addEdits[i]->text(), what, true);
  }
  if (!complete) {
    // Two prompts in turn: a note first, then the error.
    m_prompts.message(QStringLiteral("Ondrevo"), RecordListMessages::MissingFieldsNote, PromptIcon::None);
    m_prompts.error(RecordListMessages::MissingFieldsTitle, RecordListMessages::MissingFields);
  } else if (!refusal.isEmpty()) {
    m_prompts.message(QStringLiteral("Ondrevo"), refusal, PromptIcon::Warning);
  } else {
    m_list.records.push_back({m_addEdits[0]->text(), m_addEdits[1]->text(), m_addEdits[2]->text()});
    for (FieldEdit *edit : m_addEdits) edit->clear();
    m_sounds.beep(Beep::Information);
    m_addEdits[0]->setFocus();
  }
  close();
}

// The question defaults to No. On Yes, the record at the combo's row is erased, which holds
// because fillPickers keeps combo rows and records aligned. The window closes either way.
void RecordListWindow::deleteRecord() {
  const int row = m_delete.titles->currentIndex();
  if (row >= 0 && row < static_cast<int>(m_list.records.size())) {
    m_sounds.beep(Beep::Information);
    const QString question =
        RecordListMessages::deleteQuestion(m_list.records.at(static_cast<size_t>(row)).first);
    if (m_prompts.message(RecordListMessages::DeleteTitle, question, PromptIcon::Question,
                          PromptButtons::YesNo, PromptAnswer::No) == PromptAnswer::Yes) {
      m_sounds.beep(Beep::Information);
      m_list.records.erase(m_list.records.begin() + row);
      fillPickers();
    }
  }
  close();
}

void RecordListWindow::enableAddButton() {
  m_addButton->setEnabled(std::all_of(m_addEdits.begin(), m_addEdits.end(),
                                      [](const FieldEdit *edit) { return !edit->text().isEmpty(); }));
}

// Enter moves on (the last box adds), Up and Down go round the three boxes.
bool RecordListWindow::addEditKey(int column, QKeyEvent *event) {
  // Arrows wrap: with 3 boxes, Up from box 0 gives (0+3-1)%3 = 2, and Down from box 2 gives 0.
  // Enter in the last box calls addRecord, which closes the window.
  const int count = static_cast<int>(m_addEdits.size());
  const auto edit = [this](int index) { return m_addEdits.at(static_cast<size_t>(index)); };
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (column == count - 1) {
        addRecord();
      } else {
        edit(column + 1)->setFocus();
      }
      return true;
    case Qt::Key_Down:
      edit((column + 1) % count)->setFocus();
      return true;
    case Qt::Key_Up:
      edit((column + count - 1) % count)->setFocus();
      return true;
    default:
      break;
  }
  // Other keys go to the typing rules only in the amount box of recurring payments. Everywhere
  // else false is returned and the key acts as usual.
  if (column == 2 && m_kind == RecordListKind::RecurringPayments) return amountKey(event);
  return false;
}

// The amount box takes a character only through its typing rules; editing
// keys act as usual.
bool RecordListWindow::amountKey(QKeyEvent *event) {
  // Only one printable character without Ctrl is filtered. Any other key returns false and edits
  // as usual.
  const QString text = event->text();
  if (text.isEmpty() || !text.at(0).isPrint() || event->modifiers().testFlag(Qt::ControlModifier))
    return false;
  FieldEdit *edit = m_addEdits[2];
  const int caret = edit->cursorPosition();
  int anchor = caret;
  // The anchor is the end of the selection away from the caret. For example, with "123" selected
  // from 1 to 3 and the caret at 3, the anchor is 1.
  if (edit->hasSelectedText())
    anchor = caret == edit->selectionStart() ? edit->selectionEnd() : edit->selectionStart();
  // When typed gives nothing, the box is left unchanged, but the key is still consumed.
  const auto box = RecurringAmountRules::typed({edit->text(), caret}, anchor, text.at(0), m_threeDecimals);
  if (box) {
    edit->setText(box->text);
    edit->setCursorPosition(box->caret);
  }
  return true;
}

// The read-only boxes drop what is typed; Left and Delete beep and act as Right.
bool RecordListWindow::eventFilter(QObject *watched, QEvent *event) {
  // Of the widgets built here, only the read-only combo line edits have this filter installed.
  // cursorForward(false) moves one place right without selecting.
  if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
    auto *key = static_cast<QKeyEvent *>(event);
    auto *edit = static_cast<QLineEdit *>(watched);
    if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Delete) {
      m_sounds.beep(Beep::Default);
      edit->cursorForward(false);
      return true;
    }
    if (!key->text().isEmpty() && key->text().at(0).isPrint()) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Moved before the base show, so the window appears at its saved place.
void RecordListWindow::showEvent(QShowEvent *event) {
  if (m_list.windowPosition) move(*m_list.windowPosition);
  QDialog::showEvent(event);
}

// Every way of closing ends here once: the list goes back to its file.
void RecordListWindow::done(int result) {
  // m_saved keeps the list from being written twice. The position is read only while the window is
  // visible.
  if (!m_saved) {
    m_saved = true;
    if (isVisible()) m_list.windowPosition = pos();
    save();
  }
  QDialog::done(result);
}

void RecordListWindow::save() {
  SettingsStore store(m_filePath);
  RecordListFile::write(store, m_kind, m_list);
  // close() writes the store, and a failure is reported under the window's title.
  if (!store.close()) m_prompts.error(windowTitle(), store.error());
}

std::optional<ListRecord> chooseFromRecordList(RecordListKind kind, const QString &filePath, Sounds &sounds,
                                               Prompts &prompts, bool threeDecimals, QWidget *parent) {
  // The load error is shown before the window opens. chosen() gives what chooseRecord stored.
  RecordListWindow window(kind, filePath, sounds, prompts, threeDecimals, parent);
  if (!window.loadError().isEmpty()) prompts.error(window.windowTitle(), window.loadError());
  window.exec();
  return window.chosen();
}
