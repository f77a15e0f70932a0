#pragma once

#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include "FakeFaceView.h"
#include "FakeServices.h"
#include "cheque/ChequeRoad.h"
#include "formats/FormatLayouts.h"
#include "formats/FormatSelection.h"
#include "qtdevice/QtTextMeasure.h"
#include "settings/AppSettings.h"
#include "support/Fakes.h"
#include "support/TempHome.h"
#include "ui/main/ChequeEditor.h"
#include "ui/main/MainWindowServices.h"
#include "ui/main/OptionsPanel.h"
#include "ui/print/StubPanel.h"

// What the controllers of the cheque face share, built without a main
// window: the settings, the formats, the road of one cheque, a fake face and
// the cheque editor working on it.
struct ControllerRig : FakeServices {
  AppSettings settings;
  FormatSelector formats;
  FormatLayouts layouts;
  FrontFaceFonts fonts;
  QtTextMeasure measure;
  ChequeRoad road{{settings, layouts, fonts, measure, true, home.folders().user}};
  FakeFaceView face;
  QWidget window;
  QMenu optionsMenu;
  QToolBar toolBar;
  OptionsPanel pages;
  StubPanel stub{settings, prompts, sounds, {}};
  ChequeEditor editor{settings, services(), formats, road, face, &pages, stub, &window};

  ControllerRig() {
    TempHome::writeFile(home.folders().settingsFile(), "[CHOIX BANQUE]\r\nBanque=4\r\n");
    editor.setInterfaceReady(true);
  }

  MainWindowServices services() {
    MainWindowServices s = fakeServices();
    s.farewellMilliseconds = 0;
    s.tipAtStart = false;
    s.printersAskedApart = false;
    return s;
  }
  // A cheque ready to validate: a format, a beneficiary, a place and a date.
  void fillCheque(FormatId format) {
    formats.selectFormat(format, {});
    face.typeBeneficiary(QStringLiteral("Jean Dupont"));
    face.setPlace(QStringLiteral("Paris"));
    face.setDate(QStringLiteral("12 décembre 2026"));
  }
  // Keys typed over the whole amount, as the field comes from the keyboard.
  void typeAmount(const QString &keys) {
    face.amount.selectionStart = 0;
    face.amount.selectionLength = int(face.amount.text.size());
    for (const QChar c : keys) emit face.events().amountCharacterTyped(c);
  }
};
