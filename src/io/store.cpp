/*
 * Takes zeroed blocks from mmap or calloc and keeps a running total of their sizes. mapped_
 * remembers the source, because release() must return a block the way it came. Moves hand the
 * block over and leave the total alone.
 */
#include "io/store.h"

#include <cstdlib>
#include <new>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define TAVI_HAVE_MMAP 1
#endif

namespace io {

namespace {
constexpr std::size_t mapThreshold = std::size_t(1) << 20;
std::size_t reservedBytes = 0;
}  // namespace

ZeroStore::ZeroStore(std::size_t bytes) : n_(bytes) {
    if (bytes == 0) return;
#ifdef TAVI_HAVE_MMAP
    if (bytes >= mapThreshold) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        p_ = p;
        mapped_ = true;
        // Counted only once the mapping has succeeded, since a constructor that throws runs no
        // destructor to subtract it again.
        reservedBytes += n_;
        return;
    }
#endif
    p_ = std::calloc(bytes, 1);
    if (!p_) throw std::bad_alloc();
    reservedBytes += n_;
}

ZeroStore::~ZeroStore() { release(); }

ZeroStore::ZeroStore(ZeroStore&& o) noexcept
    : p_(std::exchange(o.p_, nullptr)), n_(std::exchange(o.n_, 0)), mapped_(std::exchange(o.mapped_, false)) {}

ZeroStore& ZeroStore::operator=(ZeroStore&& o) noexcept {
    // Without this test a self-move would release the block it is meant to keep.
    if (this != &o) {
        release();
        p_ = std::exchange(o.p_, nullptr);
        n_ = std::exchange(o.n_, 0);
        mapped_ = std::exchange(o.mapped_, false);
    }
    return *this;
}

void ZeroStore::release() {
    if (!p_) return;
#ifdef TAVI_HAVE_MMAP
    if (mapped_) munmap(p_, n_);
    else std::free(p_);
#else
    std::free(p_);
#endif
    // Has to precede the reset of n_, which holds the amount to subtract.
    reservedBytes -= n_;
    p_ = nullptr;
    n_ = 0;
    mapped_ = false;
}

std::size_t ZeroStore::reserved() { return reservedBytes; }

}  // namespace io
