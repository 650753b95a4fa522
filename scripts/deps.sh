#!/bin/sh
# Installs the Debian packages the build, the program and the tests need,
# only when some are missing. Safe to run again.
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

echo "Installing:$missing"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
# shellcheck disable=SC2086
$SUDO apt-get install -y -q --no-install-recommends $missing
