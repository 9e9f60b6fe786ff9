// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/appstyle.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace AppStyle {

// White caption on a transparent, borderless button; the caption takes the accent colour on hover
// and while checked.
const char *const NavigationButton
    = "\nQPushButton{border:0px; color:white;background:transparent;}"
      "\nQPushButton:hover{color:#58BBB9;}"
      "\nQPushButton:checked{color:#58BBB9;}";

// Same as the navigation sheet, except that hover and checked fill the background with the accent
// colour instead of recolouring the text.
const char *const ActionButton = "\nQPushButton{border:0px; color:white;background:transparent;}"
                                 "\nQPushButton:hover{background-color:#58BBB9;}"
                                 "\nQPushButton:checked{background-color:#58BBB9;}";

// The groove's red never shows: the add-page and sub-page colours cover it.
const char *const HorizontalSlider
    = "QSlider::groove:horizontal {         background: red;         position: absolute; "
      "/* absolutely position 4px from the left and right of the widget. setting margins on the "
      "widget should work too... */         top: 8px; bottom: 8px;    border-radius: 9px; }     "
      "QSlider::handle:horizontal {         width:15px;        border:1px;  background: #008792;"
      "         margin: -4px 0; /* expand outside the groove */    border-radius: 15px; }     "
      "QSlider::add-page:horizontal {         background: darkgray;     }     "
      "QSlider::sub-page:horizontal {         background:#58BBB9 ;     }";

// Vertical sliders fill from the bottom, so the colours sit on the opposite page
// sub-controls of the horizontal sheet.
const char *const VerticalSlider
    = "QSlider::groove:vertical {         background: red;         position: absolute; "
      "/* absolutely position 4px from the left and right of the widget. setting margins on the "
      "widget should work too... */         left: 4px; right: 4px;    border-radius: 9px; }     "
      "QSlider::handle:vertical {         height: 15px;        border:1px;  background: #008792;"
      "         margin: 0 -4px; /* expand outside the groove */    border-radius: 15px; }     "
      "QSlider::add-page:vertical {         background: #58BBB9;     }     "
      "QSlider::sub-page:vertical {         background: darkgray;     }\n";

// Same fill as VerticalSlider, but the groove has no rounded corners and the handle's radius is
// 1px, which gives a square look.
const char *const FlatVerticalSlider
    = "QSlider::groove:vertical {         background: red;         position: absolute; "
      "/* absolutely position 4px from the left and right of the widget. setting margins on the "
      "widget should work too... */         left: 4px; right: 4px;     }     "
      "QSlider::handle:vertical {         height: 15px;        border:1px;  background: #008792;"
      "         margin: 0 -4px; /* expand outside the groove */    border-radius: 1px; }     "
      "QSlider::add-page:vertical {         background: #58BBB9;     }     "
      "QSlider::sub-page:vertical {         background: darkgray;     }\n";

// Hides the menu arrow that Qt draws on a button with a menu.
const char *const LanguageButton
    = "QPushButton::menu-indicator{image:none;}QPushButton{border-style: none;}"
      "QPushButton:hover{background-color:#58BBB9; color: white;}"
      "QPushButton:pressed{background-color:#58BBB9; border-style: inset;}";

// Items are a fixed 68px wide and 20px high in 12px Arial, with the accent colour and white text
// on the selected item.
const char *const LanguageMenu
    = " QMenu {border-radius:2px;font-family:'Arial';font-size:12px;} "
      "QMenu::item {height:20px; width:68px;padding-left:5px;border: 1px solid none;}"
      "QMenu::item:selected {background-color:#58BBB9;                          padding-left:5px;"
      "border: 0px solid rgb(65,173,255); color: white; }";

// Sets only padding and the selection colour, leaving item size to the style.
const char *const LanguageMenuNarrow
    = " QMenu::item {padding-left:5px;}QMenu::item:selected {background-color:#58BBB9;}";

const char *const TransparentButton = "background-color: transparent;";
const char *const TransparentStack = "background:transparent;";
const char *const WhiteText = "color: rgb(255, 255, 255);";
// White text on a dark background inside an accent-coloured border.
const char *const PageToolTip
    = "QToolTip{color: white; background-color: #1E2327; border: 1px solid #58BBB9; padding: 2px;}";

// Same colour as the accent in the sheets above, for code that paints it directly.
const char *const AccentColor = "#58BBB9";
// Same colour as the slider handles in the sheets above.
const char *const HandleColor = "#008792";

namespace {

// First installed family of the list wins; Qt's own fallback covers the rest.
void substitute(const QString &windowsFamily, const QStringList &candidates)
{
    // Installed families are compared with the candidates without regard to letter case.
    const QStringList installed = QFontDatabase().families();
    QStringList present;
    for (const QString &family : candidates) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            present << family;
        }
    }
    // If none of the candidates is installed, no substitution is made and Qt's default font
    // matching applies.
    if (!present.isEmpty()) {
        // The found families go into the substitution table for windowsFamily in the candidates'
        // order, so the earliest installed one is tried first.
        QFont::insertSubstitutions(windowsFamily, present);
    }
}

} // namespace

// Registers substitute fonts, found on this system, for the three families the interface asks for
// by name.
void installFontSubstitutions()
{
    // SimSun-ExtB carries the Chinese captions; the CJK fonts also cover Latin, Korean and
    // Japanese text, and Arabic falls back through Qt's own substitution.
    substitute(QStringLiteral("SimSun-ExtB"),
               {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Noto Sans SC"), QStringLiteral("DejaVu Sans")});
    // Narrow families come first, so condensed captions keep roughly their width.
    substitute(QStringLiteral("Bahnschrift Condensed"),
               {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans Narrow"),
                QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("DejaVu Sans")});
    // Arial is the family the language menu sheet asks for.
    substitute(QStringLiteral("Arial"),
               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("WenQuanYi Micro Hei")});
}

} // namespace AppStyle
