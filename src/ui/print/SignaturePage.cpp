/*
 * Manages the signature picture that may be printed on a cheque: a preview label laid on the
 * cheque face, and a page of fields for the picture, its print box, its position and its scale.
 * The constructor first keeps the settings in range, then places and shows the preview from the
 * settings alone. The fields are made lazily by fields(), on the first show or through makeFields.
 * placePreview and showPreview read only the settings, never the widgets. A chosen picture is
 * copied into the user folder, and its path is written to the settings file at once.
 */
#include "ui/print/SignaturePage.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "base/AtomicFile.h"
#include "base/Confirmations.h"
#include "base/PictureTexts.h"
#include "base/Prompts.h"
#include "print/PrintTexts.h"
#include "qtdevice/PictureFile.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "settings/TextCodec.h"
#include "ui/print/AdvancedPages.h"

namespace {

// Each setting key with its bounds. The same ranges clamp the settings in the constructor and
// bound the spin boxes.
constexpr SettingRange kSignatureX{Key::SignAxeX, 0, 175};
constexpr SettingRange kSignatureY{Key::SignAxeY, 0, 80};
constexpr SettingRange kSignatureScale{Key::SignAmpl, 1, 10};

// The signature picture on the cheque face; a double click opens its page.
class SignaturePreview final : public QLabel {
 public:
  using QLabel::QLabel;
  std::function<void()> doubleClicked;

 protected:
  void mouseDoubleClickEvent(QMouseEvent *event) override {
    QLabel::mouseDoubleClickEvent(event);
    if (doubleClicked) doubleClicked();
  }
};

// Preview scale for each scale step, with step 1 at index 0. The steps are 16 points apart below
// step 5 and 18 above it.
constexpr std::array<int, 10> kPreviewPercent = {35, 51, 67, 83, 100, 118, 136, 154, 172, 190};

QString errorTitle() {
  return SignaturePage::tr("Erreur...");
}

QString defaultOf(Key key) {
  return QString::fromUtf16(AppSettings::definition(key).defaultValue);
}

QString openPictureDialog(QWidget *parent, const QString &folder, const QString &filter) {
  return QFileDialog::getOpenFileName(parent, SignaturePage::tr("Ouvrir image signature"), folder, filter);
}

QString copiedNotice(const Folders &folders) {
  return PictureTexts::copiedNotice(SignaturePage::tr("cette signature"), folders.user);
}

}  // namespace

int signaturePreviewPercent(int step) {
  // The range check runs before the cast to size_t, so a negative step cannot wrap into a huge
  // index. Step 5 gives 100; steps 0 and 11 give 0.
  return step >= 1 && size_t(step) <= kPreviewPercent.size() ? kPreviewPercent[size_t(step) - 1] : 0;
}

QString signaturePictureFilter() {
  QStringList others;
  // With readable formats bmp, png and jpg this yields "Bitmaps (*.bmp);;Autres images (*.png
  // *.jpg)". With bmp alone only the first filter is returned.
  for (const QByteArray &format : QImageReader::supportedImageFormats()) {
    if (format != "bmp") others << QStringLiteral("*.") + QString::fromLatin1(format);
  }
  QString filter = SignaturePage::tr("Bitmaps (*.bmp)");
  if (!others.isEmpty()) filter += SignaturePage::tr(";;Autres images (") + others.join(u' ') + u')';
  return filter;
}

SignaturePage::SignaturePage(AppSettings &settings, Prompts &prompts, Folders folders, QWidget &chequeFace,
                             Hooks hooks, QWidget *parent)
    : QWidget(parent),
      m_settings(settings),
      m_prompts(prompts),
      m_folders(std::move(folders)),
      m_hooks(std::move(hooks)) {
  setObjectName(QStringLiteral("TabSignature"));
  if (!m_hooks.choosePicture) m_hooks.choosePicture = openPictureDialog;
  // The preview is a child of the cheque face, not of the page, so the destructor deletes it. The
  // QPointer turns null if the face is destroyed first.
  auto *preview = new SignaturePreview(&chequeFace);
  m_preview = preview;
  m_preview->setObjectName(QStringLiteral("ImageSignature"));
  m_preview->setScaledContents(true);
  m_preview->hide();
  // Under the face's fields, which stay clickable.
  for (QObject *child : chequeFace.children()) {
    if (auto *widget = qobject_cast<QWidget *>(child); widget && widget != m_preview) widget->raise();
  }
  // The hook is read at each double click, so an empty hook does nothing.
  preview->doubleClicked = [this] {
    if (m_hooks.previewDoubleClicked) m_hooks.previewDoubleClicked();
  };
  // The settings as the page's fields would hold them, for the preview and
  // the print, until the fields are made.
  for (const SettingRange &range : {kSignatureX, kSignatureY, kSignatureScale})
    keepInRange(m_settings, range);
  const QString stored = TextCodec::fromStoredPath(m_settings.text(Key::PathSign));
  // A box left checked without any picture cannot print anything: it starts unchecked.
  m_settings.setBoolean(Key::SignChecked, m_settings.boolean(Key::SignChecked) && !stored.isEmpty());
  loadPicture(stored);
  placePreview();
  showPreview();
}

void SignaturePage::makeFields() {
  fields();
}

SignaturePage::Fields &SignaturePage::fields() {
  // The open button marks whether the fields are built. The box is set before bindFields, so this
  // first setChecked does not run printBoxToggled.
  if (!m_fields.openPictureButton) {
    buildFields();
    m_fields.printSignatureBox->setChecked(m_settings.boolean(Key::SignChecked));
    bindFields();
  }
  return m_fields;
}

void SignaturePage::showEvent(QShowEvent *event) {
  fields();
  QWidget::showEvent(event);
}

SignaturePage::~SignaturePage() {
  delete m_preview;
}

void SignaturePage::buildFields() {
  auto *layout = new QHBoxLayout(this);
  auto *left = new QVBoxLayout;
  m_fields.openPictureButton = new QPushButton(tr("Ouvrir image signature"));
  m_fields.openPictureButton->setObjectName(QStringLiteral("BtnOuvrirSignature"));
  m_fields.printSignatureBox = new QCheckBox(tr("Imprimer la signature"));
  m_fields.printSignatureBox->setObjectName(QStringLiteral("cbImprimerSignature"));
  left->addWidget(m_fields.openPictureButton);
  left->addWidget(m_fields.printSignatureBox);
  left->addStretch();
  layout->addLayout(left);

  auto *position = new QGroupBox(tr(" Position de la signature "));
  auto *positionForm = new QFormLayout(position);
  m_fields.signatureXSpin = settingSpin(m_settings, kSignatureX, true);
  m_fields.signatureYSpin = settingSpin(m_settings, kSignatureY, true);
  m_fields.signaturePositionResetButton = new QPushButton(tr("Par défaut"));
  m_fields.signaturePositionResetButton->setObjectName(QStringLiteral("BtnSignPositionDefaut"));
  positionForm->addRow(tr("X :"), m_fields.signatureXSpin);
  positionForm->addRow(tr("Y :"), m_fields.signatureYSpin);
  positionForm->addRow(m_fields.signaturePositionResetButton);
  layout->addWidget(position);

  auto *scale = new QGroupBox(tr(" Amplitude "));
  auto *scaleForm = new QFormLayout(scale);
  m_fields.signatureScaleSpin = settingSpin(m_settings, kSignatureScale);
  m_fields.signatureScaleSpin->setToolTip(tr("Réglage amplitude signature : 5 représente le rapport 1/1"));
  m_fields.signatureScaleResetButton = new QPushButton(tr("Par défaut"));
  m_fields.signatureScaleResetButton->setObjectName(QStringLiteral("BtnSignAmplDefaut"));
  scaleForm->addRow(m_fields.signatureScaleSpin);
  scaleForm->addRow(m_fields.signatureScaleResetButton);
  layout->addWidget(scale);
  layout->addStretch();
}

void SignaturePage::bindFields() {
  connect(m_fields.openPictureButton, &QPushButton::clicked, this, &SignaturePage::openPicture);
  connect(m_fields.printSignatureBox, &QCheckBox::toggled, this, &SignaturePage::printBoxToggled);
  // placePreview takes its values from the settings, not from these spins.
  connect(m_fields.signatureXSpin, &QSpinBox::valueChanged, this, &SignaturePage::placePreview);
  connect(m_fields.signatureYSpin, &QSpinBox::valueChanged, this, &SignaturePage::placePreview);
  connect(m_fields.signatureScaleSpin, &QSpinBox::valueChanged, this, &SignaturePage::placePreview);
  connect(m_fields.signaturePositionResetButton, &QPushButton::clicked, this, &SignaturePage::resetPosition);
  connect(m_fields.signatureScaleResetButton, &QPushButton::clicked, this, &SignaturePage::resetScale);
}

void SignaturePage::openPicture() {
  const QString chosen = m_hooks.choosePicture(this, m_folders.desktop, signaturePictureFilter());
  // An empty name means the dialog was cancelled, and nothing changes.
  if (chosen.isEmpty()) return;
  const PictureRead picture = readPicture(chosen);
  if (!picture.ok()) {
    m_prompts.error(errorTitle(),
                    PictureTexts::unreadable(chosen) + QStringLiteral("\r\n") + picture.reason + u'.');
    return;
  }
  QString copy;
  // The preview and the stored path use the copy in the user folder, never the chosen original.
  // When the copy fails, the error has already been shown and nothing else changes.
  if (!copyIntoUserFolder(chosen, &copy)) return;
  loadPicture(copy);
  placePreview();
  showPreview();
  storePath(copy);
  m_prompts.information(tr("Ouverture d'une image signature..."), copiedNotice(m_folders));
}

// Copies the picture under its own name into the user folder, replacing an
// older copy only once the new one is complete.
bool SignaturePage::copyIntoUserFolder(const QString &source, QString *copy) {
  *copy = m_folders.inUser(QFileInfo(source).fileName());
  const QFileInfo from(source);
  const QFileInfo to(*copy);
  // Reopening the copy already in the user folder resolves to the same canonical path and needs no
  // new copy. canonicalFilePath is empty for a missing file, hence the exists check.
  if (to.exists() && from.canonicalFilePath() == to.canonicalFilePath()) return true;
  QDir().mkpath(m_folders.user);
  // On failure *copy still names the target, and the caller drops it when false comes back.
  const FileWrite copied = copyFileAtomically(source, *copy);
  if (copied.ok) return true;
  m_prompts.error(errorTitle(), PictureTexts::copyFailed(*copy, copied.reason));
  return false;
}

// The path is written to the settings file at once.
void SignaturePage::storePath(const QString &path) {
  m_settings.setText(Key::PathSign, path);
  // Only this key is written to the settings file. A failed close is reported, but the setting in
  // memory keeps the new path.
  SettingsStore store(m_folders.settingsFile());
  m_settings.writeKey(store, Key::PathSign);
  if (!store.close()) m_prompts.error(errorTitle(), store.error());
}

void SignaturePage::loadPicture(const QString &path) {
  // An empty path gives a null image, so the preview gets an empty pixmap and showPreview keeps it
  // hidden.
  m_picture = path.isEmpty() ? QImage() : readPicture(path).image;
  m_preview->setPixmap(QPixmap::fromImage(m_picture));
}

void SignaturePage::printBoxToggled(bool checked) {
  const QString stored = TextCodec::fromStoredPath(m_settings.text(Key::PathSign));
  if (checked && stored.isEmpty()) {
    // Unchecking here emits toggled(false) and re-enters this method, which stores false and hides
    // the preview before the error shows.
    m_fields.printSignatureBox->setChecked(false);
    m_prompts.error(errorTitle(), tr("IMAGE SIGNATURE ABSENTE !\r\n\r\n"
                                     "L'image de la signature doit être auparavant ouverte et visible..."));
    return;
  }
  m_settings.setBoolean(Key::SignChecked, checked);
  // The picture is read again from the stored path each time the box is checked.
  if (checked) loadPicture(stored);
  placePreview();
  showPreview();
}

// Left X mm × 100 / 26 and top Y mm × 100 / 30 on the face; the picture's size
// at the preview scale of its step.
void SignaturePage::placePreview() {
  const int percent = signaturePreviewPercent(m_settings.integer(Key::SignAmpl));
  // Integer division truncates. X 52 and Y 30 give left 200 and top 100; a 300 × 120 picture at
  // step 1 (35 %) becomes 105 × 42.
  m_preview->setGeometry(m_settings.integer(Key::SignAxeX) * 100 / 26,
                         m_settings.integer(Key::SignAxeY) * 100 / 30, m_picture.width() * percent / 100,
                         m_picture.height() * percent / 100);
}

void SignaturePage::showPreview() {
  // The preview is shown only while the box's setting is on and a picture has loaded.
  m_preview->setVisible(m_settings.boolean(Key::SignChecked) && !m_picture.isNull());
}

void SignaturePage::resetPosition() {
  if (!m_prompts.confirm(attentionTitle(),
                         printResetAdvice(PrintResetSubject::Signature,
                                          tr("SOUHAITEZ-VOUS REMETTRE LA VALEUR X ET Y D'ORIGINE ?")))) {
    return;
  }
  // Each setValue emits valueChanged, and so moves the preview, only when the value differs. A
  // default that is not a number becomes 0 through toInt.
  m_fields.signatureXSpin->setValue(defaultOf(Key::SignAxeX).toInt());
  m_fields.signatureYSpin->setValue(defaultOf(Key::SignAxeY).toInt());
}

void SignaturePage::resetScale() {
  if (!m_prompts.confirm(attentionTitle(),
                         printResetAdvice(PrintResetSubject::Signature,
                                          tr("SOUHAITEZ-VOUS REMETTRE LA VALEUR D'AMPLITUDE D'ORIGINE ?")))) {
    return;
  }
  // As for the position, an unchanged value emits no valueChanged.
  m_fields.signatureScaleSpin->setValue(defaultOf(Key::SignAmpl).toInt());
}
