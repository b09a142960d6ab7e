#!/usr/bin/env bash
# The Debian package as a user meets it. Made with cpack from a built folder (the argument),
# checked by lintian, desktop-file-validate and appstreamcli, then installed with dpkg -i
# (as root; anyone else gets the package unpacked with dpkg -x instead) and used from the
# installed files only: the version, an installation, a headless login with a screenshot,
# the window module, a sample script, the manual page and the bash completion. dpkg -r
# then leaves none of its files behind.
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package: FAILED: $*" >&2
  exit 1
}
check() {
  local what=$1
  shift
  "$@" >"$scratch/check.log" 2>&1 || {
    cat "$scratch/check.log" >&2
    fail "$what"
  }
}

echo "package: building"
rm -f "$build"/verox_*.deb
check "cpack" cpack --config "$build/CPackConfig.cmake" -B "$build" -G DEB
rm -rf "$build/_CPack_Packages"
version=$(sed -n 's/^verox (\([^)]*\)).*/\1/p;q' "$source_dir/packaging/changelog")
deb="$build/verox_${version}_$(dpkg --print-architecture).deb"
[[ -f $deb ]] || fail "no $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libpng16-16 libstdc++6; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == dosbox ]] || fail "DOSBox is not recommended"

echo "package: lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 || {
  cat "$scratch/lintian.log" >&2
  fail "lintian finds errors or warnings"
}

# The installed tree: /usr after dpkg -i, the unpacked package otherwise.
installed=0
if [[ $(id -u) -ne 0 ]]; then
  echo "package: not run as root: the install with dpkg -i is skipped; checking the package" \
    "unpacked with dpkg -x"
else
  # One package test at a time on this machine installs and removes the package.
  exec 9>/run/lock/verox-package-test.lock
  flock -w 600 9 || fail "another package test holds the machine"
  if dpkg-query -W -f='${Status}' verox 2>/dev/null | grep -q "install ok installed"; then
    echo "package: verox is installed on this machine already, and stays as it is: checking" \
      "the package unpacked with dpkg -x"
  else
    installed=1
  fi
fi
if ((installed)); then
  echo "package: dpkg -i"
  # dpkg's own lock is waited for.
  for ((try = 0; ; try++)); do
    dpkg -i "$deb" >"$scratch/dpkg.log" 2>&1 && break
    grep -q "lock" "$scratch/dpkg.log" && ((try < 60)) || {
      cat "$scratch/dpkg.log" >&2
      fail "dpkg -i"
    }
    sleep 5
  done
  prefix=/usr
else
  dpkg-deb -x "$deb" "$scratch/unpacked"
  prefix=$scratch/unpacked/usr
fi
remove() {
  if ((installed)); then
    dpkg -r verox >"$scratch/dpkg.log" 2>&1 || true
  fi
}
trap 'remove; rm -rf "$scratch"' EXIT

echo "package: using the installed files"
check "the menu entry" desktop-file-validate "$prefix/share/applications/verox.desktop"
grep -qx "Exec=verox" "$prefix/share/applications/verox.desktop" || fail "Exec is not verox"
check "the AppStream metainfo" appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
for size in 16 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/verox.png" | grep -q "PNG image data, $size x $size" ||
    fail "no $size pixel icon"
done
[[ -f $prefix/share/doc/verox/copyright ]] || fail "no copyright"

# Run as a user with a home of its own, from a folder outside the source, with only the
# installed program on the path.
home=$scratch/home
mkdir -p "$home/work"
cd "$home/work"
run() {
  env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" LANG=C.UTF-8 "$@"
}
[[ $(run bash -c 'command -v verox') == "$prefix/bin/verox" ]] || fail "verox is not on the path"
[[ $(run verox --version) == "verox $version" ]] || fail "verox --version"
check "verox install" run verox install "$home/drives"
[[ -d $home/drives/C/VEROX ]] || fail "verox install laid down nothing"
printf '%s\n' "type gast" "key Enter" "key Enter" "cycles 20" \
  'expect-file C:\VEROX\REGIS.SYS 1' "screenshot $home/desktop.png" >login.txt
check "a headless login" run verox --headless --root "$home/drives" --input login.txt
file "$home/desktop.png" | grep -q "PNG image data, 640 x 480" || fail "no screenshot"
# The window, on SDL's display of its own that needs no X server: the module comes from
# the installed lib/verox/modules/.
printf '%s\n' "type gast" "key Enter" "key Enter" "cycles 20" 'expect-file C:\VEROX\REGIS.SYS 1' \
  "key Ctrl+V" "expect-end" >window.txt
run SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LD_DEBUG=files \
  verox --root "$home/drives" --input window.txt >/dev/null 2>window.log || {
  tail -20 window.log >&2
  fail "a run in a window"
}
grep -q "file=$prefix/lib/verox/modules/verox-window.so .*dynamically loaded" window.log ||
  fail "the window module is not the installed one"
status=0
run verox script 'C:\VEROX\SCRIPTS\FARBEN.GSL' --cycles 2000 >script.txt 2>&1 || status=$?
((status == 3)) && grep -qx "%farbe=256" script.txt || {
  cat script.txt >&2
  fail "the palette sample (status $status)"
}
run MANWIDTH=80 man -l "$prefix/share/man/man1/verox.1.gz" >man.txt 2>&1 || fail "man verox"
grep -q "verox account list|add NAME|passwd NAME" man.txt || fail "the manual lacks a command"
grep -q "CONFIGURATION" man.txt || fail "the manual lacks the configuration file"
# The completion as bash gives it: what each TAB offers.
completion() {
  run bash -c 'source /usr/share/bash-completion/bash_completion
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
    _verox; printf "%s\n" "${COMPREPLY[@]}" | sort -u | tr "\n" " "' \
    bash "$prefix/share/bash-completion/completions/verox" "$@"
}
[[ $(completion verox "") == "account bmp help install pg2 script " ]] ||
  fail "completion of the commands: $(completion verox "")"
[[ $(completion verox --sc) == "--scale --screenshot " ]] || fail "completion of the options"
[[ $(completion verox account "") == "add list passwd reset-keys " ]] || fail "completion of account"
[[ $(completion verox pg2 from-png a.png b.pg2 --) == "--dither --size " ]] ||
  fail "completion of the options of a command: $(completion verox pg2 from-png a.png b.pg2 --)"
[[ $(completion verox --root "$home/dri") == "$home/drives " ]] || fail "completion of a folder"

if ((installed)); then
  echo "package: dpkg -r"
  cd /
  dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | grep -v '/$' >"$scratch/files"
  dpkg -r verox >"$scratch/dpkg.log" 2>&1 || {
    cat "$scratch/dpkg.log" >&2
    fail "dpkg -r"
  }
  installed=0
  while read -r file; do
    [[ ! -e $file ]] || fail "dpkg -r left $file"
  done <"$scratch/files"
  for folder in /usr/lib/verox /usr/share/doc/verox; do
    [[ ! -e $folder ]] || fail "dpkg -r left $folder"
  done
  status=$(dpkg-query -W -f='${Status}' verox 2>/dev/null || true)
  [[ -z $status || $status == *not-installed ]] || fail "dpkg keeps verox as: $status"
fi
echo "package: passed"
