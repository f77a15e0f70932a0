/*
 * Builds the journal dialog inside one frame, in three parts: a row that switches the journal on
 * and off, the journal lines with a search bar, and a group for the CSV layout and export. The
 * constructor copies the caller's JournalWindowState, and the window works on that copy.
 * toggleActivation flips journalActive and emits journalActivationChanged. The lines are loaded
 * into JournalLinesModel only on the first show. A search calls the model's find(), and the model
 * answers through found(), which showFound handles. A CSV radio or check box writes the layout to
 * the settings file as soon as it is clicked, and an export reads the layout back from that file.
 */
#include "ui/journal/JournalWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"
#include "formats/BankFormat.h"
#include "journal/JournalLinesModel.h"
#include "ui/journal/JournalLinesView.h"
#include "ui/platform/TellUser.h"
#include "ui/widgets/Mnemonics.h"

namespace {

// Auto-default is off, so a button that takes focus does not become the one the dialog presses on
// Enter. Enter in the search field then only runs the search.
QPushButton *button(const QString &text, QWidget *parent) {
  auto *b = new QPushButton(text, parent);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

// m_frame must exist before the build functions run, because they parent their widgets to it.
// buildView creates m_lines before it calls buildSearch, whose lambdas use the model.
JournalWindow::JournalWindow(Prompts &prompts, Sounds &sounds, Shell &shell, Folders folders,
                             JournalWindowState state, QWidget *parent)
    : QDialog(parent),
      m_prompts(prompts),
      m_sounds(sounds),
      m_shell(shell),
      m_folders(std::move(folders)),
      m_state(std::move(state)) {
  setObjectName(QStringLiteral("Journal_OD"));
  setWindowTitle(JournalTexts::windowTitle());
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(640, 520);

  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  m_frame = new QFrame(this);  // Panel2: a double click on it selects the compact CSV layout
  m_frame->setObjectName(QStringLiteral("Panel2"));
  m_frame->setFrameShape(QFrame::StyledPanel);
  // Routes the frame's events through eventFilter, which turns a double click into
  // openViewInEditor.
  m_frame->installEventFilter(this);
  outer->addWidget(m_frame);
  auto *layout = new QVBoxLayout(m_frame);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(buildActivation());
  // Stretch factor 1, so the journal lines take all the height the other two rows leave.
  layout->addWidget(buildView(), 1);
  layout->addWidget(buildCsv());
  // Sets the activation label and colour before the first show. showEvent runs it again when the
  // window first appears.
  showActivation();
}

// The activation button gets no text here; showActivation fills it. The warning and help buttons
// only open messages.
QWidget *JournalWindow::buildActivation() {
  auto *row = new QWidget(m_frame);
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  m_activation = button(QString(), row);
  m_activation->setObjectName(QStringLiteral("BtnPanelActiveJournal"));
  m_activation->setMinimumWidth(200);
  connect(m_activation, &QPushButton::clicked, this, &JournalWindow::toggleActivation);
  auto *warning = button(QString(), row);
  warning->setObjectName(QStringLiteral("Img_Warning"));
  warning->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
  warning->setFlat(true);
  warning->setToolTip(JournalTexts::duplicatesTitle());
  warning->setAccessibleName(JournalTexts::duplicatesTitle());
  connect(warning, &QPushButton::clicked, this, &JournalWindow::showDuplicatesWarning);
  auto *help = button(QStringLiteral("?"), row);
  help->setObjectName(QStringLiteral("BtnAideActiverJournal"));
  help->setAccessibleName(tr("Aide sur l'activation du journal"));
  connect(help, &QPushButton::clicked, this, &JournalWindow::showActivateHelp);
  layout->addWidget(m_activation);
  layout->addWidget(warning);
  layout->addWidget(help);
  layout->addStretch();
  return row;
}

// The model is parented to the window, not to the view, and it holds no lines until loadView runs
// on the first show. The view, the search row and the open/help row are stacked in this order.
QWidget *JournalWindow::buildView() {
  auto *box = new QWidget(m_frame);
  auto *layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  m_lines = new JournalLinesModel(this);
  m_view = new JournalLinesView(box);
  m_view->setObjectName(QStringLiteral("RichEditJournal"));
  m_view->setAccessibleName(JournalTexts::windowTitle());
  // untranslated: font family
  m_view->setFont(QFont(QStringLiteral("Courier New"), 9));
  m_view->setModel(m_lines);
  // showFound reads a negative row as no match and any other row as the match to show.
  connect(m_lines, &JournalLinesModel::found, this, &JournalWindow::showFound);
  layout->addWidget(m_view);
  layout->addWidget(buildSearch());
  auto *row = new QHBoxLayout;
  auto *open = button(tr("Ouvrir ce journal dans l'éditeur de texte..."), box);
  open->setObjectName(QStringLiteral("RbPanel2"));
  open->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  connect(open, &QPushButton::clicked, this, &JournalWindow::showViewPanel);
  auto *help = button(QStringLiteral("?"), box);
  help->setObjectName(QStringLiteral("BtnAideGererJournal"));
  help->setAccessibleName(tr("Aide sur la gestion du journal"));
  connect(help, &QPushButton::clicked, this, &JournalWindow::showManageHelp);
  row->addWidget(open);
  row->addWidget(help);
  row->addStretch();
  layout->addLayout(row);
  return box;
}

// Enter, the older button and the FindNext shortcut search upward (older = true). The newer button
// and FindPrevious search downward. The Find shortcut only puts the caret in the field and selects
// its text.
QWidget *JournalWindow::buildSearch() {
  auto *row = new QWidget(m_frame);
  auto *layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto *label = new QLabel(tr("Rec&hercher :"), row);
  m_search = new QLineEdit(row);
  m_search->setObjectName(QStringLiteral("journalSearch"));
  m_search->setAccessibleName(tr("Rechercher dans le journal"));
  m_search->setPlaceholderText(tr("bénéficiaire, numéro de chèque, somme..."));
  m_search->setClearButtonEnabled(true);
  // setClearButtonEnabled creates the clear QToolButton as a child of the field. This loop must
  // come after that call, or it finds no button to name.
  for (QToolButton *clear : m_search->findChildren<QToolButton *>())
    clear->setAccessibleName(tr("Effacer la recherche"));
  // The buddy makes the label's mnemonic move focus to the search field.
  label->setBuddy(m_search);
  auto *older = button(tr("Plus &ancien"), row);
  older->setObjectName(QStringLiteral("journalFindOlder"));
  older->setToolTip(tr("Chercher au-dessus de la ligne choisie (Entrée, F3)"));
  auto *newer = button(tr("Plus &récent"), row);
  newer->setObjectName(QStringLiteral("journalFindNewer"));
  newer->setToolTip(tr("Chercher au-dessous de la ligne choisie (Maj+F3)"));
  m_searchStatus = new QLabel(row);
  m_searchStatus->setObjectName(QStringLiteral("journalSearchStatus"));
  // Plain text, so a searched text is shown as typed, even if it looks like markup.
  m_searchStatus->setTextFormat(Qt::PlainText);
  connect(m_search, &QLineEdit::returnPressed, this, [this] { findInJournal(true); });
  connect(older, &QPushButton::clicked, this, [this] { findInJournal(true); });
  connect(newer, &QPushButton::clicked, this, [this] { findInJournal(false); });
  connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
  });
  connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
          [this] { findInJournal(true); });
  connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
          [this] { findInJournal(false); });
  layout->addWidget(label);
  layout->addWidget(m_search, 1);
  layout->addWidget(older);
  layout->addWidget(newer);
  layout->addWidget(m_searchStatus, 1);
  return row;
}

// The caption names the current format, or noFormatLabel() when there is none. The starting state
// of the radios and the check box comes from the layout saved in the settings file.
QGroupBox *JournalWindow::buildCsv() {
  const QString name = m_state.format ? m_state.format->displayName : noFormatLabel();
  m_csv = new QGroupBox(CsvTexts::groupCaption(name), m_frame);
  auto *layout = new QHBoxLayout(m_csv);
  m_semicolonRadio = new QRadioButton(tr("Point-virgule"), m_csv);
  m_tab = new QRadioButton(tr("Tabulation"), m_csv);
  m_commaRadio = new QRadioButton(tr("Virgule"), m_csv);
  m_optionalLineBox = new QCheckBox(tr("Ligne optionnelle"), m_csv);
  m_semicolonRadio->setObjectName(QStringLiteral("rbPVirg"));
  m_tab->setObjectName(QStringLiteral("rbTab"));
  m_commaRadio->setObjectName(QStringLiteral("rbVirg"));
  m_optionalLineBox->setObjectName(QStringLiteral("cbLineOpti"));
  auto *group = new QButtonGroup(m_csv);
  // QButtonGroup is exclusive by default, so checking one separator unchecks the other two.
  for (QRadioButton *r : {m_semicolonRadio, m_tab, m_commaRadio}) group->addButton(r);

  const CsvLayout::Choice choice = CsvLayout::choiceFor(readCsvLayout(m_folders.settingsFile()));
  m_semicolonRadio->setChecked(choice.separator == CsvLayout::Separator::Semicolon);
  m_commaRadio->setChecked(choice.separator == CsvLayout::Separator::Comma);
  m_tab->setChecked(choice.separator == CsvLayout::Separator::Tab);
  m_optionalLineBox->setChecked(choice.optionalLine);
  // Connected after the setChecked calls above. clicked is emitted only by user action, so setting
  // the starting state does not write the file back.
  for (QRadioButton *r : {m_semicolonRadio, m_tab, m_commaRadio})
    connect(r, &QRadioButton::clicked, this, &JournalWindow::csvChoiceChanged);
  connect(m_optionalLineBox, &QCheckBox::clicked, this, &JournalWindow::csvChoiceChanged);

  auto *exporter = button(tr("Exporter en fichier CSV"), m_csv);
  exporter->setObjectName(QStringLiteral("btnExporteFileCsv"));
  connect(exporter, &QPushButton::clicked, this, &JournalWindow::exportCsvFile);
  layout->addWidget(m_semicolonRadio);
  layout->addWidget(m_tab);
  layout->addWidget(m_commaRadio);
  layout->addWidget(m_optionalLineBox);
  layout->addStretch();
  layout->addWidget(exporter);
  return m_csv;
}

// Gathers what the journal functions need to find the journal: the unique flag, the user folder,
// the format and the account.
JournalPlace JournalWindow::place() const {
  return {m_state.journalUnique, m_folders.user, m_state.format, m_state.account};
}

// Loads the lines once, on the first show only. m_viewLoaded is set before loadView, so a failed
// load is not tried again on a later show.
void JournalWindow::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (m_viewLoaded) return;
  m_viewLoaded = true;
  showActivation();
  loadView();
}

// Green with black text when the journal is on, red with white text when it is off.
void JournalWindow::showActivation() {
  const bool on = m_state.journalActive;
  m_activation->setText(on ? JournalTexts::activated() : JournalTexts::notActivated());
  Mnemonics::keepIn(this);
  m_activation->setStyleSheet(on ? QStringLiteral("QPushButton { background: lime; color: black; }")
                                 : QStringLiteral("QPushButton { background: red; color: white; }"));
}

// Updates the label before emitting, so a receiver sees the window already showing the new state.
void JournalWindow::toggleActivation() {
  m_state.journalActive = !m_state.journalActive;
  showActivation();
  emit journalActivationChanged(m_state.journalActive);
}

// openJournalView fills m_lines. If it returns a message, the user is told and the view is left
// unscrolled. Otherwise the view scrolls to the end, which brings the newest lines into view.
void JournalWindow::loadView() {
  QPalette colours = m_view->palette();
  colours.setColor(QPalette::Base, QColor(225, 234, 205));
  m_view->setPalette(colours);
  m_searchStatus->clear();
  if (const std::optional<UserMessage> refusal = openJournalView(place(), *m_lines)) {
    tellUser(*refusal, m_prompts, m_sounds);
    return;
  }
  m_view->scrollToEnd();
}

// The trimmed text is kept in m_searched for showFound's message. An empty search searches nothing
// and only puts focus back in the field.
void JournalWindow::findInJournal(bool older) {
  m_searched = m_search->text().trimmed();
  m_searchStatus->clear();
  if (m_searched.isEmpty()) {
    m_search->setFocus(Qt::OtherFocusReason);
    return;
  }
  const int current = m_view->currentRow();
  // With no current row, the start lies past one end of the lines. For 50 rows, an upward search
  // starts from 50 and a downward search starts from -1.
  const int from = current >= 0 ? current : older ? m_lines->rowCount() : -1;
  m_lines->find(m_searched, from, older);
}

// A match is shown by its row. With no match, the message depends on indexComplete(): either the
// text has no more matches in this direction, or it was not found among the lines read so far
// while the journal is still being read.
void JournalWindow::showFound(int row) {
  if (row >= 0) {
    m_view->showRow(row);
    return;
  }
  m_searchStatus->setText(m_lines->indexComplete()
                              ? tr("« %1 » n'apparaît plus dans ce sens.").arg(m_searched)
                              : tr("« %1 » n'apparaît pas dans les lignes déjà lues ; le journal est "
                                   "encore en lecture.")
                                    .arg(m_searched));
}

// openJournal goes through the shell, and every message it returns is passed to tellUser.
void JournalWindow::showViewPanel() {
  tellUser(openJournal(place(), m_shell).messages, m_prompts, m_sounds);
}

void JournalWindow::showDuplicatesWarning() {
  m_prompts.message(JournalTexts::duplicatesTitle(), JournalTexts::duplicatesWarning(), PromptIcon::Warning);
}

// Comma is tested first, then tab. When neither is checked, the answer is semicolon.
CsvLayout::Choice JournalWindow::csvChoice() const {
  using S = CsvLayout::Separator;
  const S separator = m_commaRadio->isChecked() ? S::Comma : m_tab->isChecked() ? S::Tab : S::Semicolon;
  return {separator, m_optionalLineBox->isChecked()};
}

// Saves the layout at each click. A failed write is shown as an error, and the radios keep their
// state.
void JournalWindow::csvChoiceChanged() {
  QString error;
  if (!writeCsvLayout(m_folders.settingsFile(), CsvLayout::fromChoice(csvChoice()), &error)) {
    m_prompts.error(QStringLiteral("Ondrevo"), error);
  }
}

// Writes the compact layout to the settings file and leaves the radios and the check box as they
// are. exportCsvFile reads the layout from the file, so the next export uses the compact layout
// until a radio or the check box is clicked again.
void JournalWindow::openViewInEditor() {
  m_sounds.beep(Beep::Information);
  QString error;
  if (!writeCsvLayout(m_folders.settingsFile(), CsvLayout::Compact, &error))
    m_prompts.error(QStringLiteral("Ondrevo"), error);
}

// The layout comes from the settings file, not from the radios. confirmThrough lets the export ask
// its questions through m_prompts.
void JournalWindow::exportCsvFile() {
  // Every outcome, success included, is told to the user.
  const CsvExportResult exported =
      exportCsv(place(), m_folders.desktop, readCsvLayout(m_folders.settingsFile()), m_state.soundsMuted,
                confirmThrough(m_prompts));
  tellUser(exported.messages, m_prompts, m_sounds);
}

// The help text is built with the user folder.
void JournalWindow::showManageHelp() {
  m_prompts.message(JournalTexts::manageHelpTitle(), JournalTexts::manageHelp(m_folders.user),
                    PromptIcon::Information);
}

void JournalWindow::showActivateHelp() {
  m_prompts.message(JournalTexts::activateHelpTitle(), JournalTexts::activateHelp(), PromptIcon::Information);
}

// These three read back what the window shows: the activation label through Mnemonics::plain, the
// model's text and the CSV group's caption.
QString JournalWindow::activationText() const {
  return Mnemonics::plain(m_activation->text());
}
QString JournalWindow::viewText() const {
  return m_lines->text();
}
QString JournalWindow::csvCaption() const {
  return m_csv->title();
}

// Only a double click that reaches the frame is consumed. Every other event goes on to QDialog.
bool JournalWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == m_frame && event->type() == QEvent::MouseButtonDblClick) {
    openViewInEditor();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
