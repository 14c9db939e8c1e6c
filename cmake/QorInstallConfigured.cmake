# SPDX-License-Identifier: GPL-3.0-or-later
# Install-time part of the installed layout, run by cmake_install.cmake with the prefix of that
# install (QorInstall.cmake sets the QOR_* variables): the machine hive's defaults in the machine
# configuration folder and the manual page, both naming the folders of this prefix.

# The machine configuration folder: sysconfdir as GNUInstallDirs places it (/etc for the / and
# /usr prefixes, as packagers expect; /etc/opt/<prefix> for a prefix under /opt; <prefix>/etc
# otherwise), and qor/ below it.
if(QOR_SYSCONFDIR_FIXED)
  set(qor_sysconfdir "${QOR_SYSCONFDIR_FIXED}")
elseif(CMAKE_INSTALL_PREFIX STREQUAL "/" OR CMAKE_INSTALL_PREFIX MATCHES "^/usr/?$")
  set(qor_sysconfdir "/${QOR_SYSCONFDIR}")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/opt/" AND NOT CMAKE_INSTALL_PREFIX MATCHES "^/opt/homebrew/")
  set(qor_sysconfdir "/${QOR_SYSCONFDIR}${CMAKE_INSTALL_PREFIX}")
else()
  set(qor_sysconfdir "${CMAKE_INSTALL_PREFIX}/${QOR_SYSCONFDIR}")
endif()
if(IS_ABSOLUTE "${QOR_INSTALL_CONVERTERDIR}")
  set(QOR_INSTALL_FULL_CONVERTERDIR "${QOR_INSTALL_CONVERTERDIR}")
else()
  set(QOR_INSTALL_FULL_CONVERTERDIR "${CMAKE_INSTALL_PREFIX}/${QOR_INSTALL_CONVERTERDIR}")
endif()
set(qor_mandir "${QOR_MANDIR}")
if(NOT IS_ABSOLUTE "${qor_mandir}")
  set(qor_mandir "${CMAKE_INSTALL_PREFIX}/${qor_mandir}")
endif()
if(NOT qor_sysconfdir STREQUAL "/etc")
  message(STATUS "Machine configuration goes to ${qor_sysconfdir}/qor: the editor reads it there "
                 "when QOR_SYSTEM_CONFIG_DIR names that folder (its own default is /etc/qor)")
endif()

# Installs running at once (other prefixes or DESTDIRs) fill in files of their own.
string(MD5 qor_install_tag "${CMAKE_INSTALL_PREFIX}|$ENV{DESTDIR}")
set(qor_staging "${QOR_DATA_BINARY_DIR}/install-${qor_install_tag}")

configure_file("${QOR_DATA_DIR}/HKEY_LOCAL_MACHINE.reg.in" "${qor_staging}/HKEY_LOCAL_MACHINE.reg" @ONLY)
file(INSTALL DESTINATION "${qor_sysconfdir}/qor" TYPE FILE FILES "${qor_staging}/HKEY_LOCAL_MACHINE.reg")

configure_file("${QOR_DATA_DIR}/qor.1.in" "${qor_staging}/qor.1" @ONLY)
find_program(qor_gzip gzip)
if(qor_gzip)
  # -n: no name or time stamp inside, so that the same page gives the same bytes.
  execute_process(COMMAND "${qor_gzip}" -9nf "${qor_staging}/qor.1" RESULT_VARIABLE qor_gzip_result)
  if(NOT qor_gzip_result EQUAL 0)
    message(FATAL_ERROR "gzip of the manual page failed: ${qor_gzip_result}")
  endif()
  file(INSTALL DESTINATION "${qor_mandir}/man1" TYPE FILE FILES "${qor_staging}/qor.1.gz")
else()
  file(INSTALL DESTINATION "${qor_mandir}/man1" TYPE FILE FILES "${qor_staging}/qor.1")
endif()
