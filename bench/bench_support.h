// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks share: the settings of a layout unit, and the floor of
// a frame, memory traffic that no drawing can avoid.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "core/config.h"
#include "gfx/image.h"
#include "gfx/text.h"

namespace bench {

inline void setup(double up) {
    core::init_settings(int(1920 * up), POUTRIX_SOURCE_DIR);
    static bool text_ready = false;
    if (!text_ready) {
        TTF_Init();
        gfx::init_text();
        text_ready = true;
    }
}

// Clearing the HR pixels of the given graphs and reading each once, then
// writing the frame surface once (when one is given).
inline void floor_loop(benchmark::State& state, const std::vector<gfx::Rect>& rects, gfx::Image* frame = nullptr) {
    std::vector<gfx::Image> hrs;
    for (const gfx::Rect& r : rects) hrs.emplace_back(r.w * 4, r.h * 4);
    for (auto _ : state) {
        for (gfx::Image& hr : hrs) {
            const std::size_t n = std::size_t(hr.width()) * hr.height();
            std::memset(hr.data(), 0, n * 4);
            std::uint32_t acc = 0;
            const gfx::Pixel* p = hr.data();
            for (std::size_t i = 0; i < n; ++i) acc |= p[i];
            benchmark::DoNotOptimize(acc);
        }
        if (frame) std::memset(frame->data(), 0x7f, std::size_t(frame->width()) * frame->height() * 4);
        benchmark::ClobberMemory();
    }
    state.SetLabel("clear + read");
}

// Writing the frame's pixels once, one plain store a pixel: what drawing a
// frame of that size cannot go under.
inline void write_loop(benchmark::State& state, gfx::Image& frame) {
    const std::size_t n = std::size_t(frame.width()) * frame.height();
    gfx::Pixel v = 0xff000000u;
    for (auto _ : state) {
        gfx::Pixel* p = frame.data();
        for (std::size_t i = 0; i < n; ++i) p[i] = v;
        ++v;
        benchmark::ClobberMemory();
    }
    state.SetLabel("write once");
}

}  // namespace bench
