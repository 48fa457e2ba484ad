// One frame as draw calls, camera by camera. Building it is all the work of drawing but the rasteriser's, and
// needs no window. It points into the scene, so it is good only until the scene changes.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/pipeline/Batcher.h"
#include "engine/render/pipeline/DrawStatistics.h"

namespace rivetta {

class Camera;
class GameObject;
class Light;
class Renderer;
class World;

struct RenderSettings;

struct CameraView {
  DrawList list;
  Batcher batcher;
  std::vector<const Light*> lights;

  const Camera& camera() const { return list.camera(); }
  // The same as before exactly when the view would draw the same picture, given what its target held.
  uint64_t Fingerprint(const RenderSettings& settings) const;
};

class RenderFrame {
 public:
  void Build(const World& world);

  // In the order of drawing.
  std::span<const std::unique_ptr<CameraView>> views() const {
    return std::span(views_).first(cameras.size());
  }
  const DrawStatistics& statistics() const { return statistics_; }

 private:
  struct PlacedRenderer {
    Renderer* renderer;
    GroupState state;
  };

  void Gather(const GameObject& object, GroupState state);
  void BuildView(CameraView& view, const Camera& camera);

  std::vector<PlacedRenderer> renderers;
  std::vector<const Camera*> cameras;
  std::vector<const Light*> lights;
  std::vector<std::unique_ptr<CameraView>> views_;  // kept between frames for their memory
  DrawStatistics statistics_;
};

}  // namespace rivetta
