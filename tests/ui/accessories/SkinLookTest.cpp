// The default look and every shipped skin: text readable on its background
// (contrast of at least 4.5:1) and the keyboard focus visible on every control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <vector>

#include "TestPaths.h"
#include "accessories/Skin.h"
#include "ui/platform/DeferredIconsStyle.h"
#include "ui/widgets/WarningText.h"

namespace {

constexpr double kNormalTextContrast = 4.5;

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrast(const QColor &a, const QColor &b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList shippedSkins() {
  const QDir data(QStringLiteral(ONDREVO_SOURCE_DIR "/resources/Data"));
  QStringList paths;
  for (const QString &name : data.entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name))
    paths << data.filePath(name);
  return paths;
}

// The rules of a style sheet: selector -> property -> value, the later rule winning.
using Rules = QMap<QString, QMap<QString, QString>>;

Rules rulesOf(QString sheet) {
  sheet.remove(
      QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
  Rules rules;
  static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^{}]*)\\}"));
  for (const QRegularExpressionMatch &m : rule.globalMatch(sheet)) {
    for (QString selector : m.captured(1).split(u',')) {
      selector = selector.simplified();
      for (const QString &declaration : m.captured(2).split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0) continue;
        rules[selector][declaration.left(colon).trimmed()] = declaration.mid(colon + 1).trimmed();
      }
    }
  }
  return rules;
}

// The colours of a value; a gradient gives each of its stops. Empty when
// transparent or absent.
std::vector<QColor> coloursIn(const QString &value) {
  std::vector<QColor> colours;
  static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}\\b|#[0-9a-fA-F]{3}\\b|\\b[a-z]+\\b"));
  for (const QRegularExpressionMatch &m : hex.globalMatch(value)) {
    const QColor colour = QColor::fromString(m.captured());
    if (colour.isValid() && colour.alpha() == 255) colours.push_back(colour);
  }
  return colours;
}

// The selectors whose rules also reach a widget matched by selector, from
// the most to the least specific: without its states, without its
// sub-control, then the container of a descendant selector.
QStringList cascade(const QString &selector) {
  QStringList chain{selector};
  static const QRegularExpression states(QStringLiteral("(?<!:):(?!:)[!\\w-]+"));
  QString s = selector;
  s.remove(states);
  chain << s;
  const QStringList parts = s.split(u' ');
  const QString &last = parts.last();
  if (parts.size() > 1) chain << last;
  if (last.contains(QStringLiteral("::"))) chain << last.section(QStringLiteral("::"), 0, 0);
  if (parts.size() > 1) chain << parts.mid(0, parts.size() - 1).join(u' ');
  chain.removeDuplicates();
  return chain;
}

std::vector<QColor> firstFound(const Rules &rules, const QString &selector, const QStringList &properties) {
  for (const QString &s : cascade(selector)) {
    for (const QString &property : properties) {
      std::vector<QColor> found = coloursIn(rules.value(s).value(property));
      if (!found.empty()) return found;
    }
  }
  return {};
}

struct Pair {
  QString where;
  QColor text;
  QColor background;
};

void addPairs(std::vector<Pair> &pairs, const QString &where, const std::vector<QColor> &texts,
              const std::vector<QColor> &backs) {
  for (const QColor &t : texts)
    for (const QColor &b : backs) pairs.push_back({where, t, b});
}

// The backgrounds text stands on where a skin sets none of its own.
std::vector<QColor> surfacesOf(const Rules &rules, const QPalette &palette) {
  std::vector<QColor> surfaces{palette.color(QPalette::Window), palette.color(QPalette::Base)};
  for (const QString &window :
       {QStringLiteral("QMainWindow"), QStringLiteral("QDialog"), QStringLiteral("QTabWidget::pane")})
    for (const QColor &c : coloursIn(rules.value(window).value(QStringLiteral("background-color"))))
      surfaces.push_back(c);
  return surfaces;
}

// Disabled controls are exempt; separators and panes hold no text of their own.
bool holdsText(const QString &selector) {
  return !selector.contains(QStringLiteral(":disabled")) &&
         !selector.contains(QStringLiteral("::separator")) && !selector.contains(QStringLiteral("::pane"));
}

// Each text colour a skin sets with the backgrounds it stands on, and each
// background it sets with the text drawn on it; what a skin leaves unset
// comes from the default palette and the windows' own backgrounds.
std::vector<Pair> pairsOf(const QString &sheet, const QPalette &palette) {
  const Rules rules = rulesOf(sheet);
  const std::vector<QColor> surfaces = surfacesOf(rules, palette);
  std::vector<Pair> pairs;
  // The warnings the windows write in red.
  addPairs(pairs, QStringLiteral("avertissement"), {warningTextColour()}, surfaces);
  const QStringList textKeys{QStringLiteral("color")};
  const QStringList backKeys{QStringLiteral("background-color"), QStringLiteral("background")};
  for (auto rule = rules.cbegin(); rule != rules.cend(); ++rule) {
    const QString &selector = rule.key();
    if (!holdsText(selector)) continue;
    addPairs(pairs, selector + QStringLiteral(" (sélection)"),
             coloursIn(rule->value(QStringLiteral("selection-color"))),
             coloursIn(rule->value(QStringLiteral("selection-background-color"))));
    const bool setsText = rule->contains(QStringLiteral("color"));
    const bool setsBack = !coloursIn(rule->value(QStringLiteral("background-color"))).empty() ||
                          !coloursIn(rule->value(QStringLiteral("background"))).empty();
    if (!setsText && !setsBack) continue;
    std::vector<QColor> texts = firstFound(rules, selector, textKeys);
    if (texts.empty()) texts = {palette.color(QPalette::WindowText)};
    std::vector<QColor> backs = firstFound(rules, selector, backKeys);
    addPairs(pairs, selector, texts, backs.empty() ? surfaces : backs);
  }
  return pairs;
}

std::vector<Pair> palettePairs(const QPalette &palette) {
  const struct {
    const char *name;
    QPalette::ColorRole text, back;
  } roles[] = {{"window", QPalette::WindowText, QPalette::Window},
               {"field", QPalette::Text, QPalette::Base},
               {"alternate field", QPalette::Text, QPalette::AlternateBase},
               {"button", QPalette::ButtonText, QPalette::Button},
               {"selection", QPalette::HighlightedText, QPalette::Highlight},
               {"tool tip", QPalette::ToolTipText, QPalette::ToolTipBase}};
  std::vector<Pair> pairs;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (const auto &r : roles)
      pairs.push_back(
          {QString::fromLatin1(r.name), palette.color(group, r.text), palette.color(group, r.back)});
  return pairs;
}

// Each look by its skin file, empty for the default look.
class SkinLook : public ::testing::TestWithParam<std::string> {
 protected:
  // The program's own style over the desktop's, as at start.
  static void SetUpTestSuite() {
    QApplication::setStyle(new DeferredIconsStyle(QApplication::style()->name()));
  }
  void TearDown() override { qApp->setStyleSheet(QString()); }

  // The style sheet of the skin, read by the program's own reading; empty for the default look.
  static QString sheetOf(const std::string &file) {
    if (file.empty()) return {};
    const Skin::Loaded loaded = Skin::load(QString::fromStdString(file));
    EXPECT_TRUE(loaded.ok()) << loaded.error.toStdString();
    return loaded.styleSheet;
  }
};

TEST_P(SkinLook, TextStandsOutFromItsBackground) {
  const QPalette palette = QApplication::palette();
  std::vector<Pair> pairs = palettePairs(palette);
  const QString sheet = sheetOf(GetParam());
  for (const Pair &p : pairsOf(sheet, palette)) pairs.push_back(p);
  ASSERT_FALSE(pairs.empty());
  for (const Pair &p : pairs) {
    EXPECT_GE(contrast(p.text, p.background), kNormalTextContrast)
        << p.where.toStdString() << ": " << p.text.name().toStdString() << " on "
        << p.background.name().toStdString();
  }
}

// Pixels that differ between two pictures of the same size.
int differing(const QImage &a, const QImage &b) {
  if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
  const QImage x = a.convertToFormat(QImage::Format_RGB32);
  const QImage y = b.convertToFormat(QImage::Format_RGB32);
  int count = 0;
  for (int row = 0; row < x.height(); ++row) {
    const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
    const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
    for (int col = 0; col < x.width(); ++col) count += p[col] != q[col] ? 1 : 0;
  }
  return count;
}

TEST_P(SkinLook, KeyboardFocusShowsOnEveryControl) {
  qApp->setStyleSheet(sheetOf(GetParam()));
  QDialog window;
  auto *layout = new QVBoxLayout(&window);
  auto *bar = new QToolBar(&window);
  auto *barButton = new QToolButton(bar);
  barButton->setText(QStringLiteral("Banques"));
  barButton->setFocusPolicy(Qt::StrongFocus);
  bar->addWidget(barButton);
  layout->addWidget(bar);
  auto *start = new QLineEdit(&window);  // holds the focus between two pictures
  layout->addWidget(start);
  auto *tabs = new QTabBar(&window);
  tabs->addTab(QStringLiteral("Montant"));
  tabs->addTab(QStringLiteral("Date"));
  tabs->setFocusPolicy(Qt::StrongFocus);
  auto *toolButton = new QToolButton(&window);
  toolButton->setText(QStringLiteral("Lancer"));
  toolButton->setFocusPolicy(Qt::StrongFocus);
  auto *combo = new QComboBox(&window);
  combo->addItems({QStringLiteral("Noire"), QStringLiteral("Rouge")});
  auto *slider = new QSlider(Qt::Horizontal, &window);
  auto *validate = new QPushButton(QStringLiteral("Valider"), &window);
  validate->setDefault(true);
  const std::vector<QWidget *> controls{validate,
                                        new QPushButton(QStringLiteral("Annuler"), &window),
                                        barButton,
                                        toolButton,
                                        new QLineEdit(QStringLiteral("Paris"), &window),
                                        new QCheckBox(QStringLiteral("Journal"), &window),
                                        new QRadioButton(QStringLiteral("Activer"), &window),
                                        combo,
                                        new QSpinBox(&window),
                                        slider,
                                        tabs};
  for (QWidget *control : controls)
    if (control != barButton) layout->addWidget(control);
  // A line edit draws its caret when focused: only a frame counts.
  QApplication::setCursorFlashTime(0);
  window.show();
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(window.isActiveWindow());
  window.setAttribute(Qt::WA_KeyboardFocusChange);

  for (QWidget *control : controls) {
    start->setFocus(Qt::TabFocusReason);
    const QImage unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(control->hasFocus()) << control->metaObject()->className();
    const QImage focused = control->grab().toImage();
    // At least an outline along two sides: more than a caret or a shade.
    EXPECT_GE(differing(unfocused, focused), 2 * control->height())
        << control->metaObject()->className() << " " << control->width() << "x" << control->height()
        << " changed " << differing(unfocused, focused) << " under "
        << (GetParam().empty() ? std::string("the default look") : GetParam());
  }
}

INSTANTIATE_TEST_SUITE_P(DefaultAndShipped, SkinLook, ::testing::ValuesIn([] {
                           std::vector<std::string> looks{std::string()};
                           for (const QString &skin : shippedSkins()) looks.push_back(skin.toStdString());
                           return looks;
                         }()),
                         [](const ::testing::TestParamInfo<std::string> &look) {
                           QString name =
                               look.param.empty()
                                   ? QStringLiteral("Default")
                                   : QFileInfo(QString::fromStdString(look.param)).completeBaseName();
                           name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
                           return name.toStdString();
                         });

// Every shipped skin is read and tried.
TEST(SkinLook, ShippedSkinsAreFound) {
  EXPECT_GE(shippedSkins().size(), 3);
}

}  // namespace
