// The page that both carousels are laid out as.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace rivetta {

class Carousel;
class CarouselCard;
class GameObject;
class ScrollView;

inline constexpr Vec2 carouselCardSize{520, 520};

// Fills the object of `carousel`. `addCard` gives a card's object its component. The strip scrolls until its
// ends meet those of a centred view that is `viewWidth` wide; cards are drawn beyond that view too. Pictures
// are 3 : 2.
ScrollView& LayOutCarousel(Carousel& carousel, std::string title, float viewWidth,
                           std::function<CarouselCard&(GameObject&)> addCard);

}  // namespace rivetta
