# Every layer of the game, for the programs that run it.
add_library(game INTERFACE)

# What nearly every source of a target includes, parsed once for the target: it saves a third of a build.
set(TAVI_STANDARD_HEADERS <algorithm> <functional> <map> <memory> <optional> <string> <string_view> <vector>)
set(TAVI_GAME_HEADERS ${TAVI_STANDARD_HEADERS} [["engine/scene/describe.h"]] [["engine/scene/node.h"]])

# The sanitizer build (the check preset) compiles each target's sources in batches of eight, one file each, which
# nearly halves its time. A source whose file-local names clash with those of another in its batch is compiled on its
# own: name it here, in the folder whose targets compile it.
function(tavi_apart)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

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
