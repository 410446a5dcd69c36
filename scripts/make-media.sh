#!/usr/bin/env bash
# Redraws the deletion animation resources/programfolder/FILEDELR.gif
# (a sheet flying from a folder into the bin). Needs ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for i in $(seq 0 11); do
  x=$((50 + i*15)); y=$((34 - (i*(11-i))/2))
  convert -size 272x60 xc:'#ECE9D8' \
    -fill '#F4D36B' -stroke '#9C7A1C' -draw "roundrectangle 8,16 52,50 3,3" -draw "rectangle 8,12 24,18" \
    -fill '#B8C4D6' -stroke '#4A5A70' -draw "polygon 222,20 258,20 254,54 226,54" -draw "rectangle 218,14 262,20" \
    -draw "line 232,26 233,50" -draw "line 240,26 240,50" -draw "line 248,26 247,50" \
    -fill white -stroke '#555555' \
    -draw "polygon $x,$((y-10)) $((x+14)),$((y-10)) $((x+18)),$((y-6)) $((x+18)),$((y+10)) $x,$((y+10))" \
    -stroke '#9AA5B5' -draw "line $((x+3)),$((y-4)) $((x+14)),$((y-4))" -draw "line $((x+3)),$((y)) $((x+14)),$((y))" \
    -draw "line $((x+3)),$((y+4)) $((x+12)),$((y+4))" \
    "$tmp/f$(printf %02d "$i").png"
done
convert -delay 8 -loop 0 "$tmp"/f*.png resources/programfolder/FILEDELR.gif
