// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pagenavigation.h"

#include <QPushButton>
#include <QStackedWidget>

#include <utility>

PageNavigation::PageNavigation(QStackedWidget *stack, std::vector<Row> rows)
    : m_stack(stack)
    , m_rows(std::move(rows))
{
}

const PageNavigation::Row *PageNavigation::row(Page page) const
{
    for (const Row &candidate : m_rows) {
        if (candidate.page == page) {
            return &candidate;
        }
    }
    return nullptr;
}

void PageNavigation::clicked(Page page) const
{
    const Row *entry = row(page);
    if (!entry) {
        return;
    }
    for (QPushButton *button : entry->unchecks) {
        button->setChecked(false);
    }
    // The lighting dialog is in the stack; a page that is not would leave the stack as it is.
    m_stack->setCurrentWidget(entry->shows);
    if (entry->onEnter) {
        entry->onEnter();
    }
}

void PageNavigation::show(Page page) const
{
    if (const Row *entry = row(page)) {
        entry->button->toggle();
        clicked(page);
    }
}
