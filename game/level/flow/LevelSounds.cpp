#include "game/level/flow/LevelSounds.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/wrongtap/WrongTapLogic.h"

namespace game {
namespace {
void Play(const char* file) {
    if (auto clip = engine::Assets::LoadClip(file))
        engine::Engine::Current().audio().PlayOneShot(*clip, 1.0f);
}
}  // namespace

void LevelSounds::Watch(WrongTapLogic* wrongTaps, ILevelCompletionHandler* completion) {
    if (wrongTaps) wrongTap_ = wrongTaps->PlayTap.Subscribe([] { Play("sounds/wrong.wav"); });
    if (completion) success_ = completion->OnLevelSuccess.Subscribe([] { Play("sounds/win.wav"); });
}

}  // namespace game
