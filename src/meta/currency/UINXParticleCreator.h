// Starts copies of particle effects for a screen, and remembers them so that they can all be taken away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace rivetta {

class GameObject;

class UINXParticleCreator {
 public:
  struct ParticleSettings {
    std::string name;
    Handle<GameObject> particleTemplate;
    Handle<GameObject> parent;
    bool keepTransform = false;  // the copy stands, and is turned, as the template is
  };

  std::vector<ParticleSettings> settings;

  const ParticleSettings* GetSettings(std::string_view name) const;
  // A hidden copy.
  GameObject& Create(const GameObject& particleTemplate);
  // An unknown name or a missing template does nothing. An `origin` says where the copy stands.
  void CreateAndRunParticles(std::string_view name, const GameObject* origin);
  void CreateAndRunParticles(const GameObject* particleTemplate, GameObject* parent, const GameObject* origin,
                             bool keepTransform);
  void DestroyCreatedObjects();

 private:
  std::vector<Handle<GameObject>> createdObjects;
};

}  // namespace rivetta
