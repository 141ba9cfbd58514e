// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Memory for pixels. A large block is mapped in at once, when it is taken,
// rather than page by page at each first write: a 4K frame is 8 000 pages,
// and each page's first write traps into the kernel, a slow round trip on
// virtual machines, paid before the first frame shows.
#include <cstddef>
#include <memory>
#include <thread>

namespace gfx {

// Maps in the pages of [p, p + bytes) for writing, in one call. Does nothing
// where the system cannot (the pages then come one by one, as usual).
void preparer_pages(void* p, std::size_t bytes);

// The same on a thread of its own, which then reads a word of every page: on
// virtual machines whose hypervisor maps a page into a process at its first
// touch (several microseconds each), a window's pixels are then ready while
// the program builds its first page. Nothing may write to the block until
// the thread is joined.
std::thread preparer_pages_en_fond(void* p, std::size_t bytes);

// A block of at least `bytes` for pixels, mapped in (see above) and on
// large pages where the system gives them: a 4K frame then takes 17
// mappings instead of 8 000. Under AddressSanitizer it comes from the
// checked heap instead. Throws std::bad_alloc when memory is short.
void* prendre_bloc(std::size_t bytes);
// Gives back a block from prendre_bloc, with the size it was taken with.
void rendre_bloc(void* p, std::size_t bytes);

// The allocator of pixel buffers: the standard one below 1 MB, prendre_bloc
// from 1 MB up.
template <class T>
struct AllocateurPixels {
    using value_type = T;
    static constexpr std::size_t SEUIL = std::size_t(1) << 20;
    AllocateurPixels() = default;
    template <class U>
    AllocateurPixels(const AllocateurPixels<U>&) {}
    T* allocate(std::size_t n) {
        if (n * sizeof(T) >= SEUIL) return static_cast<T*>(prendre_bloc(n * sizeof(T)));
        return std::allocator<T>{}.allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (n * sizeof(T) >= SEUIL)
            rendre_bloc(p, n * sizeof(T));
        else
            std::allocator<T>{}.deallocate(p, n);
    }
    template <class U>
    bool operator==(const AllocateurPixels<U>&) const { return true; }
};

}  // namespace gfx
