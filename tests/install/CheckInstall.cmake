# Installs the build tree into a fresh prefix and checks that everything the
# program needs at run time landed where it looks for it.
# Inputs: BUILD_DIR, SOURCE_DIR, PREFIX, BINDIR, LIBDIR, DATADIR.

foreach(var BUILD_DIR SOURCE_DIR PREFIX BINDIR LIBDIR DATADIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckInstall.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc}):\n${out}${err}")
endif()

set(failures "")
macro(fail text)
  string(APPEND failures "\n  ${text}")
endmacro()

# A real ELF file at rel under the prefix, not a placeholder.
macro(require_elf rel)
  if(EXISTS "${PREFIX}/${rel}")
    file(READ "${PREFIX}/${rel}" magic LIMIT 4 HEX)
    if(NOT magic STREQUAL "7f454c46")
      fail("${rel} is not an executable file or library")
    endif()
  else()
    fail("missing ${rel}")
  endif()
endmacro()

# The programs, and the modules loaded when first needed (sounds, version
# check, the commands that draw or print).
foreach(program ondrevo ondrevo-cli)
  require_elf("${BINDIR}/${program}")
endforeach()
foreach(module sound network cli_drawing)
  require_elf("${LIBDIR}/ondrevo/ondrevo_${module}.so")
endforeach()

# What the program opens by name.
set(share "${PREFIX}/${DATADIR}")
set(required
  "ondrevo/Data/Longhorn Slate-Plex-SLATE.skn"
  ondrevo/Html/Faq.html
  ondrevo/Html/Principe.html
  Mervane/Ondrevo/Serie_Auto.txt
  Mervane/Ondrevo/Entete.rtf
  Mervane/Ondrevo/Notes.txt
  applications/ondrevo.desktop
  icons/hicolor/scalable/apps/ondrevo.svg)
foreach(n 002 003 005 006 007 008 009 010)
  list(APPEND required "ondrevo/Wav/Son${n}.wav")
endforeach()
foreach(rel IN LISTS required)
  if(NOT EXISTS "${share}/${rel}")
    fail("missing ${DATADIR}/${rel}")
  endif()
endforeach()

# Every resource of the source tree, byte for byte.
set(src "${SOURCE_DIR}/resources")
file(GLOB_RECURSE resources RELATIVE "${src}" "${src}/Data/*" "${src}/Wav/*" "${src}/Html/*" "${src}/first-run/*")
foreach(rel IN LISTS resources)
  if(rel MATCHES "^first-run/(.*)$")
    set(installed "${share}/Mervane/Ondrevo/${CMAKE_MATCH_1}")
  else()
    set(installed "${share}/ondrevo/${rel}")
  endif()
  if(EXISTS "${installed}")
    file(SHA256 "${src}/${rel}" want)
    file(SHA256 "${installed}" got)
    if(NOT want STREQUAL got)
      fail("${installed} differs from resources/${rel}")
    endif()
  else()
    fail("resources/${rel} was not installed")
  endif()
endforeach()

# The desktop entry starts the installed program and names the installed icon.
set(desktop "${share}/applications/ondrevo.desktop")
if(EXISTS "${desktop}")
  file(STRINGS "${desktop}" exec_line REGEX "^Exec=")
  file(STRINGS "${desktop}" icon_line REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*$" "\\1" exec "${exec_line}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon_line}")
  if(NOT EXISTS "${PREFIX}/${BINDIR}/${exec}")
    fail("Exec=${exec} is not an installed program")
  endif()
  if(NOT EXISTS "${share}/icons/hicolor/scalable/apps/${icon}.svg")
    fail("Icon=${icon} is not an installed icon")
  endif()

  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop}"
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      fail("desktop-file-validate: ${out}${err}")
    endif()
  else()
    message(STATUS "desktop-file-validate not found: desktop entry not validated")
  endif()
endif()

if(failures)
  message(FATAL_ERROR "Installation in ${PREFIX} is incomplete:${failures}")
endif()
message(STATUS "Installation in ${PREFIX} is complete")
