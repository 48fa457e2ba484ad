// Ties a texture or mesh to its copy on the graphics card without either owning the other, so that each may
// outlive the other. The copy is made when first drawn, refreshed after `Touch`, and freed when the key goes.
//
// A revision is never handed out twice, to this key or any other, so it names one state of one owner's
// contents: a picture made of the same revisions as an earlier one is the same picture.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace rivetta {

// The next of the revisions that keys and render targets share.
inline uint64_t NewRevision() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

class GpuKey {
 public:
  GpuKey() = default;
  // A copy of the owner is another resource.
  GpuKey(const GpuKey&) {}
  GpuKey& operator=(const GpuKey&) {
    Touch();
    return *this;
  }

  void Touch() { *revision_ = NewRevision(); }
  uint64_t revision() const { return *revision_; }
  std::weak_ptr<const void> identity() const { return revision_; }

 private:
  std::shared_ptr<uint64_t> revision_ = std::make_shared<uint64_t>(NewRevision());
};

}  // namespace rivetta
