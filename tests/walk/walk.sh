#!/usr/bin/env bash
# A pupil's walk through the real course window: a virtual X server of its own, the real
# program on the xcb platform, and nothing but real pointer input (xdotool). OK on the title
# window; every chapter on the menu and every page row of every chapter; Next from the first
# page to the last; Previous back a few; Menu; "Hide Desktop"; Exit, then Exit on the title.
# Every page must show a 1024 x 768 window captioned with its chapter's title. With the desktop
# hidden, windows are also closed from their title bars, by the WM_DELETE_WINDOW message a
# window manager sends for the close button or Alt+F4: a page and the beryllium window give
# the menu back, the menu gives the title window (whose Cancel gives the menu again), and a
# second run closes the title window: the program ends. Closed from the window manager, the
# backdrop clears "Hide Desktop", and the menu closed over a page leaves no page behind. Any
# warning Qt writes fails the walk. A failure names the step the walk was on.
#
# usage: walk.sh PATH/TO/quillon PATH/TO/quillon-wm-close
# With WALK_SHOTS set to a folder, the steps of the closes (and a failure) are kept there as
# screenshots.
set -uo pipefail

program=${1:?usage: walk.sh PATH/TO/quillon PATH/TO/quillon-wm-close}
wm_close=${2:?usage: walk.sh PATH/TO/quillon PATH/TO/quillon-wm-close}
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "walk: $tool is not installed (scripts/setup.sh installs it)"
    exit 77
  fi
done

chapters=("The Elements" "Molecules" "Compounds" "Mixtures" "Chemical Formulas" "Naming Compounds"
          "Chemical Equations" "Atomic Structure" "Electron Shells" "Chemical Bonding")
lengths=(9 8 6 6 9 8 10 12 11 13)
last_page=92

work=$(mktemp -d)
xvfb_pid=""
course_pid=""
finish() {
  [ -n "$course_pid" ] && kill "$course_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

# A picture of the whole screen, named for the step, when WALK_SHOTS names a folder.
shot() { [ -z "${WALK_SHOTS:-}" ] || /usr/bin/import -window root "$WALK_SHOTS/$1.png"; }

where="start"
fail() {
  echo "walk: FAILED at $where: $*"
  shot failed
  echo "walk: windows shown:"
  windows | sed 's/^/  /'
  if [ -s "$work/course.log" ]; then
    echo "walk: the program said:"
    sed 's/^/  /' "$work/course.log" | tail -20
  fi
  exit 1
}

. "$(dirname "$0")/../xserver.sh"
start_virtual_server "$work" || { echo "walk: Xvfb did not start"; exit 1; }
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Every message of Qt's names its kind, so that a warning cannot pass for other output.
export QT_MESSAGE_PATTERN='Qt %{type}: %{if-category}%{category}: %{endif}%{message}'
# A session's runtime folder, as a desktop gives one (Qt warns without it).
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# One line per visible window of the course: id, width x height, left, top, caption.
windows() {
  local id
  for id in $(xdotool search --onlyvisible --class quillon 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
    printf '%s %sx%s %s %s %s\n' "$id" "$WIDTH" "$HEIGHT" "$X" "$Y" "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
}

# A warning from Qt so far fails the step the walk is on.
no_qt_warning() {
  local said
  said=$(grep -E '^Qt (warning|critical|fatal):' "$work/course.log") || return 0
  fail "Qt warned: $said"
}

# Waits (up to 20 s: CI machines can be slow and busy) until the named check holds; its
# arguments follow.
wait_until() {
  local i
  for i in $(seq 400); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}

# The title window: 364 x 438 pixels, found by its size.
title_shown() { title=$(windows | awk '$2 == "364x438"' | head -n1); [ -n "$title" ]; }
# The page windows: 1024 x 768, other than the menu.
menu_id=""
pages() { windows | awk -v menu="$menu_id" '$2 == "1024x768" && $1 != menu {print; found = 1} END {exit !found}'; }
one_page_other_than() { shown=$(pages) || return 1; [ "$(printf '%s\n' "$shown" | wc -l)" -eq 1 ] && [ "${shown%% *}" != "$1" ]; }
no_page() { [ -z "$(pages)" ]; }
menu_shown() { windows | awk -v menu="$menu_id" '$1 == menu {found = 1} END {exit !found}'; }
menu_gone() { ! menu_shown; }
title_gone() { ! title_shown; }
backdrop_shown() { windows | awk '$2 == "1280x1024" {found = 1} END {exit !found}'; }
backdrop_gone() { ! backdrop_shown; }
backdrop_id() { windows | awk '$2 == "1280x1024" {print $1; exit}'; }

# Real pointer input, at pixel positions within a window placed at (left, top).
left=0 top=0
at() { xdotool mousemove $((left + $1)) $((top + $2)); }
click_at() { at "$1" "$2"; xdotool click 1; }
# A spot inside a control given in twips (left, top, width, height) of its window.
twips_centre() { echo $((($1 + $3 / 2) / 15)) $((($2 + $4 / 2) / 15)); }

chapter_of() {
  local page=$1 c=0 first=1
  while [ $c -lt 10 ]; do
    if [ "$page" -lt $((first + lengths[c])) ]; then echo $c; return; fi
    first=$((first + lengths[c])); c=$((c + 1))
  done
  echo -1
}

# The single page window shown, other than window $1, captioned $2 and 1024 x 768.
page_as_expected() {
  one_page_other_than "$1" || return 1
  read -r page_id size page_left page_top caption <<<"$shown"
  [ "$caption" = "$2" ] && [ "$size" = "1024x768" ]
}

# Checks the single page window shown for `page`, other than window `old`; sets page_id. A
# window's native id or caption may settle a moment after it first shows, so this waits for
# the page as expected and reports what it saw last when it never comes.
check_page() {
  local page=$1 old=$2
  where="page $page"
  local want=${chapters[$(chapter_of "$page")]}
  if ! wait_until page_as_expected "$old" "$want"; then
    one_page_other_than "$old" || fail "no page window came up (or the old one stayed)"
    read -r page_id size page_left page_top caption <<<"$shown"
    [ "$size" = "1024x768" ] || fail "window is $size, not 1024x768"
    fail "caption \"$caption\", not \"$want\""
  fi
  left=$page_left top=$page_top
  no_qt_warning
}

# The course on the server; a start that could not connect to it at all (the server, not the
# course, at fault) is tried again on a new server.
title_or_course_gone() { title_shown || ! kill -0 "$course_pid" 2>/dev/null; }
start_course() {
  local attempt
  for attempt in 1 2; do
    "$program" >"$work/course.log" 2>&1 &
    course_pid=$!
    wait_until title_or_course_gone
    title_shown && return 0
    kill -0 "$course_pid" 2>/dev/null && return 1
    could_not_connect "$work/course.log" && [ "$attempt" = 1 ] || return 1
    echo "walk: the course could not connect to the server; starting both again"
    wait "$course_pid" 2>/dev/null
    course_pid=""
    restart_virtual_server "$work" || return 1
  done
}

# OK (or Cancel) on the title window: the menu comes up; sets menu_id, menu_left, menu_top.
menu_from_title() {
  read -r _ _ left top _ <<<"$title"
  click_at $(twips_centre 1320 5910 1335 375)
  menu_id=""
  wait_until pages >/dev/null || fail "the menu did not come up"
  read -r menu_id _ left top _ <<<"$(pages | head -n1)"
  wait_until title_gone || fail "the title window stayed"
  menu_left=$left menu_top=$top
  no_qt_warning
}

# "Hide Desktop" on the menu, then Exit: the title window comes up over the backdrop.
hide_desktop() {
  where="\"Hide Desktop\" on the menu"
  left=$menu_left top=$menu_top
  click_at $(twips_centre 120 240 1935 375)
  wait_until backdrop_shown || fail "the backdrop did not come up"
  menu_shown || fail "the menu went away"
  no_qt_warning
}
exit_menu() {
  where="Exit on the menu"
  left=$menu_left top=$menu_top
  click_at $(twips_centre 13560 10320 1515 495)
  wait_until title_shown || fail "the title window did not come back"
  wait_until menu_gone || fail "the menu stayed"
  no_qt_warning
}

# The window manager's close of window $1 (its title bar's button, Alt+F4).
close_window() { "$wm_close" "$1" || fail "the close request did not reach the window"; }

# The program ends by itself, with status 0.
program_ends() {
  for _ in $(seq 200); do
    kill -0 "$course_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$course_pid" 2>/dev/null && fail "the program did not end"
  wait "$course_pid"
  status=$?
  course_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  no_qt_warning
}

where="the title window"
start_course || fail "the title window did not come up"
where="OK on the title window"
menu_from_title

# Every page row of every chapter, opened from the menu and closed with Menu.
page=0
for c in $(seq 0 9); do
  for r in $(seq 0 $((lengths[c] - 1))); do
    page=$((page + 1))
    where="the menu, chapter \"${chapters[c]}\", row $r (page $page)"
    left=$menu_left top=$menu_top
    # A click on the chapter button opens the chapter's first page, whose set-up lists the
    # chapter on the menu; Menu closes it again. A hover alone would do, but a lagging program
    # may fold the move into the next one; the page's set-up cannot be skipped.
    click_at $(twips_centre 1920 $((1305 + 990 * c)) 3660 435)
    check_page $((page - r)) "$menu_id"
    click_at $(twips_centre 14520 10440 645 495) # Menu
    wait_until no_page || fail "Menu did not close the chapter's first page"
    where="the menu, chapter \"${chapters[c]}\", row $r (page $page)"
    left=$menu_left top=$menu_top
    click_at $(twips_centre 8160 $((1320 + 720 * r)) 5175 495)
    check_page $page "$menu_id"
    click_at $(twips_centre 14520 10440 645 495) # Menu
    where="Menu on page $page"
    wait_until no_page || fail "Menu did not close the page"
  done
done

# Next from the first page to the last.
left=$menu_left top=$menu_top
where="the menu, \"The Elements\""
click_at $(twips_centre 1920 1305 3660 435)
check_page 1 "$menu_id"
for page in $(seq 2 $last_page); do
  where="Next on page $((page - 1))"
  click_at $(twips_centre 13680 10440 765 495)
  check_page "$page" "$page_id"
done

# Previous back a few pages.
for page in $(seq $((last_page - 1)) -1 $((last_page - 4))); do
  where="Previous on page $((page + 1))"
  click_at $(twips_centre 11520 10440 885 495)
  check_page "$page" "$page_id"
done

where="Menu on page $page"
click_at $(twips_centre 14520 10440 645 495)
wait_until no_page || fail "Menu did not close the page"
menu_shown || fail "the menu is not shown"

hide_desktop

# Closed from its title bar, a page gives the menu back.
where="the menu, \"Atomic Structure\""
click_at $(twips_centre 1920 $((1305 + 990 * 7)) 3660 435)
check_page 57 "$menu_id"
where="closing page 57 from its title bar"
close_window "$page_id"
wait_until no_page || fail "the page stayed"
menu_shown || fail "the menu is not shown"
backdrop_shown || fail "the backdrop went away"

# So does the beryllium window of page 65.
where="the menu, row 8 of \"Atomic Structure\""
left=$menu_left top=$menu_top
click_at $(twips_centre 8160 $((1320 + 720 * 8)) 5175 495)
check_page 65 "$menu_id"
where="\"beryllium\" on page 65"
click_at $(twips_centre 240 720 1815 495)
check_page 65 "$page_id"
where="closing the beryllium window from its title bar"
close_window "$page_id"
wait_until no_page || fail "the beryllium window stayed"
menu_shown || fail "the menu is not shown"

# Closed from its title bar, the menu does what its Exit does: the title window comes up
# over the backdrop, and its Cancel gives the menu back.
where="closing the menu from its title bar"
close_window "$menu_id"
wait_until title_shown || fail "the title window did not come up"
wait_until menu_gone || fail "the menu stayed"
backdrop_shown || fail "the backdrop went away"
where="Cancel on the title window"
menu_from_title
backdrop_shown || fail "the backdrop went away"

# Closed from the window manager while a page covers it (a taskbar reaches it), the menu also
# leaves no page behind: none shows behind the title window, nor after Cancel, another page
# and Exit.
where="the menu, row 3 of \"Atomic Structure\""
click_at $(twips_centre 1920 $((1305 + 990 * 7)) 3660 435)
check_page 57 "$menu_id"
click_at $(twips_centre 14520 10440 645 495) # Menu
wait_until no_page || fail "Menu did not close the page"
left=$menu_left top=$menu_top
click_at $(twips_centre 8160 $((1320 + 720 * 3)) 5175 495)
check_page 60 "$menu_id"
shot menu-close-1-page-60-over-the-menu
where="closing the menu from the window manager under page 60"
close_window "$menu_id"
wait_until title_shown || fail "the title window did not come up"
wait_until menu_gone || fail "the menu stayed"
wait_until no_page || fail "page 60 stayed behind the title window"
no_qt_warning
shot menu-close-2-title-window-alone
where="Cancel on the title window after the menu's close"
menu_from_title
where="the menu, \"The Elements\", after the menu's close"
click_at $(twips_centre 1920 1305 3660 435)
check_page 1 "$menu_id"
click_at $(twips_centre 14520 10440 645 495) # Menu
wait_until no_page || fail "Menu did not close page 1"
exit_menu
no_page || fail "a page shows behind the title window"
shot menu-close-3-exit-leaves-no-page
where="Cancel on the title window after Exit"
menu_from_title

# Closed from the window manager (a taskbar reaches it), the backdrop clears "Hide Desktop":
# the next click on the box brings the backdrop back, and Exit and Cancel leave the desktop
# in view; closed under a page, it leaves the page in front.
where="closing the backdrop from the window manager"
backdrop_shown || fail "the backdrop went away"
shot backdrop-close-1-desktop-hidden
close_window "$(backdrop_id)"
wait_until backdrop_gone || fail "the backdrop stayed"
menu_shown || fail "the menu is not shown"
no_qt_warning
shot backdrop-close-2-backdrop-closed
where="\"Hide Desktop\" after the backdrop's close"
left=$menu_left top=$menu_top
click_at $(twips_centre 120 240 1935 375)
wait_until backdrop_shown || fail "the backdrop did not come up: the box had stayed ticked"
no_qt_warning
shot backdrop-close-3-box-ticks-again
# Closed under a page, the backdrop leaves the page in front: its Menu button takes the click.
where="the menu, row 3 of \"The Elements\""
left=$menu_left top=$menu_top
click_at $(twips_centre 8160 $((1320 + 720 * 3)) 5175 495)
check_page 4 "$menu_id"
where="closing the backdrop from the window manager under page 4"
close_window "$(backdrop_id)"
wait_until backdrop_gone || fail "the backdrop stayed"
shot backdrop-close-4-page-stays-in-front
click_at $(twips_centre 14520 10440 645 495) # Menu
wait_until no_page || fail "page 4 did not take its Menu click: it is no longer in front"
menu_shown || fail "the menu is gone: it was in front of page 4 and took the click (its Exit)"
exit_menu
backdrop_shown && fail "the backdrop came back with the title window"
where="Cancel on the title window after the backdrop's close"
menu_from_title
backdrop_shown && fail "the backdrop came back with the menu: HideDesktop stayed 1"
shot backdrop-close-5-cancel-keeps-the-desktop

exit_menu
where="Exit on the title window"
read -r _ _ left top _ <<<"$title"
click_at $(twips_centre 2760 5910 1335 375)
program_ends

# Again, with the desktop hidden: the title window closed from its title bar ends the program,
# backdrop and all.
where="the title window, second run"
start_course || fail "the title window did not come up"
where="OK on the title window, second run"
menu_from_title
hide_desktop
exit_menu
where="closing the title window from its title bar"
close_window "$(title_shown && echo "${title%% *}")"
program_ends
echo "walk: every page row, Next through pages 1 to $last_page, Previous, Menu, Hide Desktop, Exit and the closes from the title bars passed, with no warning from Qt"
