# Helpers shared by every module.

set(BRAMIL_DATA_DIR "${CMAKE_SOURCE_DIR}/data")
set(BRAMIL_BIN_DIR "${CMAKE_BINARY_DIR}/bin")

# The concrete design tables, relative to data/, for every program that
# designs concrete for bending: bramil_add_program(... DATA ${BRAMIL_DESIGN_TABLE_FILES}).
set(BRAMIL_DESIGN_TABLE_FILES design-tables/kdTab.dat design-tables/kdTab2.dat design-tables/RhoTab.dat)

# bramil_library_soname(<pkg prefix> <library name> <out>)
# The name the dynamic loader opens a library by (its SONAME), for a library
# that pkg_check_modules(<pkg prefix> ...) found and that is opened with
# dlopen at its first use rather than linked.
function(bramil_library_soname prefix name out)
  set(file "")
  foreach(lib ${${prefix}_LINK_LIBRARIES})
    get_filename_component(base "${lib}" NAME)
    if(base MATCHES "^lib${name}(-[0-9.]+)?\\.so")
      set(file "${lib}")
      break()
    endif()
  endforeach()
  if(NOT file)
    message(FATAL_ERROR "lib${name} not among ${${prefix}_LINK_LIBRARIES}")
  endif()
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${file}" OUTPUT_VARIABLE dump ERROR_QUIET)
  if(dump MATCHES "SONAME +([^ \r\n]+)")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    get_filename_component(base "${file}" NAME)
    set(${out} "${base}" PARENT_SCOPE)
  endif()
endfunction()

# bramil_add_test(<name> SOURCES ... LIBS ...)
# One GoogleTest executable per module; each test case becomes a ctest entry.
function(bramil_add_test name)
  if(NOT BRAMIL_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  set_target_properties(${name} PROPERTIES BRAMIL_TEST_EXECUTABLE ON)
  target_link_libraries(${name} PRIVATE ${T_LIBS} bramil_test_main GTest::gtest GTest::gmock)
  add_dependencies(${name} bramil_platform_print)
  target_compile_definitions(${name} PRIVATE
    BRAMIL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    BRAMIL_SOURCE_DATA_DIR="${BRAMIL_DATA_DIR}")
  # A test is named as GoogleTest names it: a parameter's value in the name
  # would be the bytes of an object, addresses among them, so that a name
  # changed from run to run. The listing that names the tests may take a
  # while on a loaded machine.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
endfunction()

# bramil_add_tests(<name> <pattern> LIBS ...)
# The test executable of this folder's tests/<pattern> files, when there are any.
function(bramil_add_tests name pattern)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/${pattern}")
  if(sources)
    bramil_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS})
  endif()
endfunction()

# bramil_add_bench(<name> SOURCES ... LIBS ... [SOURCE_DATA] [ENVIRONMENT ...])
# A Google Benchmark that scripts/bench runs, built where the library is
# installed; with the tests, <name>_smoke runs it once (--smoke). SOURCE_DATA
# gives it BRAMIL_SOURCE_DATA_DIR.
function(bramil_add_bench name)
  cmake_parse_arguments(B "SOURCE_DATA" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  find_package(benchmark QUIET)
  if(NOT benchmark_FOUND)
    return()
  endif()
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  add_dependencies(${name} bramil_platform_print)
  if(B_SOURCE_DATA)
    target_compile_definitions(${name} PRIVATE BRAMIL_SOURCE_DATA_DIR="${BRAMIL_DATA_DIR}")
  endif()
  if(BRAMIL_TESTS)
    add_test(NAME ${name}_smoke COMMAND ${name} --smoke)
    if(B_ENVIRONMENT)
      set_tests_properties(${name}_smoke PROPERTIES ENVIRONMENT "${B_ENVIRONMENT}" TIMEOUT 300)
    else()
      set_tests_properties(${name}_smoke PROPERTIES TIMEOUT 300)
    endif()
  endif()
endfunction()

# bramil_add_program(<name> SOURCES ... LIBS ... DATA file...)
# Each program gets a folder of its own with its data files beside the executable.
function(bramil_add_program name)
  cmake_parse_arguments(P "" "" "SOURCES;LIBS;DATA" ${ARGN})
  add_executable(${name} ${P_SOURCES})
  target_link_libraries(${name} PRIVATE ${P_LIBS})
  add_dependencies(${name} bramil_platform_print)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${BRAMIL_BIN_DIR}/${name}")
  foreach(f ${P_DATA})
    get_filename_component(fname "${f}" NAME)
    add_custom_command(TARGET ${name} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${BRAMIL_DATA_DIR}/${f}" "${BRAMIL_BIN_DIR}/${name}/${fname}")
  endforeach()
endfunction()

# bramil_add_fuzz(<name> SOURCES ... LIBS ...)
# A libFuzzer target of a file reader, built only in a fuzz build (BRAMIL_FUZZ
# with clang); scripts/fuzz and scripts/fuzz-check run every one of them. The
# inputs that once found a fault in it are kept, one file each, in
# tests/fuzz/findings/<name>/ beside its source; fuzz/targets.txt of the build
# lists each target with that folder.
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
  file(RELATIVE_PATH findings "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/tests/fuzz/findings/${name}")
  set_property(GLOBAL APPEND PROPERTY BRAMIL_FUZZ_TARGETS "${name} ${findings}")
endfunction()

# Writes fuzz/targets.txt: each fuzz target and its folder of findings
# (relative to the sources), one a line, sorted.
function(bramil_write_fuzz_targets)
  if(NOT BRAMIL_FUZZ)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY BRAMIL_FUZZ_TARGETS)
  list(SORT targets)
  list(JOIN targets "\n" text)
  file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/fuzz/targets.txt" CONTENT "${text}\n" @ONLY)
endfunction()

# The Qt modules a target compiles against, through every library it links
# (its own and theirs): Widgets, Gui, Core or nothing.
function(bramil_qt_level target out)
  set(seen "")
  set(queue ${target})
  set(level "")
  while(queue)
    list(POP_FRONT queue t)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" t "${t}")
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt6?::(Widgets|PrintSupport)$")
      set(level Widgets)
    elseif(t MATCHES "^Qt6?::Gui$" AND NOT level STREQUAL "Widgets")
      set(level Gui)
    elseif(t MATCHES "^Qt6?::Core$" AND level STREQUAL "")
      set(level Core)
    endif()
    get_target_property(imported ${t} IMPORTED)
    get_target_property(type ${t} TYPE)
    set(links "")
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${t} LINK_LIBRARIES)
    endif()
    get_target_property(ilinks ${t} INTERFACE_LINK_LIBRARIES)
    foreach(l ${links} ${ilinks})
      if(l AND NOT l MATCHES "-NOTFOUND$")
        list(APPEND queue ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} "${level}" PARENT_SCOPE)
endfunction()

# bramil_precompile_headers()
# Called once every target exists: each compiled target reuses a
# precompiled header of the standard and Qt headers of its Qt modules (the
# tests GoogleTest besides), which most translation units spent most of
# their compile time parsing. A reused header is valid since every target
# compiles with the same options; the macros of a target's own appear in
# none of these headers.
function(bramil_precompile_headers)
  if(NOT BRAMIL_PCH)
    return()
  endif()
  set(pch_dir "${CMAKE_SOURCE_DIR}/cmake/pch")
  # The few targets on Qt Gui alone parse their headers (a header of their
  # own would cost more than it saves).
  foreach(level Core Widgets)
    add_library(bramil_pch_${level} OBJECT "${pch_dir}/pch_owner.cpp")
    target_link_libraries(bramil_pch_${level} PRIVATE Qt6::${level})
    target_precompile_headers(bramil_pch_${level} PRIVATE "${pch_dir}/qt_pch.h")
  endforeach()
  if(BRAMIL_TESTS)
    add_library(bramil_pch_test OBJECT "${pch_dir}/pch_owner.cpp")
    target_link_libraries(bramil_pch_test PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
    target_precompile_headers(bramil_pch_test PRIVATE "${pch_dir}/test_pch.h")
  endif()
  set(dirs "${CMAKE_SOURCE_DIR}")
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t ${targets})
      if(t MATCHES "^bramil_pch_")
        continue()
      endif()
      get_target_property(type ${t} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        continue()
      endif()
      bramil_qt_level(${t} level)
      get_target_property(test ${t} BRAMIL_TEST_EXECUTABLE)
      if(test AND BRAMIL_TESTS AND level STREQUAL "Widgets")
        target_precompile_headers(${t} REUSE_FROM bramil_pch_test)
      elseif(level MATCHES "^(Core|Widgets)$")
        target_precompile_headers(${t} REUSE_FROM bramil_pch_${level})
      endif()
    endforeach()
  endwhile()
endfunction()
