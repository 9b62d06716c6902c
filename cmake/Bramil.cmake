# Helpers shared by every module.

set(BRAMIL_DATA_DIR "${CMAKE_SOURCE_DIR}/data")
set(BRAMIL_BIN_DIR "${CMAKE_BINARY_DIR}/bin")

# The concrete design tables, relative to data/, for every program that
# designs concrete for bending: bramil_add_program(... DATA ${BRAMIL_DESIGN_TABLE_FILES}).
set(BRAMIL_DESIGN_TABLE_FILES design-tables/kdTab.dat design-tables/kdTab2.dat design-tables/RhoTab.dat)

# bramil_add_test(<name> SOURCES ... LIBS ...)
# One GoogleTest executable per module; each test case becomes a ctest entry.
function(bramil_add_test name)
  if(NOT BRAMIL_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} bramil_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    BRAMIL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    BRAMIL_SOURCE_DATA_DIR="${BRAMIL_DATA_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# bramil_add_program(<name> SOURCES ... LIBS ... DATA file...)
# Each program gets a folder of its own with its data files beside the executable.
function(bramil_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;DATA" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${BRAMIL_BIN_DIR}/${name}")
  foreach(f ${P_DATA})
    get_filename_component(fname "${f}" NAME)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${BRAMIL_DATA_DIR}/${f}" "${BRAMIL_BIN_DIR}/${name}/${fname}")
  endforeach()
endfunction()

# bramil_add_fuzz(<name> SOURCES ... LIBS ...)
# A libFuzzer target of a file reader, built only in a fuzz build (BRAMIL_FUZZ
# with clang); scripts/fuzz runs every one of them.
function(bramil_add_fuzz name)
  if(NOT BRAMIL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(${name} PRIVATE ${F_DEFINITIONS}
    BRAMIL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    BRAMIL_SOURCE_DATA_DIR="${BRAMIL_DATA_DIR}")
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/fuzz")
  add_dependencies(fuzz_targets ${name})
endfunction()
