# Warnings for the project's own targets; third-party headers come in as system headers.
option(PLUMCREST_WARNINGS_AS_ERRORS "Treat warnings in Plumcrest's own code as errors" OFF)

function(plumcrest_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Wcast-align -Woverloaded-virtual)
  if(PLUMCREST_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
