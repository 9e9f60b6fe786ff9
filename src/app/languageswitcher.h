#pragma once

#include <QString>

#include <functional>

namespace Languages {
struct Language;
}

// Switching the interface language: the language's translation is installed for exactly as
// long as the captions are re-applied, and the start-up choice between config.ini and the
// system's locale.
namespace LanguageSwitcher {

// Loads the language's translation, runs `retranslate` with it installed, removes it again.
void apply(const Languages::Language &language, const std::function<void()> &retranslate);

// The language to start in: config.ini's "language" when the file sets one (an unknown value
// means English), else Chinese or Korean on such a system, else English.
const Languages::Language &startupLanguage(const QString &configPath);

} // namespace LanguageSwitcher
