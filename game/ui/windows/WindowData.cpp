#include "game/ui/windows/WindowData.h"

#include "game/ui/windows/Window.h"

namespace game {

WindowData::WindowData(std::string name) : name_(std::move(name)) {}

WindowData::WindowData(std::string name, Window* windowTemplate) : name_(std::move(name)) {
    _windowTemplate.Reset(windowTemplate);
}

Window* WindowData::WindowTemplate() const {
    return _windowTemplate.Get();
}

void WindowData::SetWindowTemplate(Window* windowTemplate) {
    _windowTemplate.Reset(windowTemplate);
}

}  // namespace game
