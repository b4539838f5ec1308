#pragma once

#include "common/worker.h"
#include "dravelle/document/animation_store.h"
#include "dravelle/editor/import_worker.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace dravelle::editor {
struct VideoInfo;
}

namespace dravelle::ui {

class AnimatedPicture;
class VideoDotsPlayer;

// "Get Animation From Video File": shows the chosen picture playing in the
// chosen region, lets the user pick the region and the threshold, and turns
// the frames into pages on the import worker with a progress bar.
// The file is read and its frames checked on a worker of their own, so the
// dialog opens at once: the picture plays from its first frames, "Frames:"
// says "counting..." until the count is known, and GetAnimations, when
// pressed before, starts once the reading has ended (it converts the picture
// read, without reading the file again). A video is probed on that worker
// (its frame rate, start and end are filled in then) and plays in dots,
// decoded on the dots player's own worker.
// GetAnimations and OK are disabled while a conversion runs; each finished
// conversion replaces the store's pages, and OK keeps them. Closing the dialog
// in any way stops the playback, and stops and waits for a running
// conversion, whose pages are then dropped: the store never holds a part of
// an import.
class ImportDlg : public QDialog {
    Q_OBJECT

public:
    ImportDlg(document::AnimationStore &store, const QString &path, QWidget *parent = nullptr);
    ~ImportDlg() override;

    AnimatedPicture *picture() const { return m_picture; }
    VideoDotsPlayer *videoDots() const { return m_videoDots; }
    bool isConverting() const { return m_worker.isRunning(); }
    // The file is still being read and its frames checked.
    bool isReading() const { return m_reading; }

    void done(int result) override;

private:
    void buildControls();
    QWidget *buildRegionBox();
    void startReading();
    void framesFound(const common::gif::Picture &soFar);
    void readingFinished(const QVariant &result, bool cancelled);
    void pictureRead(const common::gif::Picture &picture);
    // A video's length and rate: the fields of the part taken, then its dots.
    void videoProbed(const editor::VideoInfo &info);
    void stopWorkers();
    void getAnimations();
    void conversionFinished();
    editor::ImportRegion chosenRegion() const;
    editor::ImportOptions chosenOptions() const;
    // The same without the decoded picture.
    editor::ImportOptions chosenSettings() const;
    void showDotsPreview();
    // A video's frame rate and the part of it taken: start, end, step.
    void addVideoFields(QFormLayout *fields);

    document::AnimationStore &m_store;
    QString m_path;
    editor::ImportWorker m_worker;
    common::Worker m_reader;
    bool m_reading = false;
    bool m_convertWhenRead = false;
    bool m_closing = false;

    AnimatedPicture *m_picture = nullptr;
    QProgressBar *m_progress = nullptr;
    QLineEdit *m_frames = nullptr;
    QLineEdit *m_pathField = nullptr;
    QLabel *m_error = nullptr;
    QRadioButton *m_regions[3] = {};
    QSpinBox *m_threshold = nullptr;
    // Gray, Automatic or Dither, and the first page as they would make it.
    QComboBox *m_dotsMode = nullptr;
    QLabel *m_dotsPreview = nullptr;
    bool m_isVideo = false;
    // A video's dots preview: its first pages playing (the dots preview then).
    VideoDotsPlayer *m_videoDots = nullptr;
    QLineEdit *m_frameRate = nullptr;
    QDoubleSpinBox *m_start = nullptr;
    QDoubleSpinBox *m_end = nullptr;
    QSpinBox *m_step = nullptr;
    QPushButton *m_getAnimations = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace dravelle::ui
