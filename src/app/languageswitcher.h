// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace Languages {
struct Language;
}

// Switching the interface language: the language's translation replaces the previous one and
// the captions are re-applied; and the start-up choice between config.ini and the system's
// locale.
namespace LanguageSwitcher {

// Installs the language's translation in place of the previous one, then runs `retranslate`.
void apply(const Languages::Language &language, const std::function<void()> &retranslate);

// The language to start in: config.ini's "language" when the file sets one (an unknown value
// means English), else Chinese or Korean on such a system, else English.
const Languages::Language &startupLanguage(const QString &configPath);

// The language button's menu: one action per language, in the order of Languages::all(),
// frameless and styled, narrower on a scaled-down screen. The first three captions are
// translated in the main window's context.
QMenu *buildMenu(QWidget *parent);

// Checks `language` in a menu from buildMenu (its actions are one exclusive group), whatever
// made the switch: the menu, the start-up choice, changeLanguage.
void markCurrent(QMenu *menu, const Languages::Language &language);

} // namespace LanguageSwitcher
