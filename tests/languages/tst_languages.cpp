// SPDX-License-Identifier: GPL-3.0-or-later
// Interface languages: the menu, the ten switches, the start-up choice.
#include "../app/fakeusbwatcher.h"
#include "app/mainwindow.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/app_led.h"
#include "pages/soundsurround.h"
#include "pages/surroundstagecontroller.h"
#include "platform/screenmetrics.h"
#include "settings/configfile.h"
#include "settings/languages.h"
#include "ui/appstyle.h"
#include "virtual-headset/virtualheadset.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QGraphicsView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Builds a real MainWindow and checks how its interface language is chosen and switched: through
// the language menu, from config.ini, from the system locale, or through changeLanguage. m_appDir
// is the application directory that config.ini is read from. m_window belongs to the test and is
// deleted before a new one is made and in cleanup. m_qmDir holds the compiled translations that
// expected captions are looked up in.
class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchRecaptionsEveryPage_data();
    void switchRecaptionsEveryPage();
    void screenReaderNamesFollowTheSwitch_data();
    void screenReaderNamesFollowTheSwitch();
    void trayCaptions_data();
    void trayCaptions();
    void startupFromConfig_data();
    void startupFromConfig();
    void startupFromLocale_data();
    void startupFromLocale();
    void menuFollowsScreenWidth_data();
    void menuFollowsScreenWidth();
    void menuChecksTheLanguageInUse_data();
    void menuChecksTheLanguageInUse();
    void switchWithoutSavingIsForgotten();
    void missingTranslationKeepsSourceCaptions();
    void changeLanguage_data();
    void changeLanguage();
    void captionsFitTheirWidgets_data();
    void captionsFitTheirWidgets();
    void muteCaptionsNameTheirDevice_data();
    void muteCaptionsNameTheirDevice();
    void accessDeniedHelpKeepsCommands_data();
    void accessDeniedHelpKeepsCommands();

private:
    MainWindow *makeWindow();
    void writeConfig(const QString &text);
    QString caption(const char *objectName) const;
    QAction *menuAction(const QString &text) const;

    QTemporaryDir m_appDir;
    MainWindow *m_window = nullptr;
    QString m_qmDir;
};

// Runs once for the whole suite. HC_QM_DIR must name the directory of .qm files, or every test is
// abandoned here, with the directory printed.
void TestLanguages::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    m_qmDir = QString::fromLocal8Bit(qgetenv("HC_QM_DIR"));
    QVERIFY2(QFileInfo::exists(m_qmDir + "/french.qm"), qPrintable(m_qmDir));
    // The installed hook ignores both strings it is given.
    UserMessage::setHook([](const QString &, const QString &) {});
    // The forms name Windows fonts; measure with the fonts the program really draws with.
    AppStyle::installFontSubstitutions();
}

// Each test starts with a reset virtual headset, no config.ini, a US English locale and a
// 1920-pixel screen. Without config.ini the language is taken from the locale, so no test inherits
// a Korean or Chinese default from the one before.
void TestLanguages::init()
{
    VirtualHeadset::reset();
    ConfigFile::setApplicationDirForTesting(m_appDir.path());
    QFile::remove(m_appDir.filePath("config.ini"));
    Languages::setSearchDirsForTesting({m_qmDir});
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ScreenMetrics::setWidthOverride(1920);
}

// Undoes init's overrides: width 0 drops the screen override. Clearing the search directories also
// undoes missingTranslationKeepsSourceCaptions, which points them at an empty directory partway
// through.
void TestLanguages::cleanup()
{
    delete m_window;
    m_window = nullptr;
    ScreenMetrics::setWidthOverride(0);
    Languages::setSearchDirsForTesting({});
}

// Deleting the previous window first lets a test build a second one, as
// switchWithoutSavingIsForgotten does to see what a fresh start reads from config.ini.
MainWindow *TestLanguages::makeWindow()
{
    delete m_window;
    m_window = new MainWindow(nullptr, new FakeUsbWatcher);
    return m_window;
}

// Replaces config.ini whole. The window reads it while it is being built, so tests call this
// before makeWindow.
void TestLanguages::writeConfig(const QString &text)
{
    QFile file(m_appDir.filePath("config.ini"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Buttons are searched before labels. A name that matches neither ends the whole run through
// qFatal rather than failing one row, so a renamed widget shows up at once.
QString TestLanguages::caption(const char *objectName) const
{
    if (auto *button = m_window->findChild<QAbstractButton *>(QLatin1String(objectName))) {
        return button->text();
    }
    if (auto *label = m_window->findChild<QLabel *>(QLatin1String(objectName))) {
        return label->text();
    }
    qFatal("no widget %s", objectName);
}

// Exact match on the menu's captions ("EN", "French", ...), not on the language values. Returns
// nullptr on no match; some callers verify the result and others trigger it directly.
QAction *TestLanguages::menuAction(const QString &text) const
{
    QMenu *menu = m_window->findChild<QPushButton *>("languageButton")->menu();
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// One row per entry of Languages::all(), named after its value.
void TestLanguages::switchRecaptionsEveryPage_data()
{
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QString>("qmFile");
    QTest::addColumn<QString>("value");
    for (const Languages::Language &language : Languages::all()) {
        QTest::newRow(language.value) << language.menuCaption << language.qmFile << language.value;
    }
}

// The expected captions come from loading the same .qm file into a separate translator, so the
// test does not depend on which translator the window installed.
void TestLanguages::switchRecaptionsEveryPage()
{
    QFETCH(QString, menuCaption);
    QFETCH(QString, qmFile);
    QFETCH(QString, value);
    makeWindow();
    QAction *action = menuAction(menuCaption);
    QVERIFY(action);
    action->trigger();

    QTranslator expected;
    QVERIFY(expected.load(m_qmDir + "/" + qmFile));
    // One caption of the window and of every page, each in its own context.
    const struct
    {
        const char *object;
        const char *context;
        const char *source;
    } samples[] = {
        {"equlizerPageButton", "MainWindow", "均衡器"},
        {"saveConfigButton", "MainWindow", "保存设置"},
        {"setting1Button", "equlizerPage", "设定1"},
        {"theaterEffectButton", "effectPage", "戏院"},
        {"counterClockwiseSurroundButton", "soundSurround", "逆时针环绕"},
        {"microphoneDisableButton", "microphoneSpeakerPage", "麦克风静音"},
        {"btn_led_single", "app_led", "单颜色选择"},
        {"led_Button", "MainWindow", "led"},
    };
    // For example, "均衡器" in context MainWindow must come out translated on equlizerPageButton.
    // Every language except CN must change the source text, so a switch that leaves the Chinese
    // captions in place fails. CN's translation may equal its source.
    for (const auto &sample : samples) {
        const QString translated = expected.translate(sample.context, sample.source);
        QVERIFY2(!translated.isEmpty(), sample.source);
        if (value != "CN") {
            QVERIFY2(translated != QString::fromUtf8(sample.source), sample.source);
        }
        QCOMPARE(caption(sample.object), translated);
    }
    // The label and m_strLanguage both show the language's value, such as "french", not its menu
    // caption "French".
    QCOMPARE(caption("languageText"), value);
    QCOMPARE(m_window->m_strLanguage, value);
}

// Reuses the same rows; this test reads only menuCaption and qmFile.
void TestLanguages::screenReaderNamesFollowTheSwitch_data()
{
    switchRecaptionsEveryPage_data();
}

// What a screen reader is told of the window and of every page follows the switch too: the
// names and descriptions each form gives, the stage's own, and the tips that show a shortcut.
void TestLanguages::screenReaderNamesFollowTheSwitch()
{
    QFETCH(QString, menuCaption);
    QFETCH(QString, qmFile);
    makeWindow();
    QAction *action = menuAction(menuCaption);
    QVERIFY(action);
    action->trigger();
    // The tips follow the LanguageChange event the switch posts.
    QCoreApplication::processEvents();

    QTranslator expected;
    QVERIFY(expected.load(m_qmDir + "/" + qmFile));
    // Returns a marker text when there is no accessible interface, so the comparison fails with a
    // readable value instead of dereferencing null.
    const auto told = [](QWidget *widget, QAccessible::Text text) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        return iface ? iface->text(text) : QStringLiteral("(no accessible interface)");
    };
    // Each sample says which accessible text to read, Name or Description, together with the
    // translation context and source it must match.
    const struct
    {
        const char *object;
        QAccessible::Text text;
        const char *context;
        const char *source;
    } samples[] = {
        {"languageButton", QAccessible::Name, "MainWindow", "Language"},
        {"aboutButton", QAccessible::Description, "MainWindow", "Opens the maker's web site"},
        {"equlizerPage", QAccessible::Name, "equlizerPage", "均衡器"},
        {"verticalSlider6", QAccessible::Name, "equlizerPage", "1 kHz"},
        {"resetButton", QAccessible::Description, "equlizerPage", "Sets every band to 0 dB"},
        {"speakerAdjust", QAccessible::Name, "microphoneSpeakerPage", "Speaker volume"},
        {"horizontalSliderRS", QAccessible::Name, "soundSurround", "Level of channel RS"},
        {"pushButton", QAccessible::Description, "app_led",
         "Opens a color picker; the color is sent at once"},
    };
    for (const auto &sample : samples) {
        const QString translated = expected.translate(sample.context, sample.source);
        QVERIFY2(!translated.isEmpty(), sample.source);
        auto *widget = m_window->findChild<QWidget *>(QLatin1String(sample.object));
        QVERIFY2(widget, sample.object);
        QCOMPARE(told(widget, sample.text), translated);
    }

    // The stage's view and its viewport must both carry the translated name, so a screen reader
    // names the stage whichever of the two gets focus.
    QGraphicsView *stage = m_window->surroundPage()->stage()->view();
    const QString stageName = expected.translate("SurroundStage", "Speaker stage");
    QVERIFY(!stageName.isEmpty());
    QCOMPARE(told(stage, QAccessible::Name), stageName);
    QCOMPARE(told(stage->viewport(), QAccessible::Name), stageName);

    // The close button's tip is the translated text followed by Ctrl+W in the platform's native
    // notation inside parentheses.
    const QString hide = expected.translate("MainWindow", "Hide to tray");
    QVERIFY(!hide.isEmpty());
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("closeButton"))->toolTip(),
             QStringLiteral("%1 (%2)").arg(
                 hide, QKeySequence(Qt::CTRL + Qt::Key_W).toString(QKeySequence::NativeText)));
}

// Each row is named after the menu caption it triggers. The expected tray menu is listed in order,
// with "-" standing for a separator.
void TestLanguages::trayCaptions_data()
{
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<QStringList>("tray");
    // Minimize, restore and exit speak Chinese or English; start at login every language.
    auto english = [](const char *startAtLogin) {
        // Every non-Chinese row shares the English minimize, restore and exit captions; only the
        // third entry differs.
        return QStringList {"MinWin", "restore", "-", QString::fromUtf8(startAtLogin), "-", "exit"};
    };
    QTest::newRow("CN") << "CN"
                        << QStringList {"最小化", "恢复界面", "-", "登录时启动", "-", "退出程序"};
    QTest::newRow("EN") << "EN" << english("Start at login");
    QTest::newRow("KR") << "KR" << english("로그인 시 시작");
    QTest::newRow("Japan") << "Japan" << english("ログイン時に起動");
    QTest::newRow("French") << "French" << english("Lancer à l'ouverture de session");
    QTest::newRow("German") << "German" << english("Bei der Anmeldung starten");
    QTest::newRow("Portuguese") << "Portuguese" << english("Iniciar ao entrar na sessão");
    QTest::newRow("Italian") << "Italian" << english("Avvia all'accesso");
    QTest::newRow("Spain") << "Spain" << english("Iniciar al abrir la sesión");
    QTest::newRow("Arabic") << "Arabic" << english("التشغيل عند تسجيل الدخول");
}

void TestLanguages::trayCaptions()
{
    QFETCH(QString, menuCaption);
    QFETCH(QStringList, tray);
    makeWindow();
    // Back and forth: the captions follow the last switch, not the first.
    menuAction("CN")->trigger();
    menuAction(menuCaption)->trigger();
    QStringList captions;
    // Separators have no text, so they are written as "-" to keep their positions comparable.
    for (QAction *action : m_window->trayIcon()->contextMenu()->actions()) {
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QCOMPARE(captions, tray);
    // The tray icon's context menu must be the very menu the window exposes, so captions that were
    // re-set on one show on the other.
    QCOMPARE(m_window->trayIcon()->contextMenu(), m_window->trayMenu());
}

// The stored value is kept exactly as written, lower case and spelling included: "french" shows as
// "french" and "Janpan" as "Janpan".
void TestLanguages::startupFromConfig_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("label");
    QTest::newRow("french") << "french"
                            << "french";
    QTest::newRow("Arabic") << "Arabic"
                            << "Arabic";
    QTest::newRow("Janpan") << "Janpan"
                            << "Janpan";
    QTest::newRow("CN") << "CN"
                        << "CN";
    // Exact values only: anything else falls back to English.
    QTest::newRow("arabic") << "arabic"
                            << "EN";
    QTest::newRow("FR") << "FR"
                        << "EN";
}

// Under a Korean locale with no file the label would be KR (see startupFromLocale). A label of
// "french", or EN for the rejected values, therefore shows that the file was read and took
// precedence.
void TestLanguages::startupFromConfig()
{
    QFETCH(QString, stored);
    QFETCH(QString, label);
    // A Korean system: the file wins over the locale.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    writeConfig(QStringLiteral("[General]\nlanguage=%1\n").arg(stored));
    makeWindow();
    QCOMPARE(caption("languageText"), label);
    QCOMPARE(m_window->m_strLanguage, label);
}

// Only Korean and Chinese systems pick their own language; Japanese and German start in English.
void TestLanguages::startupFromLocale_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("label");
    QTest::newRow("Korean") << int(QLocale::Korean) << "KR";
    QTest::newRow("Chinese") << int(QLocale::Chinese) << "CN";
    QTest::newRow("Japanese") << int(QLocale::Japanese) << "EN";
    QTest::newRow("German") << int(QLocale::German) << "EN";
}

void TestLanguages::startupFromLocale()
{
    QFETCH(int, language);
    QFETCH(QString, label);
    // QLocale built from a language alone takes that language's default territory.
    QLocale::setDefault(QLocale(QLocale::Language(language)));
    makeWindow();
    QCOMPARE(caption("languageText"), label);
    QCOMPARE(m_window->m_strLanguage, label);
}

// A 1366 screen fixes the menu at 56 pixels and a 1280 screen at 53; at 1920 no width is fixed.
void TestLanguages::menuFollowsScreenWidth_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("width"); // 0: the menu sizes itself
    QTest::newRow("1366") << 1366 << 56;
    QTest::newRow("1280") << 1280 << 53;
    QTest::newRow("1920") << 1920 << 0;
}

void TestLanguages::menuFollowsScreenWidth()
{
    QFETCH(int, screen);
    QFETCH(int, width);
    ScreenMetrics::setWidthOverride(screen);
    makeWindow();
    QMenu *menu = m_window->findChild<QPushButton *>("languageButton")->menu();
    QVERIFY(menu);
    // All ten languages are listed at every screen width.
    QCOMPARE(menu->actions().size(), 10);
    if (width > 0) {
        QCOMPARE(menu->width(), width);
        QCOMPARE(menu->minimumWidth(), width);
        QCOMPARE(menu->maximumWidth(), width);
    } else {
        // With no fixed width, the maximum stays at Qt's unbounded QWIDGETSIZE_MAX.
        QCOMPARE(menu->maximumWidth(), QWIDGETSIZE_MAX);
    }
}

// The rows cover start-up (the file, an unknown value, the locale), picks from the menu, and
// changeLanguage. For example, "changeLanguage, no switch" starts from german; the text "french"
// is not recognised, so "German" stays checked.
void TestLanguages::menuChecksTheLanguageInUse_data()
{
    QTest::addColumn<QString>("stored"); // config.ini's language; empty: no file
    QTest::addColumn<int>("locale");
    QTest::addColumn<QStringList>("picked"); // menu captions, in order
    QTest::addColumn<QString>("changeText"); // for changeLanguage; empty: not called
    QTest::addColumn<QString>("checked"); // the caption that must be checked

    const int english = QLocale::English;
    QTest::newRow("start-up, config.ini") << "french" << english << QStringList() << ""
                                          << "French";
    QTest::newRow("start-up, unknown value") << "FR" << english << QStringList() << ""
                                             << "EN";
    QTest::newRow("start-up, Korean system") << "" << int(QLocale::Korean) << QStringList() << ""
                                             << "KR";
    QTest::newRow("start-up, other system") << "" << int(QLocale::Japanese) << QStringList() << ""
                                            << "EN";
    QTest::newRow("menu") << "german" << english << QStringList {"Arabic"} << ""
                          << "Arabic";
    QTest::newRow("menu, last pick wins")
        << "german" << english << QStringList {"CN", "Italian", "KR"} << ""
        << "KR";
    QTest::newRow("menu, the language in use again")
        << "german" << english << QStringList {"German"} << ""
        << "German";
    QTest::newRow("changeLanguage")
        << "german" << english << QStringList() << QString::fromUtf8("切换到中文") << "CN";
    QTest::newRow("changeLanguage after the menu") << "" << english << QStringList {"Spain"} << "EN"
                                                   << "EN";
    QTest::newRow("changeLanguage, no switch") << "german" << english << QStringList() << "french"
                                               << "German";
}

// Order matches the application's own: config.ini and locale before the window is built, then menu
// picks, then changeLanguage.
void TestLanguages::menuChecksTheLanguageInUse()
{
    QFETCH(QString, stored);
    QFETCH(int, locale);
    QFETCH(QStringList, picked);
    QFETCH(QString, changeText);
    QFETCH(QString, checked);
    // An empty stored value leaves no file, since init removed config.ini, so the locale decides.
    if (!stored.isEmpty()) {
        writeConfig(QStringLiteral("[General]\nlanguage=%1\n").arg(stored));
    }
    QLocale::setDefault(QLocale(QLocale::Language(locale)));
    makeWindow();
    for (const QString &caption : picked) {
        QAction *action = menuAction(caption);
        QVERIFY2(action, qPrintable(caption));
        action->trigger();
    }
    if (!changeText.isEmpty()) {
        m_window->changeLanguage(changeText);
    }

    QMenu *menu = m_window->findChild<QPushButton *>("languageButton")->menu();
    QStringList captions;
    QStringList checkedCaptions;
    // Every action is checkable and they all share one exclusive group. The checked list therefore
    // holds at most one caption, and the comparison requires exactly the expected one.
    for (QAction *action : menu->actions()) {
        captions << action->text();
        QVERIFY2(action->isCheckable(), qPrintable(action->text()));
        QVERIFY2(action->actionGroup() && action->actionGroup()->isExclusive(),
                 qPrintable(action->text()));
        QCOMPARE(action->actionGroup(), menu->actions().first()->actionGroup());
        if (action->isChecked()) {
            checkedCaptions << action->text();
        }
    }
    QCOMPARE(checkedCaptions, QStringList {checked});
    // The check mark is all that changes: the captions stay the menu's own.
    QCOMPARE(captions,
             (QStringList {"EN", "CN", "KR", "Japan", "French", "German", "Portuguese", "Italian",
                           "Spain", "Arabic"}));
    // The mark and the label say the same.
    const Languages::Language *shown = Languages::byValue(caption("languageText"));
    QVERIFY(shown);
    QCOMPARE(QString::fromLatin1(shown->menuCaption), checked);
}

// A menu pick changes the label at once, but a new window still reads german from config.ini.
// Switching alone therefore does not write the file.
void TestLanguages::switchWithoutSavingIsForgotten()
{
    writeConfig(QStringLiteral("[General]\nlanguage=german\n"));
    makeWindow();
    QCOMPARE(caption("languageText"), QStringLiteral("german"));
    menuAction("French")->trigger();
    QCOMPARE(caption("languageText"), QStringLiteral("french"));
    makeWindow();
    QCOMPARE(caption("languageText"), QStringLiteral("german"));
}

// The first switch, to French, proves the translations load. The search directories then point at
// an empty directory, so German's .qm file cannot be found.
void TestLanguages::missingTranslationKeepsSourceCaptions()
{
    QTemporaryDir empty;
    makeWindow();
    menuAction("French")->trigger();
    QVERIFY(caption("equlizerPageButton") != QString::fromUtf8("均衡器"));
    Languages::setSearchDirsForTesting({empty.path()});
    menuAction("German")->trigger();
    // Every caption falls back to its Chinese source; the rest of the switch still happens.
    QCOMPARE(caption("equlizerPageButton"), QString::fromUtf8("均衡器"));
    QCOMPARE(caption("setting1Button"), QString::fromUtf8("设定1"));
    QCOMPARE(caption("languageText"), QStringLiteral("german"));
    QCOMPARE(m_window->m_strLanguage, QStringLiteral("german"));
    // The tray keeps its English caption, as in trayCaptions_data, even though no translation
    // loaded.
    QCOMPARE(m_window->trayMenu()->actions().first()->text(), QStringLiteral("MinWin"));
}

// The rows expect any text containing "CN" or "中文" to switch to CN ("xCNx" does), and "英文" or "EN"
// to switch to EN. The match is case-sensitive: "en" and "french" leave the german read from
// config.ini.
void TestLanguages::changeLanguage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("中文") << QString::fromUtf8("切换到中文") << "CN";
    QTest::newRow("CN") << "xCNx"
                        << "CN";
    QTest::newRow("英文") << QString::fromUtf8("英文") << "EN";
    QTest::newRow("EN") << "EN"
                        << "EN";
    QTest::newRow("lower case") << "en"
                                << "german";
    QTest::newRow("other") << "french"
                           << "german";
}

// The window starts in german, so a label still reading "german" means the text switched nothing.
void TestLanguages::changeLanguage()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    writeConfig(QStringLiteral("[General]\nlanguage=german\n"));
    makeWindow();
    m_window->changeLanguage(text);
    QCOMPARE(caption("languageText"), label);
}

// Three rows per language, one for each screen width, named after the language's value and the
// width, for example "EN 1366".
void TestLanguages::captionsFitTheirWidgets_data()
{
    QTest::addColumn<QString>("menuCaption");
    QTest::addColumn<int>("screen");
    for (const Languages::Language &language : Languages::all()) {
        for (const int screen : {1920, 1366, 1280}) {
            QTest::addRow("%s %d", language.value, screen) << language.menuCaption << screen;
        }
    }
}

// Every button and every label that does not wrap is checked in the chosen language at the chosen
// width.
void TestLanguages::captionsFitTheirWidgets()
{
    QFETCH(QString, menuCaption);
    QFETCH(int, screen);
    ScreenMetrics::setWidthOverride(screen);
    makeWindow();
    menuAction(menuCaption)->trigger();

    // Captions are drawn centred (or right-aligned) and cut at the widget's edges, so a
    // caption wider than its widget loses letters on both sides, or its first ones.
    QStringList clipped;
    // A multi-line caption is measured line by line, and its widest line is compared with the
    // widget's width. Empty captions are skipped. Each offender is reported as name, text,
    // measured width > widget width.
    const auto check = [&](QWidget *widget, const QString &text) {
        if (text.isEmpty()) {
            return;
        }
        int widest = 0;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            widest = qMax(widest, widget->fontMetrics().horizontalAdvance(line));
        }
        if (widest > widget->width()) {
            clipped << QStringLiteral("%1 \"%2\" %3 > %4")
                           .arg(widget->objectName(), text)
                           .arg(widest)
                           .arg(widget->width());
        }
    };
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        check(button, button->text());
    }
    for (QLabel *label : m_window->findChildren<QLabel *>()) {
        // Word-wrapped labels break their own lines, so their one-line width says nothing about
        // clipping.
        if (!label->wordWrap()) {
            check(label, label->text());
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void TestLanguages::muteCaptionsNameTheirDevice_data()
{
    QTest::addColumn<QString>("menuCaption");
    for (const Languages::Language &language : Languages::all()) {
        QTest::newRow(language.value) << language.menuCaption;
    }
}

// The microphone and speaker buttons must differ pairwise, and each device's mute and unmute
// captions must differ.
void TestLanguages::muteCaptionsNameTheirDevice()
{
    QFETCH(QString, menuCaption);
    makeWindow();
    menuAction(menuCaption)->trigger();
    // Four buttons side by side: the same word under both dials leaves the user guessing.
    const QString micMute = caption("microphoneDisableButton");
    const QString micOn = caption("microphoneEnableButton");
    const QString speakerMute = caption("speakerDisableButton");
    const QString speakerOn = caption("speakerEnableButton");
    QVERIFY2(micMute != speakerMute, qPrintable(micMute));
    QVERIFY2(micOn != speakerOn, qPrintable(micOn));
    QVERIFY2(micMute != micOn, qPrintable(micMute));
    QVERIFY2(speakerMute != speakerOn, qPrintable(speakerMute));
}

void TestLanguages::accessDeniedHelpKeepsCommands_data()
{
    QTest::addColumn<QString>("qmFile");
    for (const Languages::Language &language : Languages::all()) {
        QTest::newRow(language.value) << QString::fromLatin1(language.qmFile);
    }
}

// The translator is installed only around the accessDeniedHelp call and removed before any
// assertion, so a failing row leaves no translator behind for later tests.
void TestLanguages::accessDeniedHelpKeepsCommands()
{
    QFETCH(QString, qmFile);
    QTranslator translator;
    QVERIFY(translator.load(m_qmDir + "/" + qmFile));
    QCoreApplication::installTranslator(&translator);
    const QString help = CMainControl::accessDeniedHelp(QStringLiteral("/dev/hidraw7"));
    QCoreApplication::removeTranslator(&translator);

    if (qmFile != QLatin1String("en.qm")) {
        // Whatever language an earlier window left installed, this one's words come first.
        QVERIFY2(!help.contains(QLatin1String("was denied")), qPrintable(qmFile));
    }
    // The user copies these into a terminal: each must stand on a line of its own, unchanged.
    const QStringList lines = help.split(QLatin1Char('\n'));
    // Each command must match a whole line exactly, because the user pastes it as it stands.
    QVERIFY(lines.contains(QStringLiteral(
        "sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/")));
    QVERIFY(
        lines.contains(QStringLiteral("sudo udevadm control --reload && sudo udevadm trigger")));
    // The device path must appear exactly once, and no "%1" may be left over, so the path filled
    // the placeholder.
    QCOMPARE(help.count(QStringLiteral("/dev/hidraw7")), 1);
    QVERIFY(!help.contains(QStringLiteral("%1")));
}

// QTEST_MAIN rather than the GUI-less variant, since these tests build widgets and measure fonts.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
