# Functions that scripts/check, scripts/release and scripts/web share: sourced, never run. Each
# check says what is wrong on standard error and returns 1, and leaves it to its caller to stop.

# The project version of CMakeLists.txt, read from standard input.
project_version() { sed -n 's/^project(tarvex VERSION \([0-9][0-9.]*\)[ )].*/\1/p'; }

# The session that a packaged program must answer, and the line of its answer.
package_session='ohmslaw\n12\n20m\nexit\n'
package_answer='Power:240.000m'

# A Debian package of Tarvex for the architecture given: it holds the program, its manual page and
# the two documents Debian asks for; every shared library the program needs, the C++ runtime
# among them, comes from a package in its Depends line; lintian finds nothing to say.
#   usage: check_deb <file.deb> <architecture>
check_deb() {
  local deb=$1 arch=$2 name files expected='./usr/bin/tarvex
./usr/share/doc/tarvex/changelog.gz
./usr/share/doc/tarvex/copyright
./usr/share/man/man1/tarvex.1.gz'
  name=$(basename "$deb")
  files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
  if [ "$files" != "$expected" ]; then
    printf '%s holds:\n%s\ninstead of:\n%s\n' "$name" "$files" "$expected" >&2
    return 1
  fi
  if [ "$(dpkg-deb -f "$deb" Architecture)" != "$arch" ]; then
    echo "$name is for $(dpkg-deb -f "$deb" Architecture), not $arch" >&2
    return 1
  fi
  local depends multiarch unpacked libs lib owner
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  multiarch=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
  unpacked=$(mktemp -d)
  dpkg-deb -x "$deb" "$unpacked"
  libs=$(readelf -d "$unpacked/usr/bin/tarvex" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  rm -rf "$unpacked"
  for lib in $libs; do
    owner=$({ dpkg -S "*/$multiarch/$lib" 2>/dev/null || true; } | sed -n '1s/:.*//p')
    if [ -z "$owner" ] || ! sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends" | grep -qxF "$owner"; then
      echo "tarvex for $arch needs $lib (package ${owner:-unknown}), which the Depends line lacks" >&2
      return 1
    fi
  done
  if ! grep -q 'libstdc++.so' <<<"$libs"; then
    echo "the packaged tarvex for $arch does not link the C++ runtime dynamically" >&2
    return 1
  fi
  # (Lintian's advice not to run as root is no finding about the package.)
  lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
}

# Installs a package of this machine's architecture as a user would, runs tarvex and man tarvex
# from another folder, and removes it again. A tarvex package installed before is left alone.
#   usage: check_deb_install <file.deb>
check_deb_install() {
  local deb=$1 name
  name=$(basename "$deb")
  if dpkg-query -W -f='${Status}' tarvex 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: installing $name: a tarvex package is already installed here"
    return
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing $name: it needs root"
    return
  fi
  local apt=(apt-get -o DPkg::Lock::Timeout=300 -y -qq) folder output manual
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" install "$(realpath "$deb")" >/dev/null || return 1
  folder=$(mktemp -d)
  output=$(cd "$folder" && printf "$package_session" | PATH=/usr/bin:/bin tarvex) || true
  manual=$(man -P cat tarvex 2>/dev/null) || true
  rm -rf "$folder"
  DEBIAN_FRONTEND=noninteractive "${apt[@]}" purge tarvex >/dev/null || return 1
  if ! grep -qx "$package_answer" <<<"$output"; then
    echo "the installed tarvex did not answer a session" >&2
    return 1
  fi
  if ! grep -q 'interactive console calculator' <<<"$manual"; then
    echo "man tarvex did not show the manual page" >&2
    return 1
  fi
}

# The Windows zip holds one folder, named as the zip, with the program, the README, the licence,
# the notices and the manual page.
#   usage: check_windows_zip_files <file.zip>
check_windows_zip_files() {
  local zip=$1 top listing expected
  top=$(basename "$zip" .zip)
  listing=$(unzip -Z1 "$zip" | sort)
  expected=$(printf "$top/%s\n" LICENSE README.md THIRD-PARTY-NOTICES.txt tarvex.exe tarvex.html)
  if [ "$listing" != "$expected" ]; then
    printf '%s holds:\n%s\ninstead of:\n%s\n' "$(basename "$zip")" "$listing" "$expected" >&2
    return 1
  fi
}

# Installs the npm packages that web/package-lock.json pins into web/node_modules (npm ci), unless
# the same lock file installed them already; npm itself too where Node.js came without it
# (Debian's; NodeSource's Node.js brings its own, which Debian's npm conflicts with). Run from the
# checkout's top.
web_npm_packages() {
  command -v npm >/dev/null || scripts/prerequisites npm
  if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error)
    cp web/package-lock.json web/node_modules/.installed-lock.json
  fi
}
