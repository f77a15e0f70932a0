#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What a widget painted by hand shows, as assistive technology reads it.
struct DrawnFacts {
  DrawnFacts() = default;
  DrawnFacts(QAccessible::Role r, QString n, QString d = {}, QString v = {})
      : role(r), name(std::move(n)), description(std::move(d)), value(std::move(v)) {}

  QAccessible::Role role = QAccessible::Client;
  QString name;                  // when the widget has no accessible name of its own
  QString description;           // when the widget has no accessible description of its own
  QString value;                 // the text it shows, read through the text interface
  std::optional<double> number;  // a numeric value, with its bounds
  double minimum = 0;
  double maximum = 0;
  QAccessible::State state;  // added to the widget's own (focus, visibility)
};

using DrawnFactsSource = std::function<DrawnFacts()>;

// Makes widget tell assistive technology what facts() gives, in place of the
// toolkit's own interface; press, when given, is its "press" action. Called
// from the widget's constructor, before anything asked for its interface.
void speakAs(QWidget *widget, DrawnFactsSource facts, std::function<void()> press = {});

// Installs the interfaces of speakAs(); once, at start, after the application.
void installDrawnAccessibility();

// Tell assistive technology that what a speaking widget shows changed: its
// value and its description, each when it differs from what was last told.
void tellValueChanged(QWidget *widget);
void tellNameChanged(QWidget *widget);
void tellStateChanged(QWidget *widget, QAccessible::State changed);
