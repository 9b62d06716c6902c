# Fails when an include runs against the layers: platform/ below common/ below
# controls/ below families/ below programs/, and no program reaching into
# another program's folder. Inside a program the rooms run one way too:
# model/, analysis/, design/, graphics/, print/, app/, each including only
# rooms before it (tests/ and main.cpp may include any). Run as a script: cmake -DSOURCE_DIR=<root> -P CheckLayers.cmake

cmake_minimum_required(VERSION 3.25)

set(layers platform common controls families programs)
set(rooms model analysis design graphics print app)

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" LIST_DIRECTORIES false
  "${SOURCE_DIR}/platform/*" "${SOURCE_DIR}/common/*" "${SOURCE_DIR}/controls/*" "${SOURCE_DIR}/families/*" "${SOURCE_DIR}/programs/*")
list(FILTER sources INCLUDE REGEX "\\.(h|hpp|cpp|cc)$")

set(faults "")
foreach(src ${sources})
  string(REGEX MATCH "^[^/]+" layer "${src}")
  list(FIND layers "${layer}" rank)
  set(program "")
  if(layer STREQUAL "programs")
    string(REGEX REPLACE "^programs/([^/]+)/.*" "\\1" program "${src}")
  endif()
  get_filename_component(dir "${src}" DIRECTORY)

  file(STRINGS "${SOURCE_DIR}/${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^\">]+)[\">].*" "\\1" target "${line}")
    # A relative include names a file beside this one; judge where it lands.
    if(target MATCHES "^\\.")
      get_filename_component(abs "${SOURCE_DIR}/${dir}/${target}" ABSOLUTE)
      file(RELATIVE_PATH target "${SOURCE_DIR}" "${abs}")
    endif()
    string(REGEX MATCH "^[^/]+" target_layer "${target}")
    list(FIND layers "${target_layer}" target_rank)
    if(target_rank LESS 0)
      continue()
    endif()
    if(target_rank GREATER rank)
      list(APPEND faults "${src}: ${layer}/ includes ${target}")
    elseif(program AND target_layer STREQUAL "programs")
      string(REGEX REPLACE "^programs/([^/]+)/.*" "\\1" owner "${target}")
      if(NOT owner STREQUAL program)
        list(APPEND faults "${src}: program ${program} includes ${target}")
      else()
        string(REGEX REPLACE "^programs/[^/]+/([^/]+)/.*" "\\1" room "${src}")
        string(REGEX REPLACE "^programs/[^/]+/([^/]+)/.*" "\\1" target_room "${target}")
        list(FIND rooms "${room}" room_rank)
        list(FIND rooms "${target_room}" target_room_rank)
        if(room_rank GREATER_EQUAL 0 AND target_room_rank GREATER room_rank)
          list(APPEND faults "${src}: ${room}/ includes ${target}")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Includes against the layers:\n  ${text}")
endif()
