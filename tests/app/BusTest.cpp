/*
 * Checks in what order the notification center delivers texts, through `onMessage`, and events,
 * through dispatchers. Listeners add their letter to one shared story, so the string that `Send`
 * returns shows who was reached and when, and the story starts empty again. A listener's `then`
 * runs in the middle of a delivery, which lets a test change the lists or throw while the center
 * walks them.
 */
#include <gtest/gtest.h>

#include "app/bus/NXNotificationCenter.h"
#include "engine/core/Signal.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

struct Ping : BusEvent {};
struct LoudPing : Ping {};

class Bus : public testing::Test {
 protected:
  // Writes its letter into the story, then does whatever else it was given to do.
  struct Listener : Tracked {
    Listener(std::string& story, char letter) : story(story), letter(letter) {
      // This enrols the listener with its own dispatcher, which hears nothing from the bus until a
      // test adds it there.
      dispatcher->AssignListener(*this, &Listener::OnPing);
    }
    void OnPing(const Ping&) { OnText(""); }
    void OnText(std::string_view) {
      story += letter;
      Call(then);
    }
    Delegate<std::string_view> handler() { return {*this, &Listener::OnText}; }

    std::string& story;
    char letter;
    Action then;
    std::shared_ptr<EventDispatcher> dispatcher = std::make_shared<EventDispatcher>();
  };

  std::string Send(const BusEvent& event) {
    bus.BroadcastEvent(event);
    return std::exchange(story, "");
  }
  std::string Send(std::string_view text) {
    bus.Broadcast(text);
    return std::exchange(story, "");
  }

  // Members are built in this order: the game before the center is fetched, and the story before
  // the listeners that refer to it.
  HeadlessGame game;
  NXNotificationCenter& bus = *NXNotificationCenter::instance();
  std::string story;
  Listener a{story, 'a'}, b{story, 'b'}, c{story, 'c'};
};

TEST_F(Bus, TextsGoToTheHandlersThatWereThereAtTheStart) {
  for (Listener* listener : {&a, &b, &a, &b}) bus.onMessage.Add(listener->handler());
  // Takes away one entry, the last that matches: a, b, a, b becomes a, b, b.
  bus.onMessage.Remove(a.handler());
  a.then = [&] {
    bus.onMessage.Remove(b.handler());
    bus.onMessage.Add(c.handler());
  };
  // The change that a makes comes too late for this text. It leaves a, b, c for the next one.
  EXPECT_EQ(Send("Hello"), "abb");
  EXPECT_EQ(Send("Again"), "abc");
  EXPECT_EQ(game.log.Count("NXNotificationCenter.Broadcast('Hello')"), 1);
}

TEST_F(Bus, AHandlerDiesWithItsOwner) {
  // The listener dies at the end of this statement while its handler stays in the list, so no x
  // may appear below.
  bus.onMessage.Add(std::make_unique<Listener>(story, 'x')->handler());
  bus.onMessage.Add(a.handler());
  EXPECT_EQ(Send("Hello"), "a");
}

TEST_F(Bus, EventsReachEachListenerOfExactlyTheirClassOnce) {
  // The constructor has assigned this listener already; the second time must not make it hear an
  // event twice.
  a.dispatcher->AssignListener(a, &Listener::OnPing);
  bus.AddEventDispatcher(a.dispatcher);
  bus.defaultEventDispatcher->AssignListener(b, &Listener::OnPing);
  // The default dispatcher comes first, although b was assigned to it after a's dispatcher was
  // added.
  EXPECT_EQ(Send(Ping{}), "ba");
  EXPECT_EQ(Send(LoudPing{}), "");
}

TEST_F(Bus, EventsWalkTheLiveLists) {
  for (Listener* listener : {&a, &b, &c}) bus.AddEventDispatcher(listener->dispatcher);
  a.then = [&] { bus.RemoveEventDispatcher(a.dispatcher); };
  // Removing a's dispatcher moves b into the place just visited, so the walk goes on with c and
  // misses b.
  EXPECT_EQ(Send(Ping{}), "ac");

  b.then = [&] { b.dispatcher->AssignListener(a, &Listener::OnPing); };
  // Here a is added to b's dispatcher while that one is being walked, and is still reached by the
  // same event.
  EXPECT_EQ(Send(Ping{}), "bac");
}

TEST_F(Bus, AFailingListenerEndsATextButNotAnEvent) {
  for (Listener* listener : {&a, &b}) {
    bus.AddEventDispatcher(listener->dispatcher);
    bus.onMessage.Add(listener->handler());
  }
  a.then = [] { throw std::runtime_error("broken"); };
  game.log.ExpectError("ERROR IN DELEGATE");
  EXPECT_EQ(Send(Ping{}), "ab");
  EXPECT_THROW(Send("Hello"), std::runtime_error);
  // The exception left `Send` before it could empty the story, which shows that b was not reached.
  EXPECT_EQ(story, "a");
}

}  // namespace
}  // namespace rivetta
