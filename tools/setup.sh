#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Safe to run again: with everything present it does nothing. Extra package names may be given
# (tools/run-fuzz.sh adds the clang it needs).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache time
  libsqlite3-dev nlohmann-json3-dev libfmt-dev libcli11-dev libglm-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcurl4-openssl-dev libssl-dev libcpp-httplib-dev zlib1g-dev libicu-dev
  libsdl2-dev libsdl2-ttf-dev libcairo2-dev librsvg2-dev fonts-dejavu-core xvfb xauth python3
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
