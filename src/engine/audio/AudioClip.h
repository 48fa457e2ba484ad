// A sound from assets/sounds. Its length is known at once; its samples are decoded only when a device plays
// it.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rivetta {

class AudioClip;
class Json;
class ReadContext;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  // Reads a clip from its start, as interleaved 16-bit samples. The clip must outlive it.
  class Decoder {
   public:
    explicit Decoder(const AudioClip& clip);
    ~Decoder();

    // Fills as much of `samples` as the clip has left and answers how much that was.
    size_t Read(std::span<int16_t> samples);
    void Rewind();

   private:
    friend class AudioClip;
    class Json;
    class ReadContext;
    struct State;
    std::unique_ptr<State> state;
  };

  // The clip in assets/sounds/<name>.ogg. Null, with one line in the log, when it is missing or damaged; the
  // empty name gives null silently.
  static AudioClipPtr Find(std::string_view name);

  // Throws `std::runtime_error` unless `oggVorbis` holds a mono or stereo sound.
  AudioClip(std::string name, std::string oggVorbis);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds, at pitch 1.
  float length() const { return length_; }

 private:
  std::string name_;
  std::string encoded;
  int channels_ = 0;
  int sampleRate_ = 0;
  float length_ = 0;
};

// In data, a clip is its name.
void ReadValue(const Json& json, AudioClipPtr& clip, const ReadContext& at);

}  // namespace rivetta
