// The seam to the plugins of a phone: store, social login, support menu. A call goes to a class and a method
// and returns at once. A plugin answers by sending a text to an object and a method; answers wait in a queue
// and are delivered between frames. No plugin is registered by default, and the classes that wrap one then
// behave as they do away from a phone.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rivetta {

// An argument or a result; `std::monostate` stands for no result.
using PluginValue = std::variant<std::monostate, bool, int, std::string>;

struct PluginError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Plugin {
 public:
  virtual ~Plugin() = default;

  // Throws `PluginError` for a method that it does not have, or that fails.
  virtual PluginValue Call(std::string_view method, std::span<const PluginValue> arguments) = 0;
};

// Implemented by a component that plugins address by the name of its object.
class PluginMessageReceiver {
 public:
  virtual ~PluginMessageReceiver() = default;

  virtual void OnPluginMessage(std::string_view method, const std::string& text) = 0;
};

class PluginBridge {
 public:
  // `className` is the full name, with its package.
  void Register(std::string_view className, std::shared_ptr<Plugin> plugin);
  bool IsRegistered(std::string_view className) const { return plugins.contains(className); }

  // Throws `PluginError` when the class is not registered or the call fails.
  PluginValue Call(std::string_view className, std::string_view method,
                   const std::vector<PluginValue>& arguments = {});

  // Queues an answer for the receivers on the object of that name. `onDelivered`, if any, is called once they
  // have all returned, and never for an answer that no receiver took.
  void Send(std::string object, std::string method, std::string text, std::function<void()> onDelivered = {});
  // Delivers in order what has been queued. What is sent meanwhile waits for the next frame; an answer to an
  // object that does not exist, or has no receiver, is logged and dropped.
  void DeliverAnswers();
  // For a plugin that waits for something of the game's, as a store waits for a purchase to be kept: `isDone`
  // is called between frames, after the answers, once a frame until it answers true.
  void EveryFrameUntil(std::function<bool()> isDone);

 private:
  struct Answer {
    std::string object;
    std::string method;
    std::string text;
    std::function<void()> onDelivered;
  };

  std::map<std::string, std::shared_ptr<Plugin>, std::less<>> plugins;
  std::vector<Answer> answers;
  std::vector<std::function<bool()>> waits;
};

}  // namespace rivetta
