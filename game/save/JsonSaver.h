#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "game/save/JsonForm.h"

namespace game {

// Writes records to JSON files and reads them back, with an optional cipher: each UTF-16 code unit
// of the text XOR the low 16 bits of the key. The JSON text is pure ASCII (other characters as \u
// escapes), so every key leaves a text that survives storage as UTF-8.
//
// Files are replaced atomically: the bytes go to "<name>.json.tmp" in the same directory, are flushed
// to disc, and the temporary file is renamed over "<name>.json". A failure of the file system is
// answered with false and the path and the reason; nothing is thrown.
class JsonSaver {
  public:
    // What reading a save file found.
    enum class LoadStatus {
        Missing,     // no file: nothing to keep
        Empty,       // an empty file (what deleted saves leave): holds no object
        Loaded,      // read and parsed
        Unreadable,  // there, but not readable: an I/O error, no permission, not a regular file, too large
        Damaged,     // read, but it does not decipher or parse ("Decryption of json save failed" logged)
    };
    template <class T>
    struct LoadResult {
        LoadStatus status = LoadStatus::Missing;
        std::unique_ptr<T> object;  // when Loaded
        std::string error;          // "<path>: <reason>" when Unreadable
    };

    // Serializes the object (an empty text for none), enciphers with `encryptionKey` (0: plain), and
    // replaces directory/fileName.json. Returns false, after logging, when the file could not be written.
    template <save_json::Record T>
    static bool SaveToJson(const T* objectToSave, const std::filesystem::path& directory,
                           const std::string& fileName, int encryptionKey) {
        std::string text = objectToSave ? save_json::ToText(*objectToSave) : std::string();
        FileWriteResult result = WriteFile(FilePath(directory, fileName), EncodeText(text, encryptionKey));
        LogWriteResult(result);
        return result.ok;
    }

    // Reads directory/fileName.json, deciphered with `encryptionKey`, into a freshly constructed T.
    // None when there is no file, the file is empty or cannot be read, or its content does not parse
    // ("Decryption of json save failed").
    template <save_json::Record T>
    static std::unique_ptr<T> LoadJson(const std::filesystem::path& directory, const std::string& fileName,
                                       int encryptionKey) {
        auto result = LoadFile<T>(FilePath(directory, fileName), encryptionKey);
        if (result.status == LoadStatus::Unreadable)
            engine::Log::Error("Cannot read save file " + result.error);
        return std::move(result.object);
    }

    // Reads the file at `path` into a freshly constructed T and says what it found. Only regular files
    // are read (a FIFO or a device in the file's place is refused at once); nothing is logged but the
    // parse error of a damaged file.
    template <save_json::Record T>
    static LoadResult<T> LoadFile(const std::filesystem::path& path, int encryptionKey) {
        LoadResult<T> result;
        engine::FileReadResult read = engine::ReadRegularFile(path, MAX_SAVE_FILE_BYTES);
        switch (read.status) {
            case engine::FileReadResult::Status::Read:
                break;
            case engine::FileReadResult::Status::Missing:
                return result;
            default:
                result.status = LoadStatus::Unreadable;
                result.error = read.error;
                return result;
        }
        bool damaged = false;
        std::optional<save_json::Json> json =
            ParseFileBytes(read.bytes, encryptionKey, path.string(), &damaged);
        if (!json) {
            result.status = damaged ? LoadStatus::Damaged : LoadStatus::Empty;
            return result;
        }
        result.object = std::make_unique<T>();
        save_json::FromJson(*json, *result.object);
        result.status = LoadStatus::Loaded;
        return result;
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

    // A save is a few kilobytes; anything near this is not one.
    static constexpr std::size_t MAX_SAVE_FILE_BYTES = engine::MAX_JSON_FILE_BYTES;

    // ---- The pieces, public for tests, the fuzzer, the benchmark and the background writer ----

    // JSON text (UTF-8) to the bytes of the file: unchanged for key 0, else enciphered and encoded
    // as UTF-8. A code unit in the surrogate range (keys whose high byte is 0xD8..0xDF) is encoded
    // in the three-byte form that UTF-8 uses for its neighbours, so such keys survive too.
    static std::string EncodeText(std::string_view text, int key);
    // The inverse: the JSON text, or none (with the reason) when the bytes are not valid UTF-8 or the
    // deciphered text is not valid Unicode. A leading byte-order mark of a plain file is skipped.
    static std::optional<std::string> DecodeText(std::string_view bytes, int key,
                                                 std::string* reason = nullptr);
    // Decodes and parses. None for an empty text (silently) and for anything that does not parse,
    // holds a member twice in one object, or whose top level is not an object (error "Decryption of
    // json save failed", and `damaged` set).
    static std::optional<save_json::Json> ParseFileBytes(std::string_view bytes, int key,
                                                         const std::string& source, bool* damaged = nullptr);

    // The result of writing a file, for the caller to log (the background writer cannot log).
    struct FileWriteResult {
        bool ok = false;
        std::string error;  // when not ok: "Cannot write save file <path>: <reason> (<step>)"
        std::string note;   // a problem that did not fail the write (the folder could not be flushed)
    };
    // Creates the folder when missing, then replaces the file crash-safely: the bytes go to
    // "<path>.tmp", are flushed to disc, renamed over the file, and the folder is flushed. Logs nothing.
    static FileWriteResult WriteFile(const std::filesystem::path& path, std::string_view bytes);
    static void LogWriteResult(const FileWriteResult& result);
};

}  // namespace game
