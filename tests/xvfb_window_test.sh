#!/usr/bin/env bash
# The built program in a real X server: GO clicked at its place writes the page byte for
# byte, for the worked example and for every source of the line-end table, Stop clicked
# during a long run leaves no page and the window idle again, a file handed over on the
# command line is the source of the next GO, its page written beside it, and under a
# file-size limit smaller than the page the program reports the failure and lives on. Then,
# under a window manager (openbox) that gives the window the keyboard: Return clicks GO, F1
# opens the help (as HTML pages where the desktop has no CHM viewer), Space right after GO
# stops the run, and the menu key on the source field chooses its encoding; the desktop's xdg-open and xdg-mime are fakes that record what they get.
# Last, an installed program's first GO reads ~/Documents/input.txt.
# Usage: xvfb_window_test.sh PROGRAM FIXTURES LINE_END_PAGES
# (PROGRAM is quire-press; the window program it becomes, quire-press-window, lies beside it.)
set -euo pipefail
program=$1
window_program="$(dirname "$program")/quire-press-window"
fixtures=$2
line_end_pages=$3

for tool in Xvfb xdotool iconv; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup installs it)"; exit 77; }
done

work=$(mktemp -d)
server="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null && wait "$app" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A display number nobody uses: the server picks it and tells us. Servers that other tests
# start at the same moment may race for a number and lose it, so one that takes no client
# is started again, a little later each time.
for attempt in $(seq 20); do
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$work/display" 2>>"$work/xvfb.log" &
  server=$!
  for _ in $(seq 200); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$work/display" ] && xdpyinfo -display ":$(cat "$work/display")" >/dev/null 2>&1 && break
  kill "$server" 2>/dev/null; wait "$server" 2>/dev/null || true
  server=""
  sleep "0.$attempt"
done
[ -n "$server" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
export QT_QPA_PLATFORM=xcb

# The program and the window program it becomes, side by side in a folder, as installed.
copy_program() {
  cp "$program" "$1/quire-press"
  cp "$window_program" "$1/quire-press-window"
}

# The program's folder is where its binary lies: the default paths point into that folder,
# $program_folder, $work unless set. Arguments go to the program; file_size_limit, when set,
# is a limit in KiB it runs under.
start_program() {
  local folder=${program_folder:-$work}
  copy_program "$folder"
  (if [ -n "${file_size_limit:-}" ]; then ulimit -f "$file_size_limit"; fi
   exec "$folder/quire-press" "$@" 2>"$work/program.log") &
  app=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quire™$' | head -1)
  [ -n "$window" ] || fail "the window did not show"
}

# Clicks through XTest at a point of the window's client area.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2"
  xdotool click 1
}

title() { xdotool getwindowname "$window"; }

# Answers the message a stopped run shows and waits for the idle caption again; $1 says what
# stopped it.
answer_stop_message() {
  local box
  box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Warning!$' | head -1 || true)
  [ -n "$box" ] || fail "$1 showed no message"
  xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_for 20 sh -c "[ \"\$(xdotool getwindowname $window)\" = 'Quire™' ]" || fail "the caption is '$(title)' after $1"
}

# The window starts centred on the 1024 x 768 screen, its client area 521 x 324.
expect_centred() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" -eq 521 ] && [ "$HEIGHT" -eq 324 ] || fail "the client area is ${WIDTH}x${HEIGHT}"
  [ $((X - (1024 - 521) / 2)) -ge -1 ] && [ $((X - (1024 - 521) / 2)) -le 1 ] &&
    [ $((Y - (768 - 324) / 2)) -ge -1 ] && [ $((Y - (768 - 324) / 2)) -le 1 ] || fail "the window is at $X,$Y"
}

wait_for() {  # wait_for SECONDS COMMAND...
  local deadline=$((SECONDS + $1)); shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}

# A book of empty lines, a pass each that adds nothing to the page, as many as the command
# line takes about 0.3 s for on this machine at this moment (the fastest of three runs of a
# measuring book); the window, which gives its events a turn on every pass, is slower still.
write_long_book() {  # write_long_book FILE
  local measure="$work/measure.txt" times=""
  head -c 4000000 /dev/zero | tr '\0' '\n' >"$measure"
  for _ in 1 2 3; do
    local start
    start=$(date +%s%N)
    "$program" --convert --quiet --force "$measure" || fail "the command line did not convert the measuring book"
    times="$times $(($(date +%s%N) - start))"
  done
  head -c "$(awk -v times="$times" 'BEGIN {
    n = split(times, ns, " "); fastest = ns[1]
    for (i = 2; i <= n; i++) if (ns[i] < fastest) fastest = ns[i]
    lines = 4000000 * 0.3e9 / fastest; printf "%d", (lines > 4000000 ? lines : 4000000) }')" /dev/zero |
    tr '\0' '\n' >"$1"
  rm -f "$measure" "${measure%.txt}.html"
}

# Gives the window the input of "$@" (xdotool's arguments) while it is held: a run seen
# under way cannot end before the input has come, however fast the machine.
while_held() {
  local status=0
  kill -STOP "$app"
  xdotool "$@" || status=$?
  kill -CONT "$app"
  return $status
}

go_x=56 go_y=124      # Command1: 16,112 81x25
stop_x=56 stop_y=204  # Command3: 16,192 81x25

# --- GO writes the page ----------------------------------------------------------------
printf 'One.\r\n\r\n%s' "$(printf 'Два.' | iconv -f UTF-8 -t WINDOWS-1251)" >"$work/input.txt"
sed 's/$/\r/' "$fixtures/worked_example.html" | iconv -f UTF-8 -t WINDOWS-1251 >"$work/expected.html"
start_program
expect_centred
click_at $go_x $go_y
wait_for 20 test -s "$work/output.html" || fail "GO wrote no page"
wait_for 5 sh -c "[ \"\$(xdotool getwindowname $window)\" = 'Quire™' ]" || fail "the caption is '$(title)' after the run"
cmp "$work/expected.html" "$work/output.html" || fail "the page differs from the expected one"
echo "ok - GO writes the page byte for byte"

# --- The line-end table ----------------------------------------------------------------
mkdir "$work/line-ends"
"$line_end_pages" "$work/line-ends"
for source in "$work"/line-ends/*.txt; do
  name=$(basename "$source" .txt)
  rm -f "$work/output.html"
  cp "$source" "$work/input.txt"
  click_at $go_x $go_y
  wait_for 20 test -s "$work/output.html" || fail "$name: GO wrote no page"
  wait_for 5 sh -c "[ \"\$(xdotool getwindowname $window)\" = 'Quire™' ]" || fail "$name: the caption is '$(title)'"
  cmp "${source%.txt}.html" "$work/output.html" || fail "$name: the page differs from the expected one"
done
echo "ok - every source of the line-end table gives its page"

# --- Stop during a long run ------------------------------------------------------------
rm "$work/output.html"
write_long_book "$work/input.txt"
click_at $go_x $go_y
wait_for 20 sh -c "xdotool getwindowname $window | grep -q '^0 - '" || fail "no countdown in the caption: '$(title)'"
while_held mousemove --window "$window" $stop_x $stop_y click 1
answer_stop_message Stop
[ ! -e "$work/output.html" ] || fail "a stopped run wrote a page"
kill -0 "$app" || fail "the program ended"
echo "ok - Stop ends a long run without a page"
mv "$work/input.txt" "$work/long.txt"  # for Space, below

# --- A file handed over ----------------------------------------------------------------
kill "$app" && wait "$app" 2>/dev/null || true
app=""
mkdir "$work/книги"
printf 'One.\r\n\r\n%s' "$(printf 'Два.' | iconv -f UTF-8 -t WINDOWS-1251)" >"$work/книги/роман.txt"
start_program "$work/книги/роман.txt"
click_at $go_x $go_y
wait_for 20 test -s "$work/книги/роман.html" || fail "GO wrote no page beside the file handed over"
cmp "$work/expected.html" "$work/книги/роман.html" || fail "the page of the file handed over differs"
[ ! -e "$work/output.html" ] || fail "GO wrote the default page instead"
echo "ok - a file handed over is the source, its page written beside it"

# --- A file-size limit smaller than the page -------------------------------------------
kill "$app" && wait "$app" 2>/dev/null || true
app=""
awk 'BEGIN { for (i = 0; i < 20000; i++) printf "A paragraph of a long book.\r\n" }' >"$work/input.txt"
file_size_limit=64 start_program
click_at $go_x $go_y
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Warning!$' | head -1)
[ -n "$box" ] || fail "a write past the file-size limit showed no message"
kill -0 "$app" || fail "the program died at the file-size limit"
[ ! -e "$work/output.html" ] || fail "a page was left under the file-size limit"
ls -A "$work" | grep -q '^\.output' && fail "a temporary file was left: $(ls -A "$work")"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_for 10 sh -c "! xdotool search --onlyvisible --name '^Warning!$' >/dev/null" || fail "the message stayed"
kill -0 "$app" || fail "the program ended after the message"
echo "ok - a file-size limit is reported and the program lives on"

# --- Keys, under a window manager ------------------------------------------------------
if ! command -v openbox >/dev/null; then
  echo "ok - # SKIP the keys: they need openbox (scripts/setup installs it)"
else
  kill "$app" && wait "$app" 2>/dev/null || true
  app=""
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  trap 'kill "$wm" 2>/dev/null || true; cleanup' EXIT
  wait_for 10 sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" || fail "openbox did not start"

  # Laid out as the package lays it out, the HTML help two folders up from the program's.
  folder="$work/usr/lib/quire-press"
  pages="$work/usr/share/doc/quire-press/html"
  mkdir -p "$folder" "$pages" "$work/bin"
  printf 'ITSF' >"$folder/help.chm"
  printf '<html></html>' >"$pages/index.html"
  printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
  printf '#!/bin/sh\n[ "$1 $2 $3" = "query default application/vnd.ms-htmlhelp" ] && [ -e "%s/chm-viewer" ] && echo xchm.desktop\nexit 0\n' \
    "$work" >"$work/bin/xdg-mime"
  chmod +x "$work/bin/xdg-open" "$work/bin/xdg-mime"
  export PATH="$work/bin:$PATH"

  printf 'One.\r\n\r\n%s' "$(printf 'Два.' | iconv -f UTF-8 -t WINDOWS-1251)" >"$folder/input.txt"
  program_folder=$folder
  start_program
  wait_for 10 sh -c "[ \"\$(xdotool getwindowfocus)\" = $window ]" || fail "the window did not get the keyboard"
  xdotool key Return
  wait_for 20 test -s "$folder/output.html" || fail "Return on GO wrote no page"
  wait_for 5 sh -c "[ \"\$(xdotool getwindowname $window)\" = 'Quire™' ]" || fail "the caption is '$(title)' after the run"
  cmp "$work/expected.html" "$folder/output.html" || fail "the page differs from the expected one"
  echo "ok - Return on GO writes the page"

  opened() { [ -f "$work/opened" ] && [ "$(wc -l <"$work/opened")" -ge "$1" ]; }
  touch "$work/chm-viewer"
  xdotool key F1
  wait_for 10 opened 1 || fail "F1 opened nothing"
  [ "$(sed -n 1p "$work/opened")" = "file://$folder/help.chm" ] || fail "F1 opened '$(sed -n 1p "$work/opened")'"
  echo "ok - F1 opens the help"
  rm "$work/chm-viewer"
  xdotool key F1
  wait_for 10 opened 2 || fail "F1 opened nothing without a CHM viewer"
  [ "$(sed -n 2p "$work/opened")" = "file://$pages/index.html" ] || fail "F1 opened '$(sed -n 2p "$work/opened")'"
  echo "ok - without a CHM viewer F1 opens the HTML help"

  rm "$folder/output.html"
  mv "$work/long.txt" "$folder/input.txt"
  # Space waits for the countdown: a key queued while Stop was still greyed is dropped.
  xdotool key Return
  wait_for 20 sh -c "xdotool getwindowname $window | grep -q '^0 - '" || fail "no countdown after Return: '$(title)'"
  while_held key space
  answer_stop_message Space
  [ ! -e "$folder/output.html" ] || fail "a run stopped by Space wrote a page"
  kill -0 "$app" || fail "the program ended"
  echo "ok - Space right after GO stops the run"

  # The menu key on the source field opens its menu; its last entry leads to the encodings,
  # "Авто" first, then UTF-8, the UTF-16 and UTF-32 pairs, windows-1251 and KOI8-R. Three
  # KOI8-R letters are too few for the detector: only the choice reads them right.
  printf 'One.\r\n\r\n%s' "$(printf 'Два.' | iconv -f UTF-8 -t KOI8-R)" >"$folder/input.txt"
  rm -f "$folder/output.html"
  # The window takes its input in the order the server sent it, and sends keys to the menu
  # open at the moment: each key finds the menu the key before it opened, and GO is clicked
  # once the choice is made, however long the menus take to show.
  click_at 100 36
  xdotool key Menu Up Right Down Down Down Down Down Down Down Return
  click_at $go_x $go_y
  wait_for 20 test -s "$folder/output.html" || fail "GO after the encoding's choice wrote no page"
  cmp "$work/expected.html" "$folder/output.html" || fail "the source was not read in the KOI8-R chosen by the menu key"
  echo "ok - the menu key on the source field chooses its encoding"
fi

# --- An installed program's first GO ---------------------------------------------------
# Its folder is root's, as /usr/lib/quire-press is; the user, nobody, may not write there.
if [ "$(id -u)" -ne 0 ] || ! command -v setpriv >/dev/null; then
  echo "ok - # SKIP an installed program's defaults: becoming nobody takes root and setpriv"
  exit 0
fi
kill "$app" && wait "$app" 2>/dev/null || true
app=""
chmod 0755 "$work"
mkdir -p "$work/installed" "$work/home/Documents"
copy_program "$work/installed"
cp "$work/книги/роман.txt" "$work/home/Documents/input.txt"
chown -R nobody: "$work/home"
HOME="$work/home" setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups \
  "$work/installed/quire-press" 2>"$work/program.log" &
app=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quire™$' | head -1)
[ -n "$window" ] || fail "the installed program's window did not show: $(cat "$work/program.log")"
click_at $go_x $go_y
wait_for 20 test -s "$work/home/Documents/output.html" || fail "GO wrote no page into the documents folder"
cmp "$work/expected.html" "$work/home/Documents/output.html" || fail "the installed program's page differs"
[ ! -e "$work/installed/output.html" ] || fail "the page went beside the program"
echo "ok - an installed program reads and writes in the documents folder"
