#!/bin/sh
# Makes the skin gallery (docs/skins.md and its pictures in docs/skins/) from
# the real program: the contrast test opens every window and panel in every
# skin on a virtual X server, on the sample bank, and saves each as drawn;
# the hub after a test (its chapter highlighted) and the test window of each
# skin are kept at their real sizes. The lowest contrast the test measured
# in each skin, the chosen list row nearest its other rows (and the hub's
# own two), and the lowest text of a test window opened in the skin after
# every other skin was chosen while it stayed open, go to
# docs/skin_contrast.md.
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
    # A fresh system has no package lists yet.
    $SUDO apt-get update -q >/dev/null
    $SUDO apt-get install -y -q --no-install-recommends $need >/dev/null
fi
shots="${ZELTMARK_SKIN_SHOTS:-$(mktemp -d)}"
mkdir -p "$shots"
# One run per test and skin, as CTest runs them: each starts from a fresh
# program.
: > "$shots/contrast.log"
"$build/tests/shell/tests_shell_x11" --gtest_list_tests --gtest_filter='EverySkin/SkinContrastOnScreen.*' |
    sed -n 's/^  \([A-Za-z0-9_]*\/[A-Za-z0-9_]*\).*/\1/p' |
while read -r test; do
    ZELTMARK_SKIN_SHOTS="$shots" "$build/tests/shell/tests_shell_x11" \
        --gtest_filter="EverySkin/SkinContrastOnScreen.$test" >> "$shots/contrast.log" 2>&1 || true
done

out=docs/skins
rm -f "$out"/*.jpg
# The pictures for users; the figures for developers.
page=docs/skins.md
figures=docs/skin_contrast.md
{
    echo "# Skins"
    echo
    echo "The eighteen skins as the program draws them, on the sample bank: the"
    echo "table of contents after a test of a chapter (the chapter highlighted, a"
    echo "wrongly answered question chosen), then the test window. Choose a skin in"
    echo "the table of contents' \"Skin\" pop-up."
} > "$page"
{
    echo "# Skin contrast"
    echo
    echo "The lowest contrast the contrast test measured, in each skin, between a"
    echo "text's drawn ink and its ground in any of its windows and panels (the aim:"
    echo "4.5:1, 3:1 for large text), with the control, the ink and the ground; and"
    echo "the chosen list row whose ground stands nearest to its list's other rows,"
    echo "and that of each of the table of contents' two lists (the aim: 3:1, ground"
    echo "against ground). Then the lowest text of the test window opened in the skin,"
    echo "after each other skin was chosen in the table of contents while it stayed"
    echo "open (named \"<opened in> then <chosen>\")."
    echo "The pictures are in [skins.md](skins.md)."
    echo
    echo "Made by \`scripts/skin_gallery.sh\` from the program itself (see"
    echo "\`docs/DEVELOPING.md\`, \"Checking what users see\"); run it again after a"
    echo "change to the pictures or the colours."
} > "$figures"
# The skins in the order of the hub's pop-up, as the test names them.
grep -o 'SkinContrastOnScreen\.[A-Za-z]*/[A-Za-z0-9_]*' "$shots/contrast.log" | sed 's|.*/||' | awk '!seen[$0]++' |
while read -r param; do
    skin=$(echo "$param" | tr '_' ' ')
    slug=$(echo "$param" | tr 'A-Z_' 'a-z-')
    for pair in "frmContents:hub with a wrongly answered question chosen:hub" "frmMain:test window:test"; do
        class=${pair%%:*}; rest=${pair#*:}; what=${rest%%:*}; tag=${rest#*:}
        src="$shots/$class $skin $what.png"
        [ -f "$src" ] || { echo "missing: $src" >&2; continue; }
        /usr/bin/convert "$src" -strip -quality 85 "$out/$slug-$tag.jpg"
    done
    {
        echo
        echo "## $skin"
        echo
        echo "![$skin: table of contents](skins/$slug-hub.jpg)"
        echo
        echo "![$skin: test window](skins/$slug-test.jpg)"
    } >> "$page"
    {
        echo
        echo "## $skin"
        echo
        # The test prints its lowest figures after the line that starts it.
        awk -v p="/$param" 'index($0, "[ RUN      ]") { on = (substr($0, length($0) - length(p) + 1) == p) }
            on && /^lowest / { sub(/^lowest /, ""); print "- Lowest " $0 }
            on && /^nearest chosen row: / { sub(/^nearest /, ""); print "- Nearest " $0 }
            on && /^hub chosen row: / { sub(/^hub /, ""); print "- Hub " $0 }' "$shots/contrast.log"
    } >> "$figures"
done
grep -h '^lowest \|^nearest \|^hub chosen ' "$shots/contrast.log" || true
echo "every window and panel: $shots"
