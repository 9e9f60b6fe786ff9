// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mutex>
#include <utility>
#include <vector>

// The wake-up half of a Mailbox: an eventfd that the receiving thread's event loop watches.
class MailboxWakeup
{
public:
    MailboxWakeup();
    ~MailboxWakeup();
    MailboxWakeup(const MailboxWakeup &) = delete;
    MailboxWakeup &operator=(const MailboxWakeup &) = delete;

    bool isValid() const { return m_fd >= 0; }
    int fd() const { return m_fd; }

    void ring();
    void clear();

private:
    int m_fd = -1;
};

// Hands items from any thread to one receiving thread. The receiver watches fd() in its own
// event loop (a QSocketNotifier, a libpulse io event) and calls take() whenever it is readable.
//
// Not Qt's posted events: those are guarded inside QtCore, where a ThreadSanitizer build cannot
// see it, and every hand-over would look like a race. The mutex here guards the items and
// nothing else, so a sender never waits on whatever the receiver is busy with.
template<typename Item> class Mailbox
{
public:
    // False when no eventfd could be had; nothing would wake the receiver then.
    bool isValid() const { return m_wakeup.isValid(); }
    int fd() const { return m_wakeup.fd(); }

    // Any thread.
    void post(Item item)
    {
        bool wasEmpty;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            wasEmpty = m_items.empty();
            m_items.push_back(std::move(item));
        }
        // A mailbox with items in it has its wake-up on the way already: take() clears the
        // wake-up before it takes the items, so none is stranded.
        if (wasEmpty) {
            m_wakeup.ring();
        }
    }

    // The receiving thread: everything posted so far, oldest first.
    std::vector<Item> take()
    {
        m_wakeup.clear();
        std::vector<Item> items;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            items.swap(m_items);
        }
        return items;
    }

private:
    MailboxWakeup m_wakeup;
    std::mutex m_mutex;
    std::vector<Item> m_items; // guarded by m_mutex
};
