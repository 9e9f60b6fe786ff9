// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What a typed operation did. An operation is the one way in for a user action: a click, a
// key, the session bus and the tests all end up in one.
enum class OperationResult {
    Sent, // handed to the headset's queue (or to the sound server)
    NotConnected, // the headset is absent: nothing sent, nothing changed
    OpenFailed, // present but could not be opened: nothing sent, nothing changed
    Invalid, // an argument out of range: nothing sent, nothing changed
    Failed, // the sound server refused or is unreachable (volume only)
};

// Whether a failure raises the box a click raises (mouse and keyboard), or is only
// returned (the session bus answers its caller with an error instead; never a box).
enum class Feedback { TellUser, Quiet };

// A readable name, for traces and error replies ("Sent", "NotConnected", ...).
const char *operationResultName(OperationResult result);
