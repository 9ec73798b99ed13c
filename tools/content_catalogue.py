"""The object pictures of the game: one entry per sprite in the objects atlas.

Every picture is one glyph of the Noto Color Emoji font (Debian package
fonts-noto-color-emoji).  Objects only: no faces, flags or people.

Fields of an entry:
  name    sprite name in the atlas (lower case, a-z, 0-9, '_'); also the kind key in levels
  code    the emoji (code points; U+FE0F is added where the font needs it)
  label   display name of the kind (shown when the picture is a level's kind)
  themes  theme indices the picture belongs to (0 Kitchen, 1 Workshop & Garden, 2 Harbour & Beach)
  group   pictures of one group look alike; a level never uses a picture as a decoy
          when a picture of the same group is one of its kinds
  hide    False: clutter only (too thin or too small to be a fair hidden object)
"""

# The themes, in menu order.  Optional "extraLevels": paths (relative to content/) of
# hand-made level files appended to the theme's generated levels in themes.json.
THEMES = [
    {"name": "Kitchen", "NextThemeUnlocksAfter": 3},
    {"name": "Workshop", "NextThemeUnlocksAfter": 3},
    {"name": "Harbour", "NextThemeUnlocksAfter": 3},
]


def _e(name, code, label, themes, group=None, hide=True):
    return {"name": name, "code": code, "label": label, "themes": list(themes),
            "group": group or name, "hide": hide}


K, W, H = 0, 1, 2

OBJECTS = [
    # ---- Kitchen: fruit, vegetables, baking, tableware -------------------------------
    _e("apple", "\U0001F34E", "Apple", [K], "apple"),
    _e("green_apple", "\U0001F34F", "Green apple", [K], "apple"),
    _e("tangerine", "\U0001F34A", "Tangerine", [K], "citrus"),
    _e("lemon", "\U0001F34B", "Lemon", [K], "citrus"),
    _e("banana", "\U0001F34C", "Banana", [K]),
    _e("watermelon", "\U0001F349", "Watermelon", [K]),
    _e("grapes", "\U0001F347", "Grapes", [K], "berries"),
    _e("strawberry", "\U0001F353", "Strawberry", [K]),
    _e("cherries", "\U0001F352", "Cherries", [K]),
    _e("pineapple", "\U0001F34D", "Pineapple", [K]),
    _e("tomato", "\U0001F345", "Tomato", [K]),
    _e("broccoli", "\U0001F966", "Broccoli", [K]),
    _e("carrot", "\U0001F955", "Carrot", [K]),
    _e("hot_pepper", "\U0001F336\uFE0F", "Chili", [K], "pepper"),
    _e("bell_pepper", "\U0001FAD1", "Bell pepper", [K], "pepper"),
    _e("onion", "\U0001F9C5", "Onion", [K], "onion"),
    _e("bread", "\U0001F35E", "Bread", [K], "bread"),
    _e("croissant", "\U0001F950", "Croissant", [K]),
    _e("baguette", "\U0001F956", "Baguette", [K], "bread"),
    _e("cheese", "\U0001F9C0", "Cheese", [K]),
    _e("egg", "\U0001F95A", "Egg", [K]),
    _e("fried_egg", "\U0001F373", "Frying pan", [K]),
    _e("doughnut", "\U0001F369", "Doughnut", [K], "ring_cake"),
    _e("cookie", "\U0001F36A", "Cookie", [K]),
    _e("cupcake", "\U0001F9C1", "Cupcake", [K], "cake"),
    _e("pie", "\U0001F967", "Pie", [K], "cake"),
    _e("honey_pot", "\U0001F36F", "Honey pot", [K]),
    _e("milk", "\U0001F95B", "Glass of milk", [K], "glass"),
    _e("coffee", "\u2615", "Coffee cup", [K], "cup"),
    _e("teapot", "\U0001FAD6", "Teapot", [K]),
    _e("fork_knife", "\U0001F374", "Cutlery", [K], "cutlery", hide=False),
    _e("spoon", "\U0001F944", "Spoon", [K], "cutlery", hide=False),
    _e("knife", "\U0001F52A", "Knife", [K], "cutlery", hide=False),
    _e("plate", "\U0001F37D\uFE0F", "Plate", [K]),
    _e("bowl", "\U0001F963", "Bowl", [K]),
    _e("jar", "\U0001FAD9", "Jar", [K]),
    _e("salt", "\U0001F9C2", "Salt", [K]),
    _e("mushroom", "\U0001F344", "Mushroom", [K, W]),
    _e("chestnut", "\U0001F330", "Chestnut", [K, W]),
    _e("ice_cream", "\U0001F366", "Ice cream", [K, H]),
    # ---- Workshop & garden: tools, hardware, plants, insects --------------------------
    _e("hammer", "\U0001F528", "Hammer", [W]),
    _e("axe", "\U0001FA93", "Axe", [W]),
    _e("pick", "\u26CF\uFE0F", "Pickaxe", [W]),
    _e("wrench", "\U0001F527", "Wrench", [W]),
    _e("screwdriver", "\U0001FA9B", "Screwdriver", [W], hide=False),
    _e("nut_bolt", "\U0001F529", "Nut and bolt", [W]),
    _e("gear", "\u2699\uFE0F", "Gear", [W]),
    _e("saw", "\U0001FA9A", "Saw", [W]),
    _e("toolbox", "\U0001F9F0", "Toolbox", [W]),
    _e("hook", "\U0001FA9D", "Hook", [W, H]),
    _e("brick", "\U0001F9F1", "Bricks", [W]),
    _e("wood", "\U0001FAB5", "Logs", [W]),
    _e("bucket", "\U0001FAA3", "Bucket", [W, H]),
    _e("sponge", "\U0001F9FD", "Sponge", [K, W]),
    _e("flashlight", "\U0001F526", "Torch", [W]),
    _e("bulb", "\U0001F4A1", "Light bulb", [W]),
    _e("scissors", "\u2702\uFE0F", "Scissors", [W]),
    _e("ruler", "\U0001F4CF", "Ruler", [W], "ruler", hide=False),
    _e("paintbrush", "\U0001F58C\uFE0F", "Paintbrush", [W], "brush", hide=False),
    _e("pencil", "\u270F\uFE0F", "Pencil", [W], "brush", hide=False),
    _e("palette", "\U0001F3A8", "Palette", [W]),
    _e("thread", "\U0001F9F5", "Spool", [W], "thread"),
    _e("key", "\U0001F511", "Key", [W], "key"),
    _e("lock", "\U0001F512", "Padlock", [W]),
    _e("alarm_clock", "\u23F0", "Alarm clock", [W, K]),
    _e("basket", "\U0001F9FA", "Basket", [W, K]),
    _e("potted_plant", "\U0001FAB4", "Potted plant", [W]),
    _e("cactus", "\U0001F335", "Cactus", [W]),
    _e("sunflower", "\U0001F33B", "Sunflower", [W], "flower"),
    _e("tulip", "\U0001F337", "Tulip", [W], "tulip"),
    _e("blossom", "\U0001F33C", "Blossom", [W], "flower"),
    _e("clover", "\U0001F340", "Clover", [W], "leaf"),
    _e("maple_leaf", "\U0001F341", "Maple leaf", [W], "autumn"),
    _e("bee", "\U0001F41D", "Bee", [W]),
    _e("ladybird", "\U0001F41E", "Ladybird", [W], "beetle"),
    _e("butterfly", "\U0001F98B", "Butterfly", [W]),
    _e("snail", "\U0001F40C", "Snail", [W]),
    _e("beetle", "\U0001FAB2", "Beetle", [W], "beetle"),
    _e("feather", "\U0001FAB6", "Feather", [W, H]),
    _e("rock", "\U0001FAA8", "Rock", [W, H]),
    # ---- Harbour & beach: sea life, boats, beach things -------------------------------
    _e("shell", "\U0001F41A", "Shell", [H]),
    _e("crab", "\U0001F980", "Crab", [H]),
    _e("lobster", "\U0001F99E", "Lobster", [H]),
    _e("shrimp", "\U0001F990", "Shrimp", [H]),
    _e("squid", "\U0001F991", "Squid", [H]),
    _e("octopus", "\U0001F419", "Octopus", [H]),
    _e("fish", "\U0001F41F", "Fish", [H], "fish"),
    _e("tropical_fish", "\U0001F420", "Tropical fish", [H], "fish"),
    _e("blowfish", "\U0001F421", "Blowfish", [H]),
    _e("shark", "\U0001F988", "Shark", [H], "big_fish"),
    _e("dolphin", "\U0001F42C", "Dolphin", [H], "big_fish"),
    _e("turtle", "\U0001F422", "Turtle", [H]),
    _e("coral", "\U0001FAB8", "Coral", [H]),
    _e("jellyfish", "\U0001FABC", "Jellyfish", [H]),
    _e("oyster", "\U0001F9AA", "Oyster", [H]),
    _e("anchor", "\u2693", "Anchor", [H]),
    _e("sailboat", "\u26F5", "Sailboat", [H], "boat"),
    _e("speedboat", "\U0001F6A4", "Speedboat", [H], "motorboat", hide=False),
    _e("canoe", "\U0001F6F6", "Canoe", [H]),
    _e("ship", "\U0001F6A2", "Ship", [H], "ship"),
    _e("ring_buoy", "\U0001F6DF", "Ring buoy", [H]),
    _e("fishing_pole", "\U0001F3A3", "Fishing rod", [H], hide=False),
    _e("compass", "\U0001F9ED", "Compass", [H]),
    _e("telescope", "\U0001F52D", "Telescope", [H]),
    _e("world_map", "\U0001F5FA\uFE0F", "Map", [H]),
    _e("beach_umbrella", "\u26F1\uFE0F", "Parasol", [H], "umbrella"),
    _e("sandal", "\U0001FA74", "Flip-flop", [H]),
    _e("sunglasses", "\U0001F576\uFE0F", "Sunglasses", [H], "goggles", hide=False),
    _e("diving_mask", "\U0001F93F", "Diving mask", [H], "goggles"),
    _e("lotion", "\U0001F9F4", "Sun cream", [H]),
    _e("volleyball", "\U0001F3D0", "Ball", [H]),
    _e("kite", "\U0001FA81", "Kite", [H]),
    _e("palm_tree", "\U0001F334", "Palm tree", [H]),
    _e("coconut", "\U0001F965", "Coconut", [H, K]),
    _e("knot", "\U0001FAA2", "Rope", [H]),
    _e("lantern", "\U0001F3EE", "Lantern", [H]),
    _e("package", "\U0001F4E6", "Crate", [H]),
    _e("flamingo", "\U0001F9A9", "Flamingo", [H]),
    _e("duck", "\U0001F986", "Duck", [H]),
    _e("oil_drum", "\U0001F6E2\uFE0F", "Barrel", [H]),
]
