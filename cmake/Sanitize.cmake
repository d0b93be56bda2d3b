# VZ_SANITIZE=ON builds everything with the address and undefined-behaviour
# checkers; use a build folder of its own (build-asan). Undefined behaviour
# ends the program there, so a test that meets it fails, and a leak in our own
# code fails the test at its exit.
#
# Every test of a folder that has called vz_sanitize_folder() (vz_test does)
# gets the checkers' settings in its environment once the folder is read:
# the tests added with add_test then, the GoogleTest cases at test time
# through the list gtest_discover_tests keeps of them (<target>_TESTS, its
# default). So a new test program needs nothing of its own to run under the
# checkers.

option(VZ_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(VZ_SANITIZE)
  set(_vz_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer)
  add_compile_options(${_vz_sanitize_flags})
  add_link_options(${_vz_sanitize_flags})

  # Leaks and reports that belong to the system libraries (fontconfig, Qt's
  # plugins, ...) are listed in tests/sanitizers/; our own code has no entry.
  set(_vz_supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  set(VZ_SANITIZE_ENVIRONMENT
    "ASAN_OPTIONS=set:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=set:suppressions=${_vz_supp}/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=set:print_stacktrace=1:halt_on_error=1:suppressions=${_vz_supp}/ubsan.supp")
endif()

# Gives the checkers' settings to every test of the current folder, once the
# folder is read to its end. Does nothing without VZ_SANITIZE; once a folder.
function(vz_sanitize_folder)
  get_property(_done DIRECTORY PROPERTY VZ_SANITIZE_FOLDER)
  if(NOT VZ_SANITIZE OR _done)
    return()
  endif()
  set_property(DIRECTORY PROPERTY VZ_SANITIZE_FOLDER ON)
  cmake_language(DEFER CALL _vz_sanitize_folder_tests)
endfunction()

function(_vz_sanitize_folder_tests)
  get_property(_tests DIRECTORY PROPERTY TESTS)
  if(_tests)
    set_property(TEST ${_tests} APPEND PROPERTY ENVIRONMENT_MODIFICATION ${VZ_SANITIZE_ENVIRONMENT})
  endif()
  # The GoogleTest cases exist only once ctest has listed them; ctest reads
  # this file after those lists.
  get_property(_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  set(_lists "")
  foreach(_t ${_targets})
    get_property(_type TARGET ${_t} PROPERTY TYPE)
    if(_type STREQUAL "EXECUTABLE")
      string(APPEND _lists " \${${_t}_TESTS}")
    endif()
  endforeach()
  if(_lists)
    set(_file ${CMAKE_CURRENT_BINARY_DIR}/vz_sanitize_tests.cmake)
    file(WRITE ${_file}
      "set(_vz_tests${_lists})\n"
      "if(_vz_tests)\n"
      "  set_tests_properties(\${_vz_tests} PROPERTIES ENVIRONMENT_MODIFICATION\n"
      "    [==[${VZ_SANITIZE_ENVIRONMENT}]==])\n"
      "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_file})
  endif()
endfunction()
