#!/usr/bin/env bash
# The real-window test: the desktop game in a virtual X display (Xvfb), played with the mouse
# through xdotool, a screenshot of each screen written with scrot.
#
#   tests/window/window_play.sh GAME FIXTURES OUTDIR FLOW
#
# GAME is the petchain executable, FIXTURES a resource folder searched first (its levels 1 and 2
# are won by one chain along the bottom row), OUTDIR where the screenshots and the game's log go.
# FLOW is what is played: "full" (title, map, level 1 through its start dialog, the win, the
# map's unlock of level 2 and its start dialog, and level 2 started from it).
# Exits 77 (ctest: skipped) with a message when Xvfb, xdotool or scrot is missing.
set -euo pipefail

game=$1 fixtures=$2 out=$3 flow=$4
case "$flow" in full) ;; *) echo "window test: FLOW is full"; exit 2 ;; esac
for tool in Xvfb xdotool scrot; do
  if ! command -v "$tool" >/dev/null; then
    echo "window test skipped: $tool is not installed (scripts/setup installs it)"
    exit 77
  fi
done
mkdir -p "$out"
rm -f "$out"/*.png

# The design is 720 x 1280 points; the window is 540 x 960 pixels, so one point is 0.75 pixels.
readonly W=540 H=960
data=$(mktemp -d)
mkdir -p "$data/progress"
xvfb_pid="" game_pid=""
cleanup() {
  local status=$?
  set +e
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
  rm -rf "$data"
  exit "$status"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number: tests running side by side (or stale
# locks of killed servers) never hand two servers the same display.
Xvfb -displayfd 3 -screen 0 ${W}x${H}x24 -nolisten tcp 3>"$data/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$data/display" ] && break; sleep 0.1; done
[ -s "$data/display" ] || { echo "window test: Xvfb did not start"; cat "$out/xvfb.log"; exit 1; }
display=":$(head -n 1 "$data/display")"
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "window test: Xvfb did not start on $display"; exit 1; }

# A loaded machine can refuse the game its first connection to a server that has just started:
# a game that ends before its window shows is started again, twice at most.
window=""
for attempt in 1 2 3; do
  SDL_AUDIODRIVER=dummy "$game" --data-dir "$data/progress" --resources "$fixtures" --windowed ${W}x${H} \
    >"$out/game.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ] && break
  echo "window test: the game ended before its window showed (attempt $attempt):"; cat "$out/game.log"
  wait "$game_pid" 2>/dev/null
  game_pid=""
  [ "$attempt" = 3 ] && exit 1
  sleep 1
done
[ -n "$window" ] || { echo "window test: the game's window did not appear"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT

# Design point (x, y up from the bottom) to screen pixels.
px() { echo $((X + $1 * WIDTH / 720)); }
py() { echo $((Y + (1280 - $1) * HEIGHT / 1280)); }
tap() {
  xdotool mousemove "$(px "$1")" "$(py "$2")" sleep 0.05 mousedown 1 sleep 0.1 mouseup 1
}
# drag X1 Y1 X2 Y2 ...: presses at the first point and moves through the others in small steps.
drag() {
  local x=$1 y=$2
  shift 2
  xdotool mousemove "$(px "$x")" "$(py "$y")" sleep 0.05 mousedown 1 sleep 0.1
  while [ $# -ge 2 ]; do
    local tx=$1 ty=$2
    shift 2
    for step in 1 2 3 4 5; do
      xdotool mousemove "$(px $((x + (tx - x) * step / 5)))" "$(py $((y + (ty - y) * step / 5)))" sleep 0.03
    done
    x=$tx y=$ty
  done
  xdotool sleep 0.1 mouseup 1
}
shot() { scrot --overwrite --autoselect "$X,$Y,$WIDTH,$HEIGHT" "$out/$1.png"; }
alive() { kill -0 "$game_pid" 2>/dev/null || { echo "window test: the game ended at $1"; cat "$out/game.log"; exit 1; }; }
# Waits until the game's analytics say `event` (of level `level`) happened.
await_event() {
  local event=$1 level=$2
  for _ in $(seq 150); do
    grep -q "\"event\":\"$event\".*\"value\":$level}" "$data/progress/analytics.jsonl" 2>/dev/null && return 0
    alive "$event"
    sleep 0.1
  done
  echo "window test: no \"$event\" of level $level within 15 s"
  cat "$out/game.log"
  exit 1
}

case "$flow" in
  full)  # title, map, level 1 through its start dialog, the win, the map's unlock of level 2
    # Title: Play (w/2, 0.45 x the 1280-point background).
    sleep 2
    shot 1-title
    tap 360 576
    sleep 2
    # The map of a fresh player: level 1's button (page 1, table position 430,960 -> 510,200).
    shot 2-map
    tap 510 200
    sleep 1
    shot 3-start-dialog
    tap 360 310  # start (0, -330 from the centre)
    sleep 0.8
    shot 4-banner
    await_event into_level 1
    sleep 3  # the board settles and takes input
    shot 5-play
    # The bottom row is green: one chain of three wins level 1.
    drag 60 240 160 240 260 240
    await_event win_level 1
    sleep 4  # the win dialog counts the score and drops its buttons in
    shot 6-win
    tap 530 310  # next level (cx + 170, cy - 330)
    sleep 0.6  # the map: the marker glides from level 1 to level 2 as level 2 opens
    shot 7-unlock
    sleep 2
    shot 8-level2-start-dialog
    tap 360 310
    await_event into_level 2
    ;;
esac
# The game closes as a player would close it, writing its frame report to its log.
kill "$game_pid" && wait "$game_pid" && game_pid="" && grep "frame report" "$out/game.log"
echo "window test: passed; screenshots in $out"
