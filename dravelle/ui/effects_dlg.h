#pragma once

#include "dravelle/document/dot_page.h"
#include "dravelle/editor/effects.h"

#include <QDialog>
#include <QTimer>

class QComboBox;
class QFormLayout;
class QLabel;
class QListWidget;
class QSpinBox;

namespace dravelle::ui {

// Template > Effects...: the list of ready-made effects, the few parameters
// of the chosen one, and its pages playing on the cross as they would be made.
// OK hands the choice to the window, which replaces the animation with it
// (after its question about unsaved changes). Scroll Picture scrolls
// `currentPage` or a picture file chosen here.
class EffectsDlg : public QDialog {
    Q_OBJECT

public:
    EffectsDlg(int resolution, document::DotPage currentPage, QWidget *parent = nullptr);

    editor::Effect effect() const;
    editor::EffectParameters parameters() const;
    // The pages the preview plays now.
    const editor::EffectAnimation &previewAnimation() const { return m_animation; }
    int previewPage() const { return m_shown; }

private:
    void buildControls();
    QSpinBox *addNumber(const QString &label, int min, int max, int value);
    void choosePictureFile();
    // The chosen effect's rows only, and its preview from the first page.
    void refresh();
    void showPage();

    int m_resolution;
    document::DotPage m_currentPage;
    document::DotPage m_picture;
    editor::EffectAnimation m_animation;
    int m_shown = 0;
    QTimer m_timer;

    QListWidget *m_list = nullptr;
    QFormLayout *m_fields = nullptr;
    QSpinBox *m_density = nullptr;
    QSpinBox *m_seed = nullptr;
    QSpinBox *m_speed = nullptr;
    QSpinBox *m_steps = nullptr;
    QSpinBox *m_turns = nullptr;
    QComboBox *m_turning = nullptr;
    QComboBox *m_direction = nullptr;
    QComboBox *m_source = nullptr;
    QLabel *m_preview = nullptr;
};

} // namespace dravelle::ui
