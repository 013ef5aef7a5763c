include(GoogleTest)

# tamrivo_test(NAME SOURCES files... LIBS libs... [LABEL unit|integration])
# One GoogleTest executable per module; each case becomes a CTest test.
function(tamrivo_test name)
  cmake_parse_arguments(T "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    TAMRIVO_TEST_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    TAMRIVO_BUILD_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES LABELS ${T_LABEL})
endfunction()
