/*
 * Blends the characters' texture over the room with an opacity of two factors, one of which can
 * fade over time. A fade advances in Update, LateUpdate then switches the camera by the result,
 * and Draw shows the rectangle around the characters. Both factors meet in ApplyAlpha, so a change
 * to either has to be followed by a call to it.
 */
#include "rooms/mirror/RoomSceneRenderObject.h"

#include <algorithm>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "rooms/screen/DecorateRoomScreen.h"

namespace rivetta {

void RoomSceneRenderObject::SetAlpha(float alpha) {
  alpha_ = alpha;
  ApplyAlpha();
  alphaChange.reset();
}

void RoomSceneRenderObject::SetAnimationAlpha(float alpha) {
  animationAlpha_ = alpha;
  ApplyAlpha();
}

void RoomSceneRenderObject::ApplyAlpha() {
  if (textureMaterial)
    textureMaterial->SetColor(textureMaterial->color().WithAlpha(alpha_ * animationAlpha_));
}

void RoomSceneRenderObject::AnimateAlphaTo(float endAlpha, float duration,
                                           Handle<DecorateRoomScreen> screen) {
  alphaChange = AlphaChange{alpha_, endAlpha, duration, std::move(screen)};
}

void RoomSceneRenderObject::Update() {
  if (!alphaChange) return;
  AlphaChange& change = *alphaChange;
  change.time += frame::Seconds();
  // A duration of 0 is over at the first step, so it never reaches the division. A fade from 1 to
  // 0 over 0.25 seconds stands at 0.6 after 0.1.
  const bool isOver = change.time >= change.duration;
  alpha_ = isOver ? change.endAlpha : Lerp(change.startAlpha, change.endAlpha, change.time / change.duration);
  ApplyAlpha();
  if (change.screen) change.screen->SetSpeachBubbleAlpha(alpha_);
  if (isOver) alphaChange.reset();
}

void RoomSceneRenderObject::LateUpdate() {
  const bool isAnyoneThere = std::ranges::any_of(
      characters, [](const GameObject* character) { return character && character->activeSelf(); });
  if (camera) camera->SetEnabled(isAnyoneThere && alpha_ * animationAlpha_ > 0);
}

void RoomSceneRenderObject::Draw(DrawList& list) {
  if (!textureMaterial || !camera || !camera->isLive()) return;
  const Vec2 size = camera->pixelSize();
  const Rect area = AreaOfCharacters();
  list.SetMaterial(textureMaterial.get());
  // The area counts up from the texture's bottom, but layout space has the picture's top at y 0:
  // with a height of 1000, y 300 becomes -700.
  list.AddRect({area.x, area.y - size.y, area.width, area.height},
               Rect::Between(area.min() / size, area.max() / size), colors::white, nullptr);
}

Rect RoomSceneRenderObject::AreaOfCharacters() const {
  std::vector<Vec3> corners;
  for (GameObject* character : characters) {
    for (const MeshRenderer* part : character->GetComponentsInChildren<MeshRenderer>(Search::ActiveOnly)) {
      const Bounds box = part->bounds();
      // The bits of i choose the low or high side on x, y and z: 5 is high x, low y, high z.
      for (int i = 0; i < 8; ++i) {
        corners.push_back(camera->WorldToScreenPoint(box.min + box.size() * Vec3(i & 1, i >> 1 & 1, i >> 2)));
      }
    }
  }
  const Bounds covered = Bounds::Around(corners);
  // The clamp keeps the two spare pixels from reaching outside the texture.
  return Rect::Between(glm::clamp(Vec2(covered.min) - 2.0f, Vec2(0), camera->pixelSize()),
                       glm::clamp(Vec2(covered.max) + 2.0f, Vec2(0), camera->pixelSize()));
}

}  // namespace rivetta
