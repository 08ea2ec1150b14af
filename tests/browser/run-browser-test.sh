#!/bin/sh
# run-browser-test.sh <fixture-writer> <work-folder> <source-folder>
# Installs playwright-core into the work folder (only when the lockfile changed
# since the last install), writes the fixture pages and checks them in Chromium.
set -eu
writer=$1
work=$2
source=$3

for tool in node npm /usr/bin/chromium; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is missing (scripts/install-deps installs it)"
        exit 1
    fi
done

mkdir -p "$work"
stamp="$work/node_modules/.installed-lock.json"
if ! cmp -s "$source/package-lock.json" "$stamp"; then
    cp "$source/package.json" "$source/package-lock.json" "$work/"
    # playwright-core downloads no browser; the scripts are not needed either.
    (cd "$work" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm_config_update_notifier=false npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    cp "$source/package-lock.json" "$stamp"
fi

cp "$source/highscores-page.test.mjs" "$work/"
"$writer" "$work"
exec node "$work/highscores-page.test.mjs" "$work/highscores.html" "$work/highscores-empty.html"
