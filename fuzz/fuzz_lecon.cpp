// SPDX-License-Identifier: GPL-3.0-or-later
// Each input is a lesson file's text: read, it either gives a lesson that
// writes back to a text reading to the same lesson, or is refused with a
// message; anything else (a crash, another exception, a lesson that does not
// come back) aborts, so the fuzzer keeps the input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lecons/lecon.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string texte(reinterpret_cast<const char*>(data), size);
    lecons::Lecon l;
    try {
        l = lecons::lire(texte, "f.poutrix");
    } catch (const lecons::ErreurLecon&) {
        return 0;
    }
    if (!(lecons::lire(lecons::ecrire(l), "f.poutrix") == l)) std::abort();
    return 0;
}
