# Helpers that turn a source folder into a static library and a test folder into one test binary.
# Files are gathered by glob so that adding a unit needs no edit here.

# qor_library(NAME folder DEPS lib...) builds src/<folder>/**/*.cpp (without main.cpp) as qor_<folder>.
function(qor_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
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
  target_include_directories(qor_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(qor_${name} PUBLIC ${ARG_DEPS})
endfunction()

# The shared sample corpus that tests read in place (never copied into the project).
if(DEFINED ENV{QOR_CORPUS_DIR})
  set(QOR_CORPUS_DIR "$ENV{QOR_CORPUS_DIR}")
else()
  get_filename_component(QOR_CORPUS_DIR "${PROJECT_SOURCE_DIR}/../shared/corpus" ABSOLUTE)
endif()

# qor_test_folder(folder) builds tests/<folder>/*.cpp into test_<folder>, run offscreen by ctest.
function(qor_test_folder folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources})
  target_link_libraries(test_${folder} PRIVATE qor_test_support ${ARG_DEPS} GTest::gtest GTest::gmock)
  target_compile_definitions(test_${folder} PRIVATE
    QOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QOR_CORPUS_DIR="${QOR_CORPUS_DIR}"
    QOR_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(test_${folder}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1"
    DISCOVERY_TIMEOUT 60)
endfunction()
