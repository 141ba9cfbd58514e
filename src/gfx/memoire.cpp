// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/memoire.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

// Under AddressSanitizer the blocks come from the checked heap, so that a
// write past a buffer's end is still caught there.
#if defined(__SANITIZE_ADDRESS__)
#define POUTRIX_BLOCS_DU_TAS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POUTRIX_BLOCS_DU_TAS 1
#endif
#endif

namespace gfx {

namespace {
#if defined(__linux__)
std::uintptr_t taille_page() {
    static const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    return page;
}
#endif

#if defined(__linux__) && !defined(POUTRIX_BLOCS_DU_TAS)
constexpr std::uintptr_t GRANDE_PAGE = std::uintptr_t(2) << 20;

std::size_t en_pages(std::size_t bytes) { return (bytes + taille_page() - 1) / taille_page() * taille_page(); }
#endif
}  // namespace

void preparer_pages(void* p, std::size_t bytes) {
#if defined(__linux__)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif
    // Whole pages inside the block only: the pages at its ends may be shared
    // with other blocks, which then fault in as they would have.
    const std::uintptr_t page = taille_page();
    const std::uintptr_t debut = (std::uintptr_t(p) + page - 1) / page * page;
    const std::uintptr_t fin = (std::uintptr_t(p) + bytes) / page * page;
    // Before Linux 5.14 the advice is unknown (EINVAL) and nothing happens.
    if (fin > debut) madvise(reinterpret_cast<void*>(debut), fin - debut, MADV_POPULATE_WRITE);
#else
    (void)p;
    (void)bytes;
#endif
}

void* prendre_bloc(std::size_t bytes) {
#if defined(__linux__) && !defined(POUTRIX_BLOCS_DU_TAS)
    // Mapped on its own, starting on a 2 MB boundary, so that the system can
    // back it with 2 MB pages where it allows them for blocks that ask
    // (transparent huge pages in "madvise" mode, the usual default): one
    // mapping instead of 512. The part past the last whole 2 MB stays in
    // small pages, so nothing is rounded up.
    const std::size_t taille = en_pages(bytes);
    void* brut = mmap(nullptr, taille + GRANDE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (brut == MAP_FAILED) throw std::bad_alloc();
    const std::uintptr_t b = std::uintptr_t(brut);
    const std::uintptr_t debut = (b + GRANDE_PAGE - 1) & ~(GRANDE_PAGE - 1);
    if (debut > b) munmap(brut, debut - b);
    const std::uintptr_t fin = b + taille + GRANDE_PAGE;
    if (fin > debut + taille) munmap(reinterpret_cast<void*>(debut + taille), fin - debut - taille);
    void* p = reinterpret_cast<void*>(debut);
    madvise(p, taille, MADV_HUGEPAGE);
    preparer_pages(p, taille);
    return p;
#else
    void* p = ::operator new(bytes);
    preparer_pages(p, bytes);
    return p;
#endif
}

void rendre_bloc(void* p, std::size_t bytes) {
#if defined(__linux__) && !defined(POUTRIX_BLOCS_DU_TAS)
    munmap(p, en_pages(bytes));
#else
    (void)bytes;
    ::operator delete(p);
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
