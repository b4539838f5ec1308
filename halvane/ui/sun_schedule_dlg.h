#pragma once

#include "halvane/link/sun_schedule.h"
#include "halvane/link/zone_places.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QLabel;

namespace halvane::ui {

// "From the sun...": a place and a date give the four rows of the brightness
// schedule (civil dawn, sunrise + 30 min, sunset - 30 min, civil dusk) at the
// computer's local time, each with a level the user picks. The place is a
// time zone's city from the system's table or typed coordinates; the
// computer's own zone comes first. The rows it will give are shown as the
// fields change; OK hands them to Set Bright, which sends nothing until "Set".
class SunScheduleDlg : public QDialog {
    Q_OBJECT

public:
    explicit SunScheduleDlg(QWidget *parent = nullptr);

    // What OK hands over: the schedule and the fall-back used, if any.
    link::SunSchedule sunSchedule() const;

private:
    void buildForm();
    void zoneChosen(int index);
    void coordinatesTyped();
    void showRows();

    QList<link::ZonePlace> m_places;
    QComboBox *m_zone = nullptr;
    QDoubleSpinBox *m_latitude = nullptr;
    QDoubleSpinBox *m_longitude = nullptr;
    QDateEdit *m_date = nullptr;
    std::array<QComboBox *, 4> m_levels{};
    QLabel *m_rows = nullptr;
};

} // namespace halvane::ui
