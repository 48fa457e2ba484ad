"""Every material by name, as the properties that a scene file gives it."""


def surface(color, smoothness=0.3, metallic=0.0, **properties):
    return {"shader": "Car", "_Color": color, "_Smoothness": smoothness, "_Metallic": metallic, **properties}


def weathered(color, rust, smoothness=0.35, metallic=0.0):
    return surface(color, smoothness, metallic, shader="WeatheredCar", _Rust=rust)


def repainting(old, new):
    """What turns from one material into another under the spray."""
    before = {"_Old" + key[1:]: value for key, value in MATERIALS[old].items() if key.startswith("_")}
    return {**MATERIALS[new], **before, "shader": MATERIALS[old]["shader"]}


MATERIALS = {
    "Paint": surface("#1fc4cc", 1),
    "RedPaint": surface("#e83f31", 1),
    "RoofPaint": surface("#f8eed6", 1),
    "MetallicPaint": surface("#ffffff", 0.95, 0.55),
    "BareSteel": surface("#ccd2d8", 0.72, 0.5),
    "Chrome": surface("#f2f6fa", 1, 1),
    "Steel": surface("#b9bfc6", 0.75, 0.7),
    "Brass": surface("#f2be55", 0.9, 0.8),
    "Iron": surface("#4a5058", 0.55, 0.2),
    "Primer": surface("#949aa0", 0.3),
    "PrimerCoat": surface("#a3a8ab", 0.42),
    "Underbody": surface("#2b2a2d", 0.1),
    "Black": surface("#1d1e22", 0.5),
    "Rubber": surface("#303136", 0.48),
    "Tread": surface("#1b1b1f", 0.2),
    "Cream": surface("#f8eed6", 0.8),
    "White": surface("#f7f4ec", 0.35),
    "Coral": surface("#ee5a47", 0.85),
    "Teal": surface("#169ca3", 0.85),
    "Yellow": surface("#ffc233", 0.8),
    "Green": surface("#63ad45", 0.6),
    "DarkGreen": surface("#3d8438", 0.5),
    "Berry": surface("#4a1f52", 0.85),
    "Orange": surface("#f58a26", 0.65),
    "Leather": surface("#dc583e", 0.55),
    "TanLeather": surface("#b9783f", 0.55),
    "Cloth": surface("#efe2c4", 0.2),
    "Lining": surface("#cdbfa6", 0.1),
    "Carpet": surface("#5a4038", 0.0),
    "Wood": surface("#e2a866", 0.7, _AlbedoTexture="cars/wood"),
    "PaleWood": surface("#f6d7a0", 0.3, _AlbedoTexture="cars/wood"),
    "Glass": surface("#8fd0e826", 1, transparent=True, doubleSided=True),
    "Lens": surface("#c9c2ac", 1, 0.45, _EmissionColor="#4c452e"),
    "Bulb": surface("#ffffff", 1, _EmissionColor="#807650"),
    "RedLens": surface("#d3141c", 1, _EmissionColor="#380000"),
    "AmberLens": surface("#f58a10", 1, _EmissionColor="#301400"),
    "Shadow": {"shader": "Baked", "_Color": "#1d1420", "transparent": True, "renderQueue": 2900},
    "Baked": {"shader": "Baked", "_Color": "#ffffff"},
    "FadedBlue": weathered("#93c0c4", 0.56),
    "FadedGreen": weathered("#9db682", 0.58),
    "FadedCream": weathered("#d5cbb0", 0.62),
    "FadedYellow": weathered("#dcb859", 0.36),
    "RustyChrome": weathered("#a9a9a4", 0.56, 0.6, 0.6),
    "Rust": weathered("#6d5f55", 0.85),
    "OldRubber": surface("#47433f", 0.15),
    "OldLeather": weathered("#84705a", 0.3),
    "OldWood": surface("#93836f", 0.1, _AlbedoTexture="cars/wood"),
    "OldLens": surface("#b5ab88", 0.6),
    "DirtyGlass": surface("#a9a78880", 0.7, transparent=True, doubleSided=True),
    "Brick": surface("#b4593d", 0.0),
}

# The skin is drawn first and what it mostly hides last, which spares shading the same pixel twice.
for queue, names in {
    1900: "Paint RedPaint RoofPaint MetallicPaint BareSteel PrimerCoat FadedBlue FadedGreen FadedCream FadedYellow",
    2100: "Lining Carpet Primer",
    2200: "Underbody",
    2400: "Baked",
}.items():
    for name in names.split():
        MATERIALS[name]["renderQueue"] = queue

# What a new fitting is made of after forty years in a field.
AGED = dict(
    Chrome="RustyChrome",
    Steel="Rust",
    Iron="Rust",
    Rubber="OldRubber",
    White="OldRubber",
    Cream="FadedCream",
    Coral="Rust",
    Teal="Rust",
    Leather="OldLeather",
    TanLeather="OldLeather",
    Cloth="OldLeather",
    Wood="OldWood",
    PaleWood="OldWood",
    Lens="OldLens",
    Bulb="OldLens",
    Glass="DirtyGlass",
)


def aged(mesh):
    return mesh.made_of(**AGED)
