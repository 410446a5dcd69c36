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

# The moving bar of the splash, resources/programfolder/progress.gif: as
# wide as the bar's run (10150 twips, 677 px) and as high as its track
# (5 px); dark at the tail, bright at the head, in segments.
seg=()
for x in $(seq 9 10 676); do seg+=(-draw "line $x,0 $x,4"); done
convert -size 5x677 gradient:'#9CC8FF'-'#0B3C8F' -rotate -90 \
  \( -size 677x5 xc:none -fill '#FFFFFF70' -draw "rectangle 0,0 676,1" \) -composite \
  \( -size 677x5 xc:none -stroke '#0A1F44' "${seg[@]}" \) -composite \
  resources/programfolder/progress.gif

# The splash's pictures (compiled into the program): the background
# (540 x 299 px, the window's size), a ledger with coins and a seal.
mkdir -p resources/pictures
# No time stamps in the files, so that redrawing changes nothing.
png=(-define png:exclude-chunks=date,time +set date:create +set date:modify)
convert -size 540x299 gradient:'#16345F'-'#07152B' \
  -fill '#FFFFFF0C' -stroke none -draw "circle 470,40 640,40" -draw "circle 500,300 620,300" \
  -fill '#FFFFFF14' -draw "rectangle 0,244 540,245" \
  -fill '#2D6CC066' -draw "rectangle 0,0 540,3" \
  "${png[@]}" resources/pictures/splash-fundo.png
convert -size 150x130 xc:none \
  -fill '#F5F1E6' -stroke '#8A8068' -strokewidth 2 -draw "roundrectangle 10,6 104,122 6,6" \
  -stroke '#B9B09A' -strokewidth 1 \
  -draw "line 22,30 92,30" -draw "line 22,44 92,44" -draw "line 22,58 92,58" \
  -draw "line 22,72 80,72" -draw "line 22,86 86,86" -draw "line 22,100 70,100" \
  -stroke '#C0392B' -draw "line 34,16 34,114" \
  -fill '#E0B43C' -stroke '#8C6A12' -strokewidth 2 \
  -draw "ellipse 112,112 30,9 0,360" -draw "rectangle 82,100 142,112" -draw "ellipse 112,100 30,9 0,360" \
  -draw "rectangle 82,88 142,100" -draw "ellipse 112,88 30,9 0,360" \
  -fill '#F3CF63' -draw "ellipse 112,88 22,6 0,360" \
  "${png[@]}" resources/pictures/splash-imagem.png
convert -size 64x64 xc:none \
  -fill '#2D6CC0' -stroke '#9CC8FF' -strokewidth 2 -draw "circle 32,32 32,4" \
  -fill none -stroke '#9CC8FF' -strokewidth 1 -draw "circle 32,32 32,10" \
  -fill '#FFFFFF' -stroke none -draw "polygon 32,16 36,27 48,27 38,34 42,46 32,39 22,46 26,34 16,27 28,27" \
  "${png[@]}" resources/pictures/splash-selo.png

# --- Municipality's arms printed on the documents -----------------------
# resources/programfolder/brasao.png: a neutral shield under a mural crown,
# laid out in the program folder at the first start; an office puts its
# own arms in its place under the same name.
# the points of the star around (180,205), radii 44 and 18
star='180.0,161.0 190.6,190.4 221.8,191.4 197.1,210.6 205.9,240.6 180.0,223.0 154.1,240.6 162.9,210.6 138.2,191.4 169.4,190.4'
convert -size 360x430 xc:none \
  -fill '#B8B8B8' -stroke '#4D4D4D' -strokewidth 3 \
  -draw "rectangle 62,72 298,112" \
  -draw "path 'M 62,40 L 62,72 L 98,72 L 98,40 L 90,40 L 90,50 L 84,50 L 84,40 L 76,40 L 76,50 L 70,50 L 70,40 Z'" \
  -draw "path 'M 118,28 L 118,72 L 154,72 L 154,28 L 146,28 L 146,38 L 140,38 L 140,28 L 132,28 L 132,38 L 126,38 L 126,28 Z'" \
  -draw "path 'M 162,20 L 162,72 L 198,72 L 198,20 L 190,20 L 190,30 L 184,30 L 184,20 L 176,20 L 176,30 L 170,30 L 170,20 Z'" \
  -draw "path 'M 206,28 L 206,72 L 242,72 L 242,28 L 234,28 L 234,38 L 228,38 L 228,28 L 220,28 L 220,38 L 214,38 L 214,28 Z'" \
  -draw "path 'M 262,40 L 262,72 L 298,72 L 298,40 L 290,40 L 290,50 L 284,50 L 284,40 L 276,40 L 276,50 L 270,50 L 270,40 Z'" \
  -fill '#3A3A3A' -stroke none \
  -draw "roundrectangle 74,56 86,72 5,5" -draw "roundrectangle 130,50 142,72 5,5" -draw "roundrectangle 174,44 186,72 5,5" \
  -draw "roundrectangle 218,50 230,72 5,5" -draw "roundrectangle 274,56 286,72 5,5" \
  -draw "rectangle 70,86 84,96" -draw "rectangle 110,86 124,96" -draw "rectangle 150,86 164,96" -draw "rectangle 196,86 210,96" -draw "rectangle 236,86 250,96" -draw "rectangle 276,86 290,96" \
  -fill '#24508F' -stroke none \
  -draw "path 'M 52,124 L 308,124 L 308,276 Q 308,392 180,420 Q 52,392 52,276 Z'" \
  -fill '#F2F2F2' -stroke none \
  -draw "path 'M 58,300 Q 89,284 119,300 T 180,300 T 241,300 T 302,300 L 302,328 Q 272,312 241,328 T 180,328 T 119,328 T 58,328 Z'" \
  -draw "path 'M 66,346 Q 95,330 123,346 T 180,346 T 237,346 T 294,346 L 288,372 Q 262,356 237,372 T 180,372 T 123,372 T 72,372 Z'" \
  -fill '#E0B830' -stroke '#8C6A10' -strokewidth 2 \
  -draw "polygon $star" \
  -fill none -stroke '#B8901E' -strokewidth 10 \
  -draw "path 'M 52,124 L 308,124 L 308,276 Q 308,392 180,420 Q 52,392 52,276 Z'" \
  -strip "${png[@]}" resources/programfolder/brasao.png
