#pragma once

class QLineEdit;

namespace dravelle::ui {

// Undo, Redo and the page clipboard's keys belong to a field only while the
// user is typing in it (its text changed since it last showed the
// animation's value, QLineEdit::isModified()); otherwise they go on to the
// window's commands, so Ctrl+Z undoes the last stroke even when a delay box
// or a counter has the focus.
void handOnAnimationKeys(QLineEdit *field);

} // namespace dravelle::ui
