#pragma once

#include "dravelle/document/dot_page.h"
#include "dravelle/editor/import_worker.h"

#include <QLabel>
#include <QTimer>

#include <vector>

namespace dravelle::ui {

// The import dialog's picture of a video: the first pages the import would
// make of it (up to kPages), decoded on an import worker of its own and
// played in dots, four pixels a dot, each page for its delay. A new play()
// stops the decoding under way first; the destructor stops and waits for it,
// so the worker never outlives the label.
class VideoDotsPlayer : public QLabel {
    Q_OBJECT

public:
    static constexpr int kPages = 100;
    static constexpr int kZoom = 4;

    explicit VideoDotsPlayer(QWidget *parent = nullptr);
    ~VideoDotsPlayer() override;

    // Decodes the pages for `options` (at most kPages of them) and plays them.
    void play(editor::ImportOptions options);
    void stop();
    // The pages playing now (0 while the first decoding runs).
    int pageCount() const { return int(m_pages.size()); }

private:
    void decoded();
    void showNext();

    editor::ImportWorker m_worker;
    std::vector<document::DotPage> m_pages;
    std::vector<int> m_delays;
    int m_resolution = 48;
    int m_shown = 0;
    QTimer m_timer;
};

} // namespace dravelle::ui
