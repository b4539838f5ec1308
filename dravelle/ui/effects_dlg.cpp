#include "dravelle/ui/effects_dlg.h"

#include "dravelle/editor/page_view.h"
#include "dravelle/editor/picture_import.h"
#include "dravelle/ui/dialog_support.h"
#include "dravelle/ui/open_animation.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>
#include <QVBoxLayout>

namespace dravelle::ui {

using editor::Effect;
using editor::EffectParameters;

namespace {

// In the order of editor::kEffects.
const char *const kEffectNames[] = {
    QT_TRANSLATE_NOOP("dravelle::ui::EffectsDlg", "Twinkle"),
    QT_TRANSLATE_NOOP("dravelle::ui::EffectsDlg", "Rain"),
    QT_TRANSLATE_NOOP("dravelle::ui::EffectsDlg", "Pulse"),
    QT_TRANSLATE_NOOP("dravelle::ui::EffectsDlg", "Heartbeat"),
    QT_TRANSLATE_NOOP("dravelle::ui::EffectsDlg", "Spiral"),
    QT_TRANSLATE_NOOP("dravelle::ui::EffectsDlg", "Scroll Picture"),
};

constexpr int kZoom = 4;

} // namespace

EffectsDlg::EffectsDlg(int resolution, document::DotPage currentPage, QWidget *parent)
    : QDialog(parent), m_resolution(resolution), m_currentPage(std::move(currentPage))
{
    setWindowTitle(tr("Effects"));
    buildControls();
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_shown = (m_shown + 1) % int(m_animation.pages.size());
        showPage();
    });
    m_list->setCurrentRow(0);
}

QSpinBox *EffectsDlg::addNumber(const QString &label, int min, int max, int value)
{
    auto *box = new QSpinBox(this);
    box->setRange(min, max);
    box->setValue(value);
    box->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    m_fields->addRow(label, box);
    connect(box, &QSpinBox::valueChanged, this, &EffectsDlg::refresh);
    return box;
}

void EffectsDlg::buildControls()
{
    m_list = new QListWidget(this);
    m_list->setAccessibleName(tr("Effects"));
    for (const char *name : kEffectNames)
        m_list->addItem(tr(name));
    m_list->setMaximumWidth(m_list->sizeHintForColumn(0) + 40);
    connect(m_list, &QListWidget::currentRowChanged, this, &EffectsDlg::refresh);

    m_fields = new QFormLayout;
    const EffectParameters defaults;
    m_density = addNumber(tr("Density (%):"), 1, EffectParameters::kMaxDensity, defaults.density);
    m_seed = addNumber(tr("Seed:"), 0, 1 << 30, int(defaults.seed));
    m_speed = addNumber(tr("Speed:"), 1, EffectParameters::kMaxSpeed, defaults.speed);
    m_steps = addNumber(tr("Steps:"), 2, EffectParameters::kMaxSteps, defaults.steps);
    m_turns = addNumber(tr("Turns:"), 1, EffectParameters::kMaxTurns, defaults.turns);
    m_turning = new QComboBox(this);
    m_turning->addItems({tr("Clockwise"), tr("Anticlockwise")});
    m_turning->setAccessibleName(tr("Turning"));
    m_fields->addRow(tr("Turning:"), m_turning);
    m_direction = new QComboBox(this);
    m_direction->addItems({tr("Left"), tr("Right"), tr("Up"), tr("Down")});
    m_direction->setAccessibleName(tr("Direction"));
    m_fields->addRow(tr("Direction:"), m_direction);
    m_source = new QComboBox(this);
    m_source->addItems({tr("Current page"), tr("Picture file...")});
    m_source->setAccessibleName(tr("Picture"));
    m_fields->addRow(tr("Picture:"), m_source);
    for (QComboBox *box : {m_turning, m_direction})
        connect(box, &QComboBox::currentIndexChanged, this, &EffectsDlg::refresh);
    connect(m_source, &QComboBox::activated, this, [this](int index) {
        if (index == 1)
            choosePictureFile();
        refresh();
    });

    m_preview = new QLabel(this);
    m_preview->setAccessibleName(tr("Effect preview"));
    m_preview->setFixedSize(m_resolution * kZoom, m_resolution * kZoom);

    auto *settings = new QVBoxLayout;
    settings->addLayout(m_fields);
    settings->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(m_list);
    top->addLayout(settings);
    top->addWidget(m_preview, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(okCancelButtons(this));
}

// The picture file's first page, as Open Animation would make it; a file
// that cannot be read leaves the current page chosen.
void EffectsDlg::choosePictureFile()
{
    const QString path = chooseAnimationFile(this);
    if (path.isEmpty()) {
        m_source->setCurrentIndex(m_picture.dotCount() ? 1 : 0);
        return;
    }
    editor::ImportOptions options;
    options.path = path;
    options.resolution = m_resolution;
    options.maxPages = 1;
    editor::ImportResult result = editor::importPictureFile(options);
    if (!result.loaded) {
        showPrompt(this, tr("This file cannot be read: %1").arg(result.error));
        m_source->setCurrentIndex(m_picture.dotCount() ? 1 : 0);
        return;
    }
    m_picture = std::move(result.pages.front());
}

Effect EffectsDlg::effect() const
{
    return editor::kEffects[std::max(0, m_list->currentRow())];
}

EffectParameters EffectsDlg::parameters() const
{
    EffectParameters p;
    p.density = m_density->value();
    p.seed = unsigned(m_seed->value());
    p.speed = m_speed->value();
    p.steps = m_steps->value();
    p.turns = m_turns->value();
    p.clockwise = m_turning->currentIndex() == 0;
    p.direction = editor::ScrollDirection(m_direction->currentIndex());
    p.picture = m_source->currentIndex() == 1 && m_picture.dotCount() ? m_picture : m_currentPage;
    return p;
}

void EffectsDlg::refresh()
{
    const Effect chosen = effect();
    const auto show = [this](QWidget *field, bool shown) { m_fields->setRowVisible(field, shown); };
    show(m_density, chosen == Effect::Twinkle || chosen == Effect::Rain);
    show(m_seed, chosen == Effect::Twinkle || chosen == Effect::Rain);
    show(m_speed, chosen == Effect::Rain);
    show(m_steps, chosen == Effect::Pulse);
    show(m_turns, chosen == Effect::Spiral);
    show(m_turning, chosen == Effect::Spiral);
    show(m_direction, chosen == Effect::ScrollPicture);
    show(m_source, chosen == Effect::ScrollPicture);
    m_animation = editor::effectAnimation(chosen, parameters(), m_resolution);
    m_shown = 0;
    showPage();
}

// The page on the cross at four pixels a dot, held for its delay.
void EffectsDlg::showPage()
{
    const QImage dots = editor::pageImage(m_animation.pages[std::size_t(m_shown)], m_resolution);
    m_preview->setPixmap(QPixmap::fromImage(dots.scaled(dots.size() * kZoom)));
    m_timer.start(m_animation.delays[std::size_t(m_shown)]);
}

} // namespace dravelle::ui
