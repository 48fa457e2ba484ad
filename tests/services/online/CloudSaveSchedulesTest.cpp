#include <gtest/gtest.h>

#include "sync-fuzz/player/SchedulePlayer.h"

namespace rivetta {
namespace {

using syncfuzz::Finding;
using syncfuzz::Schedule;

// Schedules that once broke a promise of the cloud save, each cut down to its fewest steps, with the seed of
// the random schedule that it was found in; the notation is the schedule player's.
struct RecordedSchedule {
  const char* foundIn;
  const char* schedule;
};
const RecordedSchedule recordedSchedules[] = {
    // A start that changed nothing sent an update, and the rule kept the stale copy over the other device's.
    {"turns, seed 1", "turns 2: @0 music @1"},
    {"turns, seed 2", "turns 2: @0 sound"},
    {"turns, seed 3", "turns 2:"},
    {"overlapping, seed 2", "overlapping 2:"},
    // An upload whose answer was lost came back as another device's copy, undoing what was bought since.
    {"turns, seed 252", "turns 2: @0 shop:1 shop:2 cut:update demand room:1:2:pay cut:get sync"},
    {"turns, seed 275", "turns 3: @2 shop:0 cut:update play:125 spend:570 silent:id demand"},
    {"turns, seed 225", "turns 2: @0 earn:510 @1 @1 silent:update demand shop:0 room:0:0:pay play:125"},
    {"turns, seed 215", "turns 2: @0 shop:0 silent:update sync spend:550 kill:20 music"},
    {"turns, seed 8, once starts wrote nothing", "turns 2: @0 cut:update shop:1 demand spend:20"},
    {"turns, seed 310, once starts wrote nothing",
     "turns 2: @0 earn:390 shop:1 cut:update demand silent:get room:0:0:pay demand"},
    {"turns, seed 1, once starts wrote nothing", "turns 2: @1 shop:1 kill:14 cut:update shop:2"},
    // An upload stored after its time-out, and then undone by the player, was left on the server.
    {"turns, seed 76", "turns 3: @2 sound silent:update sync sound"},
    // Killed after a write and before its change was marked, the device never sent it.
    {"turns, seed 309, once starts wrote nothing", "turns 2: @1 kill:4 earn:350"},
    {"overlapping, seed 1110, once starts wrote nothing", "overlapping 2: @0 kill:5 shop:2"},
    // Killed while starting, the device kept its stale copy.
    {"turns, seed 59", "turns 2: @1 sound kill:32 @0"},
    {"turns, seed 154", "turns 2: @1 earn:240 kill:38 @0"},
    // Killed while taking the cloud's copy, the device kept a mix of the two and sent it up.
    {"overlapping, by hand", "overlapping 2: @0 win sync offline @1 shop:0 online kill:20 sync"},
    {"overlapping, seed 1884, once starts wrote nothing",
     "overlapping 2: @0 win demand offline @1 shop:1 online kill:28 demand"},
    // A device that had never written a synced file took the cloud's copy of it into its own.
    {"overlapping, seed 25", "overlapping 2: @1 room:1:1 kill:15 spend:450 offline @0 win"},
    // Upgraded from the earlier version, a device logged in to another account sent its copy over that one's.
    {"turns, seed 43", "turns 2: upgrade @0 earn:590 login:1"},
    // A device that went back unchanged to the account it had left, after the rule kept its copy on the
    // other one, weighed the first account's newer copy by the rule and undid the coins spent on it.
    {"overlapping, seed 92592", "overlapping 3: @1 win win win kill:32 shop:0 spend:180 @2 login:1"},
    // Changes that undid each other went up over the copy between them, which was taken for going back to the
    // copy before them, held alike by another device.
    {"overlapping, by hand", "overlapping 2: @0 sound sync silent:update sound kill:3 spend:290 @1"},
    // A server put back below the previous session, left by a login, came back without that session's
    // change, which its own device then weighed by the rule.
    {"turns, by hand", "turns 2: @0 room:1:1 kill:6 @1 restore login:1"},
    // An object given in a room by two saves, killed between them, left the room's record holding it not yet
    // owned; that went up as the change that it is and the rule weighed it, which was taken for going back
    // while the rooms were compared by their owned objects alone.
    {"overlapping, seed 409707",
     "overlapping 3: @0 win earn:320 shop:1 room:1:0:pay shop:2 sync spend:390 @2 kill:8 room:1:2"},
    // Sound turned off and on again before anything went up was taken for two changes of the account's copy,
    // which the play on another account over the same copy then seemed to miss.
    {"turns, seed 526091", "turns 2: @0 win win login:1:lost login:0:lost sound sound login:1 spend:320"},
    // The clock set back while the server kept a request held past its time-out stretched the game's patience
    // with it by days, as the clock then moved the time since the start with the date, which the system's
    // clock never does.
    {"overlapping, seed 512297", "overlapping 2: @1 silent:update hold sound play:31 clock:back sync"},
    // A clock set back past the last sync, or on by two hours, must make a sync due at once; a game in which
    // none fell due was not told from one in which it did.
    {"turns, by hand", "turns 2: @0 clock:back"},
    {"overlapping, by hand", "overlapping 2: @1 clock:on"},
    // An upload held by the server until the clock was set back is answered in the frame that sees the new
    // time: that answer is the last sync, so none is due.
    {"turns, seed 1008426", "turns 3: @2 silent:update win play:31 heal clock:back"},
    // A start that dies with its record of the cloud save unreadable starts it afresh in memory only: the
    // next start reads the record again, and what it kept of the account left.
    {"turns, seed 1214420", "turns 2: @1 login:1:lost kill:7 @1 music music login:1 spend:340"},
    // A kitchen finished on Q and not sent when the player logs in to P was counted as Q's change on the way,
    // and back on Q the device held that copy again as if it had never left, forgetting that it had gone up
    // to P since: the garden bought on Q then met P's copy by the rule on the return, which undid it.
    {"turns, seed 3652", "turns 3: @2 login:1 login:0:unsent login:1 room:2:2:pay"},
    // What a device took as it settled before a login that did not wait for its room to go up is what it
    // played on from.
    {"overlapping, seed 4000107",
     "overlapping 2: @1 login:1:unsent login:0 offline @0 online room:1:0 login:1:refused spend:210"},
    // An update answered with a failure, whose copy happened to hold what the server's did, holds nothing of
    // the server's copy's changes: the device weighs it against its own at the next answer.
    {"overlapping, seed 4039522",
     "overlapping 2: @1 music play:31 500:update offline @0 online kill:13 music spend:80"},
    // A stage won and sent over a server put back, whose answer is lost, is refused for the number it bears:
    // the account keeps the copy put back, which a return to it meets.
    {"turns, seed 3200588", "turns 2: @0 spend:20 kill:5 @1 restore login:1:lost"},
    // The start after a step that died sent the sound turned off before the change was counted: turning it
    // on again is a change over what the server holds, not one undone before anything went up.
    {"turns, seed 7039947", "turns 3: @2 kill:20 sound @0 @2 sound"},
    // Two devices won the same stage, alike to the byte: the copy that one of them sent later holds only its
    // own win, and the rule may choose the other's over it.
    {"overlapping, seed 7038350", "overlapping 2: @0 win @1 win silent:update sync music demand"},
    // Offline, the clock set back makes a sync due, which begins and fails in the frame that sees the new
    // time: that attempt is the last sync, so none is due.
    {"overlapping, seed 10023332",
     "overlapping 2: @1 demand silent:nonce earn:370 sync clock:back silent:update hold sync offline "
     "clock:back"},
};

TEST(CloudSaveSchedules, KeepEveryPromiseInTheSchedulesThatOnceBrokeOne) {
  for (const auto& [foundIn, text] : recordedSchedules) {
    SCOPED_TRACE(std::string(foundIn) + ": " + text);
    std::string error;
    const std::optional<Schedule> schedule = Schedule::Parse(text, &error);
    if (!schedule) {
      ADD_FAILURE() << error;
      continue;
    }
    const std::optional<Finding> finding = syncfuzz::Play(*schedule);
    EXPECT_FALSE(finding) << finding->kind << " at step " << finding->step << ": " << finding->detail;
  }
}

}  // namespace
}  // namespace rivetta
