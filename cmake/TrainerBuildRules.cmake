# Rules every target of the project follows.

# The same warnings everywhere; the code builds clean with them.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
endif()

# A program that only some tests need. When it is missing those tests are not
# added, and configuring says so once.
function(trainer_find_test_tool variable program what_needs_it)
    find_program(${variable} ${program} PATHS /usr/libexec)
    if(NOT ${variable})
        message(STATUS "${program} was not found: ${what_needs_it} will not be run")
    endif()
endfunction()

# Labels tests by what they need: unit, window, e2e, packaging, cross, settings.
function(trainer_label label)
    set_tests_properties(${ARGN} PROPERTIES LABELS ${label})
endfunction()
