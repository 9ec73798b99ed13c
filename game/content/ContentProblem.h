#pragma once
#include "engine/core/ContentProblem.h"

namespace game {

using engine::ContentProblem;
using engine::ContentProblems;

}  // namespace game
