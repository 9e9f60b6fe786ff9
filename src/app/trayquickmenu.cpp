// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trayquickmenu.h"

#include "device/headsetprotocol.h"
#include "device/usermessage.h"
#include "model/headsetmodel.h"
#include "model/profilecontroller.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QInputDialog>
#include <QMenu>
#include <QUrl>
#include <QWidget>

namespace {

using Environment = HeadsetProtocol::Environment;

// The environments in the effect page's order, under the effect page's own captions.
struct EnvironmentItem
{
    // Where the item stands in this array gives its place in the menu; showState finds the item
    // again through this value.
    Environment environment;
    // Untranslated source text in the "effectPage" context, translated once when fill builds the
    // menu, so a new language needs a new fill.
    const char *caption;
};

const EnvironmentItem EnvironmentItems[] = {
    {Environment::Theater, QT_TRANSLATE_NOOP("effectPage", "戏院")},
    {Environment::Bathroom, QT_TRANSLATE_NOOP("effectPage", "浴室")},
    {Environment::Outdoor, QT_TRANSLATE_NOOP("effectPage", "户外")},
    {Environment::LivingRoom, QT_TRANSLATE_NOOP("effectPage", "客厅")},
    {Environment::NoEffect, QT_TRANSLATE_NOOP("effectPage", "无音效")},
};

} // namespace

// These connections exist before fill and after the tray menu is rebuilt. The slots check their
// QPointers, so signals with no menu, or with a deleted menu, change nothing.
TrayQuickMenu::TrayQuickMenu(HeadsetModel *model, ProfileController *profiles, QWidget *window,
                             QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_profiles(profiles)
    , m_window(window)
{
    connect(m_model, &HeadsetModel::changed, this, &TrayQuickMenu::showState);
    connect(m_profiles, &ProfileController::profilesChanged, this, &TrayQuickMenu::rebuildProfiles);
    connect(m_profiles, &ProfileController::activeProfileChanged, this,
            &TrayQuickMenu::rebuildProfiles);
    connect(m_profiles, &ProfileController::reapplyOnArrivalChanged, this,
            &TrayQuickMenu::showState);
}

void TrayQuickMenu::fill(QMenu *menu)
{
    // On an empty menu this is null, and inserting before null appends. Either way, each item
    // below lands above the menu's own items, in the order it is inserted here.
    QAction *first = menu->actions().value(0);

    // Parented to the tray menu, so it is deleted with it on a language switch, and the QPointer
    // then reads null.
    m_profilesMenu = new QMenu(tr("Profiles"), menu);
    m_profilesMenu->setAccessibleName(m_profilesMenu->title());
    // Profiles saved elsewhere (headsetctl without the program) show up when it opens.
    connect(m_profilesMenu, &QMenu::aboutToShow, this, &TrayQuickMenu::rebuildProfiles);
    menu->insertMenu(first, m_profilesMenu);

    m_environmentMenu = new QMenu(tr("Environment"), menu);
    m_environmentMenu->setAccessibleName(m_environmentMenu->title());
    m_environments = new QActionGroup(m_environmentMenu);
    // No environment is checked while the curve in force is none of theirs.
    m_environments->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const EnvironmentItem &item : EnvironmentItems) {
        QAction *action
            = m_environmentMenu->addAction(QCoreApplication::translate("effectPage", item.caption));
        action->setCheckable(true);
        // The enum stored as an int, the form showState compares against the model's environment.
        action->setData(int(item.environment));
        m_environments->addAction(action);
        const Environment environment = item.environment;
        connect(action, &QAction::triggered, this, [this, environment] {
            m_model->chooseEnvironment(environment, Feedback::TellUser);
            // Re-reads the model at once, so a choice the model did not take leaves no wrong check
            // behind.
            showState();
        });
    }
    menu->insertMenu(first, m_environmentMenu);

    // Each switch calls `act` with its new checked state and then re-syncs every check from the
    // model. The resulting order is Surround, Noise cancelling, Microphone muted, a separator, the
    // re-apply switch, a separator, then the tray's own items.
    const auto addSwitch = [this, menu, first](const QString &text, auto act) {
        auto *action = new QAction(text, menu);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, act](bool checked) {
            act(checked);
            showState();
        });
        menu->insertAction(first, action);
        return action;
    };
    m_surroundAction = addSwitch(tr("Surround"),
                                 [this](bool on) { m_model->setSurround(on, Feedback::TellUser); });
    m_noiseCancellingAction = addSwitch(tr("Noise cancelling"), [this](bool on) {
        m_model->setNoiseCancelling(on, Feedback::TellUser);
    });
    m_microphoneMutedAction = addSwitch(tr("Microphone muted"), [this](bool muted) {
        m_model->setMuted(HeadsetModel::AudioTarget::Microphone, muted, Feedback::TellUser);
    });
    menu->insertSeparator(first);
    m_reapplyAction = addSwitch(tr("Re-apply settings when the headset is plugged in"),
                                [this](bool on) { m_profiles->setReapplyOnArrival(on); });
    menu->insertSeparator(first);

    // Gives the new items their first names and checks before the menu is ever shown.
    rebuildProfiles();
    showState();
}

// Rebuilds the submenu from scratch each time it opens, each time the profile list or the active
// profile changes, and after each apply.
void TrayQuickMenu::rebuildProfiles()
{
    if (!m_profilesMenu) {
        return;
    }
    m_profilesMenu->clear();
    auto *group = new QActionGroup(m_profilesMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    const QString active = m_profiles->activeProfile();
    for (const QString &profile : m_profiles->names()) {
        // An ampersand in a name is shown, not taken for a mnemonic.
        QAction *action = m_profilesMenu->addAction(
            QString(profile).replace(QLatin1Char('&'), QLatin1String("&&")));
        action->setCheckable(true);
        // The optional exclusion lets no item be checked when the active name matches none of the
        // profiles.
        action->setChecked(profile == active);
        action->setData(profile);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, profile] { applyProfile(profile); });
    }
    // With no saved profiles the submenu holds only the two commands, with no separator above
    // them.
    if (!m_profilesMenu->isEmpty()) {
        m_profilesMenu->addSeparator();
    }
    m_saveAction = m_profilesMenu->addAction(tr("Save current settings as…"));
    connect(m_saveAction, &QAction::triggered, this, [this] { saveCurrentSettings(); });
    m_openFolderAction = m_profilesMenu->addAction(tr("Open profiles folder"));
    connect(m_openFolderAction, &QAction::triggered, this, &TrayQuickMenu::openProfilesFolder);
}

void TrayQuickMenu::showState()
{
    if (m_environments) {
        const auto environment = m_model->environment();
        for (QAction *action : m_environments->actions()) {
            // An unknown environment leaves every item unchecked, and so does one the array lacks.
            action->setChecked(environment && action->data().toInt() == int(*environment));
        }
    }
    if (m_surroundAction) {
        m_surroundAction->setChecked(m_model->surround());
    }
    if (m_noiseCancellingAction) {
        // An unknown state shows as unchecked; the same holds for the microphone below.
        m_noiseCancellingAction->setChecked(m_model->noiseCancelling().value_or(false));
    }
    if (m_microphoneMutedAction) {
        m_microphoneMutedAction->setChecked(
            m_model->muted(HeadsetModel::AudioTarget::Microphone).value_or(false));
    }
    if (m_reapplyAction) {
        m_reapplyAction->setChecked(m_profiles->reapplyOnArrival());
    }
}

void TrayQuickMenu::applyProfile(const QString &profile)
{
    using Outcome = ProfileController::Outcome;
    // Only the three outcomes below are told here; the model already answers for the headset
    // cases.
    const Outcome outcome = m_profiles->apply(profile, Feedback::TellUser);
    // A missing or unopenable headset has raised the window's box already.
    if (outcome.kind == Outcome::BadName || outcome.kind == Outcome::NoProfile
        || outcome.kind == Outcome::Damaged) {
        UserMessage::information(QStringLiteral("Info"), outcome.message);
    }
    // Rebuilding puts the check back on the active profile, even when Qt checked the clicked item
    // and the apply then failed.
    rebuildProfiles();
}

void TrayQuickMenu::saveCurrentSettings(const QString &name)
{
    QString chosen = name;
    if (chosen.isEmpty()) {
        bool ok = false;
        // The dialog is prefilled with the active profile's name. A cancel saves nothing, but an
        // accepted empty name goes to save as it is.
        chosen = QInputDialog::getText(m_window, tr("Save profile"), tr("Profile name:"),
                                       QLineEdit::Normal, m_profiles->activeProfile(), &ok);
        if (!ok) {
            return;
        }
    }
    const ProfileController::Outcome outcome = m_profiles->save(chosen);
    if (!outcome.ok()) {
        UserMessage::information(QStringLiteral("Info"), outcome.message);
    }
}

void TrayQuickMenu::openProfilesFolder()
{
    const QString directory = m_profiles->store().directory();
    // The folder is made first so that there is something to open. If making it or opening it
    // fails, the path is shown instead so that the user can find it.
    if (!QDir().mkpath(directory) || !QDesktopServices::openUrl(QUrl::fromLocalFile(directory))) {
        UserMessage::information(QStringLiteral("Info"), directory);
    }
}
