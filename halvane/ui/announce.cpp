#include "halvane/ui/announce.h"

#include <QLabel>

namespace halvane::ui {

void setAnnouncedText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    // A label without a fixed accessible name tells assistive technology of
    // its new text itself (a name change); a second event of ours would have
    // a screen reader speak the status twice.
    Q_ASSERT(label->accessibleName().isEmpty());
    label->setText(text);
}

} // namespace halvane::ui
