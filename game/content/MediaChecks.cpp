#include "game/content/MediaChecks.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/assets/MediaFile.h"

namespace game {

void MediaChecks::Picture(const std::string& referrer, const std::string& field, const std::string& path,
                          int expectWidth, int expectHeight) {
    if (!path.empty()) uses_.push_back({referrer, field, path, expectWidth, expectHeight, false});
}

void MediaChecks::Sound(const std::string& referrer, const std::string& field, const std::string& path) {
    if (!path.empty()) uses_.push_back({referrer, field, path, 0, 0, true});
}

void MediaChecks::Run(const std::filesystem::path& contentDir, const engine::IMediaDecoder* decoder,
                      ContentProblems& problems) {
    struct Result {
        std::string error;  // "" when the file is fine
        int width = 0, height = 0;
    };
    // Maps are shared by levels and pictures by screens: each file is read and decoded once.
    std::map<std::string, std::size_t> slotOf;  // "sound:" / "picture:" + path -> slot
    std::vector<const Use*> files;
    for (const Use& use : uses_) {
        auto key = std::string(use.sound ? "sound:" : "picture:") + use.path;
        if (slotOf.emplace(key, files.size()).second) files.push_back(&use);
    }
    std::vector<Result> results(files.size());
    auto check = [&](std::size_t i) {
        const Use& use = *files[i];
        Result& r = results[i];
        if (use.sound) {
            engine::SoundFile sound = engine::ReadSoundFile(contentDir / use.path);
            r.error = sound.ok() && decoder ? decoder->DecodeSound(sound) : sound.error;
        } else {
            engine::PictureFile picture = engine::ReadPictureFile(contentDir / use.path);
            r.error = picture.ok() && decoder ? decoder->DecodePicture(picture) : picture.error;
            r.width = picture.width;
            r.height = picture.height;
        }
    };
    // Decoding every map takes most of the check, so a few threads share it. Each works on its own files
    // and result slots only; nothing else runs meanwhile.
    std::size_t workers = std::min<std::size_t>({MAX_THREADS, std::max(1u, std::thread::hardware_concurrency()),
                                                 files.size()});
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) check(i);
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < workers; ++t)
        threads.emplace_back([&] {
            work();
            if (decoder) decoder->ThreadDone();
        });
    work();
    for (auto& t : threads) t.join();

    for (const Use& use : uses_) {
        const Result& r = results[slotOf[std::string(use.sound ? "sound:" : "picture:") + use.path]];
        if (!r.error.empty()) {
            // A file the game names itself (a sound) is its own referrer: the path is said once.
            problems.push_back(
                {use.referrer, use.field, use.referrer == use.path ? r.error : "'" + use.path + "' " + r.error});
        } else if (use.expectWidth > 0 && (r.width != use.expectWidth || r.height != use.expectHeight)) {
            problems.push_back({use.referrer, use.field,
                                "'" + use.path + "' is " + std::to_string(r.width) + "x" +
                                    std::to_string(r.height) + " pixels, but " + use.referrer + " says " +
                                    std::to_string(use.expectWidth) + "x" + std::to_string(use.expectHeight)});
        }
    }
}

}  // namespace game
