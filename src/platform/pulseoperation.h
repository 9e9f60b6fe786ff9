// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/operation.h>

#include <utility>

// Owns our reference to one libpulse operation. An operation is either answered, and its
// callback lets go of it (detach), or given up and cancelled, so that its callback can no
// longer run for a request that has moved on. Owners live on libpulse's thread, or under its
// main-loop lock.
class PulseOperation
{
public:
    PulseOperation() = default;
    explicit PulseOperation(pa_operation *operation)
        : m_operation(operation)
    {
    }
    ~PulseOperation() { cancel(); }

    PulseOperation(PulseOperation &&other) noexcept
        : m_operation(std::exchange(other.m_operation, nullptr))
    {
    }
    PulseOperation &operator=(PulseOperation &&other) noexcept
    {
        if (this != &other) {
            cancel();
            m_operation = std::exchange(other.m_operation, nullptr);
        }
        return *this;
    }
    PulseOperation(const PulseOperation &) = delete;
    PulseOperation &operator=(const PulseOperation &) = delete;

    // False when libpulse could not even start it.
    explicit operator bool() const { return m_operation != nullptr; }

    // Its callback will not run.
    void cancel()
    {
        if (m_operation) {
            pa_operation_cancel(m_operation);
            pa_operation_unref(std::exchange(m_operation, nullptr));
        }
    }

    // Lets it run to its end without us: from its own callback, or when nobody needs the answer.
    void detach()
    {
        if (m_operation) {
            pa_operation_unref(std::exchange(m_operation, nullptr));
        }
    }

private:
    pa_operation *m_operation = nullptr;
};
