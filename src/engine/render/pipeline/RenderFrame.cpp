/*
 * Walks the scene once to collect renderers, cameras and lights, then builds a view for each
 * camera: its lights, its draw list and the batches made from that list. Gather carries the group
 * state down the hierarchy, and BuildView hands it to the list with each renderer. The statistics
 * add up over all cameras. Fingerprint digests the finished list and the settings around it, so it
 * needs a view that has been built.
 */
#include "engine/render/pipeline/RenderFrame.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/pipeline/Fingerprint.h"
#include "engine/scene/World.h"

namespace rivetta {

void RenderFrame::Build(const World& world) {
  renderers.clear();
  cameras.clear();
  lights.clear();
  statistics_ = {};
  // Gather goes down to the children itself, so starting it from anything but a root would collect
  // objects twice.
  world.Visit(Search::ActiveOnly, [this](const GameObject& object) {
    if (!object.parent()) Gather(object, {});
  });
  // False sorts before true, so cameras with a target texture draw before those without, whatever
  // their depth: one with a target at depth 5 precedes one without at -1.
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
    return std::pair(camera->targetTexture == nullptr, camera->depth);
  });
  while (views_.size() < cameras.size()) views_.push_back(std::make_unique<CameraView>());
  for (size_t i = 0; i < cameras.size(); ++i) BuildView(*views_[i], *cameras[i]);
}

void RenderFrame::Gather(const GameObject& object, GroupState state) {
  state.Enter(object);
  for (const auto& component : object.components()) {
    if (!component->isLive()) continue;
    if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
      // Skips this renderer only: cameras, lights and children are still gathered.
      if (state.alpha <= 0) continue;
      renderers.push_back({renderer, state});
      // Changes the stored copy only, so children still inherit the group's sorting.
      renderers.back().state.sorting = renderer->ownSorting().value_or(state.sorting);
    } else if (const auto* camera = dynamic_cast<const Camera*>(component.get())) {
      cameras.push_back(camera);
    } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
      lights.push_back(light);
    }
  }
  for (const GameObject& child : object.children()) {
    if (child.activeInHierarchy()) Gather(child, state);
  }
}

void RenderFrame::BuildView(CameraView& view, const Camera& camera) {
  view.lights.clear();
  for (const Light* light : lights) {
    // Lights on unseen layers take no room: of four with the second unseen, the first, third and
    // fourth are used.
    const bool hasRoom = view.lights.size() < Light::maxPerCamera;
    if (hasRoom && camera.Sees(light->gameObject().layer)) view.lights.push_back(light);
  }

  view.list.Begin(camera);
  for (const auto& [renderer, state] : renderers) {
    const GameObject& object = renderer->gameObject();
    if (!camera.Sees(object.layer)) continue;
    view.list.BeginRenderer(state, object.localToWorld(), renderer->sharedMaterial().get());
    renderer->Draw(view.list);
  }

  view.batcher.Build(view.list);
  for (const Batch& batch : view.batcher.batches()) {
    const DrawList::Item& item = batch.first();
    // A mesh has a batch to itself, so its first item tells the whole count; otherwise three
    // indices make a triangle.
    const size_t corners = item.mesh ? item.mesh->triangles(item.subMesh).size() : batch.indexCount;
    statistics_.triangles += static_cast<int>(corners / 3);
    ++statistics_.drawCalls;
  }
}

uint64_t CameraView::Fingerprint(const RenderSettings& settings) const {
  rivetta::Fingerprint fingerprint;
  const Camera& seer = camera();
  const GameObject& eye = seer.gameObject();
  fingerprint << seer.viewProjection() << eye.position() << seer.orthographic << seer.backgroundColor
              << seer.smoothsEdges << seer.pixelSize();
  // Field by field, because the struct has padding after its bool, whose bytes may differ between
  // equal settings.
  fingerprint << settings.ambientSky << settings.ambientGround << settings.fog << settings.fogColor
              << settings.fogMode << settings.fogStartDistance << settings.fogEndDistance
              << settings.fogDensity;
  for (const Light* light : lights) {
    fingerprint << light->type << light->color << light->intensity << light->range
                << light->gameObject().position() << light->gameObject().forward();
  }

  for (const DrawList::Item& item : list.items()) {
    const DrawList::Pass& pass = item.pass;
    const RenderState& state = pass.state;
    fingerprint << item.sorting.layer << item.sorting.order << item.renderQueue << item.depthOrder;
    fingerprint << pass.page << (pass.customMaterial ? pass.customMaterial->Fingerprint() : 0) << pass.isField
                << state.blend << state.cull << state.stencil << state.testsDepth << state.writesDepth
                << state.writesColor << pass.stencil << pass.clip.has_value();
    if (pass.clip) fingerprint << pass.clip->min() << pass.clip->max();
    // Zero can stand for no mesh, since revisions start at 1.
    fingerprint << item.adjustsColor << item.isTranslucent << item.min << item.max << item.firstIndex
                << item.indexCount << (item.mesh ? item.mesh->gpuKey().revision() : 0) << item.subMesh
                << item.meshTransform;
  }
  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  fingerprint.AddBytes(vertices.data(), vertices.size() * sizeof(DrawList::StreamVertex));
  fingerprint.AddBytes(indices.data(), indices.size() * sizeof(uint32_t));
  return fingerprint.value();
}

}  // namespace rivetta
