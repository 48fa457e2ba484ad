// What the steps of an assembly ask of the camera and of the mechanic. A view, a line or a dialog that is
// missing is passed over.
#pragma once

#include <string>
#include <vector>

#include "rooms/talk/TalkLine.h"

namespace rivetta {
class Workbench;
class CarCamera;
}  // namespace rivetta

namespace rivetta::cues {

// May be null.
CarCamera* CameraOf(const Workbench& screen);
void MoveCameraTo(const Workbench& screen, const std::string& viewName);

// It stays up, letting presses through, until `StopTalking`.
void SayFirstLine(const std::vector<std::string>& lines, TalkCharacter character);
void StopTalking();

}  // namespace rivetta::cues
