/*
 * Connects the alignment window to the main window: the options entry or an adjustment page builds
 * an AlignmentSetup for one format, filled with callbacks for reading pictures, choosing a file,
 * validating and printing a calibration, and hands it to a window that deletes itself on close.
 * Validating stores the straightened picture as a PNG through AtomicFile, then writes the format's
 * parameters to the settings file, and only after both succeed changes the shared FormatLayouts.
 * Pictures are cached per format in m_keptPictures, which also feeds the cheque face's background
 * while the option is checked.
 */
#include "ui/main/AlignmentCommands.h"

#include <QAction>
#include <QBuffer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QThreadPool>

#include "base/AtomicFile.h"
#include "formats/BankFormat.h"
#include "formats/FormatLayouts.h"
#include "formats/FormatSelection.h"
#include "print/FrontFace.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/main/AdjustmentCommands.h"
#include "ui/main/ChequeFaceView.h"
#include "ui/main/PrintCommands.h"
#include "ui/print/AlignmentWindow.h"

AlignmentCommands::AlignmentCommands(AppSettings &settings, const MainWindowServices &services,
                                     const FormatSelector &formats, FormatLayouts &layouts,
                                     AdjustmentCommands &adjustment, PrintCommands &print,
                                     ChequeFaceView &face, QMenu *optionsMenu, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_layouts(layouts),
      m_adjustment(adjustment),
      m_print(print),
      m_face(face),
      m_window(window) {
  optionsMenu
      ->addAction(tr("Aligner les champs sur mon chèque…"), this, &AlignmentCommands::openForCurrentFormat)
      ->setObjectName(QStringLiteral("ItemAlignement"));
  m_backgroundEntry = optionsMenu->addAction(tr("Montrer mon chèque sous les champs"));
  m_backgroundEntry->setObjectName(QStringLiteral("ItemChequeFond"));
  m_backgroundEntry->setCheckable(true);
  // The check mark starts from the stored setting; toggled is connected only afterwards, so this
  // initial state does not write the settings file.
  m_backgroundEntry->setChecked(m_settings.boolean(Key::ChequeFond_Show));
  connect(m_backgroundEntry, &QAction::toggled, this, &AlignmentCommands::toggleFaceBackground);
  // An adjustment page names its own format, so it skips the current-format check of
  // openForCurrentFormat.
  connect(&m_adjustment, &AdjustmentCommands::alignmentRequested, this, &AlignmentCommands::open);
}

QString AlignmentCommands::keptPicturePath(FormatId id) const {
  // One file per format, named from its field suffix: a suffix X gives "Alignement X.png" in the
  // user folder.
  return m_services.folders.inUser(QStringLiteral("Alignement %1.png").arg(bankFormat(id).fieldSuffix));
}

void AlignmentCommands::openForCurrentFormat() {
  if (const std::optional<FormatId> id = m_formats.currentFormat()) {
    open(*id);
  } else {
    // With no format selected, the owner is asked to show the format chooser instead.
    emit formatChooserRequested();
  }
}

void AlignmentCommands::open(FormatId id) {
  // The setup is moved into the window, so everything it needs is gathered or captured by value
  // here.
  AlignmentSetup setup;
  setup.format = id;
  setup.formatName = displayName(id, m_adjustment.labels());
  setup.layout = m_layouts.layout(id);
  setup.fonts = chequePrintFonts(m_settings);
  // Read from disk at most once per format; later opens get the cached image.
  setup.keptPicture = keptPicture(id);
  setup.prompts = m_services.prompts;
  if (m_services.picturesReadApart) {
    setup.readInBackground = [](const std::function<PictureRead()> &work,
                                const std::function<void(const PictureRead &)> &finished) {
      QPointer<QObject> receiver = new QObject;  // lives on the window's thread, gone once the answer is in
      // work runs on a pool thread; its result comes back through a queued call on receiver, so
      // finished runs on the thread that made receiver, which then deletes itself.
      QThreadPool::globalInstance()->start([work, finished, receiver] {
        PictureRead read = work();
        QMetaObject::invokeMethod(
            receiver.data(),
            [finished, read, receiver] {
              finished(read);
              receiver->deleteLater();
            },
            Qt::QueuedConnection);
      });
    };
  } else {
    setup.readInBackground = [](const std::function<PictureRead()> &work,
                                const std::function<void(const PictureRead &)> &finished) {
      // Without reading apart, the read happens inline and finished is called before
      // readInBackground returns.
      finished(work());
    };
  }
  // Held through QPointer so the file dialog gets a null parent rather than a dangling one if the
  // main window is gone.
  QPointer<QWidget> window = m_window;
  setup.choosePicture = [window] {
    return QFileDialog::getOpenFileName(window, AlignmentCommands::tr("Image de mon chèque"), QString(),
                                        AlignmentCommands::tr("Images et PDF (*.png *.jpg *.jpeg *.bmp *.tif "
                                                              "*.tiff *.pdf);;Tous les fichiers (*)"));
  };
  // The format is fixed when the window opens, whatever format is current when the user validates.
  setup.validate = [this, id](const FormatLayout &layout, const QImage &straightened) {
    return validate(id, layout, straightened);
  };
  setup.printCalibration = [this, id](const FormatLayout &layout) {
    m_print.printCalibrationWith(id, layout);
  };
  auto *alignment = new AlignmentWindow(std::move(setup), m_window);
  alignment->setAttribute(Qt::WA_DeleteOnClose);
  alignment->open();
}

// The picture first, then the settings file: a failure of either leaves the layout as it was.
bool AlignmentCommands::validate(FormatId id, const FormatLayout &layout, const QImage &straightened) {
  // A null image means nothing was straightened; the layout is still written.
  if (!straightened.isNull() && !keepPicture(id, straightened)) return false;
  // Works on a copy so m_layouts stays untouched if the settings file cannot be written; only the
  // parameters listed by the format are taken from the window's layout.
  FormatLayouts updated = m_layouts;
  for (const int n : bankFormat(id).parameters()) updated.setValue(id, n, layout[n]);
  SettingsStore store(m_services.folders.settingsFile());
  updated.writeFormat(id, store);
  if (!store.close()) {
    m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
    return false;
  }
  // Only after the write succeeded does the live layout change, followed by the adjustment page
  // and the face background.
  for (const int n : bankFormat(id).parameters()) m_layouts.setValue(id, n, layout[n]);
  m_adjustment.showLayoutOf(id);
  showFaceBackground();
  return true;
}

bool AlignmentCommands::keepPicture(FormatId id, const QImage &straightened) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  // Encoding to memory first means a failed encode never opens the file.
  const bool encoded = buffer.open(QIODevice::WriteOnly) && straightened.save(&buffer, "PNG");
  const QString path = keptPicturePath(id);
  AtomicFile file(path);
  if (!encoded || !file.open() || !file.write(bytes) || !file.commit()) {
    // A failed encode gets its own reason; otherwise the file's reason for the failed open, write
    // or commit is shown.
    const QString reason = encoded ? file.reason() : tr("l'image n'a pas pu être codée en PNG");
    m_services.prompts->error(
        QStringLiteral("Ondrevo"),
        tr("L'image de votre chèque n'a pas pu être enregistrée dans « %1 » : %2.").arg(path, reason));
    return false;
  }
  // The cache changes only once the file is committed.
  m_keptPictures[id] = straightened;
  return true;
}

QImage AlignmentCommands::keptPicture(FormatId id) {
  const auto found = m_keptPictures.find(id);
  if (found != m_keptPictures.end()) return found->second;
  // A missing or unreadable kept picture is no fault: the window opens on a blank cheque.
  QImage picture = QFileInfo::exists(keptPicturePath(id)) ? readPicture(keptPicturePath(id)).image : QImage();
  // A blank image is cached too, so a missing file is not looked for again until a validation
  // replaces it.
  m_keptPictures[id] = picture;
  return picture;
}

void AlignmentCommands::showFaceBackground() {
  const std::optional<FormatId> id = m_formats.currentFormat();
  // The option off, or no current format, gives a blank background.
  const bool shown = m_settings.boolean(Key::ChequeFond_Show) && id;
  m_face.setBackgroundPicture(shown ? keptPicture(*id) : QImage());
}

void AlignmentCommands::toggleFaceBackground(bool shown) {
  // The choice changes in memory, then that one key is written at once; a failed write is
  // reported, yet the face still follows the new choice.
  m_settings.setBoolean(Key::ChequeFond_Show, shown);
  SettingsStore store(m_services.folders.settingsFile());
  m_settings.writeKey(store, Key::ChequeFond_Show);
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
  showFaceBackground();
}
