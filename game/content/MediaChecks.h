#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/IMediaDecoder.h"
#include "game/content/ContentProblem.h"

namespace game {

// Collects the pictures and sounds the content names while its JSON is read, then checks each file once:
// a regular file of sane size inside the content folder, a PNG or JPEG (pictures) or a WAV (sounds), and,
// given a decoder, that it decodes whole. Problems go to every file and field that named a bad one.
class MediaChecks {
  public:
    // `expectWidth`/`expectHeight` (when not 0): the size the naming file declares.
    void Picture(const std::string& referrer, const std::string& field, const std::string& path,
                 int expectWidth = 0, int expectHeight = 0);
    void Sound(const std::string& referrer, const std::string& field, const std::string& path);

    void Run(const std::filesystem::path& contentDir, const engine::IMediaDecoder* decoder,
             ContentProblems& problems);

    static constexpr std::size_t MAX_THREADS = 4;

  private:
    struct Use {
        std::string referrer, field, path;
        int expectWidth = 0, expectHeight = 0;
        bool sound = false;
    };
    std::vector<Use> uses_;
};

}  // namespace game
