#!/usr/bin/env bash
# Runs a test program in a desktop session as a screen reader meets it: its own
# X server (Xvfb), a D-Bus session and the accessibility bus, so Qt's
# accessibility is active and its events flow.
#   run_on_a11y_bus.sh PROGRAM [ARGS...]
set -euo pipefail
if [ -z "${CROSS_A11Y_INNER:-}" ]; then
  export CROSS_A11Y_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# The bus registers itself on the session bus; wait for it, at most ten seconds.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.2
done
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 CROSS_A11Y_BUS=1
"$@"
