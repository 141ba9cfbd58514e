// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/memoire.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace gfx {

void preparer_pages(void* p, std::size_t bytes) {
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    // Whole pages inside the block only: the pages at its ends may be shared
    // with other blocks, which then fault in as they would have.
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    const std::uintptr_t debut = (std::uintptr_t(p) + page - 1) / page * page;
    const std::uintptr_t fin = (std::uintptr_t(p) + bytes) / page * page;
    // Before Linux 5.14 the advice is unknown (EINVAL) and nothing happens.
    if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

std::thread preparer_pages_en_fond(void* p, std::size_t bytes) {
    return std::thread([p, bytes] {
        preparer_pages(p, bytes);
        const volatile unsigned char* octets = static_cast<const unsigned char*>(p);
        unsigned char somme = 0;
        for (std::size_t o = 0; o < bytes; o += 4096) somme ^= octets[o];
        (void)somme;
    });
}

}  // namespace gfx
