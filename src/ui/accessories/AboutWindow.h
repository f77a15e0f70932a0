#pragma once

#include <QDialog>

// "À propos d'Ondrevo": the version, and the libraries the program uses with
// their licences and links.
class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget *parent = nullptr);

  static QString title();  // "À propos d'Ondrevo"
  static QString aboutText();
};
