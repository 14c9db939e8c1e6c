# The installed layout of the editor (cmake --install, for any prefix and DESTDIR) and its Debian
# package (cpack -G DEB). Data files come from data/; what names an installed path is filled in
# when installing, so that `cmake --install --prefix` gives files that agree with their place.
include(GNUInstallDirs)

# Converters are private plug-ins of the editor: a folder of their own, named by full path in
# their keys of the machine hive.
set(QOR_INSTALL_CONVERTERDIR "lib/qor" CACHE STRING
    "Folder of the converter plug-ins, relative to the install prefix")

set(QOR_HOMEPAGE_URL "https://qor.example.org/" CACHE STRING
    "Project home page named by the AppStream metadata and the package")
set(QOR_SCREENSHOT_URL "https://qor.example.org/screenshot.png" CACHE STRING
    "Address at which docs/screenshot.png is published, for the AppStream metadata")
set(QOR_PACKAGE_MAINTAINER "Qor developers <qor@example.org>" CACHE STRING
    "Maintainer field of the Debian package")

set(QOR_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(QOR_DATA_BINARY_DIR ${PROJECT_BINARY_DIR}/data)

install(TARGETS qor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The converter folder exists even before any converter is installed into it.
install(DIRECTORY DESTINATION ${QOR_INSTALL_CONVERTERDIR})

install(FILES ${QOR_DATA_DIR}/qor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${QOR_DATA_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        FILES_MATCHING PATTERN "*.png" PATTERN "*.svg")
configure_file(${QOR_DATA_DIR}/qor.metainfo.xml.in ${QOR_DATA_BINARY_DIR}/qor.metainfo.xml @ONLY)
install(FILES ${QOR_DATA_BINARY_DIR}/qor.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The machine hive's defaults and the manual page name installed folders, and the machine
# configuration folder depends on the prefix in the way packagers expect (/etc for /usr, not
# /usr/etc): both are made by cmake/QorInstallConfigured.cmake at install time, with the prefix
# the install runs with.
if(IS_ABSOLUTE "${CMAKE_INSTALL_SYSCONFDIR}")
  set(qor_sysconfdir_fixed "${CMAKE_INSTALL_SYSCONFDIR}")
else()
  set(qor_sysconfdir_fixed "")
endif()
install(CODE "
  set(QOR_DATA_DIR [[${QOR_DATA_DIR}]])
  set(QOR_DATA_BINARY_DIR [[${QOR_DATA_BINARY_DIR}]])
  set(QOR_SYSCONFDIR [[${CMAKE_INSTALL_SYSCONFDIR}]])
  set(QOR_SYSCONFDIR_FIXED [[${qor_sysconfdir_fixed}]])
  set(QOR_MANDIR [[${CMAKE_INSTALL_MANDIR}]])
  set(QOR_INSTALL_CONVERTERDIR [[${QOR_INSTALL_CONVERTERDIR}]])
  set(PROJECT_VERSION [[${PROJECT_VERSION}]])
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/QorInstallConfigured.cmake)

# The Debian package: always laid out for the /usr prefix (so /etc/qor), whatever prefix the
# build was configured with; its dependencies are found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME qor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tabbed editor for plain text and rich text")
# Lines of the extended description stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Qor edits plain text and rich text (RTF) documents, each in a tab of its own,
and shows any other file read-only as a dump of its bytes. Files opened while
it runs join the running editor's window as new tabs.")
set(CPACK_PACKAGE_CONTACT "${QOR_PACKAGE_MAINTAINER}")
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QOR_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Metric-compatible faces for the fonts that documents name most ("Arial", "Courier New").
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-liberation)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The machine hive is the administrator's to edit: an upgrade keeps the edited file, removing
# the package keeps it, purging removes it.
file(WRITE ${QOR_DATA_BINARY_DIR}/deb/conffiles "/etc/qor/HKEY_LOCAL_MACHINE.reg\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${QOR_DATA_BINARY_DIR}/deb/conffiles)
include(CPack)
