# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues of the user-visible texts: translations/qor.ts holds every source text (no
# translations), translations/qor_<language>.ts one language each. The .qm files are built
# into <build>/translations, where the program finds them beside itself, and installed below the
# prefix. The target update_translations refreshes the .ts files from the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
include(GNUInstallDirs)

set(QOR_TRANSLATION_LANGUAGES de)
set(QOR_INSTALL_TRANSLATIONSDIR "${CMAKE_INSTALL_DATADIR}/qor/translations")

set(qor_ts_files)
foreach(language ${QOR_TRANSLATION_LANGUAGES})
  list(APPEND qor_ts_files ${PROJECT_SOURCE_DIR}/translations/qor_${language}.ts)
endforeach()
set_source_files_properties(${qor_ts_files} PROPERTIES OUTPUT_LOCATION ${PROJECT_BINARY_DIR}/translations)
add_custom_target(qor_catalogues ALL)
qt_add_lrelease(qor_catalogues TS_FILES ${qor_ts_files} QM_FILES_OUTPUT_VARIABLE qor_qm_files)
install(FILES ${qor_qm_files} DESTINATION ${QOR_INSTALL_TRANSLATIONSDIR})

# The catalogue's place as the program sees it from the folder of its executable.
file(RELATIVE_PATH qor_catalogue_reldir ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QOR_INSTALL_TRANSLATIONSDIR})
# (src/CMakeLists.txt gives it to the platform library as QOR_CATALOGUE_RELDIR.)

add_custom_target(update_translations
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/update-translations.sh
          $<TARGET_FILE:Qt6::lupdate> ${QOR_TRANSLATION_LANGUAGES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing translations/*.ts from the sources"
  VERBATIM)
