# Every header compiles on its own: one source per header that includes it twice
# (the second time must add nothing), built with the usual build, so that a header
# leaning on what its includers happened to include first fails at once, whatever
# the compiler. Built without optimisation or debug data: it is only a parse
# (about 150 sources; -DTRELIX_CHECK_HEADERS=OFF leaves it out of a local build).
option(TRELIX_CHECK_HEADERS "Compile every header on its own with the build" ON)
if(NOT TRELIX_CHECK_HEADERS)
  return()
endif()
file(GLOB cabecalhos RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/libraries/*.h ${CMAKE_SOURCE_DIR}/*/core/*.h ${CMAKE_SOURCE_DIR}/*/ui/*.h
     ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/tests/support/*.h)
set(fontes_cabecalhos)
foreach(h IN LISTS cabecalhos)
  string(REGEX REPLACE "[/.]" "_" nome ${h})
  set(fonte ${CMAKE_CURRENT_BINARY_DIR}/cabecalhos/${nome}.cpp)
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${fonte} CONTENT "#include \"${h}\"\n#include \"${h}\"\n" @ONLY)
  list(APPEND fontes_cabecalhos ${fonte})
endforeach()
add_library(trelix_cabecalhos OBJECT ${fontes_cabecalhos})
set_target_properties(trelix_cabecalhos PROPERTIES AUTOMOC OFF)
target_include_directories(trelix_cabecalhos PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(trelix_cabecalhos PRIVATE Qt6::Widgets Qt6::Network GTest::gtest)
target_compile_options(trelix_cabecalhos PRIVATE -O0 -g0)
