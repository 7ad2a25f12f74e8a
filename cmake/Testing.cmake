include(GoogleTest)

# A Windows build's tests run under Wine, through scripts/wine-run: never near a real serial
# port, in a Wine prefix of the build's own, with the Qt and mingw DLLs on the search path. Window
# tests use the offscreen platform as on Linux, with the fonts they are measured with.
if(CMAKE_CROSSCOMPILING AND RQN_PLATFORM STREQUAL "win")
  set(RQN_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
  set(RQN_WINE_RUN ${PROJECT_SOURCE_DIR}/scripts/wine-run --prefix ${RQN_WINE_PREFIX}
                   --dll-dir ${RQN_QT_WINDOWS}/bin --plugins ${RQN_QT_WINDOWS}/plugins)
  foreach(dir IN LISTS RQN_MINGW_RUNTIME_DIRS)
    list(APPEND RQN_WINE_RUN --dll-dir ${dir})
  endforeach()
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RQN_WINE_RUN} --)
  # Qt's offscreen platform on Windows reads its fonts from one folder.
  set(fonts ${CMAKE_BINARY_DIR}/fonts)
  file(MAKE_DIRECTORY ${fonts})
  file(GLOB font_files /usr/share/fonts/truetype/liberation/*.ttf
                       /usr/share/fonts/truetype/dejavu/*.ttf)
  foreach(font IN LISTS font_files)
    get_filename_component(name ${font} NAME)
    file(CREATE_LINK ${font} ${fonts}/${name} SYMBOLIC)
  endforeach()
  string(REPLACE "/" "\\" fonts_in_wine "Z:${fonts}")
  set(RQN_TEST_ENVIRONMENT "QT_QPA_FONTDIR=${fonts_in_wine}")
endif()

# GoogleTest: Debian's package, or, for a Windows build, the same sources (libgtest-dev puts them
# in /usr/src/googletest) built with the cross compiler.
if(CMAKE_CROSSCOMPILING)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
else()
  find_package(GTest REQUIRED)
endif()

# Test executables. Each is built with our defaults, its GoogleTest cases are registered with
# CTest under one label, and it joins `rqn_tests`, the target that builds exactly what the tests
# run. Labels: unit (fakes only, seconds), pty (the Qt adapter on pseudo-terminals), e2e (the
# whole tool against the simulated drive program), fuzz-replay, package, wine-e2e.
#
# A Windows build runs each test executable through Wine (CMAKE_CROSSCOMPILING_EMULATOR) as one
# CTest test: listing its cases would start Wine once more for every case, and at build time.
#
#   rqn_add_test_executable(NAME LABEL label SOURCES ... LIBS ... [QT_OFFSCREEN])
add_custom_target(rqn_tests)

function(rqn_add_test_executable name)
  cmake_parse_arguments(ARG "QT_OFFSCREEN" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  rqn_target_defaults(${name})
  # Test files share their heavy headers (GoogleTest, Qt): compiled a few at a time as one unit,
  # each build of the tests takes about a third less (three builds in every run of the tests).
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 3)
  # The tests never take the machine's language: the C locale, whose language is English.
  set(environment "LANGUAGE=en" "LC_ALL=C.UTF-8")
  if(ARG_QT_OFFSCREEN)
    list(APPEND environment QT_QPA_PLATFORM=offscreen)
  endif()
  if(CMAKE_CROSSCOMPILING)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL}
                                            ENVIRONMENT "${environment};${RQN_TEST_ENVIRONMENT}")
  else()
    # One argument for the list: gtest_discover_tests passes its properties on once more.
    string(REPLACE ";" "\\;" environment "${environment}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
                         PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "${environment}")
  endif()
  add_dependencies(rqn_tests ${name})
endfunction()
