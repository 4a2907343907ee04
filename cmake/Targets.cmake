# Every layer of the game, for the programs that run it.
add_library(game INTERFACE)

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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${LAYER_ON} PRIVATE fmt::fmt ${LAYER_USES})
  target_link_libraries(game INTERFACE ${name} $<TARGET_OBJECTS:${name}>)
endfunction()
