// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class CMainControl;

class QSettings;
class equlizerPage;
class effectPage;
class soundSurround;

// The three ways config.ini meets the pages: the start-up load, "save config" and
// "select config". The pages read and write their own groups; this decides which file,
// when, and what the user is told.
class ConfigFlows
{
public:
    ConfigFlows(equlizerPage *equalizer, effectPage *effects, soundSurround *surround);

    // config.ini's sound settings into the pages (each page sends what it loads).
    void loadDefaults();
    // The same without the headset: the pages show config.ini, and what they would have sent
    // comes back instead, for the headset's first arrival. Nothing without a config.ini.
    QList<QByteArray> loadDefaultsForLater(CMainControl *control);
    // The pages and `language` into config.ini; the "SaveInfo" box tells how it went, and
    // where the file is.
    void save(const QString &language);
    // The same without telling anyone: false with `error` set when it failed (the previous
    // file then stays as it was); `savedTo` is the file written.
    bool saveQuietly(const QString &language, QString *savedTo, QString *error);
    // A file the user picked: its sound settings into the pages, its language ignored. False
    // with `error` set, and nothing changed, when the file cannot be read.
    bool loadFile(const QString &fileName, QString *error);

private:
    void loadPages(QSettings *settings);

    equlizerPage *m_equalizer;
    effectPage *m_effects;
    soundSurround *m_surround;
};
