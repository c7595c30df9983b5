# add_layer(<name> SOURCES <file>... [USES <target>...])
#
# Makes the current folder a library. Headers are included by their path from the project's root, but that root
# is on nobody's include path: each layer exports a private tree that holds a link to its own folder only. So a
# header can be included only by the targets that declare a dependency on its layer.
function(add_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;USES")
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(tree "${PROJECT_BINARY_DIR}/include/${name}")
  get_filename_component(parent "${tree}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${tree}/${folder}" SYMBOLIC)

  add_library(${name} STATIC ${layer_SOURCES})
  target_include_directories(${name} PUBLIC "${tree}")
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
