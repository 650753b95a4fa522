#!/bin/sh
# Installs what is missing, builds the program (through ccache where it is
# present: CMakeLists.txt), installs it with its folders
# in ~/.local/share/zeltmark (outside the build tree, so that a clean rebuild
# never touches the pictures, videos and learned words kept beside it),
# installs the sample question database when there is none, and starts the
# program from there. A question database already open in a running copy is
# told at once, before anything is built over that copy's files.
set -eu
cd "$(dirname "$0")"
data="${XDG_DATA_HOME:-}"
case "$data" in /*) ;; *) data="$HOME/.local/share" ;; esac
home="$data/zeltmark"
# Status 3: open. An installer from before --check-open refuses the option (1).
[ ! -x "$home/zeltmark-setup" ] || "$home/zeltmark-setup" --check-open 2>/dev/null || [ $? -ne 3 ] || exit 3
./scripts/deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DZELTMARK_BUILD_TESTS=OFF -DZELTMARK_BUILD_BENCH=OFF -DZELTMARK_WERROR=ON >/dev/null
cmake --build build-release -j"$(nproc)"
# Once, when the program first moves there: what older versions kept in the build folder.
[ -e "$home/zeltmark" ] || ./scripts/keep_user_files.sh build-release "$home"
cmake --install build-release --prefix "$home" >/dev/null
"$home/zeltmark-setup"
exec "$home/zeltmark" "$@"
