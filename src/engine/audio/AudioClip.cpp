/*
 * Decodes Ogg Vorbis from memory through vorbisfile. A clip keeps its encoded bytes and opens a
 * brief decoder in its constructor, which checks them and yields channels, rate and length. Every
 * decoder has its own cursor over those bytes, so one clip can be read at several positions at
 * once.
 */
#include "engine/audio/AudioClip.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/data/Records.h"

namespace rivetta {
namespace {

// A position in an encoded clip, with the callbacks through which the library reads it.
struct Cursor {
  std::string_view bytes;
  size_t position = 0;

  static size_t Read(void* target, size_t size, size_t count, void* self) {
    Cursor& cursor = *static_cast<Cursor*>(self);
    const size_t copied = cursor.bytes.copy(static_cast<char*>(target), size * count, cursor.position);
    cursor.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int origin) {
    Cursor& cursor = *static_cast<Cursor*>(self);
    if (origin == SEEK_CUR) offset += Tell(self);
    if (origin == SEEK_END) offset += std::ssize(cursor.bytes);
    // Read needs this range, as string_view::copy throws for a position past the end. The end
    // itself is allowed and reads as 0 bytes.
    if (offset < 0 || offset > std::ssize(cursor.bytes)) return -1;
    cursor.position = static_cast<size_t>(offset);
    return 0;
  }

  static long Tell(void* self) { return static_cast<long>(static_cast<Cursor*>(self)->position); }
};

}  // namespace

// Lives on the heap at a fixed address, since the library keeps a pointer to the cursor from
// opening until ov_clear.
struct AudioClip::Decoder::State {
  Cursor cursor;
  OggVorbis_File file{};
};

AudioClip::Decoder::Decoder(const AudioClip& clip) : state(std::make_unique<State>()) {
  state->cursor.bytes = clip.encoded;
  // The null entry is the close callback: the bytes belong to the clip, so there is nothing to
  // close.
  const ov_callbacks callbacks{Cursor::Read, Cursor::Seek, nullptr, Cursor::Tell};
  if (ov_open_callbacks(&state->cursor, &state->file, nullptr, 0, callbacks) != 0) {
    throw std::runtime_error("not an Ogg Vorbis sound");
  }
}

AudioClip::Decoder::~Decoder() { ov_clear(&state->file); }

size_t AudioClip::Decoder::Read(std::span<int16_t> samples) {
  constexpr int isBigEndian = std::endian::native == std::endian::big;
  constexpr int isSigned = 1;
  size_t filled = 0;
  // One ov_read may return far less than was asked for, so it is repeated until the span is full
  // or the clip stops. A return of 4096 bytes adds 2048 samples, which in stereo are 1024 per
  // channel.
  while (filled < samples.size()) {
    const std::span rest = samples.subspan(filled);
    const long bytes =
        ov_read(&state->file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                isBigEndian, sizeof(int16_t), isSigned, nullptr);
    if (bytes <= 0) break;
    filled += static_cast<size_t>(bytes) / sizeof(int16_t);
  }
  return filled;
}

void AudioClip::Decoder::Rewind() { ov_pcm_seek(&state->file, 0); }

AudioClipPtr AudioClip::Find(std::string_view name) { return Audio::current().FindClip(name); }

AudioClip::AudioClip(std::string name, std::string oggVorbis)
    : name_(std::move(name)), encoded(std::move(oggVorbis)) {
  // Needs `encoded` to be set already, which the initialiser list sees to. What is thrown here
  // reaches LoadClip, which turns it into null.
  const Decoder decoder{*this};
  const vorbis_info& info = *ov_info(&decoder.state->file, -1);
  if (info.channels > 2) throw std::runtime_error("neither mono nor stereo");
  channels_ = info.channels;
  sampleRate_ = static_cast<int>(info.rate);
  length_ = static_cast<float>(ov_time_total(&decoder.state->file, -1));
}

void ReadValue(const Json& json, AudioClipPtr& clip, const ReadContext& at) {
  std::string name;
  ReadValue(json, name, at);
  clip = AudioClip::Find(name);
}

}  // namespace rivetta
