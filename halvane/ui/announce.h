#pragma once

class QLabel;
class QString;

namespace halvane::ui {

// Shows `text` in a label that tells a status which changes by itself (a
// search's pane, a send's status, a test result, a dialog's status line) and
// tells assistive technology that its name, the shown text, changed, so a
// screen reader speaks it without the user looking for it.
void setAnnouncedText(QLabel *label, const QString &text);

} // namespace halvane::ui
