# The Debian package, made by CPack from the normal build ("cpack -G DEB" or the
# "package" target): the programs, their modules and resources (installed
# where each target says), and what a desktop expects of an installed program:
# menu entry, icons, AppStream metadata, man pages, bash completion, and the
# package's own documents.

set(ONDREVO_MAINTAINER "Équipe Ondrevo <paquets@ondrevo.fr>"
    CACHE STRING "The Maintainer field of the Debian package")

set(pkg ${PROJECT_SOURCE_DIR}/resources)
set(out ${CMAKE_BINARY_DIR}/package)
set(metainfo_id fr.ondrevo.Ondrevo)

configure_file(${pkg}/ondrevo.metainfo.xml ${out}/${metainfo_id}.metainfo.xml @ONLY)

# Man pages and the changelog are shipped compressed, without name or time in
# the gzip header, so that two builds give the same files.
set(compressed "")
foreach(page ondrevo ondrevo-cli)
  configure_file(${pkg}/man/${page}.1 ${out}/${page}.1 @ONLY)
  add_custom_command(OUTPUT ${out}/${page}.1.gz
                     COMMAND gzip -9nkf ${out}/${page}.1
                     DEPENDS ${out}/${page}.1 VERBATIM)
  list(APPEND compressed ${out}/${page}.1.gz)
  install(FILES ${out}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${pkg}/package/changelog ${out}/changelog @ONLY)
add_custom_command(OUTPUT ${out}/changelog.gz COMMAND gzip -9nkf ${out}/changelog
                   DEPENDS ${out}/changelog VERBATIM)
list(APPEND compressed ${out}/changelog.gz)
add_custom_target(ondrevo_package_files ALL DEPENDS ${compressed})

foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${pkg}/icons/ondrevo-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ondrevo.png)
endforeach()
install(FILES ${out}/${metainfo_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkg}/completion/ondrevo-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${pkg}/package/copyright ${out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/ondrevo)
install(FILES ${pkg}/package/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ondrevo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ondrevo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Ondrevo)
set(CPACK_PACKAGE_CONTACT "${ONDREVO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ONDREVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://ondrevo.fr")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Loaded at run time rather than linked: the French texts of Qt's own dialogs,
# the fonts the faces fall back on, the print system's client library (without
# it, printing goes to PDF files only) and the SVG icon engine.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-liberation2, libcups2, libqt6svg6")
file(READ ${pkg}/package/description description)
string(STRIP "${description}" description)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${description}")

include(CPack)
