# Sourced by the CUPS tests: a private CUPS server in a temporary folder (its
# own configuration, spool, logs and socket), reached through CUPS_SERVER and
# stopped by its PID at exit; the system's CUPS is never touched. It offers
# "$root/ondrevo.ppd", a PDF printer with 12-point margins, for the queues,
# and "$root/out" for their files. Needs skip and fail from the sourcing
# script; skips where a private cupsd cannot start.
#
# Usage: . private_cupsd.sh <name of the temporary folder>
server_bin=/usr/lib/cups
[ -d "$server_bin/filter" ] || skip "filtres CUPS absents ($server_bin/filter)"

root=$(mktemp -d "/tmp/ondrevo-${1:-cups}.XXXXXX")
chmod 0755 "$root"
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root"/{conf/ppd,spool/tmp,cache,state,log,out,run,home}
chmod 0777 "$root/out"
chmod 0700 "$root/run"
export XDG_RUNTIME_DIR="$root/run"
socket="$root/cups.sock"

cat >"$root/conf/cupsd.conf" <<CONF
LogLevel warn
Listen $socket
Browsing Off
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

cat >"$root/conf/cups-files.conf" <<CONF
ServerRoot $root/conf
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin $server_bin
DataDir /usr/share/cups
FileDevice Yes
SystemGroup root
CONF

# A PDF printer with 12-point margins, so that the physical offsets count.
cat >"$root/ondrevo.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ONDREVO.PPD"
*Manufacturer: "Ondrevo"
*Product: "(Ondrevo)"
*ModelName: "Ondrevo PDF"
*NickName: "Ondrevo PDF"
*ShortNickName: "Ondrevo PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "12 12 583 830"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: 600dpi
*Resolution 600dpi/600 dpi: "<</HWResolution[600 600]>>setpagedevice"
*CloseUI: *Resolution
PPD

cupsd -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" >"$root/log/cupsd.out" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  [ -S "$socket" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$socket" ]; then
  cat "$root/log/cupsd.out" "$root/log/error_log" 2>/dev/null
  skip "le serveur CUPS privé n'a pas pu démarrer dans cet environnement"
fi
export CUPS_SERVER="$socket"
