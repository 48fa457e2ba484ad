// One analytics record: named texts and named numbers, each in the order in which they were first set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"

namespace rivetta {

class CustomEvent {
 public:
  // Opens with the type, and then what identifies the application, the install and the moment.
  explicit CustomEvent(std::string_view eventType);
  virtual ~CustomEvent() = default;

  // An empty value is ignored.
  void AddAttribute(std::string_view name, std::string_view value);
  void AddMetric(std::string_view name, std::optional<double> value);

  // One line without spaces. A member without a value is logged and left out.
  virtual std::string SerializeToJSON() const;
  static std::string Escape(std::string_view text);

 protected:
  CustomEvent() { AddBasicAttributes(); }

  void SetAttribute(std::string_view name, std::optional<std::string> value);

 private:
  void AddBasicAttributes();

  std::vector<std::pair<std::string, std::optional<std::string>>> attributeDictionary;
  std::vector<std::pair<std::string, std::optional<double>>> metricDictionary;
};

// A purchase in the store. Its members are written even when they are empty.
class MonetizationEvent : public CustomEvent {
 public:
  using Text = std::optional<std::string>;

  void SetProductId(Text id) { SetAttribute("ProductId", std::move(id)); }
  void SetItemPrice(double price) { AddMetric("ItemPrice", price); }
  void SetItemPriceFormatted(Text price) { SetAttribute("ItemPriceFormatted", std::move(price)); }
  void SetCurrency(Text code) { SetAttribute("Currency", std::move(code)); }
  void SetStore(Text store) { SetAttribute("Store", std::move(store)); }
};

// Whole seconds since 1970, held within 32 bits.
int UnixTimestamp(DateTime dateTime);

}  // namespace rivetta
