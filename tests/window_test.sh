#!/usr/bin/env bash
# Opens the real window on a display of its own, clicks the start button, sees in the save that the
# game has begun, and quits it with SIGTERM. Starts that cannot work must end with one line, which
# they also show in a box.
set -euo pipefail
program=$(readlink -f "${1:-$(dirname "$0")/../build/release/featherfield}")
patience=90 # Seconds for each step; the logo and the intro take about nine.

work=$(mktemp -d)
server='' game=''
clean_up() {
  [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
  [[ -z $server ]] || kill "$server" 2>/dev/null || true
  wait 2>/dev/null
  rm -rf "$work"
}
trap clean_up EXIT

fail() {
  echo "FAILED: $1" >&2
  tail -n 20 "$work"/*.log >&2
  exit 1
}

running() { kill -0 "$1" 2>/dev/null; }

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
  local deadline=$((SECONDS + patience))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "gave up waiting for $1"
    sleep 0.2
  done
}

# The box in which a start that cannot go on says why, for a player who never sees standard error.
failure_box() {
  xwininfo -root -tree 2>/dev/null | grep -o '0x[0-9a-f]* "Featherfield stopped"' | cut -d' ' -f1
}

# refuses WHAT BOX COMMAND...: the command must end with a failure and one line that says why. Where
# BOX is "box", it shows the line in a box too, and ends once the box is closed.
refuses() {
  local said status box=no deadline=$((SECONDS + patience)) id
  # A pipe, which a limit on the size of files does not stop.
  (
    ended=0
    "${@:3}" 2>&1 || ended=$?
    echo "$ended" >"$work/refused.status"
  ) | cat >"$work/refused.log" &
  local refused=$!
  while running "$refused"; do
    ((SECONDS < deadline)) || fail "$1 did not end"
    id=$(failure_box || true)
    if [[ -n $id ]]; then
      box=yes
      xdotool key --window "$id" Return 2>/dev/null || true
    fi
    sleep 0.2
  done
  wait "$refused"
  status=$(<"$work/refused.status") said=$(<"$work/refused.log")
  [[ $status -gt 0 && -n $said && $said != *$'\n'* ]] ||
    fail "$1 ended with status $status, saying: $said"
  [[ $2 != box || $box == yes ]] || fail "$1 showed no box saying: $said"
}

display_is_up() {
  running "$server" || fail "Xvfb did not start"
  [[ -s $work/display ]]
}

window_is_shown() {
  running "$game" || fail "the game ended before it showed a window"
  window=$(xdotool search --onlyvisible --name Featherfield | head -n 1)
}

# The renderer is named once the first frame is shown.
draws_with() {
  running "$game" || fail "the game ended before it drew"
  local said
  said=$(grep -o "Drawing with SDL's [a-z0-9]* renderer" game.log) || return 1
  [[ $said == "Drawing with SDL's $1 renderer" ]] || fail "the game drew with another renderer: $said"
}

# The first food is given as the field opens, which only the start button leads to.
has_begun() {
  [[ $(sqlite3 -readonly "$work/data/save.db" \
    "SELECT value FROM save WHERE key = 'firstRewoard'" 2>/dev/null) == 0 ]]
}

click_start() {
  running "$game" || fail "the game ended by itself"
  local WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 80 / 100)) click 1
  has_begun
}

has_quit() { ! running "$game"; }

# Without -noreset the server starts afresh whenever its last client, such as xdotool, leaves.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  3>"$work/display" 2>"$work/xvfb.log" &
server=$!
await "the display" display_is_up
DISPLAY=:$(<"$work/display")
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

cd "$work" # The game must find its resources from anywhere.
"$program" --data data >game.log 2>&1 &
game=$!
await "the window" window_is_shown
# SDL's own variable, when it names a renderer, is honoured.
if [[ -n ${SDL_RENDER_DRIVER-} ]]; then
  await "a frame drawn with the $SDL_RENDER_DRIVER renderer" draws_with "$SDL_RENDER_DRIVER"
fi

refuses "a second instance" box "$program" --data data
refuses "an unknown option" box "$program" --data other --fly
refuses "a start without a display" "no box" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "$program" --data other
refuses "a folder that takes no writes" box prlimit --fsize=0 "$program" --data full
grep -q "The disk is full" "$work/refused.log" || fail "a full disk was told as: $(<"$work/refused.log")"

# On a machine without a sound card too, the reason is all that is said.
# The copy has its resources beside it, as a build has, wherever the program keeps them.
resources=$(dirname "$program")/resources
[[ -d $resources ]] || resources=$(dirname "$program")/../share/games/featherfield
mkdir broken
cp "$program" broken/
cp -RL "$resources" broken/resources
rm broken/resources/tables/doves_season1.csv
refuses "a missing table" box env -u SDL_AUDIODRIVER "broken/$(basename "$program")" --data other

if has_begun; then fail "the game began without a click"; fi
await "the click to begin the game" click_start

kill -TERM "$game"
await "the game to quit" has_quit
wait "$game" || fail "SIGTERM ended the game with status $?"
game=''
has_begun || fail "the save did not outlast the game"
# Standard error is for whoever looks into a fault: in English, each thing once, and true.
[[ -z $(LC_ALL=C grep -n '[^ -~]' game.log) ]] || fail "the game logged other than English"
[[ -z $(sort game.log | uniq -d) ]] || fail "the game said a line twice: $(sort game.log | uniq -d)"
if grep -q "software renderer.*vsync on" game.log; then
  fail "the software renderer, whose frames never wait, claims vsync"
fi
echo "The window opened, took a click and quit cleanly."
