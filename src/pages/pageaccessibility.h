// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QWidget;
class app_led;
class effectPage;
class equlizerPage;
class microphoneSpeakerPage;
class soundSurround;

// Each page's controls for the keyboard and for screen readers: values with their units,
// roles and states that tell the truth, the Tab order in screen order, and keys that only
// move around. The names and descriptions that never change are the forms' own (translated
// with them); what is built here speaks of what changes.
namespace PageAccessibility {

void install(equlizerPage *page);
void install(effectPage *page);
void install(microphoneSpeakerPage *page);
void install(soundSurround *page);
void install(app_led *page);

// The page's controls in Tab order (the surround page's level sliders after its stage).
QList<QWidget *> tabOrder(QWidget *page);

} // namespace PageAccessibility
