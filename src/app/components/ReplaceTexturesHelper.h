// Notes, for authoring code, which textures to exchange beneath an object. It does nothing by itself.
#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace rivetta {

class ReplaceTexturesHelper : public Component {
 public:
  struct ReplaceTexture {
    TexturePtr findTexture;
    TexturePtr replaceTexture;
  };

  Handle<GameObject> rootObject;
  std::vector<ReplaceTexture> toReplace;
};

}  // namespace rivetta
