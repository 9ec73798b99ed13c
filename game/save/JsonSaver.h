#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/save/JsonForm.h"

namespace game {

// Writes records to JSON files and reads them back, with an optional cipher: each UTF-16 code unit
// of the text XOR the low 16 bits of the key. The JSON text is pure ASCII (other characters as \u
// escapes), so every key leaves a text that survives storage as UTF-8.
//
// Files are replaced atomically: the bytes go to "<name>.json.tmp" in the same directory, are flushed
// to disc, and the temporary file is renamed over "<name>.json". A failure of the file system is
// logged with the path and the reason and answered with false; nothing is thrown.
class JsonSaver {
  public:
    // Serializes the object (an empty text for none), enciphers with `encryptionKey` (0: plain), and
    // replaces directory/fileName.json. Returns false, after logging, when the file could not be written.
    template <save_json::Record T>
    static bool SaveToJson(const T* objectToSave, const std::filesystem::path& directory,
                           const std::string& fileName, int encryptionKey) {
        if (!CheckOrCreateDirectory(directory)) return false;
        std::string text = objectToSave ? save_json::ToText(*objectToSave) : std::string();
        return WriteFileAtomically(FilePath(directory, fileName), EncodeText(text, encryptionKey));
    }

    // Reads directory/fileName.json, deciphered with `encryptionKey`, into a freshly constructed T.
    // None when there is no file, the file is empty or cannot be read, or its content does not parse
    // ("Decryption of json save failed").
    template <save_json::Record T>
    static std::unique_ptr<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName,
                                       int encryptionKey) {
        auto path = FilePath(directory, fileName);
        std::string bytes;
        if (ReadFile(path, bytes) != ReadResult::Read) return nullptr;
        return FromFileBytes<T>(bytes, encryptionKey, path.string());
    }

    // The loader without the file: the bytes of a save file, deciphered with `key` and parsed.
    template <save_json::Record T>
    static std::unique_ptr<T> FromFileBytes(std::string_view bytes, int key, const std::string& source) {
        std::optional<save_json::Json> json = ParseFileBytes(bytes, key, source);
        if (!json) return nullptr;
        auto object = std::make_unique<T>();
        save_json::FromJson(*json, *object);
        return object;
    }

    // Creates the directory with its missing parents. False, after logging, when it cannot be made.
    static bool CheckOrCreateDirectory(const std::filesystem::path& directory);

    // The cipher: a text of the same length with every UTF-16 code unit XOR the key's low 16 bits.
    // Its own inverse.
    static std::u16string EncryptOrDecrypt(std::u16string_view text, int encryptionKey);

    static std::filesystem::path FilePath(const std::filesystem::path& directory,
                                          const std::string& fileName);

    // ---- The pieces, public for tests, the fuzzer and the benchmark ----

    // JSON text (UTF-8) to the bytes of the file: unchanged for key 0, else enciphered and encoded
    // as UTF-8. A code unit in the surrogate range (keys whose high byte is 0xD8..0xDF) is encoded
    // in the three-byte form that UTF-8 uses for its neighbours, so such keys survive too.
    static std::string EncodeText(std::string_view text, int key);
    // The inverse: the JSON text, or none (with the reason) when the bytes are not valid UTF-8 or the
    // deciphered text is not valid Unicode. A leading byte-order mark of a plain file is skipped.
    static std::optional<std::string> DecodeText(std::string_view bytes, int key,
                                                 std::string* reason = nullptr);
    // Decodes and parses. None for an empty text (silently) and for anything that does not parse
    // or whose top level is not an object (error "Decryption of json save failed").
    static std::optional<save_json::Json> ParseFileBytes(std::string_view bytes, int key,
                                                         const std::string& source);

    enum class ReadResult { Missing, Read, Failed };
    static ReadResult ReadFile(const std::filesystem::path& path, std::string& bytes);
    static bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
};

}  // namespace game
