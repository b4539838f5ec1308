#!/usr/bin/env bash
# A clone alone builds and tests: no source, CMake file, script or test names
# a path outside the repository, neither by climbing above its top with ../
# nor by an absolute path into a workspace, a mount or somebody's home.
# System paths that Debian packages provide (/usr/share/..., /dev/...) and
# made-up paths a test feeds to the code as values are fine.
#   check_paths.sh SOURCE_DIR
set -euo pipefail
cd "$1"
self=tests/check_paths.sh

mapfile -t files < <(
  { ls CMakeLists.txt; find cmake scripts docs/man -type f 2>/dev/null || true
    find common halvane dravelle tools tests bench resources translations -type f \
      \( -name '*.h' -o -name '*.cpp' -o -name '*.in' -o -name '*.cmake' -o -name CMakeLists.txt \
         -o -name '*.sh' -o -name '*.py' -o -name '*.qrc' -o -name '*.ui' -o -name '*.ini' \
         -o -name '*.desktop' -o -name '*.xml' -o -name '*.h2m' \); } | grep -vx "$self" | sort -u)
[ "${#files[@]}" -ge 100 ] || { echo "only ${#files[@]} files found in $PWD: wrong tree?"; exit 1; }

problems=()
note() { problems+=("$1"); }

# Absolute paths into a workspace or a mount, anywhere; into a home folder in
# what the build and the scripts read (C++ tests use such paths as values).
workspace='(^|[^A-Za-z0-9_.~$}])/(work|mnt|media|opt|root|Users)/'
home='(^|[^A-Za-z0-9_.~$}])/home/'
# Climbing from the top of the tree: ${PROJECT_SOURCE_DIR}/.. and the like.
top='(\{(PROJECT_SOURCE_DIR|CMAKE_SOURCE_DIR|SOURCE_DIR)\}|CROSS_SOURCE_DIR[ "]*)/\.\.'

while IFS= read -r hit; do note "$hit"; done < <(grep -nHE "$workspace|$top" "${files[@]}" || true)
mapfile -t build_files < <(printf '%s\n' "${files[@]}" | grep -vE '\.(cpp|h)$')
while IFS= read -r hit; do note "$hit"; done < <(grep -nHE "$home" "${build_files[@]}" || true)
# Relative paths climb at most as far as the file's folder is deep; the
# scripts run from the top of the tree (each changes there first).
while IFS=: read -r f line climb; do
  depth=$(tr -cd / <<<"$f" | wc -c)
  case $f in scripts/*) depth=0 ;; esac
  [ $(( ${#climb} / 3 )) -le "$depth" ] || note "$f:$line: $climb leaves the tree"
done < <(grep -noHE '(\.\./)+' "${files[@]}" || true)

if [ "${#problems[@]}" -gt 0 ]; then
  echo "Paths outside the repository:"
  printf '  %s\n' "${problems[@]}"
  exit 1
fi
echo "${#files[@]} files name no path outside the repository"
