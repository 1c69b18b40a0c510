# Checks that no core includes a header of a core above it. The layers, bottom up:
# libraries < workspace/core < properties/core < analysis/core < design_frames/core
# < design_slabs/core. Windows (ui/, app/) may include any core.
# Run as: cmake -DRAIZ=<source dir> -P camadas.cmake
set(camadas libraries workspace/core properties/core analysis/core design_frames/core design_slabs/core)

function(nivel caminho saida)
  set(n -1)
  set(i 0)
  foreach(c IN LISTS camadas)
    if(c STREQUAL "libraries")
      if(caminho MATCHES "^libraries/[^/]+$")
        set(n ${i})
      endif()
    elseif(caminho MATCHES "^${c}/")
      set(n ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${saida} ${n} PARENT_SCOPE)
endfunction()

set(falhas "")
file(GLOB_RECURSE ficheiros RELATIVE ${RAIZ} ${RAIZ}/libraries/*.h ${RAIZ}/libraries/*.cpp ${RAIZ}/*/core/*.h
     ${RAIZ}/*/core/*.cpp)
foreach(f IN LISTS ficheiros)
  nivel(${f} nf)
  if(nf LESS 0)
    continue()
  endif()
  file(STRINGS ${RAIZ}/${f} linhas REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(l IN LISTS linhas)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" h "${l}")
    nivel(${h} nh)
    if(nh GREATER nf)
      string(APPEND falhas "  ${f} includes ${h}\n")
    endif()
  endforeach()
endforeach()

if(falhas)
  message(FATAL_ERROR "A core includes a layer above it:\n${falhas}")
endif()
message(STATUS "Every core includes only its own layer and those below it.")
