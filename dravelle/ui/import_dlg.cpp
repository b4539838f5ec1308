#include "dravelle/ui/import_dlg.h"

#include "dravelle/ui/animated_picture.h"
#include "dravelle/ui/dialog_support.h"
#include "dravelle/ui/video_dots_player.h"

#include "dravelle/editor/page_view.h"
#include "dravelle/editor/video_import.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLocale>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

Q_DECLARE_METATYPE(dravelle::editor::VideoInfo)

namespace dravelle::ui {

using editor::ImportRegion;

ImportDlg::ImportDlg(document::AnimationStore &store, const QString &path, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_path(path)
    , m_isVideo(editor::isVideoPath(path))
{
    setWindowTitle(tr("Get Animation From Video File"));
    buildControls();
    startReading();

    connect(&m_worker, &editor::ImportWorker::progress, this, [this](int done, int total) {
        m_progress->setRange(0, total);
        m_progress->setValue(done);
    }, Qt::QueuedConnection);
    connect(&m_worker, &editor::ImportWorker::finished, this, &ImportDlg::conversionFinished,
            Qt::QueuedConnection);
}

ImportDlg::~ImportDlg()
{
    stopWorkers();
}

// Cancel, closing and the end of the dialog: the reading and a conversion
// are stopped and waited for, and nothing they still report is taken.
void ImportDlg::stopWorkers()
{
    m_closing = true;
    m_reader.cancel();
    m_reader.wait();
    m_reading = false;
    if (m_videoDots)
        m_videoDots->stop();
    m_worker.cancelAndWait();
}

void ImportDlg::startReading()
{
    m_reading = true;
    m_frames->setText(tr("counting..."));
    connect(&m_reader, &common::Worker::finished, this, &ImportDlg::readingFinished);
    if (m_isVideo) {
        // What the container says; the dots player decodes frames itself.
        m_reader.start([path = m_path](const std::atomic<bool> &) {
            return QVariant::fromValue(editor::probeVideo(path));
        });
        return;
    }
    m_reader.start([this, path = m_path](const std::atomic<bool> &cancel) {
        common::gif::Picture::LoadWatch watch;
        watch.cancel = &cancel;
        // Posted to the dialog; dropped when it is gone (it waits for the
        // reading before it goes).
        watch.framesFound = [this](const common::gif::Picture &soFar) {
            QMetaObject::invokeMethod(this, [this, soFar] { framesFound(soFar); }, Qt::QueuedConnection);
        };
        return QVariant::fromValue(common::gif::Picture::fromFile(path, watch));
    });
}

void ImportDlg::framesFound(const common::gif::Picture &soFar)
{
    if (m_closing || !m_reading)
        return;
    if (m_picture->picture().frameCount() < 2) {
        m_picture->setPicture(soFar, false);
        // Its first frame, and whether it is an animation, are known now.
        showDotsPreview();
    } else {
        m_picture->takeMoreFrames(soFar, false);
    }
}

void ImportDlg::readingFinished(const QVariant &result, bool cancelled)
{
    if (m_closing || cancelled)
        return;
    m_reading = false;
    if (m_isVideo) {
        videoProbed(result.value<editor::VideoInfo>());
    } else {
        pictureRead(result.value<common::gif::Picture>());
    }
    if (m_convertWhenRead) {
        m_convertWhenRead = false;
        getAnimations();
    }
}

void ImportDlg::pictureRead(const common::gif::Picture &picture)
{
    if (m_picture->picture().frameCount() >= 2)
        m_picture->takeMoreFrames(picture, true);
    else
        m_picture->setPicture(picture, true);
    m_frames->setText(QString::number(std::max(1, picture.frameCount())));
    if (picture.isNull()) {
        m_picture->stop();
        m_error->setText(picture.errorString());
        m_error->show();
    }
    showDotsPreview();
}

void ImportDlg::buildControls()
{
    m_picture = new AnimatedPicture(m_store.resolution(), 4, this);
    m_picture->setAccessibleName(tr("Picture"));
    m_progress = new QProgressBar(this);
    m_progress->setAccessibleName(tr("Progress"));
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_frames = new QLineEdit(this);
    m_frames->setAccessibleName(tr("Frames"));
    m_frames->setEnabled(false);
    m_pathField = new QLineEdit(m_path, this);
    m_pathField->setAccessibleName(tr("File"));
    m_pathField->setReadOnly(true);
    m_pathField->setMinimumWidth(360);
    m_pathField->setCursorPosition(0);
    m_pathField->setToolTip(m_path);
    m_threshold = new QSpinBox(this);
    m_threshold->setAccessibleName(tr("Gray"));
    m_threshold->setRange(0, 255);
    m_threshold->setValue(editor::kDefaultThreshold);
    m_dotsMode = new QComboBox(this);
    m_dotsMode->setAccessibleName(tr("Dots"));
    m_dotsMode->addItems({tr("Gray"), tr("Automatic"), tr("Dither")});
    if (m_isVideo)
        m_dotsPreview = m_videoDots = new VideoDotsPlayer(this);
    else
        m_dotsPreview = new QLabel(this);
    m_dotsPreview->setAccessibleName(tr("Dots preview"));
    m_dotsPreview->setAccessibleDescription(tr("The first page as GetAnimations would make it"));
    connect(m_dotsMode, &QComboBox::currentIndexChanged, this, [this](int mode) {
        m_threshold->setEnabled(editor::ThresholdMode(mode) == editor::ThresholdMode::Gray);
        showDotsPreview();
    });
    connect(m_threshold, &QSpinBox::valueChanged, this, &ImportDlg::showDotsPreview);
    m_error = new QLabel(this);
    m_error->setAccessibleDescription(tr("Error"));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00000"));
    m_error->hide();

    auto *fields = new QFormLayout;
    fields->addRow(tr("Frames:"), m_frames);
    fields->addRow(tr("Gray:"), m_threshold);
    fields->addRow(tr("Dots:"), m_dotsMode);
    if (m_isVideo)
        addVideoFields(fields);
    auto *settings = new QVBoxLayout;
    settings->addLayout(fields);
    settings->addWidget(buildRegionBox());
    if (!m_isVideo)
        settings->addWidget(m_dotsPreview, 0, Qt::AlignLeft);
    settings->addStretch();
    auto *top = new QHBoxLayout;
    // A video plays in dots where a picture plays.
    top->addWidget(m_isVideo ? static_cast<QWidget *>(m_dotsPreview) : m_picture, 0, Qt::AlignTop);
    m_picture->setVisible(!m_isVideo);
    top->addLayout(settings, 1);

    m_getAnimations = new QPushButton(tr("GetAnimations"), this);
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setEnabled(false);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    m_getAnimations->setDefault(true);
    connect(m_getAnimations, &QPushButton::clicked, this, &ImportDlg::getAnimations);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *button : {m_getAnimations, m_ok, cancel})
        buttons->addWidget(button);

    // Tab goes as the eye does: the settings beside the picture, then the file.
    QWidget::setTabOrder(m_regions[2], m_pathField);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pathField);
    layout->addWidget(m_progress);
    layout->addWidget(m_error);
    layout->addLayout(buttons);
}

QWidget *ImportDlg::buildRegionBox()
{
    auto *box = new QGroupBox(tr("Region"), this);
    auto *layout = new QVBoxLayout(box);
    auto *group = new QButtonGroup(box);
    const QString names[3] = {tr("Full"), tr("Horizontal"), tr("Vertical")};
    for (int i = 0; i < 3; ++i) {
        m_regions[i] = new QRadioButton(names[i], box);
        group->addButton(m_regions[i], i);
        layout->addWidget(m_regions[i]);
    }
    m_regions[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this,
            [this](int id) {
                m_picture->setRegion(ImportRegion(id));
                showDotsPreview();
            });
    return box;
}

ImportRegion ImportDlg::chosenRegion() const
{
    for (int i = 0; i < 3; ++i)
        if (m_regions[i]->isChecked())
            return ImportRegion(i);
    return ImportRegion::Full;
}

editor::ImportOptions ImportDlg::chosenOptions() const
{
    editor::ImportOptions options = chosenSettings();
    if (!m_picture->picture().isNull())
        options.picture = m_picture->picture();
    return options;
}

editor::ImportOptions ImportDlg::chosenSettings() const
{
    editor::ImportOptions options;
    options.path = m_path;
    options.region = chosenRegion();
    options.threshold = m_threshold->value();
    options.resolution = m_store.resolution();
    options.mode = editor::ThresholdMode(m_dotsMode->currentIndex());
    if (m_isVideo) {
        options.startSeconds = m_start->value();
        options.endSeconds = m_end->value();
        options.frameStep = m_step->value();
    }
    return options;
}

void ImportDlg::addVideoFields(QFormLayout *fields)
{
    m_frameRate = new QLineEdit(this);
    m_frameRate->setAccessibleName(tr("Frame rate"));
    m_frameRate->setReadOnly(true);
    fields->addRow(tr("Frame rate:"), m_frameRate);
    const auto seconds = [this](const QString &name) {
        auto *box = new QDoubleSpinBox(this);
        box->setAccessibleName(name);
        box->setDecimals(2);
        box->setRange(0, 0);
        box->setSuffix(tr(" s"));
        return box;
    };
    m_start = seconds(tr("Start"));
    m_end = seconds(tr("End"));
    m_end->setSpecialValueText(tr("End of the video"));
    m_step = new QSpinBox(this);
    m_step->setAccessibleName(tr("Every Nth frame"));
    m_step->setRange(1, 1000);
    fields->addRow(tr("Start:"), m_start);
    fields->addRow(tr("End:"), m_end);
    fields->addRow(tr("Every Nth frame:"), m_step);
    for (QDoubleSpinBox *box : {m_start, m_end})
        connect(box, &QDoubleSpinBox::valueChanged, this, &ImportDlg::showDotsPreview);
    connect(m_step, &QSpinBox::valueChanged, this, &ImportDlg::showDotsPreview);
}

void ImportDlg::videoProbed(const editor::VideoInfo &info)
{
    m_frames->setText(QString::number(std::max(1, info.frameCount)));
    m_frameRate->setText(QLocale().toString(info.frameRate, 'f', 2));
    const double last = std::max(0.0, std::ceil(info.durationSeconds));
    for (QDoubleSpinBox *box : {m_start, m_end}) {
        const QSignalBlocker blocker(box);
        box->setMaximum(last);
    }
    {
        const QSignalBlocker blocker(m_end);
        m_end->setValue(info.durationSeconds);
    }
    if (!info.readable) {
        m_error->setText(info.error);
        m_error->show();
    }
    showDotsPreview();
}

// The dots of the first frame at twice the size of a thumbnail; a video's
// first pages playing, decoded on a worker.
void ImportDlg::showDotsPreview()
{
    // The shown picture is passed as it is: no copy of it for every turn of a spin box.
    const editor::ImportOptions options = chosenSettings();
    if (m_videoDots) {
        // Plays once the video's length is known.
        if (!m_reading)
            m_videoDots->play(options);
        return;
    }
    const QImage dots =
        editor::pageImage(editor::firstPagePreview(m_picture->picture(), options), options.resolution);
    m_dotsPreview->setPixmap(QPixmap::fromImage(dots.scaled(dots.size() * 2)));
}

void ImportDlg::getAnimations()
{
    if (m_reading) {
        // Starts as soon as the file has been read.
        m_convertWhenRead = true;
        m_getAnimations->setEnabled(false);
        return;
    }
    const editor::ImportOptions options = chosenOptions();
    if (!m_worker.start(options))
        return;
    m_getAnimations->setEnabled(false);
    m_ok->setEnabled(false);
    m_progress->setRange(0, std::max(1, m_picture->picture().frameCount()));
    m_progress->setValue(0);
}

void ImportDlg::conversionFinished()
{
    if (m_closing || m_worker.isRunning())
        return;
    editor::ImportResult result = m_worker.takeResult();
    m_getAnimations->setEnabled(true);
    if (result.cancelled)
        return;
    if (!result.loaded) {
        showPrompt(this, tr("This file cannot be read: %1").arg(result.error));
        return;
    }
    const QString notice = result.notice;
    if (m_store.replacePages(std::move(result.pages), std::move(result.delays)))
        m_ok->setEnabled(true);
    if (!notice.isEmpty())
        showPrompt(this, notice);
}

void ImportDlg::done(int result)
{
    m_picture->stop();
    stopWorkers();
    QDialog::done(result);
}

} // namespace dravelle::ui
