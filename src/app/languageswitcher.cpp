// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/languageswitcher.h"

#include "settings/configfile.h"
#include "settings/languages.h"
#include "ui/appstyle.h"
#include "ui/resizewindow.h"

#include <QActionGroup>
#include <QApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QTextCodec>
#include <QTranslator>

#include <memory>

namespace LanguageSwitcher {
namespace {

enum Index { English = 0, Chinese = 1, Korean = 2 };

const Languages::Language &languageAt(int index)
{
    return Languages::all().at(index);
}

} // namespace

void apply(const Languages::Language &language, const std::function<void()> &retranslate)
{
    // The chosen language stays installed: texts built later (a box's details, a failed
    // save's reason) speak it too, not only the captions re-applied here.
    static std::unique_ptr<QTranslator> current;
    auto translator = std::make_unique<QTranslator>();
    const QString file = Languages::locateTranslation(QString::fromLatin1(language.qmFile));
    if (file.isEmpty() || !translator->load(file)) {
        qDebug() << "translation not found:" << language.qmFile;
    }
    if (current) {
        QApplication::removeTranslator(current.get());
    }
    current = std::move(translator);
    QApplication::installTranslator(current.get());
    retranslate();
}

const Languages::Language &startupLanguage(const QString &configPath)
{
    qDebug() << configPath;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(configPath));
    const QString value
        = ConfigFile::value(settings.get(), QStringLiteral("language"), QString()).toString();

    if (QFileInfo::exists(configPath) && !value.isEmpty()) {
        qDebug() << QString::fromUtf8("ini文件配置");
        const Languages::Language *language = Languages::byValue(value);
        return language ? *language : languageAt(English);
    }

    qDebug() << QString::fromUtf8("默认配置");
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("System"));
    switch (QLocale().language()) {
    case QLocale::Chinese:
        qDebug() << QString::fromUtf8("中文系统");
        return languageAt(Chinese);
    case QLocale::Korean:
        qDebug() << "Korean system";
        return languageAt(Korean);
    default:
        qDebug() << "English system";
        return languageAt(English);
    }
}

QMenu *buildMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const QVector<Languages::Language> &languages = Languages::all();
    // Only the first three captions go through the translator; the rest are fixed.
    const QString translated[] = {QCoreApplication::translate("MainWindow", "EN"),
                                  QCoreApplication::translate("MainWindow", "CN"),
                                  QCoreApplication::translate("MainWindow", "KR")};
    // The language in use is the checked one.
    auto *inUse = new QActionGroup(menu);
    inUse->setExclusive(true);
    for (int i = 0; i < languages.size(); ++i) {
        const QString text = i < 3 ? translated[i] : QString::fromLatin1(languages[i].menuCaption);
        auto *action = new QAction(text, menu);
        action->setCheckable(true);
        inUse->addAction(action);
        menu->addAction(action);
    }

    menu->setWindowFlags(menu->windowFlags() | Qt::FramelessWindowHint);
    menu->setAttribute(Qt::WA_TranslucentBackground);
    menu->setStyleSheet(QLatin1String(AppStyle::LanguageMenu));

    const float f = resizeWindow::scaleFactor();
    qDebug() << "setUpMenu " << menu->width() << menu->height() << f;
    if (f < 1.0f) {
        // At this width the longest caption fills an item: the language in use is underlined
        // instead of given a check mark's column.
        menu->setStyleSheet(QLatin1String(AppStyle::LanguageMenuNarrow)
                            + QLatin1String(" QMenu::indicator{width:0px;height:0px;}"
                                            "QMenu::item:checked{text-decoration:underline;}"));
        menu->setFixedWidth(static_cast<int>(80 * f));
        qDebug() << "setUpMenu->menuAction() " << menu->width();
    } else {
        // The check mark takes a column before the captions out of the items' fixed width:
        // the menu grows by that column, so that "Portuguese" still shows whole.
        menu->setMinimumWidth(
            menu->sizeHint().width()
            + menu->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, menu));
    }
    return menu;
}

void markCurrent(QMenu *menu, const Languages::Language &language)
{
    const QVector<Languages::Language> &languages = Languages::all();
    const QList<QAction *> actions = menu->actions();
    for (int i = 0; i < languages.size() && i < actions.size(); ++i) {
        if (qstrcmp(languages[i].value, language.value) == 0) {
            actions[i]->setChecked(true);
        }
    }
}

} // namespace LanguageSwitcher
