// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <QPointer>

class HeadsetModel;
class ProfileController;
class QWidget;

// The tray menu's quick settings, above its own four items: the "Profiles" submenu (the saved
// profiles, the active one checked; saving the current settings under a name; the profiles
// folder), the "Environment" submenu, the "Surround", "Noise cancelling" and "Microphone
// muted" switches, and the option to re-apply the settings to an arriving headset.
//
// Each item does what the same action in the window does, through the model (with the window
// up, its page carries it out and shows it; a missing headset raises the window's box), and
// every check follows the model, whoever changed it.
class TrayQuickMenu : public QObject
{
    Q_OBJECT

public:
    // `window` is the parent of the name dialog; all outlive this.
    TrayQuickMenu(HeadsetModel *model, ProfileController *profiles, QWidget *window,
                  QObject *parent = nullptr);

    // Puts the items at the top of `menu` (the tray's, built afresh on a language switch).
    void fill(QMenu *menu);

    QMenu *profilesMenu() const { return m_profilesMenu; }
    QMenu *environmentMenu() const { return m_environmentMenu; }
    QAction *saveAction() const { return m_saveAction; }
    QAction *surroundAction() const { return m_surroundAction; }
    QAction *noiseCancellingAction() const { return m_noiseCancellingAction; }
    QAction *microphoneMutedAction() const { return m_microphoneMutedAction; }
    QAction *reapplyAction() const { return m_reapplyAction; }

    // Asks for a name and saves the current settings under it. `name` is asked for with a
    // dialog when empty.
    void saveCurrentSettings(const QString &name = QString());

private:
    void rebuildProfiles();
    void showState();
    void applyProfile(const QString &name);
    void openProfilesFolder();

    HeadsetModel *m_model;
    ProfileController *m_profiles;
    QWidget *m_window;
    QPointer<QMenu> m_profilesMenu;
    QPointer<QMenu> m_environmentMenu;
    QPointer<QActionGroup> m_environments;
    QPointer<QAction> m_saveAction;
    QPointer<QAction> m_openFolderAction;
    QPointer<QAction> m_surroundAction;
    QPointer<QAction> m_noiseCancellingAction;
    QPointer<QAction> m_microphoneMutedAction;
    QPointer<QAction> m_reapplyAction;
};
