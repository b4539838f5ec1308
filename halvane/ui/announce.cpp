#include "halvane/ui/announce.h"

#include <QAccessible>
#include <QLabel>

namespace halvane::ui {

void setAnnouncedText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    QAccessibleEvent changed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

} // namespace halvane::ui
