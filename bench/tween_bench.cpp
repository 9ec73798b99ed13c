// 10,000 running float tweens stepped per frame, against a plain loop doing the same arithmetic
// (time, progress, easing, interpolation, store) on the same values, in the same run.
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace {
constexpr int COUNT = 10000;
constexpr int FRAMES = 600;
constexpr float DT = 1.0f / 60.0f;
constexpr float DURATION = 1e6f;  // long enough that none completes during the run

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
}  // namespace

int main() {
    using namespace engine;
    std::vector<float> tweened(COUNT, 0.0f), plain(COUNT, 0.0f);

    // Baseline: the same per-value work without the engine.
    struct Plain {
        float start, change;
        double elapsed;
    };
    std::vector<Plain> state(COUNT);
    for (int i = 0; i < COUNT; ++i) state[i] = {0.0f, static_cast<float>(i), 0.0};

    auto& engine = TweenEngine::Current();
    for (int i = 0; i < COUNT; ++i) {
        float* v = &tweened[i];
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, static_cast<float>(i), DURATION)
            .SetEase(Ease::OutQuad);
    }
    engine.Step(0, 0, 1);  // start values taken

    double best = 1e9, bestPlain = 1e9;
    for (int round = 0; round < 9; ++round) {
        auto t0 = std::chrono::steady_clock::now();
        for (int f = 0; f < FRAMES; ++f) engine.Step(DT, DT, 2 + round * FRAMES + f);
        auto t1 = std::chrono::steady_clock::now();
        for (int f = 0; f < FRAMES; ++f) {
            for (int i = 0; i < COUNT; ++i) {
                Plain& p = state[i];
                p.elapsed += DT;
                float t = static_cast<float>(p.elapsed / DURATION);
                float e = Easing::Evaluate(Ease::OutQuad, t);
                plain[i] = e == 1.0f ? p.start + p.change : p.start + p.change * e;
            }
        }
        auto t2 = std::chrono::steady_clock::now();
        best = std::min(best, Seconds(t1 - t0));
        bestPlain = std::min(bestPlain, Seconds(t2 - t1));
    }
    // Keep the results observable so neither loop is optimised away.
    double checksum = 0;
    for (int i = 0; i < COUNT; ++i) checksum += tweened[i] - plain[i];

    // Churn: creating and killing tweens reuses pooled slots.
    auto poolBefore = engine.PoolSize();
    for (int i = 0; i < 100000; ++i) {
        float* v = &tweened[i % COUNT];
        Tween::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f).Kill();
    }
    auto poolAfter = engine.PoolSize();

    std::printf("FIGURE tween_step_10k %.3f us\n", best / FRAMES * 1e6);
    std::printf("FIGURE plain_loop_10k %.3f us\n", bestPlain / FRAMES * 1e6);
    std::printf("FIGURE tween_pool_growth_after_100k_create_kill %zu slots\n", poolAfter - poolBefore);
    std::printf("FIGURE checksum %.3f diff\n", checksum);
    std::printf("RATIO tween_step %.2f\n", best / bestPlain);
    return 0;
}
