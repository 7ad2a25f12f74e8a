include(GoogleTest)

# Test executables. Each is built with our defaults, its GoogleTest cases are registered with
# CTest under one label, and it joins `rqn_tests`, the target that builds exactly what the tests
# run. Labels: unit (fakes only, seconds), pty (the Qt adapter on pseudo-terminals), e2e (the
# whole tool against the simulated drive program), fuzz-replay, package.
#
#   rqn_add_test_executable(NAME LABEL label SOURCES ... LIBS ... [QT_OFFSCREEN])
add_custom_target(rqn_tests)

function(rqn_add_test_executable name)
  cmake_parse_arguments(ARG "QT_OFFSCREEN" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  rqn_target_defaults(${name})
  set(environment "")
  if(ARG_QT_OFFSCREEN)
    set(environment ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${ARG_LABEL} ${environment})
  add_dependencies(rqn_tests ${name})
endfunction()
