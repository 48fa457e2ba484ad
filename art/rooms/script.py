"""What Rivetta and Gus say and do in each room. Run it to write the scenes into DecoratingSceneConfig.json.

    python3 art/rooms/script.py
"""

import json
import sys
from dataclasses import dataclass
from math import atan2, degrees
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from records import write_json

CONFIG = Path(__file__).resolve().parents[2] / "assets/config/DecoratingSceneConfig.json"
CAST = RIVETTA, GUS = "Rivetta", "Gus"
PLAYER = (7.0, -9.0, 3.2)
BREATH = 0.3


def engine(point):
    x, y, z = point
    return [x, z, y]


def look(kind, name="", offset=(0, 0, 0), weight=0.9):
    return {"lookAtType": kind, "lookAtName": name, "weight": weight, "offset": list(offset)}


def at_object(name):
    return look("ObjectInRoom", name, (0, 0.6, 0))


def at_point(*point):
    return look("Position", offset=engine(point))


AT_PLAYER, AT_WINDOW = look("Marker", "player"), look("Marker", "window")
AT_FEET, UPWARDS = look("LocalOffset", offset=(0, -0.45, 1)), look("LocalOffset", offset=(-0.4, 0.5, 1))
AT_RIVETTA, AT_GUS = look("Character", RIVETTA), look("Character", GUS)
STILL, RELAXED = look("Pause"), look("ChangeWeight", weight=0)


@dataclass
class Beat:
    speaker: str
    text: str
    looks: dict  # Where the speaker looks; the listener looks at the speaker.
    clip: str = "talk"

    @property
    def seconds(self):
        return round(1.5 + len(self.text) * 0.05, 1)


def say(speaker, text, looks=AT_PLAYER):
    return Beat(speaker, text, looks)


def cheer(speaker, text):
    return Beat(speaker, text, AT_PLAYER, "cheer")


# Where each of the cast stands, as x, y and the degrees that they turn away from the player. The spots keep
# the speech bubbles clear of the markers that are on offer during a scene.
BY_THE_WINDOW = {RIVETTA: (3.65, -2.3, 18), GUS: (1.2, -2.95, -24)}
BY_THE_HEARTH = {RIVETTA: (3.65, -2.3, -8), GUS: (4.2, -1.4, 14)}
BY_THE_TABLE = {RIVETTA: (3.65, -2.3, 18), GUS: (1.7, -1.42, -20)}
BY_THE_SINK = {RIVETTA: (4.15, -2.0, 18), GUS: (1.05, -1.7, -22)}
AT_BREAKFAST = {RIVETTA: (2.75, -1.35, 6), GUS: (1.5, -1.6, -18)}
BY_THE_COOKER = {RIVETTA: (3.55, -1.7, 10), GUS: (2.55, -1.3, -14)}
WINDOW_MARKERS = {"LivingRoom": (0, -2.1, 1.7), "Kitchen": (2.3, 0, 1.8)}

# The first scene whose condition holds is played, so the latest comes first.
SCENES = {
    "LivingRoom": [
        ("home", "o('armchair') && o('bookcase') && o('fireplace') && o('photos') && o('bed') && o('footstool')", BY_THE_TABLE, [
            cheer(RIVETTA, "Welcome home, Grandpa!"),
            say(GUS, "It's even lovelier than I remember. Thank you both.")]),
        ("fireside", "u('fireplace') && (o('armchair') || o('bookcase'))", BY_THE_TABLE, [
            say(GUS, "Your grandma toasted crumpets on that fire.", at_object("fireplace")),
            say(RIVETTA, "Then let's get it roaring again!")]),
        ("reading", "u('bookcase') && o('armchair')", BY_THE_TABLE, [
            say(RIVETTA, "Your car manuals deserve a proper shelf.", at_object("bookcase")),
            say(GUS, "All forty-two of them!", UPWARDS)]),
        ("cat", "u('armchair')", BY_THE_TABLE, [
            say(GUS, "Has anyone seen Sprocket?", AT_FEET),
            say(RIVETTA, "Put a comfy chair there and he'll turn up.", at_object("armchair"))]),
        ("snug", "u('photos') || u('bed') || u('footstool')", BY_THE_TABLE, [
            say(GUS, "Sprocket and I both like a soft spot by the fire.", AT_FEET),
            say(RIVETTA, "Then let's finish this room properly!")]),
        ("tea", "u('table')", BY_THE_HEARTH, [
            say(GUS, "My teacup has had enough of that crate.", at_object("table")),
            say(RIVETTA, "One table, coming up!")]),
        ("daylight", "u('curtains')", BY_THE_HEARTH, [
            say(GUS, "There's a fine view behind those planks.", AT_WINDOW),
            say(RIVETTA, "Let's let the sunshine in!", at_object("curtains"))]),
        ("cosy", "u('lamp') || u('rug')", BY_THE_HEARTH, [
            say(RIVETTA, "A soft rug, a warm lamp...", at_object("lamp")),
            cheer(GUS, "Now you're talking!")]),
        ("music", "u('radio') || u('plant')", BY_THE_HEARTH, [
            say(GUS, "Your grandma kept music playing and plants in every corner.", AT_WINDOW),
            say(RIVETTA, "Then this room needs both!")]),
        ("creaks", "o('walls') && !o('floor')", BY_THE_WINDOW, [
            say(GUS, "Mind that board. It bites.", at_point(2.6, -3.6, 0)),
            say(RIVETTA, "One more level, and we'll have a star for a new floor!")]),
        ("cracks", "o('sofa')", BY_THE_WINDOW, [
            say(GUS, "What a sofa! It puts my old walls to shame.", at_object("sofa")),
            say(RIVETTA, "If I can fix an engine, we can fix a wall.", AT_GUS)]),
        ("arrival", "u('sofa')", BY_THE_WINDOW, [
            say(GUS, "I'm afraid I've let the old place go.", AT_FEET),
            say(RIVETTA, "We'll start with that sofa, Grandpa.", at_object("sofa"))]),
    ],
    "Kitchen": [
        ("breakfast", "o('table') && o('dresser') && o('veg') && o('herbs') && o('scales')", AT_BREAKFAST, [
            cheer(GUS, "Breakfast is served!"),
            say(RIVETTA, "There will always be a place here for you.")]),
        ("china", "o('table') && u('dresser')", AT_BREAKFAST, [
            say(GUS, "The good china is still in its boxes.", AT_RIVETTA),
            say(RIVETTA, "I know just the spot for it.", at_object("dresser"))]),
        ("seats", "u('table')", AT_BREAKFAST, [
            say(RIVETTA, "We can't eat pancakes off two planks.", at_object("table")),
            say(GUS, "I could. But I'd rather not!")]),
        ("garden", "u('veg') || u('herbs') || u('scales')", AT_BREAKFAST, [
            say(GUS, "A good pie needs apples and a pinch of something green.", UPWARDS),
            say(RIVETTA, "Leave the finishing touches to me!")]),
        ("pie", "u('cooker')", BY_THE_COOKER, [
            say(GUS, "That cooker backfires worse than my first car.", at_object("cooker")),
            say(RIVETTA, "Bake me an apple pie and it's a deal.", AT_GUS)]),
        ("stores", "u('fridge') || u('shelves')", BY_THE_COOKER, [
            say(GUS, "Now, where shall I keep my jam?", UPWARDS),
            say(RIVETTA, "Leave that to us!")]),
        ("tools", "u('rail') || u('rug')", BY_THE_COOKER, [
            say(RIVETTA, "A cook keeps her tools on the wall, just like a mechanic.", at_object("rail")),
            say(GUS, "And a rug for warm toes!")]),
        ("drip", "u('counter')", BY_THE_SINK, [
            say(GUS, "Drip, drip, drip. All night long.", at_object("counter")),
            cheer(RIVETTA, "Pass me the spanner!")]),
        ("arrival", "!o('walls')", BY_THE_SINK, [
            say(GUS, "This was the heart of the house, once.", AT_WINDOW),
            say(RIVETTA, "It only needs a jump start. Tiles first!")]),
    ],
}


def _placement(x, y, turn):
    heading = degrees(atan2(PLAYER[0] - x, PLAYER[1] - y)) + turn
    return {"position": engine((x, y, 0)), "rotationEuler": [0, round(heading), 0]}


def stage(room):
    """The part of a room's design that the characters need."""
    spots = SCENES[room.name][-1][2]
    return {
        "characters": [{"name": name, "model": f"characters/{name}.glb", "headBone": "head",
                        **_placement(*spots[name]), "shadowSize": 0.85} for name in CAST],
        "markers": [{"name": "player", "position": engine(PLAYER)},
                    {"name": "window", "position": engine(WINDOW_MARKERS[room.name])}],
        "lights": [{"direction": [-0.4, -0.4, 0.82], "color": "#fff2dd", "intensity": 0.42},
                   {"direction": [-0.5, 0.72, 0.48], "color": "#ffcfa0", "intensity": 0.36},
                   {"direction": [0.85, -0.45, -0.1], "color": "#ffe2b0", "intensity": 0.16}]}


def _performance(name, spot, beats):
    body = [{"setTransform": True, **_placement(*spot), "duration": BREATH}]
    words, looks = [{"duration": BREATH}], [STILL | {"duration": BREATH}]
    for beat in beats:
        is_speaking = beat.speaker == name
        clip = beat.clip if is_speaking or beat.clip == "cheer" else ""
        body += [{"property": clip, "duration": beat.seconds}, {"duration": BREATH}]
        words += [{"text": beat.text if is_speaking else "", "duration": beat.seconds}, {"duration": BREATH}]
        looks.append((beat.looks if is_speaking else look("Character", beat.speaker)) | {"duration": round(beat.seconds + BREATH, 1)})
    return {"animationParts": body, "textAnimations": words, "lookAnimations": looks + [RELAXED | {"duration": 0.5}]}


def _sequence(room, scene, condition):
    return {"name": scene, "expressionString": condition, "leaveAfterInit": True, "characters": [
        {"characterName": name, "animationLines": [
            {"isCharacterVisible": True, "namedAnimationRoom": room, "namedAnimationName": scene, "namedAnimationIndex": index}]}
        for index, name in enumerate(CAST)]}


def main():
    config = json.loads(CONFIG.read_text()) if CONFIG.exists() else {}
    config["animationsEnabled"], config["speachBubbleHeadOffset"] = True, [0, 0.62, 0]
    config["animations"] = [
        {"groupName": room, "animations": [_sequence(room, scene, condition) for scene, condition, _, _ in scenes]}
        for room, scenes in SCENES.items()]
    config["roomCharacterAnimations"] = [
        {"roomName": room, "sceneObjectAnimations": [
            {"sceneObjectName": scene, "animations": [_performance(name, spots[name], beats) for name in CAST]}
            for scene, _, spots, beats in scenes]} for room, scenes in SCENES.items()]
    write_json(config, CONFIG)


if __name__ == "__main__":
    main()
