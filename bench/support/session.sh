# Sourced by a benchmark's run script: a private home, an X server of
# 1920 x 1200 with a window manager (Xvfb, openbox) and a sound server with a
# null sink (PulseAudio), so that a benchmark sees what a player's desktop
# gives the game. Everything started here is ended when the script exits.
scratch="$(mktemp -d)"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
       XDG_CACHE_HOME="$scratch/cache" XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
session_pids=()
end_session() {
    local pid
    for pid in "${session_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${session_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap end_session EXIT

# Waits up to 20 s for a command to succeed.
session_wait() {
    local i
    for i in $(seq 200); do
        "$@" && return 0
        sleep 0.1
    done
    echo "session: gave up waiting for: $*" >&2
    return 1
}

# The X server picks a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp -noreset 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
session_pids+=("$!")
session_wait test -s "$scratch/display"
export DISPLAY=":$(head -n1 "$scratch/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
session_pids+=("$!")

# Root refuses a per-user daemon without this; the socket lands in XDG_RUNTIME_DIR/pulse.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    -L module-null-sink -L module-native-protocol-unix >"$scratch/pulse.log" 2>&1 &
session_pids+=("$!")
session_wait test -S "$XDG_RUNTIME_DIR/pulse/native"
session_wait pactl info >/dev/null 2>&1
