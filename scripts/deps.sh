#!/bin/sh
# Installs the Debian packages the build, the program and the tests need,
# only when some are missing (ccache among them: the builds use it where it is
# present). Safe to run again.
set -eu

PACKAGES="cmake g++ make pkg-config ccache
qt6-base-dev qt6-multimedia-dev libqt6svg6 qt6-qpa-plugins
libsqlite3-dev sqlite3
libespeak-ng-dev espeak-ng
libgtest-dev libgmock-dev libbenchmark-dev
wamerican libhunspell-dev hunspell-en-us
fonts-dejavu-core fonts-liberation2
xvfb xauth poppler-utils libxcb1-dev"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

# Root installs directly; anyone else through sudo, when it is there.
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
        SUDO="sudo"
    else
        echo "These packages are missing:$missing" >&2
        echo "Installing them needs root, and sudo is not installed. As root, run:" >&2
        echo "    apt-get update && apt-get install$missing" >&2
        echo "then run this command again." >&2
        exit 1
    fi
fi
if ! command -v apt-get >/dev/null 2>&1; then
    echo "These packages are missing:$missing" >&2
    echo "This system has no apt-get: install them with its own package manager." >&2
    exit 1
fi

echo "Installing:$missing"
if [ -n "$SUDO" ]; then echo "(through sudo, which may ask for your password)"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
