# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers that turn a source folder into a static library and a test folder into one test binary,
# and that keep the layers in order. Files are gathered by glob so that adding a unit needs no
# edit here.
#
# The layers are the qor_library() calls in src/CMakeLists.txt, lowest first. A library may link
# only libraries declared before it, and it sees only its own headers and those of the libraries
# it links: each library exports an include folder of its own, ${QOR_LAYER_INCLUDE_ROOT}/<name>,
# that holds one link, <name> -> src/<name>, so "documents/x.h" resolves only for code that links
# qor_documents. scripts/check-layers.sh (a ctest test) catches what include paths cannot: a
# relative "../" include, an include of a sub-layer (platform/richedit from platform) and test
# folders.

option(QOR_WERROR "Treat compiler warnings as errors in src/ and tests/" ON)
set(QOR_LAYER_INCLUDE_ROOT ${PROJECT_BINARY_DIR}/layers)
set_property(GLOBAL PROPERTY QOR_LAYERS "")
set_property(GLOBAL PROPERTY QOR_LAYER_FOLDERS "")

# Makes ${QOR_LAYER_INCLUDE_ROOT}/<tree>/<name> a link to <target_dir> and sets out_var to the
# include folder that exposes it, ${QOR_LAYER_INCLUDE_ROOT}/<tree>.
function(qor_include_tree out_var tree name target_dir)
  set(root ${QOR_LAYER_INCLUDE_ROOT}/${tree})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${target_dir} ${root}/${name} SYMBOLIC)
  set(${out_var} ${root} PARENT_SCOPE)
endfunction()

function(qor_warnings_as_errors target)
  if(QOR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# qor_library(NAME [INNER sub...] [PUBLIC lib...] [PRIVATE lib...]) builds src/<name>/**/*.cpp
# (without main.cpp) as qor_<name>, the next layer up. PUBLIC: libraries whose types this
# library's headers expose; PRIVATE: libraries only its .cpp files use. INNER names sub-folders
# that are layers of their own inside the library, lowest first (src/<name>/<sub> may use
# src/<name>, never the other way round).
function(qor_library name)
  cmake_parse_arguments(ARG "" "" "INNER;PUBLIC;PRIVATE" ${ARGN})
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "qor_library(${name}): unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_property(layers GLOBAL PROPERTY QOR_LAYERS)
  foreach(dep IN LISTS ARG_PUBLIC ARG_PRIVATE)
    if(dep MATCHES "^qor_(.*)$" AND NOT CMAKE_MATCH_1 IN_LIST layers)
      message(FATAL_ERROR "qor_${name} may not link ${dep}: only layers below it (${layers})")
    endif()
  endforeach()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(has_cpp FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/qor_${name}_empty.cpp)
    file(WRITE ${stub} "// The ${name} library has no units yet.\n")
    list(APPEND sources ${stub})
  endif()
  add_library(qor_${name} STATIC ${sources})
  qor_include_tree(include_dir ${name} ${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  target_include_directories(qor_${name} PUBLIC ${include_dir})
  target_link_libraries(qor_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  qor_warnings_as_errors(qor_${name})

  set_property(GLOBAL APPEND PROPERTY QOR_LAYERS ${name})
  set_property(GLOBAL APPEND PROPERTY QOR_LAYER_FOLDERS ${name})
  foreach(sub IN LISTS ARG_INNER)
    set_property(GLOBAL APPEND PROPERTY QOR_LAYER_FOLDERS ${name}/${sub})
  endforeach()
endfunction()

# The shared sample corpus that tests read in place (never copied into the project).
if(DEFINED ENV{QOR_CORPUS_DIR})
  set(QOR_CORPUS_DIR "$ENV{QOR_CORPUS_DIR}")
else()
  get_filename_component(QOR_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/corpus" ABSOLUTE)
endif()

# Sets out_var to qor_<layer> and the libraries of every layer below it.
function(qor_layers_up_to out_var layer)
  get_property(layers GLOBAL PROPERTY QOR_LAYERS)
  if(NOT layer IN_LIST layers)
    message(FATAL_ERROR "no layer ${layer} (layers: ${layers})")
  endif()
  set(libs "")
  foreach(l IN LISTS layers)
    list(APPEND libs qor_${l})
    if(l STREQUAL layer)
      break()
    endif()
  endforeach()
  set(${out_var} ${libs} PARENT_SCOPE)
endfunction()

# Leak detection is on for every test program: a leak fails the test that made it (the sanitizer
# ends the program with a failing exit code after the test's results are written).
set(QOR_TEST_ENVIRONMENT
    "QT_QPA_PLATFORM=offscreen"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0"
    "UBSAN_OPTIONS=print_stacktrace=1")

# qor_test_folder(folder LAYER layer [DEPS lib...]) builds tests/<folder>/*.cpp into
# test_<folder>, linked with qor_<layer> and the layers below it only, run offscreen by ctest.
# Its sources include their own folder's headers by plain name, test support as "support/x.h".
function(qor_test_folder folder)
  cmake_parse_arguments(ARG "" "LAYER" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  qor_layers_up_to(layer_libs ${ARG_LAYER})
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE qor_test_support ${layer_libs} ${ARG_DEPS}
                        GTest::gtest GTest::gmock)
  target_compile_definitions(test_${folder} PRIVATE
    QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QOR_CORPUS_DIR="${QOR_CORPUS_DIR}"
    QOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  qor_warnings_as_errors(test_${folder})
  gtest_discover_tests(test_${folder}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "${QOR_TEST_ENVIRONMENT}"
    DISCOVERY_TIMEOUT 60)
endfunction()
