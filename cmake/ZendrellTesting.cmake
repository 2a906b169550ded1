# zendrell_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One GoogleTest executable per unit; widget tests run on the offscreen platform.
function(zendrell_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zendrell_testmain ${ARG_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  set_tests_properties(${name} PROPERTIES
    # A cache and a settings folder per test: LibreOffice refuses a second process on one profile,
    # ctest runs the tests side by side, and Qt's file dialogs would start where the user last was.
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZENDRELL_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZENDRELL_BINARY_DIR=${CMAKE_BINARY_DIR};XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/testcache/${name};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/testconfig/${name}"
    TIMEOUT 600)
endfunction()
