#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Virand developers
# SPDX-License-Identifier: GPL-2.0-or-later

# Installs the Debian 12 packages that building, running and testing Virand need (only what is missing).
set -euo pipefail
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libqt6svg6-dev libjpeg-dev fonts-ebgaramond
          qt6-translations-l10n qt6-gtk-platformtheme
          xvfb xauth x11-utils x11-apps xdotool faketime imagemagick libgl-dev
          python3-fonttools
          python3-icalendar
          libemf2svg-dev libwmf-dev fonts-urw-base35
          dbus python3-dbusmock at-spi2-core python3-pyatspi libglib2.0-bin
          clang libclang-rt-14-dev
          weston qt6-wayland stress-ng desktop-file-utils appstream lintian file libxcb1-dev pkg-config
          trayer reuse)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    as_root=()
    [[ $(id -u) -eq 0 ]] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
