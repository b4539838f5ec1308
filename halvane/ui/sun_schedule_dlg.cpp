#include "halvane/ui/sun_schedule_dlg.h"

#include "halvane/ui/cross_dialog.h"
#include "halvane/ui/wheel_guard.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeZone>
#include <QVBoxLayout>

namespace halvane::ui {

namespace {
constexpr int kCoordinateDecimals = 4;
} // namespace

SunScheduleDlg::SunScheduleDlg(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Brightness from the Sun"));
    installWheelGuard();
    m_places = link::readZonePlaces();
    buildForm();
    const QString own = QString::fromUtf8(QTimeZone::systemTimeZoneId());
    const int ownIndex = m_zone->findData(own);
    if (ownIndex > 0) {
        m_zone->setCurrentIndex(ownIndex);
    } else if (const auto place = link::placeOfZone(own)) {
        m_latitude->setValue(place->latitude); // a zone the new table folds into another
        m_longitude->setValue(place->longitude);
    }
    showRows();
}

void SunScheduleDlg::buildForm()
{
    m_zone = new QComboBox(this);
    m_zone->addItem(tr("Typed coordinates"));
    for (const link::ZonePlace &p : std::as_const(m_places))
        m_zone->addItem(p.zone, p.zone);
    m_zone->setAccessibleName(tr("Place"));
    auto coordinate = [this](double limit, const QString &name) {
        auto *box = new QDoubleSpinBox(this);
        box->setRange(-limit, limit);
        box->setDecimals(kCoordinateDecimals);
        box->setSuffix(tr("°"));
        box->setAccessibleName(name);
        return box;
    };
    m_latitude = coordinate(90, tr("Latitude"));
    m_latitude->setToolTip(tr("Degrees north; south is negative"));
    m_longitude = coordinate(180, tr("Longitude"));
    m_longitude->setToolTip(tr("Degrees east; west is negative"));
    m_date = new QDateEdit(QDate::currentDate(), this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setAccessibleName(tr("Date"));

    auto *form = new QFormLayout;
    auto addRow = [&](const QString &label, QWidget *field) {
        auto *caption = new QLabel(label, this);
        caption->setBuddy(field); // the label's key moves to its field
        form->addRow(caption, field);
    };
    addRow(tr("&Place:"), m_zone);
    addRow(tr("La&titude:"), m_latitude);
    addRow(tr("Lo&ngitude:"), m_longitude);
    addRow(tr("&Date:"), m_date);
    const std::array<QString, 4> events{tr("Civil da&wn:"), tr("Sunrise + 30 min (&r):"),
                                        tr("Sunset - 30 min (&s):"), tr("Civil dus&k:")};
    const std::array<QString, 4> names{tr("Civil dawn level"), tr("Sunrise + 30 min level"),
                                       tr("Sunset - 30 min level"), tr("Civil dusk level")};
    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        m_levels[i] = listBox(levelList(), names[i], false, this);
        m_levels[i]->setCurrentIndex(link::kSunDefaultLevels[i]);
        addRow(events[i], m_levels[i]);
    }
    m_rows = new QLabel(this);
    m_rows->setWordWrap(true);
    m_rows->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_rows->setAccessibleDescription(tr("The four rows of the brightness schedule, at this computer's local time"));

    const ButtonRow buttons = buttonRow(tr("OK"), this);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_rows);
    layout->addLayout(buttons.layout);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_zone, &QComboBox::currentIndexChanged, this, &SunScheduleDlg::zoneChosen);
    for (QDoubleSpinBox *box : {m_latitude, m_longitude})
        connect(box, &QDoubleSpinBox::valueChanged, this, &SunScheduleDlg::coordinatesTyped);
    connect(m_date, &QDateEdit::dateChanged, this, &SunScheduleDlg::showRows);
    for (QComboBox *level : m_levels)
        connect(level, &QComboBox::currentIndexChanged, this, &SunScheduleDlg::showRows);
    connect(buttons.action, &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SunScheduleDlg::zoneChosen(int index)
{
    if (index > 0 && index - 1 < m_places.size()) {
        const link::GeoPlace &place = m_places.at(index - 1).place;
        // The zone's own city: not a place typed by hand, and one schedule below.
        const QSignalBlocker quietLatitude(m_latitude);
        const QSignalBlocker quietLongitude(m_longitude);
        m_latitude->setValue(place.latitude);
        m_longitude->setValue(place.longitude);
    }
    showRows();
}

void SunScheduleDlg::coordinatesTyped()
{
    m_zone->setCurrentIndex(0); // the place is no longer the zone's city
    showRows();
}

link::SunSchedule SunScheduleDlg::sunSchedule() const
{
    std::array<int, 4> levels{};
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = m_levels[i]->currentIndex();
    return link::sunSchedule({m_latitude->value(), m_longitude->value()}, m_date->date(),
                             QTimeZone::systemTimeZone(), levels);
}

void SunScheduleDlg::showRows()
{
    const link::SunSchedule sun = sunSchedule();
    QStringList lines;
    if (sun.schedule.mode == link::BrightnessSchedule::Mode::Always)
        lines << brightnessFirstHourList().at(sun.schedule.alwaysLevel);
    else
        for (const link::BrightnessRow &row : sun.schedule.rows)
            lines << tr("From %1: %2").arg(row.start.text(), levelList().at(row.level));
    if (!sun.note.isEmpty())
        lines << sun.note;
    m_rows->setText(lines.join(QLatin1Char('\n')));
}

} // namespace halvane::ui
