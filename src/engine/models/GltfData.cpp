/*
 * Parses a glTF file from memory and hands out its contents with bounds checks. The constructor
 * keeps pictures encoded and copies those that lie in buffers once parsing has succeeded. After
 * that, `Elements` goes through `View`, and both through `At`, so an index, offset or count from
 * the file is checked before it reaches memory.
 */
#include "engine/models/GltfData.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/data/Json.h"

namespace rivetta {
namespace {

// Answers each request for a file as if there were none, so the parser cannot reach the disk
// through these callbacks.
tinygltf::FsCallbacks NoFiles() {
  tinygltf::FsCallbacks callbacks{};
  callbacks.FileExists = [](const std::string&, void*) { return false; };
  callbacks.ExpandFilePath = [](const std::string& path, void*) { return path; };
  callbacks.ReadWholeFile = [](std::vector<unsigned char>*, std::string*, const std::string&, void*) {
    return false;
  };
  return callbacks;
}

// The library hands over an image that lies in a buffer without checking that it does, so those are copied
// later.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                 const unsigned char* bytes, int size, void*) {
  // Copies the encoded bytes instead of decoding them; true tells the parser that the image was
  // taken.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalised) {
  T value;
  // Copied rather than cast, since the data may not be aligned for T.
  std::memcpy(&value, bytes, sizeof value);
  const auto number = static_cast<float>(value);
  // Divides by the type's largest value, so a byte of 255 becomes 1. A signed -128 would give
  // -1.008, hence the clamp to -1.
  return isNormalised ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
    // Not a number makes `Elements` fail, which is how component types without a case above are
    // refused.
    default: return std::numeric_limits<float>::quiet_NaN();
  }
}

}  // namespace

GltfData::GltfData(std::string_view bytes, std::string_view fileName) : fileName(fileName) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(NoFiles());
  parser.SetImageLoader(KeepEncoded, nullptr);
  std::string error;
  std::string warning;
  const auto size = static_cast<unsigned>(bytes.size());
  const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
  // Binary files begin with these four letters; anything else is parsed as text.
  const bool isParsed = bytes.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&file, &error, &warning, binary, size)
                            : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
  // Only the first line of the parser's error goes into the message.
  if (!isParsed) Fail(error.empty() ? "not a glTF file" : error.substr(0, error.find('\n')));

  for (tinygltf::Image& image : file.images) {
    if (image.bufferView < 0) continue;
    const std::span view = View(image.bufferView);
    image.image.assign(view.begin(), view.end());
  }
}

void GltfData::Fail(std::string_view reason) const {
  throw DataError(fmt::format("{}: {}", fileName, reason));
}

// The span points into `file`, so it is valid only while that buffer stays unchanged.
std::span<const unsigned char> GltfData::View(int index) const {
  const tinygltf::BufferView& view = At(file.bufferViews, index, "buffer view");
  const std::span buffer(At(file.buffers, view.buffer, "buffer").data);
  // Subtracting avoids a sum that could wrap round. With 100 bytes and an offset of 80, a length
  // of 30 fails against the 20 left.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    Fail(fmt::format("buffer view {} runs past its buffer", index));
  }
  return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<Vec4> GltfData::Elements(int index) const {
  const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
  // Also refuses an accessor without a buffer view, whose index is negative, before that index is
  // used directly below.
  const std::span view = View(accessor.bufferView);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
  // A Vec4 holds at most four components, so matrices of 9 or 16 are refused.
  if (accessor.sparse.isSparse || components > 4 || componentSize <= 0 || stride <= 0) {
    Fail(fmt::format("accessor {} is of an unsupported kind", index));
  }

  const size_t elementSize = components * componentSize;
  const size_t room = view.size() - std::min(accessor.byteOffset, view.size());
  // The last element needs only its own size, not a full stride: 28 bytes hold 2 elements of 12 at
  // a stride of 16. Checking this first also keeps a false count from allocating a huge list.
  if (accessor.count > (room < elementSize ? 0 : (room - elementSize) / stride + 1)) {
    Fail(fmt::format("accessor {} runs past its data", index));
  }

  std::vector<Vec4> elements(accessor.count, Vec4(0, 0, 0, 1));
  for (size_t i = 0; i < elements.size(); ++i) {
    for (int component = 0; component < components; ++component) {
      const float value =
          ReadComponent(&view[accessor.byteOffset + i * stride + component * componentSize], accessor);
      if (!std::isfinite(value)) Fail(fmt::format("accessor {} holds something that is not a number", index));
      elements[i][component] = value;
    }
  }
  return elements;
}

}  // namespace rivetta
