# Lays out build/<preset>/assets, where the programs look for what ships.

add_custom_target(rivetta-assets ALL
  COMMAND ${CMAKE_COMMAND} -E create_symlink ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets)
