# vz_module(<target> <folder> <links...>)
# Builds every .cpp directly in <folder> into one static library. Files are
# picked up by glob so that adding a source file needs no edit here.
function(vz_module target folder)
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB _hdrs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  if(_srcs)
    add_library(${target} STATIC ${_srcs} ${_hdrs})
    target_link_libraries(${target} PUBLIC ${ARGN})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${ARGN})
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR}/src)
  endif()
endfunction()

# vz_test(<name> <folder> <links...> [PROPERTIES <test properties...>])
# One GoogleTest program from every .cpp in tests/<folder>; the properties
# are given to each of its tests. The folder's tests run under the checkers
# in a VZ_SANITIZE build (cmake/Sanitize.cmake).
function(vz_test name folder)
  vz_sanitize_folder()
  cmake_parse_arguments(PARSE_ARGV 2 _t "" "" "PROPERTIES")
  file(GLOB _srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT _srcs)
    return()
  endif()
  add_executable(${name} ${_srcs})
  target_link_libraries(${name} PRIVATE ${_t_UNPARSED_ARGUMENTS} vz_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE VZ_BUILD_DIR="${CMAKE_BINARY_DIR}" VZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${_t_PROPERTIES})
endfunction()
