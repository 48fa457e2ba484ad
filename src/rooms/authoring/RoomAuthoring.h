// The steps from a designer's folder to a room that the game can load. They need a running application.
// They throw a one-line error for bad input, and then leave the files as they were.
#pragma once

#include <filesystem>

namespace rivetta::RoomAuthoring {

// Projects the 3-D set-up that "design.json" names into "setup.json".
void BakeSetup(const std::filesystem::path& folder);

// Builds the room and its mirror from "design.json" and "setup.json", and writes it as "room.json". The bake
// supplies only what the design leaves out:
// - hit triangles; those of a collision child whose name ends with a variation's go to that variation;
// - dash lines;
// - the marker's handle, from a pivot with "handle" in its name, or else the middle of the object;
// - each layer's pivot, from one with "foot" in its name, or else the middle of the layer's bottom edge.
void Build(const std::filesystem::path& folder);

// Writes a bundle that holds exactly the files which the game reads of a built room.
void Pack(const std::filesystem::path& folder, const std::filesystem::path& bundleFile);

}  // namespace rivetta::RoomAuthoring
