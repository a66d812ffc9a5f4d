#!/usr/bin/env bash
# scripts/run as a newcomer meets it: its package list holds no test tool, and in a fresh
# clone it builds the two programs and the help and nothing else, and leaves the sample book
# where the window's first GO reads it (and a book already there alone).
#   run_script_test.sh SOURCE_DIR WORK_DIR   (the clone goes into WORK_DIR)
set -euo pipefail
source_dir=$1
work_dir=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

run_list=$("$source_dir/scripts/setup" --list)
test_list=$("$source_dir/scripts/setup" --tests --list)
listed() { grep -qx "$1" <<<"$2"; }
for tool in libgtest-dev libgmock-dev libfuse3-dev xvfb xdotool openbox imagemagick clang lintian appstream chromium \
            parallel txt2html dbus-x11 at-spi2-core python3-pyatspi locales dpkg-dev; do
  listed "$tool" "$run_list" && fail "scripts/run would install the test tool $tool"
  listed "$tool" "$test_list" || fail "scripts/test would not install $tool"
done
for needed in cmake g++ qt6-base-dev fp-utils fonts-dejavu-core; do
  listed "$needed" "$run_list" || fail "scripts/run would not install $needed"
done
while read -r package; do
  listed "$package" "$test_list" || fail "scripts/test would leave out $package, which running needs"
done <<<"$run_list"

mkdir -p "$work_dir"
clone=$(mktemp -d "$work_dir/fresh-clone.XXXXXX")
trap 'rm -rf "$clone"' EXIT
# The files a clone would hold, as they are in the tree now, without any build.
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
   while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
   xargs -0 cp --parents -t "$clone")

# Where the build goes through ccache, the clone's objects are the tree's own: its folder
# need not count.
export CCACHE_NOHASHDIR=true
set +e
output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$clone/scripts/run" 2>&1)
status=$?
set -e
[ "$status" -eq 1 ] || fail "scripts/run without a display ended with $status, not 1: $output"
grep -q "There is no display" <<<"$output" || fail "scripts/run did not say that there is no display: $output"

built=$(cd "$clone/build" && find . -path ./CMakeFiles -prune -o -path '*/CMakeFiles' -prune -o \
          -type f -executable -print | sort | tr '\n' ' ')
[ "$built" = "./quire-press ./quire-press-window " ] || fail "the run's build holds other programs: $built"
[ -z "$(find "$clone/build" -name CTestTestfile.cmake)" ] || fail "the run's build registered tests"
[ -s "$clone/build/help.chm" ] || fail "the run's build holds no help.chm"
cmp -s "$clone/build/input.txt" "$source_dir/assets/sample-book.txt" || fail "build/input.txt is not the sample book"

# The window's first GO turns build/input.txt into build/output.html: the same run as this one.
if "$clone/build/quire-press" --convert --quiet --page "$clone/build/output.html" "$clone/build/input.txt"; then
  page=$(iconv -f WINDOWS-1251 -t UTF-8 "$clone/build/output.html")
  paragraphs=$(grep -o '&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;[^&<]' <<<"$page" | wc -l)
  [ "$paragraphs" -eq 5 ] || fail "the sample book's page holds $paragraphs indented paragraphs, not 5"
  grep -q "Наборщик Пётр Ильич" <<<"$page" || fail "the sample book's text is not in its page"
else
  fail "the sample book gives no page"
fi

echo "Своя книга" >"$clone/build/input.txt"
env -u DISPLAY -u WAYLAND_DISPLAY "$clone/scripts/run" >/dev/null 2>&1 || true
[ "$(cat "$clone/build/input.txt")" = "Своя книга" ] || fail "a second scripts/run replaced the user's book"

[ "$failures" -eq 0 ] && echo "scripts/run: $(wc -l <<<"$run_list") packages to run, $(wc -l <<<"$test_list") to test"
exit $((failures > 0))
