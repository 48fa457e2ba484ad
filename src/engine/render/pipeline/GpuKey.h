// Ties a texture or mesh to its copy on the graphics card without either owning the other, so that each may
// outlive the other. The copy is made when first drawn, refreshed after `Touch`, and freed when the key goes.
#pragma once

#include <cstdint>
#include <memory>

namespace rivetta {

class GpuKey {
 public:
  GpuKey() = default;
  // A copy of the owner is another resource.
  GpuKey(const GpuKey&) {}
  GpuKey& operator=(const GpuKey&) {
    Touch();
    return *this;
  }

  void Touch() { ++*revision_; }
  uint64_t revision() const { return *revision_; }
  std::weak_ptr<const void> identity() const { return revision_; }

 private:
  std::shared_ptr<uint64_t> revision_ = std::make_shared<uint64_t>(1);
};

}  // namespace rivetta
