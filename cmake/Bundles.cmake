# Packs the cars that ship as bundles into <build>/assets/EmbeddedAssetBundles. The game looks there when its
# settings name no bucket, so they load offline. Programs depend on the target `rivetta-bundles`.

set(bundledCars pickup)

set(bundleOutput ${PROJECT_BINARY_DIR}/assets/EmbeddedAssetBundles)
foreach(car IN LISTS bundledCars)
  # Without its design, which only the bake reads.
  set(folder ${PROJECT_BINARY_DIR}/bundles/${car})
  foreach(file scene.json model.glb)
    configure_file(assets/cars/${car}/${file} ${folder}/${file} COPYONLY)
    list(APPEND bundleInputs ${folder}/${file})
  endforeach()
  list(APPEND bundleFolders ${folder})
endforeach()

add_custom_command(
  OUTPUT ${bundleOutput}/AssetBundleManifest.bmani
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${bundleOutput}
  COMMAND rivetta-tool pack ${bundleFolders} --out ${bundleOutput} > ${PROJECT_BINARY_DIR}/bundles/packed.txt
  DEPENDS ${bundleInputs}
  COMMENT "Packing the bundled cars"
  VERBATIM)
add_custom_target(rivetta-bundles ALL DEPENDS ${bundleOutput}/AssetBundleManifest.bmani)

foreach(program rivetta rivetta-bench car-tests journeys-tests services-tests)
  add_dependencies(${program} rivetta-bundles)
endforeach()
