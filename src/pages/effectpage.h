// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"
#include "pages/pagemodel.h"
#include "pages/pageoperation.h"
#include <QDialog>
#include <QString>

#include <optional>

class HeadsetModel;
class QPushButton;
class QSettings;

namespace Ui {
class effectPage;
}

// Five sound environments, each a fixed equalizer curve with a picture. The checked
// button is the page's selection; the model knows whether its curve is still in force.
class effectPage : public QDialog
{
    Q_OBJECT

public:
    // `model` is what the page sends through (see PageModel for none).
    explicit effectPage(QWidget *parent = nullptr, HeadsetModel *model = nullptr);
    ~effectPage() override;

    // Group "Effect", key "currentEffect".
    void saveSettings(QSettings *pSettings);
    void loadSettings(QSettings *pSettings);
    void retranslate();

    // As the environment's button: its picture, its curve sent after the headset was opened
    // afresh; a click on the chosen one sends again.
    OperationResult chooseEnvironment(HeadsetMessages::Environment environment,
                                      Feedback feedback = Feedback::TellUser);
    // The checked environment; nullopt while none is.
    std::optional<HeadsetMessages::Environment> environment() const;

    // Set by every press on the page's buttons; the main window clears it.
    bool m_controlPressed = false;

signals:
    // After any change of environment(), whatever caused it.
    void changed();

private slots:
    void on_theaterEffectButton_clicked();
    void on_bathRoomEffectButton_clicked();
    void on_outdoorEffectButton_clicked();
    void on_livingRoomEffectButton_clicked();
    void on_noEffectButton_clicked();

    void on_theaterEffectButton_pressed();
    void on_bathRoomEffectButton_pressed();
    void on_outdoorEffectButton_pressed();
    void on_livingRoomEffectButton_pressed();
    void on_noEffectButton_pressed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showEffectPicture(const QString &path);
    // Index into the environment table of effectpage.cpp.
    void selectEnvironment(int index);
    QPushButton *button(int index) const;
    void sendEnvironment(int index);
    void noticeChange();

    Ui::effectPage *ui;
    PageModel m_model;
    // A picture is on the label (the first one waits until the page is first shown).
    bool m_pictureShown = false;
    std::optional<HeadsetMessages::Environment> m_seenEnvironment;
};
