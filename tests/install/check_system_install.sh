#!/usr/bin/env bash
# Both layouts of one build: the portable folder, and the system layout in a
# temporary prefix, whose programs then run with a fresh home and write only
# there (the settings and animations of the user in ~/.local/share/halvane).
#   check_system_install.sh BUILD_DIR
set -euo pipefail
build="$1"
scratch=$(mktemp -d)
sim=""
trap 'if [ -n "$sim" ]; then kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; fi; rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The portable layout: everything in halvane/, nothing of the system layout.
cmake --install "$build" --prefix "$scratch/dist" >/dev/null
for f in halvane halvane-cli cross-sim Halvane.ini Dravelle/dravelle Dravelle/dravelle-cli Dravelle/Dravelle.ini; do
  [ -e "$scratch/dist/halvane/$f" ] || fail "portable: halvane/$f missing"
done
[ ! -e "$scratch/dist/bin" ] && [ ! -e "$scratch/dist/share" ] || fail "portable: system files installed too"

# The system layout.
prefix="$scratch/usr"
cmake --install "$build" --prefix "$prefix" --component system >/dev/null
for f in bin/halvane bin/halvane-cli bin/dravelle bin/dravelle-cli bin/cross-sim \
         share/halvane/Halvane.ini share/halvane/Dravelle/Dravelle.ini \
         share/applications/org.halvane.Halvane.desktop share/applications/org.halvane.Dravelle.desktop \
         share/metainfo/org.halvane.Halvane.metainfo.xml share/metainfo/org.halvane.Dravelle.metainfo.xml \
         share/mime/packages/halvane.xml \
         share/icons/hicolor/scalable/apps/org.halvane.Halvane.svg \
         share/icons/hicolor/scalable/mimetypes/image-x-cross-animation.svg \
         share/doc/halvane/copyright share/doc/halvane/changelog.gz \
         lib/systemd/user/halvane-bright-sun.service lib/systemd/user/halvane-bright-sun.timer; do
  [ -e "$prefix/$f" ] || fail "system: $f missing"
done
for size in 16 22 24 32 48 64 128 256; do
  for app in org.halvane.Halvane org.halvane.Dravelle; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png"
    [ -s "$png" ] || fail "system: $png missing"
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is not a PNG"
  done
done
[ ! -e "$prefix/halvane" ] || fail "system: the portable folder installed too"
desktop-file-validate "$prefix"/share/applications/*.desktop

# The programs from the prefix, with a home of their own.
home="$scratch/home"
mkdir -p "$home"
touch "$scratch/installed"
export HOME="$home"
unset XDG_DATA_HOME
user="$home/.local/share/halvane"
"$prefix/bin/halvane-cli" info >/dev/null
[ -f "$user/Halvane.ini" ] || fail "the first start did not seed $user/Halvane.ini"
cmp -s "$user/Halvane.ini" "$prefix/share/halvane/Halvane.ini" || fail "the seeded settings differ from the shipped ones"
[ -d "$user/animations" ] && [ -d "$user/Fonts" ] || fail "animations/ or Fonts/ missing in $user"

# Only COM1 has a device, the virtual cross, so no real port is touched.
{ echo "[PORTS]"; for n in $(seq 2 16); do echo "COM$n="; done; } >>"$user/Halvane.ini"
"$prefix/bin/cross-sim" --state "$scratch/cross" --port 1 >"$scratch/cross-sim.log" 2>&1 &
sim=$!
for _ in $(seq 100); do grep -q "^COM1=" "$user/Halvane.ini" && break; sleep 0.1; done
grep -q "^COM1=" "$user/Halvane.ini" || fail "cross-sim did not map COM1 in the user's settings: $(cat "$scratch/cross-sim.log")"
found=$("$prefix/bin/halvane-cli" search) || fail "search: $found"
[ "$found" = "COM1 9600 48x48" ] || fail "search printed: $found"
grep -q "^PORT=1" "$user/Halvane.ini" || fail "the search did not write PORT=1 into the user's settings"
kill "$sim"; wait "$sim" 2>/dev/null || true; sim=""

(cd "$home" && "$prefix/bin/dravelle-cli" template diamond -o diamond.crs >/dev/null)
[ -s "$home/diamond.crs" ] || fail "dravelle-cli template wrote nothing"
[ -f "$user/Dravelle/Dravelle.ini" ] || fail "Dravelle's settings were not seeded"

# The terminal's manners: each program answers --version with the build's
# version and has a manual page with its commands, exit status, files and an
# example; the command-line programs' bash completion offers every command
# `help` lists and, after a command, every option its --help names.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
for program in halvane halvane-cli dravelle dravelle-cli cross-sim; do
  said=$("$prefix/bin/$program" --version) || fail "$program --version failed"
  [ "$said" = "$program $version" ] || fail "$program --version printed: $said"
  page="$prefix/share/man/man1/$program.1.gz"
  [ -s "$page" ] || fail "no manual page $page"
  text=$(gzip -dc "$page")
  for section in NAME SYNOPSIS DESCRIPTION '"EXIT STATUS"' FILES EXAMPLES; do
    grep -qx "\.SH $section" <<<"$text" || fail "$program's manual page has no section $section"
  done
done
offered() { # offered SCRIPT WORD...: what the completion offers for the last word
  bash -c 'script=$1; shift; source "$script"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
           complete -p "$1" >/dev/null && "_${1//-/_}" && printf "%s\n" "${COMPREPLY[@]}"' _ "$@"
}
for program in halvane-cli dravelle-cli; do
  script="$prefix/share/bash-completion/completions/$program"
  [ -s "$script" ] || fail "no bash completion $script"
  commands=$("$prefix/bin/$program" help | sed -n '/^Commands:/,/^$/p' | awk '/^  [a-z]/ { print $1 }')
  [ -n "$commands" ] || fail "$program help lists no commands"
  first=$(offered "$script" "$program" "") || fail "$program's completion does not run"
  for command in $commands; do
    grep -qx -- "$command" <<<"$first" || fail "$program's completion does not offer $command"
    [ "$command" = help ] && continue
    options=$("$prefix/bin/$program" "$command" --help | sed -n 's/^Options: //p' | tr -d ,)
    after=$(offered "$script" "$program" "$command" -)
    for option in $options; do
      grep -qx -- "$option" <<<"$after" || fail "$program's completion does not offer $command $option"
    done
  done
done

# Nothing of the installation was written to.
changed=$(find "$prefix" -newer "$scratch/installed")
[ -z "$changed" ] || fail "written under the prefix: $changed"
cmp -s "$prefix/share/halvane/Halvane.ini" "$(dirname "$0")/../../resources/Halvane.ini" || fail "shipped Halvane.ini changed"
echo "system layout: installed, seeded and run from $prefix"
