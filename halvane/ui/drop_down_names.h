#pragma once

namespace halvane::ui {

// Ties every named drop-down list to a caption that the accessibility bus
// reports as "labelled by". On Linux Qt reads a combo box by its current
// text alone ("None" for "Hour Frame"); a drop-down whose row or dialog
// shows no caption right beside it gets a hidden label of its accessible
// name as its buddy, so a screen reader says "Hour Frame: None". One filter
// on the application, installed by every window and dialog with the wheel
// guard; installing it again does nothing.
void installDropDownNames();

} // namespace halvane::ui
