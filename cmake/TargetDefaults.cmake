# What every target of ours gets: warnings as errors, and the sanitizers when asked for. Kept
# per target rather than global, so third-party code is built as it is.
option(RQN_SANITIZE "Build our targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RQN_FUZZ "Build the libFuzzer targets (needs clang); implies the sanitizers" OFF)
# The flags every Debian package is built with (dpkg-buildflags, hardening=+all: fortify, stack
# protector, PIE, relro, bind-now), for the builds that make packages; never with the sanitizers.
option(RQN_HARDENING "Build our targets with Debian's hardening flags, as packages are" OFF)

if(RQN_HARDENING)
  if(RQN_SANITIZE OR RQN_FUZZ)
    message(FATAL_ERROR "RQN_HARDENING is for packages; the sanitizer builds go without it")
  endif()
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(RQN_HARDENING_${kind} UNIX_COMMAND "${flags}")
  endforeach()
endif()

function(rqn_target_defaults target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                              -Wconversion -Wno-sign-conversion -Werror)
  endif()
  if(RQN_SANITIZE OR RQN_FUZZ)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_options(${target} PRIVATE ${sanitizers})
    target_link_options(${target} PRIVATE ${sanitizers})
  endif()
  if(RQN_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(RQN_HARDENING)
    target_compile_options(${target} PRIVATE ${RQN_HARDENING_CPPFLAGS} ${RQN_HARDENING_CXXFLAGS})
    target_link_options(${target} PRIVATE ${RQN_HARDENING_LDFLAGS})
  endif()
endfunction()
