// The kit that every screen is laid out with. One unit is one pixel of the 1280 x 720 screen.
//
//   void LayOutRefillDialog(GameObject& layer) {
//     using namespace theme;
//     auto& dialog = layer.AddComponent<RefillDialog>();
//     const DialogParts frame = DialogFrame(layer, "Out of lives", {620, 420});
//     Picture(frame.content, "Heart", "ui/icons/heart", Top({140, 140}));
//     dialog.timeLabel = Text(frame.content, "Time", "", Heading(), BottomStrip(50));
//     TextButton(frame.buttons, "Refill", "Refill", Tint::Green, Center(buttonSize))
//         .onClick.Connect(dialog, &RefillDialog::Refill);
//     CloseButton(frame.panel).onClick.Connect(dialog, &RefillDialog::Close);
//   }
#pragma once

#include "app/theme/Controls.h"
#include "app/theme/Frames.h"
#include "app/theme/Motion.h"
#include "app/theme/Place.h"
#include "app/theme/Style.h"
#include "app/theme/Widgets.h"
