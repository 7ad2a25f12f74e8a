# Warnings as errors for our own targets only; third-party headers come in as
# system includes and are not held to this.
function(rqn_warnings target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                              -Wconversion -Wno-sign-conversion -Werror)
  endif()
endfunction()
