// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/operationresult.h"

const char *operationResultName(OperationResult result)
{
    switch (result) {
    case OperationResult::Sent:
        return "Sent";
    case OperationResult::NotConnected:
        return "NotConnected";
    case OperationResult::OpenFailed:
        return "OpenFailed";
    case OperationResult::Invalid:
        return "Invalid";
    case OperationResult::Failed:
        return "Failed";
    }
    // Reached only for a value outside the five named enumerators, such as one cast from an
    // out-of-range integer; readers then see '?'.
    return "?";
}
