# Sourced by .ci/run. Starts a PulseAudio server with a null sink and a CUPS
# daemon whose default queue writes PDF files, both private to this run (own
# sockets and folders, so no other program plays or prints there), for the
# tests that play and print for real (tests/real); ends them by their ids.
# The machine runs as root without systemd or a desktop session.

paquetes_servidores=(pulseaudio pulseaudio-utils cups-daemon cups-client printer-driver-cups-pdf poppler-utils)
# A virtual display and a window manager: the desktop test (tests/escritorio)
# starts its own on them.
paquetes_servidores+=(xvfb openbox xdotool x11-utils)

espera_a() {  # a command that succeeds once a server answers
  for _ in $(seq 100); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  echo "server did not start: $*" >&2
  return 1
}

inicia_servidores() {
  local faltan=() p sudo=""
  for p in "${paquetes_servidores[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
  done
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  if [ ${#faltan[@]} -gt 0 ]; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${faltan[@]}"
  fi
  servidores="$(mktemp -d /tmp/zev-ci.XXXXXX)"
  chmod 755 "$servidores"
  local s="$servidores"

  # As root PulseAudio wants --system; with its own runtime and state folders,
  # no default script (-n) and no session bus it runs as an ordinary server.
  mkdir -p "$s/pulse"
  PULSE_RUNTIME_PATH="$s/pulse" PULSE_STATE_PATH="$s/pulse" HOME="$s/pulse" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --realtime=no --high-priority=no \
      --log-target=file:"$s/pulse/log" -L "module-null-sink sink_name=zev rate=44100 channels=2" \
      -L "module-native-protocol-unix auth-anonymous=1 socket=$s/pulse/native" &
  pid_pulse=$!
  espera_a env PULSE_SERVER="unix:$s/pulse/native" pactl info

  # No init system: the daemon is started by hand, in the foreground, on
  # its own configuration; the PDF queue is the default printer.
  mkdir -p "$s/cups/etc/ppd" "$s/cups/spool/tmp" "$s/cups/cache" "$s/cups/state" "$s/cups/log"
  chmod 755 "$s/cups" "$s/cups/etc"; chmod 710 "$s/cups/spool"; chmod 1777 "$s/cups/spool/tmp"
  printf '%s\n' "Listen $s/cups/cups.sock" "LogLevel warn" "WebInterface No" "Browsing No" "DefaultAuthType None" \
    "<Location />" "Order allow,deny" "Allow all" "</Location>" \
    "<Policy default>" "<Limit All>" "Order allow,deny" "Allow all" "</Limit>" "</Policy>" > "$s/cups/etc/cupsd.conf"
  printf '%s\n' "ServerRoot $s/cups/etc" "RequestRoot $s/cups/spool" "TempDir $s/cups/spool/tmp" \
    "CacheDir $s/cups/cache" "StateDir $s/cups/state" "ErrorLog $s/cups/log/error_log" \
    "AccessLog $s/cups/log/access_log" "PageLog $s/cups/log/page_log" > "$s/cups/etc/cups-files.conf"
  cupsd -f -c "$s/cups/etc/cupsd.conf" -s "$s/cups/etc/cups-files.conf" &
  pid_cups=$!
  espera_a env CUPS_SERVER="$s/cups/cups.sock" lpstat -r
  CUPS_SERVER="$s/cups/cups.sock" lpadmin -p ZEV_PDF -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  CUPS_SERVER="$s/cups/cups.sock" lpadmin -d ZEV_PDF

  export ZEV_PULSE_SERVER="unix:$s/pulse/native" ZEV_CUPS_SERVER="$s/cups/cups.sock"
  # cups-pdf writes into the PDF folder of the job owner's home.
  ZEV_CUPS_PDF="$(getent passwd "$(id -un)" | cut -d: -f6)/PDF"
  export ZEV_CUPS_PDF
}

para_servidores() {
  kill "${pid_cups:-}" "${pid_pulse:-}" 2>/dev/null || true
  wait "${pid_cups:-}" "${pid_pulse:-}" 2>/dev/null || true
  rm -rf "${servidores:-/nonexistent}"
}
