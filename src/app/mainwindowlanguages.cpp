// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow's language menu and the ten language switches, which retranslate the window and
// every page.
#include "app/mainwindow.h"

#include "ui_mainwindow.h"

#include "app/languageswitcher.h"
#include "app/trayicon.h"
#include "model/headsetmodel.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"
#include "settings/configfile.h"
#include "settings/languages.h"
#include "ui/appstyle.h"

#include <QAction>
#include <QDebug>
#include <QMenu>

namespace {

// Positions match the handler table in setupLanguageMenu: 0 goes to on_enLanguageButton_clicked, 1
// to the next handler, and so on.
const Languages::Language &languageAt(int index)
{
    return Languages::all().at(index);
}

} // namespace

// The menu comes ready-made from LanguageSwitcher::buildMenu; this method only styles the button
// and binds each action to its switch.
void MainWindow::setupLanguageMenu()
{
    ui->languageButton->setIcon(QIcon(QStringLiteral(":/resources/languageGreen.jpg")));
    ui->languageButton->setStyleSheet(QLatin1String(AppStyle::LanguageButton));
    ui->languageButton->setCursor(Qt::PointingHandCursor);

    m_languageMenu = LanguageSwitcher::buildMenu(this);
    ui->languageButton->setMenu(m_languageMenu);
    ui->languageButton->show();

    // In the order of Languages::all(), as the menu's actions.
    using Slot = void (MainWindow::*)();
    const Slot handlers[] = {
        &MainWindow::on_enLanguageButton_clicked, &MainWindow::on_cnLanguageButton_clicked,
        &MainWindow::chooseKoreanLanguage,        &MainWindow::chooseJanpanLanguage,
        &MainWindow::chooseFrenchLanguage,        &MainWindow::chooseGermanLanguage,
        &MainWindow::choosePortugueseLanguage,    &MainWindow::chooseItalianLanguage,
        &MainWindow::chooseSpainLanguage,         &MainWindow::chooseArabicLanguage,
    };
    // Binding is by position: action i gets handlers[i], so the menu must hold its actions in the
    // same count and order as the table.
    const QList<QAction *> actions = m_languageMenu->actions();
    for (int i = 0; i < actions.size(); ++i) {
        connect(actions[i], &QAction::triggered, this, handlers[i]);
    }
}

// LanguageSwitcher::apply runs the lambda as its retranslation step. The window, the five pages
// and the tray menu are redone inside it, and the plain values are set after it returns.
void MainWindow::switchLanguage(const Languages::Language &language)
{
    LanguageSwitcher::apply(language, [this, &language] {
        ui->retranslateUi(this);
        m_microphonePage->retranslate();
        m_equalizerPage->retranslate();
        m_effectPage->retranslate();
        m_surroundPage->retranslate();
        m_ledDialog->retranslate();
        // In here, while the translator is installed: "start at login" is translated.
        m_tray->rebuildMenu(language.chineseTray);
    });
    // The caption, the marked menu entry, m_strLanguage (which saving writes under "language") and
    // the model all receive the same value, so they cannot disagree after a switch.
    ui->languageText->setText(QString::fromLatin1(language.value));
    LanguageSwitcher::markCurrent(m_languageMenu, language);
    m_strLanguage = QString::fromLatin1(language.value);
    m_model->setLanguage(m_strLanguage);
}

void MainWindow::on_enLanguageButton_clicked()
{
    switchLanguage(languageAt(0));
}
void MainWindow::on_cnLanguageButton_clicked()
{
    switchLanguage(languageAt(1));
}
void MainWindow::chooseKoreanLanguage()
{
    switchLanguage(languageAt(2));
}
void MainWindow::chooseJanpanLanguage()
{
    switchLanguage(languageAt(3));
}
void MainWindow::chooseFrenchLanguage()
{
    switchLanguage(languageAt(4));
}
void MainWindow::chooseGermanLanguage()
{
    switchLanguage(languageAt(5));
}
void MainWindow::choosePortugueseLanguage()
{
    switchLanguage(languageAt(6));
}
void MainWindow::chooseItalianLanguage()
{
    switchLanguage(languageAt(7));
}
void MainWindow::chooseSpainLanguage()
{
    switchLanguage(languageAt(8));
}
void MainWindow::chooseArabicLanguage()
{
    switchLanguage(languageAt(9));
}

// Entry 1's pair is tested before entry 0's pair, case-sensitively. A string matching neither pair
// leaves the language as it is.
void MainWindow::changeLanguage(QString strLanguage)
{
    if (strLanguage.contains(QString::fromUtf8("中文"))
        || strLanguage.contains(QLatin1String("CN"))) {
        on_cnLanguageButton_clicked();
    } else if (strLanguage.contains(QString::fromUtf8("英文"))
               || strLanguage.contains(QLatin1String("EN"))) {
        on_enLanguageButton_clicked();
    }
}

// LanguageSwitcher::startupLanguage decides between the file at loadPath and any other source.
// Whatever it returns is applied in full, exactly like a menu click.
void MainWindow::setUIlanguage()
{
    switchLanguage(LanguageSwitcher::startupLanguage(ConfigFile::loadPath()));
}
