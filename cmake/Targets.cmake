# Every layer of the game, for the programs that run it.
add_library(game INTERFACE)

# What nearly every source of a target includes, parsed once for the target: it saves a third of a build.
set(TAVI_STANDARD_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(TAVI_GAME_HEADERS ${TAVI_STANDARD_HEADERS} [["engine/scene/describe.h"]] [["engine/scene/node.h"]])

# tavi_layer(<folder> [ON <lower layers>] [USES <libraries>])
#
# Layers are object libraries because components register themselves: a static library would drop those that only
# scene data names.
function(tavi_layer name)
  cmake_parse_arguments(LAYER "" "" "ON;USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${LAYER_ON})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_precompile_headers(${name} PRIVATE ${TAVI_GAME_HEADERS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_ON} PRIVATE fmt::fmt ${LAYER_USES})
  target_link_libraries(game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
