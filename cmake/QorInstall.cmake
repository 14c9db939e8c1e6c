# SPDX-License-Identifier: GPL-3.0-or-later
# The installed layout of the editor (cmake --install, for any prefix and DESTDIR); the Debian
# package in debian/ installs it the same way. Data files come from data/; what names an installed path is filled in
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

set(QOR_DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(QOR_DATA_BINARY_DIR ${PROJECT_BINARY_DIR}/data)

install(TARGETS qor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The converter folder exists even before any converter is installed into it.
install(DIRECTORY DESTINATION ${QOR_INSTALL_CONVERTERDIR})

# The desktop entry, the icons and the AppStream metadata are named by the application id.
configure_file(${QOR_DATA_DIR}/qor.desktop.in ${QOR_DATA_BINARY_DIR}/${QOR_APP_ID}.desktop @ONLY)
install(FILES ${QOR_DATA_BINARY_DIR}/${QOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${QOR_DATA_DIR}/icons/hicolor/${size}x${size}/apps/qor.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QOR_APP_ID}.png)
endforeach()
install(FILES ${QOR_DATA_DIR}/icons/hicolor/scalable/apps/qor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QOR_APP_ID}.svg)
# The release the metadata lists: this version, on the date of the newest entry of the Debian
# changelog (the project's release notes).
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog qor_release_line REGEX "^ -- " LIMIT_COUNT 1)
if(NOT qor_release_line MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog: its newest entry has no trailer line with a date")
endif()
set(qor_day "0${CMAKE_MATCH_1}")
set(qor_month_name "${CMAKE_MATCH_2}")
set(qor_year "${CMAKE_MATCH_3}")
string(REGEX REPLACE "^0*([0-9][0-9])$" "\\1" qor_day "${qor_day}")
set(qor_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND qor_months "${qor_month_name}" qor_month)
math(EXPR qor_month "${qor_month} + 101")
string(SUBSTRING "${qor_month}" 1 2 qor_month)
set(QOR_RELEASE_DATE "${qor_year}-${qor_month}-${qor_day}")
configure_file(${QOR_DATA_DIR}/qor.metainfo.xml.in ${QOR_DATA_BINARY_DIR}/${QOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${QOR_DATA_BINARY_DIR}/${QOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
  set(QOR_RELEASE_DATE [[${QOR_RELEASE_DATE}]])
")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/QorInstallConfigured.cmake)
