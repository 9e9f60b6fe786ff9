// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// The program's one look. Every form and page takes its shared style sheets from here;
// a sheet that only one page uses stays with that page.
namespace AppStyle {

// Page buttons of the main window: white caption, teal when hovered or checked.
extern const char *const NavigationButton;
// Push buttons on the pages: teal background when hovered or checked.
extern const char *const ActionButton;
extern const char *const HorizontalSlider;
// The equalizer's first band: round groove ends and a round handle.
extern const char *const VerticalSlider;
// The other nine bands: a square-cornered handle.
extern const char *const FlatVerticalSlider;
extern const char *const LanguageButton;
extern const char *const LanguageMenu;
// Used on narrow screens, where the menu takes its width from the scale factor.
extern const char *const LanguageMenuNarrow;
extern const char *const TransparentButton; // small window buttons
extern const char *const TransparentStack; // the page stack
extern const char *const WhiteText; // labels and the status bar
// Tool tips on the pages: the page stack's transparent background reaches them too, and a
// transparent tip on a desktop without compositing is a black box with black text.
extern const char *const PageToolTip;

extern const char *const AccentColor; // #58BBB9
extern const char *const HandleColor; // #008792

// The Windows fonts the forms name, mapped to installed ones so that Chinese captions
// never show as boxes. Call once, after the application object exists.
void installFontSubstitutions();

} // namespace AppStyle
