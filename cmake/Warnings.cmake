# Warnings for the project's own targets.
function(qarn_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wno-unused-parameter)
endfunction()
