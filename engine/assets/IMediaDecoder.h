#pragma once
#include <string>
#include <string_view>

#include "engine/assets/MediaFile.h"

namespace engine {

// Decodes pictures and sounds whole, to check content before the game relies on it. The SDL backend
// provides the real one (CreateSdlMediaDecoder); without one, checks stop at the files' headers.
class IMediaDecoder {
  public:
    virtual ~IMediaDecoder() = default;
    // "" when every pixel decodes and the picture has the size its header gives, else why not.
    virtual std::string DecodePicture(const PictureFile& picture) const = 0;
    // "" when the sound decodes, else why not.
    virtual std::string DecodeSound(const SoundFile& sound) const = 0;
    // Called on a worker thread that has decoded its share, before it ends (to free what the decoding
    // library keeps per thread). Decoding is safe on several threads at once.
    virtual void ThreadDone() const {}
};

}  // namespace engine
