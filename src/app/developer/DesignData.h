// Data that designers keep with their lighting and their sketches. The running game reads none of it.
#pragma once

#include <string>

#include "engine/data/Fields.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace rivetta {

// The constants of image-based lighting.
struct IBLDescription {
  bool multiplyMaxLight = false;
  float maxLightMultiply = 0;
  bool useMaxLightValue = false;
  float maxLightValue = 0;
  bool desatColorsAboveOne = false;
  float targetDiffuse = 2;
  float targetSpecular = 2;
  float diffuseLightAmmount = 1;
  float specularLightAmmount = 1;
  float minLuminosityInCubemap = 1;
  float luminosityPower = 1;
  float irradianceLuminosity = 1;
  std::string cubemap;

  RIVETTA_FIELDS(multiplyMaxLight, maxLightMultiply, useMaxLightValue, maxLightValue, desatColorsAboveOne,
                 targetDiffuse, targetSpecular, diffuseLightAmmount, specularLightAmmount,
                 minLuminosityInCubemap, luminosityPower, irradianceLuminosity, cubemap)
};

struct CubemapExplorer : Component {
  std::string cubemap;
  TexturePtr texture;
};

struct PointsDisplayBehaviour : Component {};

}  // namespace rivetta
