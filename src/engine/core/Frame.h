// The engine's clock, which moves once a frame. Whoever steps the world decides by how much.
#pragma once

#include <cstdint>

namespace rivetta::frame {

inline constexpr float nominalSeconds = 1.0f / 60.0f;
inline constexpr float longestSeconds = 1.0f / 3.0f;

// The length of the current frame, capped at longestSeconds and multiplied by the time scale.
float Seconds();
float UnscaledSeconds();

// The sums of those lengths since the world began.
float Time();
float UnscaledTime();

// How many frames have begun.
std::int64_t Count();

float TimeScale();
void SetTimeScale(float scale);

// Begins the next frame. The world calls this; a test that has no world may.
void Advance(float seconds = nominalSeconds);
void Reset();

}  // namespace rivetta::frame
