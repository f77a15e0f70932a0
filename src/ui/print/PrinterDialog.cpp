/*
 * Fills a check list with the system's printer names, checks the one in use and keeps exactly one
 * line checked through applySingleCheck. The checked row is held in the caller's int through the
 * m_lastChecked reference, so it carries over from one opening to the next. A click goes through
 * choose, which makes that printer the current one, reports it with printerChosen and tells the
 * user it is remembered. The two links and the help button only read m_current, to show the driver
 * details, open the system's printer settings or show help.
 */
#include "ui/print/PrinterDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "base/Prompts.h"
#include "base/Shell.h"
#include "base/Sounds.h"
#include "print/PrintTarget.h"
#include "print/PrinterChoice.h"

namespace {

// A label that looks and acts like a link. Its href is a bare anchor, so only the linkActivated
// signal matters, and it can be reached by mouse and by keyboard.
QLabel *link(const QString &text, const QString &name, QWidget *parent) {
  auto *label = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()), parent);
  label->setObjectName(name);
  label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  return label;
}

}  // namespace

PrinterDialog::PrinterDialog(const Ports &ports, const QString &current, int &lastChecked, QWidget *parent)
    : QDialog(parent), m_ports(ports), m_current(current), m_lastChecked(lastChecked) {
  // untranslated: object name
  setObjectName(QStringLiteral("Printeuses"));
  setWindowTitle(tr("Choisir une imprimante..."));
  auto *layout = new QVBoxLayout(this);
  auto *caption = new QLabel(tr("Cocher l'imprimante de votre choix à mémoriser..."), this);
  caption->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(caption);
  m_list = new QListWidget(this);
  m_list->setObjectName(QStringLiteral("CheckListBox1"));
  caption->setBuddy(m_list);
  layout->addWidget(m_list);
  QLabel *details =
      link(tr("Information pilote imprimante sélectionnée"), QStringLiteral("LabelInfoPilote"), this);
  QLabel *about = link(tr("A propos..."), QStringLiteral("LabelAPropos"), this);
  layout->addWidget(details);
  layout->addWidget(about);
  auto *buttons = new QDialogButtonBox(this);
  QPushButton *help = buttons->addButton(tr("Aide"), QDialogButtonBox::HelpRole);
  help->setObjectName(QStringLiteral("BtnAide"));
  help->setAutoDefault(false);
  layout->addWidget(buttons);
  connect(details, &QLabel::linkActivated, this, &PrinterDialog::showPrinterDetails);
  connect(about, &QLabel::linkActivated, this, &PrinterDialog::openPrinterSettings);
  connect(help, &QPushButton::clicked, this, &PrinterDialog::showHelp);

  m_updating = true;
  const QStringList names = m_ports.printers->printerNames();
  for (const QString &name : names) {
    auto *item = new QListWidgetItem(name, m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // A row remembered from an earlier opening may no longer exist, for example lastChecked 3 when
  // only two printers are listed now. It becomes -1, so applySingleCheck never unchecks a missing
  // row.
  if (m_lastChecked >= m_list->count()) m_lastChecked = -1;
  m_updating = false;
  // When the printer in use is not in the list, no line is checked here.
  if (const qsizetype at = names.indexOf(m_current); at >= 0) {
    QListWidgetItem *item = m_list->item(int(at));
    m_list->setCurrentItem(item);
    item->setCheckState(Qt::Checked);  // through the single-check rule
  }
  connect(m_list, &QListWidget::itemChanged, this, &PrinterDialog::applySingleCheck);
  connect(m_list, &QListWidget::itemClicked, this, &PrinterDialog::choose);
  // The first check above ran before the connection: apply it now.
  if (QListWidgetItem *item = m_list->currentItem()) applySingleCheck(item);
}

// Exactly one line stays checked: checking a line unchecks the last one, and
// unchecking the last one checks it again.
void PrinterDialog::applySingleCheck(QListWidgetItem *item) {
  // The setCheckState calls below emit itemChanged again; the flag makes those nested calls return
  // at once.
  if (m_updating) return;
  m_updating = true;
  const int row = m_list->row(item);
  const bool checked = item->checkState() == Qt::Checked;
  // With lastChecked 2, checking row 0 unchecks row 2 and records 0. Unchecking row 2 takes the
  // else branch, which checks it again. At -1 no row is unchecked.
  if (row != m_lastChecked || checked) {
    if (m_lastChecked >= 0 && m_lastChecked != row) m_list->item(m_lastChecked)->setCheckState(Qt::Unchecked);
    m_lastChecked = row;
    if (!checked) item->setCheckState(Qt::Checked);
  } else {
    item->setCheckState(Qt::Checked);
  }
  m_updating = false;
}

void PrinterDialog::choose(QListWidgetItem *item) {
  const int row = m_list->row(item);
  m_current = item->text();
  // A change of state already runs applySingleCheck through itemChanged. The direct call covers a
  // click that leaves the state as it was.
  if (item->checkState() != Qt::Checked) item->setCheckState(Qt::Checked);
  applySingleCheck(item);
  emit printerChosen(m_current, row);
  m_ports.sounds->beep(Beep::Information);
  m_ports.prompts->information(QStringLiteral("Ondrevo"), printerRememberedText(row));
}

void PrinterDialog::showPrinterDetails() {
  m_ports.sounds->beep(Beep::Information);
  if (m_current.isEmpty()) {
    m_ports.prompts->information(windowTitle(), tr("Aucune imprimante n'est installée."));
    return;
  }
  const PrinterDetails details = m_ports.printers->details(m_current);
  m_ports.prompts->information(tr("Information pilote imprimante sélectionnée"),
                               printerDetailsText(details, printerResolution(details.resolutions)));
}

void PrinterDialog::openPrinterSettings() {
  const PrinterSettingsCommand command = printerSettingsCommand(
      m_current, QStandardPaths::findExecutable(QStringLiteral("system-config-printer")));
  if (!m_ports.shell->startProgram(command.program, command.arguments)) {
    m_ports.prompts->error(QStringLiteral("Ondrevo"),
                           tr("Les réglages des imprimantes du système ne peuvent pas être ouverts."));
  }
}

void PrinterDialog::showHelp() {
  m_ports.prompts->information(QStringLiteral("Ondrevo"), printerChoiceHelpText());
}
