# Fills <build>/assets, the only folder that the programs read. SVG art is rasterised and packed, the fonts
# are copied from their packages, and everything else in assets/ is linked as it stands.
# Programs depend on the target `rivetta-assets`.

set(assetSource ${PROJECT_SOURCE_DIR}/assets)
set(assetOutput ${PROJECT_BINARY_DIR}/assets)
set(rasterFolder ${PROJECT_BINARY_DIR}/raster)
if(IS_SYMLINK ${assetOutput})
  file(REMOVE ${assetOutput}) # or the packed art would land among the sources
endif()
file(MAKE_DIRECTORY ${assetOutput}/art ${assetOutput}/fonts)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
pkg_check_modules(PackerLibraries REQUIRED IMPORTED_TARGET libpng)

file(GLOB packerSources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/packer/*.cpp)
add_executable(rivetta-packer ${packerSources})
target_link_libraries(rivetta-packer PRIVATE PkgConfig::PackerLibraries)
# Every build waits for the packer, so it is fast whatever the preset.
target_compile_options(rivetta-packer PRIVATE -O2 -fno-sanitize=all)

# Packs the pictures beneath `folder` into art/<name>.index and its pages; `mode` is "atlas" or "textures".
function(rivetta_pack mode name folder)
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.svg ${folder}/*.png)
  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${folder}/*.txt ${folder}/*.png)
  foreach(picture IN LISTS pictures)
    if(picture MATCHES "\\.svg$")
      set(raster ${rasterFolder}/${name}/${picture}.png)
      cmake_path(GET raster PARENT_PATH parent)
      file(MAKE_DIRECTORY ${parent})
      add_custom_command(
        OUTPUT ${raster}
        COMMAND ${RSVG_CONVERT} --zoom 2 --output ${raster} ${folder}/${picture}
        DEPENDS ${folder}/${picture}
        COMMENT "Rasterising ${name}/${picture}"
        VERBATIM)
      list(APPEND inputs ${raster})
    endif()
  endforeach()

  # The listing changes, and so repacks, when a picture is removed.
  set(listing ${rasterFolder}/${name}.list)
  list(JOIN pictures "\n" lines)
  file(CONFIGURE OUTPUT ${listing} CONTENT "${lines}\n")

  set(index ${assetOutput}/art/${name}.index)
  add_custom_command(
    OUTPUT ${index}
    COMMAND rivetta-packer ${mode} ${folder} ${rasterFolder}/${name} ${listing} ${index}
    DEPENDS rivetta-packer ${listing} ${inputs}
    COMMENT "Packing ${name}"
    VERBATIM)
  set(artIndexes ${artIndexes} ${index} PARENT_SCOPE)
endfunction()

file(GLOB atlases CONFIGURE_DEPENDS RELATIVE ${assetSource}/art ${assetSource}/art/*)
foreach(atlas IN LISTS atlases)
  if(IS_DIRECTORY ${assetSource}/art/${atlas})
    rivetta_pack(atlas ${atlas} ${assetSource}/art/${atlas})
  endif()
endforeach()
rivetta_pack(textures textures ${assetSource}/textures)
add_custom_target(rivetta-assets ALL DEPENDS ${artIndexes})

foreach(font Dosis-ExtraBold.otf Quicksand-Bold.ttf)
  find_file(RIVETTA_FONT_${font} ${font} REQUIRED
            PATHS /usr/share/fonts/opentype/dosis /usr/share/fonts/truetype/quicksand)
  configure_file(${RIVETTA_FONT_${font}} ${assetOutput}/fonts/${font} COPYONLY)
endforeach()

file(GLOB linkedAssets CONFIGURE_DEPENDS RELATIVE ${assetSource} ${assetSource}/*)
list(REMOVE_ITEM linkedAssets art textures)
foreach(entry IN LISTS linkedAssets)
  file(CREATE_LINK ${assetSource}/${entry} ${assetOutput}/${entry} SYMBOLIC)
endforeach()
