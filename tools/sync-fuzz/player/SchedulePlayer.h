// Plays a schedule against a development server in this process, with two or three installs of the game
// logged in to one account, and checks what the cloud save promises the player:
//
// - Taking turns: no conflict, and every device and the server hold exactly what the last session ended with;
//   no stage, coin, room, purchase or setting is lost or comes back. A login to the other account, and back,
//   meets that account's copy as promised: of two copies where one holds every change of the other, the
//   later one, else the rule's choice; and its conflicts are no finding. Nor is a device's as it starts,
//   where the server was put back below what it holds and a login's rule then made the account's copy without
//   it: the two went their own ways, and the rule decides what the player holds.
// - Overlapping: once the network heals and the devices have synced in turn until none has a change pending
//   and a get changes nothing, all of them and the server hold the same copy, and it is one that a device
//   reached by its own play, never a mix of two. Each time a device takes the server's copy, or the server
//   keeps what a device sent over its copy, the new copy holds every change that the old one held, or the
//   two went their own ways and the rule chose the new one; so the copy settled on is the rule's choice
//   among the copies that really conflicted, and nothing else takes a stage or a purchase away.
// - In both: a device whose clock is set back past its last sync, or on by more than half an hour, is due to
//   sync at once.
//
// Before the schedule, each device joins the account as a new install does: the first uploads its progress,
// and the others take it by the conflict rule, which is the one conflict that joining makes. Only one game
// runs at a time; the others are stopped, as a phone in a pocket is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sync-fuzz/player/Schedule.h"

namespace rivetta::syncfuzz {

struct Finding {
  // One word for what kind of promise was broken: findings of one kind are taken as one.
  std::string kind;
  std::string detail;
  // Of the step at which it showed; the number of steps when it showed at the end.
  int step = 0;
  // The last lines that the game logged.
  std::vector<std::string> lines;
};

// None when every promise held. Tracing prints each step and every line that the game logs, as they come.
std::optional<Finding> Play(const Schedule& schedule, bool traces = false);

// The schedule cut down, a step at a time, to the fewest that still break a promise of the same kind.
Schedule Shrink(const Schedule& schedule, const std::string& kind, int mostTries = 400);

}  // namespace rivetta::syncfuzz
