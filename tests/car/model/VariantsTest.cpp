/*
 * Checks how a chosen variation changes a car: recoloured or swapped materials, subparts that
 * stand in for one another, and hinges that move while the choice is open. The material and look
 * tests select an index in a variant group, refresh the model and read the meshes or active flags.
 * Saved colours are checked by building the same car again after a restart.
 */
#include <gmock/gmock.h>

#include "car/hinges/PartHinge.h"
#include "car/variants/CarModelCustomization.h"
#include "engine/render/MeshRenderer.h"
#include "support/HeadlessGame.h"
#include "support/TestCar.h"

namespace rivetta {
namespace {

using testing::ElementsAre;

constexpr Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};

// Three variations act on the tag "paint": a colour picked from presets, a whole new material, and
// a colour name that no variation declares. Wing carries the tag in its own name; Trim lies beside
// it without one and serves as the control.
constexpr std::string_view paintedCar = R"(
    "Car/Paint": {"CarModelCustomization": {"variantGroup": {"variations": [
        {"changesByTag": [{"tagName": "paint", "change": "ReplaceColor", "colorPropertyName": "coat"}],
         "changeColor": [{"colorName": "coat", "presetColors": [{"color": "#00ff00"}, {"color": "#ffff00"}]}]},
        {"changesByTag": [{"tagName": "paint", "change": "ReplaceMaterialKeepAO", "material": "blue"}]},
        {"changesByTag": [{"tagName": "paint", "change": "ReplaceColor", "colorPropertyName": "typo"}]}]}}},
    "Car/Body": {"CarModelPart": {"partInfo": {"isDefault": true}}},
    "Body/Shell": {},
    "Shell/Only_variant": {"SubpartVariant": {"info": {"groupName": "Paint"}}, "MarkMeshMaterialsWithTag": {}},
    "Only_variant/Wing_tg_paint_1": {"MeshRenderer": {"mesh": "Cube", "materials": ["red"]}},
    "Only_variant/Trim": {"MeshRenderer": {"mesh": "Cube", "materials": ["red"]}})";

Color ColorOf(const TestCar& car, std::string_view name, int slot = 0) {
  return car.Get<MeshRenderer>(name).sharedMaterials().at(slot)->color();
}

// Selects first and refreshes second, so that the model is redrawn from the new index. The group
// must exist on the car, as the lookup is dereferenced directly.
VariantGroup& Choose(const TestCar& car, std::string_view groupName, int index) {
  VariantGroup& group = *car.model().modelInfo.GetVariantGroup(groupName);
  group.SetSelectedVariationIndex(index);
  car.model().RefreshVariations();
  return group;
}

TEST(CarVariants, AColourIsSavedAndTouchesOnlyTaggedMeshes) {
  HeadlessGame game;
  {
    const TestCar car{paintedCar};
    EXPECT_EQ(ColorOf(car, "Wing_tg_paint_1"), green);
    VariantGroup& group = *car.Get<CarModelCustomization>("Paint").variantGroup;
    // There are two presets, so index 9 lies past the end; the last one, yellow, is what the
    // second car must show.
    group.SaveChangeColor(group.selectedVariation()->GetChangeColorForName("coat"), 9);
  }
  game.Restart();
  const TestCar car{paintedCar};
  EXPECT_EQ(ColorOf(car, "Wing_tg_paint_1"), (Color{1, 1, 0, 1}));
  EXPECT_EQ(ColorOf(car, "Trim"), red);
}

TEST(CarVariants, ANewMaterialKeepsTheOcclusionAndAnUnknownColourIsWhite) {
  HeadlessGame game;
  const TestCar car{paintedCar};
  auto& wing = car.Get<MeshRenderer>("Wing_tg_paint_1");
  const TexturePtr occlusion = Texture::FromBitmap(Bitmap(1, 1));
  wing.material().SetTexture("_AO", occlusion);

  const VariantGroup& group = Choose(car, "Paint", 1);
  EXPECT_EQ(wing.material().color(), blue);
  EXPECT_EQ(wing.material().GetTexture("_AO"), occlusion);
  // The occlusion belongs to this wing. If it were written into the variation's source material,
  // other meshes given that material would take it on too.
  EXPECT_EQ(group.variations[1].changesByTag[0].material->GetTexture("_AO"), nullptr);

  // Has to come before the choice, since it is the choice that logs the error.
  game.log.ExpectError("Change color null for Paint");
  Choose(car, "Paint", 2);
  EXPECT_EQ(wing.material().color(), colors::white);
  EXPECT_FALSE(group.GetSavedColor("typo"));
}

TEST(CarVariants, TheLastLookStandsForEveryLaterChoice) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Wheels": {"CarModelPart": {"partInfo": {"isDefault": true}},
                     "VariantGroupSetup": {"settings": {"name": "Rims", "variations": [{}, {}, {}]}}},
      "Wheels/Front": {},
      "Front/Steel_variant": {"SubpartVariant": {"info": {"groupName": "Rims"}}},
      "Front/Wire_variant":  {"SubpartVariant": {"info": {"groupName": "Rims"}}},
      "Wheels/Spare": {"MaterialChangeVariation": {"config": {"variantIndex": 1, "materialToApply": "blue"}},
                       "MeshRenderer": {"mesh": "Cube", "materials": ["red", "green"]}},
      "Wheels/Jack": {})"};
  const auto looks = [&] {
    return std::pair(car["Steel_variant"].activeSelf(), car["Wire_variant"].activeSelf());
  };

  EXPECT_EQ(looks(), std::pair(true, false));
  // An index of -1 picks no look at all, unlike one that is too high, which falls to the last
  // look.
  Choose(car, "Rims", -1);
  EXPECT_EQ(looks(), std::pair(false, false));
  Choose(car, "Rims", 7);
  EXPECT_EQ(looks(), std::pair(false, true));
  // Spare reacts to variant index 1 alone, so it has kept its own materials up to now.
  EXPECT_EQ(ColorOf(car, "Spare", 1), green);

  const VariantGroup& group = Choose(car, "Rims", 1);
  EXPECT_EQ(ColorOf(car, "Spare", 0), blue);
  // The new material fills both slots, not just the first.
  EXPECT_EQ(ColorOf(car, "Spare", 1), blue);
  // Front is listed once although it holds two looks, and Jack is left out because nothing ties it
  // to the group.
  EXPECT_THAT(NamesOf(car.model().AllOwnedSubpartsInVariantGroup(group)), ElementsAre("Front", "Spare"));
}

TEST(CarCustomization, WaitsForThePartThatOffersItAndPutsItsHingesBack) {
  HeadlessGame game;
  const TestCar car{R"(
      "Car/Left": {"PartHinge": {}}, "Car/Right": {"PartHinge": {}}, "Car/Boot": {"PartHinge": {}},
      "Car/Trim": {"CarModelCustomization": {"openHingesWhileChoosing": ["Left", "Right"],
                                             "closeHingesWhileChoosing": ["Boot"]}},
      "Car/Bench": {}, "Bench/Cushion": {},
      "Cushion/A_variant": {"SubpartVariant": {"partOfCustomization": "Trim"}},
      "Car/Seats": {"CarModelPart": {"partInfo": {"customizationToShowAfterPurchase": "Trim"}}})"};
  auto& trim = car.Get<CarModelCustomization>("Trim");
  car.Buy("Bench");
  // Bench brings a subpart that Trim can vary, but Seats names Trim as its customization, so Trim
  // waits for Seats.
  EXPECT_FALSE(trim.CanShow());
  car.Buy("Seats");
  EXPECT_TRUE(trim.CanShow());

  const auto& hinges = car.model().hinges;
  // Reads the hinges in the order Left, Right, Boot. The isOpen flag changes with the request, so
  // no game steps are needed in between.
  const auto states = [&] { return std::vector{hinges[0]->isOpen, hinges[1]->isOpen, hinges[2]->isOpen}; };
  // Right is opened beforehand although the panel would open it anyway. That tells putting back
  // the earlier state apart from simply reversing the panel's moves, which would leave Right shut.
  hinges[1]->AnimateOpen();
  hinges[2]->AnimateOpen();
  trim.OnVariationPanelOpen();
  EXPECT_THAT(states(), ElementsAre(true, true, false));
  trim.OnVariationPanelClose();
  // Left returns to shut, Right stays open as it was before the panel, and Boot opens again.
  EXPECT_THAT(states(), ElementsAre(false, true, true));
}

}  // namespace
}  // namespace rivetta
