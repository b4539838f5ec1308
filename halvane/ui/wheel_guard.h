#pragma once

namespace halvane::ui {

// Keeps the mouse wheel from changing a value the user has not chosen to
// edit: over a drop-down list, spin box or slider that does not have the
// focus, the wheel scrolls the view around it instead. Such controls take
// the focus by click or Tab only, never by the wheel. One filter on the
// application serves every window and dialog; each of them installs it, and
// installing it again does nothing.
void installWheelGuard();

} // namespace halvane::ui
