include(GoogleTest)

# zendrell_add_test(<name> SOURCES <files...> LIBS <targets...> [LIBREOFFICE <gtest filter>])
# One GoogleTest executable per unit; every test case is a CTest entry of its own, named
# <name>.<Suite>.<Case>, and runs as a process of its own (the test main gives each process its
# own cache, settings and data folders). The cases the LIBREOFFICE filter names start the real
# soffice: they carry the label "libreoffice" (ctest -LE libreoffice leaves them out) and never run
# two at a time, as LibreOffice is slow to start and heavy on a small machine; they start from the
# profile that the test libreoffice_profile_template warms up once per run.
function(zendrell_add_test name)
  cmake_parse_arguments(ARG "" "LIBREOFFICE" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zendrell_testmain ${ARG_LIBS} GTest::gtest GTest::gmock)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # One variable only: gtest_discover_tests splits a list-valued property.
  set(environment "QT_QPA_PLATFORM=offscreen")
  set(common
    TEST_PREFIX "${name}."
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    # Listed when ctest starts, so that building never runs a test program.
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60)
  if(ARG_LIBREOFFICE)
    gtest_discover_tests(${name} ${common} TEST_FILTER "-${ARG_LIBREOFFICE}"
      PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
    gtest_discover_tests(${name} ${common} TEST_FILTER "${ARG_LIBREOFFICE}"
      PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600 LABELS libreoffice RESOURCE_LOCK libreoffice
      FIXTURES_REQUIRED libreoffice_profile)
  else()
    gtest_discover_tests(${name} ${common} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
  endif()
endfunction()
