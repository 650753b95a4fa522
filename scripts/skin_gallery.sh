#!/bin/sh
# Makes the skin gallery (docs/skins.md and its pictures in docs/skins/) from
# the real program: the contrast test opens every window and panel in every
# skin on a virtual X server and saves each as drawn; the hub and the test
# window of each skin are kept, 600 pixels wide.
#   scripts/skin_gallery.sh [BUILD_DIR]     (default: build, after ./test.sh)
# Every other window and panel is left in $ZELTMARK_SKIN_SHOTS (default: a
# temporary folder, named at the end) for a closer look.
set -eu
cd "$(dirname "$0")/.."
build="${1:-build}"
need=""
for p in xvfb imagemagick; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need="$need $p"
done
if [ -n "$need" ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    $SUDO apt-get install -y -q --no-install-recommends $need >/dev/null
fi
shots="${ZELTMARK_SKIN_SHOTS:-$(mktemp -d)}"
mkdir -p "$shots"
ZELTMARK_SKIN_SHOTS="$shots" "$build/tests/shell/tests_shell_x11" \
    --gtest_filter='EverySkin/SkinContrastOnScreen.*' > "$shots/contrast.log" 2>&1 || true

out=docs/skins
rm -f "$out"/*.jpg
page=docs/skins.md
{
    echo "# Skins"
    echo
    echo "The eighteen skins as the program shows them: the table of contents"
    echo "first, then the test window. Choose a skin in the table of contents'"
    echo "\"Skin\" pop-up. In Gray, Beach 2 to Beach 5, Bluff and Blue Linin the"
    echo "chapter list and the list of wrongly answered questions are hard to"
    echo "read; choose another skin."
    echo
    echo "Made by \`scripts/skin_gallery.sh\` from the program itself; run it again"
    echo "after a change to the pictures."
    echo
} > "$page"
# The skins in the order of the hub's pop-up, as the test names them.
grep -o 'SkinContrastOnScreen\.[A-Za-z]*/[A-Za-z0-9_]*' "$shots/contrast.log" | sed 's|.*/||' | awk '!seen[$0]++' |
while read -r param; do
    skin=$(echo "$param" | tr '_' ' ')
    slug=$(echo "$param" | tr 'A-Z_' 'a-z-')
    for pair in "frmContents:hub at opening:hub" "frmMain:test window:test"; do
        class=${pair%%:*}; rest=${pair#*:}; what=${rest%%:*}; tag=${rest#*:}
        src="$shots/$class $skin $what.png"
        [ -f "$src" ] || { echo "missing: $src" >&2; continue; }
        /usr/bin/convert "$src" -resize 600x -strip -quality 78 -sampling-factor 4:2:0 "$out/$slug-$tag.jpg"
    done
    {
        echo "## $skin"
        echo
        echo "![$skin: table of contents](skins/$slug-hub.jpg) ![$skin: test window](skins/$slug-test.jpg)"
        echo
    } >> "$page"
done
grep -h '^lowest ' "$shots/contrast.log" || true
echo "every window and panel: $shots"
