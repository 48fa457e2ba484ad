/*
 * A null texture counts as zero, and a texture cut from a page also digests that page through the
 * same operator.
 */
#include "engine/render/pipeline/Fingerprint.h"

#include "engine/render/RenderTexture.h"

namespace rivetta {

Fingerprint& Fingerprint::operator<<(const Texture* texture) {
  if (!texture) return *this << uint64_t{0};
  const auto* target = dynamic_cast<const RenderTexture*>(texture);
  *this << (target ? target->contentRevision() : texture->gpuKey().revision());
  if (&texture->page() != texture) *this << &texture->page();
  return *this;
}

}  // namespace rivetta
