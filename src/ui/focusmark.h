// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

// The mark around the control that has the keyboard focus: a white ring edged in black, so
// that it stands out on the dark background, on the teal of a lit button and on a light
// picture alike. It shows while the keyboard is in use (Tab, arrows, a shortcut) and stays
// away after a mouse press, so the window looks to the mouse exactly as without it.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    // One mark per window, drawn above every other widget of `window`.
    static FocusMark *install(QWidget *window);

    // The widget the mark is drawn around; null while no mark shows.
    QWidget *target() const;

    static constexpr int Gap = 2; // between the control and the ring
    static constexpr int Width = 4; // black, white, white, black

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit FocusMark(QWidget *window);
    void follow(QWidget *widget);
    void place();

    QPointer<QWidget> m_target;
    bool m_keyboard = false;
};
