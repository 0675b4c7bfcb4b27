#!/usr/bin/env bash
# Installs the Debian packages the build and tests need, when missing. Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache mold pkg-config git
  libsqlite3-dev libsqlitecpp-dev zlib1g-dev libssl-dev libcurl4-openssl-dev
  libboost-dev libcpp-httplib-dev libmp3lame-dev libvorbis-dev libogg-dev
  libstb-dev libpng-dev libjpeg-dev libfreetype-dev fonts-dejavu-core fonts-dejavu-extra fonts-droid-fallback fonts-nanum libsdl2-dev
  nlohmann-json3-dev libzip-dev libicu-dev libcli11-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev lame openssl
  clang libclang-rt-14-dev
  espeak-ng fonts-noto-color-emoji ffmpeg
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us sox
  xvfb
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=""
elif command -v sudo >/dev/null 2>&1; then
  SUDO="sudo"
else
  echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
