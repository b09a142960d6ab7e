# Includes point down only: a file under src/ may include from its own folder and from the
# folders of the layers below its own, never from a layer above, nor from a sibling on its
# own layer unless the rule list below allows it. Run as
#   cmake -DSOURCE_DIR=<the source tree> -P include_order.cmake
# and fails with the list of offending lines.

cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The layers from the ground up.
set(layers
  "base"
  "platform"
  "frontend"
  "core"
  "screen"
  "desktop script settings system companions"
  "shell"
  "install"
  "app")

# Includes between siblings of one layer that are allowed: the companion programs read
# the settings' account files and login exchange.
set(sibling_includes
  "companions -> settings")

set(rank 0)
foreach(layer IN LISTS layers)
  string(REPLACE " " ";" folders "${layer}")
  foreach(folder IN LISTS folders)
    set(rank_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(faults "")
foreach(source IN LISTS sources)
  string(REGEX MATCH "^[^/]+" from "${source}")
  if(NOT DEFINED rank_${from})
    string(APPEND faults "\n  src/${source}: the folder ${from} has no place in the layers")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^/\"]+/")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/.*" "\\1" to "${line}")
    if(to STREQUAL from)
      continue()
    endif()
    if(NOT DEFINED rank_${to})
      string(APPEND faults "\n  src/${source}: ${line} (no such layer folder)")
    elseif(rank_${to} GREATER rank_${from})
      string(APPEND faults "\n  src/${source}: ${line} (from a layer above)")
    elseif(rank_${to} EQUAL rank_${from} AND NOT "${from} -> ${to}" IN_LIST sibling_includes)
      string(APPEND faults "\n  src/${source}: ${line} (from a sibling)")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the layer order:${faults}")
endif()
