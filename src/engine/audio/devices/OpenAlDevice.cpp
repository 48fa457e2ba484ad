/*
 * Streams clips to OpenAL through a small ring of buffers per voice. Each Advance takes back the
 * buffers that have been played, decodes new samples into free ones and queues them, then starts
 * the source if it is not running. The device owns the OpenAL context in which all its voices
 * live, so they must be gone before it closes.
 */
#include "engine/audio/devices/OpenAlDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "engine/platform/QuietStandardError.h"

namespace rivetta {
namespace {

// Together about a second and a half at 44.1 kHz, which outlasts the longest frame, a scene load.
constexpr size_t bufferCount = 8;
// A frame here is one sample for each channel, so a stereo buffer holds 16384 samples.
constexpr size_t framesPerBuffer = 8192;
// Spreads the decoding of a new voice over several frames.
constexpr int buffersFilledAtOnce = 2;

// Each buffer is either in the source's queue or in `freeBuffers`; the end of the sound is told
// from that count.
class OpenAlVoice : public Voice {
 public:
  explicit OpenAlVoice(AudioClipPtr played) : clip(std::move(played)), decoder(*clip) {
    alGenSources(1, &source);
    alGenBuffers(bufferCount, buffers.data());
    freeBuffers.assign(buffers.begin(), buffers.end());
  }

  // The source goes first, because OpenAL refuses to delete a buffer that is still queued.
  ~OpenAlVoice() override {
    alDeleteSources(1, &source);
    alDeleteBuffers(bufferCount, buffers.data());
  }

  void Advance(float, const Settings& settings) override {
    // OpenAL rejects negative gain and pitch, and would keep the previous value.
    alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(source, AL_PITCH, std::max(settings.pitch, 0.0f));
    // Asked first: a source that stops after this has played buffers in its queue, and must not replay them.
    const bool isStopped = Query(AL_SOURCE_STATE) != AL_PLAYING;
    ReclaimPlayedBuffers();
    for (int filled = 0; filled < buffersFilledAtOnce && !freeBuffers.empty() && !isDecoded; ++filled) {
      QueueNextBuffer(settings.loop);
    }
    // Covers the first start as well as a queue that ran dry during a long frame. After the last
    // buffer has come back hasEnded is true, and the source stays stopped.
    if (isStopped && !hasEnded()) alSourcePlay(source);
  }

  // The end of decoding is not enough: queued buffers may still be sounding until all eight are
  // free again.
  bool hasEnded() const override { return isDecoded && freeBuffers.size() == bufferCount; }

 private:
  ALint Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
  }

  void ReclaimPlayedBuffers() {
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
      alSourceUnqueueBuffers(source, 1, &freeBuffers.emplace_back());
    }
  }

  void QueueNextBuffer(bool loop) {
    std::vector<int16_t> samples(framesPerBuffer * static_cast<size_t>(clip->channels()));
    size_t filled = decoder.Read(samples);
    // Fills the rest of the buffer from the clip's start, so the loop has no gap: a mono clip of
    // 5000 samples gives 5000 and then 3192 more. A clip that yields nothing even after rewinding
    // would repeat this forever without the break.
    while (loop && filled < samples.size()) {
      decoder.Rewind();
      const size_t more = decoder.Read(std::span{samples}.subspan(filled));
      if (more == 0) break;
      filled += more;
    }
    // Beyond its limit of sources the library hands out none; such a voice just ends.
    isDecoded = filled < samples.size() || source == 0;
    // A clip that exactly fills its last buffer shows its end only by this empty read. The buffer
    // then stays free.
    if (filled == 0 || source == 0) return;

    // OpenAL copies the samples, so the vector may go once this returns.
    alBufferData(freeBuffers.back(), clip->channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 samples.data(), static_cast<ALsizei>(filled * sizeof(int16_t)), clip->sampleRate());
    alSourceQueueBuffers(source, 1, &freeBuffers.back());
    freeBuffers.pop_back();
  }

  // Declared before the decoder, which reads the clip's bytes and so must be built after it and
  // destroyed before it.
  AudioClipPtr clip;
  AudioClip::Decoder decoder;
  ALuint source = 0;
  std::array<ALuint, bufferCount> buffers{};
  std::vector<ALuint> freeBuffers;
  bool isDecoded = false;
};

}  // namespace

struct OpenAlDevice::Context {
  ALCdevice* device = nullptr;
  ALCcontext* handle = nullptr;

  explicit Context(ALCdevice* device) : device(device) {}
  // The order matters: a context must not be current when it is destroyed, and a device closes
  // only after its contexts are gone.
  ~Context() {
    if (handle) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(handle);
    }
    if (device) alcCloseDevice(device);
  }
};

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
  const QuietStandardError quiet;
  return Adopt(std::make_unique<Context>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback() {
  constexpr std::array<int, 7> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                          ALC_MONO_SOFT,
                                          ALC_FORMAT_TYPE_SOFT,
                                          ALC_SHORT_SOFT,
                                          ALC_FREQUENCY,
                                          loopbackSampleRate,
                                          0};
  return Adopt(std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr)), attributes.data());
}

// Takes ownership first, so that each early return closes whatever was opened.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Adopt(std::unique_ptr<Context> context, const int* attributes) {
  if (!context->device) return nullptr;
  context->handle = alcCreateContext(context->device, attributes);
  if (!context->handle || !alcMakeContextCurrent(context->handle)) return nullptr;
  return std::unique_ptr<OpenAlDevice>{new OpenAlDevice{std::move(context)}};
}

OpenAlDevice::OpenAlDevice(std::unique_ptr<Context> context) : context(std::move(context)) {}

OpenAlDevice::~OpenAlDevice() = default;

std::unique_ptr<Voice> OpenAlDevice::NewVoice(AudioClipPtr clip) {
  return std::make_unique<OpenAlVoice>(std::move(clip));
}

void OpenAlDevice::Render(std::span<int16_t> samples) {
  // The loopback format is mono, so the number of samples equals the number of frames that OpenAL
  // expects.
  alcRenderSamplesSOFT(context->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace rivetta
