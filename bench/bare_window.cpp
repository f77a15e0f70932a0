// The floor of the start benchmark: a bare Qt Widgets window with a menu bar
// and a few line edits, shown at once.
#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addMenu(QStringLiteral("Fichier"))->addAction(QStringLiteral("Quitter"));
  window.menuBar()->addMenu(QStringLiteral("Options"));
  auto *central = new QWidget(&window);
  auto *form = new QFormLayout(central);
  for (const char *label : {"Montant", "Bénéficiaire", "Lieu", "Date"})
    form->addRow(QString::fromUtf8(label), new QLineEdit(central));
  window.setCentralWidget(central);
  window.show();
  return app.exec();
}
