// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/pageoperation.h"

#include <functional>
#include <vector>

class QPushButton;
class QStackedWidget;
class QWidget;

// The page buttons of the main window as one table: for each page, its button, the buttons a
// click on it unchecks, the page the stack then shows and what runs after.
class PageNavigation
{
public:
    struct Row
    {
        Page page;
        QPushButton *button;
        QWidget *shows;
        std::vector<QPushButton *> unchecks;
        std::function<void()> onEnter;
    };

    PageNavigation(QStackedWidget *stack, std::vector<Row> rows);

    // The rest of a click on the page's button, after Qt toggled the button.
    void clicked(Page page) const;
    // A whole click without the mouse: the button toggles as a click toggles it, then
    // clicked(page).
    void show(Page page) const;

private:
    const Row *row(Page page) const;

    QStackedWidget *m_stack;
    std::vector<Row> m_rows;
};
