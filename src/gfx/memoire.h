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

// The allocator of pixel buffers: the standard one, each block from 1 MB up
// mapped in when taken.
template <class T>
struct AllocateurPixels {
    using value_type = T;
    static constexpr std::size_t SEUIL = std::size_t(1) << 20;
    AllocateurPixels() = default;
    template <class U>
    AllocateurPixels(const AllocateurPixels<U>&) {}
    T* allocate(std::size_t n) {
        T* p = std::allocator<T>{}.allocate(n);
        if (n * sizeof(T) >= SEUIL) preparer_pages(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, std::size_t n) { std::allocator<T>{}.deallocate(p, n); }
    template <class U>
    bool operator==(const AllocateurPixels<U>&) const { return true; }
};

}  // namespace gfx
