#pragma once

#include <QString>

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
    // The pages and `language` into config.ini; the "SaveInfo" box tells how it went.
    void save(const QString &language);
    // A file the user picked: its sound settings into the pages, its language ignored.
    void loadFile(const QString &fileName);

private:
    void loadPages(QSettings *settings);

    equlizerPage *m_equalizer;
    effectPage *m_effects;
    soundSurround *m_surround;
};
