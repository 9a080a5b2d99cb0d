# Build helpers shared by every program of the suite.

# A program that lives in the installation folder (administrator, menu).
function(zev_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} common platform Qt6::Widgets)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZEV_INSTALACION}")
endfunction()

# An exercise program: the form library of its sources (which the tests
# link too) and the executable of its main.cpp, placed in
# <program folder>/Exe. A folder that is the code of more than one program
# names the others after ALSO: each is an executable of the same form and
# main.cpp, and every executable of the folder is compiled with
# ZEV_EJECUTABLE, its own name, from which main() has the form take that
# program's description.
function(zev_add_exercise name)
  cmake_parse_arguments(ARG "" "FORM" "SOURCES;ALSO" ${ARGN})
  add_library(${ARG_FORM} STATIC ${ARG_SOURCES})
  target_include_directories(${ARG_FORM} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${ARG_FORM} PUBLIC shell common platform Qt6::Widgets)
  foreach(ejecutable IN ITEMS ${name} ${ARG_ALSO})
    add_executable(${ejecutable} main.cpp)
    target_link_libraries(${ejecutable} PRIVATE ${ARG_FORM})
    target_compile_definitions(${ejecutable} PRIVATE ZEV_EJECUTABLE="${ejecutable}")
    set_target_properties(${ejecutable} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${ZEV_CARPETA_EXE}")
  endforeach()
endfunction()

# A GoogleTest executable registered with CTest; GUI tests run headless.
function(zev_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zev_test_support GTest::gtest)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ZEV_DATOS=${ZEV_INSTALACION};ZEV_FUENTES=${CMAKE_SOURCE_DIR}"
    TIMEOUT 300)
endfunction()

# The source lists are written out; this only checks, at configure time,
# that a list names every source file of its folder, so that a file added
# without its line stops the configure instead of staying out of the build
# (a test file left out would never run). Files built by another target of
# the folder follow the pattern.
function(zev_comprueba_lista lista patron)
  file(GLOB presentes RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${patron})
  list(REMOVE_ITEM presentes main.cpp ${ARGN})
  foreach(fichero IN LISTS presentes)
    if(NOT fichero IN_LIST ${lista})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${fichero} is not in the list ${lista} "
                          "of ${CMAKE_CURRENT_LIST_FILE}; add its line there.")
    endif()
  endforeach()
endfunction()
