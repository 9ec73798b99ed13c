#include "game/save/JsonSaver.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "game/save/Utf8.h"

namespace game {
namespace {

constexpr const char* kParseFailed = "Decryption of json save failed";

std::string Reason(int error) {
    return std::strerror(error);
}

void AppendUtf8(std::string& out, char32_t c) {
    char bytes[4];
    out.append(bytes, utf8::Put(c, bytes));
}

// Decodes UTF-8 into UTF-16 code units. Bytes that are not UTF-8 are refused (or, with
// `replaceInvalid`, each becomes U+FFFD); encoded surrogates are refused unless `allowSurrogates`
// (enciphered files).
bool DecodeUtf8(std::string_view text, std::u16string& out, bool allowSurrogates,
                bool replaceInvalid = false) {
    out.clear();
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        char32_t c = 0;
        const std::size_t length = utf8::Decode(p, end, c, allowSurrogates);
        if (length == 0) {
            if (!replaceInvalid) return false;
            out += u'\uFFFD';
            ++p;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        p += length;
    }
    return true;
}

// Encodes UTF-16 as UTF-8. Surrogate pairs become one code point; a lone surrogate is refused unless
// `allowSurrogates`, when it is written in its three-byte form.
bool EncodeUtf8(std::u16string_view text, std::string& out, bool allowSurrogates) {
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF && !allowSurrogates) {
            return false;
        }
        AppendUtf8(out, c);
    }
    return true;
}

bool IsAscii(std::string_view text) {
    // Eight bytes at a time: no byte may have its top bit set.
    std::uint64_t any = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        any |= word;
    }
    for (; i < text.size(); ++i) any |= static_cast<unsigned char>(text[i]);
    return (any & 0x8080808080808080ull) == 0;
}

bool IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    char32_t c = 0;
    while (p < end) {
        const std::size_t length = utf8::Decode(p, end, c);
        if (length == 0) return false;
        p += length;
    }
    return true;
}

}  // namespace

bool JsonSaver::CheckOrCreateDirectory(const std::filesystem::path& directory) {
    std::error_code ec;
    if (std::filesystem::is_directory(directory, ec)) return true;
    std::filesystem::create_directories(directory, ec);
    if (!ec && std::filesystem::is_directory(directory, ec)) return true;
    if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
    engine::Log::Error("Cannot create save directory " + directory.string() + ": " + ec.message());
    return false;
}

std::u16string JsonSaver::EncryptOrDecrypt(std::u16string_view text, int encryptionKey) {
    const auto key = static_cast<char16_t>(static_cast<unsigned>(encryptionKey) & 0xFFFFu);
    std::u16string out(text);
    for (auto& unit : out) unit = static_cast<char16_t>(unit ^ key);
    return out;
}

std::filesystem::path JsonSaver::FilePath(const std::filesystem::path& directory,
                                          const std::string& fileName) {
    auto path = directory / fileName;
    path += ".json";
    return path;
}

std::string JsonSaver::EncodeText(std::string_view text, int key) {
    const auto key16 = static_cast<char16_t>(static_cast<unsigned>(key) & 0xFFFFu);
    if (key16 == 0) return std::string(text);
    std::string out;
    if (IsAscii(text)) {
        // The usual case (the JSON form is ASCII): one code unit per byte, and the key maps every
        // ASCII byte to the same UTF-8 form each time, so encode the 128 of them once. Each entry
        // holds four bytes so that one store writes a character (the spare byte is overwritten next).
        std::uint32_t packed[128];
        unsigned char length[128];
        bool threeBytesEach = true;  // so it is for most keys, -742 among them
        for (unsigned b = 0; b < 128; ++b) {
            char bytes[4] = {};
            length[b] = static_cast<unsigned char>(utf8::Put(static_cast<char16_t>(b ^ key16), bytes));
            threeBytesEach = threeBytesEach && length[b] == 3;
            std::memcpy(&packed[b], bytes, 4);
        }
        out.resize(text.size() * 3 + 1);
        char* write = out.data();
        if (threeBytesEach) {
            for (std::size_t i = 0; i < text.size(); ++i)
                std::memcpy(write + 3 * i, &packed[static_cast<unsigned char>(text[i])], 4);
            write += 3 * text.size();
        } else {
            for (char ch : text) {
                const auto b = static_cast<unsigned char>(ch);
                std::memcpy(write, &packed[b], 4);
                write += length[b];
            }
        }
        out.resize(static_cast<std::size_t>(write - out.data()));
        return out;
    }
    std::u16string units;
    DecodeUtf8(text, units, true, /*replaceInvalid=*/true);
    EncodeUtf8(EncryptOrDecrypt(units, key), out, true);
    return out;
}

std::optional<std::string> JsonSaver::DecodeText(std::string_view bytes, int key, std::string* reason) {
    const auto key16 = static_cast<char16_t>(static_cast<unsigned>(key) & 0xFFFFu);
    if (key16 == 0) {
        // A plain file edited by hand may start with a byte-order mark. (Not so an enciphered one: there
        // U+FEFF is the enciphered first character for some keys.)
        if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
        if (!IsAscii(bytes) && !IsUtf8(bytes)) {
            if (reason) *reason = "the file is not valid UTF-8";
            return std::nullopt;
        }
        return std::string(bytes);
    }
    std::u16string units;
    if (!DecodeUtf8(bytes, units, true)) {
        if (reason) *reason = "the file is not valid UTF-8";
        return std::nullopt;
    }
    std::string text;
    if (!EncodeUtf8(EncryptOrDecrypt(units, key), text, false)) {
        if (reason) *reason = "the deciphered text is not valid Unicode (wrong key?)";
        return std::nullopt;
    }
    return text;
}

std::optional<save_json::Json> JsonSaver::ParseFileBytes(std::string_view bytes, int key,
                                                         const std::string& source, bool* damaged) {
    if (damaged) *damaged = false;
    std::string reason;
    std::optional<std::string> text = DecodeText(bytes, key, &reason);
    if (text && text->empty()) return std::nullopt;  // an empty text holds no object
    if (text) {
        // The game's one JSON reading layer: bounded, and a member named twice in one object (which
        // a reader would settle silently) is damage like any other.
        engine::ContentProblems problems;
        engine::JsonLimits limits;
        limits.maxBytes = MAX_SAVE_FILE_BYTES;
        std::optional<nlohmann::json> json = engine::ParseJson(*text, source, problems, limits);
        if (!json) {
            reason = (problems.empty() ? std::string("not valid JSON") : problems.front().message) +
                     " (wrong key or damaged file)";
        } else if (!json->is_object()) {
            reason = std::string("the text holds a JSON ") + json->type_name() + ", not an object";
        } else {
            return save_json::Json(*json);
        }
    }
    engine::Log::Error(kParseFailed);
    engine::Log::Info(source + ": " + reason);
    if (damaged) *damaged = true;
    return std::nullopt;
}

JsonSaver::FileWriteResult JsonSaver::WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    FileWriteResult result;
    auto directory = path.parent_path();
    if (directory.empty()) directory = ".";
    std::error_code ec;
    if (!std::filesystem::is_directory(directory, ec)) {
        std::filesystem::create_directories(directory, ec);
        if (!ec && !std::filesystem::is_directory(directory, ec))
            ec = std::make_error_code(std::errc::not_a_directory);
        if (ec) {
            result.error = "Cannot create save directory " + directory.string() + ": " + ec.message();
            return result;
        }
    }

    auto temp = path;
    temp += ".tmp";
    auto fail = [&](const char* step, int error) {
        result.error = "Cannot write save file " + path.string() + ": " + Reason(error) + " (" + step + " " +
                       temp.filename().string() + ")";
        ::unlink(temp.c_str());
        return result;
    };

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("creating", errno);
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            return fail("writing", error);
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        return fail("flushing", error);
    }
    if (::close(fd) != 0) return fail("closing", errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail("renaming", errno);
    result.ok = true;

    // Make the rename itself durable. The new content is already in place; a directory that cannot
    // be flushed is reported but does not make the write a failure.
    int dirFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        if (::fsync(dirFd) != 0 && errno != EINVAL && errno != EROFS)
            result.note = "Cannot flush save directory " + directory.string() + ": " + Reason(errno);
        ::close(dirFd);
    }
    return result;
}

void JsonSaver::LogWriteResult(const FileWriteResult& result) {
    if (!result.ok) engine::Log::Error(result.error);
    if (!result.note.empty()) engine::Log::Error(result.note);
}

}  // namespace game
