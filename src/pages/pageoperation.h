// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every page's typed operations share. An operation is the one way in for a user
// action: a click, a key, the session bus and the tests all end up in it. The page's
// operation updates its widgets to what it sent (the window always shows what was sent) and
// hands the message to the model, which sends the bytes the same mouse action sends and
// keeps them as the state in force.

#include "model/operationresult.h"

// The pages the main window's buttons show.
enum class Page { Equalizer, Effect, Microphone, Surround, Lighting };
