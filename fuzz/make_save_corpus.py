#!/usr/bin/env python3
"""Writes a corpus of damaged save files, for the save loader's fuzz target and its CI run.

    fuzz/make_save_corpus.py OUT_DIR

Every file is a save the game may meet on a player's device: the full record of the golden file,
then cut short, with flipped bytes, members of the wrong type, numbers out of range, repeated members,
text that is not UTF-8, nesting or sizes far beyond a real save. Reading any of them must give a fresh
or repaired save with an error, never a crash, never a destroyed file (the fuzz target checks that).
The corpus is made the same way every time (a fixed random seed).
"""
import json
import os
import random
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GOLDEN = os.path.join(ROOT, "tests", "game", "save", "golden")


def compact(value):
    return json.dumps(value, separators=(",", ":"), ensure_ascii=True).encode("ascii")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name in os.listdir(out):
        os.remove(os.path.join(out, name))
    files = {}

    def add(name, data):
        if isinstance(data, str):
            data = data.encode("utf-8", "surrogatepass")
        assert name not in files, name
        files[name] = data

    plain = open(os.path.join(GOLDEN, "SData_plain.json"), "rb").read()
    full = json.loads(plain)
    add("golden_plain", plain)
    add("golden_enciphered", open(os.path.join(GOLDEN, "SData_key-742.json"), "rb").read())

    # Not a record at all.
    for name, text in [("empty", b""), ("empty_object", b"{}"), ("array", b"[]"), ("null", b"null"),
                       ("number", b"0"), ("string", b'"SData"'), ("spaces", b"  \n\t "),
                       ("bom_only", b"\xef\xbb\xbf"), ("bom_object", b"\xef\xbb\xbf{}"),
                       ("nul_bytes", b"\0" * 64), ("garbage", bytes(random.Random(1).randrange(256) for _ in range(512)))]:
        add(name, text)

    # Cut short and with flipped bytes.
    for percent in (1, 10, 50, 90, 99):
        add("cut_%d" % percent, plain[: len(plain) * percent // 100])
    rnd = random.Random(7)
    for i in range(8):
        data = bytearray(plain)
        for _ in range(1 + i):
            data[rnd.randrange(len(data))] ^= 1 << rnd.randrange(8)
        add("flipped_%d" % i, bytes(data))

    def variant(name, change):
        record = json.loads(plain)
        change(record)
        add(name, compact(record))

    # Members of the wrong type, at every level of the record.
    wrong = {"IsFirstLaunch": "yes", "LastSavedLevel": "7", "PlayerName": 5, "CurrencySave": [],
             "DailyRewardData": 1, "ChestRewardData": None, "TutorialData": "done", "LevelData": {},
             "CollectableDatas": "apple", "BoostersSave": True, "Settings": [1, 2]}
    for member, value in wrong.items():
        variant("wrong_type_" + member, lambda r, m=member, v=value: r.__setitem__(m, v))
    variant("level_entries_of_every_type", lambda r: r.__setitem__("LevelData", [None, 1, "x", [], {}, {"LevelIndex": "3"}]))
    variant("ids_of_every_type", lambda r: r.__setitem__("CollectableDatas", ["a", 1, None, {}, [], "a", ""]))
    variant("map_keys_longer", lambda r: r["CurrencySave"]["CurrencyAmounts"]["m_Keys"].append("extra"))
    variant("map_values_longer", lambda r: r["BoostersSave"]["BoosterCounts"]["m_Values"].extend([1, 2, 3]))
    variant("map_repeated_keys", lambda r: r["BoostersSave"].__setitem__("BoosterCounts", {"m_Keys": ["a", "a"], "m_Values": [1, 2]}))
    variant("map_values_not_numbers", lambda r: r["CurrencySave"].__setitem__("CurrencyAmounts", {"m_Keys": ["Coins"], "m_Values": ["many"]}))
    variant("map_missing_arrays", lambda r: r["CurrencySave"].__setitem__("CurrencyAmounts", {}))
    variant("dates_not_dates", lambda r: r["DailyRewardData"].update({"FirstLaunchDate": "yesterday", "NextRewardDate": "99/99/9999 99:99:99"}))

    # Numbers a 32-bit count cannot hold, or the game cannot use.
    for name, value in [("int_max", 2147483647), ("int_min", -2147483648), ("past_int", 2147483648),
                        ("far_past_int", 10 ** 30), ("negative", -1), ("fraction", 2.5), ("float_huge", 1e300)]:
        variant("level_index_" + name, lambda r, v=value: r["LevelData"][0].__setitem__("LevelIndex", v))
        variant("stage_" + name, lambda r, v=value: r["LevelData"][0].__setitem__("LastStageCompleted", v))
        variant("coins_" + name, lambda r, v=value: r["CurrencySave"]["CurrencyAmounts"]["m_Values"].__setitem__(0, v))
    variant("every_theme_at_the_top", lambda r: r.__setitem__("LevelData", [{"LevelIndex": 2147483647}] * 200))
    variant("volumes_out_of_range", lambda r: r["Settings"].update({"SoundVolume": -3, "MusicVolume": 1e39}))
    add("float_overflow_text", plain.replace(b'"MusicVolume":0.1', b'"MusicVolume":1e999'))

    # Repeated members: a reader would silently keep one of them.
    add("repeated_member", b'{"LevelData":[{"LevelIndex":3}],"LevelData":[]}')
    add("repeated_nested_member", plain.replace(b'"IsHapticsEnabled":false', b'"IsHapticsEnabled":false,"IsHapticsEnabled":true'))
    add("repeated_map_member", plain.replace(b'"m_Keys":', b'"m_Keys":[],"m_Keys":', 1))

    # Text that is not UTF-8 or not valid Unicode.
    name_at = plain.index(b'"PlayerName":"') + len(b'"PlayerName":"')
    for name, raw in [("invalid_utf8", b"\xc3\x28"), ("overlong_utf8", b"\xc0\xaf"), ("encoded_surrogate", b"\xed\xa0\x80"),
                      ("lone_surrogate_escape", b"\\ud800"), ("nul_escape", b"\\u0000"), ("cut_escape", b"\\u12")]:
        add("text_" + name, plain[:name_at] + raw + plain[name_at:])

    # Far beyond a real save.
    add("deep_nesting", b"[" * 100000 + b"]" * 100000)
    add("deep_objects", b'{"a":' * 5000 + b"0" + b"}" * 5000)
    variant("many_ids", lambda r: r.__setitem__("CollectableDatas", ["object_%d" % (i % 500) for i in range(20000)]))
    variant("many_themes", lambda r: r.__setitem__("LevelData", [{"LevelIndex": i} for i in range(5000)]))
    variant("long_name", lambda r: r.__setitem__("PlayerName", "x" * 60000))

    for name, data in sorted(files.items()):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    print("%d damaged saves in %s" % (len(files), out))


if __name__ == "__main__":
    main()
