#pragma once

#include <QImage>
#include <QObject>
#include <map>

#include "formats/FormatId.h"
#include "formats/FormatLayout.h"
#include "ui/main/MainWindowServices.h"

class AdjustmentCommands;
class AppSettings;
class ChequeFaceView;
class FormatLayouts;
class FormatSelector;
class PrintCommands;
class QAction;
class QMenu;
class QWidget;

// Aligning a format's fields on a picture of the user's own cheque: the
// options entry and the adjustment pages' buttons open the alignment window;
// its "Valider" writes the format's layout at once and keeps the straightened
// picture in the user folder, which the face may show faintly behind its
// fields ("ChequeFond_Show").
class AlignmentCommands : public QObject {
  Q_OBJECT
 public:
  AlignmentCommands(AppSettings &settings, const MainWindowServices &services, const FormatSelector &formats,
                    FormatLayouts &layouts, AdjustmentCommands &adjustment, PrintCommands &print,
                    ChequeFaceView &face, QMenu *optionsMenu, QWidget *window);

  // Opens the alignment window of the current format, or asks for a format.
  void openForCurrentFormat();
  void open(FormatId id);
  // The kept picture of format id in the user folder.
  QString keptPicturePath(FormatId id) const;
  // The face shows the current format's kept picture when the option is on.
  void showFaceBackground();

 signals:
  void formatChooserRequested();

 private:
  bool validate(FormatId id, const FormatLayout &layout, const QImage &straightened);
  bool keepPicture(FormatId id, const QImage &straightened);
  QImage keptPicture(FormatId id);
  void toggleFaceBackground(bool shown);

  AppSettings &m_settings;
  MainWindowServices m_services;
  const FormatSelector &m_formats;
  FormatLayouts &m_layouts;
  AdjustmentCommands &m_adjustment;
  PrintCommands &m_print;
  ChequeFaceView &m_face;
  QWidget *m_window;
  QAction *m_backgroundEntry = nullptr;
  std::map<FormatId, QImage> m_keptPictures;  // read once, replaced by "Valider"
};
