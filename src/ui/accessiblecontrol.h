// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QWidget;

// What assistive technology is told about a control whose look says something else: a page
// button that looks checked only while the mouse left it so, a switch whose look follows the
// last button pressed, a slider whose number needs its unit. The factory installed here
// answers for every widget described through these functions; the rest keep Qt's own.
// The context of the names, descriptions and value texts the program gives its controls.
class AccessibleText
{
    Q_DECLARE_TR_FUNCTIONS(AccessibleText)
public:
    // A gain or level with its sign and unit: "+3 dB", "0 dB", "-4 dB".
    static QString decibels(int value);
    static QString percent(int value);
};

namespace AccessibleControl {

enum class Kind {
    PageTab, // selects a page; selected while its page is shown
    Toggle, // a switch; checked while on
    Radio, // one choice of several; checked while it is the one in force
    Press, // does something when pressed; its look never means a state
};

// `state` answers "selected" for a page tab and "checked" for a toggle or a choice; it is
// asked whenever a screen reader looks. Unset: the button's own checked state.
void describeButton(QAbstractButton *button, Kind kind, std::function<bool()> state = {});
// The value as a screen reader speaks it, for example "+3 dB".
void describeValue(QAbstractSlider *slider, std::function<QString(int)> text);
// A read-out or a picture that carries a state: exposed as text, `text` asked on every look.
void describeText(QWidget *widget, std::function<QString()> text);

// Tells screen readers that a described widget's state, value or text changed.
void notifyStateChanged(QWidget *widget);
void notifyTextChanged(QWidget *widget);

// Installs the factory; harmless to call more than once.
void install();

} // namespace AccessibleControl
