// The editor's palette: every tool, in titled rows.
#pragma once

namespace rivetta {
class GameObject;
class Label;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

// `caption` says what the selected tool does.
void LayOutPalette(GameObject& palette, Label& caption);

}  // namespace rivetta::NXMatch3
