// The language menu, the ten language switches and the start-up choice of language.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "pages/app_led.h"
#include "ui/appstyle.h"
#include "settings/configfile.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "settings/languages.h"
#include "pages/microphonespeakerpage.h"
#include "ui/resizewindow.h"
#include "pages/soundsurround.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QTextCodec>
#include <QTranslator>

#include <memory>

// Builds the menu behind the language button: one action per entry of Languages::all(), in that
// order, each wired at the end to the handler at the same position in the table below.
void MainWindow::setupLanguageMenu()
{
    ui->languageButton->setIcon(QIcon(QStringLiteral(":/resources/languageGreen.jpg")));
    ui->languageButton->setStyleSheet(QLatin1String(AppStyle::LanguageButton));
    ui->languageButton->setCursor(Qt::PointingHandCursor);

    m_languageMenu = new QMenu(this);
    using Slot = void (MainWindow::*)();
    // Position i here must be the switch for Languages::all()[i], because the actions are
    // connected by index.
    const Slot handlers[] = {
        &MainWindow::on_enLanguageButton_clicked, &MainWindow::on_cnLanguageButton_clicked,
        &MainWindow::chooseKoreanLanguage,        &MainWindow::chooseJanpanLanguage,
        &MainWindow::chooseFrenchLanguage,        &MainWindow::chooseGermanLanguage,
        &MainWindow::choosePortugueseLanguage,    &MainWindow::chooseItalianLanguage,
        &MainWindow::chooseSpainLanguage,         &MainWindow::chooseArabicLanguage,
    };
    const QVector<Languages::Language> &languages = Languages::all();
    // Only the first three captions go through the translator; the rest are fixed.
    const QString translated[] = {tr("EN"), tr("CN"), tr("KR")};
    QList<QAction *> actions;
    for (int i = 0; i < languages.size(); ++i) {
        // Entries 0 to 2 take their captions through tr(); from entry 3 on, the menu shows the
        // entry's menuCaption exactly as given.
        const QString text = i < 3 ? translated[i] : QString::fromLatin1(languages[i].menuCaption);
        auto *action = new QAction(text, m_languageMenu);
        m_languageMenu->addAction(action);
        actions << action;
    }

    m_languageMenu->setWindowFlags(m_languageMenu->windowFlags() | Qt::FramelessWindowHint);
    m_languageMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_languageMenu->setStyleSheet(QLatin1String(AppStyle::LanguageMenu));

    const float f = resizeWindow::scaleFactor();
    qDebug() << "setUpMenu " << m_languageMenu->width() << m_languageMenu->height() << f;
    // A scale below 1 swaps in the narrow style and fixes the width at 80 times the scale,
    // truncated: at 0.75 the menu is 60 pixels wide. At 1 or more it keeps the default style and a
    // free width.
    if (f < 1.0f) {
        m_languageMenu->setStyleSheet(QLatin1String(AppStyle::LanguageMenuNarrow));
        m_languageMenu->setFixedWidth(static_cast<int>(80 * f));
        qDebug() << "setUpMenu->menuAction() " << m_languageMenu->width();
    }
    ui->languageButton->setMenu(m_languageMenu);
    ui->languageButton->show();

    for (int i = 0; i < actions.size(); ++i) {
        connect(actions[i], &QAction::triggered, this, handlers[i]);
    }
}

// Replaces the installed translations with the language's file, re-applies the captions of the
// window, the four pages and m_ledDialog, and records the language's value.
void MainWindow::switchLanguage(const Languages::Language &language)
{
    // Installed only while the captions are re-applied, then removed again with it.
    QTranslator translator;
    const QString file = Languages::locateTranslation(QString::fromLatin1(language.qmFile));
    // A missing or unloadable file is only logged. The empty translator is still installed, and
    // tr() then returns the source captions.
    if (file.isEmpty() || !translator.load(file)) {
        qDebug() << "translation not found:" << language.qmFile;
    }
    // Every retranslate call must run between here and the return, because once the translator
    // goes out of scope tr() no longer sees this file.
    QApplication::installTranslator(&translator);

    ui->retranslateUi(this);
    m_microphonePage->retranslate();
    m_equalizerPage->retranslate();
    m_effectPage->retranslate();
    m_surroundPage->retranslate();
    m_ledDialog->retranslate();

    // The caption and m_strLanguage take the entry's value, the same string that saving writes
    // under "language".
    ui->languageText->setText(QString::fromLatin1(language.value));
    rebuildTrayMenu(language.chineseTray);
    m_strLanguage = QString::fromLatin1(language.value);
}

// Looks up an index in Languages::all(). Each switch below uses a fixed position, so the list's
// order must stay in step with the handler table in setupLanguageMenu.
static const Languages::Language &languageAt(int index)
{
    return Languages::all().at(index);
}

void MainWindow::on_enLanguageButton_clicked() { switchLanguage(languageAt(0)); }
void MainWindow::on_cnLanguageButton_clicked() { switchLanguage(languageAt(1)); }
void MainWindow::chooseKoreanLanguage() { switchLanguage(languageAt(2)); }
void MainWindow::chooseJanpanLanguage() { switchLanguage(languageAt(3)); }
void MainWindow::chooseFrenchLanguage() { switchLanguage(languageAt(4)); }
void MainWindow::chooseGermanLanguage() { switchLanguage(languageAt(5)); }
void MainWindow::choosePortugueseLanguage() { switchLanguage(languageAt(6)); }
void MainWindow::chooseItalianLanguage() { switchLanguage(languageAt(7)); }
void MainWindow::chooseSpainLanguage() { switchLanguage(languageAt(8)); }
void MainWindow::chooseArabicLanguage() { switchLanguage(languageAt(9)); }

void MainWindow::changeLanguage(QString strLanguage)
{
    // The tests run in order and are case-sensitive. A string matching the first pair, such as
    // "CN" or "CN, EN", goes to entry 1, and only then is the second pair tried, which sends "EN"
    // to entry 0. Any other string, such as "en", changes nothing.
    if (strLanguage.contains(QString::fromUtf8("中文")) || strLanguage.contains(QLatin1String("CN"))) {
        on_cnLanguageButton_clicked();
    } else if (strLanguage.contains(QString::fromUtf8("英文"))
               || strLanguage.contains(QLatin1String("EN"))) {
        on_enLanguageButton_clicked();
    }
}

// Picks the start-up language: the saved "language" when the file at loadPath exists and holds a
// non-empty value, otherwise one chosen from the system locale.
void MainWindow::setUIlanguage()
{
    const QString path = ConfigFile::loadPath();
    qDebug() << path;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    const QString value =
        ConfigFile::value(settings.get(), QStringLiteral("language"), QString()).toString();

    if (QFileInfo::exists(path) && !value.isEmpty()) {
        qDebug() << QString::fromUtf8("ini文件配置");
        m_strLanguage = value;
        // An unknown value falls back to entry 0. switchLanguage then overwrites m_strLanguage
        // with that entry's value, so the value assigned just above does not survive.
        const Languages::Language *language = Languages::byValue(value);
        switchLanguage(language ? *language : languageAt(0));
        return;
    }

    qDebug() << QString::fromUtf8("默认配置");
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    // A Chinese locale starts in entry 1, a Korean one in entry 2, and every other locale in entry
    // 0. Nothing is written to the file here.
    switch (QLocale().language()) {
    case QLocale::Chinese:
        qDebug() << QString::fromUtf8("中文系统");
        on_cnLanguageButton_clicked();
        break;
    case QLocale::Korean:
        qDebug() << "Korean system";
        chooseKoreanLanguage();
        break;
    default:
        qDebug() << "English system";
        on_enLanguageButton_clicked();
        break;
    }
}
