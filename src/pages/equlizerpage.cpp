// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/equlizerpage.h"
#include "ui_equlizerpage.h"

#include "device/headsetmessages.h"
#include "device/usermessage.h"
#include "model/eqimport.h"
#include "model/headsetlimits.h"
#include "model/headsetmodel.h"
#include "settings/configfile.h"
#include "settings/soundsettingskeys.h"
#include "ui/appstyle.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QSettings>
#include <QSignalBlocker>

#include <memory>

namespace {

// The band must be 0..BandCount-1, since it indexes the key table directly; every caller here
// loops over exactly that range.
QString bandKey(int band)
{
    return QString::fromLatin1(SoundSettingsKeys::BandKeys[band]);
}

// The one local file a drag carries, or an empty string.
QString droppedFile(const QMimeData *mime)
{
    // A drag of several files is refused as a whole rather than taking the first, and a remote URL
    // is refused too, so only a single local path ever reaches importCurve.
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1
        || !mime->urls().first().isLocalFile()) {
        return QString();
    }
    return mime->urls().first().toLocalFile();
}

} // namespace

equlizerPage::equlizerPage(QWidget *parent, HeadsetModel *model)
    : QDialog(parent)
    , ui(new Ui::equlizerPage)
    , m_model(model)
{
    ui->setupUi(this);
    // Without this the drag and drop handlers below are never called and a dropped curve file is
    // ignored.
    setAcceptDrops(true);

    for (QPushButton *button : {ui->setting1Button, ui->setting2Button, ui->resetButton}) {
        button->setStyleSheet(QString::fromLatin1(AppStyle::ActionButton));
    }
    const auto bands = sliders();
    // The first band gets the plain vertical style, the other nine the flat one.
    bands[0]->setStyleSheet(QString::fromLatin1(AppStyle::VerticalSlider));
    for (int band = 1; band < BandCount; ++band) {
        bands[size_t(band)]->setStyleSheet(QString::fromLatin1(AppStyle::FlatVerticalSlider));
    }
    // Every label on the page, the ten value labels included, is styled white.
    for (QLabel *label : findChildren<QLabel *>()) {
        label->setStyleSheet(QString::fromLatin1(AppStyle::WhiteText));
    }
    // The sliders' own changes are noticed in bandChanged, after their message went out.
    for (QPushButton *button : {ui->setting1Button, ui->setting2Button, ui->resetButton}) {
        // Checking one auto-exclusive button unchecks another, so one click can toggle twice;
        // noticeChange compares with what it last saw, so changed() goes out once.
        connect(button, &QPushButton::toggled, this, &equlizerPage::noticeChange);
    }
    // Seeded from the sliders so the first noticeChange does not report the starting curve as a
    // change.
    m_seenGains = gains();
}

equlizerPage::~equlizerPage()
{
    delete ui;
}

std::array<QSlider *, equlizerPage::BandCount> equlizerPage::sliders() const
{
    // Array order is band order, 32 Hz first; valueLabels and the settings keys use the same
    // index.
    return {ui->verticalSlider1, ui->verticalSlider2, ui->verticalSlider3, ui->verticalSlider4,
            ui->verticalSlider5, ui->verticalSlider6, ui->verticalSlider7, ui->verticalSlider8,
            ui->verticalSlider9, ui->verticalSlider10};
}

std::array<QLabel *, equlizerPage::BandCount> equlizerPage::valueLabels() const
{
    return {ui->lb_32,   ui->lb_64,   ui->lb_125,  ui->lb_250,  ui->lb_500,
            ui->lb_1000, ui->lb_2000, ui->lb_4000, ui->lb_8000, ui->lb_16000};
}

void equlizerPage::showBandValue(int band, int value)
{
    // For example band 2 at -3 makes the 125 Hz label read "-3db".
    valueLabels()[size_t(band)]->setText(QString::number(value) + QStringLiteral("db"));
}

void equlizerPage::bandChanged(int band, int value)
{
    // Remembered so that retranslate can put the value back after the captions reset the label.
    m_labelShowsValue[size_t(band)] = true;
    showBandValue(band, value);
    // The curve goes out before noticeChange, so listeners of changed() see a curve that was
    // already sent.
    zyr_slider_freq_value();
    noticeChange();
}

void equlizerPage::on_verticalSlider1_valueChanged(int value)
{
    bandChanged(0, value);
}
void equlizerPage::on_verticalSlider2_valueChanged(int value)
{
    bandChanged(1, value);
}
void equlizerPage::on_verticalSlider3_valueChanged(int value)
{
    bandChanged(2, value);
}
void equlizerPage::on_verticalSlider4_valueChanged(int value)
{
    bandChanged(3, value);
}
void equlizerPage::on_verticalSlider5_valueChanged(int value)
{
    bandChanged(4, value);
}
void equlizerPage::on_verticalSlider6_valueChanged(int value)
{
    bandChanged(5, value);
}
void equlizerPage::on_verticalSlider7_valueChanged(int value)
{
    bandChanged(6, value);
}
void equlizerPage::on_verticalSlider8_valueChanged(int value)
{
    bandChanged(7, value);
}
void equlizerPage::on_verticalSlider9_valueChanged(int value)
{
    bandChanged(8, value);
}
void equlizerPage::on_verticalSlider10_valueChanged(int value)
{
    bandChanged(9, value);
}

void equlizerPage::zyr_slider_freq_value()
{
    // When not connected the slider and its label still move, but nothing is sent.
    if (m_model->checkConnected(Feedback::TellUser) != OperationResult::Sent) {
        return;
    }
    // All ten bands, not just the one that moved: the headset takes the curve as a whole.
    m_model->tellCurve(gains());
}

HeadsetMessages::Gains equlizerPage::gains() const
{
    // Read from the sliders at this moment; during loadSettings this mixes restored bands with
    // ones not yet read.
    HeadsetMessages::Gains gains {};
    const auto bands = sliders();
    for (int band = 0; band < BandCount; ++band) {
        gains[size_t(band)] = bands[size_t(band)]->value();
    }
    return gains;
}

int equlizerPage::preset() const
{
    // Preset 1 wins if both were checked, which the exclusive buttons prevent.
    if (ui->setting1Button->isChecked()) {
        return 1;
    }
    return ui->setting2Button->isChecked() ? 2 : 0;
}

void equlizerPage::noticeChange()
{
    const HeadsetMessages::Gains now = gains();
    const int nowPreset = preset();
    if (now == m_seenGains && nowPreset == m_seenPreset) {
        return;
    }
    m_seenGains = now;
    m_seenPreset = nowPreset;
    // The model hears of the preset only when gains or preset really changed.
    m_model->setPreset(nowPreset);
    emit changed();
}

OperationResult equlizerPage::applyBands(const HeadsetMessages::Gains &gains, int onlyBand,
                                         Feedback feedback)
{
    // Every gain is checked, even with onlyBand set; one bad value returns Invalid before anything
    // changes.
    for (int gain : gains) {
        if (!HeadsetLimits::validGain(gain)) {
            return OperationResult::Invalid;
        }
    }
    // Held until return, so it covers both the connection check and the send.
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected != OperationResult::Sent) {
        return connected;
    }
    const auto bands = sliders();
    for (int band = 0; band < BandCount; ++band) {
        if (onlyBand >= 0 && band != onlyBand) {
            continue;
        }
        {
            // Blocking valueChanged keeps bandChanged from sending one message per band; the
            // single send follows the loop.
            const QSignalBlocker quiet(bands[size_t(band)]);
            bands[size_t(band)]->setValue(gains[size_t(band)]);
        }
        m_labelShowsValue[size_t(band)] = true;
        showBandValue(band, gains[size_t(band)]);
    }
    // Read back from the sliders rather than the argument, so the message matches what the sliders
    // show.
    m_model->tellCurve(this->gains());
    // Needed because the blocked signals skipped bandChanged and with it noticeChange.
    noticeChange();
    return OperationResult::Sent;
}

OperationResult equlizerPage::setBand(int band, int gain, Feedback feedback)
{
    if (!HeadsetLimits::validBand(band)) {
        return OperationResult::Invalid;
    }
    HeadsetMessages::Gains all = gains();
    // For example setBand(3, 5) copies all ten current gains, sets index 3 to 5, and applyBands
    // moves only the fourth slider.
    all[size_t(band)] = gain;
    return applyBands(all, band, feedback);
}

OperationResult equlizerPage::setBands(const HeadsetMessages::Gains &gains, Feedback feedback)
{
    return applyBands(gains, -1, feedback);
}

OperationResult equlizerPage::importCurve(const QString &path)
{
    // Only the file name is shown in the confirmation box.
    const QString name = QFileInfo(path).fileName();
    const EqImport::Outcome curve = EqImport::importFile(path);
    // A curve that fails to import shows its error and leaves every slider as it was.
    if (!curve.isValid()) {
        qDebug() << "equalizer curve" << path << "refused:" << curve.error;
        UserMessage::information(tr("Equalizer curve"), curve.error);
        return OperationResult::Invalid;
    }
    // A failed connection check inside setBands gives its own feedback, and no success box
    // follows.
    const OperationResult result = setBands(curve.gains, Feedback::TellUser);
    if (result == OperationResult::Sent) {
        // The residual is shown with one decimal in the user's locale, so 0.43 reads as 0.4.
        UserMessage::information(
            tr("Equalizer curve"),
            tr("%1 is on the equalizer now. The bands follow the curve to within %2 dB (RMS).")
                .arg(name, QLocale().toString(curve.residual, 'f', 1)),
            curve.warnings.join(QLatin1Char('\n')));
    }
    return result;
}

void equlizerPage::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty()) {
        // Accepting on enter is what lets move and drop events reach the page at all.
        event->acceptProposedAction();
    }
}

void equlizerPage::dragMoveEvent(QDragMoveEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void equlizerPage::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    // The drop is accepted before the import runs, so a file that then fails to import still
    // counts as taken.
    event->acceptProposedAction();
    importCurve(path);
}

OperationResult equlizerPage::loadPreset(int preset, Feedback feedback)
{
    // Any valid preset other than 1 checks the second button below.
    if (!HeadsetLimits::validPreset(preset)) {
        return OperationResult::Invalid;
    }
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected != OperationResult::Sent) {
        return connected;
    }
    (preset == 1 ? ui->setting1Button : ui->setting2Button)->setChecked(true);
    // Checking the button already ran noticeChange through toggled; each slider that loadSettings
    // moves then sends its own message.
    loadCheckedPreset();
    return OperationResult::Sent;
}

OperationResult equlizerPage::reset(Feedback feedback)
{
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected != OperationResult::Sent) {
        return connected;
    }
    // setChecked does not emit clicked, so the handler is called directly; with reset checked,
    // settingsGroup falls back to the plain equalizer group.
    ui->resetButton->setChecked(true);
    on_resetButton_clicked();
    return OperationResult::Sent;
}

void equlizerPage::on_resetButton_clicked()
{
    // One band at a time, in band order: each change that happens sends its own message.
    for (QSlider *slider : sliders()) {
        // A slider already at 0 emits nothing, so only bands that move send, and each message
        // carries the bands zeroed so far.
        slider->setValue(0);
    }
}

void equlizerPage::on_setting1Button_clicked()
{
    // clicked arrives after the button is checked, so settingsGroup already names the new preset.
    loadCheckedPreset();
}

void equlizerPage::on_setting2Button_clicked()
{
    loadCheckedPreset();
}

void equlizerPage::loadCheckedPreset()
{
    // Presets live in the program's own config.ini, whichever file was selected last.
    const QString path = ConfigFile::loadPath();
    qDebug() << "equalizer preset from" << path;
    // The settings object is owned here and freed on return; should it be null, loadSettings warns
    // and does nothing.
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    loadSettings(settings.get());
}

QString equlizerPage::settingsGroup() const
{
    // The three buttons are auto-exclusive, so at most one preset is checked.
    if (ui->setting1Button->isChecked()) {
        return QString::fromLatin1(SoundSettingsKeys::EqualizerSetting1Group);
    }
    if (ui->setting2Button->isChecked()) {
        return QString::fromLatin1(SoundSettingsKeys::EqualizerSetting2Group);
    }
    return QString::fromLatin1(SoundSettingsKeys::EqualizerGroup);
}

void equlizerPage::saveSettings(QSettings *pSettings)
{
    Q_ASSERT_X(pSettings, "saveSettings", "pSettings");
    if (!pSettings) {
        qWarning() << "equlizerPage::saveSettings: no pSettings";
        return;
    }
    // Saving while a preset is checked overwrites that preset's stored curve, not the plain
    // equalizer group.
    ConfigFile::beginGroup(pSettings, settingsGroup());
    const auto bands = sliders();
    for (int band = 0; band < BandCount; ++band) {
        ConfigFile::setValue(pSettings, bandKey(band), bands[size_t(band)]->value());
    }
    pSettings->endGroup();
}

void equlizerPage::loadSettings(QSettings *pSettings)
{
    Q_ASSERT_X(pSettings, "loadSettings", "pSettings");
    if (!pSettings) {
        qWarning() << "equlizerPage::loadSettings: no pSettings";
        return;
    }
    ConfigFile::beginGroup(pSettings, settingsGroup());
    const auto bands = sliders();
    for (int band = 0; band < BandCount; ++band) {
        // Text that is no integer reads 0; the slider clamps numbers beyond +-12. Each band
        // is set as soon as it is read, so every message carries the bands restored so far.
        const int value = ConfigFile::readInt(pSettings, bandKey(band), 0);
        // Not blocked: each value that changes runs bandChanged and sends the curve.
        bands[size_t(band)]->setValue(value);
    }
    pSettings->endGroup();
}

void equlizerPage::retranslate()
{
    ui->retranslateUi(this);
    // Re-applying the captions puts "0 db" back on every value label; the bands that have
    // moved show their real value again.
    const auto bands = sliders();
    for (int band = 0; band < BandCount; ++band) {
        if (m_labelShowsValue[size_t(band)]) {
            // Bands never moved keep the translated "0 db" caption.
            showBandValue(band, bands[size_t(band)]->value());
        }
    }
}

// sliderPressed comes from a press on the slider, not from setValue, so loading or importing a
// curve leaves the flag alone.
void equlizerPage::on_verticalSlider1_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider2_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider3_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider4_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider5_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider6_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider7_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider8_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider9_sliderPressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_verticalSlider10_sliderPressed()
{
    m_controlPressed = true;
}
// pressed fires on the mouse press, even when the click is then cancelled by releasing outside the
// button.
void equlizerPage::on_setting1Button_pressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_setting2Button_pressed()
{
    m_controlPressed = true;
}
void equlizerPage::on_resetButton_pressed()
{
    m_controlPressed = true;
}
