# Build helpers shared by every program of the suite.

# A program that lives in the installation folder (administrator, menu).
function(zev_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} common platform Qt6::Widgets)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZEV_INSTALACION}")
endfunction()

# An exercise program: built on the shell and placed in <program folder>/Exe.
function(zev_add_exercise name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} shell common platform Qt6::Widgets)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZEV_CARPETA_EXE}")
endfunction()

# A GoogleTest executable registered with CTest; GUI tests run headless.
function(zev_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zev_test_support GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEV_DATOS=${ZEV_INSTALACION};ZEV_FUENTES=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()
