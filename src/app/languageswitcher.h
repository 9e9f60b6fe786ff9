#pragma once

#include <QString>

#include <functional>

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

} // namespace LanguageSwitcher
