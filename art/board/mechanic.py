"""The mechanic of the talking dialog, cut into parts that turn about their joints.

Every part is drawn in place on one 400 x 560 sheet, then cropped with its pivot on its joint. The rig
(config/Mechanic.json) and her three looping poses (clips/mechanic) are written from the same joints.
"""

import json

from kit import *

SKIN = Material("#ffe8d0", "#fcc8a0", "#e4946c", "#7c3c28")
HAIR = Material("#e8904c", "#b85428", "#7c2c18", "#44180e")
DENIM = Material("#54dcd4", "#1cacb4", "#0c7488", "#08404e")
SHIRT = Material("#ffffff", "#fff2d4", "#dcbc90", "#6c4828")
GLOVE = Material("#ffec98", "#ffc440", "#dc8818", "#6e3406")
LASH = "#38180e"
BOTH = (None, mirrored(200))


def ponytail():
    return solid("M250 86C290 40 350 70 340 140C336 176 344 196 360 208C326 226 282 204 280 160C279 136 272 120 252 118Z", HAIR,
                 line("M286 88Q318 96 314 150Q314 184 334 204M276 104Q298 120 298 164", HAIR.shade, 3), depth=9, edge=3)


def body():
    overalls = "M158 336H242L248 408Q262 420 264 446Q282 500 280 580H120Q118 500 136 446Q138 420 152 408Z"
    stitches = {"stroke_dasharray": "5 5", "opacity": .8}
    return [solid("M172 270Q200 262 228 270L262 286Q274 330 258 380L260 450H140L142 380Q126 330 138 286Z", SHIRT, depth=10, edge=3),
            solid("M180 226H220V268Q222 284 200 306Q178 284 180 268Z", SKIN, glow(200, 246, 44, SKIN.shade, 1, 30), edge=2.4),
            [solid("M178 262 198 304 176 300 162 274Z", SHIRT, depth=3, edge=2, transform=t) for t in BOTH],
            solid(overalls, DENIM, line("M166 346H234L240 410M166 346 160 410M200 490V570", DENIM.light, 2, **stitches),
                  depth=11, edge=3),
            [solid("M144 280 162 273 180 346 160 350Z", DENIM, depth=3, transform=t) for t in BOTH],
            stud(170, 350, 7.5), stud(230, 350, 7.5), tube("M212 380 216 362", CORAL, 7),
            solid("M176 376H224V400Q224 416 200 420Q176 416 176 400Z", DENIM, depth=3, edge=2),
            solid(polygon(ring_of(200, 397, 12, 6, 30), 2) + oval(200, 397, 4.5), GOLD, depth=2, edge=1.4),
            solid("M132 448Q200 464 268 448L273 472Q200 490 127 472Z", BROWN, depth=4),
            solid(box(183, 452, 34, 32, 7) + box(191, 460, 18, 16, 3), GOLD, depth=2, edge=1.8),
            solid("M236 478 262 472Q280 506 268 540L252 528 238 540Q244 506 236 478Z", CORAL, depth=4)]


def head():
    face = "M200 84C252 84 274 120 272 168C270 220 234 250 200 250S130 220 128 168C126 120 148 84 200 84Z"
    fringe = "M120 172C104 100 140 58 200 58S296 100 280 172Q266 150 262 120Q244 120 226 102C206 130 166 132 142 128Q136 152 120 172Z"
    band = "M116 122C112 20 288 20 284 122C262 62 138 62 116 122Z"
    dots = "".join(oval(x, y, 3.6) for x, y in ((130, 90), (148, 70), (172, 66), (194, 56), (218, 66), (242, 64), (264, 84)))
    freckles = "".join(oval(200 + side * dx, y, 1.5) for side in (-1, 1) for dx, y in ((36, 196), (45, 200), (52, 194)))
    return [solid(oval(200, 148, 86, 92), HAIR, depth=10, edge=3),
            [solid(oval(126, 180, 13, 17), SKIN, line("M122 174q6 2 6 12", SKIN.shade, 2.6), depth=3, transform=t) for t in BOTH],
            stud(125, 198, 5), stud(275, 198, 5),
            solid(face, SKIN, glow(152, 202, 24, "#ff7868", .6, 17), glow(248, 202, 24, "#ff7868", .6, 17), depth=7, edge=2.6),
            fill(freckles, "#c87850"), line("M194 196Q201 203 209 195", "#cc7854", 3), glow(200, 189, 6, "#ffffff", .7),
            shadowed(solid(fringe, HAIR, line("M222 96Q196 116 156 114M236 96Q250 108 268 108", HAIR.shade, 2.6),
                           line("M156 104Q184 104 204 92", HAIR.light, 4), depth=6, edge=2.6), drop=4, softness=3, opacity=.25),
            solid(band, CORAL, fill(dots, "#fff4e0")),
            [solid(shape, CORAL, fill(oval(*dot, 3.4), "#fff4e0"), depth=4) for shape, dot in (
                ("M156 58C130 64 108 50 104 30C128 24 152 36 156 58Z", (126, 42)),
                ("M156 58C150 34 164 14 186 12C192 34 178 54 156 58Z", (173, 32)))],
            solid(oval(156, 58, 12, 11), CORAL, depth=3)]


def open_eye(x):
    side = 1 if x > 200 else -1
    white = oval(x, 169, 16, 18)
    return [fill(white, "#ffffff"),
            inside(white, fill(oval(x + 2, 170, 12, 14), linear("#0c5058", "#30c0a8")), fill(oval(x + 2, 169, 6.5, 8), "#14181c"),
                   glow(x, 150, 26, LASH, .3, 12)),
            fill(oval(x - 3, 163, 4.4), "#ffffff"), fill(oval(x + 7, 176, 2), "#ffffff"),
            line(f"M{x - side * 16} 167C{x - side * 14} 146 {x + side * 13} 146 {x + side * 17} 164l{side * 5} -4", LASH, 4.2)]


def shut_eye(x):
    side = 1 if x > 200 else -1
    return line(f"M{x - side * 15} 173Q{x} 157 {x + side * 16} 172l{side * 5} -3", LASH, 4.4)


def eyes(left, right):
    return [left(168), right(232), [line("M152 143Q166 134 182 140", HAIR.shade, 4.4, transform=t) for t in BOTH]]


def mouth(shape):
    return [fill(shape, "#781c2c"), inside(shape, fill(oval(202, 237, 16, 11), "#f87078"), fill("M170 204H230V216Q200 224 170 216Z", "#ffffff")),
            line(shape, "#b84040", 2.4)]


def limb(shape, transform=None):
    return solid(shape, SKIN, depth=6, edge=2.6, transform=transform)


def sleeve(transform=None):
    return [solid("M146 284C118 284 104 310 96 342L138 358Q154 320 146 284Z", SHIRT, depth=7, edge=2.8, transform=transform),
            solid("M96 332 142 349Q144 360 136 366L91 349Q88 338 96 332Z", SHIRT, depth=3, transform=transform)]


def arms_crossed():
    upper = "M100 346 134 356 134 404Q122 428 104 416Q92 400 100 346Z"
    return [[limb(upper, t) for t in BOTH],
            shadowed(limb("M286 384C308 390 304 428 278 428L160 412 156 380Z"), opacity=.3, drop=4, softness=3),
            solid("M160 378Q134 360 116 368Q104 380 114 394Q130 412 162 412Z", GLOVE, line("M112 378l20 6M116 392l16 3", GLOVE.shade, 2.4)),
            shadowed(limb("M116 392C92 396 96 436 124 438Q190 436 250 408L240 378Q176 398 116 392Z"), opacity=.3, drop=4, softness=3),
            solid("M240 378Q262 356 286 362Q302 372 294 388Q280 406 250 410Z", GLOVE, line("M292 372l-22 7M292 386l-18 5", GLOVE.shade, 2.4)),
            solid(box(232, 374, 15, 42, 6), GLOVE, depth=3, transform=turned(-20, 240, 395)), [sleeve(t) for t in BOTH]]


def arm_on_hip():
    return [limb("M100 344 132 358 104 392 132 428 110 448Q76 418 68 396Q66 380 100 344Z"),
            solid("M126 424Q152 426 158 446Q160 468 138 470Q116 468 108 446Z", GLOVE, line("M156 446l-16 -2M152 460l-16 -5", GLOVE.shade, 2.4)),
            solid(box(96, 426, 42, 15, 6), GLOVE, depth=3, transform=turned(-42, 117, 433)), sleeve()]


def upper_arm():
    return [limb("M268 358 300 344 324 388C330 412 302 424 290 406Z"), sleeve(mirrored(200))]


def forearm(*held):
    fingers = [solid(box(322, y, 38, 14, 7), GLOVE, depth=3, edge=2) for y in (314, 302, 290, 278)]
    return [limb("M328 330 358 338Q346 384 326 408C312 424 284 410 292 390Z"), held,
            solid(box(328, 278, 46, 54, 19), GLOVE, depth=6), fingers,
            solid(box(322, 328, 46, 15, 6), GLOVE, depth=3, transform=turned(14, 345, 335))]


def spanner():
    shape = "M333 320V226C308 214 308 178 330 166V194L343 202 356 194V166C378 178 378 214 353 226V320Z"
    return [solid(shape, STEEL, line("M343 234V270", STEEL.shade, 5), paint=barrel(STEEL), depth=4), sparkle(322, 184, 11)]


def thumb():
    return solid("M346 290C346 268 338 258 342 246C346 234 364 236 367 254Q370 274 372 300Z", GLOVE, depth=4)


HIPS, NECK, FACE, CHEST, ELBOW = (200, 560), (200, 246), (200, 170), (200, 300), (308, 398)

# Name: (picture, joint, crop).
PARTS = {
    "ponytail": (ponytail(), (262, 96), (240, 52, 128, 172)),
    "body": (body(), HIPS, (112, 220, 176, 356)),
    "head": (head(), NECK, (96, 4, 200, 252)),
    "eyes_open": (eyes(open_eye, open_eye), FACE, (140, 128, 120, 64)),
    "eyes_shut": (eyes(shut_eye, shut_eye), FACE, (140, 128, 120, 64)),
    "eyes_wink": (eyes(open_eye, shut_eye), FACE, (140, 128, 120, 64)),
    "mouth_smile": (line("M180 214Q201 231 222 212", "#b84040", 4), (200, 214), (168, 204, 64, 40)),
    "mouth_talk": (mouth("M183 213Q200 216 218 212C216 238 186 238 183 213Z"), (200, 214), (168, 204, 64, 40)),
    "mouth_grin": (mouth("M175 211Q200 217 226 209C222 244 180 244 175 211Z"), (200, 214), (168, 204, 64, 40)),
    "arms_crossed": (arms_crossed(), CHEST, (84, 276, 232, 176)),
    "arm_on_hip": (arm_on_hip(), (136, 300), (60, 276, 104, 200)),
    "upper_arm": (upper_arm(), (264, 300), (244, 276, 88, 148)),
    "forearm_spanner": (forearm(spanner()), ELBOW, (284, 160, 96, 264)),
    "forearm_thumb": (forearm(thumb()), ELBOW, (284, 232, 96, 192)),
}


# Paths from the figure's root, in drawing order. "neck" is a joint without a picture.
RIG = ["body", "body/arms_crossed", "body/arm_on_hip", "body/neck",
       *(f"body/neck/{name}" for name in PARTS if name.startswith(("ponytail", "head", "eyes", "mouth"))),
       "body/upper_arm", "body/upper_arm/forearm_spanner", "body/upper_arm/forearm_thumb"]
POSE_SECONDS = 3.2


def rig():
    joints = {name: part[1] for name, part in PARTS.items()} | {"neck": NECK, "": HIPS}
    for path in RIG:
        parent, _, name = path.rpartition("/")
        (x, y), (parent_x, parent_y) = joints[name], joints[parent.rpartition("/")[2]]
        yield {"name": name, "parent": parent, "sprite": f"mechanic/{name}" if name in PARTS else "",
               "position": [x - parent_x, parent_y - y]}


def pose(arms, eyes_at, mouths_at, swings):
    """The tracks of a loop. The timetables map a second to the part shown from then on, and `swings` maps a
    part to the angles that it passes through at even intervals."""
    def track(name, channel, keys):
        return {"path": next(path for path in RIG if path.endswith(name)), "channel": channel, "curve": keys}

    def cycle(values):
        return [[round(POSE_SECONDS * i / len(values), 2), value] for i, value in enumerate([*values, values[0]])]

    for name in PARTS:
        timetable = {"eyes": eyes_at, "mouth": mouths_at}.get(name.split("_")[0])
        if timetable:
            # Neighbouring keys of one value keep the curve flat between switches.
            ends = [*list(timetable)[1:], POSE_SECONDS]
            yield track(name, "Active", [[round(time, 3), int(shown == name), 0]
                                         for (start, shown), end in zip(timetable.items(), ends)
                                         for time in (start, end - .002)])
        elif "arm" in name:
            yield track(name, "Active", [[0, int(name in arms)]])
    yield track("body", "ScaleY", cycle([1, 1.012]))
    for name in ("body", "neck", "ponytail", "upper_arm", "forearm_spanner", "forearm_thumb"):
        yield track(name, "EulerZ", cycle(swings.get(name, [0])))


def poses():
    blink = {0: "eyes_open", 2.3: "eyes_shut", 2.42: "eyes_open"}
    chatter = {time: "mouth_smile" if i % 2 else "mouth_talk" for i, time in enumerate((0, .16, .26, .48, .6, .74, .86, 1.14))}
    raised = ("arm_on_hip", "upper_arm")
    return {
        "cross_hands": pose(("arms_crossed",), blink, chatter, {"body": [-.6, .6], "neck": [2, -2.5], "ponytail": [-2, 0, 5, 2]}),
        "tool_in_hand": pose((*raised, "forearm_spanner"), blink, chatter,
                             {"body": [.6, -.6], "neck": [-1, 3], "ponytail": [4, 1, -3, 0], "upper_arm": [0, 4],
                              "forearm_spanner": [-20, -4, -18, -6]}),
        "good_job": pose((*raised, "forearm_thumb"), {0: "eyes_open", .5: "eyes_wink", 1.4: "eyes_open"},
                         {0: "mouth_grin", 2.4: "mouth_smile"},
                         {"body": [0, 1], "neck": [0, -4, -1, 2], "ponytail": [0, 7, -2, 3], "upper_arm": [0, 9, 3, 5],
                          "forearm_thumb": [-14, -4, -12, -8]}),
    }


def save_json(path, fields, key, entries):
    lines = [f'  "{name}": {json.dumps(value)},' for name, value in fields.items()]
    listed = ",\n".join(f"    {json.dumps(entry)}" for entry in entries)
    file = ASSETS / f"{path}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text("\n".join(["{", *lines, f'  "{key}": [', listed, "  ]", "}", ""]))


def draw():
    save_json("config/Mechanic", {}, "parts", rig())
    for name, tracks in poses().items():
        save_json(f"clips/mechanic/{name}", {"name": name, "length": POSE_SECONDS, "loops": True}, "tracks", tracks)
    for name, (picture, joint, (x, y, width, height)) in PARTS.items():
        pivot = f"{(joint[0] - x) / width:.4f} {1 - (joint[1] - y) / height:.4f}"
        save(f"art/mechanic/{name}", picture, size=(width, height), view=(x, y, width, height), data_pivot=pivot)
