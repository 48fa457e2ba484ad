/*
 * Turns a few lines of JSON into a car in the active scene. The entries are wrapped up as a
 * design, baked, written out as text, parsed again and built under a new root; only then is the
 * model initialised. Buy changes that car's ownership afterwards.
 */
#include "support/TestCar.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "car/authoring/CarBake.h"
#include "car/format/SceneFile.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

GameObject& BakeAndBuild(std::string_view entries, std::string_view carModelFields) {
  // The entries are pasted in after the Car object, so they must be members of an object without
  // its outer braces.
  const Json given =
      Json::Parse(fmt::format(R"({{"Car": {{"CarModel": {}}}, {}}})", carModelFields, entries));
  Json design = Json::Parse(R"({"materials": {
      "red": {"_Color": "#ff0000"}, "green": {"_Color": "#00ff00"}, "blue": {"_Color": "#0000ff"}}})");
  Json::Object objects = *given.object();
  for (auto& [key, entry] : objects) entry.Set("add", true);
  design.Set("objects", std::move(objects));

  const Json baked = BakeCar(*SceneFile::Parse(design.Dump(), "", "design.json"));
  const auto scene = SceneFile::Parse(baked.Dump(), "", "scene.json");
  return World::current().activeScene().AddRoot("Root", [&](GameObject& root) { scene->BuildInto(root); });
}

}  // namespace

TestCar::TestCar(std::string_view entries, std::string_view carModelFields)
    : root(BakeAndBuild(entries, carModelFields)) {
  model().InitForRuntime();
}

// An unknown name throws here, so Get, Part and Subpart never look for a component on a null
// object.
GameObject& TestCar::operator[](std::string_view name) const {
  GameObject* object = root.FindDescendant(name);
  if (!object) throw std::out_of_range(fmt::format("the car has no {}", name));
  return *object;
}

void TestCar::Buy(std::string_view part) const {
  Part(part).partInfo.SetOwned(true);
  model().RefreshVisibilityOnParts();
}

}  // namespace rivetta
