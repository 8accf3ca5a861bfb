#!/usr/bin/env bash
# The play-bot's soak: LEVELS levels (default 500) in a release build, against the publisher
# server stand-in on a free port, so the log stays free of connection errors. Prints the run's
# checks and exits non-zero when one fails. Usage: tools/soak.sh [LEVELS]
set -euo pipefail
cd "$(dirname "$0")/.."
levels=${1:-500}
[[ "$levels" =~ ^[1-9][0-9]*$ ]] || { echo "soak: LEVELS must be a whole number, 1 or more" >&2; exit 2; }

cmake --preset release >/dev/null
cmake --build --preset release --target catnook publisher-server >/dev/null

work=$(mktemp -d)
server=
cleanup() {
  if [[ -n "$server" ]]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The stand-in serves the shipped configuration; it picks a free port and says which.
mkdir -p "$work/configs"
cp content/publisher/GameConfig.json "$work/configs/config.json"
build/release/tools/publisher-server/publisher-server --port 0 --configs "$work/configs" >"$work/server.log" 2>&1 &
server=$!
port=
for _ in $(seq 100); do
  port=$(sed -n 's|.*listening on http://127.0.0.1:\([0-9]*\).*|\1|p' "$work/server.log")
  [[ -n "$port" ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
[[ -n "$port" ]] || { echo "soak: the publisher server did not start:" >&2; cat "$work/server.log" >&2; exit 1; }

# A copy of the content whose publisher settings point at that port.
cp -r content "$work/content"
python3 - "$work/content/publisher/publisher.json" "$port" <<'EOF'
import json, sys
path, port = sys.argv[1], sys.argv[2]
with open(path) as f:
    settings = json.load(f)
settings["serverHost"] = f"http://127.0.0.1:{port}"
with open(path, "w") as f:
    json.dump(settings, f, indent=2)
EOF

echo "soak: $levels levels against the publisher server on port $port"
status=0
build/release/app/catnook --headless --bot --bot-levels "$levels" --content-dir "$work/content" \
  --data-dir "$work/data" --bot-report "$work/soak.json" >"$work/run.log" 2>&1 || status=$?

if [[ -f "$work/soak.json" ]]; then
  python3 - "$work/soak.json" <<'EOF'
import json, sys
checks = json.load(open(sys.argv[1]))["checks"]
for key, value in checks.items():
    print(f"  {key}: {json.dumps(value)}")
EOF
fi
if ((status != 0)); then
  echo "soak: FAILED (exit $status); the run's last lines:" >&2
  tail -n 20 "$work/run.log" >&2
  exit "$status"
fi
echo "soak: all checks passed"
