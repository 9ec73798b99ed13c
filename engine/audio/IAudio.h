#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip {
  public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}
    virtual ~AudioClip() = default;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
};

// Sound output: SDL_mixer in a window, a silent recorder headless.
class IAudio {
  public:
    virtual ~IAudio() = default;
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path) = 0;
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    // Starts (or replaces) the looping music track at a volume; null stops it.
    virtual void PlayMusic(const AudioClip* clip, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

}  // namespace engine
