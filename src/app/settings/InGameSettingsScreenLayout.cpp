/*
 * Builds the settings dialog: a row of three tiles, the cloud-save card, a footer with the legal
 * links and the version, and in developer mode one more button. The screen component is added
 * first, because the buttons are connected to it as they are made. The sound tiles and the login
 * bring components of their own, so their taps do not pass through the screen.
 */
#include "app/navigation/NavigationManager.h"
#include "app/settings/InGameSettingsScreen.h"
#include "app/settings/SettingsScreen.h"
#include "app/sound/ToggleSoundsButton.h"
#include "app/theme/Theme.h"
#include "engine/platform/Platform.h"
#include "services/social/LoginToFBButton.h"

namespace rivetta {
namespace {

using namespace theme;

// Three tiles with two gaps of 20 take 3 * 212 + 2 * 20 = 676 of the dialog's 780.
constexpr Vec2 settingsTileSize{212, 196};
constexpr Vec2 soundSwitchSize{104, 104};

// A tap anywhere on the tile, its caption included, does what its button does.
struct SettingsTile {
  GameObject& tile;
  Button& area;
};

// The area comes back unconnected. The caller has to tie it to the same callback as the tile's
// button, or a tap beside the button does nothing.
SettingsTile AddSettingsTile(GameObject& row, const std::string& name, const std::string& caption) {
  GameObject& tile = Panel(row, name, Surface::Card, Center(settingsTileSize)).gameObject();
  Button& area = TapArea(tile, "Area", Fill());
  Text(tile, "Caption", caption, Heading(32), BottomStrip(44, 22));
  return {tile, area};
}

// The place is fixed, so the On and Off buttons of a sound tile lie exactly over each other and
// look like one button that changes.
Button& TileButton(GameObject& tile, const std::string& name, std::string_view glyph, Tint tint) {
  return IconButton(tile, name, glyph, tint, Top(soundSwitchSize, {0, 20}));
}

void AddSoundSwitch(GameObject& row, const std::string& name, std::string_view glyph,
                    ToggleSoundsButton::SoundType type) {
  const auto [tile, area] = AddSettingsTile(row, name, name);
  auto& toggle = tile.AddComponent<ToggleSoundsButton>();
  area.onClick.Connect(toggle, &ToggleSoundsButton::ButtonCallback_OnClick);
  toggle.soundType = type;

  Button& on = TileButton(tile, "On", glyph, Tint::Green);
  Button& off = TileButton(tile, "Off", glyph, Tint::Grey);
  // Both faces carry the same glyph; the slash and the grey tint tell off from on.
  Picture(FaceOf(off), "Slash", "ui/icons/slash", Center({84, 84}, {0, 4}));
  toggle.onStyle.Show(on);
  toggle.offStyle.Show(off);
  // Each face gets the callback that the area has, so the switch works whichever of them is
  // showing.
  for (Button* button : {&on, &off}) {
    toggle.widgetsToHide.emplace_back(button->gameObject());
    button->onClick.Connect(toggle, &ToggleSoundsButton::ButtonCallback_OnClick);
  }
}

void AddCloudSaveCard(GameObject& content, const Place& place) {
  GameObject& card = Panel(content, "CloudSave", Surface::Inset, place).gameObject();
  KeepMoving(Picture(card, "Cloud", "ui/icons/cloud", Left({96, 96}, {22, 2})).gameObject(), Idling::Bob,
             0.5f);
  // The margin of 226 keeps the text clear of the login button, which is 190 wide and stands 24
  // from the edge: 214, with 12 to spare.
  GameObject& text = Box(card, "Text", Fill(134, 18, 226, 16));
  Text(text, "Title", "Cloud save", Aligned(Heading(34), TextAlign::Left), TopStrip(44));
  // Without a registered plug-in the card only informs. The text widens into the room of the login
  // button, and neither that button nor its component is made.
  if (!FacebookAndroidPlugin::isRegistered()) {
    Fill(134, 18, 24, 16).ApplyTo(text);
    Text(text, "Hint", "Not available here.\nYour progress is saved on this device.",
         Aligned(Body(23, palette::softInk), TextAlign::Left), BottomStrip(58));
    return;
  }
  Text(text, "Hint", "Keep your progress safe, and play on any device.",
       Aligned(Body(23, palette::softInk), TextAlign::Left), BottomStrip(58));
  Button& login = Sounding(TextButton(card, "Login", "Log in", Tint::Teal, Right({190, 76}, {24, 0})));
  login.onClick.Connect(login.gameObject().AddComponent<LoginToFBButton>(),
                        &LoginToFBButton::ButtonCallback_OnButtonPress);
}

void AddSmallPrint(InGameSettingsScreen& screen, GameObject& footer) {
  LinkButton(footer, "Terms", "Terms of Use", Left({210, 48}, {6, 0}))
      .onClick.Connect(screen, &InGameSettingsScreen::ButtonCallback_OnTermsOfService);
  LinkButton(footer, "Privacy", "Privacy Policy", Right({210, 48}, {6, 0}))
      .onClick.Connect(screen, &InGameSettingsScreen::ButtonCallback_PrivacyPolicy);

  Button& version = TapArea(footer, "Version", Center({200, 48}));
  version.onClick.Connect(screen, &InGameSettingsScreen::ButtonCallback_OnTesterClick);
  // The version macro has to be a string literal, since the compiler joins it to the text before
  // it.
  Text(version.gameObject(), "Text", "Version " RIVETTA_VERSION, Body(21, palette::softInk), Fill());
  screen.testerImage =
      Picture(version.gameObject(), "Tester", "ui/glyphs/wrench", Right({26, 26}), palette::coral);
}

}  // namespace

void LayOutInGameSettingsScreen(GameObject& layer) {
  auto& screen = layer.AddComponent<InGameSettingsScreen>();
  screen.escToGoBack = true;
  Backdrop(layer);
  const DialogParts frame = DialogFrame(layer, "Settings", {780, 572}, Tint::Coral);
  CloseButton(frame.panel).onClick.Connect(screen, &InGameSettingsScreen::ButtonCallback_OnExit);

  // The strips follow each other down the content: tiles from 2 to 198, card from 214 to 350,
  // footer from 364 to 412. A change of one height calls for new offsets below it.
  GameObject& tiles = Row(frame.content, "Tiles", 20, TopStrip(settingsTileSize.y, 2));
  AddSoundSwitch(tiles, "Music", "ui/glyphs/music", ToggleSoundsButton::SoundType::Music);
  AddSoundSwitch(tiles, "Sounds", "ui/glyphs/sound", ToggleSoundsButton::SoundType::SoundFx);
  const auto [rating, ratingArea] = AddSettingsTile(tiles, "Rating", "Rate us");
  ratingArea.onClick.Connect(screen, &InGameSettingsScreen::ButtonCallback_OnRate);
  TileButton(rating, "Rate", "ui/glyphs/star", Tint::Gold)
      .onClick.Connect(screen, &InGameSettingsScreen::ButtonCallback_OnRate);

  AddCloudSaveCard(frame.content, TopStrip(136, 214));
  AddSmallPrint(screen, Box(frame.content, "Footer", TopStrip(48, 364)));

  // Asked once, while the layer is built; a later change of mode does not add or remove the
  // button.
  if (Platform::current().isDeveloperMode()) {
    // The other screen is looked up at the tap, so it need not exist yet when this layer is built.
    Sounding(TextButton(frame.buttons, "Developer", "Developer", Tint::Purple, Center({220, 68})))
        .onClick.Connect(screen, [] { NavigationManager::Find<SettingsScreen>()->Show(); });
  }
}

}  // namespace rivetta
