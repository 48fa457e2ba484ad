/*
 * Rebuilds the inventory from nothing on each call, by walking the object and its descendants,
 * inactive ones included, and grouping them by sprite.
 */
#include "app/developer/SpriteExtractor.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace rivetta {

void SpriteExtractor::FindAllSprites() {
  spriteUsages.clear();
  gameObject().Visit(Search::IncludeInactive, [this](GameObject& object) {
    // Both checks run, so an object whose image and renderer show the same sprite is listed twice
    // under it.
    if (const auto* image = object.GetComponent<Image>()) Note(image->sprite(), object);
    if (const auto* renderer = object.GetComponent<SpriteRenderer>()) Note(renderer->sprite, object);
  });
}

void SpriteExtractor::Note(const SpritePtr& sprite, GameObject& user) {
  if (!sprite) return;
  auto entry = std::ranges::find(spriteUsages, sprite, &SpriteUsage::sprite);
  // Inserting may move the whole vector, so the iterator is taken anew from the result.
  if (entry == spriteUsages.end()) entry = spriteUsages.insert(entry, SpriteUsage{sprite});
  entry->usages.emplace_back(user);
}

}  // namespace rivetta
