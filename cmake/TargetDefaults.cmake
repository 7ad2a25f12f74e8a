# What every target of ours gets: warnings as errors, and the sanitizers when asked for. Kept
# per target rather than global, so third-party code is built as it is.
option(RQN_SANITIZE "Build our targets with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(RQN_FUZZ "Build the libFuzzer targets (needs clang); implies the sanitizers" OFF)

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
endfunction()
