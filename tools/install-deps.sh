#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Torvane need,
# only when some are missing, so it is cheap to call before every build.
set -euo pipefail

# Each package is here for something a configure, build or test reads; what it
# pulls in by hard dependency is not listed again (recommendations are not installed).
packages=(
  build-essential cmake ninja-build pkg-config
  clang-14                     # the compiler of the sanitizer build (make test)
  clang-format-14              # a test checks every source is laid out as .clang-format says
  libclang-rt-14-dev           # Clang's AddressSanitizer and UBSan runtimes (only recommended by clang-14)
  llvm                         # llvm-symbolizer on the PATH: names the frames of a sanitizer's report
  qt6-base-dev qt6-charts-dev
  qt6-l10n-tools               # lupdate and lrelease: the translation template and the tests' language module
  qt6-svg-dev                  # the toolbar pictures, the splash and the welcome icons are SVG
  libx11-dev                   # Xlib and XKB: the status bar reads the lock keys under X11
  libqt6opengl6-dev            # Qt6OpenGL's CMake package, which Qt6Charts' asks for
  libgsf-1-dev libgsf-bin
  libargon2-dev                # Argon2id: the memory-hard keys of the access codes
  nettle-dev                   # PBKDF2-HMAC-SHA256: the older access codes' keys, checked at a login
  libgtest-dev libbenchmark-dev
  python3 python3-olefile      # the data generators; the reader that checks our compound files
  poppler-utils                # pdfinfo and pdftotext read the printed PDF
  fonts-liberation             # Liberation Sans, which fontconfig draws for the reports' face Arial
  fonts-dejavu-core            # the desktop's sans face for the windows: without it fontconfig falls
                               # to Liberation Mono, and every window reads in a typewriter face
  libqt6svg6                   # draws the program's SVG icon (Qt's SVG icon and image plugins)
  desktop-file-utils           # desktop-file-validate checks the installed desktop entry
  shared-mime-info             # update-mime-database builds the MIME types a test looks up
  locales                      # the de_DE source from which a test compiles a decimal-comma locale
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
