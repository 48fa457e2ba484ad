// The looks of the decorating screen's own widgets.
#pragma once

namespace rivetta {

class GameObject;
class GroupFooter;
class StarConsumeAnimation;
class VariationPanel;
class WideAspectBars;

// Builders of templates. The marker's needs the template of the dashed outline.
void LayOutDashedOutline(GameObject& object);
void LayOutBuyMarker(GameObject& object, GameObject& outlineTemplate);
void LayOutSpeechBubble(GameObject& object);

// These start hidden, and need a parent that fills the screen.
VariationPanel& AddVariationPanel(GameObject& parent);
GroupFooter& AddGroupFooter(GameObject& parent);
WideAspectBars& AddWideAspectBars(GameObject& parent);
StarConsumeAnimation& AddStarConsumeAnimation(GameObject& parent, GameObject& starCounter);

}  // namespace rivetta
