// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mailbox.h"

#include <cstdint>

#include <sys/eventfd.h>
#include <unistd.h>

MailboxWakeup::MailboxWakeup()
    : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
}

MailboxWakeup::~MailboxWakeup()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void MailboxWakeup::ring()
{
    const uint64_t one = 1;
    // Cannot fail short of a counter at 2^64 - 1, which a pending wake-up never reaches.
    [[maybe_unused]] const ssize_t written = ::write(m_fd, &one, sizeof one);
}

void MailboxWakeup::clear()
{
    uint64_t count = 0;
    // Nonblocking: nothing to read just means no wake-up was pending.
    [[maybe_unused]] const ssize_t read = ::read(m_fd, &count, sizeof count);
}
