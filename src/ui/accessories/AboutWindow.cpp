/*
 * Shows the "À propos" dialog: a fixed-width box with one rich-text label giving the version and
 * the libraries with their licences, and a Close button. title() and aboutText() are static, so
 * their texts can be had without building the dialog.
 */
#include "ui/accessories/AboutWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

AboutWindow::AboutWindow(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TAboutBox"));
  setWindowTitle(title());
  auto *layout = new QVBoxLayout(this);
  auto *text = new QLabel(aboutText(), this);
  text->setObjectName(QStringLiteral("LabelAbout"));
  text->setTextFormat(Qt::RichText);
  // Links in the text open in the system browser instead of being followed inside the label.
  text->setOpenExternalLinks(true);
  text->setTextInteractionFlags(Qt::TextBrowserInteraction);
  text->setWordWrap(true);
  layout->addWidget(text);
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
  // The Close button rejects the dialog, which is its only way out besides the window's own close.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setFixedWidth(460);
}

QString AboutWindow::title() {
  return tr("À propos d'Ondrevo");
}

QString AboutWindow::aboutText() {
  // %1 is the build's version and %2 is the Qt version that qVersion() reports at run time, which
  // can differ from the one the program was built against.
  return tr("<h3>Ondrevo %1</h3>"
            "<p>Préparation et impression de chèques bancaires français.</p>"
            "<p><b>Bibliothèques utilisées</b></p>"
            "<ul>"
            "<li>Qt %2 (Core, Gui, Widgets, PrintSupport, Network, Multimedia), sous licence "
            "<a href=\"https://www.gnu.org/licenses/lgpl-3.0.html\">GNU LGPL version 3</a> : "
            "<a href=\"https://www.qt.io/\">www.qt.io</a></li>"
            "<li>Polices Liberation, sous licence "
            "<a href=\"https://openfontlicense.org/\">SIL Open Font License 1.1</a> : "
            "<a href=\"https://github.com/liberationfonts/liberation-fonts\">liberation-fonts</a></li>"
            "</ul>")
      .arg(QStringLiteral(ONDREVO_VERSION), QString::fromLatin1(qVersion()));
}
