/*
 * Checks how records are read from JSON, laid over their defaults and written back. Wheel and Cart
 * nest most kinds of field, so one Cart takes a text through reading, comparison and writing.
 */
#include <gmock/gmock.h>

#include "engine/data/Records.h"
#include "support/Printers.h"

namespace rivetta {
namespace {

struct Wheel {
  // The gap between 0 and 5 leaves numbers such as 1 that name no side.
  enum class Side { Left, Right = 5 };

  Side side = Side::Left;
  float radius = 0.3f;
  RIVETTA_FIELDS(side, radius)

  bool operator==(const Wheel&) const = default;
};
RIVETTA_ENUM_NAMES(Wheel::Side, Left, Right)

struct Cart {
  int seats = 2;
  // Differs from Wheel's own radius of 0.3, so it matters which default is compared.
  Wheel spare{.radius = 1};
  std::vector<Wheel> wheels;
  std::optional<Wheel> trailer;
  Vec3 size{1, 2, 3};
  Color paint;
  Curve brake;
  RIVETTA_FIELDS(seats, spare, wheels, trailer, size, paint, brake)

  bool operator==(const Cart&) const = default;
};

TEST(Records, AFileOverlaysTheDefaultsAndComesBackWithoutThem) {
  const auto cart = ParseRecord<Cart>(
      R"({"spare": {"radius": 0.3}, "wheels": [{}, {"side": 5}], "size": {"y": 0.1}, "trailer": {}})",
      "cart");
  EXPECT_EQ(cart.seats, 2);
  EXPECT_EQ(cart.size, Vec3(1, 0.1f, 3));
  // The spare's 0.3 is written because the Cart's default is 1. The trailer is written whole, as
  // its default is none. Fields come in declared order, not in that of the input.
  EXPECT_EQ(WriteRecord(cart, {.omitDefaults = true}).Dump(),
            R"({"spare":{"radius":0.3},"wheels":[{},{"side":"Right"}],)"
            R"("trailer":{"side":"Left","radius":0.3},"size":{"y":0.1}})");
}

TEST(Records, ShortFormsSurviveARoundTrip) {
  const auto cart =
      ParseRecord<Cart>(R"({"paint": "#ff000000", "brake": [[0, 0], [0.5, 2], [1, 1, 0]]})", "cart");
  // Each pair of digits is a channel: ff gives 1 and 00 gives 0.
  EXPECT_EQ(cart.paint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(cart.brake.Evaluate(0.5f), 2);
  EXPECT_EQ(ParseRecord<Cart>(WriteRecord(cart).Dump(Json::Format::Indented), "again"), cart);
}

TEST(Records, BadDataNamesFileFieldAndReason) {
  // 3000000000 exceeds the int limit of 2147483647; 100000 open brackets must not exhaust the
  // stack.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"wheels": [{}, {"side": 1}]})", "cart: wheels[1].side: 1 is not one of its values"},
      {R"({"seats": 3000000000})", "cart: seats: the number is out of range"},
      {R"({"spare": {"radios": 1}})", "cart: spare.radios: no such field"},
      {R"({"brake": [[1, 0], [0, 1]]})", "cart: brake[1]: the times must ascend"},
      {R"({"seats": )", "cart: not JSON"},
      {std::string(100000, '['), "cart: not JSON"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { ParseRecord<Cart>(text, "cart"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace rivetta
