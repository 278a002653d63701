#!/usr/bin/env bash
# Draws the pictures of the forms and the disc's presentation pages with ImageMagick, our own
# for this project. Usage: draw-pictures.sh OUTPUT_DIR
#   forms: notepad.bmp computer.bmp glyph_ok.bmp glyph_cancel.bmp glyph_close.bmp install.bmp
#          uninstall.bmp logo.bmp rule.bmp background.jpg
#   pages: menuN.bmp menuNc.bmp dorvN.bmp (N = 1..9)
#   dictionary: flag_gr.bmp flag_en.bmp tool_*.bmp (toolbar glyphs) orangeline.bmp main_bg.jpg
#          dorv_small.bmp search.bmp autotr.bmp cancel_autotr.bmp about.jpg (the about box)
#          descr_prompt.bmp glyph_ok2.bmp glyph_cancel2.bmp (the full-text prompt)
# Transparent bitmaps have their transparent colour in the bottom-left pixel; it is chosen near
# the colour they lie on, so anti-aliased edges blend in.
set -euo pipefail
out=$1
mkdir -p "$out"
cd "$out"

font() {  # a face with Greek letters; ImageMagick's default otherwise
  local f
  f=$(fc-match -f '%{file}' "$1" 2>/dev/null || true)
  [ -n "$f" ] && [ -f "$f" ] && echo "$f" || echo ""
}
SANS=$(font 'DejaVu Sans')
BOLD=$(font 'DejaVu Sans:bold')
COND=$(font 'DejaVu Sans Condensed:bold')
SERIF=$(font 'DejaVu Serif:bold')
[ -n "$BOLD" ] || BOLD=$SANS
[ -n "$COND" ] || COND=$BOLD
[ -n "$SERIF" ] || SERIF=$BOLD
f() { [ -n "$1" ] && printf -- '-font\n%s\n' "$1"; }
bmp() { convert "$@"; }  # the last argument is BMP3:name
mapfile -t FB < <(f "$BOLD")
mapfile -t FC < <(f "$COND")
mapfile -t FS < <(f "$SERIF")
mapfile -t FN < <(f "$SANS")

NAVY='#102a5c'
PAPER='#f3ecdd'
FACE='#eeeeee'

# --- the presentation window ---------------------------------------------------------------
# Background (JPEG): a navy band with a lighter arc at the top, the paper below with a faint
# grid, a soft shadow under the band.
convert -size 750x64 gradient:"$NAVY"-'#1d4380' -rotate 270 -resize 750x64\! \
  \( -size 750x64 xc:none -fill '#ffffff14' -draw "ellipse 600,120 420,90 180,270" \) -composite top.png
lines=()
for x in $(seq 12 24 750); do lines+=(-draw "line $x,0 $x,406"); done
convert -size 750x406 xc:"$PAPER" -fill none -stroke '#ede5d3' "${lines[@]}" paper.png
convert top.png paper.png -append \
  \( -size 750x6 gradient:'#00000040'-'#00000000' \) -geometry +0+64 -composite \
  -fill '#c9b994' -draw "roundrectangle 211,407 760,480 7,7" \
  -fill '#d9ccb0' -draw "roundrectangle 212,409 760,480 6,6" \
  -quality 90 background.jpg
rm -f top.png paper.png

# Logo 333 x 57 on the navy band: a book mark and the publisher's name.
convert -size 333x57 xc:"$NAVY" \
  -fill '#f2c14e' -draw "roundrectangle 6,8 40,50 4,4" -fill "$NAVY" -draw "rectangle 21,8 25,50" \
  -fill '#ffffff' -draw "polygon 28,8 36,8 36,30 32,26 28,30" \
  "${FS[@]}" -pointsize 24 -fill '#ffffff' -annotate +50+30 'Εκδόσεις Dorvaki' \
  "${FN[@]}" -pointsize 11 -fill '#f2c14e' -annotate +52+48 'Λεξικά · Γλώσσα · Γνώση' \
  -type TrueColor BMP3:logo.bmp

# The 2-pixel rule under the band.
convert -size 750x1 xc:'#f2c14e' -size 750x1 xc:'#8a6d1e' -append -type TrueColor BMP3:rule.bmp

# Install icon 18 x 18 on the paper: a disc with a green arrow.
convert -size 18x18 xc:'#d9ccb0' -fill '#c0c8d8' -stroke '#405070' -draw "circle 8,9 8,2" \
  -fill "$PAPER" -draw "circle 8,9 8,7" -stroke none -fill '#1f9a3a' \
  -draw "polygon 11,7 17,7 17,3" -draw "polygon 10,10 17,10 13.5,15" -draw "rectangle 12,4 15,10" \
  -type TrueColor BMP3:install.bmp

# --- glyphs (18 x 18, on the button face) -----------------------------------------------------
convert -size 18x18 xc:"$FACE" -stroke '#138a2c' -strokewidth 3 -fill none \
  -draw "polyline 3,9 7,13 15,4" -type TrueColor BMP3:glyph_ok.bmp
convert -size 18x18 xc:"$FACE" -stroke '#c62020' -strokewidth 3 -fill none \
  -draw "line 4,4 14,14" -draw "line 14,4 4,14" -type TrueColor BMP3:glyph_cancel.bmp
convert -size 18x18 xc:"$FACE" -fill '#8b5a2b' -stroke '#4a2e12' -draw "rectangle 3,2 12,16" \
  -fill '#f2c14e' -stroke none -draw "rectangle 5,4 10,14" -fill '#4a2e12' -draw "rectangle 8,9 9,10" \
  -fill '#c62020' -draw "polygon 12,9 17,9 14.5,6" -draw "polygon 12,9 17,9 14.5,12" \
  -type TrueColor BMP3:glyph_close.bmp

# --- the folder dialog ----------------------------------------------------------------------------
# Note pad with a pen, 64 x 64.
convert -size 64x64 xc:"$FACE" \
  -fill '#00000030' -draw "rectangle 12,9 54,60" \
  -fill '#fffbe6' -stroke '#8a7a50' -draw "rectangle 9,6 51,57" \
  -stroke '#9ab8e0' \
  -draw "line 13,18 47,18" -draw "line 13,24 47,24" -draw "line 13,30 47,30" \
  -draw "line 13,36 47,36" -draw "line 13,42 47,42" -draw "line 13,48 47,48" \
  -stroke '#c03030' -draw "line 17,6 17,57" \
  -stroke '#606060' -fill '#909090' \
  -draw "circle 14,6 14,8" -draw "circle 22,6 22,8" -draw "circle 30,6 30,8" -draw "circle 38,6 38,8" -draw "circle 46,6 46,8" \
  -stroke '#1c3f7a' -fill '#2f6db0' -draw "polygon 56,14 61,19 36,46 31,41" \
  -fill '#f2c14e' -draw "polygon 31,41 36,46 28,49" -fill '#202020' -stroke none -draw "polygon 28,49 30,45 32,47" \
  -type TrueColor BMP3:notepad.bmp
# Computer with a software box and a disk, 96 x 96.
convert -size 96x96 xc:"$FACE" \
  -fill '#00000028' -draw "rectangle 8,70 70,76" \
  -fill '#d8d4c8' -stroke '#6a665a' -draw "roundrectangle 6,8 66,52 3,3" \
  -fill '#1d4380' -stroke '#303030' -draw "rectangle 11,13 61,46" \
  -fill '#2f6db0' -stroke none -draw "polygon 11,46 61,13 61,46" \
  -fill '#ffffff' "${FB[@]}" -pointsize 9 -annotate +15+26 'Velmoria' \
  -fill '#c8c4b8' -stroke '#6a665a' -draw "polygon 28,52 44,52 48,60 24,60" \
  -draw "roundrectangle 6,60 66,70 2,2" -fill '#60c060' -stroke none -draw "rectangle 56,64 60,66" \
  -fill '#c62020' -stroke '#6a1010' -draw "polygon 64,30 86,24 92,28 92,76 70,82 64,78" \
  -fill '#e04848' -draw "polygon 64,30 86,24 92,28 70,34" -fill '#a01818' -draw "polygon 70,34 92,28 92,76 70,82" \
  -fill '#f2c14e' -stroke none -draw "polygon 66,42 68,41 68,70 66,71" \
  -fill '#ffffff' "${FB[@]}" -pointsize 8 -draw "rotate -15 text 52,70 'CD'" \
  -fill '#303030' -stroke '#101010' -draw "rectangle 20,78 40,92" -fill '#b0b0b0' -stroke none -draw "rectangle 25,78 35,84" \
  -fill '#ffffff' -draw "rectangle 23,87 37,92" \
  -type TrueColor BMP3:computer.bmp
# The uninstall confirmation, 45 x 45: a monitor with a red minus.
convert -size 45x45 xc:"$FACE" \
  -fill '#d8d4c8' -stroke '#6a665a' -draw "roundrectangle 3,4 38,30 2,2" \
  -fill '#1d4380' -stroke '#303030' -draw "rectangle 7,8 34,26" \
  -fill '#c8c4b8' -stroke '#6a665a' -draw "polygon 15,30 26,30 29,35 12,35" \
  -fill '#c62020' -stroke '#6a1010' -draw "circle 33,33 33,43" -fill '#ffffff' -stroke none -draw "rectangle 27,31 39,35" \
  -type TrueColor BMP3:uninstall.bmp

# --- the nine presentation pages --------------------------------------------------------------------
titles=(
  'Λεξικό Velmoria'
  'Γραμματική Νεοελληνική'
  'Ορθογραφικό Λεξικό'
  'Λεξικό Συνωνύμων'
  'Αγγλικά για Αρχάριους'
  'Επιστημονικοί Όροι'
  'Παροιμίες και Φράσεις'
  'Ιστορικός Άτλαντας'
  'Επικοινωνία'
)
subtitles=(
  'Ελληνοαγγλικό · Αγγλοελληνικό'
  'Θεωρία και ασκήσεις'
  'Σωστή γραφή λέξεων'
  'και Αντωνύμων'
  'Βήμα προς βήμα'
  'Ιατρική · Τεχνολογία'
  'Η σοφία του λαού'
  'Από την αρχαιότητα'
  'Εκδόσεις Dorvaki'
)
colors=('#1c3f7a' '#7a1c2e' '#1c6a4a' '#5a2c7a' '#b5651d' '#2c5a7a' '#7a5a1c' '#4a4a1c' '#303a4a')
for n in $(seq 1 9); do
  i=$((n - 1))
  h=37; [ "$n" -eq 9 ] && h=49
  y1=$((h - 3))
  ty=$(( (h + 9) / 2 ))
  # Normal: a white tab with a coloured mark; selected: the tab in the title's colour.
  convert -size 201x${h} xc:"$PAPER" \
    -fill '#00000018' -draw "roundrectangle 3,3 199,$((y1 + 2)) 5,5" \
    -fill '#fffdf7' -stroke '#c9b994' -draw "roundrectangle 1,1 197,$y1 5,5" \
    -stroke none -fill "${colors[$i]}" -draw "roundrectangle 6,7 12,$((y1 - 6)) 2,2" \
    "${FC[@]}" -pointsize 12 -fill '#1a1a1a' -annotate +20+$ty "${titles[$i]}" \
    -type TrueColor BMP3:menu$n.bmp
  convert -size 201x${h} xc:"$PAPER" \
    -fill '#00000030' -draw "roundrectangle 3,3 199,$((y1 + 2)) 5,5" \
    -fill "${colors[$i]}" -stroke '#0a1a3a' -draw "roundrectangle 1,1 197,$y1 5,5" \
    -stroke none -fill '#f2c14e' -draw "roundrectangle 6,7 12,$((y1 - 6)) 2,2" \
    "${FC[@]}" -pointsize 12 -fill '#ffffff' -annotate +20+$ty "${titles[$i]}" \
    -type TrueColor BMP3:menu${n}c.bmp
  # The page picture 249 x 321: the book's cover on the paper.
  convert -size 249x321 xc:"$PAPER" \
    -fill '#00000030' -draw "rectangle 30,16 232,312" \
    \( -size 196x292 gradient:"${colors[$i]}"-'#0a0a14' \) -geometry +26+12 -composite \
    -fill '#ffffff30' -draw "rectangle 26,12 36,303" \
    -fill none -stroke '#f2c14e' -strokewidth 2 -draw "rectangle 46,28 208,286" -strokewidth 1 \
    -stroke none -fill '#f2c14e' "${FS[@]}" -pointsize 13 -gravity north -annotate +5+44 'ΕΚΔΟΣΕΙΣ DORVAKI' \
    -fill '#ffffff' "${FB[@]}" -pointsize 15 -annotate +5+110 "$(echo "${titles[$i]}" | sed 's/ /\n/')" \
    -fill '#e8e0c8' "${FN[@]}" -pointsize 10 -annotate +5+186 "$(echo "${subtitles[$i]}" | sed 's/ · /\n/')" \
    -fill '#f2c14e' -draw "circle 129,245 129,229" -fill "${colors[$i]}" "${FS[@]}" -pointsize 18 -annotate +5+233 "$n" \
    -gravity northwest -type TrueColor BMP3:dorv$n.bmp
done

# --- the dictionary's main window -------------------------------------------------------------------
# Toolbar glyphs, 24 x 24 on the button face (transparent colour bottom left).
g() { convert -size 24x24 xc:"$FACE" "$@"; }
g -fill '#2f6db0' -stroke '#1c3f7a' -draw "polygon 20,12 9,4 9,9 3,9 3,15 9,15 9,20" \
  -type TrueColor BMP3:tool_prev_r.bmp
convert tool_prev_r.bmp -flop -type TrueColor BMP3:tool_prev.bmp
g -fill '#2f6db0' -stroke '#1c3f7a' -draw "polygon 20,12 9,4 9,9 3,9 3,15 9,15 9,20" \
  -type TrueColor BMP3:tool_next.bmp
rm -f tool_prev_r.bmp
convert -size 9x24 xc:"$FACE" -fill '#303030' -draw "polygon 1,10 8,10 4.5,14" -type TrueColor BMP3:tool_menu.bmp
g -fill '#ffffff' -stroke '#606060' -draw "rectangle 3,2 14,16" -draw "rectangle 9,7 20,21" \
  -stroke '#9ab8e0' -draw "line 11,11 18,11" -draw "line 11,14 18,14" -draw "line 11,17 18,17" \
  -type TrueColor BMP3:tool_copy.bmp
g -fill '#b08040' -stroke '#5a3a10' -draw "roundrectangle 3,4 17,21 2,2" -fill '#d0d0d0' -draw "rectangle 7,2 13,6" \
  -fill '#ffffff' -stroke '#606060' -draw "rectangle 10,9 21,22" -type TrueColor BMP3:tool_paste.bmp
g -fill '#d8d4c8' -stroke '#505050' -draw "rectangle 2,9 21,18" -fill '#ffffff' -draw "rectangle 6,2 17,9" \
  -draw "rectangle 6,15 17,22" -fill '#40a040' -stroke none -draw "rectangle 17,11 19,12" -type TrueColor BMP3:tool_print.bmp
g -fill none -stroke '#1c3f7a' -strokewidth 3 -draw "circle 10,10 10,4" -draw "line 14,14 21,21" \
  -type TrueColor BMP3:tool_search.bmp
g -fill '#fffbe6' -stroke '#8a7a50' -draw "rectangle 2,2 15,21" -stroke '#9ab8e0' -draw "line 5,7 12,7" \
  -draw "line 5,11 12,11" -draw "line 5,15 12,15" -fill none -stroke '#c62020' -strokewidth 2 \
  -draw "circle 15,13 15,8" -draw "line 18,17 22,22" -type TrueColor BMP3:tool_descr.bmp
g -fill '#f2c14e' -stroke '#8a6d1e' -draw "polygon 13,1 5,13 11,13 9,23 19,9 13,9 16,1" -type TrueColor BMP3:autotr.bmp
g -fill '#f2c14e' -stroke '#8a6d1e' -draw "polygon 13,1 5,13 11,13 9,23 19,9 13,9 16,1" \
  -stroke '#c62020' -strokewidth 3 -draw "line 3,3 21,21" -type TrueColor BMP3:cancel_autotr.bmp
convert -size 33x24 xc:"$FACE" -fill '#fffbe6' -stroke '#8a7a50' -draw "rectangle 3,2 18,21" -stroke '#9ab8e0' \
  -draw "line 6,7 15,7" -draw "line 6,11 15,11" -draw "line 6,15 15,15" \
  -stroke '#1c3f7a' -fill '#2f6db0' -draw "polygon 27,4 31,8 18,21 14,17" -fill '#f2c14e' -draw "polygon 14,17 18,21 12,23" \
  -type TrueColor BMP3:tool_custom.bmp
g -fill '#1c6a4a' -stroke '#0c3a20' -draw "rectangle 4,2 19,21" -fill '#ffffff' -stroke none \
  "${FB[@]}" -pointsize 9 -annotate +5+15 'αβ' -type TrueColor BMP3:tool_shortcuts.bmp
g -fill '#2f6db0' -stroke '#1c3f7a' -draw "circle 12,12 12,2" -fill '#ffffff' -stroke none \
  "${FB[@]}" -pointsize 15 -annotate +8+18 '?' -type TrueColor BMP3:tool_help.bmp
convert -size 16x16 xc:"$FACE" -fill '#c62020' -stroke '#6a1010' -draw "circle 8,6 8,2" -stroke '#404040' \
  -strokewidth 2 -draw "line 8,9 8,15" -type TrueColor BMP3:tool_pin.bmp
convert -size 30x24 xc:"$FACE" -fill '#8b5a2b' -stroke '#4a2e12' -draw "rectangle 3,2 16,22" \
  -fill '#f2c14e' -stroke none -draw "rectangle 6,5 13,19" -fill '#4a2e12' -draw "rectangle 11,12 12,13" \
  -fill '#c62020' -draw "polygon 17,12 28,12 22.5,6" -draw "polygon 17,12 28,12 22.5,18" -type TrueColor BMP3:tool_exit.bmp
# The two flags, 36 x 24, with a one-pixel frame.
stripes=()
for i in 0 2 4 6 8; do stripes+=(-draw "rectangle 0,$((i * 24 / 9)) 35,$(( (i + 1) * 24 / 9 - 1))"); done
convert -size 36x24 xc:'#ffffff' -fill '#0d5eaf' "${stripes[@]}" -draw "rectangle 0,0 13,13" -fill '#ffffff' \
  -draw "rectangle 5,0 7,13" -draw "rectangle 0,5 13,7" -fill none -stroke '#404040' -draw "rectangle 0,0 35,23" \
  -type TrueColor BMP3:flag_gr.bmp
convert -size 36x24 xc:'#012169' -stroke '#ffffff' -strokewidth 5 -draw "line 0,0 35,23" -draw "line 35,0 0,23" \
  -stroke '#c8102e' -strokewidth 2 -draw "line 0,0 35,23" -draw "line 35,0 0,23" \
  -stroke '#ffffff' -strokewidth 7 -draw "line 18,0 18,23" -draw "line 0,12 35,12" \
  -stroke '#c8102e' -strokewidth 4 -draw "line 18,0 18,23" -draw "line 0,12 35,12" \
  -fill none -stroke '#404040' -strokewidth 1 -draw "rectangle 0,0 35,23" -type TrueColor BMP3:flag_en.bmp
# The line under the toolbar (a content file of the disc), 592 x 2.
convert -size 592x1 xc:'#f39c12' -size 592x1 xc:'#b8650a' -append -type TrueColor BMP3:orangeline.bmp
# The background under the panes (JPEG), in the window's colour with a soft light.
convert -size 592x293 gradient:'#8fa8ec'-'#6d88d8' \
  \( -size 592x293 xc:none -fill '#ffffff18' -draw "ellipse 480,40 260,120 0,360" \) -composite \
  -quality 90 main_bg.jpg
# The publisher's small mark, 18 x 18, on the window's colour.
convert -size 18x18 xc:'#7f96e4' -fill '#f2c14e' -stroke '#102a5c' -draw "roundrectangle 2,2 15,15 3,3" \
  -fill "$NAVY" -stroke none -draw "rectangle 8,2 9,15" -type TrueColor BMP3:dorv_small.bmp
# The search dialog's picture, 45 x 37: a magnifier over a list.
convert -size 45x37 xc:"$FACE" -fill '#ffffff' -stroke '#606060' -draw "rectangle 3,3 28,33" -stroke '#9ab8e0' \
  -draw "line 7,10 24,10" -draw "line 7,16 24,16" -draw "line 7,22 24,22" -draw "line 7,28 24,28" \
  -fill '#ffffff60' -stroke '#1c3f7a' -strokewidth 3 -draw "circle 27,17 27,9" -draw "line 33,23 41,33" \
  -type TrueColor BMP3:search.bmp
# The about box's picture (JPEG), 81 x 81: an open book in the publisher's colours, alpha and omega
# on its pages.
convert -size 81x81 xc:"$FACE" -fill "$NAVY" -stroke none -draw "roundrectangle 6,14 74,70 6,6" \
  -fill '#ffffff' -draw "polygon 10,18 39,22 39,64 10,60" -draw "polygon 42,22 71,18 71,60 42,64" \
  -fill '#f2c14e' -draw "rectangle 39,20 42,66" \
  -fill "$NAVY" -font DejaVu-Serif-Bold -pointsize 24 -draw "text 15,52 'α'" -draw "text 47,52 'ω'" \
  -quality 92 about.jpg
# The full-text prompt's picture, 45 x 45: a page of text under a magnifier.
convert -size 45x45 xc:"$FACE" -fill '#ffffff' -stroke '#606060' -draw "polygon 4,3 24,3 31,10 31,42 4,42" \
  -fill '#dcdcdc' -draw "polygon 24,3 24,10 31,10" -stroke '#7a7a7a' -strokewidth 1 \
  -draw "line 8,14 26,14" -draw "line 8,19 26,19" -draw "line 8,24 22,24" -draw "line 8,29 26,29" \
  -draw "line 8,34 20,34" -fill '#ffffff70' -stroke '#a0281c' -strokewidth 3 -draw "circle 29,25 29,16" \
  -draw "line 35,32 42,41" -type TrueColor BMP3:descr_prompt.bmp
# Two-state glyphs (up, then disabled) of the prompt's buttons, 36 x 18.
convert -size 18x18 xc:"$FACE" -stroke '#138a2c' -strokewidth 3 -fill none -draw "polyline 3,9 7,13 15,4" \
  \( -size 18x18 xc:"$FACE" -stroke '#a0a0a0' -strokewidth 3 -fill none -draw "polyline 3,9 7,13 15,4" \) \
  +append -type TrueColor BMP3:glyph_ok2.bmp
convert -size 18x18 xc:"$FACE" -stroke '#c62020' -strokewidth 3 -fill none -draw "line 4,4 14,14" -draw "line 14,4 4,14" \
  \( -size 18x18 xc:"$FACE" -stroke '#a0a0a0' -strokewidth 3 -fill none -draw "line 4,4 14,14" -draw "line 14,4 4,14" \) \
  +append -type TrueColor BMP3:glyph_cancel2.bmp
# The user-entries menu's item pictures, 16 x 16 on the menu's face: a list, a new page, a pen on a
# page, a page crossed out.
m() { convert -size 16x16 xc:"$FACE" "$@"; }
m -fill '#ffffff' -stroke '#606060' -draw "rectangle 2,1 13,14" -stroke '#2f6db0' \
  -draw "line 4,4 11,4" -draw "line 4,7 11,7" -draw "line 4,10 11,10" -type TrueColor BMP3:menu_list.bmp
m -fill '#ffffff' -stroke '#606060' -draw "rectangle 1,1 10,14" -stroke '#138a2c' -strokewidth 2 \
  -draw "line 12,5 12,13" -draw "line 8,9 15,9" -type TrueColor BMP3:menu_insert.bmp
m -fill '#ffffff' -stroke '#606060' -draw "rectangle 1,1 10,14" -fill '#f2c14e' -stroke '#8a6d1e' \
  -draw "polygon 14,2 15,3 8,12 6,13 7,11" -type TrueColor BMP3:menu_modify.bmp
m -fill '#ffffff' -stroke '#606060' -draw "rectangle 2,1 11,14" -stroke '#c62020' -strokewidth 2 \
  -draw "line 5,5 14,14" -draw "line 14,5 5,14" -type TrueColor BMP3:menu_delete.bmp
