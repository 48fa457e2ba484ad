/*
 * Declares the function that builds the terms dialog in a layer.
 */
#pragma once

namespace rivetta {

class GameObject;

void LayOutTermsOfServiceDialog(GameObject& layer);

}  // namespace rivetta
