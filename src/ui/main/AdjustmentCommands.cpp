/*
 * Connects the adjustment pages of the fold-out panel to the format layouts and to FormatCommands,
 * so that an edited parameter, a reset or a chosen format shows on the face whenever it concerns
 * the current format. The names page of the adaptable formats is made on demand through the
 * factory passed to AdjustmentPages and kept in a QPointer. Until it exists, the labels come from
 * m_storedLabels, which showSettings reads from the settings at construction. Validated labels go
 * both to the in-memory settings and straight to the settings file.
 */
#include "ui/main/AdjustmentCommands.h"

#include <QAction>
#include <QMenu>

#include "base/Confirmations.h"
#include "formats/FormatLayouts.h"
#include "formats/FormatSelection.h"
#include "formats/LayoutParameters.h"
#include "settings/AppSettings.h"
#include "settings/SettingsStore.h"
#include "ui/formats/AdaptableNamesPage.h"
#include "ui/formats/AdjustmentPages.h"
#include "ui/formats/FormatPage.h"
#include "ui/main/FoldOutPanel.h"
#include "ui/main/FormatCommands.h"
#include "ui/main/OptionsPanel.h"

// m_pages is declared after m_names and m_storedLabels, so both are already constructed if the
// pages call the names factory while being built.
AdjustmentCommands::AdjustmentCommands(AppSettings &settings, const MainWindowServices &services,
                                       FormatSelector &formats, FormatLayouts &layouts,
                                       FormatCommands &formatCommands, FoldOutPanel &foldOut,
                                       OptionsPanel *optionsPanel, QMenu *optionsMenu, QWidget *window)
    : QObject(window),
      m_settings(settings),
      m_services(services),
      m_formats(formats),
      m_layouts(layouts),
      m_formatCommands(formatCommands),
      m_foldOut(foldOut),
      m_window(window),
      m_pages(new AdjustmentPages(optionsPanel, [this] { return namesPage(); })) {
  connect(m_pages, &AdjustmentPages::parameterChanged, this, &AdjustmentCommands::parameterChanged);
  connect(m_pages, &AdjustmentPages::resetRequested, this, &AdjustmentCommands::reset);
  connect(m_pages, &AdjustmentPages::alignmentRequested, this, &AdjustmentCommands::alignmentRequested);
  connect(m_pages, &AdjustmentPages::formatChosen, this, [this](FormatId id) {
    // The format is selected only when it differs from the current one, or when there is none.
    if (m_formats.currentFormat() != id) m_formatCommands.select(id);
  });
  connect(&m_formatCommands, &FormatCommands::adjustmentPageRequested, this,
          [this](FormatId id) { m_services.clock->runAfter(200, this, [this, id] { follow(id); }); });
  connect(&m_foldOut, &FoldOutPanel::openRequested, this, &AdjustmentCommands::openOnCurrentFormat);
  addMenuEntry(optionsMenu);
  showSettings();
}

// The names page belongs to its letter page once that is made; one made
// without it (asked for directly) is this object's.
AdjustmentCommands::~AdjustmentCommands() {
  // The QPointer becomes null once a parent has deleted the page, so only a page that never got a
  // parent is deleted here.
  if (m_names && !m_names->parent()) delete m_names;
}

void AdjustmentCommands::addMenuEntry(QMenu *optionsMenu) {
  m_menuEntry = optionsMenu->addAction(tr("Réglage des champs d'impression"), this,
                                       &AdjustmentCommands::openOnCurrentFormat);
  m_menuEntry->setObjectName(QStringLiteral("ItemReglage"));
}

void AdjustmentCommands::showSettings() {
  m_pages->showLayouts(m_layouts);
  const AdaptableLabels stored = AdaptableLabels::fromSettings(m_settings);
  m_storedLabels = stored;
  // A names page made while the pages were built got the labels before they were read; this brings
  // it up to date.
  if (m_names) m_names->showLabels(stored.adaptable1, stored.adaptable2);
  for (const FormatId id : {FormatId::Adaptable1, FormatId::Adaptable2})
    m_pages->setAdaptableCaption(id, stored.label(id));
}

AdaptableNamesPage *AdjustmentCommands::namesPage() {
  if (!m_names) {
    m_names = new AdaptableNamesPage(*m_services.sounds, *m_services.prompts,
                                     [this] { return m_settings.boolean(Key::Wav); });
    m_names->showLabels(m_storedLabels.adaptable1, m_storedLabels.adaptable2);
    connect(m_names, &AdaptableNamesPage::labelEdited, m_pages, &AdjustmentPages::setAdaptableCaption);
    connect(m_names, &AdaptableNamesPage::labelValidated, this, &AdjustmentCommands::labelValidated);
  }
  return m_names;
}

AdaptableLabels AdjustmentCommands::labels() const {
  // Once the page exists, its fields are read, validated or not; m_storedLabels is not updated
  // after start.
  if (!m_names) return m_storedLabels;
  AdaptableLabels l;
  l.adaptable1 = m_names->label(FormatId::Adaptable1);
  l.adaptable2 = m_names->label(FormatId::Adaptable2);
  return l;
}

void AdjustmentCommands::openOnCurrentFormat() {
  // With no current format, the panel opens on whatever page it already shows.
  if (const std::optional<FormatId> id = m_formats.currentFormat()) m_pages->showFormat(*id);
  m_foldOut.openOn(nullptr);
  if (m_menuEntry) m_menuEntry->setEnabled(false);
}

// A selection made elsewhere while the panel is open: it shows that format's page.
void AdjustmentCommands::follow(FormatId id) {
  if (m_foldOut.isOpen() && m_formats.currentFormat() == id) m_pages->showFormat(id);
}

void AdjustmentCommands::parameterChanged(FormatId id, int parameter, int value) {
  m_layouts.setValue(id, parameter, value);
  // The layout is stored for any format, but the face's fields are placed again only for the
  // current one.
  if (m_formats.currentFormat() == id) m_formatCommands.placeFields();
}

void AdjustmentCommands::showLayoutOf(FormatId id) {
  m_pages->showLayouts(m_layouts);
  if (m_formats.currentFormat() == id) m_formatCommands.placeFields();
}

void AdjustmentCommands::reset(FormatId id) {
  if (m_services.prompts->confirm(attentionTitle(), layoutResetQuestion(id))) {
    m_layouts.resetToDefaults(id);
    m_pages->formatPage(id)->showLayout(m_layouts.layout(id));
  }
  // This runs even when the user declines the reset, which leaves the layout unchanged.
  if (m_formats.currentFormat() == id) m_formatCommands.placeFields();
}

// "Valider" of an adaptable label: written at once, and shown wherever the
// format's name shows.
void AdjustmentCommands::labelValidated(FormatId id, const QString &label) {
  // Any id other than Adaptable2 is stored under Adaptable1's key.
  const Key key = id == FormatId::Adaptable2 ? Key::Adaptable2 : Key::Adaptable1;
  m_settings.setText(key, label);
  SettingsStore store(m_services.folders.settingsFile());
  const SettingDef &definition = AppSettings::definition(key);
  store.writeString(QString::fromUtf16(definition.section), QString::fromUtf16(definition.name), label);
  // If the file cannot be closed, the store's error is shown, but the label is already set in
  // memory.
  if (!store.close()) m_services.prompts->error(QStringLiteral("Ondrevo"), store.error());
  if (m_formats.currentFormat() == id) m_formatCommands.showCurrentFormatName(label);
}
