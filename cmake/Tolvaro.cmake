# Helpers shared by the build files.

# tolvaro_sources(<out-var> <dir>...): the .cpp files directly in the given folders.
function(tolvaro_sources out)
  set(all)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  list(SORT all)
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# tolvaro_test_binary(<name> <dir> <libs>...): one gtest binary for the .cpp files of a folder.
function(tolvaro_test_binary name dir)
  tolvaro_sources(srcs "${dir}")
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  if(TARGET art)
    add_dependencies(${name} art)  # tests read the generated placeholder pictures
  endif()
  target_compile_definitions(${name} PRIVATE
    TOLVARO_SOURCE_RESOURCES="${TOLVARO_SOURCE_RESOURCES}"
    TOLVARO_BUILD_RESOURCES="${TOLVARO_BUILD_RESOURCES}"
    TOLVARO_TEST_DATA="${dir}/data")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "TZ=UTC;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
